#pragma once

class QTableView;

// Spreads the grid's spare width over the columns whose field has a non-zero
// tag (the column's minimum width in pixels). The grid's model must be a
// DatasetModel. Running it again adds the new spare again; when the columns are
// too wide, a column held at its minimum leaves its share to the others, so the
// grid scrolls sideways only when the minimums do not fit. A grid not shown yet
// is sized once it is shown and laid out. Then the columns whose cells are
// cut widen as far as the grid has room (GradeDataset::mostrarCelulasInteiras).
void AutoSizeDBGrid(QTableView *grid);
