// The activity's legal-basis, evidence and risk reports and the risk report of
// its business area, prepared from the fixture's controller.

#include <QTest>

#include "../RelatoriosTeste.h"
#include "RelatorioInventario.h"
#include "uRelAtividadesBasesLegais.h"
#include "uRelRiscoAreaNegocio.h"
#include "uRelRiscoLote.h"

using namespace RelatoriosTeste;

namespace {
// Expected background colours of the level cells, each compared with the colour fundo reports for
// the word printed on it: BAIXA on Baixo, MUITO ALTO on MuitoAlto, MODERADO on Moderado.
const QColor MuitoAlto(0xF2, 0x00, 0x00);
const QColor Baixo(0x9F, 0xFF, 0xCF);
const QColor Moderado(0xFF, 0xAE, 0x88);
} // namespace

// Qt Test runs these private slots in declaration order against one fixture, so the measures flag
// one slot leaves on the batch form reaches the next; every slot that prints the batch report sets
// the flag itself before preparing.
class TestRelRiscos : public QObject
{
    Q_OBJECT
    FixturaRelatorios f;
    // The four forms live for the whole test case, built once after the fixture is mounted and
    // destroyed before it is discarded.
    std::unique_ptr<TfrmRelAtividadesBasesLegais> m_bl;
    std::unique_ptr<TfrmRelAtividadesEvidencias> m_ev;
    std::unique_ptr<TfrmRelRiscoLote> m_lote;
    std::unique_ptr<TfrmRelRiscoAreaNegocio> m_area;

private slots:
    void initTestCase()
    {
        // Mounts the fixture named relriscos; a failed mount stops the case before any form is
        // built.
        QVERIFY(f.montar(QStringLiteral("relriscos")));
        // Pinned before the forms are created, so they are built under it.
        ReportTest::pinEnvironment();
        m_bl = std::make_unique<TfrmRelAtividadesBasesLegais>();
        m_ev = std::make_unique<TfrmRelAtividadesEvidencias>();
        m_lote = std::make_unique<TfrmRelRiscoLote>();
        m_area = std::make_unique<TfrmRelRiscoAreaNegocio>();
    }
    void cleanupTestCase()
    {
        // Forms go before the fixture is discarded, the reverse of initTestCase.
        m_bl.reset();
        m_ev.reset();
        m_lote.reset();
        m_area.reset();
        f.descartar();
    }

    void paginas_data()
    {
        // The relatorio number indexes the form array in paginas, so 0 to 3 must follow its order:
        // legal bases, evidences, batch, business area.
        QTest::addColumn<int>("relatorio");
        QTest::addColumn<QString>("golden");
        QTest::newRow("bases legais") << 0 << QStringLiteral("bases_legais.txt");
        QTest::newRow("evidencias") << 1 << QStringLiteral("evidencias.txt");
        QTest::newRow("riscos com medidas") << 2 << QStringLiteral("riscos_medidas.txt");
        QTest::newRow("riscos da area") << 3 << QStringLiteral("riscos_area.txt");
    }
    void paginas()
    {
        QFETCH(int, relatorio);
        QFETCH(QString, golden);
        abrir(f, 5, 11, 21);
        // The batch row's golden file is the variant with measures, whatever a slot left on the
        // form before.
        m_lote->setMedidas(true);
        // Every entry is used through the FormRelatorio base, so one preparar call serves all four
        // rows.
        FormRelatorio *rel[] = {m_bl.get(), m_ev.get(), m_lote.get(), m_area.get()};
        const auto doc = preparar(rel[relatorio]);
        QVERIFY(doc);
        // The laid-out dump must match the row's golden file.
        COMPARE_GOLDEN(doc->dump(), golden);
        // Preparing any of the four reports must leave the current activity at 21, as abrir set
        // it.
        QCOMPARE(InventarioAtual::instancia().atividade(), 21);
    }

    void basesEEvidencias()
    {
        abrir(f, 5, 11, 21);
        const auto bl = preparar(m_bl.get());
        QVERIFY(bl);
        QStringList t = bl->texts();
        QVERIFY(t.contains(QStringLiteral("LISTAGEM DAS ATIVIDADES DE TRATAMENTO E BASES LEGAIS")));
        QVERIFY(t.contains(QStringLiteral("CONTROLADOR")));
        // Activity 21's listing prints CONSENTIMENTO in exactly two cells.
        QCOMPARE(t.count(QStringLiteral("CONSENTIMENTO")), 2);
        QVERIFY(t.contains(QStringLiteral("Lei B")) && t.contains(QStringLiteral("det b")));

        const auto ev = preparar(m_ev.get());
        QVERIFY(ev);
        t = ev->texts();
        QVERIFY(t.contains(QStringLiteral("RELAÇÃO DOS ANEXOS E EVIDÊNCIAS")));
        // The evidences are listed with Contrato ahead of Política.
        QVERIFY(t.indexOf(QStringLiteral("Contrato")) < t.indexOf(QStringLiteral("Política")));
        QVERIFY(t.contains(QStringLiteral("https://acme.test/politica")));

        // An activity without legal bases prints its block alone.
        abrir(f, 5, 11, 25);
        const auto sem = preparar(m_bl.get());
        QVERIFY(sem);
        t = sem->texts();
        // Activity 25 keeps its activity and controller block even though it has no basis rows.
        QVERIFY(t.contains(QStringLiteral("TRIAGEM")));
        QVERIFY(t.contains(QStringLiteral("CONTROLADOR CONJUNTO")));
        QVERIFY(!t.contains(QStringLiteral("CONSENTIMENTO")));
    }

    // Probability 2 and impact 5 print "BAIXA" and "MUITO ALTO" on their
    // colours and the stored word under CRITICIDADE; measures print only in
    // the variant with measures.
    void riscosDaAtividade()
    {
        abrir(f, 5, 11, 22);
        m_lote->setMedidas(true);
        auto doc = preparar(m_lote.get());
        QVERIFY(doc);
        QStringList t = doc->texts();
        // Greater than zero: the risk name was found and is not the first text of the page.
        const int perda = int(t.indexOf(QStringLiteral("PERDA")));
        QVERIFY(perda > 0);
        // The three texts right after the risk name are that row's probability, impact and
        // criticality words; QStringList equality demands them in this order.
        QCOMPARE(t.mid(perda + 1, 3), (QStringList{QStringLiteral("BAIXA"), QStringLiteral("MUITO ALTO"),
                                                   QStringLiteral("MODERADO")}));
        QCOMPARE(fundo(*doc, QStringLiteral("BAIXA")), Baixo);
        QCOMPARE(fundo(*doc, QStringLiteral("MUITO ALTO")), MuitoAlto);

        abrir(f, 5, 11, 21);
        doc = preparar(m_lote.get());
        QVERIFY(doc);
        t = doc->texts();
        // With measures, activity 21's report prints the measure and its detail text.
        QVERIFY(t.contains(QStringLiteral("CRIPTOGRAFIA")) && t.contains(QStringLiteral("copiar todo dia")));
        QVERIFY(t.indexOf(QStringLiteral("ACESSO INDEVIDO")) < t.indexOf(QStringLiteral("VAZAMENTO")));
        // Same activity, simplified variant: the risk remains, the measure and its detail
        // disappear.
        m_lote->setMedidas(false);
        doc = preparar(m_lote.get());
        QVERIFY(doc);
        t = doc->texts();
        QVERIFY(t.contains(QStringLiteral("ACESSO INDEVIDO")));
        QVERIFY(!t.contains(QStringLiteral("CRIPTOGRAFIA")));
        QVERIFY(!t.contains(QStringLiteral("copiar todo dia")));
    }

    // The three risk papers print the same heading: "Salvar PDF" proposes
    // each its own name, as the activity list's menu names it, with the
    // activity or the area it covers.
    void riscosComNomesProprios()
    {
        abrir(f, 5, 11, 21);
        QStringList nomes;
        // One name per variant, with measures first, then simplified, matching the order of the
        // expected list.
        for (const bool medidas : {true, false}) {
            m_lote->setMedidas(medidas);
            const auto doc = preparar(m_lote.get());
            QVERIFY(doc);
            nomes << doc->suggestedFileName();
        }
        const auto area = preparar(m_area.get());
        QVERIFY(area);
        nomes << area->suggestedFileName();
        // Titles read straight from activity 21's data; checked non-empty so an expected name
        // cannot match merely by ending in an empty title.
        const DadosRelatorioInventario d = DadosRelatorioInventario::daAtividade(21);
        QVERIFY(!d.tituloAtividade.isEmpty() && !d.tituloArea.isEmpty());
        // Expected names come from suggestedFileName on a bare document whose paper name is the
        // heading, so the test does not restate how a heading becomes a file name.
        auto arquivo = [](const QString &nome) {
            ReportDocument doc;
            doc.paperName = nome;
            return doc.suggestedFileName();
        };
        QCOMPARE(nomes,
                 (QStringList{
                     arquivo(QStringLiteral("RELAÇÃO DOS RISCOS POR ATIVIDADE COM MEDIDAS DE "
                                            "MITIGAÇÃO - ") +
                             d.tituloAtividade),
                     arquivo(QStringLiteral("RELAÇÃO DOS RISCOS POR ATIVIDADE SIMPLIFICADA - ") +
                             d.tituloAtividade),
                     arquivo(QStringLiteral("ANÁLISE DOS RISCOS DA ÁREA DE NEGÓCIO - ") + d.tituloArea)}));
        // Puts back the variant with measures for the slots that follow.
        m_lote->setMedidas(true);
    }

    // Averages 25, 11 (4, 9, 20) and 10: highest first, with their words.
    void riscosDaArea()
    {
        // No activity given: the area report covers business area 11 as a whole.
        abrir(f, 5, 11);
        const auto doc = preparar(m_area.get());
        QVERIFY(doc);
        const QStringList t = doc->texts();
        const int i = int(t.indexOf(QStringLiteral("ACESSO INDEVIDO")));
        // Three rows of name, level word and number of scores averaged; VAZAMENTO's average is (4
        // + 9 + 20) / 3 = 11 over three, which ranks it above PERDA's single 10 and below ACESSO
        // INDEVIDO's single 25.
        QCOMPARE(
            t.mid(i, 9),
            (QStringList{QStringLiteral("ACESSO INDEVIDO"), QStringLiteral("MUITO ALTO"), QStringLiteral("1"),
                         QStringLiteral("VAZAMENTO"), QStringLiteral("MODERADO"), QStringLiteral("3"),
                         QStringLiteral("PERDA"), QStringLiteral("MODERADO"), QStringLiteral("1")}));
        QCOMPARE(fundo(*doc, QStringLiteral("MUITO ALTO")), MuitoAlto);
        QCOMPARE(fundo(*doc, QStringLiteral("MODERADO")), Moderado);
        // The loop keeps the verdict for the last item named imgMatriz on the first page, which
        // must measure 300 by 188 after rounding.
        bool matriz = false;
        for (const ReportItem &it : doc->pages.first().items)
            if (it.name == QStringLiteral("imgMatriz"))
                matriz = qRound(it.rect.width()) == 300 && qRound(it.rect.height()) == 188;
        QVERIFY(matriz);
    }
};

QTEST_MAIN(TestRelRiscos)
#include "tst_relriscos.moc"
