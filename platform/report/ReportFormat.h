#pragma once
// How report fields become text, in the Brazilian forms the reports print.

#include <QDate>
#include <QString>
#include <QVariant>

namespace ReportFormat {
// dd/MM/yyyy; empty for an invalid date.
QString date(const QDate &date);
// "1.234,56" (groups) or "1234,56".
QString number(double value, int decimals, bool groups = true);
// A field's value: dates dd/MM/yyyy (date and time when the time is not
// midnight), numbers with a decimal comma, texts as they are, bytes as stored
// text (RTF as its plain text), null as empty.
QString value(const QVariant &value);
} // namespace ReportFormat
