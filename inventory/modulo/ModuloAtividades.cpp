/*
 * Assembles the atividades module as a list of form registrations, each pairing an object name
 * with the global pointer of its window; the list, the activity editor and the flow are passed
 * Modulos::Docado. It adds no side-menu entries of its own. Pillar 1's mapping editor is
 * registered once as frmEditarMapeamento. Each other pillar that PilarMapeavel accepts gets a name
 * of its own, frmEditarMapeamento followed by the number, bound to its slot of
 * frmEditarMapeamentoPilar.
 */
#include "ModuloAtividades.h"

#include "MapeamentoDados.h"
#include "uACProcesso.h"
#include "uBLProcesso.h"
#include "uCOMProcesso.h"
#include "uCadCompartilhamento.h"
#include "uCadOperador.h"
#include "uCadTransferencia.h"
#include "uCriarAtividade.h"
#include "uCriarRopa.h"
#include "uDetalheCriarAtividade.h"
#include "uEditarAtividade.h"
#include "uEditarDireitosTitular.h"
#include "uEditarMapeamento.h"
#include "uEditarPrincipios.h"
#include "uEvAtividade.h"
#include "uFluxoAtividade.h"
#include "uGTProcesso.h"
#include "uGridAtividade.h"
#include "uImportar5W2H.h"
#include "uImportarAtividade.h"
#include "uImportarExcel.h"
#include "uMSProcesso.h"
#include "uNovaMedidaProcesso.h"
#include "uNovoRisco.h"
#include "uOrganizarAtividades.h"
#include "uParecerJuridico.h"
#include "uParecerTecnico.h"
#include "uQuemAcessa.h"
#include "uRPProcesso.h"
#include "uRiscoMedidaProcesso.h"
#include "uSelecionarMS.h"
#include "uSelecionarRiscos.h"
#include "uTERProcesso.h"

using Modulos::form;

// Worked case: if PilarMapeavel holds for 2, 4, 5, 6 and 7 but not 3, the loop registers
// frmEditarMapeamento2, 4, 5, 6 and 7, bound to frmEditarMapeamentoPilar[2], [4] and so on, and
// slot 3 stays unregistered. Slots 0 and 1 are never reached, since the loop starts at 2 and stops
// before 8, the array's size.
Modulos::Modulo ModuloAtividades()
{
    // Only the name is set here; forms is the one list filled below, and the others stay empty.
    Modulos::Modulo m{QStringLiteral("atividades"), {}, {}, {}};
    // The list and the editor are docked work forms opened from the business-area
    // window and the list; no side-menu entry of their own.
    m.forms << form(QStringLiteral("frmGridAtividade"), frmGridAtividade, Modulos::Docado)
            << form(QStringLiteral("frmOrganizarAtividades"), frmOrganizarAtividades)
            << form(QStringLiteral("frmDetalheCriarAtividade"), frmDetalheCriarAtividade)
            << form(QStringLiteral("frmEditarAtividade"), frmEditarAtividade, Modulos::Docado)
            << form(QStringLiteral("frmEditarMapeamento"), frmEditarMapeamento)
            << form(QStringLiteral("frmEditarPrincipios"), frmEditarPrincipios)
            << form(QStringLiteral("frmEditarDireitosTitular"), frmEditarDireitosTitular)
            << form(QStringLiteral("frmParecerJuridico"), frmParecerJuridico)
            << form(QStringLiteral("frmParecerTecnico"), frmParecerTecnico)
            << form(QStringLiteral("frmFluxoAtividade"), frmFluxoAtividade, Modulos::Docado);
    // The mapping editor of the other pillars, one window each, open side by side.
    for (int pilar = 2; pilar < 8; ++pilar)
        if (PilarMapeavel(pilar))
            m.forms << form(QStringLiteral("frmEditarMapeamento%1").arg(pilar),
                            frmEditarMapeamentoPilar[pilar]);
    // The governance editors of the current activity, opened from the activity editor.
    m.forms << form(QStringLiteral("frmBLProcesso"), frmBLProcesso)
            << form(QStringLiteral("frmRPProcesso"), frmRPProcesso)
            << form(QStringLiteral("frmSelecionarRiscos"), frmSelecionarRiscos)
            << form(QStringLiteral("frmNovoRisco"), frmNovoRisco)
            << form(QStringLiteral("frmRiscoMedidaProcesso"), frmRiscoMedidaProcesso)
            << form(QStringLiteral("frmNovaMedidaProcesso"), frmNovaMedidaProcesso)
            << form(QStringLiteral("frmMSProcesso"), frmMSProcesso)
            << form(QStringLiteral("frmSelecionarMS"), frmSelecionarMS)
            << form(QStringLiteral("frmEvAtividade"), frmEvAtividade)
            << form(QStringLiteral("frmImportarExcel"), frmImportarExcel)
            << form(QStringLiteral("frmCriarAtividade"), frmCriarAtividade)
            << form(QStringLiteral("frmCriarRopa"), frmCriarRopa)
            << form(QStringLiteral("frmImportar5W2H"), frmImportar5W2H)
            << form(QStringLiteral("frmImportarAtividade"), frmImportarAtividade)
            << form(QStringLiteral("frmGTProcesso"), frmGTProcesso)
            << form(QStringLiteral("frmCadTransferencia"), frmCadTransferencia)
            << form(QStringLiteral("frmTERProcesso"), frmTERProcesso)
            << form(QStringLiteral("frmCadOperador"), frmCadOperador)
            << form(QStringLiteral("frmCOMProcesso"), frmCOMProcesso)
            << form(QStringLiteral("frmCadCompartilhamento"), frmCadCompartilhamento)
            << form(QStringLiteral("frmACProcesso"), frmACProcesso)
            << form(QStringLiteral("frmQuemAcessa"), frmQuemAcessa);
    // Which pillar windows are in the list depends on PilarMapeavel at the moment this runs; they
    // sit between frmFluxoAtividade and the governance editors.
    return m;
}
