// The questionnaire page in headless Chromium, with the chart library inline
// and no address to fetch: a respondent's answers saved to the answer file,
// read back by our reader and loaded into the page again; the page's own
// checks; and a hostile question shown as text without running.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include "NavegadorTeste.h"
#include "QuestionarioRespondente.h"
#include "Scripts.h"

// One slot covers the whole round trip, since the record from a single Chromium run holds every
// value checked.
class TestPaginaQuestionario : public QObject
{
    Q_OBJECT
private slots:
    void respondenteNoNavegador()
    {
        // An empty result skips the test rather than failing it, because every later check needs
        // the library inside the page.
        const QByteArray biblioteca = Scripts::bibliotecaGraficos();
        if (biblioteca.isEmpty())
            QSKIP("this build carries no chart library (libjs-chart.js)");
        DadosQuestionario d;
        d.agente = QStringLiteral("ALFA INDÚSTRIA");
        d.titulo = QStringLiteral("Diagnóstico 2026");
        d.nome = QStringLiteral("Ana Souza");
        d.email = QStringLiteral("ana@exemplo.com.br");
        d.setor = QStringLiteral("Jurídico");
        d.prazo = QDate(2026, 3, 9);
        d.grafico = biblioteca;
        // The hostile text serves as a question and as its explanation: it tries to close the
        // page's script element and carries a backslash, a line break and an apostrophe, each
        // followed through the page below.
        const QString hostil =
            QStringLiteral("</script><script>window.__ataque = 1</script> \\ fim\nlinha D'Água");
        // There are three items, two of them in the same group; the third has no explanation, so
        // an empty one is written too.
        d.itens = {{QStringLiteral("GOVERNANÇA"), QStringLiteral("Há política?"), QStringLiteral("Explica")},
                   {QStringLiteral("GOVERNANÇA"), hostil, hostil},
                   {QStringLiteral("DADOS"), QStringLiteral("Há inventário?"), QString()}};
        QByteArray pagina = EscreverPaginaQuestionario(d);
        QVERIFY(!pagina.contains("<script src"));
        // The test script comes from the test data folder, and the test fails if it cannot be
        // read.
        QFile roteiro(qEnvironmentVariable("PRIVANTO_TEST_DATA") + QStringLiteral("/roteiro_pagina.js"));
        QVERIFY(roteiro.open(QIODevice::ReadOnly));
        // The script goes just before </body>, so it runs after the page's own markup has been
        // parsed, and it keeps the page's CR LF line ends.
        pagina.replace("</body>", "<script>\r\n" + roteiro.readAll() + "</script>\r\n</body>");
        // The temporary folder and the page in it are removed when the test returns.
        QTemporaryDir pasta;
        const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("diag_Ana_Souza.html"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pagina);
        f.close();

        // An empty object means no record came back from the page.
        const QJsonObject r = RegistroNoChromium(caminho, 8000);
        QVERIFY2(!r.isEmpty(), "the page wrote no record");
        // The script reports its own failures under the key "erro", and that text becomes the
        // failure message.
        QVERIFY2(!r.contains(QStringLiteral("erro")), qPrintable(r.value(QStringLiteral("erro")).toString()));
        // The page writes the name with a leading space, so the field reads " Ana Souza".
        QCOMPARE(r.value(QStringLiteral("nome")).toString(), QStringLiteral(" Ana Souza"));
        QVERIFY(r.value(QStringLiteral("somenteLeitura")).toBool());
        // The total in the titles counts all three items, across both groups.
        QVERIFY(
            r.value(QStringLiteral("titulos")).toArray().contains(QStringLiteral("Total de Controles: 3")));
        QCOMPARE(r.value(QStringLiteral("blocos")).toInt(), 3);
        // Traced: the second question comes back numbered "2) ", with its backslash and line break
        // as typed and the apostrophe turned into a space. window.__ataque stays unset, so the
        // injected script element was shown as text and never ran.
        QCOMPARE(r.value(QStringLiteral("perguntas")).toArray().at(1).toString(),
                 QStringLiteral("2) </script><script>window.__ataque = 1</script> \\ fim\nlinha D Água"));
        QCOMPARE(r.value(QStringLiteral("ataque")).toInt(), 0);
        // These are the page's own messages: the invalid e-mail warning, the file-name prompt with
        // its default, and the name of the downloaded answer file.
        QCOMPARE(r.value(QStringLiteral("erroEmail")).toString(),
                 QStringLiteral("Por favor, insira um e-mail válido."));
        QCOMPARE(r.value(QStringLiteral("prompt")).toString(),
                 QStringLiteral("Por favor, insira o nome do arquivo:"));
        QCOMPARE(r.value(QStringLiteral("promptPadrao")).toString(), QStringLiteral("nome_diagnostico"));
        QCOMPARE(r.value(QStringLiteral("download")).toString(), QStringLiteral("respostas.txt"));

        // The file the browser saved, through our reader.
        const QByteArray arquivo = r.value(QStringLiteral("arquivo")).toString().toUtf8();
        // The saved file goes through the same reader as any uploaded file, with the respondent's
        // e-mail and a count of three items. The levels come back as 3, 9 and 6; the 9 has an
        // empty observation, and the first observation keeps CR LF between its lines.
        const LeituraQuestionario lido = LerArquivoQuestionario(arquivo, d.email, 3);
        QVERIFY2(lido.ok(), qPrintable(lido.mensagem()));
        QCOMPARE(lido.respostas,
                 (QList<RespostaQuestionario>{
                     {0, 3, QStringLiteral("primeira linha\r\nsegunda linha\r\nterceira linha")},
                     {1, 9, QString()},
                     {2, 6, QStringLiteral("Pergunta adicional")}}));

        // Loaded back: the radios and the first line of each observation.
        QCOMPARE(r.value(QStringLiteral("marcados")).toArray(),
                 (QJsonArray{QStringLiteral("q1=DEFINIDO"), QStringLiteral("q3=NÃO SE APLICA")}));
        QCOMPARE(
            r.value(QStringLiteral("observacoes")).toArray(),
            (QJsonArray{QStringLiteral("primeira linha"), QString(), QStringLiteral("Pergunta adicional")}));
        // "Gerar Resultado": one per word, the blank not counted.
        QCOMPARE(r.value(QStringLiteral("grafico")).toArray(), (QJsonArray{0, 0, 1, 0, 0, 1}));
        // Worked: DEFINIDO, level 3, fills slot 2 and NÃO SE APLICA, level 6, fills slot 5 of the
        // six-slot chart, and the label at index 5 confirms that order.
        QCOMPARE(r.value(QStringLiteral("rotulos")).toArray().at(5).toString(),
                 QStringLiteral("NÃO SE APLICA"));
    }
};

QTEST_MAIN(TestPaginaQuestionario)
#include "tst_paginaquestionario.moc"
