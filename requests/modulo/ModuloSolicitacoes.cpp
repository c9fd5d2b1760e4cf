#include "ModuloSolicitacoes.h"

using Modulos::Entrada;

Modulos::Modulo ModuloSolicitacoes()
{
    Modulos::Modulo m{QStringLiteral("solicitacoes"), {}, {}, {}};
    m.entradas << Entrada{140, "pnlTitular", "Gestor Respostas às Solicitações dos Titulares",
                          "frmRequisicaoTitular", Modulos::Docado}
                      .agente()
                      .direito("MOD4_USU")
                      .naSelecao()
                      .separador();
    return m;
}
