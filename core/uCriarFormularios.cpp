/*
 * Creates the program's work forms as children of the main menu window, keeps each one in its
 * unit's global pointer and registers it under a name with Formularios. cria reuses a form whose
 * global is already set, so calling CriarFormularios again builds nothing new, although it hides
 * and registers each form again. The captcha form is also passed to RegistrarCaptcha. The 5W2H
 * report is only created, and is neither hidden nor registered. The menu window must exist before
 * CriarFormularios runs, because every form takes it as its parent.
 */
#include "uFormularios.h"

#include "uEditarTermosComite.h"

#include "uAgenteTratamento.h"
#include "uBackupRestore.h"
#include "uBaseConhecimento.h"
#include "uChatAtividade.h"
#include "uDesignacaoDPO.h"
#include "uDetalheAgente.h"
#include "uGED.h"
#include "uManutencaoGED.h"
#include "uHistoricoAtendimento.h"
#include "uMensagem.h"
#include "uMenuPRIVANTO.h"
#include "uRelTermoDPO.h"
#include "uSelecionarControlador.h"
#include "uTermoUso.h"
#include "uTabelasAuxiliares.h"
#include "uRiscoMedida.h"
#include "uUsuario.h"
#include "uPermissaoAcesso.h"
#include "uConfiguracao.h"
#include "uConfigAgente.h"
#include "uRecupearSenha.h"
#include "ucaptchaText.h"
#include "uGrupo5W2H.h"
#include "uItem5W2H.h"
#include "uRelatorio5W2H.h"
#include "uSubGrupo5W2H.h"
#include "uGrupoApoio.h"
#include "uAgendaApoio.h"
#include "uRelComite.h"

namespace {
// global is taken by reference, so the assignment fills the unit's own pointer, which the rest of
// the program reads.
template <typename Form> Form *cria(TfrmMenuPRIVANTO *menu, const QString &nome, Form *&global)
{
    if (!global)
        global = new Form(menu);
    // A work form is a child of the main window until it is docked: it must not
    // appear (nor run its show handler) when the main window is shown.
    if (!global->isWindow())
        global->hide();
    // The name is a string chosen by the caller and does not have to match the global's
    // identifier, so any lookup must use exactly the spelling passed here.
    Formularios::registrar(nome, global);
    return global;
}
} // namespace

void CriarFormularios(TfrmMenuPRIVANTO *menu)
{
    RegistrarCaptcha(cria(menu, QStringLiteral("frmCaptcha"), frmCaptcha));
    cria(menu, QStringLiteral("frmMensagens"), frmMensagens);
    cria(menu, QStringLiteral("frmTermoUso"), frmTermoUso);
    cria(menu, QStringLiteral("frmChatAtividade"), frmChatAtividade);
    cria(menu, QStringLiteral("frmBaseConhecimento"), frmBaseConhecimento);
    cria(menu, QStringLiteral("frmAgenteTratamento"), frmAgenteTratamento);
    cria(menu, QStringLiteral("frmDetalheAgente"), frmDetalheAgente);
    cria(menu, QStringLiteral("frmSelecionarControlador"), frmSelecionarControlador);
    cria(menu, QStringLiteral("frmDesignacaoDPO"), frmDesignacaoDPO);
    cria(menu, QStringLiteral("frmRelTermoDPO"), frmRelTermoDPO);
    cria(menu, QStringLiteral("frmUsuario"), frmUsuario);
    cria(menu, QStringLiteral("frmPermissaoAcesso"), frmPermissaoAcesso);
    // This name has ç and ã, unlike the global frmConfiguracao, so anything that looks the form up
    // by name must use the accented spelling.
    cria(menu, QStringLiteral("frmConfiguração"), frmConfiguracao);
    cria(menu, QStringLiteral("frmRecupearSenha"), frmRecupearSenha);
    cria(menu, QStringLiteral("frmConfigAgente"), frmConfigAgente);
    cria(menu, QStringLiteral("frmHistoricoAtendimento"), frmHistoricoAtendimento);
    cria(menu, QStringLiteral("frmBackupRestore"), frmBackupRestore);
    cria(menu, QStringLiteral("frmTabelasAuxiliares"), frmTabelasAuxiliares);
    cria(menu, QStringLiteral("frmRiscoMedida"), frmRiscoMedida);
    cria(menu, QStringLiteral("frmGED"), frmGED);
    cria(menu, QStringLiteral("frmManutencaoGED"), frmManutencaoGED);
    // The 5W2H catalogue: the pillar window holds the datasets the others use.
    cria(menu, QStringLiteral("frmGrupo5W2H"), frmGrupo5W2H);
    cria(menu, QStringLiteral("frmSubGrupo5W2H"), frmSubGrupo5W2H);
    cria(menu, QStringLiteral("frmItem5W2H"), frmItem5W2H);
    // The privacy committee and support group.
    cria(menu, QStringLiteral("frmGrupoApoio"), frmGrupoApoio);
    cria(menu, QStringLiteral("frmAgendaApoio"), frmAgendaApoio);
    cria(menu, QStringLiteral("frmRelGrupoApoio"), frmRelGrupoApoio);
    cria(menu, QStringLiteral("frmRelTermoNomeacao"), frmRelTermoNomeacao);
    cria(menu, QStringLiteral("frmEditarTermosComite"), frmEditarTermosComite);
    // Built without cria, so this form is not hidden and not registered with Formularios under any
    // name here.
    if (!frmRelatorio5W2H)
        frmRelatorio5W2H = new TfrmRelatorio5W2H(menu);
}
