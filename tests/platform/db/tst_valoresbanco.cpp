// How database values compare (sorts, locate, what an UPDATE writes) and
// which rows a client-side filter keeps, without a server.

#include <QTest>

#include "FiltroLinhas.h"
#include "ValoresBanco.h"

// Each slot below runs once per row its matching _data slot adds, reading that row's columns by
// name through QFETCH.
class TestValoresBanco : public QObject
{
    Q_OBJECT

private slots:
    void comparacao_data()
    {
        // a and b are the values compared, semCaixa asks for a case-insensitive comparison, sinal
        // is the sign compareValues must give and mesmo is what sameValue must give.
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("semCaixa");
        QTest::addColumn<int>("sinal");
        QTest::addColumn<bool>("mesmo");

        // A default QVariant is null, and so is a QVariant built from the QString meta-type: the
        // next row expects the two to be equal, while a null still sorts before an empty string.
        const QVariant nulo;
        QTest::newRow("nulo primeiro") << nulo << QVariant(0) << false << -1 << false;
        QTest::newRow("nulos iguais")
            << nulo << QVariant(QMetaType(QMetaType::QString)) << false << 0 << true;
        QTest::newRow("nulo não é texto vazio") << QVariant(QMetaType(QMetaType::QString))
                                                << QVariant(QStringLiteral("")) << false << -1 << false;
        QTest::newRow("inteiro e decimal") << QVariant(2) << QVariant(2.5) << false << -1 << false;
        QTest::newRow("inteiro e decimal iguais") << QVariant(1) << QVariant(1.0) << false << 0 << true;
        // These integers differ by one but share one double value, so the expected 1 shows
        // integers compared without going through double.
        QTest::newRow("inteiros além da precisão do double")
            << QVariant(9007199254740993LL) << QVariant(9007199254740992LL) << false << 1 << false;
        // A number against numeric text compares by value, 10 after "9"; the next row checks the
        // reverse order gives the opposite sign.
        QTest::newRow("número e texto numérico")
            << QVariant(10) << QVariant(QStringLiteral("9")) << false << 1 << false;
        QTest::newRow("texto numérico e número")
            << QVariant(QStringLiteral("9")) << QVariant(10) << false << -1 << false;
        // Text that is no number sorts after a number.
        QTest::newRow("número e texto")
            << QVariant(10) << QVariant(QStringLiteral("abc")) << false << -1 << false;
        // A date compares with a date-time across types: 2 January comes after 23:00 on 1 January.
        QTest::newRow("data e data-hora")
            << QVariant(QDate(2024, 1, 2)) << QVariant(QDateTime(QDate(2024, 1, 1), QTime(23, 0))) << false
            << 1 << false;
        // Case-sensitive, "a" comes after "B" by code point; the next row, ignoring case, puts it
        // before.
        QTest::newRow("caixa conta") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("B"))
                                     << false << 1 << false;
        QTest::newRow("caixa ignorada")
            << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("B")) << true << -1 << false;
        // UTF-8 bytes equal the text they decode to in both the sort and sameValue.
        QTest::newRow("bytes em UTF-8 e texto") << QVariant(QStringLiteral("ação").toUtf8())
                                                << QVariant(QStringLiteral("ação")) << false << 0 << true;
        // Two byte strings that read as the same text are not the same value:
        // a changed blob is still written.
        QTest::newRow("bytes que decodificam igual")
            << QVariant(QByteArray("\xff")) << QVariant(QByteArray("\xfe")) << false << 0 << false;
    }

    void comparacao()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, semCaixa);
        QFETCH(int, sinal);
        QFETCH(bool, mesmo);
        // Only the sign of c is checked, folded to -1, 0 or 1, since its size is not part of the
        // contract.
        const int c = compareValues(a, b, semCaixa);
        QCOMPARE((c > 0) - (c < 0), sinal);
        // Checked on its own because a zero comparison does not imply the same value, as the
        // byte-string row shows.
        QCOMPARE(sameValue(a, b), mesmo);
    }

    void filtro_data()
    {
        QTest::addColumn<QList<FilterCondition>>("condicoes");
        QTest::addColumn<bool>("fica");

        using C = FilterCondition;
        const QVariant nulo;
        QTest::newRow("sem condições") << QList<C>{} << true;
        // With three members the condition ignores case; a fourth member set to false makes "ABC"
        // miss "abc".
        QTest::newRow("igual sem caixa")
            << QList<C>{{QStringLiteral("T"), C::Equals, QStringLiteral("ABC")}} << true;
        QTest::newRow("igual com caixa")
            << QList<C>{{QStringLiteral("T"), C::Equals, QStringLiteral("ABC"), false}} << false;
        QTest::newRow("diferente") << QList<C>{{QStringLiteral("T"), C::NotEquals, QStringLiteral("abd")}}
                                   << true;
        // B holds UTF-8 bytes, so matching "ÇÃ" needs the bytes read as text and case ignored.
        QTest::newRow("contém em bytes")
            << QList<C>{{QStringLiteral("B"), C::Contains, QStringLiteral("ÇÃ")}} << true;
        QTest::newRow("começa com") << QList<C>{{QStringLiteral("T"), C::StartsWith, QStringLiteral("ab")}}
                                    << true;
        QTest::newRow("começa com, não contém")
            << QList<C>{{QStringLiteral("T"), C::StartsWith, QStringLiteral("bc")}} << false;
        // N is 9 and the operand is text "10"; the condition holds, so they are compared
        // numerically, not as text.
        QTest::newRow("menor, número contra texto")
            << QList<C>{{QStringLiteral("N"), C::Less, QStringLiteral("10")}} << true;
        QTest::newRow("maior não é igual") << QList<C>{{QStringLiteral("N"), C::Greater, 9}} << false;
        QTest::newRow("nulo é nulo") << QList<C>{{QStringLiteral("Z"), C::IsNull, nulo}} << true;
        QTest::newRow("texto não é nulo") << QList<C>{{QStringLiteral("T"), C::IsNull, nulo}} << false;
        QTest::newRow("não nulo") << QList<C>{{QStringLiteral("Z"), C::NotNull, nulo}} << false;
        // A null field fails NotEquals and Less; only IsNull keeps it.
        QTest::newRow("nulo não é diferente")
            << QList<C>{{QStringLiteral("Z"), C::NotEquals, QStringLiteral("x")}} << false;
        QTest::newRow("nulo não é menor") << QList<C>{{QStringLiteral("Z"), C::Less, 1}} << false;
        // An unknown field gets index -1 and fails the condition, even IsNull.
        QTest::newRow("campo que não há") << QList<C>{{QStringLiteral("X"), C::IsNull, nulo}} << false;
        // Conditions combine as AND: this row passes and the next fails on one unmet condition.
        QTest::newRow("todas atendidas") << QList<C>{{QStringLiteral("N"), C::Equals, 9},
                                                     {QStringLiteral("T"), C::Contains, QStringLiteral("B")}}
                                         << true;
        QTest::newRow("uma não atendida") << QList<C>{{QStringLiteral("N"), C::Equals, 9},
                                                      {QStringLiteral("T"), C::Contains, QStringLiteral("x")}}
                                          << false;
    }

    void filtro()
    {
        QFETCH(QList<FilterCondition>, condicoes);
        QFETCH(bool, fica);
        // Fixed row for every case: N is 9, T is "abc", B is UTF-8 bytes and Z is null.
        const QStringList campos{QStringLiteral("N"), QStringLiteral("T"), QStringLiteral("B"),
                                 QStringLiteral("Z")};
        const QVector<QVariant> linha{9, QStringLiteral("abc"), QStringLiteral("ação").toUtf8(), QVariant()};
        // Maps a field name to its column; indexOf gives -1 for a name not in campos.
        const auto indice = [&](const QString &campo) { return int(campos.indexOf(campo)); };
        QCOMPARE(meetsConditions(condicoes, linha, indice), fica);
    }
};

// No GUI application is needed, since nothing here opens a widget.
QTEST_GUILESS_MAIN(TestValoresBanco)
#include "tst_valoresbanco.moc"
