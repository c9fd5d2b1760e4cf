// The maturity radar and its qualitative table, checked pixel by pixel on a
// machine that has no Roboto of its own (the test sees DejaVu only): the
// labels must still come out in the embedded Roboto.

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QTest>

#include "Fontes.h"
#include "FontesTeste.h"
#include "Radar.h"

namespace {

const QRgb VERDE_ANEL = qRgb(0x00, 0xF4, 0x7A);
const QRgb CINZA_ANEL = qRgb(0xEE, 0xEE, 0xEE);
const QRgb AZUL_RAIO = qRgb(0x95, 0xDD, 0xFF);
const QRgb VERMELHO_VALOR = qRgb(0xFF, 0x80, 0x80);
const QRgb BRANCO = qRgb(0xFF, 0xFF, 0xFF);

QList<LinhaRadar> linhas(const QList<double> &valores, const QString &rotulo = {})
{
    QList<LinhaRadar> out;
    for (double v : valores)
        out << LinhaRadar{v, rotulo, {}};
    return out;
}

QRgb px(const QImage &img, int x, int y)
{
    return img.pixel(x, y) | 0xFF000000u;
}

// How many pixels of that colour lie outside the horizontal strip around y.
int foraDaFaixa(const QImage &img, QRgb cor, int y, int meia)
{
    int n = 0;
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i)
            if (qAbs(j - y) > meia && px(img, i, j) == cor)
                ++n;
    return n;
}

bool tudoBrancoFora(const QImage &img, const QRect &area)
{
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i)
            if (!area.contains(i, j) && px(img, i, j) != BRANCO)
                return false;
    return true;
}

} // namespace

class TestRadar : public QObject
{
    Q_OBJECT

private slots:
    void quatroRaios()
    {
        const QImage img = DesenharRadar(linhas({0.5, 0, 0, 0}), QString(), VarianteRadar::cenario());
        QCOMPARE(img.size(), QSize(600, 600));
        QCOMPARE(px(img, 400, 200), VERDE_ANEL);     // outer ring between spokes 0 and 1
        QCOMPARE(px(img, 350, 300), VERMELHO_VALOR); // value 0.5 on spoke 0
        QCOMPARE(px(img, 300, 120), AZUL_RAIO);      // spoke 1 points up
        QCOMPARE(px(img, 300, 96), BRANCO);          // ... and ends at (300, 100)
        QCOMPARE(px(img, 350, 250), CINZA_ANEL);     // ring 0.5 between spokes 0 and 1
        QCOMPARE(PontoRadar(300, 1, 4, 1), QPoint(300, 100));
        QCOMPARE(PontoRadar(300, 3, 4, 1), QPoint(300, 500));
    }

    void semRaiosSoOTitulo()
    {
        const QImage img = DesenharRadar({}, QStringLiteral("TÍTULO"), VarianteRadar::cenario());
        QVERIFY(tudoBrancoFora(img, QRect(15, 15, 80, 20)));
        QVERIFY(!tudoBrancoFora(img, QRect())); // the title is there
        const QImage tabela = DesenharTabelaRadar({}, QSize(600, 200), VarianteRadar::cenario());
        QVERIFY(tudoBrancoFora(tabela, QRect(0, 0, 600, 45))); // the title and the heads only
    }

    void umRaioApontaParaADireita()
    {
        const QImage img = DesenharRadar(linhas({0.25}), QString(), VarianteRadar::cenario());
        QCOMPARE(px(img, 330, 300), VERMELHO_VALOR);
        QCOMPARE(px(img, 450, 300), AZUL_RAIO);
        QCOMPARE(px(img, 250, 300), BRANCO);
        QCOMPARE(foraDaFaixa(img, AZUL_RAIO, 300, 1), 0);
    }

    // Two areas make no polygon: the rings are circles around the two
    // horizontal spokes, so the chart still reads as one.
    void doisRaiosDaoAneisCirculares()
    {
        const QImage img = DesenharRadar(linhas({0, 0}), QString(), VarianteRadar::cenario());
        QCOMPARE(px(img, 150, 300), AZUL_RAIO);
        QCOMPARE(px(img, 450, 300), AZUL_RAIO);
        QCOMPARE(foraDaFaixa(img, AZUL_RAIO, 300, 1), 0);
        QCOMPARE(px(img, 300, 100), VERDE_ANEL); // the outer ring's top and bottom
        QCOMPARE(px(img, 300, 500), VERDE_ANEL);
        QCOMPARE(px(img, 300, 200), CINZA_ANEL); // ring 0.5
    }

    void arredondaAoParMaisProximo()
    {
        // 0.0625 x 200 = 12.5: to the even 12
        QCOMPARE(PontoRadar(300, 0, 4, 0.0625), QPoint(312, 300));
        QCOMPARE(PontoRadar(300, 0, 4, 0.0675), QPoint(314, 300)); // 13.5 to 14
        const QImage img = DesenharRadar(linhas({0.0625, 0, 0, 0}), QString(), VarianteRadar::cenario());
        QCOMPARE(px(img, 312, 300), VERMELHO_VALOR);
        QCOMPARE(px(img, 318, 300), AZUL_RAIO);
    }

    void varianteDoResumo()
    {
        const VarianteRadar v = VarianteRadar::resumo();
        const QImage img = DesenharRadar(linhas({1, 1, 1, 1}), QString(), v);
        QCOMPARE(img.size(), QSize(550, 550));
        QCOMPARE(px(img, 370, 170), VERMELHO_VALOR); // value 1: the data polygon on the outer ring
        QCOMPARE(PontoRadar(v.centro, 0, 4, 1), QPoint(470, 270));
    }

    // The labels are Roboto 7 in grey, 7 right of and 15 above the outer point.
    void rotulosEmRoboto()
    {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Roboto")) || CarregarFontesRoboto());
        const QString sigla = QStringLiteral("GDDP");
        const QImage img = DesenharRadar(linhas({0}, sigla), QString(), VarianteRadar::resumo());
        QVERIFY(QFontDatabase::families().contains(FamiliaRoboto()));

        QImage ref(550, 550, QImage::Format_RGB32);
        ref.fill(Qt::white);
        {
            QPainter p(&ref);
            QFont f(FamiliaRoboto());
            f.setPixelSize(9);
            p.setFont(f);
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawText(QPoint(470 + 7, 270 - 15 + QFontMetrics(f).ascent()), sigla);
        }
        const QRect area(477, 250, 40, 14);
        QCOMPARE(img.copy(area), ref.copy(area));

        // the same text in the machine's own sans face differs
        QImage outra(550, 550, QImage::Format_RGB32);
        outra.fill(Qt::white);
        {
            QPainter p(&outra);
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(9);
            p.setFont(f);
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawText(QPoint(470 + 7, 270 - 15 + QFontMetrics(f).ascent()), sigla);
        }
        QVERIFY(img.copy(area) != outra.copy(area));
    }

    // A long name's label stays whole inside the picture in every variant,
    // whether its spoke points right, left, up or down: broken onto two lines
    // between words, or moved in when it has no space.
    void rotulosLongosDentroDaImagem_data()
    {
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("rotulo");
        const QString nome = QStringLiteral("GESTÃO DE DADOS PESSOAIS DOS TITULARES").left(20);
        const QString palavra = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW").left(20);
        for (int v : {0, 1, 2}) {
            QTest::addRow("variant %d, words", v) << v << nome;
            QTest::addRow("variant %d, one word", v) << v << palavra;
        }
    }
    void rotulosLongosDentroDaImagem()
    {
        QFETCH(int, variante);
        QFETCH(QString, rotulo);
        const VarianteRadar v = variante == 0   ? VarianteRadar::cenario()
                                : variante == 1 ? VarianteRadar::geral()
                                                : VarianteRadar::resumo();
        for (int n : {1, 2, 3, 5, 8}) {
            const QList<double> valores(n, 0.5);
            const QImage com = DesenharRadar(linhas(valores, rotulo), QString(), v);
            const QImage sem = DesenharRadar(linhas(valores), QString(), v);
            // the label's pixels are those that differ from the picture without labels
            QRect tinta;
            for (int y = 0; y < com.height(); ++y)
                for (int x = 0; x < com.width(); ++x)
                    if (com.pixel(x, y) != sem.pixel(x, y))
                        tinta |= QRect(x, y, 1, 1);
            QVERIFY(!tinta.isEmpty());
            QVERIFY2(QRect(2, 2, v.tamanho - 4, v.tamanho - 4).contains(tinta),
                     qPrintable(QStringLiteral("%1 spokes: label ink at %2,%3 to %4,%5")
                                    .arg(n)
                                    .arg(tinta.left())
                                    .arg(tinta.top())
                                    .arg(tinta.right())
                                    .arg(tinta.bottom())));
            // spoke 0 points right: its label is still beside the ring's right end
            const QPoint fora = PontoRadar(v.centro, 0, n, 1);
            bool perto = false;
            for (int y = fora.y() - 20; y < fora.y() + 10 && !perto; ++y)
                for (int x = fora.x() - 120; x < v.tamanho && !perto; ++x)
                    perto = com.pixel(x, y) != sem.pixel(x, y);
            QVERIFY2(perto, qPrintable(QString::number(n)));
        }
    }

    // A long name on a left-hand spoke runs from the ring towards the centre:
    // it goes onto two lines rather than over its spoke's value.
    void rotuloLongoNaoCobreOValor()
    {
        const VarianteRadar v = VarianteRadar::cenario();
        const QList<double> valores{0.5, 0.6};
        const QString nome = QStringLiteral("DIREITOS DOS TITULARES DE DADOS").left(20);
        const QImage com = DesenharRadar(linhas(valores, nome), QString(), v);
        const QImage sem = DesenharRadar(linhas(valores), QString(), v);
        // spoke 1 points left: its value "60,00%" starts at (300 - 120 + 7, 300 - 15)
        int tintaNome = 0;
        for (int y = 265; y < 300; ++y)
            for (int x = 100; x < 300; ++x) {
                if (com.pixel(x, y) == sem.pixel(x, y))
                    continue;
                ++tintaNome;
                QVERIFY2(x < 300 - 120 + 7 - 1, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        QVERIFY(tintaNome > 0);
    }

    // The figures are Brazilian whatever the computer's locale says.
    void percentualEmPortuguesDoBrasil()
    {
        const QLocale antes;
        for (const QLocale &l :
             {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
            QLocale::setDefault(l);
            QCOMPARE(TextoPercentual(37.5), QStringLiteral("37,50%"));
            QCOMPARE(TextoPercentual(100), QStringLiteral("100,00%"));
            QCOMPARE(TextoPercentual(1234.567), QStringLiteral("1234,57%"));
        }
        QLocale::setDefault(antes);
    }

    void tabelaQualitativa_data()
    {
        QTest::addColumn<int>("variante");
        QTest::addColumn<int>("xTitulo");
        QTest::addColumn<QList<int>>("xLinha");
        QTest::newRow("dashboard of a run") << 0 << 150 << QList<int>{10, 90, 500};
        QTest::newRow("overview") << 1 << 150 << QList<int>{90, 500};
        QTest::newRow("summary report") << 2 << 10 << QList<int>{10, 50, 230};
    }

    void tabelaQualitativa()
    {
        QFETCH(int, variante);
        QFETCH(int, xTitulo);
        QFETCH(QList<int>, xLinha);
        const VarianteRadar v = variante == 0   ? VarianteRadar::cenario()
                                : variante == 1 ? VarianteRadar::geral()
                                                : VarianteRadar::resumo();
        QStringList textos;
        for (int i = 0; i < xLinha.size(); ++i)
            textos << QStringLiteral("IIII");
        const QImage img = DesenharTabelaRadar({LinhaRadar{0.5, {}, textos}}, QSize(603, 120), v);
        auto primeiroX = [&img](int y0, int y1, auto cor) {
            for (int x = 0; x < img.width(); ++x)
                for (int y = y0; y < y1; ++y)
                    if (cor(QColor(img.pixel(x, y))))
                        return x;
            return -1;
        };
        // title in red at (X, 10); the heads in green at y 28; the line in grey at y 55
        const int xt = primeiroX(10, 22, [](const QColor &c) { return c.red() > 200 && c.green() < 150; });
        QVERIFY2(xt >= xTitulo && xt <= xTitulo + 2, qPrintable(QString::number(xt)));
        QVERIFY(primeiroX(28, 40, [](const QColor &c) { return c.green() > 60 && c.red() < 100; }) >= 0);
        const QImage linha = img.copy(0, 55, img.width(), 12);
        for (int x : xLinha) {
            bool tinta = false;
            for (int dx = 0; dx < 3 && !tinta; ++dx)
                for (int y = 0; y < linha.height(); ++y)
                    tinta = tinta || QColor(linha.pixel(x + dx, y)).lightness() < 230;
            QVERIFY2(tinta, qPrintable(QString::number(x)));
            for (int y = 0; y < linha.height(); ++y)
                QVERIFY(QColor(linha.pixel(x - 2, y)).lightness() >= 230);
        }
    }

    // Placing leaves out the blank strip under the outer ring and nothing that
    // is drawn: labels sit above their points, and a value past the outer ring
    // takes the edge down with it.
    void areaDesenhadaGuardaODesenho_data()
    {
        QTest::addColumn<int>("variante");
        QTest::addColumn<QList<double>>("valores");
        QTest::addColumn<int>("baixoAte"); // the area's bottom edge at most
        QTest::newRow("dashboard, spoke 3 down on the ring") << 0 << QList<double>{1, 1, 1, 1} << 510;
        QTest::newRow("summary, spoke 3 down on the ring") << 2 << QList<double>{1, 1, 1, 1} << 480;
        QTest::newRow("summary, a value past the ring") << 2 << QList<double>{0.5, 0.2, 0.7, 1.2} << 520;
    }
    void areaDesenhadaGuardaODesenho()
    {
        QFETCH(int, variante);
        QFETCH(QList<double>, valores);
        const VarianteRadar v = variante == 0 ? VarianteRadar::cenario() : VarianteRadar::resumo();
        const QList<LinhaRadar> l = linhas(valores, QStringLiteral("GDDP"));
        const QImage img = DesenharRadar(l, QStringLiteral("TÍTULO DO DIAGNÓSTICO"), v);
        const QRect area = AreaDesenhadaRadar(l, v);
        QVERIFY(tudoBrancoFora(img, area));
        QCOMPARE(area.width(), v.tamanho);
        QFETCH(int, baixoAte);
        QVERIFY2(area.height() <= baixoAte, qPrintable(QString::number(area.height())));
    }

    // The smallest table keeps its last column and its rows whole; a box too
    // small for it gets a picture of the box's proportions that holds it.
    void tamanhoDaTabela()
    {
        const VarianteRadar v = VarianteRadar::cenario();
        const QList<LinhaRadar> l(3, LinhaRadar{1,
                                                {},
                                                {QStringLiteral("GDDP"), QStringLiteral("GESTÃO DE DADOS"),
                                                 QStringLiteral("100,00%")}});
        const QSize m = TamanhoMinimoTabelaRadar(l, v);
        const QImage img = DesenharTabelaRadar(l, m, v);
        QVERIFY(!tudoBrancoFora(img, QRect(0, 0, 500, m.height()))); // the percentages are drawn
        QVERIFY(tudoBrancoFora(img, QRect(0, 0, m.width() - 4, m.height() - 2)));
        QCOMPARE(TamanhoTabelaRadarPara(QSize(900, 400), l, v), QSize(900, 400));
        const QSize s = TamanhoTabelaRadarPara(QSize(300, 200), l, v);
        QVERIFY(s.width() >= m.width() && s.height() >= m.height());
        QVERIFY(qAbs(double(s.width()) / s.height() - 1.5) < 0.01);
    }
};

int main(int argc, char **argv)
{
    if (!SomenteFontesDejaVu())
        return 2;
    QApplication app(argc, argv);
    TestRadar t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_radar.moc"
