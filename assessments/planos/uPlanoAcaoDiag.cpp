/*
 * Edits the action plan of one control in the workspace's item row. Planejar puts that row into
 * edit and hands it to EditorLinha::Editar. The overrides below are the hooks the base class uses:
 * ligar binds the widgets, aoAbrir prepares each opening, checar validates and gravar stores.
 * checar keeps its result in m_checagem, and gravar reads from it which dates take today's date,
 * so gravar depends on checar having run on the same typing. aoAbrir reads the run's response
 * strategy and reloads qryGA, the person picker's source inside m_campos.
 */
#include "uPlanoAcaoDiag.h"

#include "ui_uPlanoAcaoDiag.h"

#include "CamposPlanoDiagnostico.h"
#include "CamposTexto.h"
#include "Clock.h"
#include "Comandos.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Paletas.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "TextosPlanoDiagnostico.h"
#include "uResponderDiagnostico.h"

#include <QButtonGroup>
#include <QRadioButton>

TfrmPlanoAcaoDiag *frmPlanoAcaoDiag = nullptr;

namespace {

// The one length passed to LimitarTexto for all four memos; only the two with a counter label get
// one.
constexpr int kLimitePlanoDiag = 600;

// The level panel: 1 #F20000 ... 5 #00E100, any other level #E1E1E1.
QColor corPainelNivelPlano(int nivel)
{
    return Pontuacao::avaliado(nivel) ? Paletas::corNivelResposta(nivel) : QColor(0xE1, 0xE1, 0xE1);
}

// One radio button per response of the strategy, in the group box's row.
QButtonGroup *grupoRespostasPlano(QGroupBox *caixa, int estrategia, QVariantList &valores)
{
    // Button ids run 0, 1, 2… in the order of PlanoDiagnostico::Respostas, and valores receives
    // each response's acao at the same index. A button's id therefore indexes its ID_ACAO in
    // valores, and the binds in ligar rely on that pairing.
    auto *grupo = new QButtonGroup(caixa);
    int id = 0;
    for (const PlanoDiagnostico::Resposta &r : PlanoDiagnostico::Respostas(estrategia)) {
        auto *b = new QRadioButton(r.nome, caixa);
        // Strategy 1 names the buttons of the three-response box, any other strategy those of the
        // five; e.g. strategy 1 with acao 7 gives "rbResposta3_7", strategy 0 with acao 7 gives
        // "rbResposta5_7".
        b->setObjectName(QStringLiteral("rbResposta%1_%2").arg(estrategia == 1 ? 3 : 5).arg(r.acao));
        caixa->layout()->addWidget(b);
        grupo->addButton(b, id++);
        valores << r.acao;
    }
    return grupo;
}

} // namespace

TfrmPlanoAcaoDiag::TfrmPlanoAcaoDiag(QWidget *parent)
    : EditorLinha(TextosPlanoDiagnostico::ERRO_SALVAR, parent), ui(std::make_unique<Ui::TfrmPlanoAcaoDiag>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPlanoAcaoDiag"));
    // A dialog of its own with a title bar (the row editors are frameless).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(TextosPlanoDiagnostico::CAPTION_PLANO);
    setFixedSize(1177, 588);

    qryGA = Servicos::novoDataset(this);
    qryGA->setObjectName(QStringLiteral("qryGA"));
    qryGA->setSql(
        QStringLiteral("SELECT ID_GRUPOAPOIO, NME_GRUPOAPOIO, EMAIL_GRUPOAPOIO FROM grupoapoio WHERE "
                       "ID_CONTROLADOR = :CTL ORDER BY ORDEM, ID_GRUPOAPOIO"));

    // Both groups are built once, strategy 0 in the five box and 1 in the three box; each opening
    // only chooses which box is visible.
    m_respostas5 = grupoRespostasPlano(ui->grpResposta5, 0, m_valores5);
    m_respostas3 = grupoRespostasPlano(ui->grpResposta3, 1, m_valores3);
    LimitarTexto(ui->mmDESCCON, ui->lblContObs, kLimitePlanoDiag);
    LimitarTexto(ui->mmDESCSUG, ui->lblContSug, kLimitePlanoDiag);
    LimitarTexto(ui->mmOBS, nullptr, kLimitePlanoDiag);
    LimitarTexto(ui->mmOBSCONS, nullptr, kLimitePlanoDiag);

    // m_campos drives the person, status and date widgets, with qryGA as the list of people to
    // pick from.
    m_campos = new CamposPlanoDiagnostico({.responsavel = ui->cbxResponsavel,
                                           .status = ui->cbxStatus,
                                           .inicio = ui->edtInicio,
                                           .limite = ui->edtLimite,
                                           .conclusao = ui->edtConclusao,
                                           .rotuloConclusao = ui->lblConclusao},
                                          qryGA, true, this);

    connect(ui->spbAgenda, &QPushButton::clicked, this, &TfrmPlanoAcaoDiag::spbAgendaClick);
    connect(ui->spbGrupoApoio, &QPushButton::clicked, this, &TfrmPlanoAcaoDiag::spbGrupoApoioClick);
    ligarBotoes();
    // frmPlanoAcaoDiag, which AbrirPlanoAcaoDiag checks before use, is handed to m_instancia with
    // this dialog.
    m_instancia.registrar(frmPlanoAcaoDiag, this);
}

TfrmPlanoAcaoDiag::~TfrmPlanoAcaoDiag() = default;

void TfrmPlanoAcaoDiag::ligar(DataBinder &binder)
{
    binder.bind(ui->lblQuestao, QStringLiteral("ITEM_DIAGNOSTICO"));
    binder.bind(ui->lblNivel, QStringLiteral("DESC_MATURIDADE"));
    binder.bind(ui->mmDESCCON, QStringLiteral("DESCCON_DIAGNOSTICO"));
    binder.bind(ui->mmDESCSUG, QStringLiteral("DESCSUG_DIAGNOSTICO"));
    binder.bind(ui->mmOBS, QStringLiteral("OBS_DIAGNOSTICO"));
    binder.bind(ui->mmOBSCONS, QStringLiteral("OBSCONS_DIAGNOSTICO"));
    // Both response groups write the same ID_ACAO column; only the box that matches the strategy
    // is shown, so only its choice is seen by the user.
    binder.bind(m_respostas5, ui->grpResposta5, QStringLiteral("ID_ACAO"), m_valores5);
    binder.bind(m_respostas3, ui->grpResposta3, QStringLiteral("ID_ACAO"), m_valores3);
    // m_campos follows the row being edited each time the bindings are made.
    m_campos->setDataset(dataset());
}

QWidget *TfrmPlanoAcaoDiag::primeiroCampo() const
{
    return ui->mmDESCCON;
}

int TfrmPlanoAcaoDiag::Planejar(Dataset *qryITEMDIAG)
{
    // Returns Rejected without opening the dialog when there is no dataset, it is closed, it has
    // no current row (recNo below 0) or it refuses to enter edit.
    if (!qryITEMDIAG || !qryITEMDIAG->isActive() || qryITEMDIAG->recNo() < 0 || !qryITEMDIAG->edit())
        return Rejected;
    return Editar(qryITEMDIAG);
}

void TfrmPlanoAcaoDiag::aoAbrir()
{
    Dataset *ds = dataset();
    Connection *c = Servicos::conexao();
    // Without a connection m_estrategia stays 0, which shows the five responses.
    m_estrategia = 0;
    if (c) {
        // The strategy is read from the control's own run, restricted to the licensee.
        m_estrategia = c->scalar(QStringLiteral("SELECT PLANORESP_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                                                "ID_LOTEDIAGNOSTICO = :LOTE AND ID_LICENCIADO = :LIC"),
                                 {{QStringLiteral("LOTE"), ds->value(QStringLiteral("ID_LOTEDIAGNOSTICO"))},
                                  {QStringLiteral("LIC"), nID_Licenciado}})
                           .toInt();
    }
    // Reopened on every opening so the picker lists the current controller's group; a failed open
    // shows the error but the dialog still opens.
    qryGA->close();
    qryGA->setParam(QStringLiteral("CTL"), nID_Controlador);
    if (!qryGA->open())
        Dialogs::error(qryGA->lastError());
    const bool tres = m_estrategia == 1;
    ui->grpResposta3->setVisible(tres);
    ui->grpResposta5->setVisible(!tres);
    // The level panel's colour comes from ID_MATURIDADE through corPainelNivelPlano, so an unrated
    // level gets the grey background.
    const int nivel = ds->value(QStringLiteral("ID_MATURIDADE")).toInt();
    ui->lblNivel->setStyleSheet(
        QStringLiteral("background: %1; font-weight: bold; border: 1px solid #A0A0A0;")
            .arg(corPainelNivelPlano(nivel).name()));
    m_campos->mostrar();
    // Every opening starts on the plan tab, whatever tab was left showing.
    ui->pgcAnotacoes->setCurrentWidget(ui->tsPlano);
}

ChecagemCadastro TfrmPlanoAcaoDiag::checar()
{
    // The check is made against today's date, and its result is kept for gravar.
    m_checagem =
        PlanoDiagnostico::ChecarPlano(m_campos->digitado(), PlanoDiagnostico::Regra::Dialogo, Clock::today());
    return CamposPlanoDiagnostico::checagem(m_checagem);
}

bool TfrmPlanoAcaoDiag::gravar()
{
    Connection *c = Servicos::conexao();
    Dataset *ds = dataset();
    // Nothing is stored without a connection or when the row is no longer in edit.
    if (!c || !ds->isEditing())
        return false;
    // Only the dates that the check marked to be filled with today are written, using the same
    // today.
    m_campos->gravarDatas(m_checagem.datasDeHoje, Clock::today());
    // The residual risk of the chosen response goes with the row, in the same save.
    ds->setValue(QStringLiteral("RESIDUAL_ACAO"),
                 Pontuacao::residual(ds->value(QStringLiteral("RISCO_DIAGNOSTICO")).toInt(),
                                     Diagnosticos::FatorAcao(*c, ds->value(QStringLiteral("ID_ACAO")))));
    return EditorLinha::gravar();
}

// The committee's windows are the registers' (their commands): the agenda reads
// the workspace's current control, the row this dialog edits in place.
void TfrmPlanoAcaoDiag::spbAgendaClick()
{
    // Opens the register window by its command name, as the workspace's own menu would.
    ExecutarComando(QStringLiteral("frmAgendaApoio"));
}

void TfrmPlanoAcaoDiag::spbGrupoApoioClick()
{
    ExecutarComando(QStringLiteral("frmGrupoApoio"));
}

void AbrirPlanoAcaoDiag()
{
    // Does nothing unless both this dialog and the answering workspace exist; Planejar's result is
    // not used here.
    if (!frmPlanoAcaoDiag || !frmResponderDiagnostico)
        return;
    frmPlanoAcaoDiag->Planejar(frmResponderDiagnostico->qryITEMDIAG);
}
