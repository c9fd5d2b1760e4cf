// The data-subject requests' seams tests leave behind: the request editor
// closed on nothing, so no request is left half typed for the next test.

#include "ProgramaTeste.h"
#include "uManutencaoDSAR.h"

namespace {

[[maybe_unused]] const bool registrado = ProgramaTeste::aoRestaurar("solicitacoes", [] {
    if (frmManutencaoDSAR && frmManutencaoDSAR->isVisible())
        frmManutencaoDSAR->spbCancelarClick();
});

} // namespace
