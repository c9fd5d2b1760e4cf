#include "uFuncaoGrid.h"

#include "DatasetModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QVector>

namespace {

// Runs the sizing once the grid is shown and laid out: before that its width is
// not the one the user will see.
class SizingOnShow : public QObject
{
public:
    explicit SizingOnShow(QTableView *grid) : QObject(grid), m_grid(grid) { grid->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_grid && event->type() == QEvent::Show) {
            m_grid->removeEventFilter(this);
            m_grid->setProperty("privantoAjusteAoMostrar", false);
            QPointer<QTableView> grid = m_grid;
            QMetaObject::invokeMethod(
                m_grid,
                [grid] {
                    if (grid)
                        AutoSizeDBGrid(grid);
                },
                Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QTableView *m_grid;
};

} // namespace

void AutoSizeDBGrid(QTableView *grid)
{
    if (grid && !grid->isVisible()) {
        if (!grid->property("privantoAjusteAoMostrar").toBool()) {
            grid->setProperty("privantoAjusteAoMostrar", true);
            new SizingOnShow(grid);
        }
        return;
    }
    auto *model = grid ? qobject_cast<DatasetModel *>(grid->model()) : nullptr;
    if (!model || !model->dataset())
        return;
    Dataset *ds = model->dataset();
    QHeaderView *header = grid->horizontalHeader();

    int total = 0;
    QVector<int> taking;
    const int columns = model->columnCount();
    for (int c = 0; c < columns; ++c) {
        if (grid->isColumnHidden(c))
            continue;
        total += header->sectionSize(c);
        const FieldDef *def = ds->fieldDef(model->fieldForColumn(c));
        if (def && def->tag != 0)
            taking << c;
    }
    if (grid->showGrid())
        total += columns;
    if (grid->verticalHeader()->isVisible())
        total += 11;

    int spare = grid->contentsRect().width() - total;
    if (taking.isEmpty())
        return;
    spare /= int(taking.size()); // truncated toward zero; may be negative
    for (int c : std::as_const(taking)) {
        const int tag = ds->fieldDef(model->fieldForColumn(c))->tag;
        // Never narrower than its heading: a grid too narrow for its columns scrolls.
        const int minimo = std::max(tag, header->sectionSizeHint(c));
        header->resizeSection(c, std::max(header->sectionSize(c) + spare, minimo));
    }
}
