#pragma once
// The composition root: registers every subsystem's table, then creates the
// program's forms once, after the main window, and puts the side-menu entries
// and the work forms into the main window.

#include <QString>

class QWidget;
class TfrmMenuPRIVANTO;

// Registers the tables of every subsystem this build has (done once; again
// after Modulos::limpar()).
void RegistrarModulos();

// RegistrarModulos(), then every form of the tables in their order, each
// registered by name; then the side menu's entries.
void CriarFormularios(TfrmMenuPRIVANTO *menu);

// One form of the tables, created (once) and registered by name as
// CriarFormularios() does, for a program started without the others; nullptr
// when no table has a form of that name.
QWidget *CriarFormulario(const QString &nome, TfrmMenuPRIVANTO *menu);
