// The controllers register: its list and filters, the segment panel with the
// assistant, and the deletion of a controller with everything under it.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "AgenteTeste.h"
#include "SqlText.h"
#include "uChatAtividade.h"
#include "uFuncoes.h"

// Exercises the controllers register window through its widgets, against a database provisioned
// once for the class and reopened by init before each test. Rows come from the base-class helpers
// controlador, usuario and execOrg. Each test reads its results two ways: the names the grid
// shows, through nomesNaGrade, and the stored rows, through org. The filter test works the name
// search and the status box in turn. The segment test opens the side panel and closes it with and
// without saving. The deletion test builds the same tree of rows under two controllers, so
// removing one can be shown to leave the other whole.
class TestAgente : public AgenteTeste
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The admin password has to be set before provisionar runs, and a failed QVERIFY in
        // initTestCase skips every test of the class.
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("agente")));
    }

    // Pairs with provisionar in initTestCase and runs once, after the last test.
    void cleanupTestCase() { descartar(); }

    // Runs before every test, so each one starts with the agents program freshly opened, and
    // cleanup runs restaurar after it.
    void init() { abrirProgramaAgentes(); }

    void cleanup() { restaurar(); }

    void filters()
    {
        // Statuses 1, 0, 2, 1 and 7 are chosen so the status filter later keeps exactly the two
        // rows with status 1, while 7 lies outside the known status words.
        controlador(QStringLiteral("ACME COMERCIO"), {{QStringLiteral("STATUS_CONTROLADOR"), 1}});
        controlador(QStringLiteral("BETA CM"), {{QStringLiteral("STATUS_CONTROLADOR"), 0}});
        controlador(QStringLiteral("cmaria ltda"), {{QStringLiteral("STATUS_CONTROLADOR"), 2}});
        controlador(QStringLiteral("O'BRIEN CM"), {{QStringLiteral("STATUS_CONTROLADOR"), 1}});
        controlador(QStringLiteral("ZETA 100%"), {{QStringLiteral("STATUS_CONTROLADOR"), 7}});
        TfrmAgenteTratamento *f = registro();
        const QStringList todos{QStringLiteral("ACME COMERCIO"), QStringLiteral("BETA CM"),
                                QStringLiteral("cmaria ltda"), QStringLiteral("O'BRIEN CM"),
                                QStringLiteral("ZETA 100%")};
        // With no filter, all five names are listed, in this order.
        QCOMPARE(nomesNaGrade(f), todos);
        auto *pesquisa = w<QLineEdit>(f, "edtPesquisar");
        auto *exibir = w<QComboBox>(f, "cbxExibir");
        // status 7 shows nothing
        QCOMPARE(w<QTableView>(f, "dbgAgente")->model()->index(4, 1).data().toString(), QString());

        // the search turns what is typed into capitals and matches case-sensitively
        QTest::keyClicks(pesquisa, QStringLiteral("cm"));
        QCOMPARE(pesquisa->text(), QStringLiteral("CM"));
        // Worked case: "cmaria ltda" holds c and m only in lower case, so the capital search "CM"
        // drops it. "ACME COMERCIO" stays because ACME holds a capital C followed by M.
        QCOMPARE(nomesNaGrade(f), (QStringList{QStringLiteral("ACME COMERCIO"), QStringLiteral("BETA CM"),
                                               QStringLiteral("O'BRIEN CM")}));
        // a quote and a percent sign are just characters
        digita(pesquisa, QStringLiteral("O'B"));
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("O'BRIEN CM")});
        digita(pesquisa, QStringLiteral("0%"));
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("ZETA 100%")});
        // Leaves a name filter in place, so the next step can show the status choice clearing it.
        digita(pesquisa, QStringLiteral("CM"));

        // choosing a status replaces the name filter and empties its box
        exibir->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, which Qt raises only on user interaction,
        // so the test emits it itself. Index 2 keeps the status 1 rows, so this entry selects
        // status 1.
        emit exibir->activated(2); // "CONTRATADO"
        QCOMPARE(nomesNaGrade(f),
                 (QStringList{QStringLiteral("ACME COMERCIO"), QStringLiteral("O'BRIEN CM")}));
        QVERIFY(pesquisa->text().isEmpty());
        // and the filter survives a new showing
        f->close();
        // The return value is dropped and the earlier pointer f is still checked, so the grid
        // compared is the one on the form shown again.
        registro();
        QCOMPARE(nomesNaGrade(f),
                 (QStringList{QStringLiteral("ACME COMERCIO"), QStringLiteral("O'BRIEN CM")}));
        // typing a name replaces the status, and the status box says "TODOS"
        QTest::keyClicks(pesquisa, QStringLiteral("BETA"));
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("BETA CM")});
        // The name search takes over, so the status box goes back to its first entry.
        QCOMPARE(exibir->currentText(), QStringLiteral("TODOS"));
        // "TODOS" removes every filter
        exibir->setCurrentIndex(0);
        // Emitted by hand again, because setCurrentIndex does not raise activated.
        emit exibir->activated(0);
        QCOMPARE(nomesNaGrade(f), todos);
    }

    void segmentPanel()
    {
        // The new controller's id, used below to put the grid's cursor on it.
        const int id = controlador(QStringLiteral("SEGMENTADO"));
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, id));
        // Opening the panel disables the grid, so the cursor cannot move to another controller
        // while segment text is being typed.
        botao(f, "spbSegmento")->click();
        QVERIFY(w<QFrame>(f, "pnlSegmento")->isVisible());
        QVERIFY(!w<QTableView>(f, "dbgAgente")->isEnabled());
        QTest::keyClicks(w<QPlainTextEdit>(f, "mmHistoria"), QStringLiteral("Padaria de bairro"));
        QTest::keyClicks(w<QLineEdit>(f, "edtDetalheTE"), QStringLiteral("Comercio varejista"));
        // Leaving with Voltar discards what was typed, so DETALHE_TE stays NULL.
        botao(f, "spbVoltarSegmento")->click();
        QVERIFY(!w<QFrame>(f, "pnlSegmento")->isVisible());
        // There is no WHERE clause, so this relies on the controller table holding only the row
        // made above.
        QVERIFY(org(QStringLiteral("SELECT DETALHE_TE IS NULL FROM controlador")).toBool());

        botao(f, "spbSegmento")->click();
        // Reopened after a discard, the box comes back empty rather than showing the dropped text.
        QCOMPARE(w<QLineEdit>(f, "edtDetalheTE")->text(), QString());
        QTest::keyClicks(w<QPlainTextEdit>(f, "mmHistoria"), QStringLiteral("Padaria de bairro"));
        QTest::keyClicks(w<QLineEdit>(f, "edtDetalheTE"), QStringLiteral("Comercio varejista"));
        // Saving closes the panel and gives the grid back.
        botao(f, "spbSalvarSegmento")->click();
        QVERIFY(!w<QFrame>(f, "pnlSegmento")->isVisible());
        QVERIFY(w<QTableView>(f, "dbgAgente")->isEnabled());
        QCOMPARE(org(QStringLiteral("SELECT DETALHE_TE FROM controlador")).toString(),
                 QStringLiteral("Comercio varejista"));
        // The history column comes back as bytes and is decoded as UTF-8 before the comparison.
        QCOMPARE(QString::fromUtf8(
                     org(QStringLiteral("SELECT HISTORIA_CONTROLADOR FROM controlador")).toByteArray()),
                 QStringLiteral("Padaria de bairro"));
        // the assistant suggests the segment from the description in the box
        botao(f, "spbSegmento")->click();
        // The panel is opened after a save, so this checks the assistant button on a stored
        // segment.
        QVERIFY(botao(f, "spbZIRASegmento")->isVisible());
        botao(f, "spbZIRASegmento")->click();
        // cCHAT holds the prompt built for the assistant. The prompt has to quote the history text
        // between double quotes.
        QVERIFY(cCHAT.startsWith(QStringLiteral("Você é um especialista em classificação de empresas")));
        QVERIFY(cCHAT.contains(QStringLiteral("\"Padaria de bairro\"")));
        QVERIFY(frmChatAtividade && frmChatAtividade->isVisible());
        QCOMPARE(frmChatAtividade->windowTitle(), QStringLiteral("DETALHAMENTO DA ATIVIDADE"));
        // The activity window's title label carries the saved DETALHE_TE text after a fixed
        // prefix.
        QCOMPARE(w<QLabel>(frmChatAtividade, "lblTITULO")->text(),
                 QStringLiteral("ATIVIDADE : Comercio varejista"));
        frmChatAtividade->close();
        botao(f, "spbVoltarSegmento")->click();
    }

    void deleteNeedsYesAndCaptcha()
    {
        // A level-2 user id, linked below to both controllers through usucontrolador.
        const int nivel2 = usuario(QStringLiteral("u2@x"), 2, true);
        int ids[2];
        // Both controllers, "APAGAR" and "FICA", get one row in each of the four child tables.
        // Counting its own row, each therefore owns five rows.
        for (int i = 0; i < 2; ++i) {
            const int c = ids[i] = controlador(i == 0 ? QStringLiteral("APAGAR") : QStringLiteral("FICA"));
            const QVariantMap p{{QStringLiteral("C"), c}};
            execOrg(QStringLiteral("INSERT INTO departamento (ID_CONTROLADOR, NOME_DEP) VALUES (:C, 'TI')"),
                    p);
            // LAST_INSERT_ID reads the id the previous insert produced on the same connection.
            // Here that is the department's id, which the area row then points at.
            const int dep = org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
            execOrg(QStringLiteral(
                        "INSERT INTO lotemapeamento (ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, TITULO_LOTEMAP) "
                        "VALUES (1, :C, :D, 'AREA')"),
                    {{QStringLiteral("C"), c}, {QStringLiteral("D"), dep}});
            const int area = org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
            execOrg(
                QStringLiteral(
                    "INSERT INTO loteprocesso (ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, TITULO_PROCESSO) "
                    "VALUES (1, :A, :C, 'ATIVIDADE')"),
                {{QStringLiteral("C"), c}, {QStringLiteral("A"), area}});
            execOrg(QStringLiteral("INSERT INTO usucontrolador (ID_LICENCIADO, ID_USUARIO, ID_CONTROLADOR) "
                                   "VALUES (1, :U, :C)"),
                    {{QStringLiteral("C"), c}, {QStringLiteral("U"), nivel2}});
        }
        // Counts the rows in the five tables that carry the given ID_CONTROLADOR. With the tree
        // built above this gives 1 + 1 + 1 + 1 + 1 = 5 per controller, and 0 once the controller
        // is gone.
        auto linhas = [&](int c) {
            int n = 0;
            for (const char *t :
                 {"controlador", "departamento", "lotemapeamento", "loteprocesso", "usucontrolador"})
                n += org(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CONTROLADOR = :C")
                             .arg(QLatin1String(t)),
                         {{QStringLiteral("C"), c}})
                         .toInt();
            return n;
        };
        QCOMPARE(linhas(ids[0]), 5);

        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, ids[0]));
        // No
        m_r->answerNo();
        botao(f, "spbExcluir")->click();
        QCOMPARE(linhas(ids[0]), 5);
        // Yes, wrong captcha
        nEXCLUIR = 1;
        m_r->answerYes();
        m_r->answerCaptcha(false);
        botao(f, "spbExcluir")->click();
        QCOMPARE(linhas(ids[0]), 5);
        QCOMPARE(nEXCLUIR, 0);
        // Both controllers are still in the register's dataset after the refusal.
        QCOMPARE(f->qryAgente->recordCount(), 2);
        // Yes and the right captcha
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(f, "spbExcluir")->click();
        QCOMPARE(m_r->pending(), 0);
        QCOMPARE(m_r->unexpected(), 0);
        // All five rows of the deleted controller are gone, while the other controller keeps its
        // five.
        QCOMPARE(linhas(ids[0]), 0);
        QCOMPARE(linhas(ids[1]), 5);
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("FICA")});

        const QString pergunta =
            QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA "
                           "exlusão causará a perda total das lançamentos vinculados");
        // The warning is asked once per click, the No click included, so it appears three times.
        QCOMPARE(m_r->texts(DialogKind::Question), QStringList(3, pergunta));
        // The last dialog of the run, the captcha request, carries these three lines.
        QCOMPARE(m_r->records().last().request.lines,
                 (QStringList{QStringLiteral("Você está solicitando a exclusão"),
                              QStringLiteral("de um Agente de Tratamento"),
                              QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")}));
        // The audit entry names the deleted controller by its id, formatted by StrZero to width 4,
        // followed by its name.
        QVERIFY(logs().contains(QStringLiteral("AGENTES DE TRATAMENTO|EXCLUIU: ") + StrZero(ids[0], 4) +
                                QStringLiteral(" - APAGAR")));
    }

    // Opened from the side menu, the register fits a 1366x768 screen.
    void registerFitsTheScreen()
    {
        // Starts below the 1366 width limit, so any growth comes from opening the register.
        m_menu->resize(1280, 720);
        m_menu->entrada(QStringLiteral("pnlAgente"))->click();
        // Lets the pending show and layout events run before the sizes are read.
        QCoreApplication::processEvents();
        QVERIFY(frmAgenteTratamento->isVisible());
        QVERIFY2(m_menu->width() <= 1366, qPrintable(QString::number(m_menu->width())));
        // The height limit is checked against the menu's minimum size hint, not its current
        // height.
        QVERIFY(m_menu->minimumSizeHint().height() <= 768);
        frmAgenteTratamento->close();
    }
};

// QTEST_MAIN supplies main for this class. The moc include after it is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestAgente)
#include "tst_agente.moc"
