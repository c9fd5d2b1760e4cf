#pragma once
// The database server the benchmarks run against: the one scripts/test-services starts.

#include <QString>
#include <QtGlobal>

#include <cstdio>

#include "Connection.h"
#include "Resultado.h"

// Chooses the offscreen platform unless QT_QPA_PLATFORM names one, and writes
// each line of the output as it comes (a file or a pipe would otherwise hold it
// until the end); called in the application's constructor so that it runs
// before the application exists.
inline int &plataformaBench(int &argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return argc;
}

// The application of a benchmark (QCoreApplication, or QApplication for one that
// draws), on the offscreen platform unless told otherwise:
//
//   AplicacaoBench<QApplication> app(argc, argv);
template <class App> class AplicacaoBench : public App
{
public:
    AplicacaoBench(int &argc, char **argv) : App(plataformaBench(argc), argv) {}
};

inline ConnectionParams benchServidor()
{
    ConnectionParams p;
    p.host = qEnvironmentVariable("PRIVANTO_TEST_DB_HOST", QStringLiteral("127.0.0.1"));
    p.port = qEnvironmentVariable("PRIVANTO_TEST_DB_PORT", QStringLiteral("3306")).toInt();
    p.user = qEnvironmentVariable("PRIVANTO_TEST_DB_USER");
    p.password = qEnvironmentVariable("PRIVANTO_TEST_DB_PASSWORD");
    return p;
}

// A database of the benchmark's own on the server, empty (dropped and made
// again), for a benchmark of the platform that needs no schema: admin is left
// open on the server and p names the database; false with the reason printed.
inline bool bancoVazioBench(Connection &admin, ConnectionParams &p, const QString &banco)
{
    if (!admin.open(p)) {
        std::fprintf(stderr, "%s: cannot connect: %s\n", qPrintable(banco), qPrintable(admin.lastError()));
        return false;
    }
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + banco);
    admin.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(banco));
    p.database = banco;
    return true;
}

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median in milliseconds of `rodadas` runs of passo; entre (may be empty)
// runs before each one, untimed.
inline double medianaMs(int rodadas, const std::function<void()> &passo,
                        const std::function<void()> &entre = {})
{
    std::vector<double> tempos;
    for (int i = 0; i < rodadas; ++i) {
        if (entre)
            entre();
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        tempos.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
    }
    return mediana(tempos);
}

// The median time of reading every row of a bare statement: what a screen's
// figure is set against.
inline double selectMs(Connection &c, int rodadas, const QString &sql)
{
    return medianaMs(rodadas, [&] { c.forEachRow(sql, {}, [](const SqlRow &) { return true; }); });
}

// Inserts `total` rows in statements of 1,000 rows: cabecalho is the INSERT up to
// VALUES, linha(i) gives the i-th row's tuple.
inline bool inserirEmLotes(Connection &c, const QString &cabecalho, int total,
                           const std::function<QString(int)> &linha)
{
    for (int inicio = 0; inicio < total; inicio += 1000) {
        QStringList valores;
        for (int i = inicio; i < std::min(total, inicio + 1000); ++i)
            valores << linha(i);
        if (!c.execRaw(cabecalho + valores.join(QLatin1Char(',')))) {
            std::fprintf(stderr, "bench: %s\n", qPrintable(c.lastError()));
            return false;
        }
    }
    return true;
}
