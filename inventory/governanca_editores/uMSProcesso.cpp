/*
 * Edits the security measures attached to the current activity, the rows of the activity data's
 * qryMS, through the EditorGovernanca base, which drives the grid and the detail page from the
 * Declaracao built in the constructor. Picking a catalogue measure in the box copies that
 * measure's detail text into the row's opinion. The "Plano de Ação" button is shown only while
 * chaveLigada() holds, and it records a plan item for the current saved row. "Selecionar" opens
 * the measure picker as an application-modal window; that picker also adds its rows to qryMS.
 */
#include "uMSProcesso.h"

#include "ui_uMSProcesso.h"

#include "CaixaCatalogo.h"
#include "CamposTexto.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uFormularios.h"

TfrmMSProcesso *frmMSProcesso = nullptr;

TfrmMSProcesso::TfrmMSProcesso(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmMSProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmMSProcesso"));
    DadosAtividade &dados = DadosAtividade::instancia();

    Declaracao d;
    d.tabela = Governanca::Medida;
    d.dataset = dados.qryMS;
    d.paginas = ui->pgcMS;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgMS;
    d.colunas = {{QStringLiteral("DESC_MS"), QStringLiteral("MEDIDAS DE SEGURANÇA")}};
    d.primeiroCampo = ui->cbxMS;
    d.faixaTitulo = ui->pnlTitulo;
    d.outrosNavegacao = {QStringLiteral("spbSelecionar")};
    d.modal = true;
    d.registro = QStringLiteral("Medida de Segurança");
    declarar(d);

    // The box lists qryMEDIDAS by DESC_MS and writes the chosen ID_MS into the row's own ID_MS.
    // Its escolhido signal drives medidaEscolhida.
    m_caixaMS = new CaixaCatalogo(ui->cbxMS, dados.qryMEDIDAS, QStringLiteral("DESC_MS"),
                                  QStringLiteral("ID_MS"), d.dataset, QStringLiteral("ID_MS"), this);
    connect(m_caixaMS, &CaixaCatalogo::escolhido, this, &TfrmMSProcesso::medidaEscolhida);
    binder()->bind(ui->mmoDET_MSPROCESSO, QStringLiteral("DET_MSPROCESSO"));
    binder()->bind(ui->chkOK_MSPROCESSO, QStringLiteral("OK_MSPROCESSO"));
    LimitarTexto(ui->mmoDET_MSPROCESSO, nullptr, LIMITE_PARECER);
    connect(ui->spbPlano, &QPushButton::clicked, this, &TfrmMSProcesso::spbPlanoClick);
    connect(ui->spbSelecionar, &QPushButton::clicked, this, &TfrmMSProcesso::spbSelecionarClick);

    m_instancia.registrar(frmMSProcesso, this);
}

TfrmMSProcesso::~TfrmMSProcesso() = default;

void TfrmMSProcesso::aoMostrar()
{
    ui->spbPlano->setVisible(chaveLigada());
}

// Replaces whatever opinion was typed with the catalogue measure's DET_MS, read through the box by
// its id, then calls recarregar.
void TfrmMSProcesso::medidaEscolhida(const QVariant &idMs)
{
    dataset()->setValue(QStringLiteral("DET_MSPROCESSO"),
                        textoValor(m_caixaMS->valorCatalogo(idMs, QStringLiteral("DET_MS"))));
    recarregar();
}

void TfrmMSProcesso::spbPlanoClick()
{
    // The item of the current measure when it is marked inefficient (its own
    // flag, as stored) and the switch is on.
    Dataset *ds = dataset();
    // Nothing happens with a closed dataset, with no current row or while a row is still in
    // Insert. Otherwise the plan item is keyed on the row's ID_MSPROCESSO.
    if (!ds->isActive() || ds->recNo() < 0 || ds->state() == Dataset::Insert)
        return;
    const QVariant chave = ds->value(QStringLiteral("ID_MSPROCESSO"));
    const GravacaoGovernanca g = PlanoDeAcao(*ds->connection(), Governanca::Medida, chave, chaveLigada(),
                                             itemIncerto(AcaoItem::Botao, chave));
    // On failure the dialog carries g.erro. On success qryPLANOINV is refreshed only when a plan
    // id came back and that query is already open.
    if (!g.ok())
        Dialogs::error(QStringLiteral("Erro ao Salvar Plano de Ação: ") + g.erro);
    else if (g.idPlano.isValid() && DadosAtividade::instancia().qryPLANOINV->isActive())
        DadosAtividade::instancia().qryPLANOINV->refresh();
}

void TfrmMSProcesso::spbSelecionarClick()
{
    if (QWidget *seletor = Formularios::form(QStringLiteral("frmSelecionarMS"))) {
        seletor->setWindowModality(Qt::ApplicationModal);
        seletor->show();
    }
}
