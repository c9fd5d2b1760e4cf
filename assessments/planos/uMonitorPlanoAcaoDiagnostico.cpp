/*
 * Runs the modal monitor of a run's action plan: counters by status, a filtered grid of the run's
 * controls, and an edit panel for one row's plan. On each programmatic show, FormShow reads the
 * current run, opens the people and response lookups, resets the person filter and opens the
 * counters (qryStatusAcao) and the list (qryPlanoAcao). It builds both from PlanoDiagnostico's
 * statements. Changing the filter, the person check box or the person reopens them. Details puts
 * the current row into edit and opens the panel, which locks the grid and bars; Save checks with
 * Regra::Monitor and writes the cached row, and Cancel or Esc drops it. Print and e-mail render
 * the listed rows with a header built from the last counters.
 */
#include "uMonitorPlanoAcaoDiagnostico.h"

#include "ui_uMonitorPlanoAcaoDiagnostico.h"

#include "CamposPlanoDiagnostico.h"
#include "CamposTexto.h"
#include "ChecagemCadastro.h"
#include "Clock.h"
#include "Connection.h"
#include "ControladorAtual.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "EmailPlanoAcao.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "TextosPlanoDiagnostico.h"
#include "TextosPlanos.h"
#include "uFuncaoGrid.h"
#include "uRelatorioPlanoDiagnosticoFiltrado.h"

#include <QColor>
#include <QShowEvent>

#include <algorithm>

// Set by m_instancia.registrar in the constructor; AbrirMonitorPlanoAcaoDiagnostico does nothing
// while it is null.
TfrmMonitorPlanoAcaoDiagnostico *frmMonitorPlanoAcaoDiagnostico = nullptr;

namespace {

const QString kStatusMonitor = QStringLiteral("STATUS_DIAGNOSTICO");
const QString kPessoaMonitor = QStringLiteral("ID_GRUPOAPOIO");
// The character limit applied to the observation memo.
constexpr int kLimiteMonitor = 600;

// The status on its badge, the person in red, the completion date in green,
// the delay in red.
DatasetModel *modeloPlanoMonitor(Dataset *ds, QObject *parent)
{
    // The model is parented to the dialog, so it lives as long as the grid showing it.
    auto *m = new DatasetModel(ds, parent);
    const struct
    {
        QString status;
        QColor fundo;
        QColor texto;
    } selos[] = {{TextosPlanoDiagnostico::ABERTO, QColor(0xFF, 0xFF, 0x00), Qt::black},
                 {TextosPlanoDiagnostico::ANDAMENTO, QColor(0xFF, 0x80, 0x40), Qt::black},
                 {TextosPlanoDiagnostico::CONCLUIDO, QColor(0x00, 0x80, 0xC0), Qt::white}};
    // Each badge rule fires only when the status equals its text. The rule added next carries no
    // condition, so it covers the status column whatever its value.
    for (const auto &s : selos)
        m->addColorRule({.column = kStatusMonitor,
                         .when = DatasetModel::equals(s.status),
                         .foreground = s.texto,
                         .background = s.fundo});
    m->addColorRule({.column = kStatusMonitor, .foreground = QColor(Qt::black)});
    m->addColorRule({.column = QStringLiteral("RESPONSAVEL_ACAO"), .foreground = QColor(Qt::red)});
    m->addColorRule({.column = QStringLiteral("ATRASO"), .foreground = QColor(Qt::red)});
    m->addColorRule(
        {.column = QStringLiteral("CONCLUSAOACAO_DIAGNOSTICO"), .foreground = QColor(0x00, 0x80, 0x00)});
    return m;
}

int contadorMonitor(Dataset *ds, const QString &campo)
{
    // An unopened or empty counter query gives 0 instead of reading a row that is not there.
    return ds->isActive() && !ds->isEmpty() ? ds->value(campo).toInt() : 0;
}

} // namespace

TfrmMonitorPlanoAcaoDiagnostico::TfrmMonitorPlanoAcaoDiagnostico(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmMonitorPlanoAcaoDiagnostico>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmMonitorPlanoAcaoDiagnostico"));
    setWindowTitle(TextosPlanoDiagnostico::CAPTION_MONITOR);
    setModal(true);
    setFixedSize(1075, 649);

    qryGA = Servicos::novoDataset(this);
    qryGA->setObjectName(QStringLiteral("qryGA"));
    // The SQL set here is only a template: FormShow reopens it through abrir with :CTL bound.
    qryGA->setSql(
        QStringLiteral("SELECT ID_GRUPOAPOIO, NME_GRUPOAPOIO, EMAIL_GRUPOAPOIO FROM grupoapoio WHERE "
                       "ID_CONTROLADOR = :CTL ORDER BY ORDEM, ID_GRUPOAPOIO"));
    qryACAO = Servicos::novoDataset(this);
    qryACAO->setObjectName(QStringLiteral("qryACAO"));
    qryACAO->setSql(
        QStringLiteral("SELECT ID_ACAO, DESC_ACAO, RESIDUAL_ACAO FROM acao WHERE ID_LICENCIADO = :LIC "
                       "ORDER BY ID_ACAO"));
    // Gets no SQL here; AbrirTabelas gives it the counter statement each time.
    qryStatusAcao = Servicos::novoDataset(this);
    qryStatusAcao->setObjectName(QStringLiteral("qryStatusAcao"));

    qryPlanoAcao = Servicos::novoDataset(this);
    qryPlanoAcao->setObjectName(QStringLiteral("qryPlanoAcao"));
    // Cached updates hold the edited row until GravarDataset writes it to itemdiagnostico by
    // ID_CHAVEDIAGNOSTICO.
    qryPlanoAcao->setUpdateTable(QStringLiteral("itemdiagnostico"), QStringLiteral("ID_CHAVEDIAGNOSTICO"));
    qryPlanoAcao->setCachedUpdates(true);
    qryPlanoAcao->addCalculatedField(
        QStringLiteral("RISCOINERENTE"), QMetaType(QMetaType::QString), [](const Dataset &d) {
            return QVariant(
                Pontuacao::classeRiscoInerente(d.value(QStringLiteral("RISCO_DIAGNOSTICO")).toDouble()));
        });
    // Both lookups read qryACAO and qryGA, which FormShow opens before the list, so the names
    // resolve.
    qryPlanoAcao->addLookupField(QStringLiteral("DESCACAO"), QStringLiteral("ID_ACAO"), qryACAO,
                                 QStringLiteral("ID_ACAO"), QStringLiteral("DESC_ACAO"));
    qryPlanoAcao->addLookupField(QStringLiteral("RESPONSAVEL_ACAO"), kPessoaMonitor, qryGA, kPessoaMonitor,
                                 QStringLiteral("NME_GRUPOAPOIO"));
    // Clock::today() is read on every evaluation, so the delay follows the day the row is drawn.
    qryPlanoAcao->addCalculatedField(
        QStringLiteral("ATRASO"), QMetaType(QMetaType::QString), [](const Dataset &d) {
            return QVariant(PlanoDiagnostico::TextoAtrasoLista(
                d.value(QStringLiteral("INIACAO_DIAGNOSTICO")),
                d.value(QStringLiteral("FIMACAO_DIAGNOSTICO")),
                d.value(QStringLiteral("CONCLUSAOACAO_DIAGNOSTICO")), Clock::today()));
        });

    (new GradeDataset(ui->grdPlano, modeloPlanoMonitor(qryPlanoAcao, this)))
        ->setColunas(
            {{QStringLiteral("ITEM_DIAGNOSTICO"), QStringLiteral("CONTROLE"), 200},
             {QStringLiteral("INIACAO_DIAGNOSTICO"), QStringLiteral("Início"), 80, Qt::AlignCenter},
             {QStringLiteral("FIMACAO_DIAGNOSTICO"), QStringLiteral("Limite"), 80, Qt::AlignCenter},
             {QStringLiteral("CONCLUSAOACAO_DIAGNOSTICO"), QStringLiteral("Conclusão"), 80, Qt::AlignCenter},
             {QStringLiteral("RESPONSAVEL_ACAO"), QStringLiteral("Responsável:"), 110},
             {kStatusMonitor, QStringLiteral("Status"), 100, Qt::AlignCenter},
             {QStringLiteral("ATRASO"), QStringLiteral("Atraso"), 50, Qt::AlignCenter},
             {QStringLiteral("DESCSUG_DIAGNOSTICO"), QStringLiteral("Sugestão"), 160}});

    // m_campos fills the person combo from qryGA and reads and writes the plan fields of
    // qryPlanoAcao's current row.
    m_campos = new CamposPlanoDiagnostico({.responsavel = ui->cbxResponsavelPlano,
                                           .status = ui->cbxStatus,
                                           .inicio = ui->edtInicio,
                                           .limite = ui->edtLimite,
                                           .conclusao = ui->edtConclusao,
                                           .rotuloConclusao = ui->lblConclusao},
                                          qryGA, false, this);
    m_campos->setDataset(qryPlanoAcao);
    m_binder = new DataBinder(qryPlanoAcao, this);
    // With auto-edit off, typing does not put the row into edit; spbDetalhesClick does that
    // explicitly.
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->lblQuestao, QStringLiteral("ITEM_DIAGNOSTICO"));
    m_binder->bind(ui->mmSugestao, QStringLiteral("DESCSUG_DIAGNOSTICO"));
    m_binder->bind(ui->mmOBS, QStringLiteral("OBS_DIAGNOSTICO"));
    LimitarTexto(ui->mmOBS, nullptr, kLimiteMonitor);

    ui->cbxFiltro->addItems(PlanoAcao::NomesFiltro());
    ui->pnlEdicao->hide();
    // Esc and the title bar ask before what was typed in the edit panel goes;
    // the filters are no input to keep.
    m_guarda = new GuardaDigitado(this);
    // The guard is marked only when the edit panel opens, in mostrarEdicao, not on every show.
    m_guarda->setMarcaAoMostrar(false);

    // activated fires only on a user choice, so the setCurrentIndex calls in FormShow and
    // chkResponsavelClick do not trigger reloads.
    connect(ui->cbxFiltro, &QComboBox::activated, this, &TfrmMonitorPlanoAcaoDiagnostico::cbxFiltroChange);
    connect(ui->chkResponsavel, &QCheckBox::clicked, this,
            &TfrmMonitorPlanoAcaoDiagnostico::chkResponsavelClick);
    connect(ui->cbxResponsavel, &QComboBox::activated, this,
            &TfrmMonitorPlanoAcaoDiagnostico::cbxResponsavelChange);
    connect(ui->spbDetalhes, &QPushButton::clicked, this, &TfrmMonitorPlanoAcaoDiagnostico::spbDetalhesClick);
    connect(ui->grdPlano, &QTableView::doubleClicked, this,
            &TfrmMonitorPlanoAcaoDiagnostico::spbDetalhesClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmMonitorPlanoAcaoDiagnostico::spbSalvarClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmMonitorPlanoAcaoDiagnostico::spbCancelarClick);
    connect(ui->spbImprimir, &QPushButton::clicked, this, &TfrmMonitorPlanoAcaoDiagnostico::spbImprimirClick);
    connect(ui->spbEmail, &QPushButton::clicked, this, &TfrmMonitorPlanoAcaoDiagnostico::spbEmailClick);
    // Voltar goes through the reject override, so a row left in edit is cancelled first.
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmMonitorPlanoAcaoDiagnostico::reject);
    m_instancia.registrar(frmMonitorPlanoAcaoDiagnostico, this);
}

TfrmMonitorPlanoAcaoDiagnostico::~TfrmMonitorPlanoAcaoDiagnostico() = default;

PlanoDiagnostico::Filtro TfrmMonitorPlanoAcaoDiagnostico::filtro() const
{
    // An empty combo gives index -1, which is clamped to 0, i.e. Todas.
    return PlanoDiagnostico::Filtro(std::max(0, ui->cbxFiltro->currentIndex()));
}

std::optional<int> TfrmMonitorPlanoAcaoDiagnostico::responsavel() const
{
    // m_responsavel keeps its value while the box is unchecked; unchecked means no person filter.
    if (!ui->chkResponsavel->isChecked())
        return std::nullopt;
    return m_responsavel;
}

void TfrmMonitorPlanoAcaoDiagnostico::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window, so only
    // exec() or show() reloads the data.
    if (!event->spontaneous())
        FormShow();
}

void TfrmMonitorPlanoAcaoDiagnostico::FormShow()
{
    Connection *c = Servicos::conexao();
    // Read on every show, so the monitor follows whichever run is current.
    m_lote = DiagnosticoAtual::instancia().lote();
    m_tituloLote = c ? c->scalar(QStringLiteral("SELECT TITULO_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                                                "ID_LOTEDIAGNOSTICO = :LOTE AND ID_LICENCIADO = :LIC"),
                                 {{QStringLiteral("LOTE"), m_lote}, {QStringLiteral("LIC"), nID_Licenciado}})
                           .toString()
                     : QString();
    // Closes the panel and clears the guard before the datasets reopen under it.
    mostrarEdicao(false);
    abrir(qryGA, qryGA->sql(), {{QStringLiteral("CTL"), nID_Controlador}});
    abrir(qryACAO, qryACAO->sql(), {{QStringLiteral("LIC"), nID_Licenciado}});
    ui->cbxResponsavel->clear();
    // Each item carries the person's id as data, which findData and currentData use later.
    if (qryGA->isActive())
        for (int r = 0, n = qryGA->recordCount(); r < n; ++r)
            ui->cbxResponsavel->addItem(
                textoValor(qryGA->rowValue(r, qryGA->fieldIndex(QStringLiteral("NME_GRUPOAPOIO")))),
                qryGA->rowValue(r, qryGA->fieldIndex(kPessoaMonitor)));
    ui->chkResponsavel->setChecked(false);
    m_responsavel = 0;
    ui->lblResponsavel->hide();
    ui->cbxResponsavel->hide();
    ui->spbEmail->hide();
    ui->cbxFiltro->setCurrentIndex(0);
    // Counters open before the list; both read the same m_lote and person.
    AbrirTabelas();
    AbrirTabelasSelecao();
}

bool TfrmMonitorPlanoAcaoDiagnostico::abrir(Dataset *ds, const QString &sql, const QVariantMap &params)
{
    // clearParams drops the previous statement's parameters, such as :STATUS or :PESSOA, which the
    // next statement may not contain.
    ds->close();
    ds->setSql(sql);
    ds->clearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        ds->setParam(it.key(), it.value());
    if (ds->open())
        return true;
    Dialogs::error(TextosPlanoDiagnostico::ERRO_ABRIR + ds->lastError());
    return false;
}

void TfrmMonitorPlanoAcaoDiagnostico::AbrirTabelas()
{
    // Counters depend on the person only, never on the chosen filter.
    const PlanoAcao::Consulta q = PlanoDiagnostico::ConsultaContadores(m_lote, responsavel(), Clock::today());
    abrir(qryStatusAcao, q.sql, q.params);
    // Follows the field order of Contadores: total, aberto, andamento, atrasada, concluido.
    m_contadores = {contadorMonitor(qryStatusAcao, QStringLiteral("TOTAL")),
                    contadorMonitor(qryStatusAcao, QStringLiteral("ABERTO")),
                    contadorMonitor(qryStatusAcao, QStringLiteral("ANDAMENTO")),
                    contadorMonitor(qryStatusAcao, QStringLiteral("ATRASADA")),
                    contadorMonitor(qryStatusAcao, QStringLiteral("CONCLUIDO"))};
    ui->lblTOTAL->setText(QString::number(m_contadores.total));
    ui->lblABERTO->setText(QString::number(m_contadores.aberto));
    ui->lblANDAMENTO->setText(QString::number(m_contadores.andamento));
    ui->lblCONCLUIDO->setText(QString::number(m_contadores.concluido));
    ui->lblATRASADA->setText(QString::number(m_contadores.atrasada));
}

bool TfrmMonitorPlanoAcaoDiagnostico::AbrirTabelasSelecao()
{
    const std::optional<int> pessoa = responsavel();
    const PlanoAcao::Consulta q = PlanoDiagnostico::ConsultaLista(m_lote, filtro(), pessoa, Clock::today());
    if (!abrir(qryPlanoAcao, q.sql, q.params))
        return false;
    AutoSizeDBGrid(ui->grdPlano);
    ui->grdPlano->resizeRowsToContents();
    // Only Todas with a person and no rows reports the empty result; callers other than
    // cbxFiltroChange ignore the false.
    if (pessoa && filtro() == PlanoDiagnostico::Filtro::Todas && qryPlanoAcao->isEmpty()) {
        Dialogs::information(TextosPlanos::SEM_ACOES_RESPONSAVEL);
        return false;
    }
    return true;
}

void TfrmMonitorPlanoAcaoDiagnostico::cbxFiltroChange()
{
    // When the person has nothing under Todas, the counters are left as they were.
    if (AbrirTabelasSelecao())
        AbrirTabelas();
}

void TfrmMonitorPlanoAcaoDiagnostico::chkResponsavelClick()
{
    const bool marcado = ui->chkResponsavel->isChecked();
    if (marcado) {
        // Preselects the first person; with no people m_responsavel is 0 and findData finds
        // nothing, so the combo shows no selection.
        qryGA->first();
        m_responsavel = qryGA->isActive() && !qryGA->isEmpty() ? qryGA->value(kPessoaMonitor).toInt() : 0;
        ui->cbxResponsavel->setCurrentIndex(ui->cbxResponsavel->findData(m_responsavel));
    }
    ui->lblResponsavel->setVisible(marcado);
    ui->cbxResponsavel->setVisible(marcado);
    ui->spbEmail->setVisible(marcado);
    AbrirTabelas();
    AbrirTabelasSelecao();
}

void TfrmMonitorPlanoAcaoDiagnostico::cbxResponsavelChange()
{
    m_responsavel = ui->cbxResponsavel->currentData().toInt();
    // Moves qryGA to the chosen person, so its row matches m_responsavel for the e-mail.
    qryGA->locate(kPessoaMonitor, m_responsavel);
    AbrirTabelas();
    AbrirTabelasSelecao();
}

void TfrmMonitorPlanoAcaoDiagnostico::mostrarEdicao(bool visivel)
{
    ui->pnlEdicao->setVisible(visivel);
    if (visivel)
        m_guarda->marcar();
    else
        m_guarda->esquecer();
    // The listed row stays in edit while the panel is shown: nothing else moves it.
    for (QWidget *w : {static_cast<QWidget *>(ui->pnlTitulo), static_cast<QWidget *>(ui->pnlBarra),
                       static_cast<QWidget *>(ui->grdPlano), static_cast<QWidget *>(ui->spbDetalhes)})
        w->setEnabled(!visivel);
}

void TfrmMonitorPlanoAcaoDiagnostico::spbDetalhesClick()
{
    // No row to edit: shows the message and keeps the panel closed.
    if (!qryPlanoAcao->isActive() || qryPlanoAcao->isEmpty()) {
        Dialogs::information(TextosPlanoDiagnostico::SEM_PLANO_FILTRO);
        return;
    }
    // If edit() fails, the panel stays closed.
    if (!qryPlanoAcao->isEditing() && !qryPlanoAcao->edit())
        return;
    ui->pgcEdicao->setCurrentWidget(ui->tsDetalhe);
    // The binder loads first, then m_campos shows the plan fields of the same row.
    m_binder->load();
    m_campos->mostrar();
    mostrarEdicao(true);
    ui->cbxResponsavelPlano->setFocus();
}

void TfrmMonitorPlanoAcaoDiagnostico::spbSalvarClick()
{
    // Without a row in edit (panel closed), Save does nothing.
    if (!qryPlanoAcao->isEditing())
        return;
    const PlanoDiagnostico::ChecagemPlano c =
        PlanoDiagnostico::ChecarPlano(m_campos->digitado(), PlanoDiagnostico::Regra::Monitor, Clock::today());
    // A failed check returns with the row still in edit and the panel open for correction.
    if (!AceitarChecagem(this, CamposPlanoDiagnostico::checagem(c)))
        return;
    // An empty start is stored as today in start and deadline before the row is written.
    m_campos->gravarDatas(c.datasDeHoje, Clock::today());
    GravarDataset(qryPlanoAcao, TextosPlanoDiagnostico::ERRO_SALVAR, SeRecusado::Descartar);
    mostrarEdicao(false);
    // Reopened after the write, so changed statuses and delays show in the list and the counters.
    AbrirTabelasSelecao();
    AbrirTabelas();
}

void TfrmMonitorPlanoAcaoDiagnostico::spbCancelarClick()
{
    // Discards the cached edits of the row.
    if (qryPlanoAcao->isEditing())
        qryPlanoAcao->cancel();
    mostrarEdicao(false);
}

void TfrmMonitorPlanoAcaoDiagnostico::reject()
{
    spbCancelarClick();
    QDialog::reject();
}

CabecalhoPlanoFiltrado TfrmMonitorPlanoAcaoDiagnostico::cabecalhoRelatorio() const
{
    // m_contadores is from the last AbrirTabelas, so the line shows the current filter's counter.
    return {m_lote, m_tituloLote, PlanoDiagnostico::LinhaCriterio(filtro(), m_contadores)};
}

void TfrmMonitorPlanoAcaoDiagnostico::spbImprimirClick()
{
    // Without the report form there is nothing to print.
    if (!frmRelatorioPlanoDiagnosticoFiltrado)
        return;
    // Grid repaints are held while the report walks qryPlanoAcao's rows.
    ui->grdPlano->setUpdatesEnabled(false);
    frmRelatorioPlanoDiagnosticoFiltrado->Visualizar(qryPlanoAcao, cabecalhoRelatorio(), this);
    ui->grdPlano->setUpdatesEnabled(true);
}

void TfrmMonitorPlanoAcaoDiagnostico::spbEmailClick()
{
    // locate both checks that the person still exists and positions qryGA on them for the name and
    // address.
    if (!qryGA->isActive() || !qryGA->locate(kPessoaMonitor, m_responsavel))
        return;
    const ControladorAtual &c = ControladorAtual::instancia();
    const QString nome = textoValor(qryGA->value(QStringLiteral("NME_GRUPOAPOIO")));
    EnvioEmailPlano e;
    e.idPessoa = m_responsavel;
    e.email = textoValor(qryGA->value(QStringLiteral("EMAIL_GRUPOAPOIO"))).trimmed();
    e.assunto = TextosPlanos::ASSUNTO_EMAIL;
    e.corpo = CorpoEmailPlano(nome, PlanoDiagnostico::LinhaFiltroEmail(filtro()),
                              c.texto(QStringLiteral("NME_CONTROLADOR")),
                              textoValor(c.valor(QStringLiteral("TXT_MAILREL"))));
    e.listaVazia = !qryPlanoAcao->isActive() || qryPlanoAcao->isEmpty(); // a list of nothing is not sent
    // Captured by value, so the PDF callback holds its own copy of the header.
    const CabecalhoPlanoFiltrado cabecalho = cabecalhoRelatorio();
    EnviarEmailPlano(
        e,
        [this, cabecalho](const QString &arquivo, QString *erro) {
            ui->grdPlano->setUpdatesEnabled(false);
            // Rewinds before rendering and again after, leaving the first row current.
            qryPlanoAcao->first();
            const bool ok =
                frmRelatorioPlanoDiagnosticoFiltrado &&
                frmRelatorioPlanoDiagnosticoFiltrado->SalvarPdf(qryPlanoAcao, cabecalho, arquivo, erro);
            qryPlanoAcao->first();
            ui->grdPlano->setUpdatesEnabled(true);
            return ok;
        },
        this, [this](bool enviado) { emit emailTerminado(enviado); });
}

void AbrirMonitorPlanoAcaoDiagnostico()
{
    // Needs the registered form and a positive run id; otherwise nothing opens.
    if (!frmMonitorPlanoAcaoDiagnostico || DiagnosticoAtual::instancia().lote() <= 0)
        return;
    // exec() shows the dialog modally, and the non-spontaneous show runs FormShow.
    frmMonitorPlanoAcaoDiagnostico->exec();
}
