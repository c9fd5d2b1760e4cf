#pragma once
// The database server the benchmarks run against: the one scripts/test-services starts.

#include <QString>

#include "Connection.h"

inline ConnectionParams benchServidor()
{
    ConnectionParams p;
    p.host = qEnvironmentVariable("PRIVANTO_TEST_DB_HOST", QStringLiteral("127.0.0.1"));
    p.port = qEnvironmentVariable("PRIVANTO_TEST_DB_PORT", QStringLiteral("3306")).toInt();
    p.user = qEnvironmentVariable("PRIVANTO_TEST_DB_USER");
    p.password = qEnvironmentVariable("PRIVANTO_TEST_DB_PASSWORD");
    return p;
}
