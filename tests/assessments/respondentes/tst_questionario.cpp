// The questionnaire page and its answer file, and the choice of a question's
// level in the cross tabulation: pure functions, no database.

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "QuestionarioRespondente.h"
#include "Respondentes.h"

namespace {

// This is the respondent the reader is told to expect; a file naming any other e-mail is refused,
// as the "another respondent" row shows.
const QString kEmail = QStringLiteral("ana@exemplo.com.br");

// A missing fixture stops the whole run with qFatal, because empty bytes would reach the reader as
// a file with no answers and fail with a misleading message.
QByteArray fixture(const QString &nome)
{
    QFile f(qEnvironmentVariable("PRIVANTO_TEST_DATA") + QLatin1Char('/') + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nome));
    return f.readAll();
}

// These are the answers every accepted fixture must decode to, built once in a function-local
// static.
const QList<RespostaQuestionario> &respostasBom()
{
    static const QList<RespostaQuestionario> r{
        // without the blank line that closes each answer; an empty one stays empty
        {0, 3, QStringLiteral("primeira linha\r\nsegunda linha\r\nterceira linha")},
        {1, 9, QString()},
        {2, 6, QStringLiteral("antes\r\nPergunta adicional\r\ndepois")}};
    return r;
}

} // namespace

class TestQuestionario : public QObject
{
    Q_OBJECT
private slots:
    // Each row holds the same answers with another line end or encoding, so one expected list
    // covers all of them.
    void arquivoBom_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("LF") << QStringLiteral("bom.txt");
        QTest::newRow("CR LF") << QStringLiteral("crlf.txt");
        QTest::newRow("CR") << QStringLiteral("cr.txt");
        QTest::newRow("byte-order mark") << QStringLiteral("marca_utf8.txt");
        QTest::newRow("Windows-1252") << QStringLiteral("cp1252.txt");
        QTest::newRow("UTF-16 with its mark") << QStringLiteral("utf16.txt");
        // The numbers of the lines are not read: line order decides.
        QTest::newRow("numbers out of order") << QStringLiteral("fora_de_ordem.txt");
    }
    // Worked: the LF and CR files give the same observations as the CR LF one, so the reader puts
    // CR LF between an observation's lines whatever the file used.
    void arquivoBom()
    {
        QFETCH(QString, arquivo);
        const LeituraQuestionario r = LerArquivoQuestionario(fixture(arquivo), kEmail, 3);
        QVERIFY2(r.ok(), qPrintable(r.mensagem()));
        QCOMPARE(r.respostas, respostasBom());
    }

    // Each refusal names the file line where reading stopped and a piece of its reason.
    void arquivoRecusado_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("falha");
        QTest::newRow("unknown word") << QStringLiteral("palavra_desconhecida.txt") << 10
                                      << QStringLiteral("resposta desconhecida \"TALVEZ\"");
        // A bare number in place of an answer word is refused as unknown, because answers are read
        // only as words.
        QTest::newRow("bare number") << QStringLiteral("numero_nu.txt") << 13
                                     << QStringLiteral("resposta desconhecida \"3\"");
        // A question number without its leading zeros breaks the line's format; the form expected
        // is shown below as "Pergunta 0001".
        QTest::newRow("number without zeros")
            << QStringLiteral("sem_zeros.txt") << 13 << QStringLiteral("fora do formato");
        // An answer beyond the three items is refused, not ignored.
        QTest::newRow("more questions than items")
            << QStringLiteral("demais.txt") << 20 << QStringLiteral("mais respostas que os 3 controles");
        QTest::newRow("no question") << QStringLiteral("sem_perguntas.txt") << 6
                                     << QStringLiteral("nenhuma resposta");
        // 0x9D has no character in Windows-1252, so a file read in that encoding cannot contain
        // it.
        QTest::newRow("byte Windows-1252 does not define")
            << QStringLiteral("byte_indefinido.txt") << 9 << QStringLiteral("o byte 9D");
        // the "ã" of line 11 lost a byte: refused there, never read as
        // Windows-1252 with every "Observações" line passed over
        QTest::newRow("UTF-8 with a letter missing a byte")
            << QStringLiteral("utf8_letra_partida.txt") << 11
            << QStringLiteral("o arquivo está em UTF-8 (\"á\" na linha 6), mas esta linha tem um caractere "
                              "danificado");
        QTest::newRow("another respondent")
            << QStringLiteral("outro_respondente.txt") << 3 << QStringLiteral("não é deste respondente");
    }
    // On any refusal the answer list comes back empty, so nothing of a refused file is returned,
    // and the message starts with "linha N: ".
    void arquivoRecusado()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, linha);
        QFETCH(QString, falha);
        const LeituraQuestionario r = LerArquivoQuestionario(fixture(arquivo), kEmail, 3);
        QVERIFY(!r.ok());
        QVERIFY(r.respostas.isEmpty());
        QCOMPARE(r.linha, linha);
        QVERIFY2(r.falha.contains(falha), qPrintable(r.falha));
        QVERIFY(r.mensagem().startsWith(QStringLiteral("linha %1: ").arg(linha)));
    }

    // A file with fewer answers than items is accepted as it stands. An observation over the limit
    // is cut and reported, not refused.
    void arquivoParcialECortado()
    {
        const LeituraQuestionario menos =
            LerArquivoQuestionario(fixture(QStringLiteral("menos.txt")), kEmail, 3);
        QVERIFY(menos.ok());
        // menos.txt carries only the first two answers of the full list.
        QCOMPARE(menos.respostas, respostasBom().mid(0, 2));

        const LeituraQuestionario longa =
            LerArquivoQuestionario(fixture(QStringLiteral("obs_longa.txt")), kEmail, 3);
        QVERIFY(longa.ok());
        QCOMPARE(longa.respostas.size(), 1);
        QCOMPARE(longa.respostas.at(0).observacao, QString(300, QLatin1Char('x')));
        // Each cut is listed with its file line and the question's number as written in the file.
        QCOMPARE(longa.cortadas, QStringList{QStringLiteral("linha 8: a observação da pergunta 0001 passa de "
                                                            "300 caracteres e foi gravada cortada")});
        QVERIFY(menos.cortadas.isEmpty());
        // 300 characters and the empty line that closes the question: only
        // the line end is left out, nothing typed is lost.
        const QByteArray cheia = "E-mail: " + kEmail.toUtf8() + "\nPergunta 0001: INFORMAL\n" +
                                 "Observações Pergunta 0001: " + QByteArray(300, 'y') + "\n\n";
        const LeituraQuestionario justa = LerArquivoQuestionario(cheia, kEmail, 3);
        QVERIFY2(justa.ok(), qPrintable(justa.mensagem()));
        QCOMPARE(justa.respostas.at(0).observacao, QString(300, QLatin1Char('y')));
        QVERIFY(justa.cortadas.isEmpty());

        // an emoji is one character: 299 letters and an emoji fit, and at the
        // cut it is kept whole, never half of it
        const auto comEmoji = [](const QByteArray &obs) {
            return LerArquivoQuestionario("E-mail: " + kEmail.toUtf8() + "\nPergunta 0001: INFORMAL\n" +
                                              "Observações Pergunta 0001: " + obs + "\n\n",
                                          kEmail, 3);
        };
        const QString emoji = QStringLiteral("😀");
        // Worked: QString(299, u'y') + emoji has size() 301, since the emoji takes two UTF-16
        // units and four UTF-8 bytes, yet it is not cut, because the limit is counted in
        // characters.
        const LeituraQuestionario cabe = comEmoji(QByteArray(299, 'y') + emoji.toUtf8());
        QVERIFY2(cabe.ok(), qPrintable(cabe.mensagem()));
        QCOMPARE(cabe.respostas.at(0).observacao, QString(299, u'y') + emoji);
        QVERIFY(cabe.cortadas.isEmpty());
        // One character over the limit: the trailing z goes, the emoji stays whole, and one cut is
        // reported.
        const LeituraQuestionario noCorte = comEmoji(QByteArray(299, 'y') + emoji.toUtf8() + "z");
        QCOMPARE(noCorte.respostas.at(0).observacao, QString(299, u'y') + emoji);
        QCOMPARE(noCorte.cortadas.size(), 1);

        // A file one byte past TAMANHO_MAXIMO_RESPOSTA is refused whatever its content.
        QByteArray grande(TAMANHO_MAXIMO_RESPOSTA + 1, 'a');
        QVERIFY(!LerArquivoQuestionario(grande, kEmail, 3).ok());
    }

    // Each field is hostile in its own way: markup in the agent, quotes in the title, an attribute
    // break-out in the name, a script in the sector and a javascript: link for the logo.
    void paginaEscapaOQueInsere()
    {
        DadosQuestionario d;
        d.agente = QStringLiteral("Agente <b>&</b>");
        d.titulo = QStringLiteral("Título \"x\" <i>");
        d.nome = QStringLiteral("Ana\" onfocus=\"alert(1)");
        d.email = kEmail;
        d.setor = QStringLiteral("<script>alert(2)</script>");
        d.prazo = QDate(2026, 12, 31);
        const QString hostil =
            QStringLiteral("A</script><script>alert(3)</script> \\ fim\nD'Água \"aspas\"  ");
        d.itens = {{hostil, hostil, hostil}, {QStringLiteral("G"), QStringLiteral("P2"), QString()}};
        d.linkLogo = QStringLiteral("javascript:alert(4)");
        d.logo = QByteArray("PNG");
        const QByteArray pagina = EscreverPaginaQuestionario(d);

        // The page opens with a UTF-8 byte order mark, and every line end in it is CR LF, never a
        // bare LF.
        QVERIFY(pagina.startsWith("\xEF\xBB\xBF<!DOCTYPE html>\r\n"));
        QVERIFY(!QString::fromUtf8(pagina).contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        const QString texto = QString::fromUtf8(pagina);
        // Only the page's own script elements: nothing of the data opens or closes one.
        QCOMPARE(texto.count(QStringLiteral("<script")), 1);
        QCOMPARE(texto.count(QStringLiteral("</script>")), 1);
        // Quotes in the name become &quot; inside the read-only value, and the value starts with a
        // space.
        QVERIFY(texto.contains(QStringLiteral("value=\" Ana&quot; onfocus=&quot;alert(1)\" readonly")));
        QVERIFY(texto.contains(QStringLiteral("<h2>Agente &lt;b&gt;&amp;&lt;/b&gt;</h2>")));
        // The deadline is shown as day/month/year, and the total counts one control per item.
        QVERIFY(texto.contains(QStringLiteral("<h2>Responder até: 31/12/2026</h2>")));
        QVERIFY(texto.contains(QStringLiteral("<h2>Total de Controles: 2</h2>")));
        // The javascript: logo link leaves no trace in the page.
        QVERIFY(!texto.contains(QStringLiteral("javascript:")));
        // Worked: each < becomes \x3C, so no </script> can appear; the backslash is doubled and
        // the line break becomes \n. The apostrophe and both double quotes become spaces, the
        // trailing blanks are dropped, and the whole is wrapped in single quotes.
        QCOMPARE(
            LiteralQuestionario(hostil),
            QStringLiteral("'A\\x3C/script>\\x3Cscript>alert(3)\\x3C/script> \\\\ fim\\nD Água  aspas'"));
        // Questions go into the page's script as "pergunta: " followed by that literal and a
        // comma.
        QVERIFY(
            texto.contains(QStringLiteral("pergunta: ") + LiteralQuestionario(hostil) + QLatin1Char(',')));
    }

    // Worked: the most frequent level wins, and a tie goes to the lower one (1 and 5 give 1; 5 5 6
    // 6 gives 5). A 9 has its own slot and can win (9 9 3), and no answers at all give 1.
    void nivelMaisFrequente_data()
    {
        QTest::addColumn<QList<int>>("respostas");
        QTest::addColumn<int>("nivel");
        QTest::newRow("2 4 4") << QList<int>{2, 4, 4} << 4;
        QTest::newRow("1 5: the lower") << QList<int>{1, 5} << 1;
        QTest::newRow("5 5 6 6") << QList<int>{5, 5, 6, 6} << 5;
        QTest::newRow("6 6 9") << QList<int>{6, 6, 9} << 6;
        QTest::newRow("9 9 3") << QList<int>{9, 9, 3} << 9;
        QTest::newRow("none") << QList<int>{} << 1;
    }
    void nivelMaisFrequente()
    {
        QFETCH(QList<int>, respostas);
        QFETCH(int, nivel);
        Respondentes::Contagens k{};
        for (int n : respostas)
            ++k[n == 9 ? 6 : n - 1];
        QCOMPARE(Respondentes::NivelMaisFrequente(k), nivel);
    }
};

// No GUI application is needed, because everything tested here is a pure function.
QTEST_GUILESS_MAIN(TestQuestionario)
#include "tst_questionario.moc"
