#pragma once
// The side menu and the main window as other screens see them, without
// including the main window: a docked form collapses the side menu when it is
// shown and restores it when it closes (a module form opened from a step of
// the implementation plan, cFORMMGI = "1", leaves it collapsed: see
// FormDocado::setModuloDoPlanoMGI); the controllers
// register and the picker show or hide the workspace's entries; a screen may
// end the run.

class QWidget;

// Collapses the side menu (the work form takes the whole work area).
void RecolherMenuLateral();
// Brings the side menu back at its normal width.
void RestaurarMenuLateral();
// The side menu's normal width.
inline constexpr int LARGURA_MENU_LATERAL = 300;

// Hides the side menu altogether, and shows it again.
void EsconderMenuLateral();
void ReexibirMenuLateral();

// The workspace of an open controller: the strip with its names and the
// entries that need it, shown or hidden.
void MostrarEntradasAgente();
void OcultarEntradasAgente();
// The workspace after a controller was picked at login: the entries the tables
// show then, greyed by the user's level and module rights (all greyed for nobody).
void MostrarEntradasSelecao();

// The main window (the parent of windows that live as long as the program);
// nullptr when there is none.
QWidget *JanelaPrincipal();
// Ends the program at once, without the exit question (fatal errors, leaving a
// picker).
void EncerrarPrograma();
