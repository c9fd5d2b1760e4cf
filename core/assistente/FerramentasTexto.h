#pragma once
// The word-processor toolbar of the assistant windows, over their rich-text
// editor: font, bold, italic and underline, bullets, alignment, indents, and
// the RTF file kept, opened and printed. The font and print dialogs have
// seams that tests replace; file pickers and errors go through Dialogs.

#include <QFont>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class QLayout;
class QPrinter;
class QToolButton;
class QTextEdit;
class QWidget;

namespace FerramentasTexto {

enum class Estilo
{
    Negrito,
    Italico,
    Sublinhado
};

// A flat toolbar button with its name and hint, added to the bar.
QToolButton *botao(QWidget *pai, QLayout *barra, const char *nome, const QString &dica, const QString &texto);

// Switches the style of the selection (or of what is typed next).
void alternarEstilo(QTextEdit *editor, Estilo estilo);
// Switches bullets of the current paragraph on or off.
void alternarMarcadores(QTextEdit *editor);
void alinhar(QTextEdit *editor, Qt::Alignment alinhamento);
// Left indent of the current paragraph moved by passo (negative: back, never
// below 0; a step back from passo or less lands on 0).
void recuar(QTextEdit *editor, double passo);
// Font dialog; the chosen font applies to the selection.
void escolherFonte(QTextEdit *editor, QWidget *parent);
// Print dialog, then the editor printed with the job title "Document".
void imprimir(QTextEdit *editor, QWidget *parent);
// Open and save dialogs with the filter "Rich Text Format (*.rtf)"; a failing
// file is told with "Erro: " and its reason. True when a file was read or
// written. escolhido, when given, receives the file chosen to open.
bool abrirRtf(QTextEdit *editor, const QString &titulo, QString *escolhido = nullptr);
bool salvarRtf(QTextEdit *editor, const QString &titulo);

// An empty function restores the real dialog.
using SeletorFonte = std::function<std::optional<QFont>(const QFont &atual, QWidget *parent)>;
void setSeletorFonte(SeletorFonte seletor);
using ConfirmarImpressao = std::function<bool(QPrinter &printer, QWidget *parent)>;
void setConfirmarImpressao(ConfirmarImpressao confirmar);

} // namespace FerramentasTexto
