#pragma once
// Windows-1252, the ANSI code page of the files and texts we exchange.
// Qt 6 ships no codec for it, so the table lives here.

#include <QByteArray>
#include <QString>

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
//   A two-byte character that reads as well as a Windows-1252 capital letter
//   followed by a punctuation mark ("É”", "Ê…", "Ó—") counts for neither.
//   UTF-8 when every byte is, unless such pairs are its only characters
//   beyond ASCII; refused as damaged UTF-8 (characters damaged in transfer),
//   the fault naming the first damaged place's line, when the UTF-8
//   characters are at least as many as the places that form none;
// - otherwise Windows-1252, a byte it leaves undefined or a zero byte
//   refusing the file.
// The fault names the line (CR LF, LF and CR each end one). The text keeps
// the file's line ends.
ImportedText decodeImported(const QByteArray &bytes);
} // namespace Cp1252
