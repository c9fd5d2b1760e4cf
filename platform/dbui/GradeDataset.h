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

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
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

private:
    void ligar();
    void aplicarColunas();
    void mostrarTitulos();

    QPointer<QTableView> m_grade;
    QPointer<DatasetModel> m_modelo;
    QList<Coluna> m_colunas;
    bool m_sincronizando = false;
};
