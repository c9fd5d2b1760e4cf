// The extension and the closing of a request in progress through their
// widgets: the rows and logs they store, their checks, and the messages the
// data subject receives at the local SMTP peer (the extension through the
// central account; the answer and the log PDF through the request mailbox).

#include "../gestor/FixturaEmailSolicitacoes.h"
#include "SaidaTeste.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>

#include "GuardaDigitado.h"
#include "MailSender.h"
#include "RegrasSolicitacao.h"
#include "ReportDocument.h"
#include "uEncerramentoDSAR.h"
#include "uLogDSAR.h"
#include "uProrrogacaoDsar.h"
#include "uRelLogRequisicao.h"

namespace {

// The success message shown after an extension's mail went out.
const QString SUCESSO_PRORROGACAO =
    QStringLiteral("Prorrogação da data da resposta ao SOLICITANTE enviada com sucesso");
// The message shown after the connection error when an extension's mail fails.
const QString FALHA_PRORROGACAO = QStringLiteral(
    "Não foi possível efetuar a alteração. \rVerifique se os dasdos estão corretos\rOu se a internet está "
    "online.");
const QString SUCESSO_LOG =
    QStringLiteral("Relatório de Detalhamento da Requisição ao SOLICITANTE enviada com sucesso");
// The closing's log is expected to hold this mark twice: once after the answer and once after the
// log mail.
const QString FIM = QStringLiteral("*******>>> FIM DO LOG <<<**************");
// Every log block is expected to start with this moment.
const QString MOMENTO = QStringLiteral("10/03/2025 10:30:15");

// Messages that leave, all of them well, only once the test lets them go.
class EnvioRetido : public MailSender::Transport
{
public:
    // Each send waits on this semaphore. One release lets one message go. After 60 s tryAcquire
    // gives up, and the send returns success anyway.
    QSemaphore solto;

    // Every send ends in success, held back until released or for 60 s.
    MailResult send(const ContaEmail &, const QString &, const QStringList &, const QByteArray &,
                    const MailConfig &) override
    {
        solto.tryAcquire(1, 60000);
        return MailResult::success();
    }
    // The connection test answers at once.
    MailResult testConnection(const ContaEmail &, const MailConfig &) override
    {
        return MailResult::success();
    }
};

} // namespace

class TestEncerramento : public FixturaEmailSolicitacoes
{
    Q_OBJECT

    // A right whose name is longer than 40 characters, as six of the demo's ten are.
    static constexpr int ANONIMIZACAO = 3;
    // The full name, longer than 40 characters. closeAndAnswer() looks for it whole in both mails
    // and on the log PDF.
    static QString anonimizacao()
    {
        return QStringLiteral("Anonimização, bloqueio ou eliminação de dados desnecessários");
    }

    // A request in progress since 05/03/2025, due on 20/03/2025, to its own address.
    int emAndamento(const QString &destino, int direito = ACESSO)
    {
        // The status is in progress and the deadline is 15 days after the start. The log starts
        // with "INICIO\r", so appended blocks can be compared exactly.
        return pedido(Solicitacao::Andamento, QDate(2025, 3, 5), QDate(2025, 3, 20),
                      {{QStringLiteral("EMAIL_SOLICITACAO"), destino},
                       {QStringLiteral("LOG_SOLICITACAO"), QStringLiteral("INICIO\r")},
                       {QStringLiteral("ID_DT"), direito}});
    }

    QString log(int id)
    {
        // Reads the stored log of one request straight from its row.
        return org(QStringLiteral("SELECT LOG_SOLICITACAO FROM solicitacaotitular WHERE ID_SOLICITACAO = :I"),
                   {{QStringLiteral("I"), id}})
            .toString();
    }

    // The controls of the dialog a person can still use, by name.
    static QStringList ativos(QWidget *dialogo)
    {
        QStringList nomes;
        // Text fields count only when editable. Buttons include the result radio buttons. Both
        // must be visible and enabled.
        for (QWidget *c : dialogo->findChildren<QWidget *>()) {
            const bool texto =
                (qobject_cast<QLineEdit *>(c) && !static_cast<QLineEdit *>(c)->isReadOnly()) ||
                (qobject_cast<QPlainTextEdit *>(c) && !static_cast<QPlainTextEdit *>(c)->isReadOnly());
            if ((texto || qobject_cast<QAbstractButton *>(c)) && c->isVisible() && c->isEnabled())
                nomes << c->objectName();
        }
        // Sorting makes the list independent of child order.
        nomes.sort();
        return nomes;
    }

    void abrir(int id, const char *botao, QWidget *dialogo)
    {
        // locate makes the request the current row of the manager's list, which the pressed button
        // then acts on.
        QVERIFY(gestor()->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
        aperta(gestor(), botao);
        QVERIFY(dialogo->isVisible());
    }

    // "Reagendar", the new deadline and the reason typed, "Salvar".
    void prorrogar(int id, const QString &data, const QString &motivo)
    {
        abrir(id, "spbReagendar", frmProrrogacaoDsar);
        // Dates are typed as ddmmyyyy digits. "25032025" is read as 25/03/2025, and the half-typed
        // "2503" shows as "25/03/".
        digita(frmProrrogacaoDsar, "edtDTALIM_SOLICITACAO", data);
        digita(frmProrrogacaoDsar, "mmJUSTIFICA_SOLICITACAO", motivo);
        aperta(frmProrrogacaoDsar, "spbSalvar");
    }

    // "Responder", the closing date, the result and the notes typed, "Salvar".
    void encerrar(int id, const char *resultado, const QString &anexo = {})
    {
        abrir(id, "spbResponder", frmEncerramentoDSAR);
        // The closing date is always 10/03/2025, and the notes are always "Dados enviados.". The
        // attachment path is empty unless one is given.
        digita(frmEncerramentoDSAR, "edtDTAENC_SOLICITACAO", QStringLiteral("10032025"));
        clica(frmEncerramentoDSAR, resultado);
        digita(frmEncerramentoDSAR, "mmJUSTIFICA_SOLICITACAO", QStringLiteral("Dados enviados."));
        digita(frmEncerramentoDSAR, "edtPATH_ATENDIMENTO", anexo);
        aperta(frmEncerramentoDSAR, "spbSalvar");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prepararBase(QStringLiteral("encerdsar")));
        QVERIFY(prepararEmail());
        // Right 3 gets a 15-day deadline. It is used for its long name.
        execOrg(QStringLiteral("INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT, PRAZO_DT) "
                               "VALUES (:ID, 1, :DESC, 15)"),
                {{QStringLiteral("ID"), ANONIMIZACAO}, {QStringLiteral("DESC"), anonimizacao()}});
    }
    void cleanupTestCase() { descartar(); }
    void init()
    {
        // The request mailbox's password is set before iniciar. mailboxDown() replaces it with a
        // wrong one.
        caixaTitular(MailTest::env("PRIVANTO_TEST_SMTP_PASSWORD"));
        QVERIFY(iniciar());
        // The central account is used for extension mails. failedExtensionMail() recreates it with
        // a wrong password.
        QVERIFY(contaCentral());
        m_r->clear();
    }
    void cleanup() { restaurar(); }

    // Each extension appends its four lines and mails the data subject; the
    // second starts from the first one's date.
    void twoExtensions()
    {
        const QString destino = MailTest::uniqueAddress();
        const int id = emAndamento(destino);
        prorrogar(id, QStringLiteral("25032025"), QStringLiteral("Falta de dados"));
        // The dialog closes by itself once its message went out.
        QVERIFY(esperaFechar(frmProrrogacaoDsar));
        prorrogar(id, QStringLiteral("30032025"), QStringLiteral("Aguardando a área"));
        QVERIFY(esperaFechar(frmProrrogacaoDsar));

        QCOMPARE(m_r->texts(), QStringList({SUCESSO_PRORROGACAO, SUCESSO_PRORROGACAO}));
        // The deadline is the second new date, and the status stays 4, still in progress.
        QCOMPARE(linha(id, QStringLiteral("DATE(DTALIM_SOLICITACAO), STATUS_SOLICITACAO")),
                 QStringLiteral("2025-03-30|4"));
        // Builds one extension's four log lines, each ending in \r: the moment and heading, the
        // previous deadline, the new deadline, and the reason.
        auto bloco = [](const char *anterior, const char *nova, const QString &motivo) {
            return MOMENTO + QStringLiteral(" - Prorrogação da data de resposta ao titular...\r") +
                   QStringLiteral("----- > Data Prevista: %1\r----- > Nova Data: %2\r----- > ")
                       .arg(QLatin1String(anterior), QLatin1String(nova)) +
                   motivo + QStringLiteral("\r");
        };
        // The second block's previous date is the first block's new date.
        QCOMPARE(log(id), QStringLiteral("INICIO\r") +
                              bloco("20/03/2025", "25/03/2025", QStringLiteral("Falta de dados")) +
                              bloco("25/03/2025", "30/03/2025", QStringLiteral("Aguardando a área")));

        const QList<QJsonObject> mensagens = mensagensPara(destino);
        QCOMPARE(mensagens.size(), 2);
        // The protocol is "ID-202503" followed by the id zero-padded to six digits. For example,
        // id 12 gives ID-202503000012.
        const QString protocolo = QStringLiteral("ID-202503%1").arg(id, 6, 10, QLatin1Char('0'));
        const char *datas[2][2] = {{"20/03/2025", "25/03/2025"}, {"25/03/2025", "30/03/2025"}};
        for (int i = 0; i < 2; ++i) {
            const QJsonObject &m = mensagens.at(i);
            QCOMPARE(m[QStringLiteral("subject")].toString(),
                     QStringLiteral("PRORROGAÇÃO DO PRAZO PARA O ATENDIMENTO AO TITULAR: ") + protocolo);
            QCOMPARE(m[QStringLiteral("from")].toArray().at(0).toArray().at(0).toString(),
                     QStringLiteral("Não Responder: ALFA"));
            const QStringList l = linhasDe(m);
            QVERIFY(l.contains(QStringLiteral("Prazo prorrogado.")));
            // indexOf gives -1 when the line is missing, so the check requires a positive index.
            // The new date follows on the next line and MOTIVO two lines further.
            const int prazo = int(l.indexOf(QStringLiteral("PRAZO INICIAL.: ") + QLatin1String(datas[i][0])));
            QVERIFY2(prazo > 0, qPrintable(l.join(u'|')));
            QCOMPARE(l.at(prazo + 1), QStringLiteral("NOVA DATA......: ") + QLatin1String(datas[i][1]));
            QCOMPARE(l.at(prazo + 3), QStringLiteral("MOTIVO"));
        }
    }

    // A new deadline must be given; an earlier one is taken.
    void extensionDate_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("gravado");
        // With an empty date the warning is shown and the deadline stays 20/03.
        QTest::newRow("empty") << QString()
                               << QStringList{QStringLiteral(
                                      "ATENÇÃO\r A nova data limite deve ser informada")}
                               << QStringLiteral("2025-03-20");
        // The mask completes the separators of the half-typed "2503", so the message quotes
        // "25/03/".
        QTest::newRow("half typed") << QStringLiteral("2503")
                                    << QStringList{QStringLiteral(
                                           "Nova Data Limite: \"25/03/\" não é uma data válida. Digite "
                                           "a data como dd/mm/aaaa.")}
                                    << QStringLiteral("2025-03-20");
        QTest::newRow("impossible") << QStringLiteral("31022025")
                                    << QStringList{QStringLiteral(
                                           "Nova Data Limite: \"31/02/2025\" não é uma data válida. "
                                           "Digite a data como dd/mm/aaaa.")}
                                    << QStringLiteral("2025-03-20");
        // An earlier deadline is accepted, stored and mailed like any other.
        QTest::newRow("earlier") << QStringLiteral("15032025") << QStringList{SUCESSO_PRORROGACAO}
                                 << QStringLiteral("2025-03-15");
    }
    void extensionDate()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, gravado);
        const int id = emAndamento(MailTest::uniqueAddress());
        prorrogar(id, data, QStringLiteral("Motivo"));
        // Successful rows wait for the dialog to close. Refused rows keep it open with the focus
        // back on the date field, and are then cancelled.
        if (mensagens.first() == SUCESSO_PRORROGACAO) {
            QVERIFY(esperaFechar(frmProrrogacaoDsar));
        } else {
            QVERIFY(frmProrrogacaoDsar->isVisible());
            QCOMPARE(frmProrrogacaoDsar->focusWidget(),
                     w<QWidget>(frmProrrogacaoDsar, "edtDTALIM_SOLICITACAO"));
            aperta(frmProrrogacaoDsar, "spbCancelar");
        }
        QCOMPARE(m_r->texts(), mensagens);
        // DATE() drops the time, so the stored deadline reads as yyyy-mm-dd.
        QCOMPARE(linha(id, QStringLiteral("DATE(DTALIM_SOLICITACAO)")), gravado);
    }

    // A message that did not go out leaves the stored request as it was.
    void failedExtensionMail()
    {
        // With the wrong password the extension mail fails at login.
        QVERIFY(contaCentral(QStringLiteral("errada")));
        const QString destino = MailTest::uniqueAddress();
        const int id = emAndamento(destino);
        // The three columns are captured before the extension as one joined row, to be compared
        // after it.
        const QString antes =
            linha(id, QStringLiteral("DTALIM_SOLICITACAO, JUSTIFICA_SOLICITACAO, LOG_SOLICITACAO"));
        prorrogar(id, QStringLiteral("25032025"), QStringLiteral("Falta de dados"));
        // The dialog closes even though the mail failed.
        QVERIFY(esperaFechar(frmProrrogacaoDsar));
        // The connection error comes first, then FALHA_PRORROGACAO.
        QCOMPARE(m_r->texts().size(), 2);
        QVERIFY(m_r->texts().at(0).startsWith(QStringLiteral("Erro na conexão ou autenticação: ")));
        QCOMPARE(m_r->texts().at(1), FALHA_PRORROGACAO);
        QCOMPARE(linha(id, QStringLiteral("DTALIM_SOLICITACAO, JUSTIFICA_SOLICITACAO, LOG_SOLICITACAO")),
                 antes);
        QVERIFY(mensagensPara(destino).isEmpty());
        // the manager's list shows what is stored
        QCOMPARE(gestor()->qryCadST->value(QStringLiteral("DTALIM_SOLICITACAO")).toDate(),
                 QDate(2025, 3, 20));
    }

    // While the extension's message is on its way its buttons are off, and Esc
    // and the title bar's close neither ask about the typed reason nor close;
    // the dialog closes once the message went out, the request stored.
    void exitWaitsForTheMessage()
    {
        // The held transport keeps the message pending until the test releases it.
        auto envio = std::make_shared<EnvioRetido>();
        MailSender::setTransport(envio);
        // The guard releases the send on any early return, such as a failed QVERIFY, so the
        // pending send does not wait out its 60 s.
        const auto solta = qScopeGuard([envio] { envio->solto.release(); });
        const int id = emAndamento(MailTest::uniqueAddress());
        prorrogar(id, QStringLiteral("25032025"), QStringLiteral("Falta de dados"));
        QVERIFY(frmProrrogacaoDsar->isVisible());
        // While the message is pending, Cancel is disabled.
        QVERIFY(!w<QWidget>(frmProrrogacaoDsar, "spbCancelar")->isEnabled());
        // Esc and the title bar's close are both tried while the message is pending. Neither
        // closes the dialog, and neither raises a question: the recorder ends up holding only the
        // success.
        teclaEsc(frmProrrogacaoDsar);
        fechaPelaBarra(frmProrrogacaoDsar);
        QVERIFY(frmProrrogacaoDsar->isVisible());
        // Releasing lets the held send return success, which stores the extension and closes the
        // dialog.
        envio->solto.release();
        QVERIFY(esperaFechar(frmProrrogacaoDsar));
        QCOMPARE(m_r->texts(), QStringList{SUCESSO_PRORROGACAO});
        QCOMPARE(linha(id, QStringLiteral("DATE(DTALIM_SOLICITACAO)")), QStringLiteral("2025-03-25"));
    }

    // Closing, then the answer and the log PDF; the log ends with two end marks.
    // The right is named whole in both mails and on the log PDF.
    void closeAndAnswer_data()
    {
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("anexo");
        QTest::newRow("attended, with its attachment") << "rbAtendida" << 0 << "Pedido atendido." << true;
        QTest::newRow("not attended, attachment gone") << "rbNaoAtendida" << 1 << "Pedido negado." << false;
    }
    void closeAndAnswer()
    {
        QFETCH(QString, resultado);
        QFETCH(int, valor);
        QFETCH(QString, texto);
        QFETCH(bool, anexo);
        const QString destino = MailTest::uniqueAddress();
        // Right 3 is used so that its long name can be looked for whole.
        const int id = emAndamento(destino, ANONIMIZACAO);
        // A real file serves as the attachment. The not-attended row deletes it before sending.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("resposta.txt"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("resposta");
        f.close();
        encerrar(id, resultado == QLatin1String("rbAtendida") ? "rbAtendida" : "rbNaoAtendida", arquivo);
        QVERIFY(m_r->texts().isEmpty());
        // Status 5 with the row's result, the closing date and the attachment path stored as
        // typed.
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO, RESULT_SOLICITACAO, DATE(DTAENC_SOLICITACAO), "
                                          "PATH_ATENDIMENTO")),
                 QStringLiteral("5|%1|2025-03-10|%2").arg(valor).arg(arquivo));
        // After saving, Salvar is off and Enviar on, and the only usable controls are Enviar and
        // Voltar.
        QVERIFY(!w<QWidget>(frmEncerramentoDSAR, "spbSalvar")->isEnabled());
        QVERIFY(w<QWidget>(frmEncerramentoDSAR, "spbEnviar")->isEnabled());
        // the stored closing is only read: nothing of it can be changed before the answer goes
        QCOMPARE(ativos(frmEncerramentoDSAR),
                 (QStringList{QStringLiteral("spbEnviar"), QStringLiteral("spbVoltar")}));
        foto(frmEncerramentoDSAR, QStringLiteral("encerramento-salvo.png"));
        // the manager behind counts and lists the concluded request at once, the dialog still open
        QVERIFY(frmEncerramentoDSAR->isVisible());
        // The manager's counters change while the dialog is still open: nothing in progress, and
        // one in the row's result counter.
        QCOMPARE(w<QLabel>(frmRequisicaoTitular, "lblAndamento")->text(), QStringLiteral("0"));
        QCOMPARE(w<QLabel>(frmRequisicaoTitular, valor == 0 ? "lblAtendidas" : "lblNaoAtendidas")->text(),
                 QStringLiteral("1"));
        QCOMPARE(frmRequisicaoTitular->qryCadST->value(QStringLiteral("STATUSDSAR")).toString(),
                 Solicitacao::TextoStatus(Solicitacao::Concluido));
        if (!anexo)
            QFile::remove(arquivo); // gone before the answer: sent without it
        aperta(frmEncerramentoDSAR, "spbEnviar");
        QVERIFY(esperaFechar(frmEncerramentoDSAR));
        // The only message shown is the log mail's success.
        QCOMPARE(m_r->texts(), QStringList{SUCESSO_LOG});
        // the next request's closing is typed into again
        const int seguinte = emAndamento(MailTest::uniqueAddress());
        QVERIFY(gestor()->qryCadST->refresh());
        abrir(seguinte, "spbResponder", frmEncerramentoDSAR);
        QCOMPARE(ativos(frmEncerramentoDSAR),
                 (QStringList{QStringLiteral("edtDTAENC_SOLICITACAO"), QStringLiteral("edtPATH_ATENDIMENTO"),
                              QStringLiteral("mmJUSTIFICA_SOLICITACAO"), QStringLiteral("rbAtendida"),
                              QStringLiteral("rbNaoAtendida"), QStringLiteral("spbAnexo"),
                              QStringLiteral("spbSalvar"), QStringLiteral("spbVoltar")}));
        aperta(frmEncerramentoDSAR, "spbVoltar");

        // The expected log: the answer block with the result text, the end of transactions, FIM,
        // the log mail's success, then FIM again.
        const QString esperado = QStringLiteral("INICIO\r") + MOMENTO +
                                 QStringLiteral(" - Enviando resposta ao titular...\r-> SOLICITAÇÃO ") +
                                 Solicitacao::TextoResultado(valor) +
                                 QStringLiteral("\rENCERRAMENTO DAS TRANSAÇÕES DA SOLICITAÇÃO\r") + FIM +
                                 QStringLiteral("\rEnvio do LOG de Resposta com sucesso\r") + FIM;
        QCOMPARE(log(id), esperado);

        const QList<QJsonObject> mensagens = mensagensPara(destino);
        QCOMPARE(mensagens.size(), 2);
        // The first captured mail is the answer, sent from the holder area's name. The second is
        // the detailed report.
        const QJsonObject &resposta = mensagens.at(0);
        QCOMPARE(resposta[QStringLiteral("subject")].toString(),
                 QStringLiteral("RESPOSTA À SOLICITAÇÃO DO TITULAR"));
        QCOMPARE(resposta[QStringLiteral("from")].toArray().at(0).toArray().at(0).toString(),
                 QStringLiteral("ÁREA DO TITULAR: ALFA"));
        const QStringList l = linhasDe(resposta);
        QCOMPARE(l.at(6), texto);
        QVERIFY(l.contains(QStringLiteral("DATA RESPOSTA.: 10/03/2025")));
        QVERIFY(l.contains(QStringLiteral("OBSERVAÇÕES")));
        QVERIFY(l.contains(QStringLiteral("Dados enviados.")));
        QCOMPARE(anexosDe(resposta), anexo ? QStringList{QStringLiteral("resposta.txt")} : QStringList());

        const QJsonObject &relatorio = mensagens.at(1);
        QCOMPARE(relatorio[QStringLiteral("subject")].toString(),
                 QStringLiteral("RELATÓRIO DETALHADO DA SOLICITAÇÃO DO TITULAR"));
        const QStringList r = linhasDe(relatorio);
        QCOMPARE(r.mid(6, 5),
                 QStringList({QStringLiteral("Pedido atendido."), QStringLiteral(" "),
                              QStringLiteral("Segue, anexo, um relatório detalhado de todas as "
                                             "transações da sua solicitação. "),
                              QStringLiteral(" "), QStringLiteral("SOLICITANTE...: MARIA SOUZA")}));
        const QStringList anexos = anexosDe(relatorio);
        QCOMPARE(anexos.size(), 1);
        // The attachment name is the fixed prefix followed by one to four digits and ".PDF".
        QVERIFY2(QRegularExpression(QStringLiteral("^PRIVANTO_LOG_DSAR7\\d{1,4}\\.PDF$"))
                     .match(anexos.at(0))
                     .hasMatch(),
                 qPrintable(anexos.at(0)));
        // The long right must appear whole in both bodies and on the SOLICITAÇÃO line.
        const QString exercer = QStringLiteral("Recebemos sua solicitação para EXERCER SEU DIREITO DE ") +
                                anonimizacao() + QStringLiteral(" sobre os dados tratados pela ALFA.");
        for (const QStringList &corpo : {l, r}) {
            QVERIFY2(corpo.contains(exercer), qPrintable(corpo.join(u'\n')));
            QVERIFY(corpo.contains(QStringLiteral("SOLICITAÇÃO...: ") + anonimizacao()));
        }
        QTemporaryDir pdfs;
        const QString pdf = pdfs.filePath(QStringLiteral("log.pdf"));
        QFile gravado(pdf);
        QVERIFY(gravado.open(QIODevice::WriteOnly));
        // The second captured message is the report. Its first attachment is written out so its
        // PDF text can be read back. simplified() joins text broken across lines.
        gravado.write(MailTest::firstAttachment(emlsPara(destino).at(1)));
        gravado.close();
        const QStringList paginas = paginasPdf(pdf);
        QVERIFY(!paginas.isEmpty());
        QVERIFY2(paginas.first().simplified().contains(QStringLiteral("SOLICITAÇÃO ") + anonimizacao()),
                 qPrintable(paginas.first()));
    }

    // Esc and the title bar's close of the closing and extension dialogs ask
    // before typed input goes: No keeps the dialog and the input, Yes drops it
    // (the request stays in progress); nothing typed, or all of it stored, asks nothing.
    void exitAsksBeforeDroppingInput_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::addColumn<bool>("prorrogacao");
        QTest::addColumn<bool>("digitar");
        QTest::addColumn<int>("resposta"); // -1: no question; 0: No; 1: Yes
        // Twelve rows in all: two ways to exit, two dialogs, and three cases each.
        for (const bool esc : {true, false})
            for (const bool prorrogacao : {false, true}) {
                const char *como = esc ? "Esc" : "title bar";
                const char *qual = prorrogacao ? "extension" : "closing";
                QTest::addRow("%s, %s, nothing typed", qual, como) << esc << prorrogacao << false << -1;
                QTest::addRow("%s, %s, typed, No", qual, como) << esc << prorrogacao << true << 0;
                QTest::addRow("%s, %s, typed, Yes", qual, como) << esc << prorrogacao << true << 1;
            }
    }
    void exitAsksBeforeDroppingInput()
    {
        QFETCH(bool, esc);
        QFETCH(bool, prorrogacao);
        QFETCH(bool, digitar);
        QFETCH(int, resposta);
        const int id = emAndamento(MailTest::uniqueAddress());
        QVERIFY(gestor()->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
        aperta(gestor(), prorrogacao ? "spbReagendar" : "spbResponder");
        // The cast gives both operands of the conditional the same pointer type.
        QWidget *dialogo = prorrogacao ? static_cast<QWidget *>(frmProrrogacaoDsar) : frmEncerramentoDSAR;
        QVERIFY(dialogo && dialogo->isVisible());
        if (digitar)
            digita(dialogo, "mmJUSTIFICA_SOLICITACAO", QStringLiteral("meio digitado"));
        // sai exits by Esc or by the title bar and answers the question as resposta says. The
        // questions it records must match what perguntasDaSaida expects for that answer.
        QCOMPARE(sai(dialogo, esc, resposta, *m_r), perguntasDaSaida(resposta));
        // Only No keeps the dialog, with the typed text intact.
        QCOMPARE(dialogo->isVisible(), resposta == 0);
        if (resposta == 0) {
            QCOMPARE(w<QPlainTextEdit>(dialogo, "mmJUSTIFICA_SOLICITACAO")->toPlainText(),
                     QStringLiteral("meio digitado"));
            aperta(dialogo, prorrogacao ? "spbCancelar" : "spbVoltar");
            QVERIFY(!dialogo->isVisible());
        }
        // In every row the request is untouched: still in progress, the same deadline, and a log
        // of only INICIO.
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO, DATE(DTALIM_SOLICITACAO), LOG_SOLICITACAO")),
                 QStringLiteral("4|2025-03-20|INICIO\r"));
        // The rest runs only for the closing dialog with typed text.
        if (prorrogacao || !digitar)
            return;
        // the closing stored: Esc closes the dialog unasked
        encerrar(id, "rbAtendida");
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO")), QStringLiteral("5"));
        m_r->clear();
        // With the closing stored, neither exit asks anything, and no message appears.
        esc ? teclaEsc(frmEncerramentoDSAR) : fechaPelaBarra(frmEncerramentoDSAR);
        QVERIFY(!frmEncerramentoDSAR->isVisible());
        QVERIFY(m_r->texts().isEmpty());
    }

    // Date and result are asked for, in that order, with the focus on them;
    // an impossible date is told as such.
    void closingChecks()
    {
        const int id = emAndamento(MailTest::uniqueAddress());
        abrir(id, "spbResponder", frmEncerramentoDSAR);
        // Enviar is off before anything is saved.
        QVERIFY(!w<QWidget>(frmEncerramentoDSAR, "spbEnviar")->isEnabled());
        // An empty date gives the first warning and takes the focus to the date field.
        aperta(frmEncerramentoDSAR, "spbSalvar");
        QCOMPARE(frmEncerramentoDSAR->focusWidget(),
                 w<QWidget>(frmEncerramentoDSAR, "edtDTAENC_SOLICITACAO"));
        // An impossible date gives its own message, and the focus stays on the date field.
        digita(frmEncerramentoDSAR, "edtDTAENC_SOLICITACAO", QStringLiteral("31022025"));
        aperta(frmEncerramentoDSAR, "spbSalvar");
        QCOMPARE(frmEncerramentoDSAR->focusWidget(),
                 w<QWidget>(frmEncerramentoDSAR, "edtDTAENC_SOLICITACAO"));
        digita(frmEncerramentoDSAR, "edtDTAENC_SOLICITACAO", QStringLiteral("10032025"));
        // With a valid date and no result chosen, the focus moves to rbAtendida.
        aperta(frmEncerramentoDSAR, "spbSalvar");
        QCOMPARE(frmEncerramentoDSAR->focusWidget(), w<QWidget>(frmEncerramentoDSAR, "rbAtendida"));
        QCOMPARE(m_r->texts(),
                 QStringList({QStringLiteral("ATENÇÃO\r A data da conclusão deve ser Informada"),
                              QStringLiteral("Data Fechamento: \"31/02/2025\" não é uma data válida. "
                                             "Digite a data como dd/mm/aaaa."),
                              QStringLiteral("ATENÇÃO\r Informe se a solicitação foi atendida")}));
        aperta(frmEncerramentoDSAR, "spbVoltar");
        QVERIFY(!frmEncerramentoDSAR->isVisible());
        // Nothing is stored: the status stays 4 and the closing date reads NULL.
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO, DTAENC_SOLICITACAO")),
                 QStringLiteral("4|NULL"));
    }

    // A name outside Windows-1252 typed as the requester's observation in the
    // request editor, as an extension's reason or as the closing notes: the row
    // keeps it, the screen opened again shows it (the extension's line in the
    // log window too), and so do the data subject's mail and the request's
    // detailed report.
    void textsOutsideTheCodePageAreKept_data()
    {
        QTest::addColumn<QString>("onde");
        QTest::addRow("observation in the request editor") << "observacao";
        QTest::addRow("extension reason, its log line") << "prorrogacao";
        QTest::addRow("closing notes") << "encerramento";
    }
    void textsOutsideTheCodePageAreKept()
    {
        QFETCH(QString, onde);
        // The text holds letters that Windows-1252 lacks.
        const QString texto = QStringLiteral("Łukasz Żółkiewski – “pedido”");
        const QString destino = MailTest::uniqueAddress();
        const int id = emAndamento(destino);
        // The observation is stored in OBS_SOLICITACAO, and both the reason and the notes in
        // JUSTIFICA_SOLICITACAO.
        QString coluna = QStringLiteral("JUSTIFICA_SOLICITACAO");
        QString tituloMail; // the heading the text follows in the data subject's mail
        if (onde == QLatin1String("observacao")) {
            coluna = QStringLiteral("OBS_SOLICITACAO");
            QVERIFY(gestor()->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
            aperta(gestor(), "spbEditar");
            QVERIFY(frmManutencaoDSAR->isVisible());
            digita(frmManutencaoDSAR, "mmOBS_SOLICITACAO", texto);
            m_r->answerNo(); // no authentication e-mail
            aperta(frmManutencaoDSAR, "spbSalvar");
            // The one message is the question answered No.
            QCOMPARE(m_r->texts().size(), 1);
            QVERIFY(!frmManutencaoDSAR->isVisible());
            // The editor is reopened on the same current row to see what it shows.
            aperta(gestor(), "spbEditar");
            QCOMPARE(w<QPlainTextEdit>(frmManutencaoDSAR, "mmOBS_SOLICITACAO")->toPlainText(), texto);
            aperta(frmManutencaoDSAR, "spbCancelar");
        } else if (onde == QLatin1String("prorrogacao")) {
            prorrogar(id, QStringLiteral("25032025"), texto);
            QVERIFY(esperaFechar(frmProrrogacaoDsar));
            QCOMPARE(m_r->texts(), QStringList{SUCESSO_PRORROGACAO});
            // The log's last line is the reason, followed by \r.
            QVERIFY2(log(id).endsWith(QStringLiteral("\r----- > ") + texto + QStringLiteral("\r")),
                     qPrintable(log(id)));
            abrir(id, "spbReagendar", frmProrrogacaoDsar);
            QCOMPARE(w<QPlainTextEdit>(frmProrrogacaoDsar, "mmJUSTIFICA_SOLICITACAO")->toPlainText(), texto);
            aperta(frmProrrogacaoDsar, "spbCancelar");
            QAction *verLog = nullptr;
            // The log window is reached through the options menu action, found by its text.
            for (QAction *a : gestor()->findChild<QMenu *>(QStringLiteral("pmnOpcoes"))->actions())
                if (a->text() == QLatin1String("Abrir Log de Atividades"))
                    verLog = a;
            QVERIFY(verLog);
            verLog->trigger();
            QVERIFY(frmLogDSAR->isVisible());
            // The log window shows the stored \r as line breaks.
            QVERIFY(w<QPlainTextEdit>(frmLogDSAR, "mmLOG_SOLICITACAO")
                        ->toPlainText()
                        .contains(QStringLiteral("\n----- > ") + texto + QStringLiteral("\n")));
            aperta(frmLogDSAR, "spbVoltar");
            tituloMail = QStringLiteral("MOTIVO");
        } else {
            abrir(id, "spbResponder", frmEncerramentoDSAR);
            digita(frmEncerramentoDSAR, "edtDTAENC_SOLICITACAO", QStringLiteral("10032025"));
            clica(frmEncerramentoDSAR, "rbAtendida");
            digita(frmEncerramentoDSAR, "mmJUSTIFICA_SOLICITACAO", texto);
            aperta(frmEncerramentoDSAR, "spbSalvar");
            QVERIFY(m_r->texts().isEmpty());
            // a concluded request's closing is not opened again: the stored
            // closing stays on screen for the answer
            QCOMPARE(w<QPlainTextEdit>(frmEncerramentoDSAR, "mmJUSTIFICA_SOLICITACAO")->toPlainText(), texto);
            aperta(frmEncerramentoDSAR, "spbEnviar");
            QVERIFY(esperaFechar(frmEncerramentoDSAR));
            tituloMail = QStringLiteral("OBSERVAÇÕES");
        }
        QCOMPARE(linha(id, coluna), texto);
        // The observation row sends no mail, so it skips the mail check.
        if (!tituloMail.isEmpty()) {
            const QList<QJsonObject> mensagens = mensagensPara(destino);
            QVERIFY(!mensagens.isEmpty());
            const QStringList l = linhasDe(mensagens.first());
            // The heading must be followed by the text on the next line.
            const int titulo = int(l.indexOf(tituloMail));
            QVERIFY2(titulo > 0 && l.size() > titulo + 1, qPrintable(l.join(u'|')));
            QCOMPARE(l.at(titulo + 1), texto);
        }
        // The report is prepared without its window. Preparar returns nothing and fills erro on
        // failure. The PDF is saved and then read back.
        frmRelLogRequisicao->setSolicitacao(id);
        QString erro;
        const auto doc = frmRelLogRequisicao->Preparar(&erro);
        QVERIFY2(doc, qPrintable(erro));
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("log.pdf"));
        QVERIFY2(doc->savePdf(pdf, &erro), qPrintable(erro));
        const QString relatorio = paginasPdf(pdf).join(u'\n');
        QVERIFY2(relatorio.contains(texto), qPrintable(relatorio));
    }

    // A save the database refuses keeps the request in progress and "Salvar" offered.
    void refusedClosingSave()
    {
        const int id = emAndamento(MailTest::uniqueAddress());
        abrir(id, "spbResponder", frmEncerramentoDSAR);
        // another user changes the request meanwhile
        execOrg(QStringLiteral(
                    "UPDATE solicitacaotitular SET RESP_SOLICITACAO = 'Outro' WHERE ID_SOLICITACAO = :I"),
                {{QStringLiteral("I"), id}});
        digita(frmEncerramentoDSAR, "edtDTAENC_SOLICITACAO", QStringLiteral("10032025"));
        clica(frmEncerramentoDSAR, "rbAtendida");
        // The save is expected to be refused after the outside change.
        aperta(frmEncerramentoDSAR, "spbSalvar");
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY2(m_r->texts().at(0).startsWith(QStringLiteral("Erro ao Salvar Fechamento da Solicitação: ")),
                 qPrintable(m_r->texts().at(0)));
        // The status and the log are unchanged.
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO, LOG_SOLICITACAO")),
                 QStringLiteral("4|INICIO\r"));
        // Salvar stays on and Enviar off, so the save can be tried again.
        QVERIFY(w<QWidget>(frmEncerramentoDSAR, "spbSalvar")->isEnabled());
        QVERIFY(!w<QWidget>(frmEncerramentoDSAR, "spbEnviar")->isEnabled());
        aperta(frmEncerramentoDSAR, "spbVoltar");
    }

    // With the request mailbox down: the answer's failure, then the log
    // e-mail's; the request stays concluded with the failure in its log.
    void mailboxDown()
    {
        // The mailbox password is wrong for this test only, because init sets the right one each
        // time.
        caixaTitular(QStringLiteral("errada"));
        const QString destino = MailTest::uniqueAddress();
        const int id = emAndamento(destino);
        // The closing itself is stored. Only the two sends fail.
        encerrar(id, "rbAtendida");
        aperta(frmEncerramentoDSAR, "spbEnviar");
        QVERIFY(esperaFechar(frmEncerramentoDSAR));
        const QStringList ditos = m_r->texts();
        // Four messages in order: a connection error and the answer's failure, then a connection
        // error and the report's failure.
        QCOMPARE(ditos.size(), 4);
        QVERIFY(ditos.at(0).startsWith(QStringLiteral("Erro na conexão ou autenticação: ")));
        QCOMPARE(ditos.at(1),
                 QStringLiteral("Não foi possível enviar a Resposta ao Titular. \rVerifique se os "
                                "dados estão corretos\rOu se a internet está online."));
        QVERIFY(ditos.at(2).startsWith(QStringLiteral("Erro na conexão ou autenticação: ")));
        QCOMPARE(ditos.at(3),
                 QStringLiteral("Não foi possível enviar o Relatório de Detalhamento ao Solicitante. "
                                "\rVerifique se os dasdos estão corretos\rOu se a internet está online."));
        // The log ends with the answer's failure line after FIM.
        QVERIFY(log(id).endsWith(FIM + QStringLiteral("\rNão foi possível enviar a Resposta ao Titular\r")));
        // The request stays concluded, and nothing was delivered.
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO")), QStringLiteral("5"));
        QVERIFY(mensagensPara(destino).isEmpty());
    }
};

QTEST_MAIN(TestEncerramento)
#include "tst_encerramento.moc"
