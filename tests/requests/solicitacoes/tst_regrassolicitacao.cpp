// The request rules: the protocol number, the deadline, lateness as the server
// computes it for the list and the counters with the clock pinned, and the
// request log as the bytes stored.

#include <QTest>

#include "Clock.h"
#include "Connection.h"
#include "ConsultasSolicitacao.h"
#include "Dataset.h"
#include "LogSolicitacao.h"
#include "ProvisaoTeste.h"
#include "RegrasSolicitacao.h"
#include "TestDb.h"

using namespace Solicitacao;

namespace {
// The fixed "today" of the deadline, lateness and counter cases, so no result depends on the
// machine's date; a 15-day deadline from it is 25 March 2025.
const QDate HOJE(2025, 3, 10);
// The instant the log cases pin the clock to; it comes back in the expected log lines as
// "10/03/2025 09:05:07", day first and on a 24-hour clock.
const QDateTime AGORA(HOJE, QTime(9, 5, 7));
} // namespace

// Runs against a freshly provisioned organisation database. initTestCase builds it with two
// controllers, and init empties the request table before each test. The pure functions (protocol,
// check digit, deadline, rounding, log text) are checked without touching the database.
class TestRegrasSolicitacao : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_org;
    // Passed to the provisioning call, then read for the organisation database to connect to and,
    // at the end, for the names of the two databases to drop.
    PedidoProvisao m_pedido;

    // A failure is recorded with the server's error and the SQL, but QVERIFY2 only returns from
    // this helper, so the calling test goes on.
    void exec(const QString &sql, const QVariantMap &p = {})
    {
        QVERIFY2(m_org->exec(sql, p), qPrintable(m_org->lastError() + QStringLiteral(": ") + sql));
    }

    // Inserts a request of controller 1 and returns its id.
    int pedido(int status, const QDate &pedido, const QDate &limite, const QDate &encerrada = {},
               const QVariant &resultado = {})
    {
        // The request always belongs to controller 1. An invalid closing date is bound as a null
        // QVariant, so DTAENC_SOLICITACAO is stored as NULL and the list reads the request as
        // open.
        const bool ok = m_org->exec(
            QStringLiteral("INSERT INTO solicitacaotitular (ID_CONTROLADOR, STATUS_SOLICITACAO, "
                           "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, DTAENC_SOLICITACAO, RESULT_SOLICITACAO) "
                           "VALUES (1, :S, :P, :L, :E, :R)"),
            {{QStringLiteral("S"), status},
             {QStringLiteral("P"), pedido},
             {QStringLiteral("L"), limite},
             {QStringLiteral("E"), encerrada.isValid() ? QVariant(encerrada) : QVariant()},
             {QStringLiteral("R"), resultado}});
        // LAST_INSERT_ID() is read on the same connection that inserted, so it gives this row's
        // id; 0 tells the caller the insert failed.
        return ok ? m_org->scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt() : 0;
    }

    // The computed columns of one request, as the list reads them on `hoje`.
    QStringList calculadas(int id, const QDate &hoje)
    {
        // Reads the row the way the list does: the list SQL with :ID_CONTROLADOR and :HOJE bound,
        // plus a filter on one id. The appended AND works only because the list SQL ends inside a
        // WHERE clause.
        Dataset ds(m_org.get());
        ds.setSql(SqlLista() + QStringLiteral(" AND S.ID_SOLICITACAO = :ID"));
        ds.setParam(QStringLiteral("ID_CONTROLADOR"), 1);
        ds.setParam(QStringLiteral("HOJE"), hoje);
        ds.setParam(QStringLiteral("ID"), id);
        // A failed or empty read comes back as a one-item list holding the error, so the caller's
        // QCOMPARE prints the reason instead of four mismatched columns.
        if (!ds.open() || ds.isEmpty())
            return {ds.lastError()};
        QStringList out;
        for (const char *c :
             {"DIAS_PARA_LIMITE", "DIAS_PARA_RESPONDER", "DIAS_ATRASO", "STATUS_ATENDIMENTO"}) {
            const QVariant v = ds.value(QString::fromLatin1(c));
            // A null is written as the word NULL so it cannot be confused with an empty string or
            // a zero.
            out << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        return out;
    }

private slots:
    // Provisions through a server-level connection, then connects to the organisation database and
    // adds controllers 1 and 2. The second controller lets the counters test show that another
    // controller's requests are left out.
    void initTestCase()
    {
        Connection servidor(QStringLiteral("regras-servidor"));
        QVERIFY(servidor.open(TestDb::serverParams()));
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        const ResultadoProvisao r = ProvisionaTeste(servidor, m_pedido, QStringLiteral("regsol"));
        QVERIFY2(r.ok, qPrintable(r.erro));
        m_org = std::make_unique<Connection>(QStringLiteral("regras-org"));
        QVERIFY(m_org->open(TestDb::serverParams(m_pedido.bancoOrganizacao)));
        exec(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                            "VALUES (1, 1, 'ALFA'), (2, 1, 'BETA')"));
    }
    // The connection is released before its database is dropped, and the pinned clock is cleared
    // so later code reads the real time.
    void cleanupTestCase()
    {
        m_org.reset();
        TestDb::dropDatabase(m_pedido.bancoCentral);
        TestDb::dropDatabase(m_pedido.bancoOrganizacao);
        Clock::setNow({});
    }
    // Each test starts with no requests, so the counters see only the rows that test inserts.
    void init() { exec(QStringLiteral("DELETE FROM solicitacaotitular")); }

    // The layout the expected values show is year and month, the id padded to six digits, then one
    // check digit: 20 January 2025 with id 1 gives 202501, 000001 and 1. A seven-digit id is not
    // cut; it widens the protocol to 14 characters.
    void protocolo_data()
    {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("id 1, January 2025") << QDate(2025, 1, 20) << 1LL << "2025010000011";
        QTest::newRow("December, 6-digit id") << QDate(2024, 12, 1) << 123456LL << "2024121234569";
        QTest::newRow("7-digit id keeps its digits") << QDate(2025, 1, 2) << 1234567LL << "20250112345670";
    }
    void protocolo()
    {
        QFETCH(QDate, data);
        QFETCH(qlonglong, id);
        QFETCH(QString, esperado);
        const QString p = Protocolo(data, id);
        QCOMPARE(p, esperado);
        // the last digit checks every digit before it
        QCOMPARE(Mod10(p.chopped(1)), p.right(1).toInt());
        // The displayed form is the stored protocol with ID- in front and nothing else changed.
        QCOMPARE(ProtocoloExibido(p), QStringLiteral("ID-") + esperado);
    }

    // Mod10 behaves like the Luhn check digit. From the rightmost payload digit, every second
    // digit is doubled and a product of 10 or more has its digits added; the check digit is then
    // (10 - sum mod 10) mod 10. For 99: 18 becomes 9, plus 9 is 18, giving 2. For 0000 the sum 0
    // gives 0, not 10.
    void mod10_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("digito");
        QTest::newRow("the textbook vector") << "7992739871" << 3;
        QTest::newRow("products of 10 or more") << "99" << 2;
        QTest::newRow("zero sum") << "0000" << 0;
        // Traced: the doubled digits 1, 1 and 5 give 2, 2 and 1 (10 folded to 1), and the plain 2
        // and 2 add 4, so the sum is 9 and the digit 1. The same digit ends the first protocol
        // row.
        QTest::newRow("January 2025, id 1") << "202501000001" << 1;
    }
    void mod10()
    {
        QFETCH(QString, payload);
        QFETCH(int, digito);
        QCOMPARE(Mod10(payload), digito);
    }

    // Only the month digit differs between the two payloads, and it sits in a doubled place: 1
    // adds 2 and 2 adds 4. The sums therefore differ by 2, and so do the check digits.
    void changingTheMonthChangesTheCheckDigit()
    {
        const QString jan = Protocolo(QDate(2025, 1, 15), 42);
        const QString fev = Protocolo(QDate(2025, 2, 15), 42);
        QCOMPARE(jan.mid(4, 2), QStringLiteral("01"));
        QCOMPARE(fev.mid(4, 2), QStringLiteral("02"));
        QVERIFY(jan.right(1) != fev.right(1));
    }

    // A null number of days (a right with no answer time) puts the deadline on the request day
    // itself. Thirty days from 10 March run past March's 31 days and land on 9 April.
    void prazo_data()
    {
        QTest::addColumn<QVariant>("dias");
        QTest::addColumn<QDate>("esperado");
        QTest::newRow("15 days") << QVariant(15) << HOJE.addDays(15);
        QTest::newRow("right without answer time") << QVariant() << HOJE;
        QTest::newRow("over a month end") << QVariant(30) << QDate(2025, 4, 9);
    }
    void prazo()
    {
        QFETCH(QVariant, dias);
        QFETCH(QDate, esperado);
        // Every row matches plain calendar arithmetic, so Prazo skips no weekends.
        QCOMPARE(Prazo(HOJE, dias), esperado);
    }

    // Codes 1 to 5 map to the five status names in order; 0 and 6, just outside that range, give
    // an empty string rather than a default name.
    void statusTexts()
    {
        QCOMPARE(
            (QStringList{TextoStatus(1), TextoStatus(2), TextoStatus(3), TextoStatus(4), TextoStatus(5)}),
            (QStringList{"NOVO", "AUTENTICANDO", "REJEITADO", "ANDAMENTO", "CONCLUIDO"}));
        QVERIFY(TextoStatus(0).isEmpty());
        QVERIFY(TextoStatus(6).isEmpty());
    }

    // A 15-day request of today is not late on its deadline and is late the
    // day after, in every place that tells lateness.
    void latenessOnTheServer_data()
    {
        // DIAS_PARA_LIMITE is the deadline minus the reading day (15, 0, -1), and
        // DIAS_PARA_RESPONDER stays NULL while the request is open. DIAS_ATRASO and the status
        // text turn late only from the day after the deadline.
        QTest::addColumn<int>("diasDepois");
        QTest::addColumn<bool>("atrasada");
        QTest::addColumn<QStringList>("colunas");
        QTest::newRow("the day of the request") << 0 << false << QStringList{"15", "NULL", "0", "ABERTO"};
        QTest::newRow("the deadline day") << 15 << false << QStringList{"0", "NULL", "0", "ABERTO"};
        QTest::newRow("the day after") << 16 << true << QStringList{"-1", "NULL", "1", "ABERTO (VENCIDO)"};
    }
    void latenessOnTheServer()
    {
        QFETCH(int, diasDepois);
        QFETCH(bool, atrasada);
        QFETCH(QStringList, colunas);
        // The deadline comes from Prazo and is first checked against plain arithmetic, so a wrong
        // Prazo fails here instead of shifting every column.
        const QDate limite = Prazo(HOJE, 15);
        QCOMPARE(limite, HOJE.addDays(15));
        const int id = pedido(Novo, HOJE, limite);
        const QDate dia = HOJE.addDays(diasDepois);
        // Three readings of lateness must agree for the same day: the list's SQL columns, the
        // client-side Atrasada, and the late counter of TotalizarStatus.
        QCOMPARE(calculadas(id, dia), colunas);
        QCOMPARE(Atrasada(Novo, limite, dia), atrasada);
        const auto t = TotalizarStatus(*m_org, 1, dia);
        QVERIFY(t);
        // With one request in the table, the counter is exactly 1 when it is late and 0 otherwise.
        QCOMPARE(t->atrasadas, atrasada ? 1 : 0);
    }

    // Closed rows are read 30 days after the deadline, when an open request would be late, so the
    // columns must come from the closing date. DIAS_PARA_RESPONDER counts from request to closing:
    // 15 + 2 = 17. The last row shows that the closing date, not the status code, decides.
    void closedAndRejected_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("encerradaDias"); // closing date relative to the deadline
        QTest::addColumn<QStringList>("colunas");
        QTest::newRow("closed two days late")
            << int(Concluido) << 2 << QStringList{"NULL", "17", "2", "CONCLUÍDO COM ATRASO"};
        QTest::newRow("closed on the deadline")
            << int(Concluido) << 0 << QStringList{"NULL", "15", "0", "CONCLUÍDO"};
        QTest::newRow("rejected") << int(Rejeitado) << 2 << QStringList{"NULL", "NULL", "NULL", "REJEITADO"};
        QTest::newRow("closing date on an open status (open means no closing date)")
            << int(Andamento) << 2 << QStringList{"NULL", "17", "2", "CONCLUÍDO COM ATRASO"};
    }
    void closedAndRejected()
    {
        QFETCH(int, status);
        QFETCH(int, encerradaDias);
        QFETCH(QStringList, colunas);
        const QDate limite = Prazo(HOJE, 15);
        // Every row stores result 0, with the closing date set to the deadline moved by
        // encerradaDias.
        const int id = pedido(status, HOJE, limite, limite.addDays(encerradaDias), 0);
        QCOMPARE(calculadas(id, limite.addDays(30)), colunas);
    }

    // One request in each status: each counter 1, the late one only among
    // the open ones; the mean answer time to the even neighbour.
    void counters()
    {
        // antes is 40 days back, so a 15-day deadline counted from it passed 25 days ago.
        const QDate antes = HOJE.addDays(-40);
        pedido(Novo, antes, antes.addDays(15));                           // late
        pedido(Autenticando, HOJE, HOJE.addDays(15));                     // on time
        pedido(Rejeitado, antes, antes.addDays(15), HOJE, 1);             // not late: rejected
        pedido(Andamento, HOJE, HOJE.addDays(15));                        // on time
        // The two closed requests took 2 and 3 days from request to closing. The rejected one,
        // closed 40 days after its request, stays out of the mean, which would otherwise be (2 + 3
        // + 40) / 3 = 15.
        pedido(Concluido, antes, antes.addDays(1), antes.addDays(2), 0);  // closed late: not counted
        pedido(Concluido, antes, antes.addDays(15), antes.addDays(3), 1); // mean (2 + 3) / 2
        // A request of controller 2: a total of 6, not 7, shows that the counters filter by
        // controller.
        exec(QStringLiteral(
            "INSERT INTO solicitacaotitular (ID_CONTROLADOR, STATUS_SOLICITACAO) VALUES (2, 1)"));
        auto t = TotalizarStatus(*m_org, 1, HOJE);
        QVERIFY(t);
        QCOMPARE(t->total, 6);
        QCOMPARE(t->novas, 1);
        QCOMPARE(t->atendidas, 1);
        QCOMPARE(t->naoAtendidas, 1);
        QCOMPARE(t->andamento, 1);
        QCOMPARE(t->atrasadas, 1);
        QCOMPARE(t->rejeitado, 1);
        // (2 + 3) / 2 = 2.5, rounded half to even, gives 2.
        QCOMPARE(t->prazoMedio, 2);

        // With no concluded requests left, the mean is 0 rather than a failure.
        exec(QStringLiteral("DELETE FROM solicitacaotitular WHERE STATUS_SOLICITACAO = 5"));
        t = TotalizarStatus(*m_org, 1, HOJE);
        QVERIFY(t);
        QCOMPARE(t->prazoMedio, 0);
        // A controller with no requests still gets a value, with every counter zero rather than
        // std::nullopt.
        t = TotalizarStatus(*m_org, 3, HOJE);
        QCOMPARE(t, std::optional<Totais>(Totais{}));
    }

    // ArredondarPar sends exact halves to the even neighbour: 2.5 down to 2, 3.5 up to 4, 12.5
    // down to 12. Anything off the half, such as 2.6, goes to the nearest integer.
    void halfToEven_data()
    {
        QTest::addColumn<double>("media");
        QTest::addColumn<int>("dias");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("12.5") << 12.5 << 12;
        QTest::newRow("2.6") << 2.6 << 3;
    }
    void halfToEven()
    {
        QFETCH(double, media);
        QFETCH(int, dias);
        QCOMPARE(ArredondarPar(media), dias);
    }

    // Step by step as stored: CR-only lines, no CR after the end mark, and a
    // reopening after the end mark.
    void logAsStored()
    {
        // Pinning the clock gives every log line the same timestamp t.
        Clock::setNow([] { return AGORA; });
        const QString t = QStringLiteral("10/03/2025 09:05:07");
        // A new log is the header line followed by the first step; each step is the timestamp, " -
        // ", its text and a CR.
        QString log = LogSolicitacao::Novo();
        QString esperado = QStringLiteral("INICIO DAS TRANSAÇÕES DA SOLICITAÇÃO\r") + t +
                           QStringLiteral(" - Cadastro da Solicitação...\r");
        QCOMPARE(log, esperado);
        log = LogSolicitacao::Autenticacao(log);
        esperado += t + QStringLiteral(" - Envio da solicitação para autenticação do solicitante...\r");
        QCOMPARE(log, esperado);
        // The log as it stood after the authentication step, kept so the confirmation branch can
        // be checked from the same point.
        const QString autenticando = log;
        log = LogSolicitacao::Rejeicao(log);
        // A rejection appends two steps, the closing line and the end mark, with no CR after the
        // mark.
        esperado += t + QStringLiteral(" - Encerramento do Procedimento por falta de AUTENTICAÇÃO...\r") + t +
                    QStringLiteral(" - Status da Solicitação em REJEITADA...\r"
                                   "ENCERRAMENTO DAS TRANSAÇÕES DA SOLICITAÇÃO\r"
                                   "*******>>> FIM DO LOG <<<**************");
        QCOMPARE(log, esperado);
        // A reopening first supplies the CR the end mark lacked, then adds its two steps, so
        // appended text never runs into the mark.
        log = LogSolicitacao::Reabertura(log);
        esperado += QStringLiteral("\r") + t +
                    QStringLiteral(" - Reabertura da Solicitação efetuada pelo DPO...\r") + t +
                    QStringLiteral(" - Status da Solicitação em NOVO...\r");
        QCOMPARE(log, esperado);
        // Line breaks are CR alone; an LF anywhere would change the stored bytes.
        QVERIFY(!log.contains(u'\n'));

        // Confirmation appends two steps to the authentication log and, unlike rejection, adds no
        // closing line or end mark.
        QCOMPARE(LogSolicitacao::Confirmacao(autenticando),
                 autenticando + t + QStringLiteral(" - Solicitação Autenticada pelo solicitante...\r") + t +
                     QStringLiteral(" - Em Andamento para Operacionalização e Resposta...\r"));
    }

    // The reason goes in as typed, its line breaks as CR.
    void laterLogSteps()
    {
        Clock::setNow([] { return AGORA; });
        const QString t = QStringLiteral("10/03/2025 09:05:07");
        // An extension adds a step, the old and new dates as dd/MM/yyyy, and the reason. The
        // reason's LF and CR LF both become a single CR, and its non-Latin-1 characters are kept.
        const QString p =
            LogSolicitacao::Prorrogacao(QStringLiteral("X\r"), QDate(2025, 3, 25), QDate(2025, 4, 9),
                                        QStringLiteral("Volume\nalto \u2713 Łukasz\r\nok"));
        QCOMPARE(p, QStringLiteral("X\r") + t +
                        QStringLiteral(" - Prorrogação da data de resposta ao titular...\r"
                                       "----- > Data Prevista: 25/03/2025\r----- > Nova Data: 09/04/2025\r"
                                       "----- > Volume\ralto \u2713 Łukasz\rok\r"));
        // Closing an empty log adds no header: just the answer step, the not-fulfilled line, the
        // closing line and the end mark.
        QCOMPARE(LogSolicitacao::Encerramento({}, NaoAtendida),
                 t + QStringLiteral(" - Enviando resposta ao titular...\r-> SOLICITAÇÃO NÃO ATENDIDA\r"
                                    "ENCERRAMENTO DAS TRANSAÇÕES DA SOLICITAÇÃO\r"
                                    "*******>>> FIM DO LOG <<<**************"));
        // After the end mark, a sent answer appends CR, its line, CR and the end mark again. A
        // failed send appends CR, its line and CR, with no end mark.
        QCOMPARE(LogSolicitacao::RespostaEnviada(QStringLiteral("F")),
                 QStringLiteral(
                     "F\rEnvio do LOG de Resposta com sucesso\r*******>>> FIM DO LOG <<<**************"));
        QCOMPARE(LogSolicitacao::RespostaNaoEnviada(QStringLiteral("F")),
                 QStringLiteral("F\rNão foi possível enviar a Resposta ao Titular\r"));
    }
};

// A core application is enough, since no widget is created.
QTEST_GUILESS_MAIN(TestRegrasSolicitacao)
#include "tst_regrassolicitacao.moc"
