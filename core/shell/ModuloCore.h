#pragma once
// The application core's forms, in their creation order.

#include "Modulos.h"

Modulos::Modulo ModuloCore();
