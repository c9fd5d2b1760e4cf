#include "ModuloRelatoriosInventario.h"

#include "ComandosInventario.h"
#include "uNovaAcaoAtividade.h"
#include "uPlanoAcaoAtividadesArea.h"
#include "uPlanoAcaoInv.h"
#include "uRelMonitorPlanoInvAtividadeArea.h"
#include "uRelPlanoAcaoInventarioGeral.h"
#include "uRelPlanoInvAtividade.h"

using Modulos::form;

Modulos::Modulo ModuloRelatoriosInventario()
{
    Modulos::Modulo m{QStringLiteral("relatoriosinventario"), {}, {}, {}};
    // Action plans: the activity's plan and the business area's monitor, opened by
    // the inventory screens through their commands.
    m.forms << form(QStringLiteral("frmPlanoAcaoInv"), frmPlanoAcaoInv)
            << form(QStringLiteral("frmPlanoAcaoAtividadesArea"), frmPlanoAcaoAtividadesArea)
            << form(QStringLiteral("frmNovaAcaoAtividade"), frmNovaAcaoAtividade)
            << form(QStringLiteral("frmRelPlanoInvAtividade"), frmRelPlanoInvAtividade)
            << form(QStringLiteral("frmRelPlanoAcaoInventarioGeral"), frmRelPlanoAcaoInventarioGeral)
            << form(QStringLiteral("frmRelMonitorPlanoInvAtividadeArea"), frmRelMonitorPlanoInvAtividadeArea);
    m.comandos << Modulos::Comando{ComandosInventario::PLANO_ATIVIDADE, &AbrirPlanoAcaoAtividade}
               << Modulos::Comando{ComandosInventario::PLANO_AREA, &AbrirPlanoAcaoArea}
               << Modulos::Comando{ComandosInventario::PLANO_SUGESTOES, [] {
                                       if (frmRelPlanoAcaoInventarioGeral)
                                           frmRelPlanoAcaoInventarioGeral->Visualizar();
                                   }};
    return m;
}
