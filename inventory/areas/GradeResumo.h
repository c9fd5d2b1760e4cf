#pragma once
// The grid of the functional-area and business-area lists over the mapping
// summary (ResumoInventario.h): the columns in their order with titles, widths
// and alignment, grey cell text under a green title row, the creation date on
// pale green, and the status word coloured: "Mapeado" green, "Não Mapeado" red,
// "Parcial" light red. Each column has a starting width and a minimum width
// (30; more for the date, the percentage and the status), by which
// AutoSizeDBGrid spreads the spare width after every open and refresh and on
// every resize of the form.
//
//   qryDEP = new Dataset(Servicos::conexao(), this);
//   ConfigurarResumo(*qryDEP, NivelResumo::AreaFuncional);
//   MontarGradeResumo(ui->dbgDados, qryDEP, NivelResumo::AreaFuncional);

#include "ResumoInventario.h"

#include <QColor>
#include <QString>
#include <QVariant>

class Dataset;
class GradeDataset;
class QTableView;

// A value as the lists and listings show it: the dates of these tables are kept
// as date and time with no time of day, and are shown as dates.
QString TextoValorInventario(const QVariant &valor);

// The colour of a STATUS_MAPEAMENTO word; invalid for any other text.
QColor CorStatusMapeamento(const QString &status);

// Links the grid to the summary dataset of the level (AreaFuncional or AreaNegocio).
GradeDataset *MontarGradeResumo(QTableView *grade, Dataset *resumo, NivelResumo nivel);
