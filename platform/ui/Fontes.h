#pragma once
// The typefaces the program carries (resources/fontes): Roboto regular and
// bold, so that the pictures it draws itself (the radar, the qualitative
// table) look the same whatever fonts the user's machine has.

#include <QString>

// Adds the embedded Roboto faces to the application's font database, once;
// true when both are in place. Needs a QGuiApplication. Loaded on first use,
// not at start-up: most sessions never draw with it.
bool CarregarFontesRoboto();

// The family name to give QFont ("Roboto"); loads the faces first, so a font
// built from it always finds them.
QString FamiliaRoboto();
