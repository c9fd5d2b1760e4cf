#pragma once

class QWidget;

// Moves a top-level window back onto its screen when part of it lies outside;
// call it from the window's move event.
void MantemNaTela(QWidget *janela);

#include <QStringList>

class QAbstractButton;
class QLineEdit;

// The eye button beside a password box: each click shows or hides what was typed.
void LigarMostrarSenha(QAbstractButton *botao, QLineEdit *senha);

// Switches a list form between its browse buttons (spbNovo, spbEditar, spbExcluir,
// spbVoltar and the further names given) and its edit buttons (spbSalvar,
// spbCancelar): while editing only the edit buttons are enabled. Buttons the
// form lacks are skipped.
void AlternaBotoesEdicao(QWidget *form, bool editando, const QStringList &outrosDeNavegacao = {});
