#pragma once

#include "Modulos.h"

// The 360-degree view of a business area's activities and its transfer detail:
// their forms (the dashboard opens the view by name).
Modulos::Modulo ModuloVisao360();
