#pragma once
// The supplier register, its contracts and the due-diligence runs: forms,
// side-menu entry and command.

#include "Modulos.h"

Modulos::Modulo ModuloFornecedores();
