#pragma once
// Links a grid to a Dataset both ways: the grid's selected row follows the
// dataset's cursor (after every move, open, refresh, filter and sort) and the
// cursor follows the row the user picks, never while the dataset is being
// inserted or edited. The columns are declared once: the field, its title, its
// minimum width (the tag AutoSizeDBGrid spreads the spare width by), its
// alignment and colours. They are written into the dataset's field definitions,
// again after every open, and the grid's model shows them from there; a column
// narrower than its heading is widened to it.
//
//   auto *grade = new GradeDataset(ui->dbgGA, qryGA);   // owned by the grid
//   grade->setColunas({{"ORDEM", "ID", 30, Qt::AlignCenter},
//                      {"NME_GRUPOAPOIO", "NOME DO MEMBRO", 30},
//                      {"PRAZO_DT", "PRAZO", 0, {}, "#FFFFFF", "#FF8080"}});
//   qryGA->open();                                      // its first row is selected
//
// A grid with a model of its own (colours by row) passes that model instead of
// the dataset; a link whose model is replaced later is made a child of the
// model, so both go together.
//
// The link makes the grid a list to pick one row from: whole rows selected,
// one at a time, no cell typed into (rows are edited by the window's own
// fields and saved by its save sequence). A grid that must differ says so
// after the link is made:
//
//   new GradeDataset(dbgDados, qryLISTA);
//   dbgDados->setSelectionMode(QAbstractItemView::MultiSelection); // several rows imported at once
//
// A cell is never cut while the grid has room for it: whenever the rows, the
// values or the grid's width change, a column whose cells are cut widens by
// the width no column uses (past the last one) and by what the sized columns,
// which take the width the others leave, hold beyond their minimum
// (mostrarCelulasInteiras).
//
// When the model has colours for a selected row (DatasetModel::ColorRule's
// selectedForeground, selectedBackground), the link gives the grid the
// painter of those (PintorSelecao); a grid with a painter of its own derives
// it from PintorSelecao to keep them.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableView>

#include "DatasetModel.h"

class GradeDataset : public QObject
{
    Q_OBJECT
public:
    struct Coluna
    {
        QString campo = {};
        QString titulo = {};            // header text; empty: the field's own label
        int largura = 0;                // minimum width for AutoSizeDBGrid; 0: not sized
        Qt::Alignment alinhamento = {}; // none: the grid's default
        QString cor = {};               // text colour "#RRGGBB"; empty: the grid's
        QString fundo = {};             // background "#RRGGBB"; empty: none
    };

    // Gives the grid a DatasetModel over the dataset. The parent defaults to the grid.
    GradeDataset(QTableView *grade, Dataset *dataset, QObject *parent = nullptr);
    // Uses the given model (its dataset is the one linked).
    GradeDataset(QTableView *grade, DatasetModel *modelo, QObject *parent = nullptr);

    QTableView *grade() const { return m_grade; }
    DatasetModel *modelo() const { return m_modelo; }
    Dataset *dataset() const;

    // The grid shows these fields, in this order, as declared.
    void setColunas(const QList<Coluna> &colunas);
    const QList<Coluna> &colunas() const { return m_colunas; }

    // Selects the cursor's row in the grid (done on every move of the cursor).
    void sincronizar();

    // Widens the columns of a grid over a DatasetModel whose cells are cut
    // (their text drawn with "…"), each up to what its cells need, by the
    // width no column uses and by what a sized column (a field with a tag)
    // holds beyond its minimum and its heading (beyond its own cells too when
    // the cut column is sized as well). The other columns keep their widths;
    // a column the grid has no room for stays cut as far as it must.
    static void mostrarCelulasInteiras(QTableView *grade);
    // How many times the cells of the grid have been measured so far.
    static quint64 medicoesDeCelulas(const QTableView *grade);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void agendarCelulas();
    void ligar();
    void pintarSelecao();
    void aplicarColunas();
    void mostrarTitulos();

    QPointer<QTableView> m_grade;
    QPointer<DatasetModel> m_modelo;
    QList<Coluna> m_colunas;
    bool m_sincronizando = false;
    bool m_celulasAgendadas = false;
    // The grid's measurements when the last change asked for one: a measurement
    // made since (by the grid's owner, right after it reopened the rows) already
    // covers that change.
    quint64 m_medicaoPedida = 0;
};

// Paints a selected row in the colours the model gives for it
// (DatasetModel::SelectedForegroundRole and SelectedBackgroundRole) instead of
// the grid's highlight; a row without them keeps the highlight.
class PintorSelecao : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
