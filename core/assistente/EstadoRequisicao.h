#pragma once
// The coloured band of an assistant window that tells where its request is
// ("Requisição enviada...", the answer received).

class QColor;
class QFrame;
class QLabel;
class QTextEdit;
class QString;
class QWidget;

// Paints the band and writes its text; the window is laid out again at once,
// so the band takes the new text's width even when it changes while the
// window is being shown.
void MostrarEstadoRequisicao(QWidget *painel, QLabel *rotulo, const QColor &cor, const QString &texto);
// The band of a request that failed: red, with the reason (cut to the band's
// room when long; the whole reason is the band's hint). The answer's editor
// is left alone.
void MostrarFalhaRequisicao(QWidget *painel, QLabel *rotulo, const QString &motivo);

// The band itself, with its label (named pnlChat and lblRequisicao).
QFrame *CriarPainelEstado(QWidget *pai, QLabel **rotulo);

// The yellow notice with maroon text under an assistant's answer.
QLabel *CriarAvisoAssistente(QWidget *pai);

// Adds a paragraph of plain text at the end of the editor: an answer is
// shown as text, never read as HTML (no images, no links, no styles).
void AcrescentarParagrafo(QTextEdit *editor, const QString &texto);
