/*
 * Shows the licensee's activities from loteprocesso, with a title search, header-click sorting and
 * multi-row selection. The query is reopened with the current licensee, level and user each time
 * the program shows the dialog. Importar only checks that at least one row is selected and then
 * closes; Voltar closes without checking.
 */
#include "uImportarAtividade.h"
#include "ui_uImportarAtividade.h"

#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Servicos.h"
#include "Sessao.h"
#include "uFuncaoGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

TfrmImportarAtividade *frmImportarAtividade = nullptr;

TfrmImportarAtividade::TfrmImportarAtividade(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmImportarAtividade>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmImportarAtividade"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    qryAtividades = Servicos::novoDataset(this);
    qryAtividades->setObjectName(QStringLiteral("qryAtividades"));
    // With :NIVEL equal to 0 every controller of the licensee passes; any other level keeps only
    // rows whose controller is linked to the user in usucontrolador.
    qryAtividades->setSql(QStringLiteral(
        "SELECT LP.ID_SUBGRUPO5W2H, LP.TITULO_PROCESSO, LP.DESCCRI_PROCESSO, LP.FINALIDADE_PROCESSO, "
        "LP.DETBL_PROCESSO, LP.JURIDICO_PROCESSO, LP.TECNICO_PROCESSO, LP.ORDEM FROM loteprocesso LP "
        "WHERE LP.ID_LICENCIADO = :PARAM0 AND (:NIVEL = 0 OR LP.ID_CONTROLADOR IN "
        "(SELECT U.ID_CONTROLADOR FROM usucontrolador U WHERE U.ID_USUARIO = :USUARIO)) "
        "ORDER BY LP.TITULO_PROCESSO"));
    (new GradeDataset(ui->dbgDados, new DatasetModel(qryAtividades, this)))
        ->setColunas({{QStringLiteral("TITULO_PROCESSO"), QStringLiteral("ATIVIDADES DE TRATAMENTO"), 60},
                      {QStringLiteral("DESCCRI_PROCESSO"), QStringLiteral("ÁREAS DE NEGÓCIO"), 60}});
    ui->dbgDados->setSelectionMode(QAbstractItemView::MultiSelection); // several rows imported at once
    connect(ui->dbgDados->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmImportarAtividade::ordenar);
    connect(ui->edtPesquisar, &QLineEdit::textChanged, this, &TfrmImportarAtividade::edtPesquisarChange);
    connect(ui->Button1, &QPushButton::clicked, this, &TfrmImportarAtividade::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TfrmImportarAtividade::Button2Click);
    m_instancia.registrar(frmImportarAtividade, this);
}

TfrmImportarAtividade::~TfrmImportarAtividade() = default;

void TfrmImportarAtividade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window-system re-show keeps the rows already loaded, with their sort and filter.
    if (event->spontaneous())
        return;
    // The dataset is closed first so open runs the query again with the parameters set below
    // rather than keeping the rows of an earlier show.
    qryAtividades->close();
    qryAtividades->setParam(QStringLiteral("PARAM0"), nID_Licenciado);
    qryAtividades->setParam(QStringLiteral("NIVEL"), Sessao::nivel());
    qryAtividades->setParam(QStringLiteral("USUARIO"), nID_Usuario);
    if (!qryAtividades->open())
        Dialogs::error(qryAtividades->lastError());
    AutoSizeDBGrid(ui->dbgDados);
    ui->dbgDados->setFocus();
}

void TfrmImportarAtividade::ordenar(int coluna)
{
    // Column 0 sorts by title; any other column sorts by area description and then ORDEM, so
    // activities of one area keep their stored order.
    qryAtividades->setSort(coluna == 0 ? QStringLiteral("TITULO_PROCESSO")
                                       : QStringLiteral("DESCCRI_PROCESSO; ORDEM"));
    // The dataset's current row goes back to the first row of the new order.
    qryAtividades->first();
}

void TfrmImportarAtividade::edtPesquisarChange(const QString &texto)
{
    // An empty box removes the filter; any other text keeps the titles that contain it.
    if (texto.isEmpty())
        qryAtividades->clearFilter();
    else
        qryAtividades->setFilter({{QStringLiteral("TITULO_PROCESSO"), FilterCondition::Contains, texto}});
}

void TfrmImportarAtividade::Button1Click()
{
    // Only the presence of a selected row is checked before closing; which rows were chosen is not
    // read here.
    if (ui->dbgDados->selectionModel()->selectedRows().isEmpty()) {
        Dialogs::information(
            QStringLiteral("ATENÇÃO: \rSelecione a(s) atividede(s) de tratamento para a importação"));
        return;
    }
    close();
}

void TfrmImportarAtividade::Button2Click()
{
    close();
}
