#pragma once
// The controllers and governance registers: forms and side-menu entries.

#include "Modulos.h"

Modulos::Modulo ModuloRegistros();
