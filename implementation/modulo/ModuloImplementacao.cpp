#include "ModuloImplementacao.h"

using Modulos::Entrada;

Modulos::Modulo ModuloImplementacao()
{
    Modulos::Modulo m{QStringLiteral("implementacao"), {}, {}, {}};
    m.entradas << Entrada{20, "pnlMGI", "MGI - Modelo Gestor da Implementação", "frmModeloMGI",
                          Modulos::Docado}
               << Entrada{60, "pnlGestorMGI", "Gestor da Implementação", "frmJornadaMGI", Modulos::Docado}
                      .agente()
                      .separador()
                      .cor("#008000");
    return m;
}
