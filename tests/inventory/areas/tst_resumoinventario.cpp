// The inventory's mapping indicators: the one summary statement read per
// functional area, per business area and per activity, with its calculated
// figures, on the test server with ONLY_FULL_GROUP_BY on.

#include "InventarioTeste.h"

#include <QSet>
#include <QTest>

#include <functional>
#include <optional>

#include "Atividades.h"
#include "Connection.h"
#include "CopiaMapeamento.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "MapeamentoDados.h"
#include "MedidasAtividade.h"
#include "ResumoAnterior.h"
#include "ResumoInventario.h"
#include "Sessao.h"

namespace {

using namespace ResumoAnterior;

// The grid's numeric columns, in its order.
QList<qint64> numeros(const LinhaResumo &l, bool comAreas)
{
    // The list follows the grid's column order, the same order as summary_data's expected rows,
    // with OPERACIONAIS first only when comAreas is set.
    const ContadoresMapeamento &c = l.contadores;
    QList<qint64> n;
    // Business-area rows carry no count of areas, so summary compares them against esperado
    // without its first value.
    if (comAreas)
        n << l.totalAreas; // OPERACIONAIS
    // descCurtas and pendRestantes come from the calculated indicators; every other value comes
    // straight from the counters the statement read.
    n << l.totalAtividades << c.pilaresPrevistos << c.pilaresMapeados << c.atencao5W2H
      << l.indicadores.descCurtas << c.areasSemAtividades << c.governancaPrevista << c.governancaMapeada
      << c.atencaoGovernanca << l.indicadores.pendRestantes;
    return n;
}

// The rows of a statement as text, after a line of its columns with the type
// of their values (a count that became a decimal shows there); the server's
// error when it refuses the statement.
QStringList retrato(Connection &c, const QString &sql, const QVariantMap &params, bool *ok)
{
    QStringList out;
    // A refused statement is told apart from an empty result: it gives one line holding the
    // server's error and sets *ok false, while an empty result gives an empty list with *ok true.
    const std::optional<SqlRows> lidas = c.rows(sql, params);
    *ok = lidas.has_value();
    if (!lidas) {
        out << c.lastError();
        return out;
    }
    for (const SqlRow &linha : *lidas) {
        // The header line is written only before the first row, so a statement returning no rows
        // yields no header and its column types are not compared.
        if (out.isEmpty()) {
            QStringList colunas;
            for (int i = 0; i < linha.count(); ++i)
                colunas << linha.columns().at(i) + u':' + QString::fromLatin1(linha.value(i).typeName());
            out << colunas.join(u' ');
        }
        QStringList campos;
        for (const QVariant &v : linha.values())
            campos << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        // Fields are joined with '|', which sameRowsAsReadingTheDetails splits again to pick out
        // one column.
        out << campos.join(u'|');
    }
    return out;
}

} // namespace

class TestResumoInventario : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    // The controller whose functional areas the summary fixtures fill; calculatedFields reads them
    // again later.
    int m_ctl = 0;

    // Fixtures: each builds its rows in a new functional area of m_ctl and
    // returns it.
    using Montagem = std::function<void(BaseInventario &, int ctl, int dep)>;

    // A function-local static map holds the fixtures by name: initTestCase fills it and summary
    // looks up each data row's name, so every row of summary_data needs a fixture registered under
    // exactly the same text, or value() returns an empty function and calling it throws.
    static QMap<QString, Montagem> &montagens()
    {
        static QMap<QString, Montagem> m;
        return m;
    }

    // Registering a name twice keeps the last fixture, since QMap::insert replaces the earlier
    // value.
    static void montagem(const char *nome, Montagem m) { montagens().insert(QString::fromLatin1(nome), m); }

    // Compares the statement's rows, columns and types, as written for each
    // server (both run here) and in each form whatever the controller's share,
    // with both references for each level and key; the rows of the activity
    // lists go to `atividades`.
    void compararComReferencias(const QList<std::pair<NivelResumo, int>> &consultas, const char *quando,
                                QStringList *atividades = nullptr)
    {
        // Every level and key is run for both servers and both forms, each of the four statements
        // compared with both references.
        for (const auto &[nivel, id] : consultas)
            for (ServidorResumo servidor : {ServidorResumo::MariaDB, ServidorResumo::Outro})
                for (FormaResumo forma : {FormaResumo::Passagem, FormaResumo::Consulta}) {
                    // Every statement takes its key through the one parameter PARAM, whatever the
                    // level.
                    const QVariantMap p{{QStringLiteral("PARAM"), id}};
                    bool ok = false;
                    const QStringList agora =
                        retrato(*m_base.org, SqlResumoInventario(nivel, servidor, forma), p, &ok);
                    // QVERIFY2 and QCOMPARE return only from this helper, so callers check
                    // QTest::currentTestFailed before going on.
                    QVERIFY2(ok, qPrintable(agora.value(0)));
                    for (const char *detalhe : {kDetalheFlag, kDetalheTexto}) {
                        const QStringList antes =
                            retrato(*m_base.org, referenciaResumo(nivel, detalhe), p, &ok);
                        QVERIFY2(ok, qPrintable(antes.value(0)));
                        // The warning names the loop values, which the QCOMPARE message that
                        // follows does not show.
                        if (agora != antes)
                            qWarning("%s, level %d, id %d, server %d, form %d, detail %s", quando, int(nivel),
                                     id, int(servidor), int(forma), detalhe);
                        QCOMPARE(agora, antes);
                    }
                    // Only one combination's activity rows are kept, without the header line, so
                    // each activity appears once in `atividades`; the comparisons above already
                    // tie the other combinations to the same references.
                    if (atividades && nivel == NivelResumo::Atividade &&
                        servidor == ServidorResumo::MariaDB && forma == FormaResumo::Passagem)
                        *atividades << agora.mid(1);
                }
    }

private slots:
    void initTestCase()
    {
        // One database serves every test of this class and is only discarded in cleanupTestCase,
        // so rows made by one test stay for the later ones; calculatedFields reads fixtures that
        // summary built.
        QVERIFY(m_base.preparar(QStringLiteral("resumo")));
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));

        // The fixture names double as the data-row names of summary_data and as the names of the
        // functional areas summary creates.
        montagem("empty functional area", [](BaseInventario &, int, int) {});
        montagem("one business area without activity",
                 [](BaseInventario &b, int ctl, int dep) { b.area(ctl, dep, QStringLiteral("COMPRAS")); });
        montagem("fully mapped", [](BaseInventario &b, int ctl, int dep) {
            b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
        });
        montagem("one attention mark", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            // An attention mark on one mapping row of the completed activity; summary_data expects
            // ATENÇÃO 1 and one remaining item for it.
            b.exec(QStringLiteral(
                       "UPDATE mapeamentodados SET CHK_MD = 1 WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 2"),
                   {{QStringLiteral("A"), atv}});
        });
        montagem("blank detail not counted", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            // A detail holding only spaces leaves its pillar unmapped, like the null detail of the
            // next fixture: MAP REALZADOS drops from 6 to 5.
            b.exec(
                QStringLiteral(
                    "UPDATE mapeamentodados SET DET_MD = '   ' WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 7"),
                {{QStringLiteral("A"), atv}});
        });
        montagem("null detail not counted", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(
                QStringLiteral(
                    "UPDATE mapeamentodados SET DET_MD = NULL WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 7"),
                {{QStringLiteral("A"), atv}});
        });
        montagem("a duplicate pillar counted once", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            // Two more rows on pillar 1 must not raise MAP REALZADOS above the 6 expected.
            b.mapeamento(atv, 1, QStringLiteral("outro dado do mesmo pilar"));
            b.mapeamento(atv, 1, QStringLiteral("e mais um"));
        });
        montagem("pillar 3 is not expected", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            // Moving pillar 7's row to pillar 3 loses a mapped pillar, because 3 is not among the
            // six expected: 5 mapped out of 6.
            b.exec(QStringLiteral("UPDATE mapeamentodados SET ID_GRUPO5W2H = 3 WHERE ID_PROCESSO = :A AND "
                                  "ID_GRUPO5W2H = 7"),
                   {{QStringLiteral("A"), atv}});
        });
        montagem("short title and purpose", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            // 9 and 29 characters once trimmed; accents count as one character each
            b.exec(QStringLiteral(
                       "UPDATE loteprocesso SET TITULO_PROCESSO = '  Ação fina  ', "
                       "FINALIDADE_PROCESSO = ' Pagar salários em dia e já!!! ' WHERE ID_PROCESSO = :A"),
                   {{QStringLiteral("A"), atv}});
        });
        // The boundary case: a 10-character title and a 30-character purpose are long enough,
        // while the 9 and 29 of the previous fixture are short.
        montagem("texts of exactly 10 and 30 are not short", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(QStringLiteral(
                       "UPDATE loteprocesso SET TITULO_PROCESSO = 'Ação final', "
                       "FINALIDADE_PROCESSO = 'Pagar salários em dia e já!!!!' WHERE ID_PROCESSO = :A"),
                   {{QStringLiteral("A"), atv}});
        });
        // Null texts count as neither short nor long, so DESC CURTAS stays 0.
        montagem("null title and purpose are not short", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(
                QStringLiteral("UPDATE loteprocesso SET TITULO_PROCESSO = NULL, FINALIDADE_PROCESSO = NULL "
                               "WHERE ID_PROCESSO = :A"),
                {{QStringLiteral("A"), atv}});
        });
        montagem("every governance attention flag", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            // Every governance table gets a row whose flag is the table's own attention value,
            // which summary_data counts as 6 governance attention marks.
            for (const TabelaGovernanca &t : TABELAS_GOVERNANCA)
                b.governanca(atv, t, t.comAtencao);
        });
        montagem("null governance flags mark nothing", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            for (const TabelaGovernanca &t : TABELAS_GOVERNANCA)
                b.governanca(atv, t, QVariant());
        });
        montagem("only one governance table", [](BaseInventario &b, int ctl, int dep) {
            // A plain activity without mapping rows and with only the first governance table: 1 of
            // 6 governance tables mapped and no pillar.
            const int atv = b.atividade(b.area(ctl, dep, QStringLiteral("COMPRAS")),
                                        QStringLiteral("Pagamento da folha mensal"),
                                        QStringLiteral("Pagar os salários dos empregados em dia e por lei"));
            b.governanca(atv, TABELAS_GOVERNANCA[0], 1);
        });
        montagem("nothing mapped", [](BaseInventario &b, int ctl, int dep) {
            b.atividade(b.area(ctl, dep, QStringLiteral("COMPRAS")),
                        QStringLiteral("Pagamento da folha mensal"),
                        QStringLiteral("Pagar os salários dos empregados em dia e por lei"));
        });
        // The empty second business area counts as one area without activities and adds one
        // remaining item.
        montagem("two business areas, one without activity", [](BaseInventario &b, int ctl, int dep) {
            b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.area(ctl, dep, QStringLiteral("VENDAS"));
        });
        // The second activity has no mapping rows, so it doubles what is expected but not what is
        // mapped.
        montagem("two activities, one mapped", [](BaseInventario &b, int ctl, int dep) {
            const int area = b.area(ctl, dep, QStringLiteral("COMPRAS"));
            b.atividadeCompleta(area);
            b.atividade(area, QStringLiteral("Cadastro de fornecedores"),
                        QStringLiteral("Manter os dados de contato dos fornecedores ativos"));
        });
    }

    void cleanupTestCase() { m_base.descartar(); }

    // The test only means something when the server refuses a query that reads
    // a column it does not group by.
    void theSessionRefusesUndeterminedGrouping()
    {
        // The session mode must include the grouping rule, otherwise the comparisons below would
        // not show whether the statements group correctly.
        QVERIFY(m_base.valor(QStringLiteral("SELECT @@SESSION.sql_mode"))
                    .toString()
                    .contains(QStringLiteral("ONLY_FULL_GROUP_BY")));
        // NOME_DEP is neither grouped nor aggregated, so the server must refuse this statement.
        QVERIFY(!m_base.org->exec(
            QStringLiteral("SELECT ID_DEP, NOME_DEP FROM departamento GROUP BY ID_CONTROLADOR")));
    }

    // Per functional area and, for a single business area, per business area:
    // the grid's counters, PERC and STATUS.
    void summary_data()
    {
        QTest::addColumn<QString>("montagem");
        // OPERACIONAIS, ATIVIDADES, MAP PREVISTOS, MAP REALZADOS, ATENÇÃO, DESC CURTAS,
        // NÃO DEFINIDAS, GOV PREVISTAS, GOV MAPEADAS, ATENCAO GOV, PENDÊNCIAS
        QTest::addColumn<QList<qint64>>("esperado");
        QTest::addColumn<QString>("perc");
        QTest::addColumn<QString>("status");

        // Each row is named after its fixture and passes that name on, which is how summary finds
        // the fixture to build.
        auto linha = [](const char *nome, QList<qint64> n, const char *perc, const char *status) {
            QTest::newRow(nome) << QString::fromLatin1(nome) << n << QString::fromUtf8(perc)
                                << QString::fromUtf8(status);
        };
        // With nothing to count every counter is 0 and the percentage is shown as "-".
        linha("empty functional area", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "-", "Não Mapeado");
        linha("one business area without activity", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, "-", "Não Mapeado");
        // Worked example: pending are 6 pillars expected plus 6 governance tables expected plus
        // attention marks, short texts and areas without activity, 12 here; 6 + 6 = 12 are mapped,
        // so 0 remain and 12/12 gives 100,00%.
        linha("fully mapped", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%", "Mapeado");
        // One attention mark makes 13 pending against 12 mapped: 1 remains and 12/13 gives 92,31%.
        linha("one attention mark", {1, 1, 6, 6, 1, 0, 0, 6, 6, 0, 1}, "92,31%", "Parcial");
        // 12 pending, 5 + 6 = 11 mapped: 1 remains and 11/12 gives 91,67%.
        linha("blank detail not counted", {1, 1, 6, 5, 0, 0, 0, 6, 6, 0, 1}, "91,67%", "Parcial");
        linha("null detail not counted", {1, 1, 6, 5, 0, 0, 0, 6, 6, 0, 1}, "91,67%", "Parcial");
        linha("a duplicate pillar counted once", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%", "Mapeado");
        linha("pillar 3 is not expected", {1, 1, 6, 5, 0, 0, 0, 6, 6, 0, 1}, "91,67%", "Parcial");
        // short texts are pending but do not change the status of an area
        linha("short title and purpose", {1, 1, 6, 6, 0, 2, 0, 6, 6, 0, 2}, "85,71%", "Mapeado");
        // The row above has 12 + 2 = 14 pending and 12 mapped, so 12/14 gives 85,71%; here the
        // texts sit exactly on the limits and count as long.
        linha("texts of exactly 10 and 30 are not short", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%",
              "Mapeado");
        linha("null title and purpose are not short", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%",
              "Mapeado");
        // Six attention marks make 18 pending against 12 mapped: 6 remain and 12/18 gives 66,67%.
        linha("every governance attention flag", {1, 1, 6, 6, 0, 0, 0, 6, 6, 6, 6}, "66,67%", "Parcial");
        linha("null governance flags mark nothing", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%", "Mapeado");
        // 12 pending and only the one governance table mapped: 11 remain and 1/12 gives 8,33%.
        linha("only one governance table", {1, 1, 6, 0, 0, 0, 0, 6, 1, 0, 11}, "8,33%", "Parcial");
        // In these rows "-" appears exactly where neither a pillar nor a governance table is
        // mapped, even with items pending, and goes with "Não Mapeado".
        linha("nothing mapped", {1, 1, 6, 0, 0, 0, 0, 6, 0, 0, 12}, "-", "Não Mapeado");
        // 13 pending (12 plus the area without activity) and 1 remaining give 92,31%, yet the
        // status stays Mapeado: the missing activity is pending without making the functional area
        // Parcial.
        linha("two business areas, one without activity", {2, 1, 6, 6, 0, 0, 1, 6, 6, 0, 1}, "92,31%",
              "Mapeado");
        // Two activities double what is expected to 24 against 12 mapped, giving 50,00%.
        linha("two activities, one mapped", {1, 2, 12, 6, 0, 0, 0, 12, 6, 0, 12}, "50,00%", "Parcial");
    }
    void summary()
    {
        QFETCH(QString, montagem);
        QFETCH(QList<qint64>, esperado);
        QFETCH(QString, perc);
        QFETCH(QString, status);

        // A new functional area per row, named after the fixture, so rows that earlier data rows
        // left in the shared database stay out of this one's counts.
        const int dep = m_base.departamento(m_ctl, montagem);
        montagens().value(montagem)(m_base, m_ctl, dep);

        QString erro;
        const QVector<LinhaResumo> funcionais =
            LerResumo(*m_base.org, NivelResumo::AreaFuncional, m_ctl, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        const auto it = std::find_if(funcionais.cbegin(), funcionais.cend(),
                                     [dep](const LinhaResumo &l) { return l.id == dep; });
        QVERIFY(it != funcionais.cend());
        QCOMPARE(it->nome, montagem);
        QCOMPARE(numeros(*it, true), esperado);
        QCOMPARE(it->indicadores.percMap, perc);
        QCOMPARE(it->status, status);
        // A numeric percentage for the graph exists exactly when the text is not "-".
        QCOMPARE(it->indicadores.percMapGrafico.has_value(), perc != QStringLiteral("-"));

        // A functional area of one business area reads the same per business area.
        const QVector<LinhaResumo> areas = LerResumo(*m_base.org, NivelResumo::AreaNegocio, dep, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        // The business-area list has as many rows as the OPERACIONAIS count; only the fixtures
        // with a single business area are compared field by field.
        QCOMPARE(areas.size(), int(esperado.at(0)));
        if (areas.size() == 1) {
            QCOMPARE(numeros(areas.at(0), false), esperado.mid(1));
            QCOMPARE(areas.at(0).indicadores.percMap, perc);
            QCOMPARE(areas.at(0).status, status);
        }
    }

    // Only the controller's functional areas, by name; business areas of another
    // controller or outside any functional area count nowhere; the business
    // areas by title.
    void scopeAndOrder()
    {
        // A controller apart from m_ctl, so its list holds only the two functional areas made
        // here.
        const int ctl = m_base.controlador(QStringLiteral("BETA"));
        const int outro = m_base.controlador(QStringLiteral("GAMA"));
        const int rh = m_base.departamento(ctl, QStringLiteral("RH"));
        const int adm = m_base.departamento(ctl, QStringLiteral("ADMINISTRATIVO"));
        m_base.atividadeCompleta(m_base.area(ctl, rh, QStringLiteral("VENDAS")));
        m_base.area(ctl, rh, QStringLiteral("COMPRAS"));
        // Key 0 puts the area under no functional area; it must count neither in RH nor in
        // ADMINISTRATIVO.
        m_base.atividadeCompleta(m_base.area(ctl, 0 /* under no functional area */, QStringLiteral("SOLTA")));
        // The same names under another controller, which must not reach BETA's RH.
        m_base.atividadeCompleta(
            m_base.area(outro, m_base.departamento(outro, QStringLiteral("RH")), QStringLiteral("VENDAS")));

        const QVector<LinhaResumo> funcionais = LerResumo(*m_base.org, NivelResumo::AreaFuncional, ctl);
        QCOMPARE(funcionais.size(), 2);
        // Ordered by name, so ADMINISTRATIVO comes before RH although it was made later.
        QCOMPARE(funcionais.at(0).id, adm);
        QCOMPARE(funcionais.at(1).id, rh);
        // RH: 2 business areas and 1 activity (the one in VENDAS), with COMPRAS counted as the
        // area without activities and as the one remaining item.
        QCOMPARE(numeros(funcionais.at(1), true), (QList<qint64>{2, 1, 6, 6, 0, 0, 1, 6, 6, 0, 1}));
        // A functional area with no business area is still listed, with 0 areas.
        QCOMPARE(funcionais.at(0).totalAreas, qint64(0));

        const QVector<LinhaResumo> areas = LerResumo(*m_base.org, NivelResumo::AreaNegocio, rh);
        QCOMPARE(areas.size(), 2);
        // Business areas come by title, COMPRAS before VENDAS, not in the order they were made.
        QCOMPARE(areas.at(0).nome, QStringLiteral("COMPRAS"));
        QCOMPARE(areas.at(1).nome, QStringLiteral("VENDAS"));
        QCOMPARE(areas.at(0).status, QStringLiteral("Não Mapeado"));
        QCOMPARE(areas.at(1).status, QStringLiteral("Mapeado"));
    }

    // Per activity: six expected of each kind, and "Mapeado" also asks for texts
    // that are long enough.
    void activities_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("finalidade");
        QTest::addColumn<bool>("completa");
        QTest::addColumn<bool>("detalheEmBrancoComAtencao");
        // MAP REALZADOS, ATENÇÃO, DESC CURTAS, GOV MAPEADAS, ATENCAO GOV, PENDÊNCIAS
        QTest::addColumn<QList<qint64>>("esperado");
        QTest::addColumn<QString>("perc");
        QTest::addColumn<QString>("status");

        const QString longo = QStringLiteral("Pagamento da folha mensal");
        const QString proposito = QStringLiteral("Pagar os salários dos empregados em dia e por lei");
        QTest::newRow("nothing mapped")
            << longo << proposito << false << false << QList<qint64>{0, 0, 0, 0, 0, 12} << "-"
            << QStringLiteral("Não Mapeado");
        QTest::newRow("nothing mapped, short texts")
            << QStringLiteral("Folha") << QStringLiteral("Pagar") << false << false
            << QList<qint64>{0, 0, 2, 0, 0, 14} << "-" << QStringLiteral("Não Mapeado");
        QTest::newRow("fully mapped")
            << longo << proposito << true << false << QList<qint64>{6, 0, 0, 6, 0, 0} << "100,00%"
            << QStringLiteral("Mapeado");
        QTest::newRow("fully mapped, short title")
            << QStringLiteral("Folha") << proposito << true << false << QList<qint64>{6, 0, 1, 6, 0, 1}
            << "92,31%" << QStringLiteral("Parcial");
        QTest::newRow("blank detail flagged: not mapped, still attention")
            << longo << proposito << true << true << QList<qint64>{5, 1, 0, 6, 0, 2} << "84,62%"
            << QStringLiteral("Parcial");
    }
    void activities()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, finalidade);
        QFETCH(bool, completa);
        QFETCH(bool, detalheEmBrancoComAtencao);
        QFETCH(QList<qint64>, esperado);
        QFETCH(QString, perc);
        QFETCH(QString, status);

        const int area = m_base.area(m_ctl, m_base.departamento(m_ctl, QStringLiteral("ATIVIDADES")),
                                     QStringLiteral("ÁREA"));
        // an earlier activity, ordered before
        m_base.atividade(area, QStringLiteral("Anterior"), QVariant(), {{QStringLiteral("ORDEM"), 1}});
        int atv = 0;
        // The complete activity is then given the row's purpose and ORDEM 2, so in both branches
        // it is listed second, after "Anterior".
        if (completa) {
            atv = m_base.atividadeCompleta(area, titulo);
            m_base.exec(QStringLiteral("UPDATE loteprocesso SET FINALIDADE_PROCESSO = :F, ORDEM = 2 "
                                       "WHERE ID_PROCESSO = :A"),
                        {{QStringLiteral("F"), finalidade}, {QStringLiteral("A"), atv}});
        } else {
            atv = m_base.atividade(area, titulo, finalidade, {{QStringLiteral("ORDEM"), 2}});
        }
        // Pillar 4's detail becomes blanks with an attention mark: the pillar stops counting as
        // mapped (5) while the mark still counts (1); 6 + 6 + 1 = 13 pending against 11 mapped
        // leaves 2, and 11/13 gives 84,62%.
        if (detalheEmBrancoComAtencao)
            m_base.exec(QStringLiteral("UPDATE mapeamentodados SET DET_MD = '  ', CHK_MD = 1 "
                                       "WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 4"),
                        {{QStringLiteral("A"), atv}});

        // Through the dataset the activity list uses, calculated fields included.
        Dataset lista(m_base.org.get());
        // ConfigurarResumo sets the level's statement and calculated fields; AbrirResumo then
        // opens it on the business area's key.
        ConfigurarResumo(lista, NivelResumo::Atividade);
        QVERIFY2(AbrirResumo(lista, NivelResumo::Atividade, area), qPrintable(lista.lastError()));
        // Two rows: "Anterior" first, then the activity under test.
        QCOMPARE(lista.recordCount(), 2);
        QCOMPARE(lista.value(QStringLiteral("TITULO_PROCESSO")).toString(), QStringLiteral("Anterior"));
        lista.next();
        QCOMPARE(lista.value(QStringLiteral("ID_PROCESSO")).toInt(), atv);
        QCOMPARE(lista.value(QStringLiteral("TOTAL_PILARES_5W2H_PREVISTOS")).toInt(), 6);
        QCOMPARE(lista.value(QStringLiteral("TOTAL_PILARES_GOV_PREVISTOS")).toInt(), 6);
        const QList<qint64> lidos{lista.value(QStringLiteral("TOTAL_PILARES_5W2H_MAPEADOS")).toLongLong(),
                                  lista.value(QStringLiteral("TOTAL_PONTOS_ATENCAO_5W2H")).toLongLong(),
                                  lista.value(QStringLiteral("DESC_CURTAS")).toLongLong(),
                                  lista.value(QStringLiteral("TOTAL_PILARES_GOV_MAPEADOS")).toLongLong(),
                                  lista.value(QStringLiteral("TOTAL_PONTOS_ATENCAO_GOV")).toLongLong(),
                                  lista.value(QStringLiteral("PEND_RETANTES")).toLongLong()};
        QCOMPARE(lidos, esperado);
        QCOMPARE(lista.value(QStringLiteral("PERCMAP")).toString(), perc);
        QCOMPARE(lista.value(QStringLiteral("STATUS_MAPEAMENTO")).toString(), status);
    }

    // The statement reads the detail through the flag the server keeps beside
    // it; it gives the rows the per-activity statement gave, reading the flag or
    // the details, on every level, for details that are null, empty, spaces
    // only, a newline or a tab only, or text, with attention marks 0, 1 and null
    // on every pillar, and again once the details have changed.
    void sameRowsAsReadingTheDetails()
    {
        // A controller of its own, so the levels read only the rows made here.
        const int ctl = m_base.controlador(QStringLiteral("COMPARACAO"));
        const QList<int> deps{m_base.departamento(ctl, QStringLiteral("COMPRAS")),
                              m_base.departamento(ctl, QStringLiteral("PESSOAL")),
                              m_base.departamento(ctl, QStringLiteral("SEM ÁREAS"))};
        // Four business areas, but the loop below uses only the first three (i % 3), so SEM
        // ATIVIDADES never gets an activity and SEM ÁREAS never gets a business area.
        const QList<int> areas{m_base.area(ctl, deps[0], QStringLiteral("FORNECEDORES")),
                               m_base.area(ctl, deps[0], QStringLiteral("PEDIDOS")),
                               m_base.area(ctl, deps[1], QStringLiteral("FOLHA")),
                               m_base.area(ctl, deps[1], QStringLiteral("SEM ATIVIDADES"))};
        // A null value and an empty text are separate cases, beside spaces, a newline and a tab
        // alone, and two texts, one of them padded with spaces.
        const QVariantList detalhes{QVariant(),
                                    QString(),
                                    QStringLiteral("   "),
                                    QStringLiteral("\n"),
                                    QStringLiteral("\t"),
                                    QStringLiteral("  dados cadastrais  "),
                                    QStringLiteral("x")};
        const QVariantList marcas{0, 1, QVariant()};
        // 0 to 7 mapping rows an activity, so some have none
        for (int i = 0; i < 42; ++i) {
            // Worked example: i = 5 goes to the third area, titled "Curta 5", which is short, gets
            // a purpose because 5 % 4 is not 0, and gets 5 mapping rows on pillars 6, 1, 3, 5 and
            // 7.
            const int atv = m_base.atividade(
                areas[i % 3],
                i % 5 ? QStringLiteral("Atividade de tratamento %1").arg(i)
                      : QStringLiteral("Curta %1").arg(i),
                i % 4 ? QVariant(QStringLiteral("Finalidade longa o bastante do tratamento %1").arg(i))
                      : QVariant(),
                {{QStringLiteral("ORDEM"), i}});
            // i % 8 rows, from 0 to 7; the pillar formula covers 1 to 7, so pillar 3 and repeated
            // pillars occur too.
            for (int j = 0; j < i % 8; ++j)
                m_base.mapeamento(atv, (i + 2 * j) % 7 + 1, detalhes[(i + j) % detalhes.size()],
                                  marcas[(i * j + j) % marcas.size()]);
            // Every third activity gets one governance row, on table i % 6, with flag i % 2.
            if (i % 3 == 0)
                m_base.governanca(atv, TABELAS_GOVERNANCA[i % 6], i % 2);
        }
        m_base.atividadeCompleta(areas[0]);

        // the distinct numbers of mapped pillars of the activities
        QSet<QString> pilares;
        // Built as a lambda so the same levels can be compared again after the update below; each
        // run empties and refills `pilares`.
        auto compara = [&](const char *quando) {
            QList<std::pair<NivelResumo, int>> consultas{{NivelResumo::AreaFuncional, ctl}};
            for (int dep : deps)
                consultas.append({NivelResumo::AreaNegocio, dep});
            for (int area : areas)
                consultas.append({NivelResumo::Atividade, area});
            pilares.clear();
            QStringList atividades;
            compararComReferencias(consultas, quando, &atividades);
            for (const QString &linha : atividades)
                pilares << linha.section(u'|', 7, 7); // TOTAL_PILARES_5W2H_MAPEADOS
        };
        compara("as written");
        // Once a comparison has failed, the checks below would only repeat the failure.
        if (QTest::currentTestFailed())
            return;
        // Three functional areas, including SEM ÁREAS, which has no business area.
        QCOMPARE(LerResumo(*m_base.org, NivelResumo::AreaFuncional, ctl).size(), deps.size());
        // the fixture reaches from no pillar to all six
        QVERIFY2(pilares.contains(QStringLiteral("0")) && pilares.contains(QStringLiteral("6")) &&
                     pilares.size() >= 5,
                 qPrintable(QStringList(pilares.cbegin(), pilares.cend()).join(u',')));

        // the server follows every change of a detail: blanks become text, text becomes blanks
        m_base.exec(
            QStringLiteral("UPDATE mapeamentodados M JOIN loteprocesso P ON P.ID_PROCESSO = M.ID_PROCESSO "
                           "SET M.DET_MD = CASE WHEN M.DET_MD IS NULL OR TRIM(M.DET_MD) = '' "
                           "THEN 'preenchido depois' WHEN M.ID_MD % 2 = 0 THEN '  ' ELSE NULL END "
                           "WHERE P.ID_CONTROLADOR = :C"),
            {{QStringLiteral("C"), ctl}});
        compara("after the details changed");
    }

    // Rows the bench data lacks: a second controller whose business area hangs
    // off this controller's functional area (and one of this controller off the
    // second's), a business area under no functional area, a functional area
    // without business areas, an activity recorded for the other controller,
    // several rows of one governance table for an activity, mapping rows without
    // a pillar or a mark, null texts, flags and orders, equal names and titles.
    void sameRowsOnUnusualRows()
    {
        const int ctl = m_base.controlador(QStringLiteral("DELTA"));
        const int outro = m_base.controlador(QStringLiteral("EPSILON"));
        const int dep = m_base.departamento(ctl, QStringLiteral("IGUAL"));
        // A second functional area with the same name as dep.
        const int gemeo = m_base.departamento(ctl, QStringLiteral("IGUAL"));
        // Made with a name, which the next statement makes null.
        const int semNome = m_base.departamento(ctl, QStringLiteral("x"));
        m_base.exec(QStringLiteral("UPDATE departamento SET NOME_DEP = NULL WHERE ID_DEP = :D"),
                    {{QStringLiteral("D"), semNome}});
        const int depOutro = m_base.departamento(outro, QStringLiteral("DO OUTRO"));

        // Two business areas with the same title.
        const int a1 = m_base.area(ctl, dep, QStringLiteral("MESMA"));
        const int a2 = m_base.area(ctl, dep, QStringLiteral("MESMA"));
        m_base.area(ctl, dep, QStringLiteral("SEM ATIVIDADES"));
        // Recorded for EPSILON but hung under DELTA's functional area; cruzada is the reverse.
        const int alheia = m_base.area(outro, dep, QStringLiteral("DO OUTRO AQUI"));
        const int cruzada = m_base.area(ctl, depOutro, QStringLiteral("DESTE NO OUTRO"));
        const int solta = m_base.area(ctl, 0, QStringLiteral("SOLTA"));
        // Under the twin functional area, with its title then made null.
        const int nula = m_base.area(ctl, gemeo, QStringLiteral("x"));
        m_base.exec(QStringLiteral("UPDATE lotemapeamento SET TITULO_LOTEMAP = NULL WHERE ID_LOTEMAP = :A"),
                    {{QStringLiteral("A"), nula}});

        // several rows of a table: the table counts once, each flag counts
        const int repetida = m_base.atividadeCompleta(a1);
        // Two rows of table 0 with flag 0, and two of table 1 with flags 1 and null.
        m_base.governanca(repetida, TABELAS_GOVERNANCA[0], 0);
        m_base.governanca(repetida, TABELAS_GOVERNANCA[0], 0);
        m_base.governanca(repetida, TABELAS_GOVERNANCA[1], 1);
        m_base.governanca(repetida, TABELAS_GOVERNANCA[1], QVariant());
        // An activity with a null purpose and a null order, whose title 'x' the next statement
        // makes null.
        m_base.atividade(a1, QStringLiteral("x"), QVariant(), {{QStringLiteral("ORDEM"), QVariant()}});
        m_base.exec(QStringLiteral("UPDATE loteprocesso SET TITULO_PROCESSO = NULL WHERE ID_LOTEMAP = :A "
                                   "AND TITULO_PROCESSO = 'x'"),
                    {{QStringLiteral("A"), a1}});
        m_base.atividadeCompleta(a1, QStringLiteral("Gravada para o outro controlador"));
        // A complete activity of a1 whose controller is then changed to EPSILON.
        m_base.exec(QStringLiteral("UPDATE loteprocesso SET ID_CONTROLADOR = :O WHERE TITULO_PROCESSO = "
                                   "'Gravada para o outro controlador'"),
                    {{QStringLiteral("O"), outro}});

        const int avulsa = m_base.atividade(a2, QStringLiteral("Pilares sem número"),
                                            QStringLiteral("Finalidade longa o bastante para não ser curta"));
        // The mapping row made here is then given a null pillar.
        m_base.mapeamento(avulsa, 0, QStringLiteral("pilar zero"), QVariant());
        m_base.exec(QStringLiteral("UPDATE mapeamentodados SET ID_GRUPO5W2H = NULL WHERE ID_PROCESSO = :A"),
                    {{QStringLiteral("A"), avulsa}});
        // Pillar 3, outside the six expected, with a mark.
        m_base.mapeamento(avulsa, 3, QStringLiteral("pilar 3"), 1);
        m_base.mapeamento(avulsa, 5, QStringLiteral("pilar 5"), QVariant());
        // A second, blank row on pillar 5, carrying the mark the first one lacks.
        m_base.mapeamento(avulsa, 5, QStringLiteral("   "), 1);
        m_base.governanca(avulsa, TABELAS_GOVERNANCA[5], QVariant());

        // Each unusual business area gets a complete activity, so it has something to count.
        for (int area : {alheia, cruzada, solta, nula})
            m_base.atividadeCompleta(area);

        QList<std::pair<NivelResumo, int>> consultas{{NivelResumo::AreaFuncional, ctl},
                                                     {NivelResumo::AreaFuncional, outro}};
        // Key 0 asks for the business areas under no functional area.
        for (int d : {dep, gemeo, semNome, depOutro, 0})
            consultas.append({NivelResumo::AreaNegocio, d});
        for (int area : {a1, a2, alheia, cruzada, solta, nula})
            consultas.append({NivelResumo::Atividade, area});
        compararComReferencias(consultas, "unusual rows");
    }

    // Two controllers of very different sizes in one database: the large one's
    // functional-area list reads in one pass, the small one's by lookups, each
    // dataset switching as it opens another controller; both forms give both
    // controllers the same rows (compararComReferencias runs both forms).
    void eachControllerItsOwnForm()
    {
        const int grande = m_base.controlador(QStringLiteral("GRANDE"));
        const int pequena = m_base.controlador(QStringLiteral("PEQUENA"));
        const int depGrande = m_base.departamento(grande, QStringLiteral("OPERAÇÕES"));
        const int areaGrande = m_base.area(grande, depGrande, QStringLiteral("PRODUÇÃO"));
        const int depPequena = m_base.departamento(pequena, QStringLiteral("ADMINISTRAÇÃO"));
        const int areaPequena = m_base.area(pequena, depPequena, QStringLiteral("FOLHA"));
        m_base.atividadeCompleta(areaGrande);
        m_base.atividadeCompleta(areaPequena);
        m_base.atividade(areaPequena, QStringLiteral("Curta"), QVariant());
        // the large controller gets more activities than the rest of the database, in one statement
        const int outras =
            m_base
                .valor(QStringLiteral("SELECT COUNT(*) FROM loteprocesso WHERE ID_CONTROLADOR <> :C"),
                       {{QStringLiteral("C"), grande}})
                .toInt();
        QStringList linhas;
        // outras + 20 rows, more than all the other controllers' activities together.
        for (int i = 0; i < outras + 20; ++i)
            linhas << QStringLiteral(
                          "(1, %1, %2, 'Atividade de produção %3', 'Finalidade da produção número %3')")
                          .arg(areaGrande)
                          .arg(grande)
                          .arg(i);
        // One multi-row INSERT; its values are only ids and fixed text built by arg().
        QVERIFY(m_base.org->execRaw(QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, ID_LOTEMAP, "
                                                   "ID_CONTROLADOR, TITULO_PROCESSO, FINALIDADE_PROCESSO) "
                                                   "VALUES ") +
                                    linhas.join(u',')));

        // The form is chosen per controller: Passagem for the large one, Consulta for the small
        // one.
        QCOMPARE(FormaResumoDe(*m_base.org, grande), FormaResumo::Passagem);
        QCOMPARE(FormaResumoDe(*m_base.org, pequena), FormaResumo::Consulta);
        Dataset ds(m_base.org.get());
        ConfigurarResumo(ds, NivelResumo::AreaFuncional);
        // The same dataset opens small, large, then small again, so it has to switch its statement
        // in both directions.
        for (const auto &[ctl, forma] :
             {std::pair{pequena, FormaResumo::Consulta}, std::pair{grande, FormaResumo::Passagem},
              std::pair{pequena, FormaResumo::Consulta}}) {
            QVERIFY2(AbrirResumo(ds, NivelResumo::AreaFuncional, ctl), qPrintable(ds.lastError()));
            QCOMPARE(ds.sql(),
                     SqlResumoInventario(NivelResumo::AreaFuncional, ServidorResumo::MariaDB, forma));
            QCOMPARE(ds.recordCount(), 1);
            // Large: the outras + 20 inserted plus its complete activity, outras + 21; small: its
            // complete activity and "Curta", 2.
            QCOMPARE(ds.value(QStringLiteral("TOTAL_ATIVIDADES")).toInt(), ctl == grande ? outras + 21 : 2);
            // "Curta" has 5 characters, so it is short; none of the large controller's titles is.
            QCOMPARE(ds.value(QStringLiteral("TOTAL_TITULO_CURTO")).toInt(), ctl == grande ? 0 : 1);
        }
        compararComReferencias({{NivelResumo::AreaFuncional, grande},
                                {NivelResumo::AreaFuncional, pequena},
                                {NivelResumo::AreaNegocio, depPequena},
                                {NivelResumo::Atividade, areaPequena}},
                               "two controllers of very different sizes");
        // the other tests' controllers keep their share
        QVERIFY(m_base.org->exec(QStringLiteral("DELETE FROM controlador WHERE ID_CONTROLADOR IN (:G, :P)"),
                                 {{QStringLiteral("G"), grande}, {QStringLiteral("P"), pequena}}));
    }

    // The lists follow each save that changes what they count, at once, whoever
    // writes: the program's saves (mapping items, measures, a copy of the area's
    // mapping, a row removed as the windows remove it, an activity removed) and
    // rows changed by hand (a mapping row moved to another activity, an activity
    // moved to another business area of another functional area). After each,
    // every level equals both references and the controller's list changed.
    void figuresFollowEverySave()
    {
        const int ctl = m_base.controlador(QStringLiteral("GRAVACOES"));
        const int dep = m_base.departamento(ctl, QStringLiteral("OPERAÇÕES"));
        const int depOutro = m_base.departamento(ctl, QStringLiteral("APOIO"));
        const int area = m_base.area(ctl, dep, QStringLiteral("COMPRAS"));
        const int outra = m_base.area(ctl, depOutro, QStringLiteral("VENDAS"));
        const int modelo = m_base.atividadeCompleta(area, QStringLiteral("Modelo da área de compras"));
        const int atv =
            m_base.atividade(area, QStringLiteral("Cadastro de fornecedores"),
                             QStringLiteral("Manter os dados de contato dos fornecedores ativos"));
        // Each item gets a detail as well, its name in lower case.
        auto item = [&](int pilar, const QString &nome) {
            const int id = m_base.item(pilar, nome);
            m_base.exec(QStringLiteral("UPDATE item5w2h SET DET_ITEM5W2H = :D WHERE ID_ITEM5W2H = :I"),
                        {{QStringLiteral("D"), nome.toLower()}, {QStringLiteral("I"), id}});
            return id;
        };
        const int contato = item(2, QStringLiteral("CONTATO"));
        const int prazo = item(4, QStringLiteral("PRAZO"));
        const int medida = m_base.inserir(QStringLiteral("medidaseguranca"),
                                          {{QStringLiteral("DESC_MS"), QStringLiteral("CRIPTOGRAFIA")},
                                           {QStringLiteral("DET_MS"), QStringLiteral("Dados cifrados")}});
        // The program's globals and session level are set here, before the program's save
        // functions below run.
        nID_Controlador = ctl;
        nID_Licenciado = 1;
        Sessao::definirNivel(1);
        // removes the activity's first row of the table as a window does
        auto remove = [&](const QString &tabela, const QString &chave, const QString &onde) {
            Dataset ds(m_base.org.get());
            ds.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(tabela, onde, chave));
            ds.setUpdateTable(tabela, chave);
            // Returns false when the select fails or finds no row, so a step with nothing to
            // remove fails its QVERIFY2.
            if (!ds.open() || ds.eof())
                return false;
            return ds.remove();
        };

        // The steps run in order on the same rows, each building on the state the previous one
        // left, and each must change the controller's list, so a step that leaves every figure as
        // it was fails.
        const QList<std::pair<const char *, std::function<bool()>>> gravacoes{
            {"items mapped", [&] { return IncluirItens(*m_base.org, atv, 2, {contato}) == 1; }},
            {"measures added",
             [&] {
                 return AdicionarMedidas(*m_base.org, {atv, area, ctl, 1}, {medida}, nullptr).size() == 1;
             }},
            {"the area's mapping copied",
             [&] {
                 // Maps an item on modelo's pillar 4 first; the copy must then bring at least one
                 // mapping row.
                 return IncluirItens(*m_base.org, modelo, 4, {prazo}) == 1 &&
                        CopiarMapeamentoArea(*m_base.org, atv).mapeamentos > 0;
             }},
            {"a mapping row removed",
             [&] {
                 // Removes atv's first pillar-4 row, which exists only if an earlier step gave atv
                 // one.
                 return remove(QStringLiteral("mapeamentodados"), QStringLiteral("ID_MD"),
                               QStringLiteral("ID_PROCESSO = %1 AND ID_GRUPO5W2H = 4").arg(atv));
             }},
            {"a governance row removed",
             [&] {
                 return remove(QStringLiteral("blprocesso"), QStringLiteral("ID_BLPROCESSO"),
                               QStringLiteral("ID_PROCESSO = %1").arg(modelo));
             }},
            {"a mapping row moved to another activity",
             [&] {
                 // The moved rows also get an attention mark.
                 return m_base.org->exec(
                     QStringLiteral("UPDATE mapeamentodados SET ID_PROCESSO = :A, CHK_MD = 1 "
                                    "WHERE ID_PROCESSO = :M AND ID_GRUPO5W2H = 1"),
                     {{QStringLiteral("A"), atv}, {QStringLiteral("M"), modelo}});
             }},
            {"an activity moved to another business area",
             [&] {
                 return m_base.org->exec(
                     QStringLiteral("UPDATE loteprocesso SET ID_LOTEMAP = :O WHERE ID_PROCESSO = :M"),
                     {{QStringLiteral("O"), outra}, {QStringLiteral("M"), modelo}});
             }},
            {"an activity removed", [&] { return ExcluirAtividade(*m_base.org, atv); }},
        };
        const QList<std::pair<NivelResumo, int>> consultas{{NivelResumo::AreaFuncional, ctl},
                                                           {NivelResumo::AreaNegocio, dep},
                                                           {NivelResumo::AreaNegocio, depOutro},
                                                           {NivelResumo::Atividade, area},
                                                           {NivelResumo::Atividade, outra}};
        // The controller's functional-area list, compared before and after each step.
        auto lista = [&] {
            bool ok = false;
            return retrato(*m_base.org, SqlResumoInventario(NivelResumo::AreaFuncional),
                           {{QStringLiteral("PARAM"), ctl}}, &ok);
        };
        QStringList antes = lista();
        for (const auto &[oque, grava] : gravacoes) {
            QVERIFY2(grava(), oque);
            compararComReferencias(consultas, oque);
            if (QTest::currentTestFailed())
                return;
            const QStringList depois = lista();
            // A step whose rows are counted must show in the list at once, not only in the
            // per-level comparisons.
            QVERIFY2(depois != antes, oque);
            antes = depois;
        }
    }

    // Nothing but the rows is counted: the database holds no trigger and no
    // table of stored counts, and the lists' datasets get the statement written
    // for the server they are on (the test server is MariaDB).
    void countedFromTheRowsAlone()
    {
        QCOMPARE(m_base
                     .valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE "
                                           "TRIGGER_SCHEMA = DATABASE()"))
                     .toInt(),
                 0);
        QCOMPARE(m_base
                     .valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE "
                                           "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'resumoprocesso'"))
                     .toInt(),
                 0);
        // The test server must be detected as MariaDB for the statement checks below to mean what
        // they say.
        QCOMPARE(ServidorResumoDe(*m_base.org), ServidorResumo::MariaDB);
        for (NivelResumo nivel :
             {NivelResumo::AreaFuncional, NivelResumo::AreaNegocio, NivelResumo::Atividade}) {
            Dataset ds(m_base.org.get());
            ConfigurarResumo(ds, nivel);
            // Each level's dataset gets the MariaDB statement without naming a server, since none
            // is passed here.
            QCOMPARE(ds.sql(), SqlResumoInventario(nivel, ServidorResumo::MariaDB));
        }
        // only the statement that reads the whole controller needs the server's own syntax
        QVERIFY(SqlResumoInventario(NivelResumo::AreaFuncional, ServidorResumo::MariaDB) !=
                SqlResumoInventario(NivelResumo::AreaFuncional, ServidorResumo::Outro));
        QCOMPARE(SqlResumoInventario(NivelResumo::AreaNegocio, ServidorResumo::MariaDB),
                 SqlResumoInventario(NivelResumo::AreaNegocio, ServidorResumo::Outro));
    }

    // The figures calculated from the counters, the functional-area dataset's
    // numeric percentage included.
    void calculatedFields()
    {
        ContadoresMapeamento c;
        c.pilaresPrevistos = c.governancaPrevista = 12;
        c.pilaresMapeados = 7;
        c.governancaMapeada = 5;
        c.atencao5W2H = 2;
        c.atencaoGovernanca = 1;
        c.tituloCurto = 1;
        c.finalidadeCurta = 1;
        c.areasSemAtividades = 3;
        // Worked example: pending are 12 + 12 expected, 2 + 1 attention marks, 1 + 1 short texts
        // and 3 areas without activities, 32 in all; 7 + 5 = 12 are mapped, so 20 remain and 12/32
        // gives 37,50%.
        const IndicadoresMapeamento i = CalcularIndicadores(c);
        QCOMPARE(i.descCurtas, qint64(2));
        QCOMPARE(i.totPendencias, qint64(32));
        QCOMPARE(i.pendRestantes, qint64(20));
        QCOMPARE(i.percMap, QStringLiteral("37,50%"));
        QCOMPARE(*i.percMapGrafico, 37.5);

        Dataset qryDEP(m_base.org.get());
        ConfigurarResumo(qryDEP, NivelResumo::AreaFuncional);
        // Reads the functional areas that summary's data rows left under m_ctl, so it depends on
        // summary running first, which the declaration order of the slots gives.
        QVERIFY2(AbrirResumo(qryDEP, NivelResumo::AreaFuncional, m_ctl), qPrintable(qryDEP.lastError()));
        QVERIFY(qryDEP.locate(QStringLiteral("NOME_DEP"), QStringLiteral("one attention mark")));
        // For "one attention mark", 12 mapped out of 13 pending: the graph value is 1200/13 and
        // the text rounds it to 92,31%.
        QCOMPARE(qryDEP.value(QStringLiteral("PERCMAP")).toString(), QStringLiteral("92,31%"));
        QCOMPARE(qryDEP.value(QStringLiteral("PERCMAPGRAFICO")).toDouble(), 1200.0 / 13.0);
        QCOMPARE(qryDEP.value(QStringLiteral("TOTPENDENCIAS")).toInt(), 13);
        QVERIFY(qryDEP.locate(QStringLiteral("NOME_DEP"), QStringLiteral("nothing mapped")));
        // "nothing mapped" shows "-", and its numeric percentage is null.
        QVERIFY(qryDEP.value(QStringLiteral("PERCMAPGRAFICO")).isNull());
    }
};

QTEST_MAIN(TestResumoInventario)
#include "tst_resumoinventario.moc"
