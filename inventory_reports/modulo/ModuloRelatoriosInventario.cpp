#include "ModuloRelatoriosInventario.h"

Modulos::Modulo ModuloRelatoriosInventario()
{
    Modulos::Modulo m{QStringLiteral("relatoriosinventario"), {}, {}, {}};
    return m;
}
