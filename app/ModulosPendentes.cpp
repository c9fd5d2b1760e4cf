// Side-menu entries of the subsystems this build does not have yet. Each moves
// into its subsystem's table when the subsystem is built; until then the entry
// is shown and opens nothing.

#include "Modulos.h"

using Modulos::Entrada;

Modulos::Modulo ModulosPendentes()
{
    Modulos::Modulo m{QStringLiteral("pendentes"), {}, {}, {}};
    m.entradas
        << Entrada{20, "pnlMGI", "MGI - Modelo Gestor da Implementação", "frmModeloMGI", Modulos::Docado}
        << Entrada{30, "pnlModDiag", "Modelos de Diagnósticos", "frmModeloDiagnostico", Modulos::Docado}
               .ateNivel(0)
        << Entrada{60, "pnlGestorMGI", "Gestor da Implementação", "frmJornadaMGI", Modulos::Docado}
               .agente()
               .separador()
               .cor("#008000")
        << Entrada{90, "pnlDiagnostico", "Diagnósticos de Maturidade", "frmCriarDiagnostico", Modulos::Docado}
               .zerandoMGI()
               .agente()
               .direito("MOD1_USU")
               .naSelecao()
        << Entrada{100, "pnlFornecedor", "Cadastro de Terceiros / Operadores", "frmCadFornecedor",
                   Modulos::Docado}
               .zerandoMGI()
               .agente()
               .direito("MOD5_USU")
               .naSelecao()
        << Entrada{130, "pnlZiraDoc", "ZIRA Doc - Analisador de Documentos", "frmZIRADoc", Modulos::Docado}
               .zerandoMGI()
               .agente()
               .separador()
        << Entrada{140, "pnlTitular", "Gestor Respostas às Solicitações dos Titulares",
                   "frmRequisicaoTitular", Modulos::Docado}
               .agente()
               .direito("MOD4_USU")
               .naSelecao()
               .separador();
    return m;
}
