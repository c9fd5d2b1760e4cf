// The flow reports: the 700 x 700 fit rule, steps in order, the chain's notice
// and the stand-alone report's message for a missing picture.

#include "../cadeia/FixturaCadeia.h"
#include "ImagemFluxo.h"
#include "RelatoriosFluxo.h"

// One chain fixture is prepared for all tests. The two report forms hang under m_dono, and the
// tests reach the flow report through frmRelFluxoDiagrama.
class TestRelatoriosFluxo : public QObject
{
    Q_OBJECT
    FixturaCadeia f;
    // Resetting it in cleanupTestCase deletes the two forms through Qt parent ownership, before
    // the fixture's base is discarded.
    std::unique_ptr<QWidget> m_dono;

private slots:
    void initTestCase()
    {
        QVERIFY(f.preparar(QStringLiteral("relfluxo")));
        m_dono = std::make_unique<QWidget>();
        new TfrmRelFluxoDiagrama(m_dono.get());
        new TfrmRelImagemDiagrama(m_dono.get());
    }
    void cleanupTestCase()
    {
        m_dono.reset();
        f.base.descartar();
    }

    void encaixe_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<QRect>("onde");
        // 1400x700 scales by 700/1400 = 0.5 to 700x350, centred at top (700-350)/2 = 175. A
        // picture smaller than 700 is not enlarged: 500x300 is only centred, at 100,200.
        QTest::newRow("largo e grande") << QSize(1400, 700) << QRect(0, 175, 700, 350);
        QTest::newRow("largo e pequeno") << QSize(500, 300) << QRect(100, 200, 500, 300);
        // 600x900 scales by 700/900 to a width of 466.7, rounded to 467, with left (700-467)/2 =
        // 116.5 placed at 116.
        QTest::newRow("alto e grande") << QSize(600, 900) << QRect(116, 0, 467, 700);
        QTest::newRow("alto e pequeno") << QSize(300, 600) << QRect(200, 50, 300, 600);
        QTest::newRow("quadrado 700") << QSize(700, 700) << QRect(0, 0, 700, 700);
        // 1001 * 0.5 = 500.5 rounds to 500, half to even, giving top (700-500)/2 = 100.
        QTest::newRow("meio ao par") << QSize(1400, 1001) << QRect(0, 100, 700, 500); // 500.5
    }
    void encaixe()
    {
        QFETCH(QSize, tamanho);
        QFETCH(QRect, onde);
        QCOMPARE(ImagemFluxo::encaixe(tamanho), onde);
        // the same, drawn, from a PNG and from a JPEG file
        for (const char *formato : {"png", "jpg"}) {
            QImage q;
            // The path is passed with two leading spaces, and the load must still succeed.
            QVERIFY(ImagemFluxo::carregar(
                QStringLiteral("  ") + f.imagem(tamanho.width(), tamanho.height(), formato), &q));
            QCOMPARE(q.size(), QSize(700, 700));
            const QPoint dentro = onde.center();
            // The centre must show the picture's blue. Two pixels outside the placed rectangle
            // must be white margin, checked only where a margin that wide exists.
            QVERIFY(q.pixelColor(dentro).blue() > 150);
            if (onde.top() > 2)
                QCOMPARE(q.pixelColor(350, onde.top() - 2), QColor(Qt::white));
            if (onde.left() > 2)
                QCOMPARE(q.pixelColor(onde.left() - 2, 350), QColor(Qt::white));
        }
    }

    void passosEmOrdemETextoRico()
    {
        f.caminhoImagem(f.atv, f.imagem(1400, 700, "png"));
        QString erro;
        auto doc = frmRelFluxoDiagrama->Preparar(0, &erro);
        QVERIFY2(doc, qPrintable(erro));
        COMPARE_GOLDEN(doc->dump(), QStringLiteral("fluxo_avulso.txt"));
        // Keeps only lines of the form "digit - UPPERCASE", so the three steps must come in this
        // order.
        const QStringList passos = doc->texts().filter(QRegularExpression(QStringLiteral("^\\d - [A-Z]+$")));
        QCOMPARE(passos, (QStringList{QStringLiteral("1 - COLETAR"), QStringLiteral("2 - CONFERIR"),
                                      QStringLiteral("3 - PAGAR")}));
    }

    // A picture that cannot be read: the message, an empty frame, the report still made.
    void semImagem_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("sem caminho") << QString();
        QTest::newRow("arquivo inexistente") << QStringLiteral("/nao/existe.jpg");
        QTest::newRow("não é imagem") << QStringLiteral(__FILE__);
    }
    void semImagem()
    {
        QFETCH(QString, caminho);
        // An empty row stands for no stored path, written as a null QVariant.
        f.caminhoImagem(f.atv, caminho.isEmpty() ? QVariant() : QVariant(caminho));
        ScriptedResponder r;
        QString erro;
        auto doc = frmRelFluxoDiagrama->Preparar(0, &erro);
        QVERIFY(doc);
        // The reader failure is reported once, yet the report is still built with its diagram
        // section.
        QCOMPARE(r.texts(), QStringList{QStringLiteral("Erro ao carregar imagem")});
        QVERIFY(doc->texts().contains(QStringLiteral("4 - DIAGRAMA DO FLUXO DE DADOS")));
    }
};

QTEST_MAIN(TestRelatoriosFluxo)
#include "tst_relatoriosfluxo.moc"
