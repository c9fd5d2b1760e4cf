// The diagnostics' seams tests replace: the current model and area.

#include "DiagnosticoAtual.h"
#include "ProgramaTeste.h"

namespace {

[[maybe_unused]] const bool registrado = ProgramaTeste::aoRestaurar("diagnosticos", [] {
    DiagnosticoAtual::instancia().limpar();
    DiagnosticoAtual::instancia().setConnection(nullptr);
});

} // namespace
