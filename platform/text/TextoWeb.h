#pragma once
// Texts put into the web pages we write in Windows-1252 (the ANSI code page of
// the pages the program writes for people): each helper gives a text that is
// safe where it goes and that the code page can carry, so nothing is lost on
// the way to the file and nothing from data can change the page.

#include <QString>

namespace TextoWeb {

// The inside of a single-quoted JavaScript string: backslash, quote, line
// breaks and other control characters are escaped, every "<" is written
// "\x3C" (no text can close the script or open a comment in it), and a
// character that Windows-1252 lacks is written as \uXXXX.
QString js(const QString &texto);

// Text of an HTML element or attribute: &, <, >, " and ' as entities, and a
// character that Windows-1252 lacks as a numeric character reference.
QString html(const QString &texto);

} // namespace TextoWeb
