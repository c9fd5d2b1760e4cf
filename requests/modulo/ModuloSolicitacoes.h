#pragma once
// The data-subject requests: forms and side-menu entries.

#include "Modulos.h"

Modulos::Modulo ModuloSolicitacoes();
