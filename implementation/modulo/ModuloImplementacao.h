#pragma once
// The implementation management: forms and side-menu entries.

#include "Modulos.h"

Modulos::Modulo ModuloImplementacao();
