#pragma once
// Assistant answers (Markdown-like text) turned into the RTF the how-to
// windows store and show.
//
// Each line is trimmed; "### " and "#### " headings become bold paragraphs,
// numbered items ("1. ") and "- " bullets start with a tab, "**" and "*" pairs
// become bold and italic; headings, items and bullets are followed by an
// empty paragraph. The answer is outside input: its text is escaped
// (backslashes, braces, characters beyond ASCII), so nothing in it becomes a
// control word, a field, an object or a broken group.

#include <QByteArray>
#include <QString>

class QTextEdit;

// The whole document, 7-bit, lines joined with CR LF.
QByteArray MarkdownParaRTF(const QString &markdown);

// Pairs of marcador replaced: the opening one by abertura (a control word and
// its blank, "\b " or "\i "), the closing one by the matching "\b0 " / "\i0 ".
// A marker without a partner stays, with all that follows it; two markers
// side by side enclose nothing and stay too.
QString ReplaceMarkdownFormat(const QString &texto, const QString &marcador, const QString &abertura);

// The editor's text converted and loaded back; nothing when it is only
// blanks and line breaks.
void FormatarTextoDBRichEdit(QTextEdit *editor);
// The editor cleared and loaded from the RTF.
void CarregarRTFnoDBRichEdit(QTextEdit *editor, const QByteArray &rtf);
