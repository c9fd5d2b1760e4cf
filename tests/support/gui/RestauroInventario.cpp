// The inventory's seams tests replace: the current business area and activity,
// the open activity's data, the access-code attempts of the session, and the
// draft window's font picker and print confirmation.

#include "CodigoAcessoArea.h"
#include "DadosAtividade.h"
#include "FerramentasTexto.h"
#include "InventarioAtual.h"
#include "ProgramaTeste.h"
#include "uCriarRopa.h"

namespace {

[[maybe_unused]] const bool registrado = ProgramaTeste::aoRestaurar("inventario", [] {
    // No activity open nor current, the data on the program's own connection.
    DadosAtividade &dados = DadosAtividade::instancia();
    dados.setConnection(nullptr);
    dados.AbrirAtividade(0);
    dados.fechar();
    InventarioAtual::instancia().limpar();
    InventarioAtual::instancia().setConnection(nullptr);
    EsquecerTentativasCodigo();
    FerramentasTexto::setSeletorFonte({});
    FerramentasTexto::setConfirmarImpressao({});
});

} // namespace
