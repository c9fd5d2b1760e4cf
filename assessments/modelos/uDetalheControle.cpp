/*
 * Edits one control row over several pages. ligar binds four text boxes to the row's columns and
 * builds a CaixaCatalogo that shows impact names from qryPI while storing an ID_PROBIMPACTO in
 * IMPAC_ITEMMATURIDADE. aoAbrir reloads qryPI, returns to the first page and shows the assistant
 * buttons only to users with the assistant right. Each button builds a prompt from the question as
 * currently typed and the current model's title, and opens it in the chat window.
 */
#include "uDetalheControle.h"

#include "ui_uDetalheControle.h"

#include "CaixaCatalogo.h"
#include "CamposTexto.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Modelos.h"
#include "Servicos.h"
#include "Sessao.h"
#include "uChatAtividade.h"

TfrmDetalheControle *frmDetalheControle = nullptr;

TfrmDetalheControle::TfrmDetalheControle(QWidget *parent)
    : EditorLinha(TextosModelos::ERRO_SALVAR_CONTROLE, parent),
      ui(std::make_unique<Ui::TfrmDetalheControle>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheControle"));
    // Must exist before ligar runs, since ligar hands it to the impact box as its list of names.
    qryPI = Servicos::novoDataset(this);
    qryPI->setObjectName(QStringLiteral("qryPI"));
    LimitarTexto(ui->mmDESC, ui->lblContDesc, 300);
    // Explanation and suggestion take up to 600 characters each, twice the question's 300; the
    // plan box gets no limit here.
    LimitarTexto(ui->mmDET, ui->lblContDet, 600);
    LimitarTexto(ui->mmSUGEST, ui->lblContSug, 600);
    // The question is repeated under the other two pages.
    connect(ui->mmDESC, &QPlainTextEdit::textChanged, this, [this] {
        ui->lblPergunta2->setText(ui->mmDESC->toPlainText());
        ui->lblPergunta3->setText(ui->mmDESC->toPlainText());
    });
    connect(ui->spbAssistDet, &QPushButton::clicked, this, &TfrmDetalheControle::spbAssistDetClick);
    connect(ui->spbAssistSug, &QPushButton::clicked, this, &TfrmDetalheControle::spbAssistSugClick);
    connect(ui->spbAssistPlano, &QPushButton::clicked, this, &TfrmDetalheControle::spbAssistPlanoClick);
    ligarBotoes();
    m_instancia.registrar(frmDetalheControle, this);
}

TfrmDetalheControle::~TfrmDetalheControle() = default;

void TfrmDetalheControle::ligar(DataBinder &binder)
{
    binder.bind(ui->mmDESC, QStringLiteral("DESC_ITEMMATURIDADE"));
    binder.bind(ui->mmDET, QStringLiteral("DET_ITEMMATURIDADE"));
    binder.bind(ui->mmSUGEST, QStringLiteral("SUGEST_ITEMMATURIDADE"));
    binder.bind(ui->mmPLANO, QStringLiteral("PLANO_ITEMMATURIDADE"));
    // The impact box lists the impact names and stores their number.
    new CaixaCatalogo(ui->cbxImpacto, qryPI, QStringLiteral("DESC_IMPACTO"), QStringLiteral("ID_PROBIMPACTO"),
                      dataset(), QStringLiteral("IMPAC_ITEMMATURIDADE"), this);
}

QWidget *TfrmDetalheControle::primeiroCampo() const
{
    return ui->mmDESC;
}

void TfrmDetalheControle::aoAbrir()
{
    // Reloaded at each opening so the box lists the impact names as they are now.
    Modelos::AbrirProbImpacto(*qryPI);
    // Each edit starts on the question page, whatever page the previous edit ended on.
    ui->pgcControle->setCurrentIndex(0);
    // The three pages' assistant buttons, for a user with the assistant right.
    for (QWidget *b : {ui->spbAssistDet, ui->spbAssistSug, ui->spbAssistPlano})
        b->setVisible(Sessao::usaAssistente());
}

void TfrmDetalheControle::spbAssistDetClick()
{
    // The explanation page's button asks for the Explicacao prompt.
    consultar(TextosModelos::PromptControle::Explicacao);
}

void TfrmDetalheControle::spbAssistSugClick()
{
    // The suggestion page's button asks for the Resumo prompt.
    consultar(TextosModelos::PromptControle::Resumo);
}

void TfrmDetalheControle::spbAssistPlanoClick()
{
    // The plan page's button asks for the Detalhado prompt.
    consultar(TextosModelos::PromptControle::Detalhado);
}

void TfrmDetalheControle::consultar(TextosModelos::PromptControle qual)
{
    Connection *c = Servicos::conexao();
    // Without a connection the title is empty, and the prompt is still built and opened.
    const QString titulo = c ? Modelos::TituloModelo(*c, DiagnosticoAtual::instancia().modelo()) : QString();
    // Over a modal editor the answer window is modal too: otherwise it could
    // not be read or closed until the editor is.
    AbrirChat(TextosModelos::TextoPromptControle(qual, ui->mmDESC->toPlainText(), titulo),
              TextosModelos::LEGENDA_CONTROLE, titulo, this, isModal());
}
