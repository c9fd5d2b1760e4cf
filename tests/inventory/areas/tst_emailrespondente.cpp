// "Enviar Form": the respondent's message through the central sending account,
// captured by the local SMTP peer and read back with Python's email package.

#include "../platform/mail/MailTestSupport.h"

#include "InventarioTeste.h"
#include "ProgramaTeste.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "CodigoAcessoArea.h"
#include "Configuracao.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EmailRespondente.h"
#include "Sessao.h"
#include "Sigilo.h"
#include "TextosAreas.h"
#include "uMenuPRIVANTO.h"

using namespace MailTest;

namespace {

// Shared by both sides of the test: initTestCase hands it to the program through
// PRIVANTO_SEAL_KEY, contaCentral seals the SMTP password with it, and delivered opens the stored
// area code with it, so the program and the test must hold the same value.
const QByteArray kChave = "chave de sigilo do respondente";
// Handed to the program through PRIVANTO_NOREPLY_FROM and expected back as the address of the From
// header in delivered, so both uses must stay the same value.
const QString kNaoResponder = QStringLiteral("nao-responder@privanto.test");

} // namespace

class TestEmailRespondente : public ProgramaTeste
{
    Q_OBJECT

    BaseInventario m_base;
    // The controller and its functional area are made again by init for every test, because init
    // empties the inventory first.
    int m_ctl = 0;
    int m_dep = 0;

    // The central sending account on the local peer (or on a port that does not answer).
    void contaCentral(const QString &senha, const QString &porta = env("PRIVANTO_TEST_SMTP_PORT"))
    {
        // Emptying the table first leaves the inserted row as its only row, so each call replaces
        // the account instead of adding a second one beside it.
        QVERIFY(m_base.central->exec(QStringLiteral("DELETE FROM configsmtp")));
        QVERIFY(m_base.central->exec(QStringLiteral("INSERT INTO configsmtp (SMTP_HOST, SMTP_PORTA, "
                                                    "SMTP_USER, SMTP_PSW) VALUES (:H, :P, :U, :S)"),
                                     {{QStringLiteral("H"), env("PRIVANTO_TEST_SMTP_HOST")},
                                      {QStringLiteral("P"), porta.toInt()},
                                      {QStringLiteral("U"), env("PRIVANTO_TEST_SMTP_USER")},
                                      {QStringLiteral("S"), Sigilo::seal(senha, kChave)}}));
        // The program's SMTP dataset is closed and reopened on the table so it reads the row just
        // written; failures relies on this to swap the password and the port after init has set
        // the working account.
        QVERIFY(m_menu->AbrirBancoGestor());
        m_menu->qrySMTP->close();
        m_menu->qrySMTP->setSql(QStringLiteral("SELECT * FROM configsmtp"));
        QVERIFY(m_menu->qrySMTP->open());
    }

    // An area whose respondent has the address; its code.
    int area(const QString &titulo, const QString &email, QString *codigo)
    {
        // The respondent is a support-group row of the controller, and its address may be empty,
        // which the "respondent without an address" row of failures uses.
        const int pessoa = m_base.inserir(QStringLiteral("grupoapoio"),
                                          {{QStringLiteral("ID_CONTROLADOR"), m_ctl},
                                           {QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("Dora Lima")},
                                           {QStringLiteral("EMAIL_GRUPOAPOIO"), email}});
        // The area points at that person; its title is what delivered expects in the subject and
        // in the body.
        const int id = m_base.area(m_ctl, m_dep, titulo,
                                   {{QStringLiteral("ID_GRUPOLOTEMAP"), pessoa},
                                    {QStringLiteral("DTAVAL_LOTMAP"), QDate(2026, 4, 9)}});
        *codigo = TrocarCodigoAcesso(*m_base.org, id).value_or(QString());
        // When TrocarCodigoAcesso gives no code, codigo stays empty, which the length check of 8
        // in delivered catches.
        return id;
    }

    // Presses "Enviar Form" and waits for the end; whether the message went out.
    std::optional<bool> enviar(int idArea)
    {
        // Stays empty until the callback runs, so a nullopt return means the sending never
        // finished within 60 seconds, unlike false, which means it finished without sending.
        std::optional<bool> enviado;
        EnviarRespondentes(idArea, this, [&enviado](bool ok) { enviado = ok; });
        if (!QTest::qWaitFor([&enviado] { return enviado.has_value(); }, 60000))
            return std::nullopt;
        return enviado;
    }

private slots:
    void initTestCase()
    {
        requirePeers();
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data")).toUtf8());
        QVERIFY(provisionar(QStringLiteral("respondente")));
        QVERIFY(m_base.abrir(m_pedido, QStringLiteral("respondente")));
        // These variables are set once for the whole run, before init opens the program for any
        // test.
        qputenv("PRIVANTO_SEAL_KEY", kChave);
        qputenv("PRIVANTO_CA_FILE", env("PRIVANTO_TEST_CA_FILE").toUtf8());
        qputenv("PRIVANTO_NOREPLY_FROM", kNaoResponder.toUtf8());
    }

    void cleanupTestCase()
    {
        m_base.fechar();
        descartar();
    }

    void init()
    {
        // Each test starts from an empty inventory and a freshly opened program with its windows
        // not shown; m_r is cleared last so the dialog texts each test checks start from nothing.
        m_base.limparInventario();
        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        m_base.definirConexoesPrograma();
        // The account on the answering port with the right password; failures replaces it after
        // init when a row needs another.
        contaCentral(env("PRIVANTO_TEST_SMTP_PASSWORD"));
        m_ctl = m_base.controlador(QStringLiteral("ALFA INDÚSTRIA"));
        m_dep = m_base.departamento(m_ctl, QStringLiteral("RH"));
        m_base.abrirControlador(m_ctl, 1);
        m_r->clear();
    }

    void cleanup() { restaurar(); }

    // The message as the respondent receives it.
    void delivered()
    {
        // A fresh address per test lets spooledFor find this message alone among everything the
        // peer has captured.
        const QString destino = uniqueAddress();
        QString codigo;
        const int id = area(QStringLiteral("COMPRAS"), destino, &codigo);
        QCOMPARE(codigo.size(), 8);
        // Queues the answer to the confirmation question asked before sending.
        m_r->answerYes();
        QCOMPARE(enviar(id), std::optional<bool>(true));
        // Exactly two dialogs: the confirmation question, then the success message, whose trailing
        // space is part of the expected text.
        QCOMPARE(m_r->texts(),
                 (QStringList{TextosAreas::PERGUNTA_ENVIAR, QStringLiteral("Envio da Senha Efetuado com "
                                                                           "Sucesso! ")}));
        QCOMPARE(m_r->records().at(0).request.kind, DialogKind::Question);

        const auto spooled = spooledFor(destino);
        QVERIFY(spooled);
        // The envelope names the respondent and nobody else.
        QCOMPARE(strings(spooled->envelope[QStringLiteral("rcpt_tos")]), QStringList{destino});
        const QJsonObject mail = parse(spooled->message);
        // Python's parser lists what it found malformed in the message; any entry is printed when
        // the check fails.
        QVERIFY2(mail[QStringLiteral("defects")].toArray().isEmpty(),
                 qPrintable(QJsonDocument(mail[QStringLiteral("defects")].toArray()).toJson()));
        QCOMPARE(mail[QStringLiteral("subject")].toString(), QStringLiteral("ORIENTAÇÕES.: COMPRAS"));
        // Each address is read back as a [display name, address] pair, hence the second index.
        const QJsonArray de = mail[QStringLiteral("from")].toArray().at(0).toArray();
        QCOMPARE(de.at(0).toString(), QStringLiteral("Não Responder: ALFA INDÚSTRIA"));
        QCOMPARE(de.at(1).toString(), kNaoResponder);
        QCOMPARE(mail[QStringLiteral("to")].toArray().at(0).toArray().at(1).toString(), destino);
        const QJsonArray partes = mail[QStringLiteral("text_parts")].toArray();
        QCOMPARE(partes.size(), 1);
        QCOMPARE(partes.at(0).toObject()[QStringLiteral("type")].toString(), QStringLiteral("text/plain"));
        QCOMPARE(partes.at(0).toObject()[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));

        // Trailing empty lines are dropped so a final newline or empty line at the end of the body
        // does not change the comparison.
        QStringList linhas = partes.at(0).toObject()[QStringLiteral("text")].toString().split(u'\n');
        while (!linhas.isEmpty() && linhas.constLast().isEmpty())
            linhas.removeLast();
        // Blank lines of the body are expected to hold a single space, not to be empty.
        const QString b = QStringLiteral(" ");
        const QStringList esperadas{
            b,
            QStringLiteral("Prezado Dora Lima,"),
            b,
            QStringLiteral("Seguem suas orientações para acessar o sistema PRIVANTO AMPLIVERSO."),
            b,
            QStringLiteral("ÁREA DE NEGÓCIO.: COMPRAS"),
            QStringLiteral("SENHA DA ÁREA DE NEGÓCIO.: ") + codigo,
            b,
            QStringLiteral("DATA LIMITE: 09/04/2026"),
            b,
            QStringLiteral("INSTRUÇÕES"),
            QStringLiteral("Você Está recebendo um formulpario auxiliar"),
            b,
            QStringLiteral("Atenciosamente, "),
            b,
            b,
            QStringLiteral("ALFA INDÚSTRIA"),
            QStringLiteral("COMITÊ DE PRIVACIDADE"),
            b,
            b,
            b,
            QStringLiteral("PRIVANTO AMPLIVERSO"),
            QStringLiteral("Auxiliando Consultores e Organizações nos Programas de Adequação")};
        QCOMPARE(linhas, esperadas);

        // the code mailed is the one stored for the area
        const QString gravado =
            m_base
                .valor(QStringLiteral("SELECT PSW_LOTEMAP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                       {{QStringLiteral("A"), id}})
                .toString();
        // The area's stored code is sealed; opened with the same key it must equal the code that
        // was mailed, and the program's own reader must give the same code.
        QCOMPARE(Sigilo::open(gravado, kChave).value_or(QString()), codigo);
        QCOMPARE(LerCodigoAcesso(*m_base.org, id).value_or(QString()), codigo);
    }

    // "No" sends nothing; a level-2 user is not asked and sends nothing.
    void notSent()
    {
        const QString destino = uniqueAddress();
        QString codigo;
        const int id = area(QStringLiteral("COMPRAS"), destino, &codigo);
        // With "No" the callback reports false and the abort message follows the question.
        m_r->answerNo();
        QCOMPARE(enviar(id), std::optional<bool>(false));
        QCOMPARE(m_r->texts(),
                 (QStringList{TextosAreas::PERGUNTA_ENVIAR, QStringLiteral("Operação abortada...")}));

        m_r->clear();
        // At level 2 the program refuses before asking, so only the permission text is shown and
        // the recorder reports no unexpected dialog.
        Sessao::definirNivel(2);
        QCOMPARE(enviar(id), std::optional<bool>(false));
        QCOMPARE(m_r->texts(), QStringList{TextosAreas::SEM_PERMISSAO});
        QCOMPARE(m_r->unexpected(), 0);
        // Neither attempt left a message for this address at the peer.
        QVERIFY(!spooledFor(destino));
    }

    // A failure shows its warning alone, never the success message.
    void failures_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("porta"); // variable naming the port
        QTest::addColumn<QString>("inicio");

        // The connection warning starts with this text; a carriage return separates its two
        // sentences.
        const QString conexao =
            QStringLiteral("Erro na conexão ou autenticação: \rVerifique se a configuração dos "
                           "servidor de e-mail está correta ou internet on line");
        const QString envio = QStringLiteral("Erro ao enviar o Registro: ");
        const QString certa = env("PRIVANTO_TEST_SMTP_PASSWORD");
        // The first two rows fail at the server before any message goes out, the last two when the
        // message is sent; each is checked only by the start of its warning.
        QTest::newRow("wrong password") << uniqueAddress() << "errada-123"
                                        << "PRIVANTO_TEST_SMTP_PORT" << conexao;
        QTest::newRow("certificate not vouched for")
            << uniqueAddress() << certa << "PRIVANTO_TEST_SMTP_BADCERT_PORT" << conexao;
        // An empty address, for which failures makes no spool lookup.
        QTest::newRow("respondent without an address")
            << QString() << certa << "PRIVANTO_TEST_SMTP_PORT" << envio;
        QTest::newRow("refused address") << uniqueAddress(QStringLiteral("recusado.invalid")) << certa
                                         << "PRIVANTO_TEST_SMTP_PORT" << envio;
    }
    void failures()
    {
        QFETCH(QString, email);
        QFETCH(QString, senha);
        QFETCH(QString, porta);
        QFETCH(QString, inicio);
        // The row names an environment variable, resolved here to the port number of the account.
        contaCentral(senha, env(porta.toLatin1().constData()));
        QString codigo;
        const int id = area(QStringLiteral("VENDAS"), email, &codigo);
        m_r->answerYes();
        QCOMPARE(enviar(id), std::optional<bool>(false));
        // The confirmation question and one warning, nothing more, so the success text cannot have
        // appeared.
        QCOMPARE(m_r->texts().size(), 2);
        const QString aviso = m_r->texts().at(1);
        // The warning starts with the row's text and adds some detail after it.
        QVERIFY2(aviso.startsWith(inicio) && aviso.size() > inicio.size(), qPrintable(aviso));
        QCOMPARE(m_r->texts(DialogKind::Warning), QStringList{aviso});
        // The warning must reveal neither the account's password nor the area code.
        QVERIFY(!aviso.contains(env("PRIVANTO_TEST_SMTP_PASSWORD")));
        QVERIFY(!aviso.contains(codigo));
        if (!email.isEmpty())
            QVERIFY(!spooledFor(email));
    }
};

QTEST_MAIN(TestEmailRespondente)
#include "tst_emailrespondente.moc"
