/*
 * Edits the mitigation measures of one activity risk, the rows of qryMEDRPProcesso opened with
 * PARAM0 set to that risk's key. AbrirRisco must run first: it stores the key, reopens the dataset
 * and shows the form. After that, preencherNovo stamps the same key on every new row. A measure is
 * picked from qryMEDIDAS and its detail text fills DET_MEDRPPROCESSO; checar refuses a row that
 * has no measure.
 */
#include "uRiscoMedidaProcesso.h"

#include "ui_uRiscoMedidaProcesso.h"

#include "CaixaCatalogo.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uFormularios.h"

TfrmRiscoMedidaProcesso *frmRiscoMedidaProcesso = nullptr;

TfrmRiscoMedidaProcesso::TfrmRiscoMedidaProcesso(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmRiscoMedidaProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRiscoMedidaProcesso"));
    DadosAtividade &dados = DadosAtividade::instancia();

    Declaracao d;
    d.dataset = dados.qryMEDRPProcesso;
    d.paginas = ui->pgcMedidas;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgMedidas;
    d.colunas = {{QStringLiteral("DESC_MS"), QStringLiteral("MEDIDAS")}};
    d.primeiroCampo = ui->cbxMS;
    d.faixaTitulo = ui->pnlTitulo;
    d.pergunta = PerguntaExclusao::Vinculadss;
    d.modal = true;
    d.registro = QStringLiteral("Medida de Segurança");
    declarar(d);

    m_caixaMS = new CaixaCatalogo(ui->cbxMS, dados.qryMEDIDAS, QStringLiteral("DESC_MS"),
                                  QStringLiteral("ID_MS"), d.dataset, QStringLiteral("ID_MS"), this);
    connect(m_caixaMS, &CaixaCatalogo::escolhido, this, &TfrmRiscoMedidaProcesso::medidaEscolhida);
    binder()->bind(ui->mmoDET_MEDRPPROCESSO, QStringLiteral("DET_MEDRPPROCESSO"));
    connect(ui->spbNovaMedida, &QPushButton::clicked, this, &TfrmRiscoMedidaProcesso::spbNovaMedidaClick);

    m_instancia.registrar(frmRiscoMedidaProcesso, this);
}

TfrmRiscoMedidaProcesso::~TfrmRiscoMedidaProcesso() = default;

void TfrmRiscoMedidaProcesso::AbrirRisco(const QVariant &idRpProcesso, const QString &descricao)
{
    // The key is stored before the reopen because preencherNovo reads m_risco for each row added
    // later.
    m_risco = idRpProcesso;
    Dataset *ds = dataset();
    ds->cancelUpdates();
    ds->close();
    ds->setParam(QStringLiteral("PARAM0"), idRpProcesso);
    // On a failed open the error is shown, and the title and the form stay as they were.
    if (!ds->open()) {
        Dialogs::error(QStringLiteral("Erro ao Abrir Medidas de Segurança: ") + ds->lastError());
        return;
    }
    ui->lblTitulo->setText(QStringLiteral("MEDIDAS DE SEGURANÇA SUGERIDAS AO RISCO:") + descricao);
    Abrir();
}

void TfrmRiscoMedidaProcesso::preencherNovo()
{
    // The base fills its defaults first, and the link to the risk is set after them.
    EditorGovernanca::preencherNovo();
    dataset()->setValue(QStringLiteral("ID_RPPROCESSO"), m_risco);
}

ChecagemGovernanca TfrmRiscoMedidaProcesso::checar()
{
    const QVariant ms = dataset()->value(QStringLiteral("ID_MS"));
    // A null id and an id of 0 both mean no measure was chosen. The row is refused on field ID_MS.
    if (ms.isNull() || ms.toInt() == 0)
        return {QStringLiteral("Selecione uma medida de mitigação"), QStringLiteral("ID_MS")};
    return {};
}

void TfrmRiscoMedidaProcesso::medidaEscolhida(const QVariant &idMs)
{
    dataset()->setValue(QStringLiteral("DET_MEDRPPROCESSO"),
                        textoValor(m_caixaMS->valorCatalogo(idMs, QStringLiteral("DET_MS"))));
    recarregar();
}

// The new-measure form opens application-modal. A measure saved there goes into qryMEDIDAS, the
// list this form's box reads.
void TfrmRiscoMedidaProcesso::spbNovaMedidaClick()
{
    if (QWidget *nova = Formularios::form(QStringLiteral("frmNovaMedidaProcesso"))) {
        nova->setWindowModality(Qt::ApplicationModal);
        nova->show();
    }
}
