// Times the schema upgrade on an up-to-date organisation database, as it runs at
// every login: provisions a database, then runs the upgrade several times.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "uRepositorio.h"

int main(int argc, char **argv)
{
    InicioBench<QCoreApplication> banco(argc, argv, QStringLiteral("bench_atualizadb"));
    if (!banco.abrir())
        return 1;
    TfrmRepositorio repo;
    repo.setConnection(&banco.organizacao());
    repo.AtualizaDB(); // warm up
    std::vector<double> ms;
    int n = 0;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        t.start();
        n = repo.AtualizaDB().enviados;
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("upgrade on an up-to-date database: %d statements sent, best %.1f ms, worst %.1f ms\n", n,
                ms.front(), ms.back());
    relatar("schema upgrade, up-to-date database", ms[ms.size() / 2], "ms", Alvo::ate(20));
    return 0;
}
