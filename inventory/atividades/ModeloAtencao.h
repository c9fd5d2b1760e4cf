#pragma once
// The grid model of the activity editor's twelve grids: a row that is a point
// of attention is drawn on RGB(255,128,128) with white text, any other row on
// the grid's background with grey text. A null flag marks no attention.

#include <QColor>
#include <QString>

#include "DatasetModel.h"

struct RegraAtencao
{
    QString campo;      // the flag column
    bool atencaoQuando; // the flag's truth that marks attention (CHK_MD true, OK_BLPROCESSO false...)
};

class ModeloAtencao : public DatasetModel
{
    Q_OBJECT
public:
    ModeloAtencao(Dataset *dataset, RegraAtencao regra, QObject *parent = nullptr);

    bool atencao(int linha) const;
    // The background of the rows that are not attention points.
    void setFundo(const QColor &fundo);
    QColor fundo() const { return m_fundo; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    RegraAtencao m_regra;
    QColor m_fundo{242, 242, 242};
};
