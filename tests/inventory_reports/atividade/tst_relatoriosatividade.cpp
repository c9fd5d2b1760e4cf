// The synthetic RoPA and the activity's data mapping.

#include "../cadeia/FixturaCadeia.h"
#include "uRelMDAtividade.h"
#include "uRelROPA2.h"

// Runs the synthetic RoPA and the activity mapping report against FixturaCadeia, which leaves atv
// as the current activity. Both forms are built once and shared by every test.
class TestRelatoriosAtividade : public QObject
{
    Q_OBJECT
    FixturaCadeia f;
    std::unique_ptr<TfrmRelROPA2> m_ropa;
    std::unique_ptr<TfrmRelMDAtividade> m_md;

private slots:
    void initTestCase()
    {
        QVERIFY(f.preparar(QStringLiteral("relatv")));
        m_ropa = std::make_unique<TfrmRelROPA2>();
        m_md = std::make_unique<TfrmRelMDAtividade>();
    }
    void cleanupTestCase()
    {
        // The forms are released before the database is discarded.
        m_ropa.reset();
        m_md.reset();
        f.base.descartar();
    }

    void ropaSintetico()
    {
        QString erro;
        // 0 is passed rather than an activity id; semMapeamento instead passes f.vazia explicitly.
        auto doc = m_ropa->Preparar(0, &erro);
        QVERIFY2(doc, qPrintable(erro));
        COMPARE_GOLDEN(doc->dump(), QStringLiteral("ropa_sintetico.txt"));
        const QStringList t = doc->texts();
        QVERIFY(t.contains(QStringLiteral("CONT CONJUN")));
        // three items of pillar 1, NOME mapped twice named once, each followed by "; "
        QVERIFY(t.contains(QStringLiteral("NOME; CPF; E-MAIL; ")));
        QVERIFY(t.contains(QStringLiteral("EMPREGADO; ")));
        QVERIFY(t.contains(QStringLiteral("PÁG: 1")));
        QVERIFY(!t.contains(QStringLiteral("INDICADORES DE RISCOS À PRIVACIDADE")));
        QVERIFY(!t.contains(QStringLiteral("PRINCÍPIOS")));
    }

    // The activity's dates print dd/mm/yyyy whatever the locale (a user's LANG,
    // or none: the C locale).
    void datasIndependemDoIdioma_data() { ReportTest::localeRows(); }
    void datasIndependemDoIdioma()
    {
        QFETCH(QLocale, idioma);
        // The default locale is set before Preparar so the report is built under it. The expected
        // dates come from the fixture's 10/01/2024 and 20/02/2024.
        QLocale::setDefault(idioma);
        QString erro;
        auto doc = m_ropa->Preparar(0, &erro);
        ReportTest::pinEnvironment();
        QVERIFY2(doc, qPrintable(erro));
        const QStringList t = doc->texts();
        QVERIFY2(t.contains(QStringLiteral("10/01/2024")) && t.contains(QStringLiteral("20/02/2024")),
                 qPrintable(t.join(QLatin1Char('|'))));
    }

    void mapeamentoDaAtividade()
    {
        QString erro;
        auto doc = m_md->Preparar(0, &erro);
        QVERIFY2(doc, qPrintable(erro));
        COMPARE_GOLDEN(doc->dump(), QStringLiteral("md_atividade.txt"));
        const QStringList t = doc->texts();
        // The fixture maps NOME twice, as "nome completo" and "nome social". Only "nome completo"
        // is printed, and only once.
        QCOMPARE(t.count(QStringLiteral("nome completo")), 1);
        QVERIFY(!t.contains(QStringLiteral("nome social")));
        QVERIFY(t.contains(QStringLiteral("DESCRIÇÃO DO ITEM")));
    }

    // No mapping rows: no pillar in either report.
    void semMapeamento()
    {
        QString erro;
        // Both reports are prepared for the activity with no mapping rows, and each text list is
        // checked in turn.
        for (const QStringList &t :
             {m_ropa->Preparar(f.vazia, &erro)->texts(), m_md->Preparar(f.vazia, &erro)->texts()})
            QVERIFY(!t.contains(QStringLiteral("QUAIS SÃO OS DADOS?")));
        // Without mapping rows, the RoPA still prints its controller section.
        QVERIFY(m_ropa->Preparar(f.vazia, &erro)->texts().contains(QStringLiteral("CONTROLADOR")));
    }
};

QTEST_MAIN(TestRelatoriosAtividade)
#include "tst_relatoriosatividade.moc"
