// "E-mail" of the plan monitor: the filtered list as a PDF attached to a
// message through the controller's mail account, captured by the local SMTP
// peer and read back with Python's email package and pdftotext; a person
// without an address, a wrong password and a certificate no CA vouches for
// send nothing; no temporary PDF is left after any of them.

#include "../../platform/mail/MailTestSupport.h"
#include "../../platform/report/ReportTestSupport.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSignalSpy>

#include "ControladorAtual.h"
#include "EmailPlanoAcao.h"
#include "PlanoDiagTeste.h"
#include "TextosPlanos.h"

using namespace MailTest;

namespace {
// The same key seals the SMTP password in contaControlador and is set as PRIVANTO_SEAL_KEY in
// initTestCase.
const QByteArray kChavePlanoDiag = "chave de sigilo do plano do diagnóstico";
} // namespace

// Each test rebuilds the monitor's fixture of plans C1 to C7, gives Ana a new unique address and
// leaves Bia with none.
class TestEmailPlanoDiag : public PlanoDiagTeste
{
    Q_OBJECT

    QTemporaryDir m_dados;
    // Ana's address in the current test, used to find her message in the peer's spool.
    QString m_destino;

    // The controller's mail account on the local peer.
    void contaControlador(const QString &porta = env("PRIVANTO_TEST_SMTP_PORT"),
                          const QString &senha = env("PRIVANTO_TEST_SMTP_PASSWORD"))
    {
        // The password is stored sealed with kChavePlanoDiag. The port goes through toInt, so an
        // unset variable gives 0. TXT_MAILREL is the last line expected of the message text.
        execOrg(QStringLiteral("UPDATE controlador SET SMTP_HOST = :H, SMTP_PORTA = :P, SMTP_USER = :U, "
                               "SMTP_PSW = :S, TXT_MAILREL = :T WHERE ID_CONTROLADOR = :C"),
                {{QStringLiteral("H"), env("PRIVANTO_TEST_SMTP_HOST")},
                 {QStringLiteral("P"), porta.toInt()},
                 {QStringLiteral("U"), env("PRIVANTO_TEST_SMTP_USER")},
                 {QStringLiteral("S"), Sigilo::seal(senha, kChavePlanoDiag)},
                 {QStringLiteral("T"), QByteArrayLiteral("Programa de Privacidade ALFA")},
                 {QStringLiteral("C"), m_ctrl}});
        // Reloads the current controller so the send uses the account just written.
        QVERIFY(ControladorAtual::instancia().recarregar());
    }

    // Ticks the person filter, picks the person and the entry, presses
    // "E-mail"; whether the message went out.
    std::optional<bool> enviar(const QString &pessoa, const QString &entrada)
    {
        // monitor() hides and reshows the form, so the list follows the fixture of this test.
        TfrmMonitorPlanoAcaoDiagnostico *f = monitor();
        clica(f, "chkResponsavel");
        escolhe(f, "cbxResponsavel", pessoa);
        escolhe(f, "cbxFiltro", entrada);
        m_r->clear();
        // The spy exists before the click, so a signal emitted during the click is caught. In that
        // case fim is already non-empty and the 60-second wait is skipped.
        QSignalSpy fim(f, &TfrmMonitorPlanoAcaoDiagnostico::emailTerminado);
        clica(f, "spbEmail");
        // A timeout gives nullopt, which tests tell apart from a reported failure (false).
        if (fim.isEmpty() && !fim.wait(60000))
            return std::nullopt;
        // The signal's first argument says whether the message went out.
        return fim.at(0).at(0).toBool();
    }

    // Whatever the plan's temporary folder still holds; each test expects it empty after sending.
    QStringList restosTemporarios() const
    {
        return QDir(PastaTemporariaPlano()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        requirePeers();
        // the message parser of the mail tests
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data")).toUtf8());
        qputenv("PRIVANTO_SEAL_KEY", kChavePlanoDiag);
        qputenv("PRIVANTO_CA_FILE", env("PRIVANTO_TEST_CA_FILE").toUtf8());
        // The program's data directory lives in the temporary directory m_dados.
        qputenv("PRIVANTO_DATA_DIR", m_dados.path().toUtf8());
        QVERIFY(provisionar(QStringLiteral("emailplanodiag")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        QVERIFY(prepararPlanos());
        runDoMonitor();
        // A new address per test, so spooledFor cannot find a message left by an earlier test.
        m_destino = uniqueAddress();
        execOrg(QStringLiteral("UPDATE grupoapoio SET EMAIL_GRUPOAPOIO = :E WHERE ID_GRUPOAPOIO = :G"),
                {{QStringLiteral("E"), m_destino}, {QStringLiteral("G"), m_ana}});
        // An empty address for Bia, used by the "sem e-mail" row.
        execOrg(QStringLiteral("UPDATE grupoapoio SET EMAIL_GRUPOAPOIO = '' WHERE ID_GRUPOAPOIO = :G"),
                {{QStringLiteral("G"), m_bia}});
    }

    void cleanup()
    {
        if (frmMonitorPlanoAcaoDiagnostico && frmMonitorPlanoAcaoDiagnostico->isVisible())
            frmMonitorPlanoAcaoDiagnostico->reject();
        fecharTelas();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // The message as Ana receives it, with her late actions as the attached PDF.
    void entregue()
    {
        contaControlador();
        // Ana's late actions in the fixture are C1 and C2; C3 is concluded.
        QCOMPARE(enviar(QStringLiteral("Ana"), QStringLiteral("ATRASADAS")), std::optional<bool>(true));
        QCOMPARE(m_r->texts(), QStringList{TextosPlanos::ENVIO_SUCESSO});
        // The temporary PDF is gone once the send finishes.
        QVERIFY2(restosTemporarios().isEmpty(), qPrintable(restosTemporarios().join(u' ')));

        const auto spooled = spooledFor(m_destino);
        QVERIFY(spooled);
        const QJsonObject mail = parse(spooled->message);
        // The parser found no structural defects in the message.
        QVERIFY(mail[QStringLiteral("defects")].toArray().isEmpty());
        QCOMPARE(mail[QStringLiteral("subject")].toString(),
                 QStringLiteral("RELAÇÃO DAS SUAS ATIVIDADES DO PLANO DE AÇÃO"));
        // Each sender entry is a [name, address] pair.
        const QJsonArray de = mail[QStringLiteral("from")].toArray().at(0).toArray();
        QCOMPARE(de.at(0).toString(), QStringLiteral("COMITE DE PRIVACIDADE"));
        QCOMPARE(de.at(1).toString(), env("PRIVANTO_TEST_SMTP_USER"));
        QCOMPARE(mail[QStringLiteral("reply_to")].toArray().at(0).toArray().at(1).toString(),
                 env("PRIVANTO_TEST_SMTP_USER"));
        const QJsonArray partes = mail[QStringLiteral("text_parts")].toArray();
        QCOMPARE(partes.size(), 1);
        QCOMPARE(partes.at(0).toObject()[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
        QStringList linhas = partes.at(0).toObject()[QStringLiteral("text")].toString().split(u'\n');
        // Trailing empty lines are dropped so the last three lines are the signature.
        while (!linhas.isEmpty() && linhas.constLast().isEmpty())
            linhas.removeLast();
        QVERIFY(linhas.size() > 4);
        QCOMPARE(linhas.at(0), QStringLiteral(" "));
        QCOMPARE(linhas.at(1), QStringLiteral("Prezado Ana"));
        QCOMPARE(
            linhas.at(3),
            QStringLiteral("Você está recebendo uma relação das suas Atividades EM ATRASO do Plano de Ação"));
        QCOMPARE(linhas.mid(linhas.size() - 3),
                 (QStringList{QStringLiteral("COMITE DE PRIVACIDADE"), QStringLiteral("ALFA"),
                              QStringLiteral("Programa de Privacidade ALFA")}));

        const QJsonArray anexos = mail[QStringLiteral("attachments")].toArray();
        QCOMPARE(anexos.size(), 1);
        const QString nome = anexos.at(0).toObject()[QStringLiteral("filename")].toString();
        // The name is PRIVANTO_TMP, Ana's key, one to four digits and .PDF.
        QVERIFY2(QRegularExpression(QStringLiteral("^PRIVANTO_TMP%1\\d{1,4}\\.PDF$").arg(m_ana))
                     .match(nome)
                     .hasMatch(),
                 qPrintable(nome));
        QTemporaryDir pasta;
        QFile pdf(pasta.filePath(QStringLiteral("anexo.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write(MailTest::firstAttachment(spooled->message));
        pdf.close();
        const QString texto = ReportTest::pdfText(pdf.fileName());
        // The late total is written with three digits: 002 for C1 and C2.
        QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("TOTAL DE AÇÕES ATRASADAS:\\s+002"))),
                 qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Sugestão C1")) &&
                texto.contains(QStringLiteral("Sugestão C2")));
        QVERIFY(!texto.contains(QStringLiteral("Sugestão C3")));
    }

    // What sends nothing: a person without an address (no PDF either), a wrong
    // password, a certificate no CA vouches for.
    void falhas_data()
    {
        QTest::addColumn<QString>("pessoa");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem"); // the start of the one message shown
        // The message contains a carriage return, and the test checks only its start.
        const QString conexao = QStringLiteral("Erro na conexão ou autenticação: \rVerifique se a "
                                               "configuração dos servidor de Email está correta ");
        QTest::newRow("sem e-mail") << QStringLiteral("Bia") << env("PRIVANTO_TEST_SMTP_PORT")
                                    << env("PRIVANTO_TEST_SMTP_PASSWORD") << TextosPlanos::SEM_EMAIL;
        QTest::newRow("senha errada") << QStringLiteral("Ana") << env("PRIVANTO_TEST_SMTP_PORT")
                                      << QStringLiteral("senha errada") << conexao;
        // The same password, but a port whose certificate PRIVANTO_CA_FILE does not vouch for.
        QTest::newRow("certificado sem CA") << QStringLiteral("Ana") << env("PRIVANTO_TEST_SMTP_BADCERT_PORT")
                                            << env("PRIVANTO_TEST_SMTP_PASSWORD") << conexao;
    }
    void falhas()
    {
        QFETCH(QString, pessoa);
        QFETCH(QString, porta);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        contaControlador(porta, senha);
        // false, a reported failure, rather than a timeout.
        QCOMPARE(enviar(pessoa, QStringLiteral("TODAS AS AÇÕES")), std::optional<bool>(false));
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY2(m_r->texts().at(0).startsWith(mensagem), qPrintable(m_r->texts().at(0)));
        // No temporary PDF is left, and nothing reached the peer for Ana's address.
        QVERIFY(restosTemporarios().isEmpty());
        QVERIFY(!spooledFor(m_destino));
    }
};

QTEST_MAIN(TestEmailPlanoDiag)
#include "tst_emailplanodiag.moc"
