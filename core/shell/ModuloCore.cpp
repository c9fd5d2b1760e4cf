/*
 * Builds the "core" subsystem's table for Modulos::registrar: its forms in creation order and one
 * side-menu entry. Most forms go through Modulos::form, which creates one instance into the unit's
 * global pointer on first request. The captcha form is written out by hand so that it can also be
 * handed to RegistrarCaptcha. Every form here keeps the default Oculto opening, so none of them is
 * docked into the work area.
 */
#include "ModuloCore.h"

#include "uBackupRestore.h"
#include "uChatAtividade.h"
#include "uConfigAgente.h"
#include "uConfiguracao.h"
#include "uHistoricoAtendimento.h"
#include "uMensagem.h"
#include "uPermissaoAcesso.h"
#include "uRecupearSenha.h"
#include "uTermoUso.h"
#include "uUsuario.h"
#include "ucaptchaText.h"

using Modulos::form;

Modulos::Modulo ModuloCore()
{
    Modulos::Modulo m{QStringLiteral("core"), {}, {}, {}};
    // RegistrarCaptcha runs on each call of criar, not only on the call that creates the form.
    m.forms << Modulos::Form{QStringLiteral("frmCaptcha"), [](QWidget *principal) -> QWidget * {
                                 if (!frmCaptcha)
                                     frmCaptcha = new TfrmCaptcha(principal);
                                 RegistrarCaptcha(frmCaptcha);
                                 return frmCaptcha;
                             }};
    m.forms << form(QStringLiteral("frmMensagens"), frmMensagens)
            << form(QStringLiteral("frmTermoUso"), frmTermoUso)
            << form(QStringLiteral("frmChatAtividade"), frmChatAtividade)
            << form(QStringLiteral("frmUsuario"), frmUsuario)
            << form(QStringLiteral("frmPermissaoAcesso"), frmPermissaoAcesso)
            << form(QStringLiteral("frmConfiguração"), frmConfiguracao)
            << form(QStringLiteral("frmRecupearSenha"), frmRecupearSenha)
            << form(QStringLiteral("frmConfigAgente"), frmConfigAgente)
            << form(QStringLiteral("frmHistoricoAtendimento"), frmHistoricoAtendimento)
            << form(QStringLiteral("frmBackupRestore"), frmBackupRestore);
    // With ordem 1000 it sorts after entries with smaller numbers. noRodape places it above the
    // exit at the menu's foot. ateNivel(0) makes a controller pick grey it through
    // Sessao::nivelAte(0); Janela opens it with show and raise, not docked.
    m.entradas << Modulos::Entrada{1000, "pnlUsuario", "Cadastrar Usuários do Sistema", "frmUsuario",
                                   Modulos::Janela}
                      .noRodape()
                      .ateNivel(0);
    return m;
}
