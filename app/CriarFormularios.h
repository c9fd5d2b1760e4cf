#pragma once
// The composition root: registers every subsystem's table, then creates the
// program's forms once, after the main window, and puts the side-menu entries
// and the work forms into the main window.

class TfrmMenuPRIVANTO;

// Registers the tables of every subsystem this build has (done once; again
// after Modulos::limpar()).
void RegistrarModulos();

// RegistrarModulos(), then every form of the tables in their order, each
// registered by name; then the side menu's entries.
void CriarFormularios(TfrmMenuPRIVANTO *menu);
