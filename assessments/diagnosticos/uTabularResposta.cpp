/*
 * Edits one control of the open run in place on the EditorLinha base: Detalhar puts the caller's
 * current row into edit and hands it to Editar, and ligar binds the question, observation and
 * notes fields and the level picker to that row. aoAbrir hides the explanation and respondent
 * panels and recounts evidence for the control's key. gravar has Diagnosticos::FigurasDoDetalhe
 * update the row's figures before the base save. The explanation, respondents, evidence and help
 * actions all read the same row through dataset() and chave().
 */
#include "uTabularResposta.h"

#include "ui_uTabularResposta.h"

#include "CamposTexto.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "SeletorNivel.h"
#include "Servicos.h"
#include "TextosDiagnosticos.h"
#include "uDocumentoEvidenciasDiagnostico.h"
#include "uFormularios.h"
#include "uHelpMaturidade.h"

TfrmTabularResposta *frmTabularResposta = nullptr;

TfrmTabularResposta::TfrmTabularResposta(QWidget *parent)
    : EditorLinha(TextosDiagnosticos::ERRO_SALVAR_RESPOSTA, parent),
      ui(std::make_unique<Ui::TfrmTabularResposta>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmTabularResposta"));
    qryRespondentes = Servicos::novoDataset(this);
    qryRespondentes->setObjectName(QStringLiteral("qryRespondentes"));
    // The grid shows each respondent's name and level from qryRespondentes, which stays closed
    // until spbRespondentesClick opens it.
    auto *grade =
        new GradeDataset(ui->dbgRespondentes, new DatasetModel(qryRespondentes, ui->dbgRespondentes));
    grade->setColunas({{QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("RESPONDENTE"), 30},
                       {QStringLiteral("DESC_MATURIDADE"), QStringLiteral("MATURIDADE"), 30}});

    LimitarTexto(ui->mmDESCCON, ui->lblContObs, 600);

    connect(ui->spbExplicacao, &QPushButton::clicked, this, &TfrmTabularResposta::spbExplicacaoClick);
    connect(ui->spbFecharExplicacao, &QPushButton::clicked, ui->pnlExplicacao, &QWidget::hide);
    connect(ui->spbRespondentes, &QPushButton::clicked, this, &TfrmTabularResposta::spbRespondentesClick);
    connect(ui->spbFecharRespondentes, &QPushButton::clicked, ui->pnlRespondentes, &QWidget::hide);
    // Acts only on an open dataset with a current row, showing that respondent's observation.
    connect(ui->dbgRespondentes, &QTableView::doubleClicked, this, [this] {
        if (qryRespondentes->isActive() && qryRespondentes->recNo() >= 0)
            Dialogs::information(QStringLiteral("OBSERVAÇÃO DA RESPOSTA:\r") +
                                 qryRespondentes->value(QStringLiteral("OBS_RESPDIANOSTICO")).toString());
    });
    connect(ui->spbAnexos, &QPushButton::clicked, this, &TfrmTabularResposta::spbAnexosClick);
    connect(ui->spbAjuda, &QPushButton::clicked, this, &TfrmTabularResposta::spbAjudaClick);
    ligarBotoes();
    m_instancia.registrar(frmTabularResposta, this);
}

TfrmTabularResposta::~TfrmTabularResposta() = default;

QString TfrmTabularResposta::TextoAnexos(int quantos)
{
    // For example 3 gives "Anexos: 3"; 0 or a negative count gives "Anexos: -".
    return quantos > 0 ? QStringLiteral("Anexos: ") + QString::number(quantos) : QStringLiteral("Anexos: -");
}

void TfrmTabularResposta::ligar(DataBinder &binder)
{
    binder.bind(ui->lblQuestao, QStringLiteral("ITEM_DIAGNOSTICO"));
    binder.bind(ui->mmDESCCON, QStringLiteral("DESCCON_DIAGNOSTICO"));
    binder.bind(ui->mmOBSCONS, QStringLiteral("OBSCONS_DIAGNOSTICO"));
    VincularSeletorNivel(binder, ui->grpNivel);
}

QWidget *TfrmTabularResposta::primeiroCampo() const
{
    return ui->mmDESCCON;
}

int TfrmTabularResposta::chave() const
{
    // 0 when no row is bound yet, so the counts and lists made from it find nothing.
    return dataset() ? dataset()->value(QStringLiteral("ID_CHAVEDIAGNOSTICO")).toInt() : 0;
}

int TfrmTabularResposta::Detalhar(Dataset *qryITEMDIAG)
{
    // Refuses without an active dataset, without a current row, or when edit() fails; the window
    // is not shown then.
    if (!qryITEMDIAG || !qryITEMDIAG->isActive() || qryITEMDIAG->recNo() < 0 || !qryITEMDIAG->edit())
        return Rejected;
    return Editar(qryITEMDIAG);
}

void TfrmTabularResposta::aoAbrir()
{
    ui->pnlRespondentes->hide();
    ui->pnlExplicacao->hide();
    contarAnexos();
}

void TfrmTabularResposta::contarAnexos()
{
    Connection *c = Servicos::conexao();
    // Without a connection the count is taken as 0, so the caption shows "Anexos: -".
    ui->spbAnexos->setText(TextoAnexos(c ? Diagnosticos::ContarEvidencias(*c, chave()) : 0));
}

bool TfrmTabularResposta::gravar()
{
    Connection *c = Servicos::conexao();
    // Without a connection nothing is computed or stored and the save reports failure.
    if (!c)
        return false;
    // The figures go into the row before EditorLinha::gravar stores it, so both are saved
    // together.
    Diagnosticos::FigurasDoDetalhe(*c, *dataset());
    return EditorLinha::gravar();
}

void TfrmTabularResposta::spbExplicacaoClick()
{
    ui->mmExplicacao->setPlainText(dataset() ? dataset()->value(QStringLiteral("DET_DIAGNOSTICO")).toString()
                                             : QString());
    ui->pnlExplicacao->show();
}

void TfrmTabularResposta::spbRespondentesClick()
{
    // On a failed open the error is shown and the panel stays hidden.
    if (!Diagnosticos::AbrirRespostasRespondentes(*qryRespondentes, chave())) {
        Dialogs::error(qryRespondentes->lastError());
        return;
    }
    ui->pnlRespondentes->show();
}

void TfrmTabularResposta::spbAnexosClick()
{
    auto *anexos = Formularios::form<TfrmDocumentoEvidenciasDiagnostico>(
        QStringLiteral("frmDocumentoEvidenciasDiagnostico"));
    if (!anexos)
        return;
    anexos->MostrarControle(chave());
    // MostrarControle runs modally, so the recount happens after the evidence window closes and
    // reflects rows added or removed there.
    contarAnexos();
}

void TfrmTabularResposta::spbAjudaClick()
{
    if (auto *ajuda = Formularios::form<TfrmHelpMaturidade>(QStringLiteral("frmHelpMaturidade")))
        ajuda->exec();
}
