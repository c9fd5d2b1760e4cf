#pragma once
// The maturity diagnostics and supplier due diligence: forms and side-menu entries.

#include "Modulos.h"

Modulos::Modulo ModuloDiagnosticos();
