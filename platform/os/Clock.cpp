/*
 * Provides a clock and a bounded random source that tests can replace. Each is stored in a
 * function-local static, and while it is empty the real source is used.
 */
#include "Clock.h"

#include <sodium.h>

namespace {
std::function<QDateTime()> &clockFn()
{
    static std::function<QDateTime()> fn;
    return fn;
}
std::function<quint32(quint32)> &randomFn()
{
    static std::function<quint32(quint32)> fn;
    return fn;
}
} // namespace

QDateTime Clock::now()
{
    return clockFn() ? clockFn()() : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::setNow(std::function<QDateTime()> fn)
{
    clockFn() = std::move(fn);
}

quint32 Random::bounded(quint32 bound)
{
    if (bound == 0)
        return 0;
    // An injected result is reduced into range: a source returning 7 with bound 5 gives 2.
    if (randomFn())
        return randomFn()(bound) % bound;
    if (sodium_init() < 0)
        qFatal("libsodium could not start");
    return randombytes_uniform(bound);
}

void Random::setSource(std::function<quint32(quint32)> fn)
{
    randomFn() = std::move(fn);
}
