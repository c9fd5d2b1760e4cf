#pragma once
// Scripts the program writes into the pages it makes for people.

#include <QByteArray>

namespace Scripts {
// The chart library, preceded by its licence in a comment; empty when this
// build does not carry it.
QByteArray bibliotecaGraficos();
} // namespace Scripts
