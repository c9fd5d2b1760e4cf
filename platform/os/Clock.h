#pragma once
// The program's clock and random source. Tests replace them so that results that
// depend on today or on chance can be checked.

#include <QDate>
#include <QDateTime>

#include <functional>

namespace Clock {
QDateTime now();
QDate today();
// Replaces the clock; an empty function restores the system clock.
void setNow(std::function<QDateTime()> fn);
} // namespace Clock

namespace Random {
// A number in [0, bound), from the system's cryptographic generator unless replaced.
quint32 bounded(quint32 bound);
// Replaces the source; an empty function restores the system generator.
void setSource(std::function<quint32(quint32 bound)> fn);
} // namespace Random
