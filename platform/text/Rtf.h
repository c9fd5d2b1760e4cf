#pragma once
// Rich text stored as RTF, converted to and from QTextDocument.
//
// The subset is the one our texts use and that word processors write for it:
// bold, italic, underline, strike-out, superscript and subscript, font table
// and sizes, colour table (text colour and highlight), paragraph alignment,
// left, right and first-line indents, spacing before and after, tab stops,
// bulleted and numbered paragraphs (\pntext/\pn, \listtext/\ls, or a plain
// "\bullet\tab" at the start of a paragraph), line breaks, \'hh bytes in
// Windows-1252 and \uN with its fallback characters.
//
// Everything else is skipped: unknown control words, ignorable destinations
// (\*\...), pictures, objects, fields' instructions (their shown result is
// kept), headers and footers, style sheets. Malformed input never fails: the
// reader keeps what it could make out.
//
//   QTextDocument doc;
//   Rtf::setContent(&doc, ds.fieldByName("TXTDPO_CONTROLADOR").asBytes()); // RTF or plain text
//   ds.setValue("TXTDPO_CONTROLADOR", Rtf::fromDocument(&doc));

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace Rtf {
// Whether the bytes are RTF (they start, after blanks, with "{\rtf").
bool isRtf(const QByteArray &data);

// Replaces the document's content with the RTF. Returns false (leaving
// whatever could be read) only when the data is not RTF at all.
bool toDocument(const QByteArray &rtf, QTextDocument *doc);

// The document as RTF: 7-bit text, \'hh for Windows-1252 characters and \uN
// (with "?" as fallback) for the others.
QByteArray fromDocument(const QTextDocument *doc);

// A stored text that may be RTF or plain text (UTF-8, or Windows-1252 when it
// is not valid UTF-8): RTF is read as such, anything else becomes plain text.
void setContent(QTextDocument *doc, const QByteArray &textOrRtf);

// Plain text of RTF or of a plain stored text (paragraphs separated by "\n").
QString toPlainText(const QByteArray &textOrRtf);

// Plain text (one paragraph per line) as RTF.
QByteArray fromPlainText(const QString &text);

// Text to put inside an RTF document as text, the way the writer writes it:
// "\", "{" and "}" escaped, tabs as \tab, other control characters dropped,
// Windows-1252 characters as \'hh and the others as \uN with "?".
QByteArray escape(const QString &text);
} // namespace Rtf
