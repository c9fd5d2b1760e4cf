// The access code of a business area: its range and format, sealed storage,
// "Trocar Senha" and "Mostrar Senha", who is asked for it, and the lock after
// five wrong codes in a row.

#include "InventarioTeste.h"

#include <QRegularExpression>
#include <QTest>

#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "Configuracao.h"
#include "Sessao.h"
#include "Sigilo.h"
#include "TextosAreas.h"

class TestCodigoAcesso : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    int m_ctl = 0;
    int m_area = 0;
    int m_outra = 0;
    const QByteArray m_chave = "chave de sigilo dos codigos";

    QString gravado(int area)
    {
        return m_base
            .valor(QStringLiteral("SELECT PSW_LOTEMAP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                   {{QStringLiteral("A"), area}})
            .toString();
    }

    void definirCodigo(int area, const QVariant &valor)
    {
        m_base.exec(QStringLiteral("UPDATE lotemapeamento SET PSW_LOTEMAP = :S WHERE ID_LOTEMAP = :A"),
                    {{QStringLiteral("S"), valor}, {QStringLiteral("A"), area}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_base.preparar(QStringLiteral("codigoarea")));
        qputenv("PRIVANTO_SEAL_KEY", m_chave);
        Configuracao::recarregar();
    }

    void cleanupTestCase()
    {
        Random::setSource({});
        m_base.descartar();
    }

    void init()
    {
        Random::setSource({});
        m_base.limparInventario();
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));
        const int dep = m_base.departamento(m_ctl, QStringLiteral("RH"));
        m_area = m_base.area(m_ctl, dep, QStringLiteral("COMPRAS"));
        m_outra = m_base.area(m_ctl, dep, QStringLiteral("VENDAS"));
        m_base.abrirControlador(m_ctl, 1);
        EsquecerTentativasCodigo();
    }

    // Eight digits over the whole range, whatever the area's id; the system's
    // generator is asked for a number below 100,000,000.
    void rangeAndFormat_data()
    {
        QTest::addColumn<quint32>("sorteado");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("lowest") << quint32(0) << QStringLiteral("00000000");
        QTest::newRow("small") << quint32(70000) << QStringLiteral("00070000");
        QTest::newRow("highest") << quint32(99999999) << QStringLiteral("99999999");
    }
    void rangeAndFormat()
    {
        QFETCH(quint32, sorteado);
        QFETCH(QString, codigo);
        quint32 limite = 0;
        Random::setSource([&](quint32 bound) {
            limite = bound;
            return sorteado;
        });
        QCOMPARE(SortearCodigoAcesso(), codigo);
        QCOMPARE(limite, quint32(100000000));

        // stored sealed, shown and opened back
        const std::optional<QString> trocado = TrocarCodigoAcesso(*m_base.org, m_area);
        QCOMPARE(trocado.value_or(QString()), codigo);
        QVERIFY(gravado(m_area).startsWith(QStringLiteral("s1:")));
        QVERIFY(!gravado(m_area).contains(codigo));
        QCOMPARE(Sigilo::open(gravado(m_area), m_chave).value_or(QString()), codigo);
        QCOMPARE(LerCodigoAcesso(*m_base.org, m_area).value_or(QString()), codigo);
    }

    // The real generator: eight digits, and not the same code every time.
    void systemGenerator()
    {
        const QRegularExpression oito(QStringLiteral("^\\d{8}$"));
        QSet<QString> vistos;
        for (int i = 0; i < 20; ++i) {
            const QString c = SortearCodigoAcesso();
            QVERIFY2(oito.match(c).hasMatch(), qPrintable(c));
            vistos.insert(c);
        }
        QVERIFY(vistos.size() > 15);
    }

    // "Trocar Senha" replaces only that area's code; "Mostrar Senha" of an area
    // without a code is empty; a code kept by an earlier version still opens.
    void changeAndShow()
    {
        QCOMPARE(LerCodigoAcesso(*m_base.org, m_area).value_or(QStringLiteral("x")), QString());
        QCOMPARE(TrocarCodigoAcesso(*m_base.org, m_area).value_or(QString()).size(), 8);
        const QString selado = gravado(m_area);
        Random::setSource([](quint32) { return 12345678u; });
        QCOMPARE(*TrocarCodigoAcesso(*m_base.org, m_area), QStringLiteral("12345678"));
        QVERIFY(gravado(m_area) != selado);
        QVERIFY(gravado(m_outra).isEmpty());

        definirCodigo(m_outra, Criptografar(QStringLiteral("00424242")));
        QCOMPARE(LerCodigoAcesso(*m_base.org, m_outra).value_or(QString()), QStringLiteral("00424242"));

        // sealed with another key: it does not open, and says so
        definirCodigo(m_outra, Sigilo::seal(QStringLiteral("11111111"), "outra chave"));
        QString erro;
        QVERIFY(!LerCodigoAcesso(*m_base.org, m_outra, &erro));
        QCOMPARE(erro, TextosAreas::SENHA_NAO_ABRE);
    }

    // Levels 2 and above (and nobody logged in) manage no codes; another
    // controller's areas are out of reach.
    void gating_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("pode");
        QTest::newRow("global administrator") << 0 << true;
        QTest::newRow("level 1") << 1 << true;
        QTest::newRow("level 2") << 2 << false;
        QTest::newRow("level 9") << 9 << false;
        QTest::newRow("nobody") << NIVEL_NINGUEM << false;
    }
    void gating()
    {
        QFETCH(int, nivel);
        QFETCH(bool, pode);
        QCOMPARE(PodeGerirAreas(nivel), pode);
        Sessao::definirNivel(nivel);
        QString erro;
        QCOMPARE(TrocarCodigoAcesso(*m_base.org, m_area, &erro).has_value(), pode);
        QCOMPARE(LerCodigoAcesso(*m_base.org, m_area, &erro).has_value(), pode);
        if (!pode) {
            QCOMPARE(erro, TextosAreas::SEM_PERMISSAO);
            QVERIFY(gravado(m_area).isEmpty());
        }

        const int outroCtl = m_base.controlador(QStringLiteral("BETA"));
        const int alheia = m_base.area(outroCtl, m_base.departamento(outroCtl, QStringLiteral("X")),
                                       QStringLiteral("ALHEIA"));
        Sessao::definirNivel(1);
        QVERIFY(!TrocarCodigoAcesso(*m_base.org, alheia, &erro));
        QVERIFY(gravado(alheia).isEmpty());
    }

    // Who is asked for the code, and the count of wrong codes.
    void entering()
    {
        const QString codigo = *TrocarCodigoAcesso(*m_base.org, m_area);
        QVERIFY(AreaPedeCodigo(*m_base.org, m_area));
        QVERIFY(!AreaPedeCodigo(*m_base.org, m_outra)); // no code
        Sessao::definirNivel(0);
        QVERIFY(!AreaPedeCodigo(*m_base.org, m_area));
        QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, QString()), EntradaArea::Liberada);
        Sessao::definirNivel(2);
        QVERIFY(AreaPedeCodigo(*m_base.org, m_area));

        // exact comparison; a match clears the count
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, QStringLiteral("0")),
                     EntradaArea::CodigoInvalido);
        QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, QLatin1Char(' ') + codigo),
                 EntradaArea::CodigoInvalido);
        QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, codigo), EntradaArea::Liberada);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, QStringLiteral("0")),
                     EntradaArea::CodigoInvalido);
        QCOMPARE(m_base.logs().size(), 0);
    }

    // The fifth wrong code in a row locks that area for the session, with an
    // audit entry; the right code no longer opens it; other areas are not locked.
    void lockAfterFive()
    {
        const QString codigo = *TrocarCodigoAcesso(*m_base.org, m_area);
        TrocarCodigoAcesso(*m_base.org, m_outra);
        m_base.limparLog();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, QStringLiteral("9")),
                     EntradaArea::CodigoInvalido);
        QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, QStringLiteral("9")), EntradaArea::Bloqueada);
        QCOMPARE(m_base.logs(), QStringList{QStringLiteral(
                                    "BLOQUEOU ÁREA DE NEGÓCIO|AGENTE: ALFA\rÁREA DE NEGÓCIO: COMPRAS")});
        QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, codigo), EntradaArea::Bloqueada);
        QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, QStringLiteral("9")), EntradaArea::Bloqueada);
        QCOMPARE(m_base.logs().size(), 1);
        QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_outra, QStringLiteral("9")),
                 EntradaArea::CodigoInvalido);

        // another session starts afresh
        m_base.abrirControlador(m_ctl, 1);
        nID_Usuario = 2;
        QCOMPARE(ConferirCodigoAcesso(*m_base.org, m_area, codigo), EntradaArea::Liberada);
    }
};

QTEST_MAIN(TestCodigoAcesso)
#include "tst_codigoacesso.moc"
