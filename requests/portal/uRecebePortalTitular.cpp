/*
 * The portal mailbox window. It runs Portal::Ler on a one-worker queue and applies each result on
 * the interface thread in leituraConcluida. A generation counter, raised on every opening and
 * every close, drops results that belong to an earlier opening. The timer asks for a full poll
 * every 10 seconds; Abrir and spbInserirClick ask for an exchange that only logs in and marks
 * messages. Inserting turns listed messages into staged rows of the manager's qryEMAILTIT and
 * queues their UIDs, which the next exchange marks \Seen.
 */
#include "uRecebePortalTitular.h"
#include "ui_uRecebePortalTitular.h"

#include "AppPaths.h"
#include "Caracteres.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "ImapClient.h"
#include "RotasEmail.h"
#include "Trabalhadores.h"
#include "uFuncaoGrid.h"
#include "uFuncoes.h"
#include "uRequisicaoTitular.h"

#include <QCloseEvent>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTimer>

TfrmRecebePortalTitular *frmRecebePortalTitular = nullptr;

namespace {

// The status-bar texts, and the warning and insert-error prefixes, shown as they stand.
const QString CONECTADO = QStringLiteral("conectado ao e-mail");
const QString SEM_CONEXAO = QStringLiteral("problemas ao conectar ao e-mail");
const QString DESCONECTADO = QStringLiteral("O leitor de solicitações de titulares foi desconectado");
const QString LENDO = QStringLiteral("Conectado à Caixa Postal do DSAR");
const QString FALHA_LEITURA = QStringLiteral("Problemas ao conectar à Caixa Postal do DSAR");
const QString ERRO_INSERIR = QStringLiteral("Erro ao Inserir a Solicitação no DSAR: ");

// The mailbox exchanges of every opening run here, one after the other.
Trabalhadores &filaPortal()
{
    // A single worker means exchanges never overlap, even across openings. This includes the
    // marking queued by closeEvent, so a new opening's login waits behind it.
    static Trabalhadores fila(1);
    return fila;
}

} // namespace

TfrmRecebePortalTitular::TfrmRecebePortalTitular(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TfrmRecebePortalTitular>())
{
    ui->setupUi(this);
    // Row i of this model always stands for m_pedidos[i]. listar appends to both, and
    // spbInserirClick removes from the front of both together.
    cdsPedido = new QStandardItemModel(0, 4, this);
    cdsPedido->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("SOLICITADO EM"),
                                          QStringLiteral("SOLICITANTE"), QStringLiteral("ASSUNTO")});
    ui->dbgPedido->setModel(cdsPedido);
    ui->dbgPedido->verticalHeader()->hide();
    ui->dbgPedido->setWordWrap(false);
    QHeaderView *cabecalho = ui->dbgPedido->horizontalHeader();
    cabecalho->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    cabecalho->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    cabecalho->setSectionResizeMode(2, QHeaderView::Stretch);
    cabecalho->setSectionResizeMode(3, QHeaderView::Stretch);
    ui->splSolicitacoes->setSizes({320, 180});
    ui->lblIgnoradas->hide();
    tmrDSAR = new QTimer(this);
    tmrDSAR->setObjectName(QStringLiteral("tmrDSAR"));
    // With a 10-second interval, the first poll of an opening comes about 10 seconds after the
    // login exchange.
    tmrDSAR->setInterval(10000);
    connect(tmrDSAR, &QTimer::timeout, this, &TfrmRecebePortalTitular::BaixarDSAR);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->spbInserir, &QPushButton::clicked, this, &TfrmRecebePortalTitular::spbInserirClick);
    connect(ui->dbgPedido->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmRecebePortalTitular::mostrarMensagemAtual);
    m_instancia.registrar(frmRecebePortalTitular, this);
}

TfrmRecebePortalTitular::~TfrmRecebePortalTitular() = default;

void TfrmRecebePortalTitular::Abrir()
{
    // When the window is already open, it is only brought forward: controller, client and list
    // stay those of the current opening.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Raising the generation drops any result still to come from an exchange started before this
    // opening.
    ++m_geracao;
    m_controlador = nID_Controlador;
    // The client is shared so a running or queued task keeps it alive after closeEvent resets
    // m_cliente.
    m_cliente = std::make_shared<ImapClient>(ContaCaixaTitularEntrada(), ConfigEmail());
    m_pastaAnexos = AppPaths::dataSubfolder(QStringLiteral("ANEXOS"));
    m_pedidos.clear();
    m_conhecidas.clear();
    m_marcarVistas.clear();
    cdsPedido->removeRows(0, cdsPedido->rowCount());
    ui->mmMensagem->clear();
    ui->lblIgnoradas->clear();
    ui->lblIgnoradas->hide();
    ui->lblMensagens->setText(QStringLiteral("-"));
    ui->lblNaoLidas->setText(QStringLiteral("-"));
    ui->stbStatus->clearMessage();
    ui->pgcPortal->setCurrentIndex(0);
    m_conectado = false;
    m_avisouDesconexao = false;
    m_lendo = false;
    if (frmRequisicaoTitular) {
        Dataset *qry = frmRequisicaoTitular->qryEMAILTIT;
        // The staged grid is built once, on the first opening that finds the manager form, and
        // reused afterwards.
        if (!m_gradeStaged) {
            m_gradeStaged = new GradeDataset(ui->dbgEmailTitular, qry);
            m_gradeStaged->setColunas(
                {{QStringLiteral("ID_EMAILTITULAR"), QStringLiteral("ID"), 40},
                 {QStringLiteral("DATA_EMAILTITULAR"), QStringLiteral("SOLICITADO EM"), 120},
                 {QStringLiteral("EMAIL_EMAILTITULAR"), QStringLiteral("SOLICITANTE"), 200},
                 {QStringLiteral("PROTOCOLO_EMAILTITULAR"), QStringLiteral("ASSUNTO"), 120},
                 {QStringLiteral("STATUS_EMAILTITULAR"), QStringLiteral("STATUS"), 50}});
        }
        // The manager's query is reopened only when it is closed or set to another controller; one
        // already showing this controller is left as it is.
        if (!qry->isActive() || qry->param(QStringLiteral("ID_CONTROLADOR")).toInt() != m_controlador) {
            qry->close();
            qry->setParam(QStringLiteral("ID_CONTROLADOR"), m_controlador);
            qry->open();
        }
    }
    show();
    raise();
    AutoSizeDBGrid(ui->dbgEmailTitular);
    tmrDSAR->start();
    // This first exchange only logs in and marks messages; reading starts with the first tick.
    iniciarLeitura(false); // connect and log in
}

void TfrmRecebePortalTitular::BaixarDSAR()
{
    iniciarLeitura(true);
}

void TfrmRecebePortalTitular::iniciarLeitura(bool ler)
{
    // A call while an exchange runs, a warning is open, the window is closed or hidden, or there
    // is no client, is simply dropped; the next tick tries again.
    if (m_lendo || m_avisoAberto || !m_cliente || !isVisible())
        return;
    m_lendo = true;
    if (ler && m_conectado)
        status(LENDO);
    auto *vigia = new QFutureWatcher<Portal::Leitura>(this);
    const int geracao = m_geracao;
    // The generation is captured at start, so leituraConcluida can tell a result from an earlier
    // opening.
    connect(vigia, &QFutureWatcher<Portal::Leitura>::finished, this, [this, vigia, geracao] {
        // deleteLater, because the watcher is still emitting its own finished signal.
        vigia->deleteLater();
        leituraConcluida(vigia->result(), geracao);
    });
    vigia->setFuture(
        filaPortal().executar([cliente = m_cliente, conectar = !m_conectado, ler, conhecidas = m_conhecidas,
                               marcar = m_marcarVistas, pasta = m_pastaAnexos] {
            return Portal::Ler(*cliente, conectar, ler, conhecidas, marcar, pasta);
        }));
}

void TfrmRecebePortalTitular::leituraConcluida(const Portal::Leitura &r, int geracao)
{
    if (geracao != m_geracao)
        return; // the window closed meanwhile: nothing of it is shown
    m_lendo = false;
    // Only UIDs the server confirmed leave the to-mark list; the rest go with the next exchange.
    for (const quint32 uid : r.marcadas)
        m_marcarVistas.removeAll(uid);
    if (r.tentouConectar) {
        if (!r.falhaConexao.ok()) {
            m_conectado = false;
            status(SEM_CONEXAO);
            // The disconnection warning is shown once per run of failed logins and re-armed by the
            // next successful one.
            if (!m_avisouDesconexao) {
                m_avisouDesconexao = true;
                avisar(DESCONECTADO);
            }
            emit leituraTerminada();
            return;
        }
        m_conectado = true;
        m_avisouDesconexao = false;
        status(CONECTADO);
    }
    // The counters change only when the exchange listed the mailbox; a login-only exchange leaves
    // them as they were.
    if (r.total >= 0) {
        status(LENDO);
        ui->lblMensagens->setText(QStringLiteral("Existem %1 mensagens").arg(r.total));
        // A failed unseen search shows the "none found" text instead of a count.
        ui->lblNaoLidas->setText(r.buscaFalhou
                                     ? QStringLiteral("Nenhuma mensagem não lida encontrada")
                                     : QStringLiteral("Total de Mensagens não lidas: %1").arg(r.naoLidas));
    }
    for (const Portal::Mensagem &m : r.novas)
        listar(m);
    // Ignored UIDs join the known set, so they stay unseen on the server but are not fetched again
    // while this opening lasts.
    for (const quint32 uid : r.uidsIgnorados)
        m_conhecidas.insert(uid);
    for (const QString &ignorada : r.ignoradas) {
        // Each ignored message adds one line to the label, with line breaks between entries.
        ui->lblIgnoradas->setText(ui->lblIgnoradas->text() +
                                  (ui->lblIgnoradas->text().isEmpty() ? QString() : QStringLiteral("\n")) +
                                  QStringLiteral("Mensagem com menos de 10 linhas, deixada como não lida: ") +
                                  ignorada);
        ui->lblIgnoradas->show();
    }
    if (!r.falhaLeitura.ok()) {
        m_conectado = false; // the next tick logs in again
        status(FALHA_LEITURA);
        // The warning is modal; avisar keeps new exchanges from starting while it is open.
        avisar(QStringLiteral("Erro: ") + r.falhaLeitura.reason);
    }
    emit leituraTerminada();
}

void TfrmRecebePortalTitular::listar(const Portal::Mensagem &recebida)
{
    // One time for the message: the instant its Date says, on this
    // workstation's clock. The list shows it and "Inserir no DSAR" stores it
    // (a DATETIME keeps no zone), so a deadline counted from the staged row
    // starts when the list said the request came.
    Portal::Mensagem m = recebida;
    if (m.data.isValid())
        m.data = m.data.toLocalTime();
    // Listed UIDs become known, so later polls skip them even while they are still unseen.
    m_conhecidas.insert(m.uid);
    m_pedidos << m;
    QList<QStandardItem *> linha{new QStandardItem(QString::number(m.idMail)),
                                 new QStandardItem(m.data.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))),
                                 new QStandardItem(m.de), new QStandardItem(m.assunto)};
    cdsPedido->appendRow(linha);
    // The first row is selected automatically, so its text shows without a click.
    if (cdsPedido->rowCount() == 1)
        ui->dbgPedido->selectRow(0);
}

void TfrmRecebePortalTitular::mostrarMensagemAtual()
{
    const int linha = ui->dbgPedido->currentIndex().row();
    // The bounds check covers the list being emptied by an insert while a row index is still
    // current.
    ui->mmMensagem->setPlainText(linha >= 0 && linha < m_pedidos.size() ? m_pedidos.at(linha).texto
                                                                        : QString());
}

void TfrmRecebePortalTitular::spbInserirClick()
{
    // Does nothing when nothing is listed or the manager form does not exist.
    if (m_pedidos.isEmpty() || !frmRequisicaoTitular)
        return;
    Dataset *qry = frmRequisicaoTitular->qryEMAILTIT;
    // The query is opened here for this opening's controller when the manager has not opened it.
    if (!qry->isActive()) {
        qry->setParam(QStringLiteral("ID_CONTROLADOR"), m_controlador);
        if (!qry->open()) {
            Dialogs::error(ERRO_INSERIR + qry->lastError());
            return;
        }
    }
    // Each message is staged by a save of its own and leaves the list once
    // stored: a failure keeps the ones before, and the next click goes on
    // from the first one left.
    EscritasPorEtapas umaAUma(*qry->connection());
    while (!m_pedidos.isEmpty()) {
        const Portal::Mensagem m = m_pedidos.constFirst();
        // A text that no longer yields fields is stored with empty email, authentication and
        // protocol, rather than being skipped.
        const Portal::Campos c = Portal::CamposDoTexto(m.texto).value_or(Portal::Campos{});
        qry->append();
        qry->setValue(QStringLiteral("ID_CONTROLADOR"), m_controlador);
        // An invalid message date is stored as NULL.
        qry->setValue(QStringLiteral("DATA_EMAILTITULAR"), m.data.isValid() ? QVariant(m.data) : QVariant());
        qry->setValue(QStringLiteral("BODY_EMAILTITULAR"), m.texto); // as received: utf8mb4 text
        qry->setValue(QStringLiteral("EMAIL_EMAILTITULAR"), c.email);
        // Authentication and protocol are cut to 20 characters here, although Campos keeps up to
        // 100.
        qry->setValue(QStringLiteral("AUTENTICA_EMAILTITULAR"), Caracteres::cortar(c.autentica, 20));
        qry->setValue(QStringLiteral("PROTOCOLO_EMAILTITULAR"), Caracteres::cortar(c.protocolo, 20));
        qry->setValue(QStringLiteral("STATUS_EMAILTITULAR"), 1);
        // On a refused save the loop stops, and this message and the ones after it stay listed for
        // the next click.
        if (!GravarDataset(qry, ERRO_INSERIR, SeRecusado::Descartar))
            break; // the ones staged before stay staged
        // The UID is queued for \Seen only after its row is saved. Removing from both m_pedidos
        // and row 0 keeps list and model aligned.
        m_marcarVistas << m.uid;
        m_pedidos.removeFirst();
        cdsPedido->removeRow(0);
    }
    mostrarMensagemAtual();
    AutoSizeDBGrid(ui->dbgEmailTitular);
    // If an exchange is already running, this call is dropped, and the queued UIDs go out with the
    // next tick's exchange.
    iniciarLeitura(false); // marks the staged messages \Seen now
}

void TfrmRecebePortalTitular::status(const QString &texto)
{
    ui->stbStatus->showMessage(texto);
}

void TfrmRecebePortalTitular::avisar(const QString &texto)
{
    // The flag is held for as long as the modal dialog runs, since timer ticks still arrive while
    // it is open.
    m_avisoAberto = true;
    Dialogs::warning(texto);
    m_avisoAberto = false;
}

void TfrmRecebePortalTitular::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AutoSizeDBGrid(ui->dbgEmailTitular);
}

void TfrmRecebePortalTitular::closeEvent(QCloseEvent *event)
{
    tmrDSAR->stop();
    // Raising the generation makes the result of a still-running exchange be ignored.
    ++m_geracao;
    // The final marking task logs in itself and reads nothing. Its result is not collected, so any
    // UIDs it fails to mark are not retried by this window.
    if (!m_marcarVistas.isEmpty() && m_cliente) {
        // staged messages whose \Seen did not reach the server yet: the queue
        // marks them after whatever exchange is still running
        [[maybe_unused]] const auto tarefa =
            filaPortal().executar([cliente = m_cliente, marcar = m_marcarVistas] {
                return Portal::Ler(*cliente, true, false, {}, marcar, {});
            });
    }
    // Only the window's reference is dropped; a running or queued task keeps its own.
    m_cliente.reset();
    m_marcarVistas.clear();
    m_pedidos.clear();
    m_conhecidas.clear();
    cdsPedido->removeRows(0, cdsPedido->rowCount());
    // Clearing m_lendo here lets the next Abrir start an exchange at once instead of waiting for
    // the dropped result.
    m_lendo = false;
    m_conectado = false;
    QWidget::closeEvent(event);
    event->accept();
}
