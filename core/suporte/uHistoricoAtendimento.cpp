#include "uHistoricoAtendimento.h"
#include "ui_uHistoricoAtendimento.h"

#include "Clock.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "FormCadastro.h"
#include "GradeDataset.h"
#include "GuardaDigitado.h"
#include "MenuLateral.h"
#include "Servicos.h"
#include "Sessao.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QShowEvent>

TfrmHistoricoAtendimento *frmHistoricoAtendimento = nullptr;

namespace {

const QString kErroCadastrar = QStringLiteral("Erro ao Cadastrar Nova solicitação: ");

// The list columns, in order, with their titles.
const struct
{
    const char *campo;
    const char *titulo;
} kColunas[] = {{"DATA_HC", "DATA"},
                {"DATAENC_HC", "FECHAMENTO"},
                {"ID_HC", "ID"},
                {"SOLICITANTE_HC", "SOLICITANTE"},
                {"ASSUNTO_HC", "ASSUNTO"}};

// The columns a click on the title sorts by.
const char *const kOrdenaveis[] = {"DATA_HC", "DATAENC_HC", "ASSUNTO_HC", "SOLICITANTE_HC"};

// Newest first; requests of the same day by the order they were stored.
const QString kOrdemPadrao = QStringLiteral("DATA_HC DESC;ID_HC DESC");

// Columns the table requires (NOT NULL) that the window never shows.
const char *const kObrigatorios[] = {"HISTORICO_HC", "DICAS_HC", "LNKVIDEO_HC"};

} // namespace

TfrmHistoricoAtendimento::TfrmHistoricoAtendimento(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmHistoricoAtendimento>())
{
    ui->setupUi(this);

    m_status = new QButtonGroup(this);
    m_status->addButton(ui->rdbAberto, 0);
    m_status->addButton(ui->rdbAndamento, 1);
    m_status->addButton(ui->rdbConcluido, 2);
    ui->rdgStatus->setEnabled(false); // the support team sets the status

    connect(ui->edtPesquisa, &QLineEdit::textChanged, this, &TfrmHistoricoAtendimento::edtPesquisaChange);
    connect(ui->dbgDados->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmHistoricoAtendimento::dbgDadosTitleClick);
    connect(ui->dbgDados, &QTableView::doubleClicked, this, &TfrmHistoricoAtendimento::dbgDadosDblClick);
    connect(ui->Button4, &QPushButton::clicked, this, &TfrmHistoricoAtendimento::Button4Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TfrmHistoricoAtendimento::Button3Click);
    connect(ui->btnNova, &QPushButton::clicked, this, &TfrmHistoricoAtendimento::btnNovaClick);
    connect(ui->btnEnviar, &QPushButton::clicked, this, &TfrmHistoricoAtendimento::btnEnviarClick);
    connect(ui->btnVoltar, &QPushButton::clicked, this, &TfrmHistoricoAtendimento::btnVoltarClick);

    mostrarLista();
    // Esc, the title bar and the program's end ask before a request being typed goes.
    // A request typed and then left for the list ("-") keeps its text in boxes
    // that turn read-only, so the boxes' own picture would not see it: what was
    // typed is told by the pending row itself.
    m_guarda = new GuardaDigitado(this, [this] { return pendenteDigitado(); });

    m_instancia.registrar(frmHistoricoAtendimento, this);
}

TfrmHistoricoAtendimento::~TfrmHistoricoAtendimento() = default;

// Binds the grid and the detail controls to the main window's dataset (again
// when the main window changed).
void TfrmHistoricoAtendimento::ligar()
{
    Dataset *ds = Sessao::linha(Sessao::Atendimentos);
    if (ds == m_qryHC && m_modelo)
        return;
    ui->dbgDados->setModel(nullptr);
    delete m_modelo;
    delete m_binder;
    m_modelo = nullptr;
    m_binder = nullptr;
    m_qryHC = ds;
    if (!ds)
        return;

    ds->setUpdateTable(QStringLiteral("historicocontato"), QStringLiteral("ID_HC"));
    ds->setReadOnlyFields({QStringLiteral("CNPJCPF_CLIENTE")});
    ds->setCachedUpdates(true);

    m_modelo = new DatasetModel(ds, this);
    QStringList colunas;
    for (const auto &c : kColunas)
        colunas << QString::fromLatin1(c.campo);
    m_modelo->setColumns(colunas);
    new GradeDataset(ui->dbgDados, m_modelo, m_modelo); // goes with the model

    m_binder = new DataBinder(ds, this);
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->dbeDATA_HC, QStringLiteral("DATA_HC"));
    m_binder->bind(ui->dbeDATAENC_HC, QStringLiteral("DATAENC_HC"));
    m_binder->bind(ui->dbeSOLICITANTE_HC, QStringLiteral("SOLICITANTE_HC"));
    m_binder->bindUpper(ui->dbeASSUNTO_HC, QStringLiteral("ASSUNTO_HC"));
    m_binder->bind(ui->dbmHISTORICO_HC, QStringLiteral("HISTORICO_HC"));
    m_binder->bind(m_status, ui->rdgStatus, QStringLiteral("STATUS_HC"), {0, 1, 2});
}

void TfrmHistoricoAtendimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmHistoricoAtendimento::FormShow()
{
    ligar();
    if (Dataset *cliente = Sessao::linha(Sessao::Organizacao);
        cliente && cliente->isActive() && cliente->recNo() >= 0) {
        ui->lblNME_CLIENTE->setText(cliente->value(QStringLiteral("NME_CLIENTE")).toString());
        ui->lblCNPJCPF_CLIENTE->setText(cliente->value(QStringLiteral("CNPJCPF_CLIENTE")).toString());
    } else {
        ui->lblNME_CLIENTE->clear();
        ui->lblCNPJCPF_CLIENTE->clear();
    }
    // The database server the program works on, for the support team.
    const Connection *organizacao = Servicos::conexao();
    const QString servidor = organizacao ? organizacao->server() : QString();
    ui->lblServidor->setText(servidor.isEmpty() ? QString() : QStringLiteral("SERVIDOR: ") + servidor);
    mostrarLista();
    ui->btnEnviar->setEnabled(false);
    if (!m_qryHC)
        return;
    // A fresh list: everything, newest first (what a window closed anyway left
    // is read with it).
    descartarPendentes(true);
    {
        const QSignalBlocker b(ui->edtPesquisa);
        ui->edtPesquisa->clear();
    }
    m_qryHC->clearFilter();
    m_qryHC->setSort(kOrdemPadrao);
    if (!m_qryHC->refresh()) {
        Dialogs::error(m_qryHC->lastError());
        return;
    }
    for (int i = 0; i < m_modelo->columnCount(); ++i)
        if (FieldDef *d = m_qryHC->fieldDef(m_modelo->fieldForColumn(i)))
            d->displayLabel = QString::fromLatin1(kColunas[i].titulo);
    ui->dbgDados->setFocus();
}

void TfrmHistoricoAtendimento::edtPesquisaChange(const QString &texto)
{
    if (!m_qryHC || !m_qryHC->isActive() || m_qryHC->isEditing())
        return;
    // The typed text is a value compared with the subject, never an expression.
    if (texto.isEmpty())
        m_qryHC->clearFilter();
    else
        m_qryHC->setFilter({{QStringLiteral("ASSUNTO_HC"), FilterCondition::Contains, texto}});
}

void TfrmHistoricoAtendimento::dbgDadosTitleClick(int coluna)
{
    if (!m_qryHC || !m_modelo || m_qryHC->isEditing())
        return;
    const FieldDef *d = m_qryHC->fieldDef(m_modelo->fieldForColumn(coluna));
    if (!d)
        return;
    for (const char *campo : kOrdenaveis)
        if (d->name.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) {
            m_qryHC->setSort(d->name);
            return;
        }
}

void TfrmHistoricoAtendimento::dbgDadosDblClick()
{
    mostrarDetalhe(false);
}

void TfrmHistoricoAtendimento::Button4Click()
{
    mostrarDetalhe(false);
    ui->btnEnviar->setEnabled(false);
}

void TfrmHistoricoAtendimento::Button3Click()
{
    mostrarLista();
    ui->dbgDados->setFocus();
}

void TfrmHistoricoAtendimento::btnNovaClick()
{
    if (!m_qryHC || !m_qryHC->isActive() || !JanelaPrincipal())
        return;
    if (!m_qryHC->append()) {
        Dialogs::error(kErroCadastrar + m_qryHC->lastError());
        return;
    }
    m_qryHC->setValue(QStringLiteral("ID_CLIENTE"),
                      Sessao::valor(Sessao::Organizacao, QStringLiteral("ID_CLIENTE")));
    for (const char *campo : kObrigatorios)
        m_qryHC->setValue(QString::fromLatin1(campo), QStringLiteral(""));
    m_qryHC->setValue(QStringLiteral("SOLICITANTE_HC"),
                      Sessao::valor(Sessao::Usuario, QStringLiteral("NOME_USUARIO")));
    m_qryHC->setValue(QStringLiteral("DATA_HC"), Clock::today());
    m_qryHC->setValue(QStringLiteral("STATUS_HC"), 0);
    mostrarDetalhe(true);
    m_padraoNova = textosDetalhe(); // what the program filled in is nothing typed
    m_guarda->marcar();
    ui->btnEnviar->setEnabled(true);
    ui->dbeSOLICITANTE_HC->setFocus();
}

void TfrmHistoricoAtendimento::btnEnviarClick()
{
    if (!m_qryHC || !m_qryHC->isActive())
        return;
    bool incerto = false;
    const bool ok = GravarVigiando(
        m_qryHC, this,
        [this] {
            if (m_qryHC->isEditing()) {
                // An emptied memo gives a null text: the table wants an empty one.
                for (const char *campo : kObrigatorios) {
                    const QString nome = QString::fromLatin1(campo);
                    if (m_qryHC->value(nome).toString().isNull())
                        m_qryHC->setValue(nome, QStringLiteral(""));
                }
                if (!m_qryHC->post())
                    return false;
            }
            if (!m_qryHC->applyUpdates())
                return false;
            m_qryHC->commitUpdates();
            if (Connection *gestor = m_qryHC->connection())
                gestor->commit();
            return m_qryHC->refresh();
        },
        &incerto);
    // a request the server may have stored is dropped only once it is told
    m_desfechoIncerto = incerto || (m_desfechoIncerto && !ok);
    if (!ok)
        Dialogs::error(kErroCadastrar + m_qryHC->lastError());
    else
        ui->btnEnviar->setEnabled(false); // nothing is left to send
    // A refused request stays in the list, unsent, until "Voltar" drops it.
    mostrarLista();
    ui->btnVoltar->setEnabled(true);
}

void TfrmHistoricoAtendimento::btnVoltarClick()
{
    reject();
}

void TfrmHistoricoAtendimento::closeEvent(QCloseEvent *event)
{
    // the window system's close closes even what is unsettled
    m_pelaBarra = event->spontaneous();
    QDialog::closeEvent(event);
    m_pelaBarra = false;
}

void TfrmHistoricoAtendimento::reject()
{
    if (!descartarPendentes(m_pelaBarra))
        return;
    mostrarLista();
    QDialog::reject();
}

QStringList TfrmHistoricoAtendimento::textosDetalhe() const
{
    return {ui->dbeSOLICITANTE_HC->text(), ui->dbeASSUNTO_HC->text(), ui->dbmHISTORICO_HC->toPlainText()};
}

// A new request differs from what "Nova" filled in, or one the server refused
// waits in the list to be sent.
bool TfrmHistoricoAtendimento::pendenteDigitado() const
{
    if (!m_qryHC || !m_qryHC->isActive())
        return false;
    if (m_qryHC->isEditing())
        return textosDetalhe() != m_padraoNova;
    return m_qryHC->hasPendingUpdates();
}

bool TfrmHistoricoAtendimento::descartarPendentes(bool forcar)
{
    if (!m_qryHC)
        return true;
    bool acertado = true;
    if (m_desfechoIncerto) {
        QString pendencia;
        acertado = DesfechoAcertavel(m_qryHC, &pendencia);
        if (!acertado && !AvisarPendencia(pendencia, forcar))
            return false;
    }
    m_qryHC->cancel();
    m_qryHC->cancelUpdates();
    // the request the unknown send stored is listed
    if (m_desfechoIncerto && acertado && m_qryHC->refresh())
        m_desfechoIncerto = false;
    return true;
}

void TfrmHistoricoAtendimento::mostrarLista()
{
    somenteLeitura(true);
    ui->crdDados->setCurrentWidget(ui->crdLista);
}

void TfrmHistoricoAtendimento::mostrarDetalhe(bool editavel)
{
    somenteLeitura(!editavel);
    ui->crdDados->setCurrentWidget(ui->crdDetalhe);
}

// Only a request being typed can be edited. The dates and the status are the
// support team's and never editable here.
void TfrmHistoricoAtendimento::somenteLeitura(bool sim)
{
    ui->dbeSOLICITANTE_HC->setReadOnly(sim);
    ui->dbeASSUNTO_HC->setReadOnly(sim);
    ui->dbmHISTORICO_HC->setReadOnly(sim);
    ui->rdgStatus->setEnabled(false);
}
