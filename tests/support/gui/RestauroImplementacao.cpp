// The implementation management's current rows tests change: the current journey.

#include "PlanoMGI.h"
#include "ProgramaTeste.h"

namespace {

[[maybe_unused]] const bool registrado =
    ProgramaTeste::aoRestaurar("implementacao", [] { JornadaAtualMGI::limpar(); });

} // namespace
