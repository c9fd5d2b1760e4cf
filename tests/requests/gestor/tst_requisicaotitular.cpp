// The request manager: the counters, the filters and searches (typed text
// taken literally), the sorts, the colours, the gates of the request menu and
// of "Reagendar" and "Responder", the attachments, and the steps that mail the
// data subject through the local SMTP peer, their failures and a row changed
// meanwhile by another user.

#include "../../platform/mail/MailTestSupport.h"

#include "ContaCentralTeste.h"
#include "FixturaSolicitacoes.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include "Connection.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "RegrasSolicitacao.h"
#include "Sigilo.h"
#include "TestDb.h"
#include "uFuncoes.h"
#include "uManutencaoDSAR.h"

using namespace MailTest;
using namespace Solicitacao;

namespace {
// The same key is exported as PRIVANTO_SEAL_KEY and handed to ContaCentralTeste. The mail account
// the tests store is therefore sealed and read back with one key.
const QByteArray kChave = "chave de sigilo do gestor dsar";
// Every failed authentication mail reports this text first, then an empty line and the reason.
// failedMailChangesNothing checks for that prefix.
const QString kFalhaAutenticacao = QStringLiteral(
    "Não foi possível enviar a solicitação de Autenticação. A solicitação continua com o STATUS: NOVO");
} // namespace

// The slots share the request fixture with the editor tests and add the mail peers. Mailed steps
// go to a local SMTP peer, and spooledFor tells whether a message reached a given address.
class TestRequisicaoTitular : public FixturaSolicitacoes
{
    Q_OBJECT

    QStringList contadores()
    {
        QStringList out;
        // The labels are read in a fixed order, so each list given to numeros must follow it:
        // Total, Novas, Atendidas, Não Atendidas, Andamento, Atrasadas, Rejeitado, Prazo Médio.
        for (const char *n : {"lblTotal", "lblNovas", "lblAtendidas", "lblNaoAtendidas", "lblAndamento",
                              "lblAtrasadas", "lblRejeitado", "lblPrazoMedio"})
            out << w<QLabel>(frmRequisicaoTitular, n)->text();
        return out;
    }

    // The ids the grid shows, in the grid's order, one string per row.
    QStringList ids() { return lista({QStringLiteral("ID_SOLICITACAO")}); }

    // Turns ids or counts into strings so they compare with label texts and grid values.
    static QStringList numeros(std::initializer_list<int> l)
    {
        QStringList out;
        for (int i : l)
            out << QString::number(i);
        return out;
    }

    // Triggers an item of a menu of the form.
    void menu(const char *nomeMenu, const QString &item)
    {
        // Items are found by their visible text. A disabled item fails the test instead of being
        // skipped, and a text that is not found fails with that text named.
        auto *m = w<QMenu>(frmRequisicaoTitular, nomeMenu);
        for (QAction *a : m->actions())
            if (a->text() == item) {
                QVERIFY2(a->isEnabled(), qPrintable(item));
                a->trigger();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no item ") + item));
    }

    // Runs a step that mails the data subject and waits for its end.
    bool passo(const QString &item)
    {
        // The spy exists before the trigger because the step may end inside the trigger call
        // itself. Then the spy already holds the signal and no wait is done; otherwise the SMTP
        // exchange gets up to 60 seconds.
        QSignalSpy fim(frmRequisicaoTitular, &TfrmRequisicaoTitular::passoTerminado);
        menu("pmnOpcoes", item);
        return !fim.isEmpty() || fim.wait(60000);
    }

    void selecionar(int id)
    {
        // The request must be in the list for the menu to act on it.
        QVERIFY(frmRequisicaoTitular->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
    }

private slots:
    void initTestCase()
    {
        // The environment points the program at the peer's test data, the seal key and the CA
        // file, all set before the database is prepared.
        requirePeers();
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data")).toUtf8());
        qputenv("PRIVANTO_SEAL_KEY", kChave);
        qputenv("PRIVANTO_CA_FILE", env("PRIVANTO_TEST_CA_FILE").toUtf8());
        QVERIFY(prepararBase(QStringLiteral("gestordsar")));
    }
    void cleanupTestCase() { descartar(); }
    void init() { QVERIFY(iniciar()); }
    void cleanup() { restaurar(); }

    // One request per status: Total 5, each counter 1; the late one is open;
    // "Prazo Médio" of 2 and 3 days is 2, of none 0.
    void counters()
    {
        // antes is 30 days back, so a request from then with a 15-day deadline is 15 days late
        // today.
        const QDate antes = HOJE.addDays(-30);
        // This request is late and still open, so it counts both as new and as late.
        pedido(Novo, antes, antes.addDays(15)); // late
        pedido(Autenticando, HOJE, HOJE.addDays(15));
        // The rejected request took 30 days to close, yet the average stays 2, so rejected
        // requests do not enter Prazo Médio.
        pedido(Rejeitado, antes, antes.addDays(15),
               {{QStringLiteral("DTAENC_SOLICITACAO"), HOJE}, {QStringLiteral("RESULT_SOLICITACAO"), 1}});
        pedido(Andamento, HOJE, HOJE.addDays(15));
        // This request was concluded two days after it was made, with RESULT 0, which gives one
        // Atendida and a 2-day average.
        pedido(Concluido, antes, antes.addDays(1),
               {{QStringLiteral("DTAENC_SOLICITACAO"), antes.addDays(2)},
                {QStringLiteral("RESULT_SOLICITACAO"), 0}});
        // This request belongs to BETA, so Total stays 5 and Novas 1.
        pedido(Novo, HOJE, HOJE, {}, BETA);
        gestor();
        QCOMPARE(contadores(), numeros({5, 1, 1, 0, 1, 1, 1, 2}));
        // A concluded request with RESULT 1 raises Não Atendidas rather than Atendidas.
        pedido(Concluido, antes, antes.addDays(15),
               {{QStringLiteral("DTAENC_SOLICITACAO"), antes.addDays(3)},
                {QStringLiteral("RESULT_SOLICITACAO"), 1}});
        // TotalizarStatus recomputes the labels without reopening the manager.
        frmRequisicaoTitular->TotalizarStatus();
        QCOMPARE(contadores(), numeros({6, 1, 1, 1, 1, 1, 1, 2}));
        // With no concluded request left, there is no closing time to average, and Prazo Médio
        // shows 0.
        execOrg(QStringLiteral("DELETE FROM solicitacaotitular WHERE STATUS_SOLICITACAO = 5"));
        frmRequisicaoTitular->TotalizarStatus();
        QCOMPARE(contadores().last(), QStringLiteral("0"));
    }

    // The computed columns and the colours on the pinned day after a deadline.
    void lateRequestShowsLate()
    {
        // The deadline was yesterday, so on HOJE this request is one day late.
        const int id = pedido(Novo, HOJE.addDays(-16), HOJE.addDays(-1));
        // A deadline of today is not late yet: ABERTO with 0 days.
        const int emDia = pedido(Novo, HOJE.addDays(-15), HOJE);
        // The rejected request is past its deadline too, yet it shows an empty DIAS_ATRASO.
        const int rejeitado = pedido(Rejeitado, HOJE.addDays(-20), HOJE.addDays(-5),
                                     {{QStringLiteral("DTAENC_SOLICITACAO"), HOJE.addDays(-3)}});
        gestor();
        selecionar(id);
        // lista reads the computed columns as the grid holds them, and here the rows come in
        // creation order.
        QCOMPARE(lista({QStringLiteral("ID_SOLICITACAO"), QStringLiteral("STATUS_ATENDIMENTO"),
                        QStringLiteral("DIAS_ATRASO"), QStringLiteral("STATUSDSAR")}),
                 (QStringList{QStringLiteral("%1|ABERTO (VENCIDO)|1|NOVO").arg(id),
                              QStringLiteral("%1|ABERTO|0|NOVO").arg(emDia),
                              QStringLiteral("%1|REJEITADO||REJEITADO").arg(rejeitado)}));
        DatasetModel *m =
            qobject_cast<DatasetModel *>(w<QTableView>(frmRequisicaoTitular, "dbgCadST")->model());
        QVERIFY(m);
        const int limite = m->columnForField(QStringLiteral("DTALIM_SOLICITACAO"));
        // The deadline cell's colour separates the late row 0 from row 1, which is due today.
        QCOMPARE(m->data(m->index(0, limite), Qt::ForegroundRole).value<QColor>(), QColor(0xFF8080));
        QCOMPARE(m->data(m->index(1, limite), Qt::ForegroundRole).value<QColor>(), QColor(0x51A1E3));
        // a rejected row stays red on pink when selected
        selecionar(rejeitado);
        auto *grade = w<QTableView>(frmRequisicaoTitular, "dbgCadST");
        // The pixel two points inside the right edge of the name cell is read from a grab of the
        // viewport. The colour checked is therefore what was painted for the selected rejected
        // row.
        const QRect celula =
            grade->visualRect(m->index(2, m->columnForField(QStringLiteral("NOME_SOLICITACAO"))));
        const QImage img = grade->viewport()->grab().toImage();
        QCOMPARE(img.pixelColor(celula.right() - 2, celula.center().y()), QColor(0xFFC1C1));
        // Only the open late request counts; the rejected one past its deadline does not.
        QCOMPARE(w<QLabel>(frmRequisicaoTitular, "lblAtrasadas")->text(), QStringLiteral("1"));
        // "ATRASADAS" then lists that single request.
        escolhe(frmRequisicaoTitular, "cbxExibir", QStringLiteral("ATRASADAS"));
        QCOMPARE(ids(), numeros({id}));
    }

    // A responsible with "ATRASADAS" shows that member's late requests; another
    // status item then drops the member. Each choice filters and sorts the list
    // once.
    void responsibleAndStatusFilters()
    {
        const QDate antes = HOJE.addDays(-30);
        // Two late requests and two current ones, split between Bia and Caio.
        const int biaAtrasada =
            pedido(Novo, antes, antes.addDays(15), {{QStringLiteral("ID_GRUPOAPOIO"), BIA}});
        pedido(Novo, HOJE, HOJE.addDays(15), {{QStringLiteral("ID_GRUPOAPOIO"), BIA}});
        const int caioAtrasada =
            pedido(Novo, antes, antes.addDays(15), {{QStringLiteral("ID_GRUPOAPOIO"), CAIO}});
        const int caioNova = pedido(Novo, HOJE, HOJE.addDays(15), {{QStringLiteral("ID_GRUPOAPOIO"), CAIO}});
        gestor();
        // Dataset::reset marks each re-read of the list. escolher clears the spy and returns how
        // many re-reads one choice caused, which must be one.
        QSignalSpy refeita(frmRequisicaoTitular->qryCadST, &Dataset::reset);
        const auto escolher = [&](const char *caixa, const QString &item) {
            refeita.clear();
            escolhe(frmRequisicaoTitular, caixa, item);
            return refeita.count();
        };
        QCOMPARE(escolher("cbxExibir", QStringLiteral("ATRASADAS")), 1);
        QCOMPARE(ids().size(), 2);
        // Bia narrows the late pair to hers.
        QCOMPARE(escolher("cbxResponsavel", QStringLiteral("Bia")), 1);
        QCOMPARE(ids(), numeros({biaAtrasada}));
        // A different status drops the responsible, so all four new requests show.
        QCOMPARE(escolher("cbxExibir", QStringLiteral("SOMENTE AS NOVAS")), 1);
        QCOMPARE(ids().size(), 4);
        // Choosing Caio then keeps the status and gives Caio's two.
        QCOMPARE(escolher("cbxResponsavel", QStringLiteral("Caio")), 1);
        QCOMPARE(ids(), numeros({caioAtrasada, caioNova}));
    }

    // Searches take the typed text literally; an e-mail that matches nothing
    // keeps the list empty until "Todos".
    void searches()
    {
        // The address of a contains "_" and "%", and the address of b differs from it at exactly
        // those places.
        const int a =
            pedido(Novo, HOJE, HOJE, {{QStringLiteral("EMAIL_SOLICITACAO"), QStringLiteral("a_b%c@x.test")}});
        const int b =
            pedido(Novo, HOJE, HOJE, {{QStringLiteral("EMAIL_SOLICITACAO"), QStringLiteral("axbyc@x.test")}});
        gestor();
        aperta(frmRequisicaoTitular, "spbPainel");
        QVERIFY(w<QWidget>(frmRequisicaoTitular, "pnlLateral")->isVisible());
        // Read as LIKE patterns, both texts would match b too ("a_b%" fits "axbyc"). One result
        // therefore shows the text is matched literally, and matched inside the address: "_b%c"
        // sits in the middle of a's address.
        for (const QString &texto : {QStringLiteral("a_b%"), QStringLiteral("_b%c")}) {
            digita(frmRequisicaoTitular, "edtEmailTitular", texto);
            aperta(frmRequisicaoTitular, "spbPesquisarEmail");
            QCOMPARE(ids(), numeros({a}));
        }
        // An empty search brings both requests back.
        digita(frmRequisicaoTitular, "edtEmailTitular", QString());
        aperta(frmRequisicaoTitular, "spbPesquisarEmail");
        QCOMPARE(ids().size(), 2);
        m_r->clear();
        // A quote and a backslash match nothing. They raise the not-found message rather than an
        // error, and the list stays empty.
        digita(frmRequisicaoTitular, "edtEmailTitular", QStringLiteral("o'brien\\"));
        aperta(frmRequisicaoTitular, "spbPesquisarEmail");
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("ID da Solicitação não Localizado")});
        QVERIFY(ids().isEmpty());
        aperta(frmRequisicaoTitular, "spbTodos");
        QCOMPARE(ids().size(), 2);

        // The protocol search finds b from its id padded with zeros to six digits.
        digita(frmRequisicaoTitular, "edtProtocolo", QString::number(b).rightJustified(6, QLatin1Char('0')));
        aperta(frmRequisicaoTitular, "spbPesquisarProtocolo");
        QCOMPARE(ids(), numeros({b}));
        // "%" is matched literally too, and no protocol contains it.
        digita(frmRequisicaoTitular, "edtProtocolo", QStringLiteral("%"));
        aperta(frmRequisicaoTitular, "spbPesquisarProtocolo");
        QVERIFY(ids().isEmpty());
    }

    void sortsDescendTheLastKeyOnly()
    {
        const int a = pedido(Novo, HOJE, HOJE, {{QStringLiteral("ID_DT"), ACESSO}});
        const int b = pedido(Novo, HOJE, HOJE, {{QStringLiteral("ID_DT"), CORRECAO}});
        // a and b share today's date, and c is a day earlier.
        const int c = pedido(Novo, HOJE.addDays(-1), HOJE, {{QStringLiteral("ID_DT"), ACESSO}});
        gestor();
        auto *grade = w<QTableView>(frmRequisicaoTitular, "dbgCadST");
        auto *m = qobject_cast<DatasetModel *>(grade->model());
        // Emitting sectionClicked sorts by the request date, as a click on that header would.
        emit grade->horizontalHeader()->sectionClicked(
            m->columnForField(QStringLiteral("DTAPED_SOLICITACAO")));
        // c comes first, so the date key ascends. a and b tie on the date, and b, created later,
        // comes before a.
        QCOMPARE(ids(), numeros({c, b, a}));
    }

    void gates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("mensagem");
        // the refusals say what the status is, never the contrary
        QTest::newRow("confirming a new request")
            << int(Novo) << "Confirmar Autenticação e Encaminhar para Operacionalização"
            << "A Autenticação desta solicitação ainda NÃO FOI SOLICITADA ao Titular.\rEnvie antes a "
               "Solicitação de Autenticação ao Titular.\rSTATUS: NOVO";
        QTest::newRow("rejecting a new request")
            << int(Novo) << "Rejeitar Autenticação e Encerrar o Procedimento"
            << "A Autenticação desta solicitação ainda NÃO FOI SOLICITADA ao Titular.\rEnvie antes a "
               "Solicitação de Autenticação ao Titular.\rSTATUS: NOVO";
        QTest::newRow("rejecting a request in progress")
            << int(Andamento) << "Rejeitar Autenticação e Encerrar o Procedimento"
            << "Esta solicitação já foi PROCESSADA E NÃO PRECISA SOLICITAR AUTENTICAÇÃO.\rSTATUS: ANDAMENTO";
        QTest::newRow("authenticating twice")
            << int(Autenticando) << "Enviar Solicitação de Autenticação ao Titular"
            << "A Autenticação desta solicitação JÁ FOI SOLICITADA ao Titular e aguarda a confirmação."
               "\rSTATUS: AUTENTICANDO";
        QTest::newRow("authenticating a rejected request")
            << int(Rejeitado) << "Enviar Solicitação de Autenticação ao Titular"
            << "Esta solicitação foi REJEITADA POR FALTA DE AUTENTICAÇÃO.\rReabra a solicitação para "
               "solicitar uma nova Autenticação.\rSTATUS: REJEITADO";
        QTest::newRow("authenticating a request in progress")
            << int(Andamento) << "Enviar Solicitação de Autenticação ao Titular"
            << "Esta solicitação já foi AUTENTICADA.\rSTATUS: ANDAMENTO";
        QTest::newRow("answering a concluded request")
            << int(Concluido) << "spbResponder"
            << "A solicitação já foi CONCLUÍDA\rOpção de Resposta negada";
        QTest::newRow("answering an authenticating request")
            << int(Autenticando) << "spbResponder"
            << "A solicitação NÃO está em andamento\rOpção de Resposta negada";
        QTest::newRow("extending a new request") << int(Novo) << "spbReagendar"
                                                 << "A solicitação NÃO está em andamento\rProrrogação negada";
        QTest::newRow("no attachment") << int(Novo) << "Abrir Anexo"
                                       << "Não há anexo vinculado a essa requisição";
    }
    void gates()
    {
        QFETCH(int, status);
        QFETCH(QString, acao);
        QFETCH(QString, mensagem);
        // Request date and deadline are both today, so only the status decides the refusal.
        const int id = pedido(status, HOJE, HOJE);
        gestor();
        selecionar(id);
        // Status and log are read before the click and must be the same after the refusal.
        const QString antes = linha(id, QStringLiteral("STATUS_SOLICITACAO, LOG_SOLICITACAO"));
        m_r->clear();
        if (acao.startsWith(QLatin1String("spb")))
            aperta(frmRequisicaoTitular, qPrintable(acao));
        else
            menu("pmnOpcoes", acao);
        // The refusal is the only message.
        QCOMPARE(m_r->texts(), QStringList{mensagem});
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO, LOG_SOLICITACAO")), antes);
    }

    // Reopening a rejected request: status 1, no closing date, the empty line
    // and the two lines after the end mark.
    void reopening()
    {
        // The log already ends with the end mark written when the request was closed.
        const QString log = QStringLiteral("X\r*******>>> FIM DO LOG <<<**************");
        const int id = pedido(Rejeitado, HOJE, HOJE,
                              {{QStringLiteral("DTAENC_SOLICITACAO"), HOJE},
                               {QStringLiteral("DTACONF_SOLICITACAO"), HOJE},
                               {QStringLiteral("LOG_SOLICITACAO"), log}});
        gestor();
        selecionar(id);
        // Yes to the question the reopen asks first.
        m_r->answerYes();
        menu("pmnOpcoes", QStringLiteral("Reabrir Processo de Solicitação"));
        // linha shows null columns as NULL, so both dates are cleared.
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO, DTAENC_SOLICITACAO, DTACONF_SOLICITACAO")),
                 QStringLiteral("1|NULL|NULL"));
        // Only one row exists, so the unqualified SELECT reads its log.
        QCOMPARE(org(QStringLiteral("SELECT LOG_SOLICITACAO FROM solicitacaotitular")).toString(),
                 log +
                     QStringLiteral("\r10/03/2025 10:30:15 - Reabertura da Solicitação efetuada pelo DPO...\r"
                                    "10/03/2025 10:30:15 - Status da Solicitação em NOVO...\r"));
        // The new-request counter already includes the reopened request.
        QCOMPARE(w<QLabel>(frmRequisicaoTitular, "lblNovas")->text(), QStringLiteral("1"));
    }

    // The authentication mailed: status 2, its log line, the success message;
    // then confirmed (status 4) and, on another request, rejected (status 3).
    void mailedSteps()
    {
        // ContaCentralTeste stores the central mail account with the peer's password, sealed with
        // kChave.
        QVERIFY(ContaCentralTeste(*this, kChave, env("PRIVANTO_TEST_SMTP_PASSWORD")));
        // A fresh address per test lets spooledFor see only this test's messages.
        const QString destino = uniqueAddress();
        const int id = pedido(Novo, HOJE, HOJE.addDays(15), {{QStringLiteral("EMAIL_SOLICITACAO"), destino}});
        gestor();
        selecionar(id);
        m_r->clear();
        // passo waits for passoTerminado, so status and log are read after the step has ended.
        QVERIFY(passo(QStringLiteral("Enviar Solicitação de Autenticação ao Titular")));
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral(
                                   "Solicitação de Autenticação ao SOLICITANTE enviada com sucesso")});
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO")), QStringLiteral("2"));
        QVERIFY(
            org(QStringLiteral("SELECT LOG_SOLICITACAO FROM solicitacaotitular"))
                .toString()
                .endsWith(QStringLiteral("10/03/2025 10:30:15 - Envio da solicitação para autenticação do "
                                         "solicitante...\r")));
        // The peer received a message for that address.
        QVERIFY(spooledFor(destino));

        m_r->clear();
        // Confirming asks a question first, and Yes lets the mail go.
        m_r->answerYes();
        selecionar(id);
        QVERIFY(passo(QStringLiteral("Confirmar Autenticação e Encaminhar para Operacionalização")));
        // Exactly two messages: the question, then the success report.
        QCOMPARE(m_r->texts().size(), 2); // the question, then what was sent
        QCOMPARE(m_r->texts().last(),
                 QStringLiteral("Confirmação da Autenticação ao SOLICITANTE enviada com sucesso"));
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO")), QStringLiteral("4"));
        // The counter of requests in progress follows the confirmation.
        QCOMPARE(w<QLabel>(frmRequisicaoTitular, "lblAndamento")->text(), QStringLiteral("1"));

        const int outro = pedido(Autenticando, HOJE, HOJE.addDays(15),
                                 {{QStringLiteral("EMAIL_SOLICITACAO"), uniqueAddress()}});
        aperta(frmRequisicaoTitular, "spbTodos");
        selecionar(outro);
        m_r->clear();
        QVERIFY(passo(QStringLiteral("Rejeitar Autenticação e Encerrar o Procedimento")));
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral(
                     "Rejeição da SOLICITANÇÃO POR FALTA DE AUTENTICAÇÃO enviada com sucesso")});
        // Rejection closes the request with today's date and RESULT 1, and the log ends with the
        // end mark.
        QCOMPARE(
            linha(outro, QStringLiteral("STATUS_SOLICITACAO, DATE(DTAENC_SOLICITACAO), RESULT_SOLICITACAO")),
            QStringLiteral("3|2025-03-10|1"));
        QVERIFY(
            org(QStringLiteral("SELECT LOG_SOLICITACAO FROM solicitacaotitular WHERE ID_SOLICITACAO = :I"),
                {{QStringLiteral("I"), outro}})
                .toString()
                .endsWith(QStringLiteral("*******>>> FIM DO LOG <<<**************")));
    }

    // "Nova" B, "Salvar", Yes to the authentication question: the e-mail goes
    // to B and B moves to status 2 whatever the list shows (A found by its
    // protocol, a status or a responsible that hides B, a list left empty by
    // an e-mail search); A is untouched and gets nothing.
    void newRequestIsAuthenticatedByItsId_data()
    {
        QTest::addColumn<QString>("filtro");
        // Each row sets the list up differently before "Nova"; an empty filter leaves the list
        // unfiltered.
        QTest::newRow("no filter") << "";
        QTest::newRow("protocol of A") << "protocolo";
        QTest::newRow("EM ANDAMENTO") << "exibir";
        QTest::newRow("responsible of A") << "responsavel";
        QTest::newRow("empty list") << "vazia";
    }
    void newRequestIsAuthenticatedByItsId()
    {
        QFETCH(QString, filtro);
        QVERIFY(ContaCentralTeste(*this, kChave, env("PRIVANTO_TEST_SMTP_PASSWORD")));
        const QString enderecoA = uniqueAddress();
        // A is new, belongs to Caio and has its own address.
        const int a = pedido(
            Novo, HOJE, HOJE.addDays(15),
            {{QStringLiteral("EMAIL_SOLICITACAO"), enderecoA}, {QStringLiteral("ID_GRUPOAPOIO"), CAIO}});
        gestor();
        aperta(frmRequisicaoTitular, "spbPainel");
        // The protocol search shows only A, "EM ANDAMENTO" hides any new request, Caio's filter
        // hides B, and "ninguem" empties the list.
        if (filtro == QLatin1String("protocolo")) {
            digita(frmRequisicaoTitular, "edtProtocolo", linha(a, QStringLiteral("PROTOCOLO_SOLICITACAO")));
            aperta(frmRequisicaoTitular, "spbPesquisarProtocolo");
        } else if (filtro == QLatin1String("exibir")) {
            escolhe(frmRequisicaoTitular, "cbxExibir", QStringLiteral("EM ANDAMENTO"));
        } else if (filtro == QLatin1String("responsavel")) {
            escolhe(frmRequisicaoTitular, "cbxResponsavel", QStringLiteral("Caio"));
        } else if (filtro == QLatin1String("vazia")) {
            digita(frmRequisicaoTitular, "edtEmailTitular", QStringLiteral("ninguem"));
            aperta(frmRequisicaoTitular, "spbPesquisarEmail");
        }
        // A's state is taken now so that afterwards it can be shown untouched.
        const QString antesA = linha(a, QStringLiteral("STATUS_SOLICITACAO, LOG_SOLICITACAO"));

        const QString enderecoB = uniqueAddress();
        aperta(frmRequisicaoTitular, "spbNova");
        // "Nova" opened frmManutencaoDSAR. No date is typed, so B keeps the date the editor starts
        // with.
        TfrmManutencaoDSAR *editor = frmManutencaoDSAR;
        QVERIFY(editor && editor->isVisible());
        digita(editor, "edtNOME_SOLICITACAO", QStringLiteral("bruno"));
        digita(editor, "edtEMAIL_SOLICITACAO", enderecoB);
        digita(editor, "edtConfirmaEmail", enderecoB);
        escolhe(editor, "cbxSolicitacao", QStringLiteral("ACESSO AOS DADOS"));
        m_r->clear();
        // Yes to the authentication question sends the mail right after the save.
        m_r->answerYes();
        // The spy is made before the click, as in passo, in case the step ends inside the click.
        QSignalSpy fim(frmRequisicaoTitular, &TfrmRequisicaoTitular::passoTerminado);
        aperta(editor, "spbSalvar");
        QVERIFY(!fim.isEmpty() || fim.wait(60000));
        QVERIFY(!editor->isVisible());

        // B is the row just inserted, so it has the highest id.
        const int b = org(QStringLiteral("SELECT MAX(ID_SOLICITACAO) FROM solicitacaotitular")).toInt();
        QVERIFY(b != a);
        // Two messages: the question, then the success of the mail to B.
        QCOMPARE(
            m_r->texts(),
            (QStringList{QStringLiteral("Enviar e-mail para autenticar o SOLICITANTE?\rSe NÃO enviar o "
                                        "e-mail, não será possivel validar se \ro SOLICITANTE é o "
                                        "TITULAR DOS DADOS. "),
                         QStringLiteral("Solicitação de Autenticação ao SOLICITANTE enviada com sucesso")}));
        QCOMPARE(linha(b, QStringLiteral("STATUS_SOLICITACAO")), QStringLiteral("2"));
        QVERIFY(
            org(QStringLiteral("SELECT LOG_SOLICITACAO FROM solicitacaotitular WHERE ID_SOLICITACAO = :I"),
                {{QStringLiteral("I"), b}})
                .toString()
                .endsWith(QStringLiteral("Envio da solicitação para autenticação do solicitante...\r")));
        const auto mail = spooledFor(enderecoB);
        QVERIFY(mail);
        // parse splits the spooled message. The subject must end with B's protocol as
        // ProtocoloExibido formats it.
        QCOMPARE(parse(mail->message)[QStringLiteral("subject")].toString(),
                 QStringLiteral("SOLICITAÇÃO DE AUTENTICAÇÃO DO TITULAR: ") +
                     ProtocoloExibido(linha(b, QStringLiteral("PROTOCOLO_SOLICITACAO"))));
        // A received nothing and keeps its status and log.
        QVERIFY(!spooledFor(enderecoA));
        QCOMPARE(linha(a, QStringLiteral("STATUS_SOLICITACAO, LOG_SOLICITACAO")), antesA);
        // A stays new while B moved to status 2, so the counter of new requests shows 1.
        QCOMPARE(w<QLabel>(frmRequisicaoTitular, "lblNovas")->text(), QStringLiteral("1"));
    }

    // A protocol or an e-mail search replaces the status and responsible
    // filters, and their boxes say so.
    void searchesShowNoStatusFilter_data()
    {
        QTest::addColumn<bool>("protocolo");
        QTest::newRow("protocol") << true;
        QTest::newRow("e-mail") << false;
    }
    void searchesShowNoStatusFilter()
    {
        // Both requests are Bia's, so status and responsible together show only the one in
        // progress.
        const int nova = pedido(Novo, HOJE, HOJE.addDays(15), {{QStringLiteral("ID_GRUPOAPOIO"), BIA}});
        const int andamento =
            pedido(Andamento, HOJE, HOJE.addDays(15), {{QStringLiteral("ID_GRUPOAPOIO"), BIA}});
        gestor();
        aperta(frmRequisicaoTitular, "spbPainel");
        escolhe(frmRequisicaoTitular, "cbxExibir", QStringLiteral("EM ANDAMENTO"));
        escolhe(frmRequisicaoTitular, "cbxResponsavel", QStringLiteral("Bia"));
        QCOMPARE(ids(), numeros({andamento}));
        QFETCH(bool, protocolo);
        if (protocolo) {
            // Every protocol made today starts with "202503" and both rows have "maria@" in their
            // e-mail, so either search matches both requests.
            digita(frmRequisicaoTitular, "edtProtocolo", QStringLiteral("202503"));
            aperta(frmRequisicaoTitular, "spbPesquisarProtocolo");
        } else {
            digita(frmRequisicaoTitular, "edtEmailTitular", QStringLiteral("maria@"));
            aperta(frmRequisicaoTitular, "spbPesquisarEmail");
        }
        QCOMPARE(ids(), numeros({nova, andamento}));
        // The status box shows every request, and the responsible box has no selection, index -1.
        QCOMPARE(w<QComboBox>(frmRequisicaoTitular, "cbxExibir")->currentText(),
                 QStringLiteral("TODAS AS REQUISIÇÕES"));
        QCOMPARE(w<QComboBox>(frmRequisicaoTitular, "cbxResponsavel")->currentIndex(), -1);
        // choosing a status then filters by it alone
        escolhe(frmRequisicaoTitular, "cbxExibir", QStringLiteral("SOMENTE AS NOVAS"));
        QCOMPARE(ids(), numeros({nova}));
    }

    // With an e-mail or a protocol search in force (one that found nothing
    // among them), a status or a responsible chosen applies to every request
    // of the controller, and the search boxes are emptied.
    void choiceReplacesTheSearches_data()
    {
        QTest::addColumn<QString>("pesquisa"); // "email:<text>" or "protocolo:<a|b>"
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("esperado"); // of the requests a, b, c
        QTest::newRow("e-mail, every request") << "email:x@"
                                               << "cbxExibir"
                                               << "TODAS AS REQUISIÇÕES"
                                               << "abc";
        QTest::newRow("e-mail, a status") << "email:x@"
                                          << "cbxExibir"
                                          << "EM ANDAMENTO"
                                          << "bc";
        QTest::newRow("e-mail found none, a status") << "email:ninguem"
                                                     << "cbxExibir"
                                                     << "SOMENTE AS NOVAS"
                                                     << "a";
        QTest::newRow("e-mail, a responsible") << "email:x@"
                                               << "cbxResponsavel"
                                               << "Bia"
                                               << "ac";
        QTest::newRow("protocol, a status") << "protocolo:a"
                                            << "cbxExibir"
                                            << "EM ANDAMENTO"
                                            << "bc";
        QTest::newRow("protocol, a responsible") << "protocolo:b"
                                                 << "cbxResponsavel"
                                                 << "Bia"
                                                 << "ac";
    }
    void choiceReplacesTheSearches()
    {
        QFETCH(QString, pesquisa);
        QFETCH(QString, caixa);
        QFETCH(QString, item);
        QFETCH(QString, esperado);
        // a is new, Bia's, with the only "x@" address. b is in progress and Caio's. c is in
        // progress and Bia's.
        const QMap<QChar, int> pedidos{
            {u'a', pedido(Novo, HOJE, HOJE.addDays(15),
                          {{QStringLiteral("ID_GRUPOAPOIO"), BIA},
                           {QStringLiteral("EMAIL_SOLICITACAO"), QStringLiteral("x@exemplo.test")}})},
            {u'b', pedido(Andamento, HOJE, HOJE.addDays(15), {{QStringLiteral("ID_GRUPOAPOIO"), CAIO}})},
            {u'c', pedido(Andamento, HOJE, HOJE.addDays(15), {{QStringLiteral("ID_GRUPOAPOIO"), BIA}})}};
        gestor();
        aperta(frmRequisicaoTitular, "spbPainel");
        // The text after the colon is either the search text or the letter of the request whose
        // protocol is searched.
        const QString texto = pesquisa.section(u':', 1);
        if (pesquisa.startsWith(QLatin1String("email"))) {
            digita(frmRequisicaoTitular, "edtEmailTitular", texto);
            // Cleared before the e-mail search, because a search that finds nothing shows a
            // message.
            m_r->clear();
            aperta(frmRequisicaoTitular, "spbPesquisarEmail");
        } else {
            // The protocol box gets the full stored protocol of the chosen request.
            digita(frmRequisicaoTitular, "edtProtocolo",
                   linha(pedidos.value(texto.at(0)), QStringLiteral("PROTOCOLO_SOLICITACAO")));
            aperta(frmRequisicaoTitular, "spbPesquisarProtocolo");
        }
        // The search in force narrowed the list. A larger list afterwards must come from the
        // choice alone.
        QVERIFY(ids().size() < 3);
        // The box name travels as a QString column, and toLatin1 turns it back into the object
        // name.
        escolhe(frmRequisicaoTitular, caixa.toLatin1().constData(), item);
        QStringList esperados;
        for (QChar c : esperado)
            esperados << QString::number(pedidos.value(c));
        QStringList mostrados = ids();
        // Both lists are sorted, so the grid's order does not matter.
        mostrados.sort();
        esperados.sort();
        QCOMPARE(mostrados, esperados);
        // A choice empties both search boxes.
        QCOMPARE(w<QLineEdit>(frmRequisicaoTitular, "edtEmailTitular")->text(), QString());
        QCOMPARE(w<QLineEdit>(frmRequisicaoTitular, "edtProtocolo")->text(), QString());
    }

    // A protocol search and an e-mail search replace each other, as a status
    // chosen replaces both: whatever the order, the list is what the boxes
    // show (the search box in force filled, the other empty, "Exibir" on
    // every request while a search is in force).
    void searchesReplaceEachOther_data()
    {
        QTest::addColumn<QStringList>("passos"); // "email:<text>", "protocolo:<a|b|c>", "exibir:<item>"
        QTest::addColumn<QString>("esperado");   // of the requests a, b, c
        QTest::addColumn<QString>("protocolo");  // the request whose protocol the box shows, or empty
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("exibir");
        const QString todas = QStringLiteral("TODAS AS REQUISIÇÕES");
        // The later search wins. An e-mail search after a protocol search shows the "x@" requests
        // and empties the protocol box.
        QTest::newRow("protocol, then e-mail") << QStringList{"protocolo:b", "email:x@"} << "ac"
                                               << ""
                                               << "x@" << todas;
        QTest::newRow("e-mail, then protocol") << QStringList{"email:x@", "protocolo:b"} << "b"
                                               << "b"
                                               << "" << todas;
        // A protocol search still works after an e-mail search that found nothing.
        QTest::newRow("e-mail found none, then protocol")
            << QStringList{"email:ninguem", "protocolo:a"} << "a"
            << "a"
            << "" << todas;
        QTest::newRow("protocol, a status, then e-mail")
            << QStringList{"protocolo:a", "exibir:EM ANDAMENTO", "email:x@"} << "ac"
            << ""
            << "x@" << todas;
        QTest::newRow("e-mail, a status, then protocol")
            << QStringList{"email:x@", "exibir:EM ANDAMENTO", "protocolo:c"} << "c"
            << "c"
            << "" << todas;
        // A status chosen after a search empties both boxes, and "Exibir" shows the chosen item.
        QTest::newRow("protocol, then a status") << QStringList{"protocolo:a", "exibir:EM ANDAMENTO"} << "bc"
                                                 << ""
                                                 << ""
                                                 << "EM ANDAMENTO";
    }
    void searchesReplaceEachOther()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, esperado);
        QFETCH(QString, protocolo);
        QFETCH(QString, email);
        QFETCH(QString, exibir);
        const QMap<QChar, int> pedidos{
            {u'a', pedido(Novo, HOJE, HOJE.addDays(15),
                          {{QStringLiteral("EMAIL_SOLICITACAO"), QStringLiteral("x@exemplo.test")}})},
            {u'b', pedido(Andamento, HOJE, HOJE.addDays(15),
                          {{QStringLiteral("EMAIL_SOLICITACAO"), QStringLiteral("y@exemplo.test")}})},
            {u'c', pedido(Andamento, HOJE, HOJE.addDays(15),
                          {{QStringLiteral("EMAIL_SOLICITACAO"), QStringLiteral("x@exemplo.test")}})}};
        // protocoloDe turns a letter into the stored protocol and an empty name into an empty
        // string, so the expected box text uses the same terms as the search.
        auto protocoloDe = [&](const QString &pedidoNome) {
            return pedidoNome.isEmpty()
                       ? QString()
                       : linha(pedidos.value(pedidoNome.at(0)), QStringLiteral("PROTOCOLO_SOLICITACAO"));
        };
        gestor();
        aperta(frmRequisicaoTitular, "spbPainel");
        for (const QString &passo : std::as_const(passos)) {
            const QString texto = passo.section(u':', 1);
            // Cleared before each step, because a search that finds nothing shows a message.
            m_r->clear();
            if (passo.startsWith(QLatin1String("email"))) {
                digita(frmRequisicaoTitular, "edtEmailTitular", texto);
                aperta(frmRequisicaoTitular, "spbPesquisarEmail");
            } else if (passo.startsWith(QLatin1String("protocolo"))) {
                digita(frmRequisicaoTitular, "edtProtocolo", protocoloDe(texto));
                aperta(frmRequisicaoTitular, "spbPesquisarProtocolo");
            } else {
                escolhe(frmRequisicaoTitular, "cbxExibir", texto);
            }
        }
        QStringList esperados;
        for (QChar c : esperado)
            esperados << QString::number(pedidos.value(c));
        QStringList mostrados = ids();
        mostrados.sort();
        esperados.sort();
        QCOMPARE(mostrados, esperados);
        // The box states must agree with the list: the search in force is filled, and the others
        // are empty or on every request.
        QCOMPARE(w<QLineEdit>(frmRequisicaoTitular, "edtProtocolo")->text(), protocoloDe(protocolo));
        QCOMPARE(w<QLineEdit>(frmRequisicaoTitular, "edtEmailTitular")->text(), email);
        QCOMPARE(w<QComboBox>(frmRequisicaoTitular, "cbxExibir")->currentText(), exibir);
    }

    // No mail account (the server not given), a wrong password, a refused
    // recipient, the server dropping the connection after the message: one message that says what was not
    // sent, the status the request keeps and why, the reason on a line of its own; the row unchanged.
    void failedMailChangesNothing_data()
    {
        QTest::addColumn<QString>("senha"); // empty: no central mail account at all
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("aviso");
        // The connection reason carries the advice to check the mail server settings. Only the row
        // without an account adds text after it.
        const QString conexao =
            QStringLiteral("Erro na conexão ou autenticação: \rVerifique se a configuração "
                           "dos servidor de Email está correta ou internet on line\r");
        QTest::newRow("no mail account") << "" << uniqueAddress() << conexao + "Servidor não informado";
        QTest::newRow("wrong password") << "errada" << uniqueAddress() << conexao;
        // Both rows use the peer's real password, so the login succeeds and the failure comes
        // later, for the recipient's domain. Both are reported with the same opening text.
        QTest::newRow("recipient refused")
            << env("PRIVANTO_TEST_SMTP_PASSWORD") << uniqueAddress(QStringLiteral("recusado.invalid"))
            << "Erro ao enviar o Registro: ";
        QTest::newRow("connection dropped after DATA")
            << env("PRIVANTO_TEST_SMTP_PASSWORD") << uniqueAddress(QStringLiteral("queda.invalid"))
            << "Erro ao enviar o Registro: ";
    }
    void failedMailChangesNothing()
    {
        QFETCH(QString, senha);
        QFETCH(QString, destino);
        QFETCH(QString, aviso);
        if (senha.isEmpty()) {
            // Deleting the central SMTP configuration and reopening qrySMTP lets the menu's query
            // see that no account exists.
            QVERIFY(m_central->exec(QStringLiteral("DELETE FROM configsmtp")));
            m_menu->qrySMTP->close();
            QVERIFY(m_menu->qrySMTP->open());
        } else {
            // Any other row stores the account with its password, which is wrong in one row.
            QVERIFY(ContaCentralTeste(*this, kChave, senha));
        }
        const int id = pedido(Novo, HOJE, HOJE.addDays(15), {{QStringLiteral("EMAIL_SOLICITACAO"), destino}});
        gestor();
        selecionar(id);
        const QString antes = linha(id, QStringLiteral("STATUS_SOLICITACAO, LOG_SOLICITACAO"));
        m_r->clear();
        QVERIFY(passo(QStringLiteral("Enviar Solicitação de Autenticação ao Titular")));
        QCOMPARE(m_r->texts().size(), 1);
        const QString dito = m_r->texts().at(0);
        // The message opens with kFalhaAutenticacao, then an empty line, then the reason.
        QVERIFY2(dito.startsWith(kFalhaAutenticacao + QStringLiteral("\r\r") + aviso), qPrintable(dito));
        // The advice to check the settings appears exactly once when the reason carries it, and
        // not at all otherwise.
        QCOMPARE(dito.count(QStringLiteral("Verifique")),
                 aviso.contains(QStringLiteral("Verifique")) ? 1 : 0);
        // A failed send leaves status and log as they were.
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO, LOG_SOLICITACAO")), antes);
        // "Nova" is enabled again once the failed step has ended.
        QVERIFY(w<QWidget>(frmRequisicaoTitular, "spbNova")->isEnabled());
        // asked to confirm afterwards, the refusal says the status it is in
        m_r->clear();
        // The request is still new, so the later confirm is refused with the not-yet-requested
        // message.
        menu("pmnOpcoes", QStringLiteral("Confirmar Autenticação e Encaminhar para Operacionalização"));
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY2(m_r->texts().at(0).contains(QStringLiteral("ainda NÃO FOI SOLICITADA")) &&
                     m_r->texts().at(0).endsWith(QStringLiteral("STATUS: NOVO")),
                 qPrintable(m_r->texts().at(0)));
    }

    // A row changed by a second connection after the list read it: the save is
    // refused, nothing is overwritten, and no success message is shown.
    void rowChangedMeanwhileIsRefused()
    {
        const int id = pedido(Rejeitado, HOJE, HOJE);
        gestor();
        selecionar(id);
        // A second, separately named connection writes the change.
        Connection segunda(QStringLiteral("gestor-segunda"));
        // It opens the organisation database named in m_pedido, the same one the manager reads.
        QVERIFY(segunda.open(TestDb::serverParams(m_pedido.bancoOrganizacao)));
        QVERIFY(segunda.exec(
            QStringLiteral(
                "UPDATE solicitacaotitular SET NOME_SOLICITACAO = 'OUTRO' WHERE ID_SOLICITACAO = :I"),
            {{QStringLiteral("I"), id}}));
        m_r->clear();
        // Yes to the reopen question, so two messages follow: the question, then the save error.
        m_r->answerYes();
        menu("pmnOpcoes", QStringLiteral("Reabrir Processo de Solicitação"));
        QCOMPARE(m_r->texts().size(), 2);
        QVERIFY2(m_r->texts().at(1).startsWith(QStringLiteral("Erro ao Salvar a Solicitação: ")),
                 qPrintable(m_r->texts().at(1)));
        // The request keeps status 3 and the name written by the second connection.
        QCOMPARE(linha(id, QStringLiteral("STATUS_SOLICITACAO, NOME_SOLICITACAO")),
                 QStringLiteral("3|OUTRO"));
        // the list shows what is stored
        QCOMPARE(lista({QStringLiteral("NOME_SOLICITACAO")}), QStringList{QStringLiteral("OUTRO")});
    }

    // Another controller opened: the manager lists that controller's requests.
    void followsTheOpenController()
    {
        pedido(Novo, HOJE, HOJE);
        // One request for the open controller and one for BETA.
        const int beta = pedido(Novo, HOJE, HOJE, {}, BETA);
        gestor();
        // Only the open controller's request is listed.
        QCOMPARE(ids().size(), 1);
        // The manager is closed before BETA opens, so the next gestor() reads BETA's requests.
        frmRequisicaoTitular->close();
        QVERIFY(abrirAreaTrabalho(BETA));
        gestor();
        QCOMPARE(ids(), numeros({beta}));
    }

    void attachments()
    {
        // The attachment is a real file in a temporary directory that disappears when the slot
        // ends.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("pedido.txt"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        const int id = pedido(Novo, HOJE, HOJE, {{QStringLiteral("PATH_SOLICITACAO"), arquivo}});
        QStringList abertos;
        // SetUrlOpener records each URL instead of opening it, and reports success.
        SetUrlOpener([&abertos](const QUrl &u) {
            abertos << u.toString();
            return true;
        });
        gestor();
        selecionar(id);
        // The request's attachment opens through a URL ending in the file's name.
        menu("pmnAbrir", QStringLiteral("Anexo da Solicitação"));
        QCOMPARE(abertos.size(), 1);
        QVERIFY(abertos.at(0).endsWith(QStringLiteral("pedido.txt")));
        m_r->clear();
        menu("pmnAbrir", QStringLiteral("Anexo da Resposta"));
        // The request has no answer attachment, so a message replaces the opener.
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Não há anexo adicionado neste registro")});
        aperta(frmRequisicaoTitular, "spbCaixaPostal");
        // The mailbox button opens a bare "mailto:".
        QCOMPARE(abertos.last(), QStringLiteral("mailto:"));
        // Once the file is gone, the stored path points at nothing.
        QFile::remove(arquivo);
        m_r->clear();
        menu("pmnOpcoes", QStringLiteral("Abrir Anexo"));
        QCOMPARE(m_r->texts().size(), 1); // the opener's refusal of a missing file
        // The row still reports an attachment, so the refusal comes from the file being gone and
        // not from an empty path.
        QCOMPARE(frmRequisicaoTitular->qryCadST->value(QStringLiteral("ANEXO")).toInt(), 1);
    }
};

// QTEST_MAIN builds the application and runs every private slot, and each data-driven slot once
// per row.
QTEST_MAIN(TestRequisicaoTitular)
#include "tst_requisicaotitular.moc"
