/*
 * A modal legend dialog that lists the licensee's maturity levels, with a colour swatch beside
 * each row. The constructor sets up the query, an empty calculated COR column, a rule that colours
 * COR by the row's ID_MATURIDADE, and the grid columns. Each program-initiated show reruns the
 * query with nID_Licenciado as it stands at that moment, then sizes the columns.
 */
#include "uHelpMaturidade.h"
#include "ui_uHelpMaturidade.h"

#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Paletas.h"
#include "Servicos.h"
#include "uFuncaoGrid.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

// Set through m_instancia.registrar in the constructor.
TfrmHelpMaturidade *frmHelpMaturidade = nullptr;

namespace {
const QString kCor = QStringLiteral("COR");
const QString kId = QStringLiteral("ID_MATURIDADE");
} // namespace

TfrmHelpMaturidade::TfrmHelpMaturidade(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmHelpMaturidade>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmHelpMaturidade"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    qryMaturidade = Servicos::novoDataset(this);
    qryMaturidade->setObjectName(QStringLiteral("qryMaturidade"));
    qryMaturidade->setSql(QStringLiteral("SELECT * FROM maturidade WHERE ID_LICENCIADO = :nPARAM0 "
                                         "ORDER BY ID_MATURIDADE"));
    // The swatch is a cell of its own, empty, painted by the row's level.
    qryMaturidade->addCalculatedField(kCor, QMetaType(QMetaType::QString),
                                      [](const Dataset &) { return QVariant(QString()); });

    auto *modelo = new DatasetModel(qryMaturidade, this);
    // A null id maps to -1, which corLegendaNivel paints grey, the same as level 9.
    modelo->addColorRule({.column = kCor, .field = kId, .backgroundOf = [](const QVariant &id) {
                              return Paletas::corLegendaNivel(id.isNull() ? -1 : id.toInt());
                          }});
    m_grade = new GradeDataset(ui->dbgMaturidade, modelo);
    // The order of these columns matches the section indexes that FormShow resizes: 0 is the
    // swatch, 1 the level and 2 the description.
    m_grade->setColunas({{kCor, QStringLiteral(" "), 0},
                         {kId, QStringLiteral("NÍVEL"), 0, Qt::AlignCenter},
                         {QStringLiteral("DESC_MATURIDADE"), QStringLiteral("DESCRIÇÃO"), 0},
                         {QStringLiteral("DET_MATURIDADE"), QStringLiteral("DETALHAMENTO"), 30}});
    ui->dbgMaturidade->setSelectionMode(QAbstractItemView::NoSelection); // a legend, nothing to pick

    connect(ui->spbOk, &QPushButton::clicked, this, &QDialog::accept);
    m_instancia.registrar(frmHelpMaturidade, this);
}

TfrmHelpMaturidade::~TfrmHelpMaturidade() = default;

void TfrmHelpMaturidade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore, so the query reloads
    // only when the program itself shows the dialog.
    if (!event->spontaneous())
        FormShow();
}

void TfrmHelpMaturidade::FormShow()
{
    // Closing first makes open run the query again with the current licensee instead of keeping
    // the earlier rows.
    qryMaturidade->close();
    qryMaturidade->setParam(QStringLiteral("nPARAM0"), nID_Licenciado);
    // When opening fails, an error is shown, and the widths below are still applied to the empty
    // grid.
    if (!qryMaturidade->open())
        Dialogs::error(QStringLiteral("Erro ao abrir os níveis de maturidade: ") +
                       qryMaturidade->lastError());
    QTableView *grade = ui->dbgMaturidade;
    QHeaderView *cab = grade->horizontalHeader();
    cab->resizeSection(0, 30);
    cab->resizeSection(1, 50);
    cab->resizeSection(2, 140);
    AutoSizeDBGrid(grade);
    grade->resizeRowsToContents();
}
