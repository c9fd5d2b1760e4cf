#pragma once

class QTableView;

// Spreads the grid's spare width over the columns whose field has a non-zero
// tag (the column's minimum width in pixels). The grid's model must be a
// DatasetModel. Running it again adds the new spare again.
void AutoSizeDBGrid(QTableView *grid);
