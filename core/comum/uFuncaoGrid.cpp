#include "uFuncaoGrid.h"

#include "DatasetModel.h"
#include "GradeDataset.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QVector>

#include <numeric>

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
        // The event's type first: the grid under destruction is no table view any more.
        if (event->type() == QEvent::Show && watched == m_grid) {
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
    if (taking.isEmpty()) {
        GradeDataset::mostrarCelulasInteiras(grid);
        return;
    }
    QVector<int> largura, minimo;
    for (int c : std::as_const(taking)) {
        largura << header->sectionSize(c);
        // Never narrower than its heading: a grid too narrow for its columns scrolls.
        minimo << std::max(ds->fieldDef(model->fieldForColumn(c))->tag, header->sectionSizeHint(c));
    }
    // Each sized column takes an equal share (truncated toward zero). Growing is
    // one round; shrinking goes on while some column is above its minimum, a
    // column held at its minimum leaving the rest of its share to the others,
    // so the columns fit whenever their minimums do.
    QVector<int> livres(taking.size());
    std::iota(livres.begin(), livres.end(), 0);
    for (bool primeira = true; !livres.isEmpty() && (primeira || spare < 0); primeira = false) {
        int parte = spare / int(livres.size());
        if (parte == 0 && spare < 0)
            parte = -1; // the last pixels, one per column
        QVector<int> seguem;
        bool mudou = false;
        for (int i : std::as_const(livres)) {
            const int passo = parte < 0 ? std::max(parte, spare) : parte; // never past the width
            const int novo = std::max(largura[i] + passo, minimo[i]);
            mudou = mudou || novo != largura[i];
            spare -= novo - largura[i];
            largura[i] = novo;
            if (novo > minimo[i])
                seguem << i;
        }
        if (!mudou)
            break;
        livres = seguem;
    }
    for (int i = 0; i < taking.size(); ++i)
        header->resizeSection(taking[i], largura[i]);
    // Then a cut cell takes what the sized columns hold beyond their need.
    GradeDataset::mostrarCelulasInteiras(grid);
}
