/*
 * Sets two complementary colour rules on a grid's model from one flag column, clearing any rules
 * it had before.
 */
#include "ModeloAtencao.h"

#include "DatasetModel.h"

void PintarAtencao(DatasetModel *modelo, const RegraAtencao &regra, const QColor &fundo)
{
    // Null is never attention and the second rule negates the first, so a null flag gets the grey
    // style; any nonzero value counts as true.
    const auto atencao = [quando = regra.atencaoQuando](const QVariant &v) {
        return !v.isNull() && (v.toInt() != 0) == quando;
    };
    modelo->clearColorRules();
    modelo->addColorRule({.field = regra.campo,
                          .when = atencao,
                          .foreground = QColor(Qt::white),
                          .background = QColor(255, 128, 128)});
    modelo->addColorRule({.field = regra.campo,
                          .when = [atencao](const QVariant &v) { return !atencao(v); },
                          .foreground = QColor(Qt::gray),
                          .background = fundo});
}
