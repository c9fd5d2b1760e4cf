#pragma once
// The opening of a controller's workspace, from the controllers register or from
// the picker after login. The record itself is ControladorAtual.

#include "ControladorAtual.h"

#include <QString>

// Whether the logged-in user may open the controller: level 0, or a grant of
// the controller to nID_Usuario in usucontrolador.
bool PodeAbrirControlador(int id);

// Opens the controller's workspace:
// - checks the user's right to it (a refusal shows the no-permission message);
// - reads the current-controller record; sets nID_Controlador and cSegmento;
// - shows the controller's label ("0007 - NAME" from the register, "NAME" from
//   the login picker) and its DPO in the session, and the workspace entries of
//   the side menu; from the picker, also greys the administration entries by the
//   user's level and applies the user's module rights;
// - writes the audit entry of the road taken.
// Returns false, changing nothing, when the user has no right to it or the row
// cannot be read. The question and the captcha are the caller's.
bool AbrirControlador(int id, bool doRegistro);

// The label shown for a controller.
QString RotuloControlador(int id, const QString &nome, bool doRegistro);
