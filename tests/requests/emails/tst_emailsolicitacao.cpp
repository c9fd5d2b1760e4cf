// The manager's three messages to the data subject through the central sending
// account, captured by the local SMTP peer and read back with Python's email
// package; and the three outcomes a sending tells apart, each with its warning.

#include "../../platform/mail/MailTestSupport.h"

#include "ContaCentralTeste.h"
#include "ProgramaTeste.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "ControladorAtual.h"
#include "Dataset.h"
#include "EmailSolicitacao.h"
#include "Sigilo.h"

using namespace MailTest;
using EmailSolicitacao::Envio;
using EmailSolicitacao::Mensagem;

// These declarations let Mensagem and Envio be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(EmailSolicitacao::Mensagem)
Q_DECLARE_METATYPE(EmailSolicitacao::Envio)

namespace {
// The same key is put into the seal-key environment variable and given to ContaCentralTeste, so
// the stored account can be unsealed with it.
const QByteArray kChave = "chave de sigilo das solicitacoes";
// This is the address every message is expected to carry in From.
const QString kNaoResponder = QStringLiteral("nao-responder@privanto.test");
} // namespace

class TestEmailSolicitacao : public ProgramaTeste
{
    Q_OBJECT

    int m_ctl = 0;

    // Replaces the request table with one row, so "SELECT *" yields only that row for DadosDe. The
    // reason holds a euro sign and a bare \r, which let the body's encoding and line breaks be
    // checked.
    EmailSolicitacao::Dados dados(Mensagem mensagem, const QString &destino)
    {
        // the request's fields as a list row holds them
        execOrg(QStringLiteral("DELETE FROM solicitacaotitular"));
        execOrg(QStringLiteral(
                    "INSERT INTO solicitacaotitular (ID_CONTROLADOR, EMAIL_SOLICITACAO, NOME_SOLICITACAO, "
                    "SOBRENOME_SOLICITACAO, DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, PROTOCOLO_SOLICITACAO, "
                    "JUSTIFICA_SOLICITACAO) VALUES (:C, :E, 'MARIA', 'DA SILVA', '2025-01-20', '2025-02-04', "
                    "'2025010000011', :J)"),
                {{QStringLiteral("C"), m_ctl},
                 {QStringLiteral("E"), destino},
                 {QStringLiteral("J"), QStringLiteral("Pedido € urgente\rsegunda linha")}});
        Dataset s(m_org.get());
        s.setSql(QStringLiteral("SELECT * FROM solicitacaotitular"));
        // A failed open only warns. DadosDe is still called on the dataset.
        if (!s.open())
            qWarning() << s.lastError();
        return EmailSolicitacao::DadosDe(s, QStringLiteral("ACESSO AOS DADOS"), mensagem);
    }

    // Enviar reports through its callback. qWaitFor runs the event loop until the outcome arrives,
    // for up to 60 s. A timeout returns nullopt, which then fails the comparison with the expected
    // Envio.
    std::optional<Envio> enviar(Mensagem mensagem, const EmailSolicitacao::Dados &d)
    {
        std::optional<Envio> fim;
        EmailSolicitacao::Enviar(mensagem, d, this, [&fim](Envio e) { fim = e; });
        if (!QTest::qWaitFor([&fim] { return fim.has_value(); }, 60000))
            return std::nullopt;
        return fim;
    }

private slots:
    void initTestCase()
    {
        requirePeers();
        // The test data directory is resolved from the tests' root before provisioning.
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data")).toUtf8());
        QVERIFY(provisionar(QStringLiteral("emailsol")));
        // These variables are set after provisioning and before any sending. The CA file makes the
        // peer's good certificate acceptable, and the no-reply address becomes the sender.
        qputenv("PRIVANTO_SEAL_KEY", kChave);
        qputenv("PRIVANTO_CA_FILE", env("PRIVANTO_TEST_CA_FILE").toUtf8());
        qputenv("PRIVANTO_NOREPLY_FROM", kNaoResponder.toUtf8());
        // Controller 7 gets a two-line authentication text, an empty confirmation text and a
        // one-line rejection text, which are the three texto columns below.
        execOrg(QStringLiteral(
            "INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR, DPO_CONTROLADOR, "
            "EMAILDPO_CONTROLADOR, TXT_RECEBIMENTO, TXT_AUTENTICADO, TXT_REJEITADO, TXT_MAILREL) VALUES "
            "(7, 1, 'ALFA INDÚSTRIA', 'Carlos Dias', 'dpo@alfa.test', 'Recebemos.\nConfirme por favor.', "
            "'', 'Sem autenticação.', 'Programa ALFA')"));
        m_ctl = 7;
    }
    void cleanupTestCase() { descartar(); }
    void init()
    {
        // The program opens without forms and hidden. Login and the workspace of controller 7
        // follow, and then the central sending account is set up with the right password on the
        // default port.
        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        logar(0);
        QVERIFY(abrirAreaTrabalho(m_ctl));
        QVERIFY(ContaCentralTeste(*this, kChave, env("PRIVANTO_TEST_SMTP_PASSWORD")));
        // Warnings from setup are dropped, so delivered() can demand none at all.
        m_r->clear();
    }
    void cleanup() { restaurar(); }

    void delivered_data()
    {
        QTest::addColumn<Mensagem>("mensagem");
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<QStringList>("texto"); // the controller text's lines
        QTest::newRow("authentication")
            << Mensagem::Autenticacao << "SOLICITAÇÃO DE AUTENTICAÇÃO DO TITULAR: ID-2025010000011"
            << QStringList{"Recebemos.", "Confirme por favor."};
        // An empty controller text still leaves one empty line in the body.
        QTest::newRow("confirmation, empty text")
            << Mensagem::Confirmacao << "CONFIRMAÇÃO DA AUTENTICAÇÃO DO TITULAR: ID-2025010000011"
            << QStringList{""};
        QTest::newRow("rejection") << Mensagem::Rejeicao
                                   << "REJEIÇÃO DO ATENTIMENTO POR FALTA DE AUTENTICAÇÃO: ID-2025010000011"
                                   << QStringList{"Sem autenticação."};
    }
    void delivered()
    {
        QFETCH(Mensagem, mensagem);
        QFETCH(QString, assunto);
        QFETCH(QStringList, texto);
        // A unique address per row lets spooledFor find only this row's message.
        const QString destino = uniqueAddress();
        const auto envio = enviar(mensagem, dados(mensagem, destino));
        // Any warning fails the row, and all warnings are printed joined by '|'.
        QVERIFY2(m_r->texts().isEmpty(), qPrintable(m_r->texts().join(u'|')));
        QCOMPARE(envio, std::optional<Envio>(Envio::Enviado));

        const auto spooled = spooledFor(destino);
        QVERIFY(spooled);
        // parse gives the captured message as JSON: parsing defects, subject, from/to as [name,
        // address] pairs, and the text parts with their charsets.
        const QJsonObject mail = parse(spooled->message);
        QVERIFY(mail[QStringLiteral("defects")].toArray().isEmpty());
        QCOMPARE(mail[QStringLiteral("subject")].toString(), assunto);
        // The first From pair is [display name, address]. The name is "Não Responder: " followed
        // by the controller's name.
        const QJsonArray de = mail[QStringLiteral("from")].toArray().at(0).toArray();
        QCOMPARE(de.at(0).toString(), QStringLiteral("Não Responder: ALFA INDÚSTRIA"));
        QCOMPARE(de.at(1).toString(), kNaoResponder);
        QCOMPARE(mail[QStringLiteral("to")].toArray().at(0).toArray().at(1).toString(), destino);
        const QJsonArray partes = mail[QStringLiteral("text_parts")].toArray();
        QCOMPARE(partes.size(), 1);
        QCOMPARE(partes.at(0).toObject()[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));

        // Trailing empty lines are dropped. For example, "a\nb\n\n" splits into a, b, "", "" and
        // is trimmed to a, b.
        QStringList linhas = partes.at(0).toObject()[QStringLiteral("text")].toString().split(u'\n');
        while (!linhas.isEmpty() && linhas.constLast().isEmpty())
            linhas.removeLast();
        // Lines holding a single space are the body's blank lines.
        const QString b = QStringLiteral(" ");
        QStringList esperadas{
            b,
            QStringLiteral("Prezado MARIA DA SILVA,"),
            b,
            b,
            QStringLiteral("Recebemos sua solicitação para EXERCER SEU DIREITO DE ACESSO AOS DADOS sobre os "
                           "dados tratados pela ALFA INDÚSTRIA."),
            b};
        // The controller's text for this message sits between the greeting block and the request
        // summary.
        esperadas << texto;
        // The stored reason's bare \r reaches the reader as a line break, so the reason appears as
        // two lines under MOTIVO.
        esperadas << b << QStringLiteral("SOLICITANTE...: MARIA DA SILVA")
                  << QStringLiteral("DATA..........: 20/01/2025")
                  << QStringLiteral("SOLICITAÇÃO...: ACESSO AOS DADOS")
                  << QStringLiteral("PROTOCOLO.....: ID-2025010000011") << b
                  << QStringLiteral("PRAZO LIMITE..: 04/02/2025") << b
                  << QStringLiteral("MOTIVO")
                  // the euro sign stored in Windows-1252 reaches the reader
                  << QStringLiteral("Pedido € urgente") << QStringLiteral("segunda linha") << b
                  << QStringLiteral("Atenciosamente, ") << b << QStringLiteral("COMITE DE PRIVACIDADE")
                  << QStringLiteral("ALFA INDÚSTRIA") << b << QStringLiteral("DPO -  ENCARREGADO DE DADOS")
                  << QStringLiteral("Carlos Dias") << QStringLiteral("dpo@alfa.test") << b << b
                  << QStringLiteral("Programa ALFA") << b << QStringLiteral("PRIVANTO")
                  << QStringLiteral("ampliverso");
        // The whole body is compared line by line, which pins its spacing too.
        QCOMPARE(linhas, esperadas);
    }

    // Each failure shows its own warning and is told apart from the others.
    void failures_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("porta");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<Envio>("envio");
        QTest::addColumn<QString>("aviso");
        // The good password and port. Each row below changes one thing.
        const QString senha = env("PRIVANTO_TEST_SMTP_PASSWORD");
        const int porta = env("PRIVANTO_TEST_SMTP_PORT").toInt();
        // The wrong password and the untrusted certificate share this connection warning.
        const QString conexao =
            QStringLiteral("Erro na conexão ou autenticação: \rVerifique se a configuração dos servidor de "
                           "Email está correta ou internet on line");
        // A wrong password fails at login, before any message is handed over.
        QTest::newRow("wrong password")
            << QStringLiteral("errada") << porta << uniqueAddress() << Envio::FalhaConexao << conexao;
        // This port presents a certificate that the configured CA does not sign, so it fails the
        // same way as the wrong password.
        QTest::newRow("untrusted certificate") << senha << env("PRIVANTO_TEST_SMTP_BADCERT_PORT").toInt()
                                               << uniqueAddress() << Envio::FalhaConexao << conexao;
        // The peer accepts the login and then refuses this domain, so the outcome is FalhaEnvio
        // rather than FalhaConexao.
        QTest::newRow("recipient refused after connecting")
            << senha << porta << uniqueAddress(QStringLiteral("recusado.invalid")) << Envio::FalhaEnvio
            << QStringLiteral("Erro ao enviar o Registro: ");
        QTest::newRow("address with a line break")
            << senha << porta << QStringLiteral("a@b.test\r\nBcc: c@d.test") << Envio::FalhaEnvio
            << QStringLiteral("Erro ao enviar o Registro: ");
        QTest::newRow("blank inside quotes")
            << senha << porta << QStringLiteral("\"a b\"@exemplo.test") << Envio::FalhaEnvio
            << QStringLiteral("Erro ao enviar o Registro: ");
    }
    void failures()
    {
        QFETCH(QString, senha);
        QFETCH(int, porta);
        QFETCH(QString, destino);
        QFETCH(Envio, envio);
        QFETCH(QString, aviso);
        // The account is rebuilt with the row's password and port. The recorder is then cleared so
        // only the sending's warning is counted.
        QVERIFY(ContaCentralTeste(*this, kChave, senha, porta));
        m_r->clear();
        QCOMPARE(enviar(Mensagem::Autenticacao, dados(Mensagem::Autenticacao, destino)),
                 std::optional<Envio>(envio));
        // Exactly one warning is shown. Only its start is fixed; the error detail after it may
        // vary.
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY2(m_r->texts().at(0).startsWith(aviso), qPrintable(m_r->texts().at(0)));
        // Nothing may be captured, neither for the address nor for the Bcc target.
        QVERIFY(!spooledFor(destino));
        QVERIFY(!spooledFor(QStringLiteral("c@d.test")));
    }
};

QTEST_MAIN(TestEmailSolicitacao)
#include "tst_emailsolicitacao.moc"
