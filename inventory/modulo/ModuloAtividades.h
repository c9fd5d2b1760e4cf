#pragma once
// The inventory's activity screens: the activity list, its reordering, the
// new-activity dialog, the activity editor and the data-mapping editor.

#include "Modulos.h"

Modulos::Modulo ModuloAtividades();
