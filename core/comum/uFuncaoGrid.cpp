#include "uFuncaoGrid.h"

#include "DatasetModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVector>

void AutoSizeDBGrid(QTableView *grid)
{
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
        header->resizeSection(c, std::max(header->sectionSize(c) + spare, tag));
    }
}
