// The request answer form: the file as written (code page, line ends, no
// charset) and the page in headless Chromium, where values holding quotes,
// backslashes, line breaks and markup show as typed and reach the mail to the
// DPO intact.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "Cp1252.h"
#include "FormularioResposta.h"
#include "NavegadorTeste.h"

// Each test builds the page with EscreverFormularioResposta. The browser test appends a script
// that fills the form and reports what the page showed and sent as a JSON record.
class TestFormularioResposta : public QObject
{
    Q_OBJECT

    static DadosFormulario dados()
    {
        DadosFormulario d;
        // The name holds a closing script tag followed by a script that sets a global. The surname
        // holds a backslash and markup, and the notes hold quotes, a line break and the euro sign.
        d.controlador = QStringLiteral("ALFA INDÚSTRIA");
        d.emailDpo = QStringLiteral("dpo@alfa.test");
        d.responsavel = QStringLiteral("Bia D'Ávila");
        d.protocolo = QStringLiteral("2025030000127");
        d.nome = QStringLiteral("Ana \"Aninha\" </script><script>window.__ataque = 1</script>");
        d.sobrenome = QStringLiteral("C:\\Souza <b>negrito</b>");
        d.email = QStringLiteral("ana@exemplo.test");
        d.categoria = QStringLiteral("EMPREGADOS");
        d.direito = QStringLiteral("ACESSO AOS DADOS");
        d.pedido = QDate(2025, 3, 1);
        d.observacoes = QStringLiteral("Quero 'tudo'\nsegunda linha € ok");
        return d;
    }

private slots:
    void fileFormat()
    {
        const QByteArray f = EscreverFormularioResposta(dados());
        QVERIFY(f.startsWith("<!DOCTYPE html>\r\n"));
        QVERIFY(f.endsWith("</html>\r\n"));
        QVERIFY(!f.contains("charset"));
        // Every \n is preceded by \r and no \r stands alone, so all line ends are CRLF.
        QCOMPARE(f.count('\n'), f.count("\r\n"));
        QCOMPARE(f.count('\r'), f.count("\r\n"));
        // Windows-1252: "ç" and "õ" of the title are one byte each, the euro sign too
        QVERIFY(f.contains("Gestor das Solicita\xE7\xF5"
                           "es dos Titulares"));
        QVERIFY(f.contains("\x80"));
        // The closing tag typed in the name must not reach the file as written.
        QVERIFY(!f.contains("</script><script>window"));
        // Each of the four characters of "/../" becomes "_", so "Bia/../x" yields "Bia____x"
        // inside the file name.
        QCOMPARE(NomeFormularioResposta(QStringLiteral("Bia/../x"), QStringLiteral("2025")),
                 QStringLiteral("PRIVANTO_DSARBia____x_2025.html"));
    }

    void answeredInBrowser()
    {
        const DadosFormulario d = dados();
        QByteArray pagina = EscreverFormularioResposta(d);
        QFile roteiro(qEnvironmentVariable("PRIVANTO_TEST_DATA") + QStringLiteral("/roteiro_formulario.js"));
        QVERIFY(roteiro.open(QIODevice::ReadOnly));
        // The script from PRIVANTO_TEST_DATA goes just before </body>, wrapped in CRLF to keep the
        // file's line ends.
        pagina.replace("</body>", "<script>\r\n" + roteiro.readAll() + "</script>\r\n</body>");
        QTemporaryDir pasta;
        // The page is saved under the name the form would get for this responsible and protocol.
        const QString caminho =
            QDir(pasta.path()).filePath(NomeFormularioResposta(d.responsavel, d.protocolo));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pagina);
        f.close();

        const QJsonObject r = RegistroNoChromium(caminho);
        QVERIFY2(!r.isEmpty(), "the page wrote no record");
        QVERIFY2(!r.contains(QStringLiteral("erro")), qPrintable(r.value(QStringLiteral("erro")).toString()));
        // A value of 0 for "ataque" shows that the script typed into the name never ran.
        QCOMPARE(r.value(QStringLiteral("ataque")).toInt(), 0);
        const QString nome = d.nome + QLatin1Char(' ') + d.sobrenome;
        // The full name shows among the labels exactly as typed, with its quotes, backslash and
        // markup.
        QVERIFY(r.value(QStringLiteral("rotulos")).toArray().contains(nome));
        QVERIFY(r.value(QStringLiteral("titulos"))
                    .toArray()
                    .contains(QStringLiteral("PROTOCOLO: 2025030000127")));
        QCOMPARE(r.value(QStringLiteral("semResposta")).toString(),
                 QStringLiteral("Selecione uma resposta para o atendimento ao titular."));
        QCOMPARE(r.value(QStringLiteral("resposta")).toString(), QStringLiteral("SOLICITAÇÃO NÃO ATENDIDA"));
        QCOMPARE(r.value(QStringLiteral("semParecer")).toString(),
                 QStringLiteral("Elabore um parecer para a Resposta ao titular do dado."));

        // The page opens exactly one mailto address, to the DPO's e-mail.
        const QJsonArray enderecos = r.value(QStringLiteral("enderecos")).toArray();
        QCOMPARE(enderecos.size(), 1);
        const QString endereco = enderecos.at(0).toString();
        QVERIFY2(endereco.startsWith(QStringLiteral("mailto:dpo@alfa.test?subject=")), qPrintable(endereco));
        // The query is the part after the first '?', and FullyDecoded turns percent escapes back
        // into text.
        const QUrlQuery q(endereco.mid(endereco.indexOf(QLatin1Char('?')) + 1));
        QCOMPARE(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Resposta ao Titular do Dado - Protocolo da Solicitação : 2025030000127"));
        // The line break in the notes splits them into two body lines. The opinion, with its
        // quotes and line break, comes from the injected script, since dados holds none.
        QCOMPARE(
            q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).split(QLatin1Char('\n')),
            (QStringList{
                QStringLiteral("Sr.(a)  ") + d.responsavel,
                QStringLiteral("Encaminho parecer sobre a requisição do titular identificado abaixo: "),
                QStringLiteral("Dados do formulário:"), QStringLiteral("Titular:  ") + nome,
                QStringLiteral("E-mail:  ana@exemplo.test"), QStringLiteral("Categoria:  EMPREGADOS"),
                QStringLiteral("Solicitação:  ACESSO AOS DADOS"),
                QStringLiteral("Data da Solicitação:  01/03/2025"),
                QStringLiteral("Observação do Titular:  Quero 'tudo'"), QStringLiteral("segunda linha € ok"),
                QStringLiteral("Resposta: SOLICITAÇÃO NÃO ATENDIDA"),
                QStringLiteral("Parecer do Responsável pela Resposta: "), QStringLiteral("Parecer \"final\""),
                QStringLiteral("segunda linha"), QString(),
                QStringLiteral("Documentos adicionais anexo ao email. "), QString(),
                QStringLiteral("Uma cultura PRIVANTO (R)")}));
    }
};

QTEST_MAIN(TestFormularioResposta)
#include "tst_formularioresposta.moc"
