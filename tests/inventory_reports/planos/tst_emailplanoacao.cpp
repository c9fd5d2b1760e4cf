// "E-mail" of the action monitor: the list as a PDF attached to a message
// through the controller's mail account, captured by the local SMTP peer and
// read back with Python's email package and pdftotext; the temporary PDF is
// gone afterwards. Without an address nothing is written or sent.

#include "../../platform/mail/MailTestSupport.h"
#include "../../platform/report/ReportTestSupport.h"

#include "TelasPlanos.h"

#include <QCheckBox>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>

#include "EmailPlanoAcao.h"
#include "TextosPlanos.h"
#include "uPlanoAcaoAtividadesArea.h"

using namespace MailTest;

namespace {
// The same key seals the SMTP password stored for the controller and is exported as
// PRIVANTO_SEAL_KEY, so the program can unseal what contaControlador writes; the two must stay
// equal.
const QByteArray kChave = "chave de sigilo do plano";
} // namespace

// Each test rebuilds the inventory and the AcoesArea rows in init and ends it in cleanup, while
// the monitor form persists between tests, which is why cleanup puts its boxes back.
class TestEmailPlanoAcao : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    AcoesArea m_a;
    // Lives for the whole test case and is exported as PRIVANTO_DATA_DIR in initTestCase.
    QTemporaryDir m_dados;
    // A fresh address per test that replaces Bia's, so spooledFor finds only this test's message.
    QString m_destino;

    // The controller's mail account on the local peer (or on a port that does not answer).
    void contaControlador(const QString &porta = env("PRIVANTO_TEST_SMTP_PORT"))
    {
        // TXT_MAILREL is stored here and comes back as the last line of the body checked in
        // delivered.
        m_t.base.exec(
            QStringLiteral("UPDATE controlador SET SMTP_HOST = :H, SMTP_PORTA = :P, SMTP_USER = :U, "
                           "SMTP_PSW = :S, TXT_MAILREL = :T WHERE ID_CONTROLADOR = :C"),
            {{QStringLiteral("H"), env("PRIVANTO_TEST_SMTP_HOST")},
             {QStringLiteral("P"), porta.toInt()},
             {QStringLiteral("U"), env("PRIVANTO_TEST_SMTP_USER")},
             {QStringLiteral("S"), Sigilo::seal(env("PRIVANTO_TEST_SMTP_PASSWORD"), kChave)},
             {QStringLiteral("T"), QByteArrayLiteral("Programa de Privacidade ALFA")},
             {QStringLiteral("C"), m_t.ctl}});
        // Makes the program's current controller pick up the account just written; without it the
        // window would send with the settings read before.
        QVERIFY(ControladorAtual::instancia().recarregar());
    }

    // Ticks "RESPONSÁVEL", picks the person and presses "E-mail"; whether it went out.
    std::optional<bool> enviar(const QString &pessoa)
    {
        // The form is shared; show it so its widgets respond to clicks and keys.
        TfrmPlanoAcaoAtividadesArea *f = frmPlanoAcaoAtividadesArea;
        f->show();
        // clica toggles, so the box is ticked only when it is not already.
        if (!w<QCheckBox>(f, "chkResponsavel")->isChecked())
            clica(f, "chkResponsavel");
        escolhePorTeclas(f, "cbxResponsavel", pessoa);
        // Clears earlier messages so texts() afterwards holds only what sending showed.
        m_t.m_r->clear();
        // The spy exists before the click so an emission made during the click itself is caught.
        QSignalSpy fim(f, &TfrmPlanoAcaoAtividadesArea::emailTerminado);
        clica(f, "spbEmail");
        // Waits up to 60 s only when nothing was emitted yet; nullopt tells a timeout apart from a
        // reported failure.
        if (fim.isEmpty() && !fim.wait(60000))
            return std::nullopt;
        // The first argument of the first emission: true when the message went out.
        return fim.at(0).at(0).toBool();
    }

    QStringList restosTemporarios() const
    {
        // Everything in the plan's temporary folder except the dot entries; the tests require it
        // empty after any send.
        return QDir(PastaTemporariaPlano()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        requirePeers();
        // Formatting follows Brazilian Portuguese, as the expected texts assume.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // These variables are set before preparar so the program reads them when it starts.
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data")).toUtf8());
        qputenv("PRIVANTO_SEAL_KEY", kChave);
        qputenv("PRIVANTO_CA_FILE", env("PRIVANTO_TEST_CA_FILE").toUtf8());
        qputenv("PRIVANTO_DATA_DIR", m_dados.path().toUtf8());
        QVERIFY(m_t.preparar(QStringLiteral("emailplano")));
    }
    void cleanupTestCase() { m_t.descartar(); }
    void init()
    {
        // Set before iniciar so delays count from 15/03/2025: Pagar's limit of 10/03 is 5 days
        // late.
        m_t.hoje = HOJE_PLANOS;
        QVERIFY(m_t.iniciar());
        m_a.criar(m_t.base, m_t.ctl, m_t.dep, m_t.area);
        // Bia's fixture address is overwritten with this test's unique one.
        m_destino = uniqueAddress();
        m_t.base.exec(QStringLiteral("UPDATE grupoapoio SET EMAIL_GRUPOAPOIO = :E WHERE ID_GRUPOAPOIO = :G"),
                      {{QStringLiteral("E"), m_destino}, {QStringLiteral("G"), m_a.bia}});
    }
    void cleanup()
    {
        // Untick, back to all actions and hide, so the next test starts from the form's default
        // state.
        if (TfrmPlanoAcaoAtividadesArea *f = frmPlanoAcaoAtividadesArea) {
            if (w<QCheckBox>(f, "chkResponsavel")->isChecked())
                clica(f, "chkResponsavel");
            escolhePorTeclas(f, "cbxFiltro", QStringLiteral("TODAS AS AÇÕES"));
            f->hide();
        }
        m_t.m_r->clear();
        m_t.terminar();
    }

    // The message as the person receives it, the list (filter "ATRASADAS") as
    // the attached PDF, the audit entry, and no file left behind.
    void delivered()
    {
        contaControlador();
        frmPlanoAcaoAtividadesArea->show();
        // The filter is chosen before sending so the PDF mirrors it: with Bia picked only Pagar
        // (FAZENDO, limit 10/03) is late, while Conferir's limit of 20/03 is not.
        QVERIFY(escolhePorTeclas(frmPlanoAcaoAtividadesArea, "cbxFiltro", QStringLiteral("ATRASADAS")));
        // Emptied so the last entry is the one this send writes.
        m_t.base.limparLog();
        QCOMPARE(enviar(QStringLiteral("Bia")), std::optional<bool>(true));
        QCOMPARE(m_t.m_r->texts(), QStringList{TextosPlanos::ENVIO_SUCESSO});
        QCOMPARE(m_t.base.logs().last(),
                 QStringLiteral("Envio do Relatório Geral do Plano de Ação por email para: Bia|AGENTE: ALFA: "
                                "FOLHA"));
        QVERIFY2(restosTemporarios().isEmpty(), qPrintable(restosTemporarios().join(u' ')));

        // The message the local peer captured for this address, parsed next with Python's email
        // package into JSON.
        const auto spooled = spooledFor(m_destino);
        QVERIFY(spooled);
        const QJsonObject mail = parse(spooled->message);
        QVERIFY(mail[QStringLiteral("defects")].toArray().isEmpty());
        QCOMPARE(mail[QStringLiteral("subject")].toString(), TextosPlanos::ASSUNTO_EMAIL);
        const QJsonArray de = mail[QStringLiteral("from")].toArray().at(0).toArray();
        QCOMPARE(de.at(0).toString(), QStringLiteral("COMITE DE PRIVACIDADE"));
        QCOMPARE(de.at(1).toString(), env("PRIVANTO_TEST_SMTP_USER"));
        QCOMPARE(mail[QStringLiteral("reply_to")].toArray().at(0).toArray().at(1).toString(),
                 env("PRIVANTO_TEST_SMTP_USER"));
        const QJsonArray partes = mail[QStringLiteral("text_parts")].toArray();
        QCOMPARE(partes.size(), 1);
        QCOMPARE(partes.at(0).toObject()[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
        QStringList linhas = partes.at(0).toObject()[QStringLiteral("text")].toString().split(u'\n');
        // split leaves empty strings after the final line breaks; these are dropped before
        // comparing.
        while (!linhas.isEmpty() && linhas.constLast().isEmpty())
            linhas.removeLast();
        // Blank lines of the body are a single space, not empty.
        const QString b = QStringLiteral(" ");
        QCOMPARE(linhas,
                 (QStringList{
                     b, QStringLiteral("Prezado Bia"), b,
                     QStringLiteral("Você está recebendo uma relação das suas Atividades EM ATRASO do Plano "
                                    "de Ação das Atividade de Tratamento"),
                     QStringLiteral("para mantê-lo informado e atualizado."), b,
                     QStringLiteral("Atenção às atividades próximas das Datas Limite e as que estão em "
                                    "atraso."),
                     b, QStringLiteral("Agradecemos seu apoio para o sucesso deste programa."), b, b, b,
                     QStringLiteral("Atenciosamente,"), b, b, QStringLiteral("COMITE DE PRIVACIDADE"),
                     QStringLiteral("ALFA"), QStringLiteral("Programa de Privacidade ALFA")}));

        const QJsonArray anexos = mail[QStringLiteral("attachments")].toArray();
        QCOMPARE(anexos.size(), 1);
        const QString nome = anexos.at(0).toObject()[QStringLiteral("filename")].toString();
        // PRIVANTO_TMP, Bia's id, one to four more digits, then .PDF; with id 2 a name such as
        // PRIVANTO_TMP237.PDF matches.
        QVERIFY2(QRegularExpression(QStringLiteral("^PRIVANTO_TMP%1\\d{1,4}\\.PDF$").arg(m_a.bia))
                     .match(nome)
                     .hasMatch(),
                 qPrintable(nome));
        // The attachment is written to the test's own folder so pdftotext can read it.
        QTemporaryDir pasta;
        QFile pdf(pasta.filePath(QStringLiteral("anexo.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write(MailTest::firstAttachment(spooled->message));
        pdf.close();
        const QString texto = ReportTest::pdfText(pdf.fileName());
        QVERIFY2(texto.contains(QStringLiteral("PLANO DE AÇÃO DAS ATIVIDADES DE TRATAMENTO POR ÁREA")),
                 qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("AREA: FOLHA")));
        QVERIFY(texto.contains(QStringLiteral("Pagar horas extras")));
        // only the list shown: Bia's late action
        QVERIFY(!texto.contains(QStringLiteral("Conferir descontos")));
    }

    // A person without an address: the message, no audit entry, no file, no mail.
    void noAddress()
    {
        contaControlador();
        m_t.base.limparLog();
        // Ana was inserted without an address, so sending stops before any file or mail.
        QCOMPARE(enviar(QStringLiteral("Ana")), std::optional<bool>(false));
        QCOMPARE(m_t.m_r->texts(), QStringList{TextosPlanos::SEM_EMAIL});
        QVERIFY(m_t.base.logs().isEmpty());
        QVERIFY(restosTemporarios().isEmpty());
    }

    // A list whose PDF is cut short (disk full): the failure told, no mail,
    // no file left behind.
    void pdfCutShort()
    {
        contaControlador();
        std::optional<bool> enviado;
        {
            // Writes are capped at 4096 bytes only inside this block, so the limit is lifted
            // before the checks below.
            ReportTest::WriteLimit limite(4096);
            QVERIFY(limite.active());
            enviado = enviar(QStringLiteral("Bia"));
        }
        QCOMPARE(enviado, std::optional<bool>(false));
        QCOMPARE(m_t.m_r->texts().size(), 1);
        // The message starts with the PDF error text followed by the failed write's reason.
        QVERIFY2(m_t.m_r->texts().at(0).startsWith(TextosPlanos::ERRO_PDF +
                                                   QStringLiteral("Não foi possível gravar em ")),
                 qPrintable(m_t.m_r->texts().at(0)));
        QVERIFY(restosTemporarios().isEmpty());
        QVERIFY(!spooledFor(m_destino));
    }

    // A server that does not answer: the connection warning, no success
    // message, and the file removed all the same.
    void notConnected()
    {
        // Nothing answers on port 1, so the connection fails while the PDF was already written.
        contaControlador(QStringLiteral("1"));
        QCOMPARE(enviar(QStringLiteral("Bia")), std::optional<bool>(false));
        QCOMPARE(m_t.m_r->texts().size(), 1);
        QVERIFY2(m_t.m_r->texts().at(0).startsWith(
                     QStringLiteral("Erro na conexão ou autenticação: \rVerifique se a "
                                    "configuração dos servidor de Email está correta ")),
                 qPrintable(m_t.m_r->texts().at(0)));
        // The temporary PDF is removed even when sending fails.
        QVERIFY(restosTemporarios().isEmpty());
        QVERIFY(!spooledFor(m_destino));
    }
};

QTEST_MAIN(TestEmailPlanoAcao)
#include "tst_emailplanoacao.moc"
