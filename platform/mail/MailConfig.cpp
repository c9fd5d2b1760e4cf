/*
 * One process-wide MailConfig guarded by a mutex: current() copies it out, setCurrent() overwrites
 * it.
 */
#include "MailConfig.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex mutex;
MailConfig &stored()
{
    static MailConfig config;
    return config;
}
} // namespace

MailConfig MailConfig::current()
{
    QMutexLocker lock(&mutex);
    return stored();
}

void MailConfig::setCurrent(const MailConfig &config)
{
    QMutexLocker lock(&mutex);
    stored() = config;
}
