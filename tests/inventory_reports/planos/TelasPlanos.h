#pragma once
// The action-plan windows' tests: the program with every form, a controller
// open, its business area FOLHA current, and a few ways of typing into the
// windows as a person does.

#include "../../inventory/atividades/TelasAtividades.h"
#include "FixturaPlanos.h"

#include <QComboBox>
#include <QLineEdit>

inline QVariant coluna(BaseInventario &b, int acao, const char *campo)
{
    return b.valor(
        QStringLiteral("SELECT %1 FROM planoacaoinventario WHERE ID_PLANOINV = :A").arg(QLatin1String(campo)),
        {{QStringLiteral("A"), acao}});
}
