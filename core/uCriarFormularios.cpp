#include "uFormularios.h"

#include "uMensagem.h"
#include "uMenuPRIVANTO.h"
#include "uTermoUso.h"
#include "ucaptchaText.h"

namespace {
template <typename Form> Form *cria(TfrmMenuPRIVANTO *menu, const QString &nome, Form *&global)
{
    if (!global)
        global = new Form(menu);
    Formularios::registrar(nome, global);
    return global;
}
} // namespace

void CriarFormularios(TfrmMenuPRIVANTO *menu)
{
    RegistrarCaptcha(cria(menu, QStringLiteral("frmCaptcha"), frmCaptcha));
    cria(menu, QStringLiteral("frmMensagens"), frmMensagens);
    cria(menu, QStringLiteral("frmTermoUso"), frmTermoUso);
}
