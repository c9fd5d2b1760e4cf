#pragma once
// Windows-1252, the ANSI code page of the files and texts we exchange.
// Qt 6 ships no codec for it, so the table lives here.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Cp1252 {
// The character of one byte. The five bytes that the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same
// value, as Windows does.
char16_t toUnicode(unsigned char byte);
// The byte of a character, or -1 when the code page has none for it.
int fromUnicode(char16_t ch);
QString decode(const QByteArray &bytes);
// Characters without a byte become the fallback: a writer that must not lose
// text asks firstUnencodable first.
QByteArray encode(const QString &text, char fallback = '?');
// Where the first character without a byte starts (a character outside the
// 16-bit range at its first half), or -1 when every one has a byte.
qsizetype firstUnencodable(const QString &text);
// The first character without a byte as a message shows it, "\"≥\" (U+2265)";
// empty when every one has a byte.
QString describeFirstUnencodable(const QString &text);

// A text file that comes from outside, as every import reads it.
struct ImportedText
{
    QString text;
    int line = 0;  // the line of the fault, from 1; 0 when the file was read
    QString fault; // Portuguese, for the user; empty when the file was read
    // The code page the file was read in, as a MIME charset ("utf-8",
    // "utf-16le", "utf-16be", "windows-1252"); empty when it was refused.
    QByteArray charset;
    bool ok() const { return fault.isEmpty(); }
    QString message() const; // "linha N: " + the fault
};
// The one rule for reading an imported text file; nothing is read in a code
// page it was not written in:
// - with the UTF-16 mark (either byte order), UTF-16; without a mark, a file
//   with zero bytes, most of them at odd places (or most at even ones), is
//   read as UTF-16 of that byte order. A half character, or a zero character,
//   refuses it;
// - with the UTF-8 mark (dropped), UTF-8, a byte that is not UTF-8 refusing
//   it;
// - without a mark the whole file decides, counting its UTF-8 characters of
//   two or more bytes against the places where bytes beyond ASCII form none.
//   A two-byte character that reads as well as a Windows-1252 accented
//   capital closing a word ("Ê…", "Ó—", "AMANHÃ…", and "IRMÃ”" after an
//   opening quote) counts for neither. UTF-8 when every byte is, unless such
//   pairs are its only characters beyond ASCII; refused as damaged UTF-8
//   (characters damaged in transfer), the fault naming the first damaged
//   place's line, when the UTF-8 characters are at least as many as the
//   places that form none;
// - otherwise Windows-1252, a byte it leaves undefined or a zero byte
//   refusing the file.
// The fault names the line (CR LF, LF and CR each end one). The text keeps
// the file's line ends.
ImportedText decodeImported(const QByteArray &bytes);
// The readings a format with a structure of its own chooses from: first what
// decodeImported gives (a refusal, maybe), then the other code page the bytes
// also decode in, when there is one. A reader whose format tells the right
// reading (columns that line up in characters under one reading only) takes
// the first that its structure fits, and when none fits, refuses with the
// first one's fault or its own.
QList<ImportedText> readingsOf(const QByteArray &bytes);
// A file that names its own code page (an HTML page's charset): read in it
// when it is UTF-8 or Windows-1252 (Latin-1 and ASCII are read as the
// latter, as browsers do), a byte that is no character of it refusing the
// file, naming the line; a byte-order mark outweighs the name, and a name of
// another code page leaves the file to decodeImported.
ImportedText decodeDeclared(const QByteArray &bytes, const QByteArray &charset);
// Bytes inside a file (a value held in hexadecimal, say) read in the file's
// code page ("utf-8" or "windows-1252", as ImportedText::charset names it);
// nothing when they are not text of that code page (a zero byte, a byte it
// leaves undefined, a broken UTF-8 character).
std::optional<QString> decodeAs(const QByteArray &bytes, const QByteArray &charset);
} // namespace Cp1252
