/*
 * Reads and writes one field of a Dataset by going through the owning dataset each time. Each
 * accessor first checks isValid(). An invalid handle gives an empty value, nullptr or 0. A valid
 * one reaches the column's FieldDef in m_fields, or its current value through Dataset::value. The
 * as* getters convert that QVariant; asInteger, asFloat and asBoolean first read byte-array values
 * as text.
 */
#include "Field.h"

#include "Dataset.h"
#include "ValoresBanco.h"

QString Field::name() const
{
    return isValid() ? m_ds->m_fields.at(m_index).name : QString();
}

FieldDef *Field::def() const
{
    // The pointer points into the dataset's m_fields, so writing through it changes the column for
    // every handle on it.
    return isValid() ? &m_ds->m_fields[m_index] : nullptr;
}

QVariant Field::value() const
{
    return isValid() ? m_ds->value(m_index) : QVariant();
}

bool Field::isNull() const
{
    return value().isNull();
}

QString Field::asString() const
{
    return textoValor(value());
}

int Field::asInteger() const
{
    const QVariant v = value();
    // A byte-array value is parsed as text, so the bytes "42" give 42.
    return v.typeId() == QMetaType::QByteArray ? valueAsText(v).toInt() : v.toInt();
}

qlonglong Field::asLargeInt() const
{
    return value().toLongLong();
}

double Field::asFloat() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QByteArray ? valueAsText(v).toDouble() : v.toDouble();
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (isTextTypeId(v.typeId())) {
        const QString s = valueAsText(v).trimmed();
        // After trimming, text counts as true only for "1" or "true" in any case; "yes", "0" and
        // empty text give false.
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return v.toBool();
}

QDate Field::asDate() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QString) {
        // The day-first form is tried before ISO, so text that fits both patterns is read day
        // first.
        QDate d = QDate::fromString(v.toString(), QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? d : QDate::fromString(v.toString(), Qt::ISODate);
    }
    return v.toDate();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    return v.toDateTime();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    // A string value is returned as its UTF-8 bytes.
    return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
}

bool Field::setValue(const QVariant &value) const
{
    return isValid() && m_ds->setValue(m_index, value);
}

int Field::tag() const
{
    return isValid() ? m_ds->m_fields.at(m_index).tag : 0;
}

void Field::setTag(int tag) const
{
    // An invalid handle has no FieldDef, so the tag is silently dropped.
    if (FieldDef *d = def())
        d->tag = tag;
}
