// The support-requests window over the main window's support history, after a
// real login into a provisioned central and organisation database.

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Clock.h"
#include "Dataset.h"
#include "GuardaDigitado.h"
#include "ProgramaTeste.h"
#include "SqlText.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uHistoricoAtendimento.h"

namespace {

// Both the test organisation and the second client account use this CNPJ. The window therefore has
// to tell organisations apart by client ID, not by CNPJ.
const QString kCnpj = QStringLiteral("11222333000181");
const QString kNomeOrg = QStringLiteral("ORGANIZAÇÃO DO TESTE");
const QString kNomeUsuario = QStringLiteral("Dora Lima");
// init() fixes the clock at 10:00 on this day. One seeded request carries this date, and a new
// request shows it as "15/06/2024".
const QDate kHoje(2024, 6, 15);
// The expected start of the error dialog's text when the server refuses an insert.
const QString kErro = QStringLiteral("Erro ao Cadastrar Nova solicitação: ");

// One column of the list, top to bottom.
QStringList coluna(QWidget *form, int c)
{
    // Reads the display text of every row in the model's own row order. Sorting and filtering are
    // seen here only as far as they reach the model.
    QAbstractItemModel *m = w<QTableView>(form, "dbgDados")->model();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}

QStringList assuntos(QWidget *form)
{
    // Column 4 holds ASSUNTO, going by the header titles checked in the first test.
    return coluna(form, 4);
}

bool naLista(QWidget *form)
{
    // The stacked widget shows either the list page or the editing page; this checks which one is
    // current.
    auto *cards = w<QStackedWidget>(form, "crdDados");
    return cards->currentWidget() == w<QWidget>(form, "crdLista");
}

} // namespace

class TestHistorico : public ProgramaTeste
{
    Q_OBJECT

    int m_idOutroCliente = 0;

    void sql(const QString &s, const QVariantMap &p = {})
    {
        // QVERIFY2 returns from the function it sits in, so this helper returns void. The server's
        // error text becomes the failure message.
        QVERIFY2(m_server->exec(s, p), qPrintable(m_server->lastError()));
    }

    void pedido(int cliente, const char *data, const char *fechamento, const char *solicitante,
                const QString &assunto, int status)
    {
        // A null fechamento is stored as a null date, which leaves the request without a closing
        // date. The text fields are stored as empty strings.
        sql(QStringLiteral(
                "INSERT INTO %1.historicocontato (ID_CLIENTE, SOLICITANTE_HC, STATUS_HC, ASSUNTO_HC, "
                "DATA_HC, DATAENC_HC, HISTORICO_HC, DICAS_HC, LNKVIDEO_HC) "
                "VALUES (:C, :S, :ST, :A, :D, :F, '', '', '')")
                .arg(central()),
            {{QStringLiteral("C"), cliente},
             {QStringLiteral("S"), QString::fromUtf8(solicitante)},
             {QStringLiteral("ST"), status},
             {QStringLiteral("A"), assunto},
             {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
             {QStringLiteral("F"),
              fechamento ? QVariant(QDate::fromString(QString::fromLatin1(fechamento), Qt::ISODate))
                         : QVariant(QMetaType::fromType<QDate>())}});
    }

    int quantos()
    {
        // Counts every row, including the other client's. The five rows seeded by init() make the
        // baseline 5.
        return m_server->scalar(QStringLiteral("SELECT COUNT(*) FROM %1.historicocontato").arg(central()))
            .toInt();
    }

    // The window, shown as the footer button shows it but without blocking.
    std::unique_ptr<TfrmHistoricoAtendimento> janela()
    {
        // Parented to the main window and shown without exec(), so the test keeps control. The
        // unique_ptr deletes the window when the test returns.
        auto f = std::make_unique<TfrmHistoricoAtendimento>(m_menu.get());
        f->show();
        return f;
    }

private slots:
    void initTestCase()
    {
        // These fields are set before provisionar(), which creates the organisation with them.
        // kNomeUsuario later appears as the default requester.
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        m_pedido.nomeAdmin = kNomeUsuario;
        m_pedido.nomeOrganizacao = kNomeOrg;
        m_pedido.cnpjcpf = kCnpj;
        QVERIFY(provisionar(QStringLiteral("hc")));
        // Another organisation account with the same CNPJ: its requests are not ours.
        sql(QStringLiteral("INSERT INTO %1.cliente (NME_CLIENTE, CNPJCPF_CLIENTE, NMEBANCO_CLIENTE) "
                           "VALUES ('OUTRA', :C, 'outra')")
                .arg(central()),
            {{QStringLiteral("C"), kCnpj}});
        // Runs on the same server connection as the insert above, so it returns the ID generated
        // for that client row.
        m_idOutroCliente = m_server->scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        Clock::setNow([] { return QDateTime(kHoje, QTime(10, 0)); });
        // Removes the check constraint that the refused-request test adds. IF EXISTS keeps this
        // from failing when the constraint is absent, so every test starts without it.
        sql(QStringLiteral("ALTER TABLE %1.historicocontato DROP CONSTRAINT IF EXISTS CK_HC_TESTE")
                .arg(central()));
        // Each test starts from the same five rows, whatever the previous test sent.
        sql(QStringLiteral("DELETE FROM %1.historicocontato").arg(central()));
        // Inserted out of date order, so a newest-first list cannot come from insertion order
        // alone. The order is 06-15, 03-05, 02-01, 01-10.
        pedido(m_idCliente, "2024-01-10", "2024-01-20", "Carla", QStringLiteral("ERRO NO RELATÓRIO"), 2);
        pedido(m_idCliente, "2024-03-05", nullptr, "Ana", QStringLiteral("DÚVIDA 100% SOBRE O INVENTÁRIO"),
               1);
        pedido(m_idCliente, "2024-02-01", "2024-02-02", "Bruno", QStringLiteral("MANUAL D'ÁGUA"), 2);
        pedido(m_idCliente, "2024-06-15", nullptr, "Eva", QStringLiteral("PEDIDO DE HOJE CEDO"), 0);
        // This row belongs to the other client account and must never appear in the list.
        pedido(m_idOutroCliente, "2024-05-01", nullptr, "Zeca", QStringLiteral("DE OUTRA ORGANIZAÇÃO"), 0);

        QVERIFY(abrirPrograma({.formularios = false}));
        QVERIFY(entrarPeloPainel());
        // Clears the dialogs recorded during login, so every later m_r check sees only the
        // window's own dialogs.
        m_r->clear();
    }

    void cleanup()
    {
        fecharPrograma();
        restaurar();
    }

    void footerButtonShowsTheOrganisationsRequestsNewestFirst()
    {
        TfrmHistoricoAtendimento frm(m_menu.get());
        Formularios::registrar(QStringLiteral("frmHistoricoAtendimento"), &frm);
        bool modal = false;
        QStringList titulos, lista, cabecalho;
        bool enviar = true;
        // click() blocks inside the modal loop, and this zero-delay timer fires inside that loop.
        // It reads the window, then clicks Voltar so that click() can return.
        QTimer::singleShot(0, &frm, [&] {
            modal = QApplication::activeModalWidget() == &frm;
            auto *grade = w<QTableView>(&frm, "dbgDados");
            for (int c = 0; c < grade->model()->columnCount(); ++c)
                titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
            lista = assuntos(&frm);
            cabecalho << frm.windowTitle() << w<QLabel>(&frm, "pnlTitulo")->text()
                      << w<QLabel>(&frm, "lblNME_CLIENTE")->text()
                      << w<QLabel>(&frm, "lblCNPJCPF_CLIENTE")->text()
                      << w<QLabel>(&frm, "lblServidor")->text();
            enviar = w<QPushButton>(&frm, "btnEnviar")->isEnabled();
            clica(&frm, "btnVoltar");
        });
        m_menu->spbSuporte->click();
        Formularios::remover(QStringLiteral("frmHistoricoAtendimento"));
        QVERIFY(modal);
        QVERIFY(!frm.isVisible());
        QCOMPARE(cabecalho,
                 (QStringList{QStringLiteral("HISTÓRICO DE ATENDIMENTO SUPORTE PRIVANTO"),
                              QStringLiteral("HISTÓRICO DE ATENDIMENTO SUPORTE PRIVANTO"), kNomeOrg, kCnpj,
                              // the server the program works on
                              QStringLiteral("SERVIDOR: ") + m_menu->fdConn->server()}));
        QCOMPARE(titulos,
                 (QStringList{QStringLiteral("DATA"), QStringLiteral("FECHAMENTO"), QStringLiteral("ID"),
                              QStringLiteral("SOLICITANTE"), QStringLiteral("ASSUNTO")}));
        // Newest first, with the other organisation's request left out.
        QCOMPARE(lista, (QStringList{QStringLiteral("PEDIDO DE HOJE CEDO"),
                                     QStringLiteral("DÚVIDA 100% SOBRE O INVENTÁRIO"),
                                     QStringLiteral("MANUAL D'ÁGUA"), QStringLiteral("ERRO NO RELATÓRIO")}));
        QVERIFY(!enviar);
        QCOMPARE(m_r->texts(), QStringList());
    }

    void newRequestIsSentAndStandsAtTheTop()
    {
        auto f = janela();
        clica(f.get(), "btnNova");
        QVERIFY(!naLista(f.get()));
        auto *solicitante = w<QLineEdit>(f.get(), "dbeSOLICITANTE_HC");
        auto *assunto = w<QLineEdit>(f.get(), "dbeASSUNTO_HC");
        QCOMPARE(solicitante->text(), kNomeUsuario);
        QVERIFY(!solicitante->isReadOnly());
        QVERIFY(w<QLineEdit>(f.get(), "dbeDATA_HC")->isReadOnly());
        // Today's date from the fixed clock, written day/month/year.
        QCOMPARE(w<QLineEdit>(f.get(), "dbeDATA_HC")->text(), QStringLiteral("15/06/2024"));
        QVERIFY(w<QRadioButton>(f.get(), "rdbAberto")->isChecked());
        QVERIFY(!w<QWidget>(f.get(), "rdgStatus")->isEnabled());
        QVERIFY(w<QPushButton>(f.get(), "btnEnviar")->isEnabled());

        // Selecting all first makes the typing replace the default requester instead of adding to
        // it.
        solicitante->selectAll();
        QTest::keyClicks(solicitante, "Dora L. (TI)");
        QTest::keyClicks(assunto, "acesso negado");
        QCOMPARE(assunto->text(), QStringLiteral("ACESSO NEGADO")); // typed in capitals
        QTest::keyClicks(w<QPlainTextEdit>(f.get(), "dbmHISTORICO_HC"), "Nao consigo entrar.");
        clica(f.get(), "btnEnviar");
        QCOMPARE(m_r->texts(), QStringList());
        QVERIFY(naLista(f.get()));
        QVERIFY(solicitante->isReadOnly());

        QCOMPARE(assuntos(f.get()).value(0), QStringLiteral("ACESSO NEGADO"));
        // The new request's row shows today's date and no closing date.
        QCOMPARE(coluna(f.get(), 0).value(0), QStringLiteral("15/06/2024"));
        QCOMPARE(coluna(f.get(), 1).value(0), QString());
        QCOMPARE(coluna(f.get(), 3).value(0), QStringLiteral("Dora L. (TI)"));
        clica(f.get(), "Button4");
        // After Button4 the request still shows as open, and it cannot be sent a second time.
        QVERIFY(w<QRadioButton>(f.get(), "rdbAberto")->isChecked());
        QVERIFY(!w<QPushButton>(f.get(), "btnEnviar")->isEnabled());

        Dataset ds(m_server.get());
        ds.setSql(QStringLiteral("SELECT * FROM %1.historicocontato WHERE ASSUNTO_HC = 'ACESSO NEGADO'")
                      .arg(central()));
        QVERIFY(ds.open());
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.value(QStringLiteral("ID_CLIENTE")).toInt(), m_idCliente);
        QCOMPARE(ds.value(QStringLiteral("SOLICITANTE_HC")).toString(), QStringLiteral("Dora L. (TI)"));
        QCOMPARE(ds.value(QStringLiteral("STATUS_HC")).toInt(), 0);
        QCOMPARE(ds.value(QStringLiteral("DATA_HC")).toDate(), kHoje);
        QVERIFY(ds.value(QStringLiteral("DATAENC_HC")).isNull());
        // The history column is read back as bytes and decoded as UTF-8.
        QCOMPARE(QString::fromUtf8(ds.value(QStringLiteral("HISTORICO_HC")).toByteArray()),
                 QStringLiteral("Nao consigo entrar."));
        QCOMPARE(ds.value(QStringLiteral("LNKVIDEO_HC")).toString(), QString(""));
        // Five seeded rows plus the one just sent.
        QCOMPARE(quantos(), 6);
    }

    void searchMatchesPartOfTheSubjectLiterally_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperado");
        // The lower-case "relat" still finds the subject written in capitals.
        QTest::newRow("part, other case") << "relat" << QStringList{QStringLiteral("ERRO NO RELATÓRIO")};
        // "%" and "_" are SQL LIKE wildcards; taken as wildcards they would match all four
        // subjects. A bare quote would end an SQL string literal. No subject contains "_", so that
        // row expects nothing.
        QTest::newRow("percent is a character")
            << "%" << QStringList{QStringLiteral("DÚVIDA 100% SOBRE O INVENTÁRIO")};
        QTest::newRow("quote is a character") << "D'" << QStringList{QStringLiteral("MANUAL D'ÁGUA")};
        QTest::newRow("underscore is a character") << "_" << QStringList();
        QTest::newRow("nothing matches") << "xyz" << QStringList();
    }

    void searchMatchesPartOfTheSubjectLiterally()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, esperado);
        auto f = janela();
        QTest::keyClicks(w<QLineEdit>(f.get(), "edtPesquisa"), texto);
        QCOMPARE(assuntos(f.get()), esperado);
        w<QLineEdit>(f.get(), "edtPesquisa")->clear();
        // Clearing the search brings back all four of the organisation's requests.
        QCOMPARE(assuntos(f.get()).size(), 4);
        QCOMPARE(m_r->texts(), QStringList());
    }

    void titleClickSortsAscending_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QStringList>("esperado");
        const QString hoje = QStringLiteral("PEDIDO DE HOJE CEDO"),
                      duvida = QStringLiteral("DÚVIDA 100% SOBRE O INVENTÁRIO"),
                      manual = QStringLiteral("MANUAL D'ÁGUA"), erro = QStringLiteral("ERRO NO RELATÓRIO");
        // Ascending by 01-10, 02-01, 03-05, 06-15.
        QTest::newRow("DATA") << 0 << QStringList{erro, manual, duvida, hoje};
        // The two requests without a date keep the newest-first order they had, then come 01-20
        // and 02-02.
        QTest::newRow("FECHAMENTO") << 1
                                    << QStringList{hoje, duvida, erro, manual}; // open ones (no date) first
        QTest::newRow("ID does nothing") << 2 << QStringList{hoje, duvida, manual, erro};
        // Ana, Bruno, Carla, Eva.
        QTest::newRow("SOLICITANTE") << 3 << QStringList{duvida, manual, erro, hoje};
        QTest::newRow("ASSUNTO") << 4 << QStringList{duvida, erro, manual, hoje};
    }

    void titleClickSortsAscending()
    {
        QFETCH(int, coluna);
        QFETCH(QStringList, esperado);
        auto f = janela();
        QHeaderView *h = w<QTableView>(f.get(), "dbgDados")->horizontalHeader();
        // Clicks the middle of the chosen header section, in viewport coordinates.
        QTest::mouseClick(
            h->viewport(), Qt::LeftButton, {},
            QPoint(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, h->height() / 2));
        QCOMPARE(assuntos(f.get()), esperado);
    }

    void leavingBeforeSendingStoresNothing_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::addColumn<bool>("lista"); // back to the list ("-") before leaving
        QTest::newRow("Voltar") << false << false;
        QTest::newRow("Esc") << true << false;
        QTest::newRow("list, then Esc") << true << true;
    }

    void leavingBeforeSendingStoresNothing()
    {
        QFETCH(bool, esc);
        QFETCH(bool, lista);
        auto f = janela();
        clica(f.get(), "btnNova");
        QTest::keyClicks(w<QLineEdit>(f.get(), "dbeASSUNTO_HC"), "nao enviar");
        if (lista)
            clica(f.get(), "Button3");
        // Clears earlier dialogs so that only the questions Esc asks are counted.
        m_r->clear();
        if (esc) {
            // Esc asks first; No keeps the request as typed, Yes lets it go
            m_r->answerNo();
            QTest::keyClick(f.get(), Qt::Key_Escape);
            QVERIFY(f->isVisible());
            // Compared in capitals, because the field may show the typed text in capitals.
            QCOMPARE(w<QLineEdit>(f.get(), "dbeASSUNTO_HC")->text().toUpper(), QStringLiteral("NAO ENVIAR"));
            m_r->answerYes();
            QTest::keyClick(f.get(), Qt::Key_Escape);
            // One question for each Esc press, both with the same discard text.
            QCOMPARE(m_r->texts(DialogKind::Question), QStringList(2, TextoPerguntaDescartar()));
        } else {
            clica(f.get(), "btnVoltar");
            QCOMPARE(m_r->texts(), QStringList());
        }
        QVERIFY(!f->isVisible());
        // Leaving cancels the insert, so the dataset is back in Browse with nothing pending, and
        // the table still holds five rows.
        QCOMPARE(m_menu->qryHC->state(), Dataset::Browse);
        QVERIFY(!m_menu->qryHC->hasPendingUpdates());
        QCOMPARE(quantos(), 5);
        // Showing the window again lists the requests afresh, and the unsent one is not among
        // them.
        f->show();
        QVERIFY(!assuntos(f.get()).contains(QStringLiteral("NAO ENVIAR")));
    }

    void newRequestUntouchedLeavesUnasked()
    {
        auto f = janela();
        clica(f.get(), "btnNova");
        m_r->clear();
        // A new request with nothing typed closes on Esc without asking.
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QCOMPARE(m_r->texts(), QStringList());
        QCOMPARE(quantos(), 5);
    }

    void refusedRequestShowsTheErrorAndStaysUnsentUntilVoltar()
    {
        // Makes the server refuse this one subject. The typed "recusado" reaches it in capitals,
        // and the next init() drops the constraint again.
        sql(QStringLiteral(
                "ALTER TABLE %1.historicocontato ADD CONSTRAINT CK_HC_TESTE CHECK (ASSUNTO_HC <> 'RECUSADO')")
                .arg(central()));
        auto f = janela();
        clica(f.get(), "btnNova");
        QTest::keyClicks(w<QLineEdit>(f.get(), "dbeASSUNTO_HC"), "recusado");
        clica(f.get(), "btnEnviar");
        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(kErro) && erros.first().contains(QStringLiteral("CK_HC_TESTE")),
                 qPrintable(erros.first()));
        QCOMPARE(quantos(), 5);
        // the typed request stays, unsent, on the list
        QVERIFY(naLista(f.get()));
        QVERIFY(assuntos(f.get()).contains(QStringLiteral("RECUSADO")));
        // The refused insert stays pending in the main window's dataset until Voltar cancels it.
        QVERIFY(m_menu->qryHC->hasPendingUpdates());
        QVERIFY(w<QPushButton>(f.get(), "btnVoltar")->isEnabled());

        clica(f.get(), "btnVoltar");
        QVERIFY(!m_menu->qryHC->hasPendingUpdates());
        QCOMPARE(quantos(), 5);
        f->show();
        QVERIFY(!assuntos(f.get()).contains(QStringLiteral("RECUSADO")));
        // Leaving and showing the window again adds no second error dialog.
        QCOMPARE(m_r->texts(DialogKind::Error).size(), 1);
    }
};

QTEST_MAIN(TestHistorico)
#include "tst_historico.moc"
