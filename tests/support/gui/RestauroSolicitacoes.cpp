// The data-subject requests' seams tests leave behind: the request editor
// closed on nothing, so no request is left half typed for the next test, and
// the portal mailbox reader closed, so no poll runs into the next test.

#include "ProgramaTeste.h"
#include "uManutencaoDSAR.h"
#include "uRecebePortalTitular.h"

namespace {

[[maybe_unused]] const bool registrado = ProgramaTeste::aoRestaurar("solicitacoes", [] {
    if (frmManutencaoDSAR && frmManutencaoDSAR->isVisible())
        frmManutencaoDSAR->spbCancelarClick();
    if (frmRecebePortalTitular && frmRecebePortalTitular->isVisible())
        frmRecebePortalTitular->close();
});

} // namespace
