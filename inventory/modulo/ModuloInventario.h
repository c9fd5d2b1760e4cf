#pragma once
// The activity inventory and data mapping: forms and side-menu entries.

#include "Modulos.h"

Modulos::Modulo ModuloInventario();
