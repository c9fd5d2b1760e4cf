/*
 * Drives the category picker. The constructor binds qryTitular to the grid with one stretched
 * column, each showing of the window reopens the query for the current controller, and Imprimir
 * hands the item under the cursor to the report form. The report form is only read here, through
 * its global, so it must already exist when Imprimir is pressed.
 */
#include "uTratamentoDadosTitular.h"
#include "ui_uTratamentoDadosTitular.h"

#include "ConsultasListagens.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "JanelaPropria.h"
#include "Servicos.h"
#include "uRelTratamentoDadosTitular.h"

#include <QHeaderView>

TfrmTratamentoDadosTitular *frmTratamentoDadosTitular = nullptr;

TfrmTratamentoDadosTitular::TfrmTratamentoDadosTitular(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmTratamentoDadosTitular>())
{
    ui->setupUi(this);
    new JanelaPropria(this, JanelaPropria::SemCentrar);
    qryTitular = Servicos::novoDataset(this);
    qryTitular->setObjectName(QStringLiteral("qryTitular"));
    qryTitular->setSql(ConsultasListagens::SqlItensTitulares());
    auto *grade = new GradeDataset(ui->dbgTitular, qryTitular);
    grade->setColunas({{QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("TITULARES DE DADOS")}});
    ui->dbgTitular->horizontalHeader()->setStretchLastSection(true);
    ui->dbgTitular->verticalHeader()->hide();
    connect(ui->spbImprimir, &QPushButton::clicked, this, &TfrmTratamentoDadosTitular::spbImprimirClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmTratamentoDadosTitular::spbVoltarClick);
    m_instancia.registrar(frmTratamentoDadosTitular, this);
}

TfrmTratamentoDadosTitular::~TfrmTratamentoDadosTitular() = default;

int TfrmTratamentoDadosTitular::Mostrar()
{
    return exec();
}

void TfrmTratamentoDadosTitular::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Closing first lets the controller parameter change between showings, and the list reloads
    // every time the window appears.
    qryTitular->close();
    qryTitular->setParam(QStringLiteral("CONTROLADOR"), nID_Controlador);
    // A failed open only shows the error; the window stays up with an empty grid.
    if (!qryTitular->open())
        Dialogs::error(qryTitular->lastError());
}

void TfrmTratamentoDadosTitular::spbImprimirClick()
{
    // Nothing happens when the report form does not exist, the query is not open, or there is no
    // current row (recNo below 0, as with an empty list).
    if (!frmRelTratamentoDadosTitular || !qryTitular->isActive() || qryTitular->recNo() < 0)
        return;
    // The item must be set before Visualizar, because the report reads m_item when it is prepared.
    frmRelTratamentoDadosTitular->setItem(qryTitular->value(QStringLiteral("ID_ITEM5W2H")).toInt());
    frmRelTratamentoDadosTitular->Visualizar(this);
}

void TfrmTratamentoDadosTitular::spbVoltarClick()
{
    close();
}
