/*
 * Compares and formats database values held in a QVariant according to the driver's type id.
 * compareValues chooses a rule from the pair of type ids: nulls first, integers as 64-bit numbers,
 * other number pairs as doubles, dates and date-times as points in time, and a number against
 * numeric text as numbers. Anything else is compared as text. sameValue and textoValor build on
 * compareValues and valueAsText.
 */
#include "ValoresBanco.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QTime>

namespace {

// Bool and the character types count as numbers here, so a flag compares with an integer by its 0
// or 1.
bool isNumericType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isIntegralType(int id)
{
    return isNumericType(id) && id != QMetaType::Double && id != QMetaType::Float;
}

} // namespace

bool isTextTypeId(int id)
{
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

QString valueAsText(const QVariant &v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    // When a holds bytes, the raw bytes must also match, so two byte arrays that decode to the
    // same UTF-8 text but differ byte for byte are not the same.
    return compareValues(a, b) == 0 &&
           (a.typeId() != QMetaType::QByteArray || a.toByteArray() == b.toByteArray());
}

int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const int ta = a.typeId(), tb = b.typeId();
    if (isNumericType(ta) && isNumericType(tb)) {
        // Two integral values are compared as qlonglong, which keeps full precision:
        // 9007199254740993 and 9007199254740992 would be equal as doubles but differ here.
        if (isIntegralType(ta) && isIntegralType(tb)) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == QMetaType::QDate && tb == QMetaType::QDate) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // In a mixed pair, the date becomes a date-time at the start of its day, so it equals that
    // day's midnight and sorts before any later time on that day.
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) &&
        (tb == QMetaType::QDateTime || tb == QMetaType::QDate)) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Text that parses as a number compares numerically, so 9 sorts before "10". Text that does
    // not parse falls through to the text comparison at the end.
    if (isNumericType(ta) && isTextTypeId(tb)) {
        bool ok = false;
        const double y = valueAsText(b).toDouble(&ok);
        if (ok) {
            const double x = a.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    } else if (isTextTypeId(ta) && isNumericType(tb)) {
        // The mirrored pair reuses the branch above and flips its sign.
        return -compareValues(b, a, caseInsensitive);
    }
    // Every remaining pair, including a number against non-numeric text, compares as text: 9
    // against "abc" compares "9" with "abc".
    return valueAsText(a).compare(valueAsText(b), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QString textoValor(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return valueAsText(v);
    }
}
