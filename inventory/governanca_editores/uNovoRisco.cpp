/*
 * Adds a row to the risk catalogue qryRISCO through the NovoCatalogo base, binding a description
 * box, a detail box and two catalogue boxes for probability and impact. checar refuses the row
 * field by field in a fixed order and returns the first failure's message together with its field
 * name.
 */
#include "uNovoRisco.h"

#include "ui_uNovoRisco.h"

#include "CaixaCatalogo.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "EditorGovernanca.h"

TfrmNovoRisco *frmNovoRisco = nullptr;

TfrmNovoRisco::TfrmNovoRisco(QWidget *parent)
    : NovoCatalogo(parent), ui(std::make_unique<Ui::TfrmNovoRisco>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmNovoRisco"));
    DadosAtividade &dados = DadosAtividade::instancia();
    declarar(dados.qryRISCO, QStringLiteral("Risco"), ui->edtDESC_RP);
    binder()->bind(ui->edtDESC_RP, QStringLiteral("DESC_RP"));
    binder()->bind(ui->mmoDET_RP, QStringLiteral("DET_RP"));
    // Both boxes read the same qryPROBIMP rows keyed by ID_PROBIMPACTO but list different columns,
    // the probability words and the impact words, and they write PROB_RP and IMPAC_RP. They are
    // parented to the form, so no pointer is kept.
    new CaixaCatalogo(ui->cbxPROB_RP, dados.qryPROBIMP, QStringLiteral("DESC_PROBABILIDADE"),
                      QStringLiteral("ID_PROBIMPACTO"), dados.qryRISCO, QStringLiteral("PROB_RP"), this);
    new CaixaCatalogo(ui->cbxIMPAC_RP, dados.qryPROBIMP, QStringLiteral("DESC_IMPACTO"),
                      QStringLiteral("ID_PROBIMPACTO"), dados.qryRISCO, QStringLiteral("IMPAC_RP"), this);
    m_instancia.registrar(frmNovoRisco, this);
}

TfrmNovoRisco::~TfrmNovoRisco() = default;

ChecagemGovernanca TfrmNovoRisco::checar()
{
    Dataset *ds = catalogo();
    // The text is trimmed before the test, so a description of only spaces counts as empty and is
    // refused on DESC_RP.
    auto vazio = [ds](const char *campo) {
        return textoValor(ds->value(QString::fromLatin1(campo))).trimmed().isEmpty();
    };
    // A null id and an id of 0 both count as no choice.
    auto semEscolha = [ds](const char *campo) {
        const QVariant v = ds->value(QString::fromLatin1(campo));
        return v.isNull() || v.toInt() == 0;
    };
    const QString obrigatorio = QStringLiteral("Descrição do risco é preenchimento obrigatório");
    if (vazio("DESC_RP"))
        return {obrigatorio, QStringLiteral("DESC_RP")};
    if (vazio("DET_RP"))
        return {obrigatorio, QStringLiteral("DET_RP")};
    if (semEscolha("PROB_RP"))
        return {QStringLiteral("Selecione um nível de PROBABILIDADE do risco acontecer"),
                QStringLiteral("PROB_RP")};
    if (semEscolha("IMPAC_RP"))
        return {QStringLiteral("Selecione um nível de IMPACTO se o risco se confirmar"),
                QStringLiteral("IMPAC_RP")};
    return {};
}
