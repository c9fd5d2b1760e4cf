// The price of surviving a lost connection. On the normal path: 5,000 one-row
// reads and 2,000 one-row writes through Connection, with the lost-connection
// check in place (compare with the login and list benchmarks run before the
// check). When the connection is lost: the time from the failed statement to
// its result on the connection opened again (session killed; killed with the
// first server of the list refusing), and a lost transaction's failure.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "BenchServidor.h"
#include "Connection.h"

namespace {
constexpr int Reads = 5000;
constexpr int Writes = 2000;
constexpr int Rounds = 15;

qlonglong sessao(Connection &c)
{
    return c.scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
}

// Kills the session of c, then times c's next read.
double depoisDeMorta(Connection &admin, Connection &c)
{
    admin.exec(QStringLiteral("KILL CONNECTION %1").arg(sessao(c)));
    QElapsedTimer t;
    t.start();
    const QVariant v = c.scalar(QStringLiteral("SELECT COUNT(*) FROM bench"));
    const double ms = t.nsecsElapsed() / 1e6;
    return v.isValid() ? ms : -1;
}
} // namespace

int main(int argc, char **argv)
{
    AplicacaoBench<QCoreApplication> app(argc, argv);
    ConnectionParams p = benchServidor();
    Connection admin(QStringLiteral("bench-admin"));
    if (!bancoVazioBench(admin, p, QStringLiteral("bench_reconexao")))
        return 1;
    Connection c(QStringLiteral("bench"));
    c.setAfterConnect({QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES'")});
    if (!c.open(p)) {
        std::fprintf(stderr, "bench_reconexao: %s\n", qPrintable(c.lastError()));
        return 1;
    }
    c.exec(QStringLiteral("CREATE TABLE bench (ID_BENCH INT PRIMARY KEY, NME_BENCH VARCHAR(40))"));
    c.exec(QStringLiteral("INSERT INTO bench VALUES (1, 'um')"));

    // --- the normal path
    std::vector<double> leituras, escritas;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Reads; ++i)
            c.scalar(QStringLiteral("SELECT NME_BENCH FROM bench WHERE ID_BENCH = :I"),
                     {{QStringLiteral("I"), 1}});
        leituras.push_back(t.nsecsElapsed() / 1e3 / Reads);
        t.restart();
        for (int i = 0; i < Writes; ++i)
            c.exec(QStringLiteral("UPDATE bench SET NME_BENCH = :N WHERE ID_BENCH = 1"),
                   {{QStringLiteral("N"), QString::number(i)}});
        escritas.push_back(t.nsecsElapsed() / 1e3 / Writes);
    }
    std::printf("normal path: %d reads and %d writes, 5 rounds (medians); restores: %d\n", Reads, Writes,
                c.restoreCount());
    relatar("one-row read through Connection", mediana(leituras), "us", Alvo::ate(1000));
    relatar("one-row write through Connection", mediana(escritas), "us", Alvo::ate(2000));

    // --- a lost connection: the failed statement, the new connection, the statement again
    std::vector<double> morta, lista;
    for (int r = 0; r < Rounds; ++r)
        morta.push_back(depoisDeMorta(admin, c));
    ConnectionParams comLista = p;
    comLista.host = QStringLiteral("127.0.0.1:1,") + p.host; // nobody listens on port 1
    Connection l(QStringLiteral("bench-lista"));
    if (!l.open(comLista)) {
        std::fprintf(stderr, "bench_reconexao: %s\n", qPrintable(l.lastError()));
        return 1;
    }
    for (int r = 0; r < Rounds; ++r)
        lista.push_back(depoisDeMorta(admin, l));
    std::printf("lost connection: %d rounds (medians); restores: %d and %d\n", Rounds, c.restoreCount(),
                l.restoreCount());
    relatar("read after the session was killed (reconnect + read)", mediana(morta), "ms", Alvo::ate(50));
    relatar("the same, first server of the list refusing", mediana(lista), "ms", Alvo::ate(50));

    // --- a lost transaction: how soon the write fails and the next one works
    std::vector<double> transacao;
    for (int r = 0; r < Rounds; ++r) {
        const qlonglong id = sessao(c);
        QElapsedTimer t;
        Transaction tx(c);
        c.exec(QStringLiteral("UPDATE bench SET NME_BENCH = 'x' WHERE ID_BENCH = 1"));
        admin.exec(QStringLiteral("KILL CONNECTION %1").arg(id));
        t.start();
        const bool falhou = !c.exec(QStringLiteral("UPDATE bench SET NME_BENCH = 'y' WHERE ID_BENCH = 1")) &&
                            c.lastFailure() == Connection::Failure::LinkLost;
        tx.rollback();
        const bool seguinte = c.exec(QStringLiteral("UPDATE bench SET NME_BENCH = 'z' WHERE ID_BENCH = 1"));
        transacao.push_back(falhou && seguinte ? t.nsecsElapsed() / 1e6 : -1);
    }
    relatar("lost transaction reported, next write done", mediana(transacao), "ms", Alvo::ate(50));
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS bench_reconexao"));
    return 0;
}
