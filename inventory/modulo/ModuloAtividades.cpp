#include "ModuloAtividades.h"

#include "uCriarAtividade.h"
#include "uCriarRopa.h"
#include "uDetalheCriarAtividade.h"
#include "uEditarAtividade.h"
#include "uEditarMapeamento.h"
#include "uGridAtividade.h"
#include "uImportar5W2H.h"
#include "uImportarAtividade.h"
#include "uImportarExcel.h"
#include "uOrganizarAtividades.h"

using Modulos::form;

Modulos::Modulo ModuloAtividades()
{
    Modulos::Modulo m{QStringLiteral("atividades"), {}, {}, {}};
    // The list and the editor are docked work forms opened from the business-area
    // window and the list; no side-menu entry of their own.
    m.forms << form(QStringLiteral("frmGridAtividade"), frmGridAtividade, Modulos::Docado)
            << form(QStringLiteral("frmOrganizarAtividades"), frmOrganizarAtividades)
            << form(QStringLiteral("frmDetalheCriarAtividade"), frmDetalheCriarAtividade)
            << form(QStringLiteral("frmEditarAtividade"), frmEditarAtividade, Modulos::Docado)
            << form(QStringLiteral("frmEditarMapeamento"), frmEditarMapeamento)
            << form(QStringLiteral("frmImportarExcel"), frmImportarExcel)
            << form(QStringLiteral("frmCriarAtividade"), frmCriarAtividade)
            << form(QStringLiteral("frmCriarRopa"), frmCriarRopa)
            << form(QStringLiteral("frmImportar5W2H"), frmImportar5W2H)
            << form(QStringLiteral("frmImportarAtividade"), frmImportarAtividade);
    return m;
}
