// Times a 10,000-row query through Dataset against a bare read of the same
// connection (rows handed over as fetched, no Dataset): the first 200 rows, and
// a full scroll reading every value.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchServidor.h"
#include "Connection.h"
#include "Dataset.h"

namespace {
// Both readers run the same query over these 10,000 rows.
constexpr int Rows = 10000;
constexpr int Rounds = 7;
// The ORDER BY makes both sides fetch the rows in the same order, so the first 200 are the same
// rows.
const QString Sql = QStringLiteral("SELECT * FROM bench ORDER BY ID_BENCH");

// Touch every value so neither side gets away with lazy work.
qint64 touch(const QVariant &v)
{
    // Converting each value to a string forces real work on it; a null counts as 0.
    return v.isNull() ? 0 : qint64(v.toString().size());
}

// With limit = -1, ++n never equals the limit and every row is read; with limit = 200, the
// callback returns false on the 200th row and the fetch stops.
double bare(Connection &c, int limit)
{
    QElapsedTimer t;
    t.start();
    qint64 sink = 0;
    int n = 0;
    c.forEachRow(Sql, {}, [&](const SqlRow &row) {
        for (const QVariant &v : row.values())
            sink += touch(v);
        return ++n != limit;
    });
    const double ms = t.nsecsElapsed() / 1e6;
    // Testing sink keeps the summed value in use, so the touch loop cannot be dropped as dead
    // code.
    if (sink == 42)
        std::puts("");
    return ms;
}

// A negative limit reads every row. The timing includes opening the Dataset and running the query.
double dataset(Connection &c, int limit)
{
    QElapsedTimer t;
    t.start();
    Dataset ds(&c);
    ds.open(Sql);
    const int cols = ds.fieldCount();
    qint64 sink = 0;
    int n = 0;
    // The loop stops at eof or once n reaches a non-negative limit.
    for (ds.first(); !ds.eof() && (limit < 0 || n < limit); ds.next()) {
        for (int i = 0; i < cols; ++i)
            sink += touch(ds.value(i));
        ++n;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    if (sink == 42)
        std::puts("");
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    AplicacaoBench<QCoreApplication> app(argc, argv);
    ConnectionParams p = benchServidor();
    Connection admin(QStringLiteral("bench-admin"));
    // The timed runs start from an empty database made for this bench; if one cannot be made, the
    // bench exits with code 1.
    if (!bancoVazioBench(admin, p, QStringLiteral("bench_dataset")))
        return 1;
    Connection c(QStringLiteral("bench"));
    if (!c.open(p)) {
        std::fprintf(stderr, "bench_dataset: %s\n", qPrintable(c.lastError()));
        return 1;
    }
    c.exec(
        QStringLiteral("CREATE TABLE bench (ID_BENCH INT AUTO_INCREMENT PRIMARY KEY, NME_BENCH VARCHAR(100), "
                       "DESC_BENCH VARCHAR(300), QTD_BENCH INT, VLR_BENCH DOUBLE, DTA_BENCH DATE, "
                       "DET_BENCH BLOB)"));
    {
        // All 20 batches of 500 rows go in inside one transaction, committed once at the end.
        Transaction tx(c);
        for (int start = 0; start < Rows; start += 500) {
            QStringList values;
            for (int i = start; i < start + 500; ++i)
                values << QStringLiteral("('Nome %1','Descrição da linha %1 com algum texto',%1,%1.5,"
                                         "'2026-01-01' + INTERVAL %2 DAY,'Detalhe %1')")
                              .arg(i)
                              .arg(i % 365);
            c.exec(
                QStringLiteral("INSERT INTO bench (NME_BENCH, DESC_BENCH, QTD_BENCH, VLR_BENCH, DTA_BENCH, "
                               "DET_BENCH) VALUES ") +
                values.join(QLatin1Char(',')));
        }
        tx.commit();
    }

    // warm up the server's caches
    bare(c, -1);
    // These warm-up runs are discarded.
    dataset(c, -1);

    std::vector<double> b200, d200, bAll, dAll;
    // The four measurements alternate within each round, so both readers see the same server
    // state.
    for (int r = 0; r < Rounds; ++r) {
        b200.push_back(bare(c, 200));
        d200.push_back(dataset(c, 200));
        bAll.push_back(bare(c, -1));
        dAll.push_back(dataset(c, -1));
    }
    const double fb = mediana(b200), fd = mediana(d200), ab = mediana(bAll), ad = mediana(dAll);
    std::printf("rows: %d, rounds: %d (medians)\n", Rows, Rounds);
    // The bare median is passed last, beside the Dataset median and its target.
    relatar("Dataset, first 200 of 10,000 rows", fd, "ms", Alvo::razao(1.5), fb);
    relatar("Dataset, full scroll of 10,000 rows", ad, "ms", Alvo::razao(2.0), ab);
    // The bench database is dropped through the admin connection once reporting is done.
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS bench_dataset"));
    return 0;
}
