/*
 * The monitor of a business area's action plan: a modal dialog with a grid of the area's actions
 * and counters by status. It also has filters by status and by responsible person, a keyword
 * search, and buttons to add, change, delete, print and e-mail. Every change of filter or data
 * goes through Atualizar, which refreshes the people (qryGA) and the totals (qryTotAcoes) and then
 * reopens the list (qryAcoes) from a PlanoAcao::Consulta. qryAcoes caches its updates and is also
 * the row that TfrmNovaAcaoAtividade edits, so the new and change buttons put it into insert or
 * edit before running that dialog. A keyword in m_palavraChave overrides the status and person
 * filters until one of them is changed.
 */
#include "uPlanoAcaoAtividadesArea.h"

#include "ui_uPlanoAcaoAtividadesArea.h"

#include "Clock.h"
#include "ControladorAtual.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EmailPlanoAcao.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Janelas.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "TextosPlanos.h"
#include "uFuncaoGrid.h"
#include "uLogAcoes.h"
#include "uNovaAcaoAtividade.h"
#include "uRelMonitorPlanoInvAtividadeArea.h"

#include <QColor>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>

TfrmPlanoAcaoAtividadesArea *frmPlanoAcaoAtividadesArea = nullptr;

namespace {

// The status column, matched by the colour rules and preset on new rows.
const QString kStatus = QStringLiteral("STATUS_PLANOINV");

// The status cell on its badge colour.
DatasetModel *modeloAcoes(Dataset *ds, QObject *parent)
{
    // The three status rules compare the cell with the exact status texts from TextosPlanos.
    auto *m = new DatasetModel(ds, parent);
    m->addColorRule({.column = kStatus,
                     .when = DatasetModel::equals(TextosPlanos::A_FAZER),
                     .foreground = QColor(Qt::black),
                     .background = QColor(0xFF, 0xFF, 0x00)});
    m->addColorRule({.column = kStatus,
                     .when = DatasetModel::equals(TextosPlanos::FAZENDO),
                     .foreground = QColor(Qt::black),
                     .background = QColor(0xFF, 0x80, 0x40)});
    m->addColorRule({.column = kStatus,
                     .when = DatasetModel::equals(TextosPlanos::CONCLUIDO),
                     .foreground = QColor(Qt::white),
                     .background = QColor(0x00, 0x80, 0xC0)});
    // A rule with no condition, giving the status column black text and no background.
    m->addColorRule({.column = kStatus, .foreground = QColor(Qt::black)});
    return m;
}

// Shows 0 when the totals query did not open or returned no row, so a label never keeps the
// previous refresh's count.
QString contador(Dataset *ds, const QString &campo)
{
    return QString::number(ds->isActive() && !ds->isEmpty() ? ds->value(campo).toInt() : 0);
}

} // namespace

TfrmPlanoAcaoAtividadesArea::TfrmPlanoAcaoAtividadesArea(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmPlanoAcaoAtividadesArea>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPlanoAcaoAtividadesArea"));
    setWindowTitle(TextosPlanos::CAPTION_MONITOR);
    setModal(true);
    resize(1191, 649);

    // The controller's people. They feed the person picker and are the lookup source of
    // RESP_GRUPO, so qryGA is refreshed before the list on each update.
    qryGA = Servicos::novoDataset(this);
    qryGA->setObjectName(QStringLiteral("qryGA"));
    qryGA->setSql(QStringLiteral("SELECT ID_GRUPOAPOIO, ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                                 "FUNCAO_GRUPOAPOIO, EMAIL_GRUPOAPOIO FROM grupoapoio "
                                 "WHERE ID_CONTROLADOR = :CTL ORDER BY NME_GRUPOAPOIO, ID_GRUPOAPOIO"));

    qryAcoes = Servicos::novoDataset(this);
    qryAcoes->setObjectName(QStringLiteral("qryAcoes"));
    // Changes are written to planoacaoinventario, keyed by ID_PLANOINV. The joined titles are
    // read-only because they belong to other tables.
    qryAcoes->setUpdateTable(QStringLiteral("planoacaoinventario"), QStringLiteral("ID_PLANOINV"));
    qryAcoes->setReadOnlyFields({QStringLiteral("TITULO_PROCESSO"), QStringLiteral("TITULO_LOTEMAP")});
    // Inserts and edits are held in the dataset until they are applied, which lets Cancelar in the
    // action dialog drop them.
    qryAcoes->setCachedUpdates(true);
    qryAcoes->addLookupField(QStringLiteral("RESP_GRUPO"), QStringLiteral("ID_GRUPOAPOIO"), qryGA,
                             QStringLiteral("ID_GRUPOAPOIO"), QStringLiteral("NME_GRUPOAPOIO"));
    // ATRASO is computed for each row from the three dates and today's date; it is not a table
    // column.
    qryAcoes->addCalculatedField(
        QStringLiteral("ATRASO"), QMetaType(QMetaType::QString), [](const Dataset &d) {
            return QVariant(PlanoAcao::TextoAtrasoMonitor(
                d.value(QStringLiteral("DTAINI_PLANOINV")), d.value(QStringLiteral("DTALIM_PLANOINV")),
                d.value(QStringLiteral("DTACON_PLANOINV")), Clock::today()));
        });

    // No SQL here: abrir sets the totals query on every refresh.
    qryTotAcoes = Servicos::novoDataset(this);
    qryTotAcoes->setObjectName(QStringLiteral("qryTotAcoes"));

    (new GradeDataset(ui->grdAcoes, modeloAcoes(qryAcoes, this)))
        ->setColunas({{QStringLiteral("TITULO_PROCESSO"), QStringLiteral("ATIVIDADE DE TRATAMENTO"), 160},
                      {QStringLiteral("TITULO_PLANOINV"), QStringLiteral("AÇÃO"), 260},
                      {QStringLiteral("RESP_GRUPO"), QStringLiteral("RESPONSÁVEL"), 120},
                      {QStringLiteral("DTAINI_PLANOINV"), QStringLiteral("INÍCIO"), 70, Qt::AlignCenter},
                      {QStringLiteral("DTALIM_PLANOINV"), QStringLiteral("LIMITE"), 70, Qt::AlignCenter},
                      {QStringLiteral("DTACON_PLANOINV"), QStringLiteral("CONCLUSÃO"), 70, Qt::AlignCenter},
                      {QStringLiteral("ATRASO"), QStringLiteral("ATRASO"), 50, Qt::AlignCenter},
                      {kStatus, QStringLiteral("STATUS"), 80, Qt::AlignCenter}});

    // The filter starts at its first entry. The search panel and the person picker appear only
    // when asked for.
    ui->cbxFiltro->addItems(PlanoAcao::NomesFiltro());
    ui->cbxFiltro->setCurrentIndex(0);
    ui->pnlPesquisa->hide();
    ui->lblResponsavel->hide();
    ui->cbxResponsavel->hide();
    ui->spbEmail->hide();

    connect(ui->cbxFiltro, &QComboBox::activated, this, &TfrmPlanoAcaoAtividadesArea::cbxFiltroChange);
    connect(ui->chkResponsavel, &QCheckBox::clicked, this, &TfrmPlanoAcaoAtividadesArea::chkResponsavelClick);
    connect(ui->cbxResponsavel, &QComboBox::activated, this,
            &TfrmPlanoAcaoAtividadesArea::cbxResponsavelChange);
    connect(ui->spbPalavraChave, &QPushButton::clicked, this,
            &TfrmPlanoAcaoAtividadesArea::spbPalavraChaveClick);
    connect(ui->spbLocalizar, &QPushButton::clicked, this, &TfrmPlanoAcaoAtividadesArea::spbLocalizarClick);
    connect(ui->edtPalavraChave, &QLineEdit::returnPressed, this,
            &TfrmPlanoAcaoAtividadesArea::spbLocalizarClick);
    connect(ui->spbNovaAcao, &QPushButton::clicked, this, &TfrmPlanoAcaoAtividadesArea::spbNovaAcaoClick);
    connect(ui->spbAlterar, &QPushButton::clicked, this, &TfrmPlanoAcaoAtividadesArea::spbAlterarClick);
    connect(ui->grdAcoes, &QTableView::doubleClicked, this, &TfrmPlanoAcaoAtividadesArea::spbAlterarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmPlanoAcaoAtividadesArea::spbExcluirClick);
    connect(ui->spbImprimir, &QPushButton::clicked, this, &TfrmPlanoAcaoAtividadesArea::spbImprimirClick);
    connect(ui->spbEmail, &QPushButton::clicked, this, &TfrmPlanoAcaoAtividadesArea::spbEmailClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmPlanoAcaoAtividadesArea::spbVoltarClick);
    // Publishes this form in frmPlanoAcaoAtividadesArea, which the action dialog reads to reach
    // qryAcoes, qryGA and the area.
    m_instancia.registrar(frmPlanoAcaoAtividadesArea, this);
}

TfrmPlanoAcaoAtividadesArea::~TfrmPlanoAcaoAtividadesArea() = default;

// currentIndex is -1 when nothing is selected, and max turns that into 0. The index is then taken
// as the Filtro value.
PlanoAcao::Filtro TfrmPlanoAcaoAtividadesArea::filtro() const
{
    return PlanoAcao::Filtro(std::max(0, ui->cbxFiltro->currentIndex()));
}

// m_responsavel keeps the last pick while the box is unticked, but it applies only while the box
// is ticked.
std::optional<int> TfrmPlanoAcaoAtividadesArea::responsavel() const
{
    if (!ui->chkResponsavel->isChecked())
        return std::nullopt;
    return m_responsavel;
}

void TfrmPlanoAcaoAtividadesArea::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Each move is handed to MantemNaTela, so dragging cannot leave the dialog off the screen.
void TfrmPlanoAcaoAtividadesArea::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    MantemNaTela(this);
}

// The area is read again on every programmatic show, and a keyword from the previous visit is
// dropped before the list loads.
void TfrmPlanoAcaoAtividadesArea::FormShow()
{
    m_area = InventarioAtual::instancia().area();
    m_tituloArea = Inventario::areaNegocio(m_area).texto(QStringLiteral("TITULO_LOTEMAP"));
    ui->lblCabecalho->setText(TextosPlanos::CABECALHO_MONITOR + m_tituloArea);
    deixarPalavraChave();
    Atualizar();
}

bool TfrmPlanoAcaoAtividadesArea::abrir(Dataset *ds, const PlanoAcao::Consulta &consulta)
{
    ds->close();
    ds->setSql(consulta.sql);
    // Clears the previous query's parameters, because the new query may use different names.
    ds->clearParams();
    for (auto it = consulta.params.cbegin(); it != consulta.params.cend(); ++it)
        ds->setParam(it.key(), it.value());
    if (ds->open()) {
        // Only the action grid is resized to fit the rows just loaded.
        if (ds == qryAcoes)
            AutoSizeDBGrid(ui->grdAcoes);
        return true;
    }
    Dialogs::error(TextosPlanos::ERRO_ABRIR + ds->lastError());
    return false;
}

// qryGA is reopened before the totals and the list, so the picker and the RESP_GRUPO names match
// the current people.
void TfrmPlanoAcaoAtividadesArea::contadores()
{
    qryGA->close();
    qryGA->setParam(QStringLiteral("CTL"), nID_Controlador);
    if (!qryGA->open())
        Dialogs::error(TextosPlanos::ERRO_ABRIR + qryGA->lastError());
    ui->cbxResponsavel->clear();
    if (qryGA->isActive())
        for (qryGA->first(); !qryGA->eof(); qryGA->next())
            ui->cbxResponsavel->addItem(textoValor(qryGA->value(QStringLiteral("NME_GRUPOAPOIO"))),
                                        qryGA->value(QStringLiteral("ID_GRUPOAPOIO")));
    // Reselects m_responsavel in the rebuilt picker; if that person is gone, no item is selected.
    mostrarResponsavel();

    // With a keyword, the totals count only the area's matches for the word and today's date.
    // Otherwise they follow the person filter, but not the status filter.
    abrir(qryTotAcoes,
          m_palavraChave ? PlanoAcao::ConsultaTotaisPalavraChave(m_area, *m_palavraChave, Clock::today())
                         : PlanoAcao::ConsultaTotais(nID_Controlador, m_area, responsavel(), Clock::today()));
    ui->lblTOTPLAN->setText(contador(qryTotAcoes, QStringLiteral("TOTPLAN")));
    ui->lblTOTAFAZER->setText(contador(qryTotAcoes, QStringLiteral("TOTAFAZER")));
    ui->lblTOTFAZENDO->setText(contador(qryTotAcoes, QStringLiteral("TOTFAZENDO")));
    ui->lblTOTCONCLUIDO->setText(contador(qryTotAcoes, QStringLiteral("TOTCONCLUIDO")));
    ui->lblTOTATRASADO->setText(contador(qryTotAcoes, QStringLiteral("TOTATRASADO")));
}

bool TfrmPlanoAcaoAtividadesArea::lista()
{
    if (m_palavraChave)
        return abrir(qryAcoes, PlanoAcao::ConsultaPalavraChave(m_area, *m_palavraChave));
    const std::optional<int> pessoa = responsavel();
    if (!abrir(qryAcoes, PlanoAcao::ConsultaAcoes(nID_Controlador, m_area, filtro(), pessoa, Clock::today())))
        return false;
    // An empty list is reported only when a person is chosen. With any other filter an empty grid
    // appears silently.
    if (pessoa && qryAcoes->isEmpty()) {
        Dialogs::information(TextosPlanos::SEM_ACOES_RESPONSAVEL);
        return false;
    }
    return true;
}

// Returns the list's result; the counters are refreshed even when the list fails to open.
bool TfrmPlanoAcaoAtividadesArea::Atualizar()
{
    contadores();
    return lista();
}

// The picker and qryGA's current row show the picked person.
void TfrmPlanoAcaoAtividadesArea::mostrarResponsavel()
{
    // The picker holds the person ids as item data, so findData gives -1 when the id is not in the
    // list.
    const int i = ui->cbxResponsavel->findData(m_responsavel);
    ui->cbxResponsavel->setCurrentIndex(i);
    if (i >= 0)
        qryGA->locate(QStringLiteral("ID_GRUPOAPOIO"), m_responsavel);
}

void TfrmPlanoAcaoAtividadesArea::deixarPalavraChave()
{
    m_palavraChave.reset();
    ui->edtPalavraChave->clear();
    ui->pnlPesquisa->hide();
}

void TfrmPlanoAcaoAtividadesArea::cbxFiltroChange()
{
    deixarPalavraChave();
    Atualizar();
}

// Ticking picks qryGA's first person, or 0 when there is none. Unticking keeps m_responsavel, but
// responsavel() then returns nothing.
void TfrmPlanoAcaoAtividadesArea::chkResponsavelClick()
{
    const bool marcado = ui->chkResponsavel->isChecked();
    if (marcado) {
        qryGA->first();
        m_responsavel = qryGA->isActive() && !qryGA->isEmpty()
                            ? qryGA->value(QStringLiteral("ID_GRUPOAPOIO")).toInt()
                            : 0;
    }
    ui->lblResponsavel->setVisible(marcado);
    ui->cbxResponsavel->setVisible(marcado);
    ui->spbEmail->setVisible(marcado);
    deixarPalavraChave();
    Atualizar();
}

// Every filter change drops the keyword, so the list goes back to the status and person it shows.
void TfrmPlanoAcaoAtividadesArea::cbxResponsavelChange()
{
    m_responsavel = ui->cbxResponsavel->currentData().toInt();
    deixarPalavraChave();
    Atualizar();
}

void TfrmPlanoAcaoAtividadesArea::spbPalavraChaveClick()
{
    ui->pnlPesquisa->show();
    ui->edtPalavraChave->setFocus();
}

void TfrmPlanoAcaoAtividadesArea::spbLocalizarClick()
{
    // The keyword replaces the status and the person, and the boxes say so;
    // the panel stays, holding the word the list was found by.
    m_palavraChave = ui->edtPalavraChave->text();
    // The first filter entry is shown, but it is not used while m_palavraChave is set.
    ui->cbxFiltro->setCurrentIndex(0);
    ui->chkResponsavel->setChecked(false);
    ui->lblResponsavel->hide();
    ui->cbxResponsavel->hide();
    ui->spbEmail->hide();
    Atualizar();
}

// Needs an open list with no pending row, plus the action dialog. append puts qryAcoes on a new
// row: the licensee and the status A_FAZER are preset here, and the rest comes from the dialog.
void TfrmPlanoAcaoAtividadesArea::spbNovaAcaoClick()
{
    if (!qryAcoes->isActive() || qryAcoes->isEditing() || !frmNovaAcaoAtividade || !qryAcoes->append())
        return;
    qryAcoes->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryAcoes->setValue(kStatus, TextosPlanos::A_FAZER);
    frmNovaAcaoAtividade->exec();
    // Refreshes whether the dialog saved or cancelled, reloading the counters and the list.
    Atualizar();
}

void TfrmPlanoAcaoAtividadesArea::spbAlterarClick()
{
    // Nothing happens on an empty list or while a row is still pending.
    if (!qryAcoes->isActive() || qryAcoes->isEmpty() || qryAcoes->isEditing() || !frmNovaAcaoAtividade ||
        !qryAcoes->edit())
        return;
    frmNovaAcaoAtividade->exec();
    Atualizar();
}

void TfrmPlanoAcaoAtividadesArea::spbExcluirClick()
{
    if (!qryAcoes->isActive() || qryAcoes->isEmpty() || qryAcoes->isEditing())
        return;
    // The log is written before the delete, while the current row still holds the activity title.
    if (Dialogs::question(TextosPlanos::PERGUNTA_EXCLUIR)) {
        RegistrarLog(LOG_AGENTE_DE_TRATAMENTO,
                     TextosPlanos::LOG_DET_EXCLUIU_ACAO +
                         textoValor(qryAcoes->value(QStringLiteral("TITULO_PROCESSO"))) +
                         QStringLiteral(" de ") +
                         ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")));
        ExcluirRegistro(qryAcoes, TextosPlanos::ERRO_EXCLUIR_ACAO);
    }
    // Refreshes even when the user answers no.
    Atualizar();
}

void TfrmPlanoAcaoAtividadesArea::spbImprimirClick()
{
    RegistrarLog(LOG_PLANO_ACAO_INVENTARIO,
                 LogDetalheAgente(ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR"))));
    if (frmRelMonitorPlanoInvAtividadeArea)
        frmRelMonitorPlanoInvAtividadeArea->Visualizar(qryAcoes, m_tituloArea, this);
    // After the report, the list is put back on its first row.
    if (qryAcoes->isActive())
        qryAcoes->first();
}

void TfrmPlanoAcaoAtividadesArea::spbEmailClick()
{
    // The message tells the person that the list holds their actions of the
    // status shown: it goes only while the list is that one ("RESPONSÁVEL"
    // ticked; a keyword unticks it).
    if (!responsavel()) {
        Dialogs::information(TextosPlanos::EMAIL_SEM_LISTA_RESPONSAVEL);
        emit emailTerminado(false);
        return;
    }
    // locate also moves qryGA onto that person, so the name and e-mail below come from their row.
    // If the person is no longer there, the method returns without sending.
    if (!qryGA->isActive() || !qryGA->locate(QStringLiteral("ID_GRUPOAPOIO"), m_responsavel))
        return;
    const ControladorAtual &c = ControladorAtual::instancia();
    DadosEmailPlano d;
    d.idPessoa = m_responsavel;
    d.nome = textoValor(qryGA->value(QStringLiteral("NME_GRUPOAPOIO")));
    d.email = textoValor(qryGA->value(QStringLiteral("EMAIL_GRUPOAPOIO"))).trimmed();
    d.controlador = c.texto(QStringLiteral("NME_CONTROLADOR"));
    d.textoRelatorio = textoValor(c.valor(QStringLiteral("TXT_MAILREL")));
    d.area = m_tituloArea;
    d.filtro = filtro();
    d.listaVazia = !qryAcoes->isActive() || qryAcoes->isEmpty(); // a list of nothing is not sent
    // The first callback writes the report PDF to the file that EnviarEmailPlano passes in and
    // returns whether it succeeded. The last callback emits emailTerminado with the outcome.
    EnviarEmailPlano(
        d,
        [this](const QString &arquivo, QString *erro) {
            const bool ok =
                frmRelMonitorPlanoInvAtividadeArea &&
                frmRelMonitorPlanoInvAtividadeArea->SalvarPdf(qryAcoes, m_tituloArea, arquivo, erro);
            if (qryAcoes->isActive())
                qryAcoes->first();
            return ok;
        },
        this, [this](bool enviado) { emit emailTerminado(enviado); });
}

void TfrmPlanoAcaoAtividadesArea::spbVoltarClick()
{
    reject();
}

// Opens the monitor only when the form exists and an area is selected (id above 0).
void AbrirPlanoAcaoArea()
{
    if (!frmPlanoAcaoAtividadesArea || InventarioAtual::instancia().area() <= 0)
        return;
    frmPlanoAcaoAtividadesArea->exec();
}
