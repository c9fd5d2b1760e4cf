// Times the schema upgrade on an up-to-date organisation database, as it runs at
// every login: provisions a database, then runs the upgrade several times.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchServidor.h"
#include "Connection.h"
#include "Provisionamento.h"
#include "uRepositorio.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ConnectionParams p = benchServidor();
    Connection server(QStringLiteral("bench-server"));
    if (!server.open(p)) {
        std::fprintf(stderr, "bench_atualizadb: cannot connect: %s\n", qPrintable(server.lastError()));
        return 1;
    }
    PedidoProvisao pedido;
    pedido.bancoCentral = QStringLiteral("bench_central");
    pedido.bancoOrganizacao = QStringLiteral("bench_org");
    pedido.senhaAdmin = QStringLiteral("bench");
    server.execRaw(QStringLiteral("DROP DATABASE IF EXISTS bench_central"));
    server.execRaw(QStringLiteral("DROP DATABASE IF EXISTS bench_org"));
    const ResultadoProvisao r = Provisionar(server, pedido);
    if (!r.ok) {
        std::fprintf(stderr, "bench_atualizadb: %s\n", qPrintable(r.erro));
        return 1;
    }
    p.database = pedido.bancoOrganizacao;
    Connection org(QStringLiteral("bench-org"));
    org.open(p);
    TfrmRepositorio repo;
    repo.setConnection(&org);
    repo.AtualizaDB(); // warm up
    std::vector<double> ms;
    int n = 0;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        t.start();
        n = repo.AtualizaDB();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("upgrade on an up-to-date database: %d statements sent, best %.1f ms, worst %.1f ms\n", n,
                ms.front(), ms.back());
    relatar("schema upgrade, up-to-date database", ms[ms.size() / 2], "ms", Alvo::ate(20));
    server.execRaw(QStringLiteral("DROP DATABASE IF EXISTS bench_central"));
    server.execRaw(QStringLiteral("DROP DATABASE IF EXISTS bench_org"));
    return 0;
}
