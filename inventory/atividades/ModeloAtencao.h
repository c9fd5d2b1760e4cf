#pragma once
// The colours of the activity editor's twelve grids: a row that is a point of
// attention is drawn on RGB(255,128,128) with white text, any other row on the
// given background with grey text. A null flag marks no attention.

#include <QColor>
#include <QString>

class DatasetModel;

struct RegraAtencao
{
    QString campo;      // the flag column
    bool atencaoQuando; // the flag's truth that marks attention (CHK_MD true, OK_BLPROCESSO false...)
};

// Declares the colours on the grid's model, replacing those declared before.
void PintarAtencao(DatasetModel *modelo, const RegraAtencao &regra, const QColor &fundo);
