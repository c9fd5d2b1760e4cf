// The request log: the window the manager opens, the report whose history
// runs over as many pages as it needs (read back with pdftotext), and the log
// PDF mailed twice from the window, each under its own name, leaving no file.

#include "../gestor/FixturaEmailSolicitacoes.h"

#include <QAction>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "AppPaths.h"
#include "Clock.h"
#include "RegrasSolicitacao.h"
#include "ReportDocument.h"
#include "uLogDSAR.h"
#include "uRelLogRequisicao.h"

// Tests the request-log features over a prepared database and a mail test setup from the fixture.
// longLogOverPages prepares the log report for a closed request with a 150-line history, saves it
// as a PDF in a temporary folder and reads it back one page at a time. It checks the header on
// every page, the request fields on the first page and the order of the history lines.
// windowAndTwoSendings opens the log window from the manager's options menu and checks its fields.
// It then sends twice with a fixed random source and checks the two messages, their attachment
// names and that no attachment file is left in the temp folder.
class TestLogDSAR : public FixturaEmailSolicitacoes
{
    Q_OBJECT

    // A log of n numbered lines, each ended by CR.
    static QString logDe(int n)
    {
        // Lines are separated by a bare CR; the window test expects each one shown on its own
        // line, so the window turns each CR into a newline, trailing one included.
        QString log;
        for (int i = 1; i <= n; ++i)
            log += QStringLiteral("linha %1 do histórico\r").arg(i);
        return log;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prepararBase(QStringLiteral("histdsar")));
        QVERIFY(prepararEmail());
    }
    void cleanupTestCase() { descartar(); }
    void init()
    {
        QVERIFY(iniciar());
        // Clearing the recorder before each test lets the later comparison of m_r->texts() count
        // only the messages shown by that test.
        m_r->clear();
    }
    void cleanup() { restaurar(); }

    void longLogOverPages()
    {
        // The request is concluded, asked on 1 March with a limit of 16 March and closed on 9
        // March, which the first page must print. 150 log lines are enough to push the history
        // over at least three pages.
        const int id =
            pedido(Solicitacao::Concluido, QDate(2025, 3, 1), QDate(2025, 3, 16),
                   {{QStringLiteral("LOG_SOLICITACAO"), logDe(150)},
                    {QStringLiteral("OBS_SOLICITACAO"), QStringLiteral("Quero meus dados")},
                    {QStringLiteral("JUSTIFICA_SOLICITACAO"), QStringLiteral("Enviados por e-mail")},
                    {QStringLiteral("DTAENC_SOLICITACAO"), QDate(2025, 3, 9)}});
        frmRelLogRequisicao->setSolicitacao(id);
        QString erro;
        const auto doc = frmRelLogRequisicao->Preparar(&erro);
        QVERIFY2(doc, qPrintable(erro));
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("log.pdf"));
        QVERIFY2(doc->savePdf(pdf, &erro), qPrintable(erro));
        // The result holds one string per page, so header checks can run page by page.
        const QStringList p = paginasPdf(pdf);
        QVERIFY2(p.size() >= 3, qPrintable(QString::number(p.size())));
        for (const QString &pagina : p) {
            QVERIFY(pagina.contains(QStringLiteral("DETALHAMENTO DA REQUISIÇÃO DO TITULAR")));
            QVERIFY(pagina.contains(QStringLiteral("CONTROLADOR: ALFA")));
            QVERIFY(pagina.contains(QStringLiteral("DPO (Encarreado): Carlos Dias")));
        }
        // simplified() folds line breaks and runs of spaces into one space, so a label and its
        // value printed apart still match as "LABEL value".
        const QString primeira = p.first().simplified();
        for (const char *t :
             {"AGENTE DE TRATAMENTO ALFA", "CATEGORIA DO TITULAR EMPREGADOS", "SOLICITAÇÃO ACESSO AOS DADOS",
              "DATA LIMITE 16/03/2025", "DATA DA CONCLUSÃO 09/03/2025",
              "OBSERVAÇÕES ENVIADAS PELO SOLICITANTE Quero meus dados",
              "OBSERVAÇÕES DO ENCARREGADO DE DADOS Enviados por e-mail",
              "HISTÓRICO DO ATENDIMENTO linha 1 do histórico linha 2 do histórico"})
            QVERIFY2(primeira.contains(QString::fromUtf8(t)), t);
        // every line once, in order, the last on the last page
        const QString tudo = p.join(QLatin1Char('\n'));
        int antes = -1;
        for (int i = 1; i <= 150; ++i) {
            const int pos = int(tudo.indexOf(QStringLiteral("linha %1 do histórico").arg(i)));
            QVERIFY2(pos > antes, qPrintable(QString::number(i)));
            antes = pos;
        }
        QVERIFY2(p.last().contains(QStringLiteral("linha 150 do histórico")), qPrintable(p.last()));
    }

    // From the manager's menu: the window shows the request; two sendings,
    // two names, no file left.
    void windowAndTwoSendings()
    {
        QVERIFY(contaCentral());
        const QString destino = MailTest::uniqueAddress();
        const int id = pedido(
            Solicitacao::Andamento, QDate(2025, 3, 1), QDate(2025, 3, 16),
            {{QStringLiteral("EMAIL_SOLICITACAO"), destino}, {QStringLiteral("LOG_SOLICITACAO"), logDe(3)}});
        TfrmRequisicaoTitular *g = gestor();
        // Moving the manager's query to the new request makes the menu action open the window on
        // it rather than on another row.
        QVERIFY(g->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
        QAction *abrir = nullptr;
        for (QAction *a : g->findChild<QMenu *>(QStringLiteral("pmnOpcoes"))->actions())
            if (a->text() == QLatin1String("Abrir Log de Atividades"))
                abrir = a;
        QVERIFY(abrir && abrir->isEnabled());
        abrir->trigger();
        QVERIFY(frmLogDSAR->isVisible());
        QCOMPARE(w<QLineEdit>(frmLogDSAR, "edtPROTOCOLO_SOLICITACAO")->text(),
                 QStringLiteral("202503%1").arg(id, 6, 10, QLatin1Char('0')));
        QCOMPARE(w<QLineEdit>(frmLogDSAR, "edtNOME_SOLICITACAO")->text(), QStringLiteral("MARIA"));
        QCOMPARE(w<QLineEdit>(frmLogDSAR, "edtDTAPED_SOLICITACAO")->text(), QStringLiteral("01/03/2025"));
        QCOMPARE(w<QPlainTextEdit>(frmLogDSAR, "mmLOG_SOLICITACAO")->toPlainText(),
                 QStringLiteral("linha 1 do histórico\nlinha 2 do histórico\nlinha 3 do histórico\n"));

        // Each draw returns the next number, 41 and then 42, so the two sendings get different
        // attachment names, checked below.
        quint32 proximo = 41;
        Random::setSource([&proximo](quint32) { return proximo++; });
        auto *enviar = w<QAbstractButton>(frmLogDSAR, "spbEnviar");
        for (int i = 1; i <= 2; ++i) {
            aperta(frmLogDSAR, "spbEnviar");
            // The send button is disabled while a sending runs. Waiting up to 90 seconds for it to
            // come back keeps the second press from overlapping the first.
            QVERIFY(QTest::qWaitFor([enviar] { return enviar->isEnabled(); }, 90000));
        }
        const QString sucesso =
            QStringLiteral("Relatório de Detalhamento da Requisição ao SOLICITANTE enviada com sucesso");
        QCOMPARE(m_r->texts(), QStringList({sucesso, sucesso}));
        const QList<QJsonObject> mensagens = mensagensPara(destino);
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(anexosDe(mensagens.at(0)), QStringList{QStringLiteral("PRIVANTO_LOG_DSAR741.PDF")});
        QCOMPARE(anexosDe(mensagens.at(1)), QStringList{QStringLiteral("PRIVANTO_LOG_DSAR742.PDF")});
        // The temp data folder is walked recursively; any file whose path still carries the
        // attachment prefix fails the test and is named in the message.
        QDirIterator it(AppPaths::dataSubfolder(QStringLiteral("temp")), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY2(!it.next().contains(QStringLiteral("PRIVANTO_LOG_DSAR")), qPrintable(it.filePath()));
        // Pressing "Voltar" must hide the window.
        aperta(frmLogDSAR, "spbVoltar");
        QVERIFY(!frmLogDSAR->isVisible());
    }
};

QTEST_MAIN(TestLogDSAR)
#include "tst_logdsar.moc"
