/*
 * Builds one new control for the current area of an open run and edits it through the EditorLinha
 * base. Criar opens the scope and impact lists, asks Diagnosticos::NovoControle for the new row's
 * starting values, appends a row to the caller's dataset, copies those values in and hands the row
 * to Editar. ligar binds the three text fields and attaches two catalog boxes that write the
 * chosen ids into the row; gravar puts the risk into the row before the base save.
 */
#include "uNovoControle.h"

#include "ui_uNovoControle.h"

#include "CaixaCatalogo.h"
#include "CamposTexto.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "Modelos.h"
#include "Servicos.h"
#include "TextosDiagnosticos.h"

TfrmNovoControle *frmNovoControle = nullptr;

TfrmNovoControle::TfrmNovoControle(QWidget *parent)
    : EditorLinha(TextosDiagnosticos::ERRO_SALVAR_RESPOSTA, parent),
      ui(std::make_unique<Ui::TfrmNovoControle>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmNovoControle"));
    qryESCOPO = Servicos::novoDataset(this);
    qryESCOPO->setObjectName(QStringLiteral("qryESCOPO"));
    qryPI = Servicos::novoDataset(this);
    qryPI->setObjectName(QStringLiteral("qryPI"));
    // Question capped at 300 characters, explanation and suggestion at 600, each with its own
    // counter label.
    LimitarTexto(ui->mmITEM, ui->lblContItem, 300);
    LimitarTexto(ui->mmDET, ui->lblContDet, 600);
    LimitarTexto(ui->mmSUGEST, ui->lblContSug, 600);
    ligarBotoes();
    m_instancia.registrar(frmNovoControle, this);
}

TfrmNovoControle::~TfrmNovoControle() = default;

void TfrmNovoControle::ligar(DataBinder &binder)
{
    binder.bind(ui->mmITEM, QStringLiteral("ITEM_DIAGNOSTICO"));
    binder.bind(ui->mmDET, QStringLiteral("DET_DIAGNOSTICO"));
    binder.bind(ui->mmSUGEST, QStringLiteral("DESCSUG_DIAGNOSTICO"));
    // Both boxes read from qryESCOPO and qryPI, which Criar opens before Editar binds them; each
    // box is parented to this form.
    new CaixaCatalogo(ui->cbxEscopo, qryESCOPO, QStringLiteral("DESC_ESCOPOLGPD"),
                      QStringLiteral("ID_ITEMESCOPOLGPD"), dataset(), QStringLiteral("ID_ITEMESCOPOLGPD"),
                      this);
    new CaixaCatalogo(ui->cbxImpacto, qryPI, QStringLiteral("DESC_IMPACTO"), QStringLiteral("ID_PROBIMPACTO"),
                      dataset(), QStringLiteral("IMPAC_DIAGNOSTICO"), this);
}

QWidget *TfrmNovoControle::primeiroCampo() const
{
    return ui->mmITEM;
}

int TfrmNovoControle::Criar(Dataset *qryITEMDIAG, int idCenario, int idArea)
{
    Connection *c = Servicos::conexao();
    // Without a connection or an active target dataset nothing is appended and the caller gets
    // Rejected.
    if (!c || !qryITEMDIAG || !qryITEMDIAG->isActive())
        return Rejected;
    // The lists the boxes offer, as the tenant keeps them now.
    if (!Modelos::AbrirEscopo(*qryESCOPO) || !Modelos::AbrirProbImpacto(*qryPI)) {
        // Either list may be the one that failed, so both last errors are shown together.
        Dialogs::error(qryESCOPO->lastError() + qryPI->lastError());
        return Rejected;
    }
    QString erro;
    // No value means NovoControle failed with its reason in erro; the dataset is left untouched
    // then.
    const std::optional<QVariantMap> valores = Diagnosticos::NovoControle(*c, idCenario, idArea, &erro);
    if (!valores) {
        Dialogs::error(TextosDiagnosticos::ERRO_SALVAR_RESPOSTA + erro);
        return Rejected;
    }
    if (!qryITEMDIAG->append()) {
        Dialogs::error(TextosDiagnosticos::ERRO_SALVAR_RESPOSTA + qryITEMDIAG->lastError());
        return Rejected;
    }
    // Every key of the map is written as a column of the appended row.
    for (auto it = valores->begin(); it != valores->end(); ++it)
        qryITEMDIAG->setValue(it.key(), it.value());
    return Editar(qryITEMDIAG);
}

bool TfrmNovoControle::gravar()
{
    // The risk is set on the row first so the base save stores it with the typed fields.
    Diagnosticos::RiscoDoControle(*dataset());
    return EditorLinha::gravar();
}
