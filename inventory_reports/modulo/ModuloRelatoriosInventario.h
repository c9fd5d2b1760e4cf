#pragma once

#include "Modulos.h"

// The inventory's dashboards, action plans and reports: their forms and the
// commands the inventory screens run by name (ComandosInventario).
Modulos::Modulo ModuloRelatoriosInventario();
