#include "ModuloRelatoriosInventario.h"

#include "ComandosInventario.h"
#include "uNovaAcaoAtividade.h"
#include "uPlanoAcaoAtividadesArea.h"
#include "uPlanoAcaoInv.h"

using Modulos::form;

Modulos::Modulo ModuloRelatoriosInventario()
{
    Modulos::Modulo m{QStringLiteral("relatoriosinventario"), {}, {}, {}};
    // Action plans: the activity's plan and the business area's monitor, opened by
    // the inventory screens through their commands.
    m.forms << form(QStringLiteral("frmPlanoAcaoInv"), frmPlanoAcaoInv)
            << form(QStringLiteral("frmPlanoAcaoAtividadesArea"), frmPlanoAcaoAtividadesArea)
            << form(QStringLiteral("frmNovaAcaoAtividade"), frmNovaAcaoAtividade);
    m.comandos << Modulos::Comando{ComandosInventario::PLANO_ATIVIDADE, &AbrirPlanoAcaoAtividade}
               << Modulos::Comando{ComandosInventario::PLANO_AREA, &AbrirPlanoAcaoArea};
    return m;
}
