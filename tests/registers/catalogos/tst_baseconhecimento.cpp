// The shared knowledge base window against the central database and the local
// chat peer, driven as a logged-in user would.

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "ChatPeer.h"
#include "Clock.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "ProgramaTeste.h"
#include "Sigilo.h"
#include "SqlText.h"
#include "uBaseConhecimento.h"
#include "uFuncoes.h"

namespace {
// Drives the knowledge base window as a logged-in user would. It types questions, lets the local
// chat peer answer them, and checks the entries stored in the central baseconhecimento table along
// with the list, search and copy behaviour. initTestCase provisions the databases, writes the
// sealed API key, the peer URL and the model name into the client rows, puts the seal key in the
// environment, opens the program, logs in through the panel and builds the window once for the
// whole case. init empties the table and resets the window before each test. cleanup waits for any
// request still in flight before closing the window, so one test's answer cannot leak into the
// next.
const QByteArray ChaveSigiloBase = "sigilo-da-base-de-teste";
const QString ChaveApiBase = QStringLiteral("sk-base-0123456789");
} // namespace

class TestBaseConhecimento : public ProgramaTeste
{
    Q_OBJECT

    TfrmBaseConhecimento *m_bc = nullptr;

    // Schema-qualified name, the central database followed by ".baseconhecimento", so every
    // statement here reaches the shared table through m_server.
    QString bc() const { return central() + QStringLiteral(".baseconhecimento"); }

    // Runs one statement on the central server with named parameters. On failure QVERIFY2 records
    // the server's last error and returns from this helper only, so the calling test keeps
    // running.
    void sql(const QString &s, const QVariantMap &p = {})
    {
        QVERIFY2(m_server->exec(s, p), qPrintable(m_server->lastError()));
    }

    // Inserts one entry for user 1 on a fixed date. The answer is bound as UTF-8 bytes, and linhas
    // reads it back by casting RETORNO_BC to utf8mb4 text. Status 1 marks an entry as already
    // curated and 0 as not yet curated, as the list colours checked below show.
    void entrada(const QString &titulo, int status, const QString &retorno = QStringLiteral("resposta"))
    {
        sql(QStringLiteral("INSERT INTO %1 (TITULO_BC, ID_USUARIO, DTA_BC, RETORNO_BC, STATUS_BC) "
                           "VALUES (:T, 1, '2024-01-02', :R, :S)")
                .arg(bc()),
            {{QStringLiteral("T"), titulo},
             {QStringLiteral("R"), retorno.toUtf8()},
             {QStringLiteral("S"), status}});
    }

    // Counts the requests the chat peer has logged for the model name that initTestCase writes
    // into the client rows. Tests compare it before and after a question to count what was
    // actually sent.
    int pedidosAoPeer() const { return int(ChatPeer::registros(QStringLiteral("modelo-base")).size()); }

    // Returns the JSON body of the last logged request for that model, that is, the payload the
    // window sent.
    QJsonObject ultimoPedido() const
    {
        const QStringList nomes = ChatPeer::registros(QStringLiteral("modelo-base"));
        return ChatPeer::registro(nomes.value(nomes.size() - 1)).value(QStringLiteral("body")).toObject();
    }

    // Types as a user does (the prompt box turns it into capitals).
    void pergunta(const QString &texto)
    {
        // Opens the prompt page first; the check that tsPrompt is current ensures the line edit is
        // on screen before typing.
        QTest::mouseClick(w<QPushButton>(m_bc, "pnlInserirPrompt"), Qt::LeftButton);
        QCOMPARE(w<QStackedWidget>(m_bc, "pgcBase")->currentWidget(), w<QWidget>(m_bc, "tsPrompt"));
        // Cleared so the new text replaces the previous question instead of being appended to it.
        w<QLineEdit>(m_bc, "edtPrompt")->clear();
        // keyClicks rather than setText, so the text passes through the box's input handling that
        // turns it into capitals.
        QTest::keyClicks(w<QLineEdit>(m_bc, "edtPrompt"), texto);
        QTest::mouseClick(w<QPushButton>(m_bc, "spbPesquisar"), Qt::LeftButton);
    }

    // Reads every stored entry in ID order as title, answer text, status, user and date. On a
    // failed query it only warns and returns an empty list.
    QList<QVariantList> linhas()
    {
        QList<QVariantList> l;
        const std::optional<SqlRows> lidas = m_server->rows(
            QStringLiteral("SELECT TITULO_BC, CAST(RETORNO_BC AS CHAR CHARACTER SET utf8mb4), STATUS_BC, "
                           "ID_USUARIO, DTA_BC FROM %1 ORDER BY ID_BC")
                .arg(bc()));
        if (!lidas)
            qWarning("%s", qPrintable(m_server->lastError()));
        else
            for (const SqlRow &q : *lidas)
                l << q.values();
        return l;
    }

private slots:
    void initTestCase()
    {
        // The peer URL comes from the environment; without it the whole case stops here, because
        // every question needs the peer.
        const QString url = qEnvironmentVariable("PRIVANTO_TEST_CHAT_URL");
        QVERIFY2(!url.isEmpty(), "the chat peer is not running (use scripts/test-services)");
        // Set before provisionar runs.
        m_pedido.senhaAdmin = QStringLiteral("admin");
        QVERIFY(provisionar(QStringLiteral("bc")));
        // The UPDATE has no WHERE clause, so every client row gets the sealed API key, the peer
        // URL and the model name "modelo-base", which is the name pedidosAoPeer filters on.
        sql(QStringLiteral("UPDATE %1.cliente SET CHAVEAPI_CLIENTE = :K, BASEURLAPI_CLIENTE = :U, "
                           "MODELOAPI_CLIENTE = 'modelo-base'")
                .arg(central()),
            {{QStringLiteral("K"), Sigilo::seal(ChaveApiBase, ChaveSigiloBase)}, {QStringLiteral("U"), url}});

        // Placed in the environment before abrirPrograma, so the program starts with the same key
        // the API key was sealed with.
        qputenv("PRIVANTO_SEAL_KEY", ChaveSigiloBase);
        QVERIFY(abrirPrograma({.formularios = false}));
        QVERIFY(entrarPeloPainel());
        QVERIFY(nID_Usuario > 0);
        // Created once for the whole case with the menu as parent. The next check confirms the
        // constructor stores itself in the global frmBaseConhecimento.
        m_bc = new TfrmBaseConhecimento(m_menu.get());
        QCOMPARE(frmBaseConhecimento, m_bc);
    }

    void init()
    {
        // Each test sees only the entries it inserts or causes.
        sql(QStringLiteral("DELETE FROM %1").arg(bc()));
        w<QLineEdit>(m_bc, "edtPesquisar")->clear();
        w<QPlainTextEdit>(m_bc, "mmRespostas")->clear();
        // Time limit reset to 0 here; only questionsThatStoreNothing sets its own.
        m_bc->setTempoLimite(0);
        // Recorded dialog texts are cleared so m_r->texts() holds only this test's messages.
        m_r->clear();
        m_bc->show();
    }

    void cleanup()
    {
        // Waits up to 15 s for a request still in flight, so its answer cannot land in the next
        // test's table or memo.
        QTRY_VERIFY_WITH_TIMEOUT(!m_bc->requisicaoEmAndamento(), 15000);
        m_bc->close();
    }

    void cleanupTestCase()
    {
        // The program is closed before the provisioned databases are discarded.
        fecharPrograma();
        descartar();
    }

    void answerIsStoredUnderItsOwnQuestion()
    {
        entrada(QStringLiteral("AAA JÁ REVISADA"), 1);
        m_bc->close();
        m_bc->show(); // the list is re-read at each show
        // After show, the window is on the list page with the status label hidden.
        QCOMPARE(w<QStackedWidget>(m_bc, "pgcBase")->currentWidget(), w<QWidget>(m_bc, "tsLista"));
        QVERIFY(!w<QLabel>(m_bc, "lblStatus")->isVisible());
        // Baseline for the peer's request count; the checks below count relative to it.
        const int antes = pedidosAoPeer();

        // With "#resposta:", the peer is expected to answer with the text after the colon, which
        // comes back in capitals like the question.
        pergunta(QStringLiteral("primeira #resposta:resposta da primeira"));
        const QString primeira = QStringLiteral("PRIMEIRA #RESPOSTA:RESPOSTA DA PRIMEIRA");
        QCOMPARE(w<QLineEdit>(m_bc, "edtPrompt")->text(), primeira);
        QVERIFY(!w<QPushButton>(m_bc, "spbPesquisar")->isEnabled()); // one question at a time
        // While the request is on its way, the status label is shown with the sent text.
        QCOMPARE(w<QLabel>(m_bc, "lblStatus")->text(), QStringLiteral("Requisição enviada... "));
        QVERIFY(w<QLabel>(m_bc, "lblStatus")->isVisible());
        // a second question typed while the first is on its way is not sent
        w<QLineEdit>(m_bc, "edtPrompt")->clear();
        // This click reaches a disabled button, so nothing is sent; the request count below proves
        // it.
        QTest::keyClicks(w<QLineEdit>(m_bc, "edtPrompt"), QStringLiteral("segunda #resposta:outra"));
        QTest::mouseClick(w<QPushButton>(m_bc, "spbPesquisar"), Qt::LeftButton);

        // Once the answer arrives, the received text replaces the sent one; up to 15 s are
        // allowed.
        QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>(m_bc, "lblStatus")->text(),
                                  QStringLiteral("Requisição recebida... "), 15000);
        QTRY_VERIFY(w<QPushButton>(m_bc, "spbPesquisar")->isEnabled());
        QCOMPARE(w<QPlainTextEdit>(m_bc, "mmRespostas")->toPlainText(),
                 QStringLiteral("RESPOSTA DA PRIMEIRA"));
        // A short pause so that any extra request, had one been sent, would already be in the
        // peer's log before counting.
        QTest::qWait(300);
        QCOMPARE(pedidosAoPeer(), antes + 1);
        const QJsonObject corpo = ultimoPedido();
        // The first message's content is "Fale sobre: " followed by the capitalised question,
        // exactly as stored as the title.
        QCOMPARE(corpo.value(QStringLiteral("messages"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QStringLiteral("content"))
                     .toString(),
                 QStringLiteral("Fale sobre: ") + primeira);
        QCOMPARE(corpo.value(QStringLiteral("max_tokens")).toInt(), 4000);
        QCOMPARE(corpo.value(QStringLiteral("temperature")).toDouble(), 0.7);

        // now the second question, after the first answered
        QTest::mouseClick(w<QPushButton>(m_bc, "spbPesquisar"), Qt::LeftButton);
        // The line edit still holds the text typed while the first question was in flight, so the
        // click above sends "SEGUNDA #RESPOSTA:OUTRA" and the memo shows "OUTRA".
        QTRY_COMPARE_WITH_TIMEOUT(w<QPlainTextEdit>(m_bc, "mmRespostas")->toPlainText(),
                                  QStringLiteral("OUTRA"), 15000);
        QTRY_VERIFY(w<QPushButton>(m_bc, "spbPesquisar")->isEnabled());

        // Row 0 is the curated entry inserted at the start; rows 1 and 2 are the two questions in
        // the order they were answered.
        const QList<QVariantList> l = linhas();
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[1][0].toString(), primeira);
        QCOMPARE(l[1][1].toString(), QStringLiteral("RESPOSTA DA PRIMEIRA"));
        QCOMPARE(l[2][0].toString(), QStringLiteral("SEGUNDA #RESPOSTA:OUTRA"));
        QCOMPARE(l[2][1].toString(), QStringLiteral("OUTRA"));
        // Both new entries are stored uncurated (status 0), under the logged-in user, dated today
        // at midnight.
        for (int i : {1, 2}) {
            QCOMPARE(l[i][2].toInt(), 0);
            QCOMPARE(l[i][3].toInt(), nID_Usuario);
            QCOMPARE(l[i][4].toDateTime(), QDateTime(Clock::today(), QTime(0, 0)));
        }
        // No dialog was shown during the whole exchange.
        QVERIFY(m_r->texts().isEmpty());

        // listed with the entries not yet curated first, in red
        DatasetModel *m = m_bc->dtsBC;
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("TÍTULO DO ESCOPO"));
        // Uncurated entries come before curated ones, even though "AAA JÁ REVISADA" would sort
        // first by title.
        QCOMPARE(m->index(0, 0).data().toString(), primeira);
        QCOMPARE(m->index(2, 0).data().toString(), QStringLiteral("AAA JÁ REVISADA"));
        // Uncurated rows get a red background with white text. Curated rows have no background
        // role and grey text.
        QCOMPARE(m->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0x80, 0x80));
        QCOMPARE(m->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
        QVERIFY(!m->index(2, 0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m->index(2, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0x80, 0x80, 0x80));
    }

    // Each row gives the typed text, the expected dialog texts, the expected memo text and how
    // many requests reach the peer. Empty and blank prompts are refused before sending. "#falha"
    // and "#demora" each reach the peer once and end in an error written to the memo.
    void questionsThatStoreNothing_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("respostas");
        QTest::addColumn<int>("pedidos");
        QTest::newRow("empty prompt")
            << QString() << QStringList{QStringLiteral("Escreva um argumento...")} << QString() << 0;
        QTest::newRow("blank prompt")
            << QStringLiteral("   ") << QStringList{QStringLiteral("Escreva um argumento...")} << QString()
            << 0;
        QTest::newRow("service error")
            << QStringLiteral("#falha") << QStringList{}
            << QStringLiteral("Erro: A API respondeu com o código HTTP 500: Falha simulada do servico\n")
            << 1;
        // The stall outlasts the 1500 ms limit set by the test, and the message reports that limit
        // as 2 s.
        QTest::newRow("stall") << QStringLiteral("#demora") << QStringList{}
                               << QStringLiteral("Erro: O tempo limite da API foi atingido (2 s).\n") << 1;
    }

    void questionsThatStoreNothing()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, respostas);
        QFETCH(int, pedidos);
        // A short limit, so the stall case ends in a timeout instead of waiting on the peer.
        m_bc->setTempoLimite(1500);
        const int antes = pedidosAoPeer();
        pergunta(texto);
        // The button is enabled again once the question has been refused or its request has ended.
        QTRY_VERIFY_WITH_TIMEOUT(w<QPushButton>(m_bc, "spbPesquisar")->isEnabled(), 15000);
        QCOMPARE(w<QPlainTextEdit>(m_bc, "mmRespostas")->toPlainText(), respostas);
        QCOMPARE(m_r->texts(), mensagens);
        QTest::qWait(300);
        QCOMPARE(pedidosAoPeer(), antes + pedidos);
        // None of these outcomes stores an entry.
        QVERIFY(linhas().isEmpty());
    }

    // Matching is on the title as typed: case-sensitive, with "%" and the apostrophe taken
    // literally. An empty search lists every entry.
    void searchMatchesTheTitleAsTyped_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("capitals") << QStringLiteral("PRIVACIDADE")
                                  << QStringList{QStringLiteral("POLÍTICA DE PRIVACIDADE")};
        QTest::newRow("lower case finds no capitals") << QStringLiteral("privacidade") << QStringList{};
        QTest::newRow("percent sign is a character")
            << QStringLiteral("%") << QStringList{QStringLiteral("TAXA DE 5% AO ANO")};
        QTest::newRow("apostrophe is a character")
            << QStringLiteral("D'") << QStringList{QStringLiteral("CAIXA D'ÁGUA")};
        QTest::newRow("cleared") << QString()
                                 << QStringList{QStringLiteral("CAIXA D'ÁGUA"),
                                                QStringLiteral("POLÍTICA DE PRIVACIDADE"),
                                                QStringLiteral("TAXA DE 5% AO ANO")};
    }

    void searchMatchesTheTitleAsTyped()
    {
        QFETCH(QString, busca);
        QFETCH(QStringList, titulos);
        // Inserted out of title order; the cleared case expects CAIXA, POLÍTICA, TAXA, so entries
        // of equal status are listed by title.
        entrada(QStringLiteral("POLÍTICA DE PRIVACIDADE"), 0);
        entrada(QStringLiteral("TAXA DE 5% AO ANO"), 0);
        entrada(QStringLiteral("CAIXA D'ÁGUA"), 0);
        m_bc->close();
        m_bc->show();
        // Setting "x" first makes the next setText a real change even when busca is empty, since
        // init already cleared the box, so the filter runs for every row.
        w<QLineEdit>(m_bc, "edtPesquisar")->setText(QStringLiteral("x"));
        w<QLineEdit>(m_bc, "edtPesquisar")->setText(busca);
        QStringList vistos;
        for (int i = 0; i < m_bc->dtsBC->rowCount(); ++i)
            vistos << m_bc->dtsBC->index(i, 0).data().toString();
        QCOMPARE(vistos, titulos);
    }

    void copyTakesTheShownAnswerOnly()
    {
        entrada(QStringLiteral("O QUE É DPO"), 0, QStringLiteral("O encarregado pelo tratamento."));
        m_bc->close();
        m_bc->show();
        // The clipboard is seeded so that an unchanged clipboard proves the copy on the list page
        // did nothing.
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        QTest::mouseClick(w<QPushButton>(m_bc, "spbCopiar"), Qt::LeftButton); // on the list: nothing happens
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("antes"));
        QVERIFY(m_r->texts().isEmpty());

        // A single click selects the first row, and the double click on its centre opens the
        // detail page with that row's title and answer.
        const QRect linha = w<QTableView>(m_bc, "dbgBC")->visualRect(m_bc->dtsBC->index(0, 0));
        QTest::mouseClick(w<QTableView>(m_bc, "dbgBC")->viewport(), Qt::LeftButton, {}, linha.center());
        QTest::mouseDClick(w<QTableView>(m_bc, "dbgBC")->viewport(), Qt::LeftButton, {}, linha.center());
        QCOMPARE(w<QStackedWidget>(m_bc, "pgcBase")->currentWidget(), w<QWidget>(m_bc, "tsDetalhe"));
        QCOMPARE(w<QLabel>(m_bc, "lblTituloBC")->text(), QStringLiteral("O QUE É DPO"));
        QCOMPARE(w<QTextEdit>(m_bc, "mmRetorno")->toPlainText(),
                 QStringLiteral("O encarregado pelo tratamento."));
        // On the detail page the copy takes mmRetorno's text. The message joins the title and a
        // fixed notice with "\r".
        QTest::mouseClick(w<QPushButton>(m_bc, "spbCopiar"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("O encarregado pelo tratamento."));
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral("O QUE É DPO\rCopiado para a área de transferência")});
    }
};

QTEST_MAIN(TestBaseConhecimento)
#include "tst_baseconhecimento.moc"
