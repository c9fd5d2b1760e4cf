#pragma once

class QWidget;

// Moves a top-level window back onto its screen when part of it lies outside;
// call it from the window's move event.
void MantemNaTela(QWidget *janela);
