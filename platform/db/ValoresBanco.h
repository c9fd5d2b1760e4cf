#pragma once
// Values as the database gives them (a QVariant of the driver's type): how
// the program compares them and shows them.

#include <QString>
#include <QVariant>

// A value as the program shows it: dates dd/MM/yyyy, date-times with the time,
// texts stored as bytes decoded from UTF-8, flags True/False, null as empty.
QString textoValor(const QVariant &value);

// Compares two database values: numbers as numbers, texts as texts, dates as dates;
// a null sorts first. Returns <0, 0 or >0.
int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive = false);

// Whether two values are the same: both null, or equal by compareValues (bytes
// byte for byte).
bool sameValue(const QVariant &a, const QVariant &b);

// A value's text: bytes decoded from UTF-8, anything else as QVariant gives it.
QString valueAsText(const QVariant &value);

// Whether a value of that type id holds text (a string, bytes or a character).
bool isTextTypeId(int typeId);
