// The statements the area and data-subject listings re-run per row, on a real
// server: their rows, their order, and the rows of one controller only.

#include <QTest>

#include "../FixturaRelatorios.h"
#include "ConsultasInventario.h"
#include "ConsultasListagens.h"
#include "GradeResumo.h"

// Test class that runs each listing statement through ConsultasInventario::linhas against the
// fixture's organisation database. consultas_data supplies the statement, its bound parameters,
// the columns to read and the expected rows, and consultas compares them.
class TestConsultasListagens : public QObject
{
    Q_OBJECT
    FixturaRelatorios f;

    // The given columns of every row, "|"-joined.
    QStringList linhas(const QString &sql, const QVariantMap &params, const QStringList &colunas)
    {
        // A failed statement returns the single entry "ERRO" rather than an empty list. Otherwise
        // a broken query would wrongly pass the "area sem atividades" row, which expects no rows.
        QString erro;
        const auto v = ConsultasInventario::linhas(*f.org, sql, params, &erro);
        if (!v) {
            qWarning("%s", qPrintable(erro));
            return {QStringLiteral("ERRO")};
        }
        QStringList out;
        for (const QVariantMap &l : *v) {
            QStringList campos;
            for (const QString &c : colunas)
                campos << TextoValorInventario(l.value(c));
            // Fields are joined in the order of colunas. With four columns and an empty third
            // value, the row reads "FOLHA|PAGAMENTO||07/04/2025".
            out << campos.join(u'|');
        }
        return out;
    }

private slots:
    // A failed mount fails initTestCase, and QTest then runs none of the test functions.
    void initTestCase() { QVERIFY(f.montar(QStringLiteral("listagens"))); }
    void cleanupTestCase() { f.descartar(); }

    void consultas_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("colunas");
        QTest::addColumn<QStringList>("esperado");
        // Binds the fixture's controller, so the rows that use it show only that controller's
        // catalogue and mapping rows.
        const QVariantMap ctl{{QStringLiteral("CONTROLADOR"), FixturaRelatorios::Controlador}};
        QTest::newRow("atividades da area por ORDEM")
            << ConsultasListagens::SqlAtividadesDaArea() << QVariantMap{{QStringLiteral("PARAM"), 11}}
            << QStringList{QStringLiteral("ORDEM"), QStringLiteral("TITULO_PROCESSO")}
            << QStringList{QStringLiteral("1|ATENDIMENTO"), QStringLiteral("2|CHAMADOS"),
                           QStringLiteral("3|TRIAGEM")};
        // Area 12 has no activities, so it must give an empty list, which is distinct from the
        // "ERRO" entry that a failed statement gives.
        QTest::newRow("area sem atividades")
            << ConsultasListagens::SqlAtividadesDaArea() << QVariantMap{{QStringLiteral("PARAM"), 12}}
            << QStringList{QStringLiteral("TITULO_PROCESSO")} << QStringList{};
        QTest::newRow("areas da area funcional")
            << ConsultasListagens::SqlAreasDaAreaFuncional() << QVariantMap{{QStringLiteral("PARAM"), 5}}
            << QStringList{QStringLiteral("ORDEM"), QStringLiteral("TITULO_LOTEMAP"),
                           QStringLiteral("DTAEDI_LOTMAP")}
            << QStringList{QStringLiteral("1|SUPORTE|02/02/2024"),
                           QStringLiteral("2|INFRAESTRUTURA|06/02/2024")};
        // Two catalogue items named EMPREGADOS make one category; the other
        // controller's mapping is not read.
        QTest::newRow("categorias") << ConsultasListagens::SqlCategoriasTitulares() << ctl
                                    << QStringList{QStringLiteral("DESC_ITEM5W2H")}
                                    << QStringList{QStringLiteral("CLIENTES"), QStringLiteral("EMPREGADOS")};
        // Every row of both items of the name, by area, then activity; an area
        // without a member gives an empty name.
        QVariantMap empregados = ctl;
        // Here PARAM is the category text, not an id, so items 206 and 207 both contribute rows.
        empregados.insert(QStringLiteral("PARAM"), QStringLiteral("EMPREGADOS"));
        QTest::newRow("entradas da categoria")
            << ConsultasListagens::SqlEntradasCategoria() << empregados
            << QStringList{QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("TITULO_PROCESSO"),
                           QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("DTAVAL_PROCESSO")}
            << QStringList{QStringLiteral("FOLHA|PAGAMENTO||07/04/2025"),
                           QStringLiteral("SUPORTE|CHAMADOS|Carlos Apoio|03/04/2025")};
        QVariantMap item206 = ctl;
        // The same statement family keyed by id 206 returns only SUPORTE|CHAMADOS. The category
        // EMPREGADOS returned that row plus FOLHA|PAGAMENTO.
        item206.insert(QStringLiteral("PARAM"), 206);
        QTest::newRow("entradas de um item")
            << ConsultasListagens::SqlEntradasItem() << item206
            << QStringList{QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("TITULO_PROCESSO")}
            << QStringList{QStringLiteral("SUPORTE|CHAMADOS")};
        // The picker offers each item, also those of areas without a member.
        QTest::newRow("itens do seletor")
            << ConsultasListagens::SqlItensTitulares() << ctl
            << QStringList{QStringLiteral("ID_ITEM5W2H"), QStringLiteral("DESC_ITEM5W2H")}
            << QStringList{QStringLiteral("205|CLIENTES"), QStringLiteral("206|EMPREGADOS"),
                           QStringLiteral("207|EMPREGADOS")};
        // Activity 21 has the same legal basis twice with different laws, and both rows must come
        // back.
        QTest::newRow("bases da atividade")
            << ConsultasListagens::SqlBasesDaAtividade() << QVariantMap{{QStringLiteral("PARAM"), 21}}
            << QStringList{QStringLiteral("DESC_BL"), QStringLiteral("LEICOMP_BLPROCESSO")}
            << QStringList{QStringLiteral("CONSENTIMENTO|Lei A"), QStringLiteral("CONSENTIMENTO|Lei B")};
    }
    void consultas()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, colunas);
        QFETCH(QStringList, esperado);
        // QStringList comparison is order-sensitive, so this also checks the ORDER BY of each
        // statement.
        QCOMPARE(linhas(sql, params, colunas), esperado);
    }
};

QTEST_MAIN(TestConsultasListagens)
#include "tst_consultaslistagens.moc"
