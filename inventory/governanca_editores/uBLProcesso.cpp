/*
 * Edits the legal-basis rows of the current activity. The constructor hands the shared dataset,
 * pages, grid and title widgets to EditorGovernanca through one Declaracao, then binds the detail
 * fields and a catalogue combo. Picking a basis in the combo copies that catalogue entry's DET_BL
 * text into DET_BLPROCESSO and reloads the form. The hypotheses button, shown only when the
 * session uses the assistant, builds a question from the business area and the activity title and
 * opens the assistant chat with it.
 */
#include "uBLProcesso.h"

#include "ui_uBLProcesso.h"

#include "CaixaCatalogo.h"
#include "CamposTexto.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "uChatAtividade.h"

TfrmBLProcesso *frmBLProcesso = nullptr;

TfrmBLProcesso::TfrmBLProcesso(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmBLProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmBLProcesso"));
    DadosAtividade &dados = DadosAtividade::instancia();

    Declaracao d;
    d.tabela = Governanca::BaseLegal;
    d.dataset = dados.qryBLPROCESSO;
    d.paginas = ui->pgcBL;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgBL;
    d.colunas = {{QStringLiteral("DESC_BL"), QStringLiteral("BASE LEGAL")}};
    d.pintarAtencao = true;
    d.primeiroCampo = ui->cbxBL;
    d.faixaTitulo = ui->pnlTitulo;
    d.lblAtividade = ui->lblAtividade;
    d.modal = true;
    d.recontarAoFechar = true;
    d.registro = QStringLiteral("Base Legal");
    declarar(d);

    // Lists qryBL by DESC_BL and keeps the chosen ID_BL in the ID_BL column of the row being
    // edited, the same dataset the editor was declared over.
    m_caixaBL = new CaixaCatalogo(ui->cbxBL, dados.qryBL, QStringLiteral("DESC_BL"), QStringLiteral("ID_BL"),
                                  d.dataset, QStringLiteral("ID_BL"), this);
    connect(m_caixaBL, &CaixaCatalogo::escolhido, this, &TfrmBLProcesso::baseEscolhida);
    binder()->bind(ui->mmoDET_BLPROCESSO, QStringLiteral("DET_BLPROCESSO"));
    binder()->bind(ui->mmoLEICOMP_BLPROCESSO, QStringLiteral("LEICOMP_BLPROCESSO"));
    binder()->bind(ui->chkOK_BLPROCESSO, QStringLiteral("OK_BLPROCESSO"));
    // Caps the complementary legal support memo at LIMITE_AMPARO (1000) characters and passes
    // lblContador to LimitarTexto as its label.
    LimitarTexto(ui->mmoLEICOMP_BLPROCESSO, ui->lblContador, LIMITE_AMPARO);
    connect(ui->spbHipoteses, &QPushButton::clicked, this, &TfrmBLProcesso::spbHipotesesClick);

    // Registration comes last, so frmBLProcesso is set only after the form is fully built.
    m_instancia.registrar(frmBLProcesso, this);
}

TfrmBLProcesso::~TfrmBLProcesso() = default;

void TfrmBLProcesso::showEvent(QShowEvent *event)
{
    // "Hipóteses Tratamento" asks the assistant: for a user with the assistant right.
    ui->spbHipoteses->setVisible(Sessao::usaAssistente());
    EditorGovernanca::showEvent(event);
}

void TfrmBLProcesso::baseEscolhida(const QVariant &idBl)
{
    // The catalogue's text of the chosen basis replaces what was typed.
    dataset()->setValue(QStringLiteral("DET_BLPROCESSO"),
                        textoValor(m_caixaBL->valorCatalogo(idBl, QStringLiteral("DET_BL"))));
    recarregar();
}

QString TfrmBLProcesso::PromptHipoteses(const QString &area, const QString &atividade)
{
    // Example: area "RH" and activity "Folha" give "...Processo: RH da atividade: Folha? ...".
    // Both strings are inserted as they are and may be empty.
    return QStringLiteral(
               "Qual é a base legal mais apropriada para a atividade de tratamento de dados descrita a "
               "seguir: Processo: ") +
           area + QStringLiteral(" da atividade: ") + atividade +
           QStringLiteral("? Considere as opções previstas pela LGPD. Justifique cada uma delas");
}

void TfrmBLProcesso::spbHipotesesClick()
{
    Dataset *atividade = DadosAtividade::instancia().qryAtividade;
    // The title is read only when the activity query is open and on a record. Otherwise both the
    // prompt and the chat header carry an empty title.
    const QString titulo = atividade->isActive() && atividade->recNo() >= 0
                               ? textoValor(atividade->value(QStringLiteral("TITULO_PROCESSO")))
                               : QString();
    // The area comes from the editor's context (idLotemap), not from the activity row.
    const QString area =
        Inventario::areaNegocio(contexto().idLotemap).texto(QStringLiteral("TITULO_LOTEMAP"));
    AbrirChat(PromptHipoteses(area, titulo), QStringLiteral("ZIRA Assistente"),
              QStringLiteral("ATIVIDADE : ") + titulo, this, false);
}
