// The core's seams tests replace: the main window's updater hooks, the password
// recovery's restart, and the session (nobody logged in, no controller open,
// the services, the audit and the dialogs' parent on the main window there is,
// none when there is none).

#include "ControladorAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "ProgramaTeste.h"
#include "Servicos.h"
#include "uMenuPRIVANTO.h"
#include "uRecupearSenha.h"
#include "uRepositorio.h"

namespace {

[[maybe_unused]] const bool registrado = ProgramaTeste::aoRestaurar("core", [] {
    TfrmMenuPRIVANTO::setFonteVersao({});
    TfrmMenuPRIVANTO::setIniciarAtualizador({});
    TfrmRecupearSenha::setReinicio({});
    LimparValoresSessao();
    ControladorAtual::instancia().limpar();
    ControladorAtual::instancia().setConnection(nullptr);
    TfrmMenuPRIVANTO *janela = frmMenuPRIVANTO;
    Dialogs::setParentWidget(janela);
    Servicos::definirConexoes(janela ? janela->fdConn : nullptr, janela ? janela->FDGestor : nullptr);
    if (frmRepositorio)
        frmRepositorio->setConnection(janela ? janela->fdConn : nullptr);
});

} // namespace
