#pragma once
// The side menu as docked work forms see it: a docked form collapses it when it
// is shown and restores it when it closes. A form opened from a step of the
// implementation plan (cFORMMGI = "1") leaves it collapsed.

// Collapses the side menu (the work form takes the whole work area).
void RecolherMenuLateral();
// Brings the side menu back at its normal width, unless the form came from the
// implementation plan.
void RestaurarMenuLateral();
// The side menu's normal width.
inline constexpr int LARGURA_MENU_LATERAL = 300;
