// Opening the inventory's lists on one large controller: 50 functional areas,
// 500 business areas, 10,000 activities and 100,000 mapping rows (plus a
// governance row or two per activity). Times the functional-area list, the
// business-area list of one functional area and the activity list of one
// business area (the summary statement, every row fetched, calculated fields
// included) against a bare query of the same rows, with ONLY_FULL_GROUP_BY on.
//
//   bench_inventario [scale]
//
// scale (default 1) multiplies the functional areas, so 10 gives 100,000
// activities and 1,000,000 mapping rows (takes minutes to load; not for CI).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "Dataset.h"
#include "ResumoInventario.h"

namespace {

int Departamentos = 50;
constexpr int AreasPorDepartamento = 10;
constexpr int AtividadesPorArea = 20;
constexpr int MapeamentosPorAtividade = 10;
constexpr int Rounds = 7;

// Opens the dataset and reads every row and value; milliseconds.
double abrir(Dataset &ds, int *linhas)
{
    QElapsedTimer t;
    t.start();
    if (!ds.open()) {
        std::fprintf(stderr, "bench_inventario: %s\n", qPrintable(ds.lastError()));
        return -1;
    }
    qint64 soma = 0;
    int n = 0;
    for (ds.first(); !ds.eof(); ds.next()) {
        for (int i = 0; i < ds.fieldCount(); ++i)
            soma += ds.value(i).toString().size();
        ++n;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    ds.close();
    *linhas = n;
    if (soma == 42)
        std::puts("");
    return ms;
}

struct Medida
{
    double resumo;
    double simples;
    int linhas;
};

Medida medir(Connection &c, NivelResumo nivel, int id, const QString &simples)
{
    Dataset lista(&c);
    ConfigurarResumo(lista, nivel);
    lista.setParam(QStringLiteral("PARAM"), id);
    Dataset bare(&c);
    bare.setSql(simples);
    bare.setParam(QStringLiteral("PARAM"), id);
    int linhas = 0, linhasBare = 0;
    abrir(lista, &linhas); // warm up
    abrir(bare, &linhasBare);
    std::vector<double> r, s;
    for (int i = 0; i < Rounds; ++i) {
        r.push_back(abrir(lista, &linhas));
        s.push_back(abrir(bare, &linhasBare));
    }
    return {mediana(r), mediana(s), linhas};
}

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QCoreApplication> banco(argc, argv, QStringLiteral("bench_inventario"));
    const int escala = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1;
    Departamentos *= escala;
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    QElapsedTimer carga;
    carga.start();
    const int areas = Departamentos * AreasPorDepartamento;
    const int atividades = areas * AtividadesPorArea;
    const int mapeamentos = atividades * MapeamentosPorAtividade;
    bool ok =
        c.execRaw(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                                 "VALUES (1, 1, 'CONTROLADOR DO BENCHMARK')"));
    ok = ok && inserirEmLotes(
                   c, QStringLiteral("INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES "),
                   Departamentos, [](int i) {
                       return QStringLiteral("(%1, 1, 'ÁREA FUNCIONAL %2')")
                           .arg(i + 1)
                           .arg(i + 1, 3, 10, QLatin1Char('0'));
                   });
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, "
                                  "ID_DEP, TITULO_LOTEMAP, ORDEM) VALUES "),
                   areas, [](int i) {
                       return QStringLiteral("(%1, 1, 1, %2, 'ÁREA DE NEGÓCIO %1', %3)")
                           .arg(i + 1)
                           .arg(i / AreasPorDepartamento + 1)
                           .arg(i % AreasPorDepartamento + 1);
                   });
    ok = ok &&
         inserirEmLotes(
             c,
             QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, "
                            "ID_CONTROLADOR, TITULO_PROCESSO, FINALIDADE_PROCESSO, ORDEM) VALUES "),
             atividades, [](int i) {
                 const bool curta = i % 7 == 0;
                 return QStringLiteral("(%1, 1, %2, 1, '%3', '%4', %5)")
                     .arg(i + 1)
                     .arg(i / AtividadesPorArea + 1)
                     .arg(curta ? QStringLiteral("Ativ %1").arg(i)
                                : QStringLiteral("Atividade de tratamento %1").arg(i))
                     .arg(curta ? QStringLiteral("Curta")
                                : QStringLiteral("Finalidade do tratamento dos dados pessoais %1").arg(i))
                     .arg(i % AtividadesPorArea + 1);
             });
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                                  "CHK_MD, DET_MD) VALUES "),
                   mapeamentos, [](int i) {
                       const int atv = i / MapeamentosPorAtividade + 1;
                       const int pilar = i % 7 + 1;
                       const QString det = i % 13 == 0 ? QStringLiteral("'   '")
                                                       : QStringLiteral("'Detalhe do dado %1'").arg(i);
                       return QStringLiteral("(1, %1, %2, %3, %4)")
                           .arg(atv)
                           .arg(pilar)
                           .arg(i % 17 == 0 ? 1 : 0)
                           .arg(det);
                   });
    ok =
        ok && inserirEmLotes(c, QStringLiteral("INSERT INTO blprocesso (ID_PROCESSO, OK_BLPROCESSO) VALUES "),
                             atividades,
                             [](int i) { return QStringLiteral("(%1, %2)").arg(i + 1).arg(i % 5 ? 1 : 0); });
    ok =
        ok && inserirEmLotes(c, QStringLiteral("INSERT INTO msprocesso (ID_PROCESSO, OK_MSPROCESSO) VALUES "),
                             atividades / 2, [](int i) { return QStringLiteral("(%1, 0)").arg(2 * i + 1); });
    ok = ok &&
         inserirEmLotes(c, QStringLiteral("INSERT INTO terprocesso (ID_PROCESSO, LGPD_TERPROCESSO) VALUES "),
                        atividades / 3, [](int i) { return QStringLiteral("(%1, 1)").arg(3 * i + 1); });
    ok =
        ok &&
        c.execRaw(QStringLiteral("ANALYZE TABLE departamento, lotemapeamento, loteprocesso, mapeamentodados, "
                                 "blprocesso, msprocesso, terprocesso"));
    if (!ok)
        return 1;
    std::printf(
        "data: %d functional areas, %d business areas, %d activities, %d mapping rows (loaded in %.1f s)\n",
        Departamentos, areas, atividades, mapeamentos, carga.elapsed() / 1000.0);

    const Medida funcionais = medir(c, NivelResumo::AreaFuncional, 1,
                                    QStringLiteral("SELECT * FROM departamento WHERE ID_CONTROLADOR = :PARAM "
                                                   "ORDER BY NOME_DEP, ID_DEP"));
    const Medida negocio = medir(c, NivelResumo::AreaNegocio, Departamentos / 2,
                                 QStringLiteral("SELECT * FROM lotemapeamento WHERE ID_DEP = :PARAM "
                                                "ORDER BY TITULO_LOTEMAP, ID_LOTEMAP"));
    const Medida atividadesArea = medir(c, NivelResumo::Atividade, areas / 2,
                                        QStringLiteral("SELECT * FROM loteprocesso WHERE ID_LOTEMAP = :PARAM "
                                                       "ORDER BY ORDEM, ID_PROCESSO"));
    std::printf("rounds: %d (medians); rows: %d functional areas, %d business areas, %d activities\n", Rounds,
                funcionais.linhas, negocio.linhas, atividadesArea.linhas);
    // the functional-area list reads the whole controller; the others one area
    const QByteArray escopo = QStringLiteral("%1 activities").arg(atividades).toUtf8();
    relatar(("functional-area list, " + escopo).constData(), funcionais.resumo, "ms",
            escala == 1 ? Alvo::ate(100, 10) : Alvo::ate(1000), funcionais.simples);
    relatar(("business-area list, " + escopo).constData(), negocio.resumo, "ms", Alvo::ate(100, 10),
            negocio.simples);
    relatar(("activity list, " + escopo).constData(), atividadesArea.resumo, "ms", Alvo::ate(100, 10),
            atividadesArea.simples);
    return 0;
}
