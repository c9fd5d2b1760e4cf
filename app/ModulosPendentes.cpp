// Side-menu entries of the subsystems this build does not have yet. Each moves
// into its subsystem's table when the subsystem is built; until then the entry
// is shown and opens nothing.

#include "Modulos.h"

using Modulos::Entrada;

Modulos::Modulo ModulosPendentes()
{
    Modulos::Modulo m{QStringLiteral("pendentes"), {}, {}, {}};
    m.entradas << Entrada{100, "pnlFornecedor", "Cadastro de Terceiros / Operadores", "frmCadFornecedor",
                          Modulos::Docado}
                      .zerandoMGI()
                      .agente()
                      .direito("MOD5_USU")
                      .naSelecao();
    return m;
}
