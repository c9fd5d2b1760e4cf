#pragma once
// Inside the workbook reader: what an .xlsx package needs before liborcus
// 0.17 reads it, for the parts of the format that version passes over
// without a word. Not for use outside platform/office.
//
//   - relationship targets written as absolute part names
//     ("/xl/worksheets/sheet1.xml") are not found, and every sheet reads as
//     empty: they are rewritten relative to the part that owns them;
//   - inline strings (<c t="inlineStr"><is><t>...</t></is></c>) are dropped:
//     they become shared-string references numbered from
//     PrimeiroTextoEmLinha, their texts kept in textosEmLinha;
//   - the 1904 date system (workbookPr date1904) is not reported: it is read
//     here.
// Workbooks saved by the spreadsheet program itself use none of the first
// two; other generators do.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace office {

class PacoteZip;

constexpr quint32 PrimeiroTextoEmLinha = 0x40000000;

struct PacoteXlsx
{
    QByteArray bytes;          // the package to hand to liborcus
    QStringList textosEmLinha; // texts of the inline strings, in their numbering
    bool data1904 = false;
};

// False, with the reason in *erro, when a part cannot be read or rewritten.
bool prepararXlsx(const PacoteZip &pacote, const QByteArray &bytes, PacoteXlsx *saida, QString *erro);

} // namespace office
