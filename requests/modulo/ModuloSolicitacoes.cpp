/*
 * Puts together the data-subject request module. It names each of its forms, paired with the
 * global pointer that form's constructor fills in, and adds the single side-menu entry, which
 * opens the request manager docked.
 */
#include "ModuloSolicitacoes.h"

#include "uDashBoardDSAR.h"
#include "uEncerramentoDSAR.h"
#include "uLogDSAR.h"
#include "uManutencaoDSAR.h"
#include "uProrrogacaoDsar.h"
#include "uRecebePortalTitular.h"
#include "uRelLogRequisicao.h"
#include "uRelatorioDSARDetalhado.h"
#include "uRelatorioDSARResponsavel.h"
#include "uRequisicaoTitular.h"

using Modulos::Entrada;
using Modulos::form;

Modulos::Modulo ModuloSolicitacoes()
{
    // The module starts with its name and three empty lists; only the forms and entries lists are
    // filled below.
    Modulos::Modulo m{QStringLiteral("solicitacoes"), {}, {}, {}};
    // Each name here matches the object name the form registers itself under; for example,
    // TfrmRelatorioDSARResponsavel passes "frmRelatorioDSARResponsavel" to its base class. Two
    // forms carry Modulos::Docado.
    m.forms << form(QStringLiteral("frmRequisicaoTitular"), frmRequisicaoTitular, Modulos::Docado)
            << form(QStringLiteral("frmManutencaoDSAR"), frmManutencaoDSAR)
            << form(QStringLiteral("frmProrrogacaoDsar"), frmProrrogacaoDsar)
            << form(QStringLiteral("frmEncerramentoDSAR"), frmEncerramentoDSAR)
            << form(QStringLiteral("frmLogDSAR"), frmLogDSAR)
            << form(QStringLiteral("frmRelLogRequisicao"), frmRelLogRequisicao)
            << form(QStringLiteral("frmRecebePortalTitular"), frmRecebePortalTitular)
            << form(QStringLiteral("frmDashBoardDSAR"), frmDashBoardDSAR, Modulos::Docado)
            << form(QStringLiteral("frmRelatorioDSARDetalhado"), frmRelatorioDSARDetalhado)
            << form(QStringLiteral("frmRelatorioDSARResponsavel"), frmRelatorioDSARResponsavel);
    // The only menu entry of the module, opening frmRequisicaoTitular with Modulos::Docado. The
    // chained calls each qualify the entry before it is added to the list.
    m.entradas << Entrada{140, "pnlTitular", "Gestor Respostas às Solicitações dos Titulares",
                          "frmRequisicaoTitular", Modulos::Docado}
                      .agente()
                      .direito("MOD4_USU")
                      .naSelecao()
                      .separador();
    return m;
}
