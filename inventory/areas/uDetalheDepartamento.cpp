#include "uDetalheDepartamento.h"

#include "ui_uDetalheDepartamento.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "Gravacao.h"
#include "TextosAreas.h"

#include <QLineEdit>
#include <QPushButton>

TfrmDetalheDepartamento *frmDetalheDepartamento = nullptr;

TfrmDetalheDepartamento::TfrmDetalheDepartamento(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheDepartamento>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheDepartamento"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    edtNome = ui->edtNome;
    edtResp = ui->edtResp;
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDetalheDepartamento::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDetalheDepartamento::reject);
    m_instancia.registrar(frmDetalheDepartamento, this);
}

TfrmDetalheDepartamento::~TfrmDetalheDepartamento() = default;

int TfrmDetalheDepartamento::Editar(Dataset *qryDEPCAD)
{
    if (!qryDEPCAD || !qryDEPCAD->isEditing())
        return Rejected;
    if (m_ds != qryDEPCAD) {
        delete m_binder;
        m_ds = qryDEPCAD;
        m_binder = new DataBinder(m_ds, this);
        m_binder->bind(edtNome, QStringLiteral("NOME_DEP"));
        m_binder->bind(edtResp, QStringLiteral("RESP_DEP"));
    }
    m_binder->load();
    edtNome->setFocus();
    return exec();
}

void TfrmDetalheDepartamento::spbSalvarClick()
{
    if (!m_ds)
        return;
    // Nothing is checked: an empty name is stored as it is.
    if (!GravarDataset(m_ds, TextosAreas::ERRO_SALVAR_DEPARTAMENTO)) {
        edtNome->setFocus();
        return;
    }
    accept();
}

void TfrmDetalheDepartamento::reject()
{
    if (m_ds) {
        if (m_ds->isEditing())
            m_ds->cancel();
        // A change the database refused is dropped with the editor.
        if (m_ds->hasPendingUpdates()) {
            m_ds->cancelUpdates();
            m_ds->refresh();
        }
    }
    QDialog::reject();
}
