/*
 * Builds the organisation picker in code and runs it modally. Selecionar binds the central login
 * query to the table and returns exec()'s result: accepted by "Selecionar" or a double-click on a
 * row, rejected by "Sair do Sistema".
 */
#include "uSelecionarLicenciado.h"

#include "Dataset.h"
#include "GradeDataset.h"
#include "JanelaPropria.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmSelecionarLicenciado::TfrmSelecionarLicenciado(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelecionarLicenciado"));
    setWindowTitle(QStringLiteral("Seleção de Controlador"));
    new JanelaPropria(this, JanelaPropria::SemCentrar);
    setModal(true);
    auto *v = new QVBoxLayout(this);
    auto *cab = new QLabel(QStringLiteral("SELECIONAR AREA DO CONSULTOR OU EMPRESA LICENCIADA"), this);
    cab->setStyleSheet(QStringLiteral("font-weight: bold;"));
    v->addWidget(cab);
    dbgLicenciados = new QTableView(this);
    dbgLicenciados->setObjectName(QStringLiteral("dbgLicenciados"));
    dbgLicenciados->horizontalHeader()->setStretchLastSection(true);
    dbgLicenciados->verticalHeader()->hide();
    v->addWidget(dbgLicenciados);
    auto *h = new QHBoxLayout;
    spbSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    spbSelecionar->setObjectName(QStringLiteral("spbSelecionar"));
    spbSairSistema = new QPushButton(QStringLiteral("Sair do Sistema"), this);
    spbSairSistema->setObjectName(QStringLiteral("spbSairSistema"));
    h->addWidget(spbSelecionar);
    h->addWidget(spbSairSistema);
    v->addLayout(h);
    resize(520, 360);
    // A double-click on a row accepts just as the "Selecionar" button does.
    connect(spbSelecionar, &QPushButton::clicked, this, &QDialog::accept);
    connect(spbSairSistema, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgLicenciados, &QTableView::doubleClicked, this, &QDialog::accept);
}

int TfrmSelecionarLicenciado::Selecionar(Dataset *qryUSUCLI)
{
    // Deleting the previous grid first lets Selecionar run again on the same form without binding
    // the table twice. On the first call m_grade is null, and deleting null does nothing.
    delete m_grade;
    m_grade = new GradeDataset(dbgLicenciados, qryUSUCLI, this);
    m_grade->setColunas({{QStringLiteral("NME_CLIENTE"), QStringLiteral("LISTA DE LICENCIADOS")}});
    // A recNo below zero, such as -1, selects the first row; otherwise the query's current row
    // starts highlighted.
    dbgLicenciados->selectRow(std::max(qryUSUCLI->recNo(), 0));
    return exec();
}
