#pragma once
// The typefaces the program carries (resources/fontes): Roboto regular and
// bold, so that the pictures it draws itself (the radar, the qualitative
// table) look the same whatever fonts the user's machine has.

#include <QString>

// Adds the embedded Roboto faces to the application's font database, once;
// true when both are in place. Needs a QGuiApplication. main() calls it at
// start-up; code that draws with Roboto may call it again (it costs nothing).
bool CarregarFontesRoboto();

// The family name to give QFont ("Roboto").
QString FamiliaRoboto();
