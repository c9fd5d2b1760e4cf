/*
 * Groups the box's rbNivelN options in Pontuacao::niveis() order and binds the group to
 * ID_MATURIDADE. An absent option is skipped.
 */
#include "SeletorNivel.h"

#include "DataBinder.h"
#include "Pontuacao.h"

#include <QButtonGroup>
#include <QRadioButton>

QButtonGroup *VincularSeletorNivel(DataBinder &binder, QWidget *caixa)
{
    auto *grupo = new QButtonGroup(caixa);
    QVariantList valores;
    for (int nivel : Pontuacao::niveis()) {
        auto *opcao = caixa->findChild<QRadioButton *>(QStringLiteral("rbNivel%1").arg(nivel));
        if (!opcao)
            continue;
        // A button's id is its position in valores, so a skipped level leaves no gap: with
        // rbNivel3 absent, level 4 gets id 2.
        grupo->addButton(opcao, int(valores.size()));
        valores << nivel;
    }
    binder.bind(grupo, caixa, QStringLiteral("ID_MATURIDADE"), valores);
    return grupo;
}
