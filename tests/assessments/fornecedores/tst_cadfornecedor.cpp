// The supplier register through its screens: the detail dialog's checks, the
// status and name filters with the due rows, the 360 panel, the deletion with
// its captcha, the listing and the implementation manager's command.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "../../platform/report/ReportTestSupport.h"
#include "Clock.h"
#include "Comandos.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "DiagnosticoAtual.h"
#include "Fornecedores.h"
#include "Grafico.h"
#include "GuardaDigitado.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "SaidaTeste.h"
#include "Sessao.h"
#include "TextosFornecedores.h"
#include "uCadFornecedor.h"
#include "uDetalheFornecedor.h"

// Each slot runs against one provisioned database and one running program. initTestCase starts
// them, init rebuilds a controller and the clock for every test, and cleanup fails any test that
// left a dialog unanswered.
class TestCadFornecedor : public ProgramaTeste
{
    Q_OBJECT

    int m_ctrl = 0;
    // Holds the last report document handed to the preview hook set in init. It is reset to null
    // before each test, so a non-null value after a print proves that this test produced a
    // document.
    std::shared_ptr<ReportDocument> m_doc;

    // Returns the key generated by the insert just run, read with LAST_INSERT_ID. It is only
    // meaningful for a table with an auto-increment key, read right after its insert.
    int inserir(const QString &sql, const QVariantMap &params = {})
    {
        execOrg(sql, params);
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // Inserts under licensee 1 with the given status and a revision date that stays empty when
    // revisao is left out. A ctrl of 0 falls back to the controller made in init; a nonzero ctrl
    // files the supplier elsewhere, as ALHEIO is in filtrosEVisao360.
    int fornecedor(const QString &nome, int status, const QVariant &revisao = {}, int ctrl = 0)
    {
        return inserir(
            QStringLiteral("INSERT INTO fornecedor (ID_CONTROLADOR, ID_LICENCIADO, NME_FORNECEDOR, "
                           "STATUS_FORNECEDOR, DTAEDI_FORNECEDOR, RESP_FORNECEDOR) VALUES (:C, 1, :N, "
                           ":S, :R, 'Dora')"),
            {{QStringLiteral("C"), ctrl ? ctrl : m_ctrl},
             {QStringLiteral("N"), nome},
             {QStringLiteral("S"), status},
             {QStringLiteral("R"), revisao}});
    }

    // Every contract gets the scope 'Escopo do serviço', which the listing in filtrosEVisao360
    // later looks for in the PDF text.
    int contrato(int idFornecedor, const QString &titulo, int status, const QDate &fim)
    {
        return inserir(
            QStringLiteral("INSERT INTO contratofornecedor (ID_FORNECEDOR, TITULO_CONTRATOFOR, "
                           "STATUS_CONTRATOFOR, DTAFIM_CONTRATOFOR, ESCOPO_CONTRATOFOR) VALUES (:F, :T, "
                           ":S, :D, 'Escopo do serviço')"),
            {{QStringLiteral("F"), idFornecedor},
             {QStringLiteral("T"), titulo},
             {QStringLiteral("S"), status},
             {QStringLiteral("D"), fim}});
    }

    // Clicking the side-menu entry and pumping events lets the register show before the global is
    // read. The global is returned as it is, so callers check it themselves.
    TfrmCadFornecedor *abre()
    {
        m_menu->entrada(QStringLiteral("pnlFornecedor"))->click();
        QCoreApplication::processEvents();
        return frmCadFornecedor;
    }

    // Reads names straight from the dataset rows in their current order, so the result reflects
    // both the active filter and any in-memory sort.
    QStringList nomes(TfrmCadFornecedor *f)
    {
        QStringList out;
        Dataset *q = f->qryFornecedor;
        for (int r = 0, n = q->recordCount(); r < n; ++r)
            out << q->rowValue(r, q->fieldIndex(QStringLiteral("NME_FORNECEDOR"))).toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        // Provisions the "cadfornec" database and opens the program once with the side menu on;
        // every test shares this instance.
        QVERIFY(provisionar(QStringLiteral("cadfornec")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Removes the controllers left by the previous test before a fresh one is created below.
        execOrg(QStringLiteral("DELETE FROM controlador"));
        // Drops the trigger that recusaMantemDialogo creates, so that inserts in the other tests
        // are not refused.
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_fornecedor"));
        // Pins "today" at 2026-03-10 09:00. With that date, a revision dated 2026-03-10 counts as
        // due and one dated 2026-03-11 does not.
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
        m_ctrl = inserir(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('ALFA', 1)"));
        m_doc.reset();
        // Captures the report instead of showing a preview window, so tests can save and read it.
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = std::move(d); });
        logar(0);
        QVERIFY(abrirAreaTrabalho(m_ctrl));
        // Cleared after the workspace opens, so logs() in a test sees only entries that the test
        // itself caused.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
    }

    void cleanup()
    {
        // Closes the register so the next abre opens it afresh. cFORMMGI is cleared so the flag
        // set in comandoDoGestor does not carry over.
        if (frmCadFornecedor && frmCadFornecedor->isVisible())
            frmCadFornecedor->close();
        cFORMMGI.clear();
        // Any dialog that no test answered counts as unexpected and fails the test here.
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // The detail dialog's checks in order, each refusal writing nothing; what
    // passes is stored with the name's trailing blanks removed.
    void checagens_data()
    {
        // An empty mensagem means the save must succeed and write exactly one row; otherwise
        // exactly that one message is shown and nothing is written.
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        QTest::addRow("CPF com pontuação") << "529.982.247-25"
                                           << ""
                                           << "X"
                                           << "CNPJ do Fornecedor Inválido";
        QTest::addRow("12 dígitos") << "123456789012"
                                    << ""
                                    << "X"
                                    << "CNPJ / CPF do Fornecedor Inválido";
        QTest::addRow("CPF errado") << "52998224726"
                                    << ""
                                    << "X"
                                    << "CPF do Fornecedor Inválido";
        QTest::addRow("CNPJ errado") << "11222333000180"
                                     << ""
                                     << "X"
                                     << "CNPJ do Fornecedor Inválido";
        // Both the document and the e-mail are bad here, yet only the document message appears, so
        // the document is checked first.
        QTest::addRow("documento antes do e-mail") << "1"
                                                   << "a@b"
                                                   << "X"
                                                   << "CNPJ / CPF do Fornecedor Inválido";
        // Blanks are judged by length: three blanks get the generic message, while eleven blanks
        // (next row) take the CPF path.
        QTest::addRow("só brancos, 3") << "   "
                                       << ""
                                       << "X"
                                       << "CNPJ / CPF do Fornecedor Inválido";
        QTest::addRow("só brancos, 11") << "           "
                                        << ""
                                        << "X"
                                        << "CPF do Fornecedor Inválido";
        // Eleven characters with a leading blank still go down the CPF path rather than being
        // rejected as the wrong length.
        QTest::addRow("CPF com um branco à frente") << " 1234567890"
                                                    << ""
                                                    << "X"
                                                    << "CPF do Fornecedor Inválido";
        QTest::addRow("e-mail") << ""
                                << "a@b"
                                << "X"
                                << "E-mail do Responsável Legal Inválido";
        // Empty document and e-mail with a blank name raise no message. A row is saved, and its
        // name is stored trimmed to an empty string.
        QTest::addRow("vazios") << ""
                                << ""
                                << "   "
                                << "";
        // The trailing blanks in "Beta Ltda  " must be gone from the stored name.
        QTest::addRow("válidos") << "11222333000181"
                                 << "dpo@empresa.com.br"
                                 << "Beta Ltda  "
                                 << "";
    }

    void checagens()
    {
        QFETCH(QString, documento);
        QFETCH(QString, email);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        TfrmCadFornecedor *f = abre();
        QVERIFY(f && f->isVisible());
        bool aberto = false;
        // The callback runs while the dialog opened by the spbNovo click below is up. Its results
        // are captured into locals and checked after that click returns.
        quandoAbrir([&] {
            TfrmDetalheFornecedor *d = frmDetalheFornecedor;
            QVERIFY(d && d->isVisible());
            QCOMPARE(d->windowTitle(), TextosFornecedores::TITULO_DETALHE);
            digita(d, "edtNome", nome);
            digita(d, "edtCPFCNPJ", documento);
            digita(d, "edtEmail", email);
            digita(d, "edtRevisao", QStringLiteral("15/04/2026"));
            clica(d, "btnSalvar");
            // A refused save leaves the dialog open, and Voltar then closes it so the outer click
            // can return.
            aberto = d->isVisible();
            if (aberto)
                clica(d, "btnVoltar");
        });
        clica(f, "spbNovo");
        QCOMPARE(m_r->texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(aberto, !mensagem.isEmpty());
        const std::optional<SqlRows> r = m_org->rows(QStringLiteral(
            "SELECT NME_FORNECEDOR, CPFCNPJ_FORNECEDOR, EMAILRESP_FORNECEDOR, STATUS_FORNECEDOR, "
            "ID_CONTROLADOR, DTAEDI_FORNECEDOR FROM fornecedor"));
        QVERIFY(r);
        QCOMPARE(r->size(), mensagem.isEmpty() ? 1 : 0);
        if (mensagem.isEmpty()) {
            const SqlRow &l = r->at(0);
            QCOMPARE(l.value(0).toString(), nome.trimmed());
            QCOMPARE(l.value(1).toString(), documento);
            QCOMPARE(l.value(2).toString(), email);
            // A new supplier is stored with status 0, under the current controller, with the
            // revision date typed as 15/04/2026.
            QCOMPARE(l.value(3).toInt(), 0);
            QCOMPARE(l.value(4).toInt(), m_ctrl);
            QCOMPARE(l.value(5).toDate(), QDate(2026, 4, 15));
            // A successful save also makes the new supplier the current one in DiagnosticoAtual.
            QCOMPARE(DiagnosticoAtual::instancia().fornecedor(),
                     org(QStringLiteral("SELECT ID_FORNECEDOR FROM fornecedor")).toInt());
        }
    }

    // Esc and the title bar ask before a half-typed new supplier goes: No keeps
    // the dialog and the text, Yes drops it; with nothing typed they close unasked.
    void detalheSaida_data() { linhasSaida(); }
    // A negative resposta types nothing, so no question is expected. A resposta of 0 is the answer
    // that keeps the dialog and its text; any other answer closes it.
    void detalheSaida()
    {
        QFETCH(bool, esc);
        QFETCH(int, resposta);
        TfrmCadFornecedor *f = abre();
        QStringList perguntas;
        bool ficou = false;
        QString texto;
        quandoAbrir([&] {
            TfrmDetalheFornecedor *d = frmDetalheFornecedor;
            if (resposta >= 0)
                digita(d, "edtNome", QStringLiteral("MEIO DIGITADO"));
            // Leaves by Esc or by the title bar depending on esc, answers any question with
            // resposta, and returns the questions asked.
            perguntas = sai(d, esc, resposta, *m_r);
            ficou = d->isVisible();
            texto = w<QLineEdit>(d, "edtNome")->text();
            if (ficou)
                clica(d, "btnVoltar");
        });
        clica(f, "spbNovo");
        QCOMPARE(perguntas, perguntasDaSaida(resposta));
        QCOMPARE(ficou, resposta == 0);
        if (resposta == 0)
            QCOMPARE(texto, QStringLiteral("MEIO DIGITADO"));
        // Whichever way the dialog is left, no supplier is written.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM fornecedor")).toInt(), 0);
    }

    // The detail looked at by a double click is not modal; "Editar" while it
    // is still open (or after it was closed) shows it modal, blocking the list.
    void detalheModalAposDuploClique()
    {
        fornecedor(QStringLiteral("GAMA"), 0);
        TfrmCadFornecedor *f = abre();
        auto *grade = w<QTableView>(f, "dbgFornecedor");
        // Runs twice: first leaving the double-clicked dialog open, then closing it first. In both
        // passes Editar must show the same dialog modally.
        for (bool fecharAntes : {false, true}) {
            const QModelIndex i = grade->model()->index(0, 0);
            grade->setCurrentIndex(i);
            emit grade->doubleClicked(i);
            QCoreApplication::processEvents();
            TfrmDetalheFornecedor *d = frmDetalheFornecedor;
            QVERIFY2(d && d->isVisible(), fecharAntes ? "closed before" : "left open");
            QVERIFY(!d->isModal());
            // The view opened by a double click is read-only, so its save button is disabled.
            QVERIFY(!w<QPushButton>(d, "btnSalvar")->isEnabled());
            if (fecharAntes)
                clica(d, "btnVoltar");
            bool modal = false;
            quandoAbrir([&] {
                modal = d->isVisible() && QApplication::activeModalWidget() == d;
                clica(d, "btnVoltar");
            });
            clica(f, "spbEditar");
            QVERIFY(modal);
            QVERIFY(!d->isVisible());
            // After Editar is closed with Voltar, the dataset must not be left in edit state.
            QVERIFY(!f->qryFornecedor->isEditing());
        }
    }

    // A save the database refuses keeps the dialog open with what was typed.
    void recusaMantemDialogo()
    {
        // SIGNAL makes every supplier insert fail with 'recusado'; init drops the trigger again
        // for the next test.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_fornecedor BEFORE INSERT ON fornecedor FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'"));
        TfrmCadFornecedor *f = abre();
        bool aberto = false;
        QString nome;
        quandoAbrir([&] {
            TfrmDetalheFornecedor *d = frmDetalheFornecedor;
            digita(d, "edtNome", QStringLiteral("Gama"));
            clica(d, "btnSalvar");
            aberto = d->isVisible();
            nome = w<QLineEdit>(d, "edtNome")->text();
            clica(d, "btnVoltar");
        });
        clica(f, "spbNovo");
        QVERIFY(aberto);
        QCOMPARE(nome, QStringLiteral("Gama"));
        QCOMPARE(m_r->texts().size(), 1);
        // Only the prefix is compared, so any text appended after ERRO_SALVAR_FORNECEDOR does not
        // matter.
        QVERIFY(m_r->texts().first().startsWith(TextosFornecedores::ERRO_SALVAR_FORNECEDOR));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM fornecedor")).toInt(), 0);
        QVERIFY(!f->qryFornecedor->isEditing());
    }

    // "REVISÕES ATRASADAS" keeps and paints the row due today; "Pesquisar"
    // (a quote matched as typed) replaces the status filter and the box shows
    // "TODOS", a status then empties the search; the 360 panel counts the rows shown and every contract of
    // the controller, a contract ending today being painted but not overdue.
    void filtrosEVisao360()
    {
        // hoje has status 0 and a revision due today, amanha has status 4 and a revision tomorrow,
        // and D'OURO has status 4 with no revision. ALHEIO sits under another controller, so it
        // and its contract must stay out of the list and the 360 counts.
        const int hoje = fornecedor(QStringLiteral("ALFA SERVIÇOS"), 0, QDate(2026, 3, 10));
        const int amanha = fornecedor(QStringLiteral("BETA DADOS"), 4, QDate(2026, 3, 11));
        fornecedor(QStringLiteral("D'OURO"), 4);
        const int outro = inserir(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('OUTRO', 1)"));
        contrato(fornecedor(QStringLiteral("ALHEIO"), 0, {}, outro), QStringLiteral("Alheio"), 0,
                 QDate(2026, 1, 1));
        contrato(amanha, QStringLiteral("Termina hoje"), 0, QDate(2026, 3, 10));
        contrato(amanha, QStringLiteral("Vencido"), 5, QDate(2026, 3, 9));
        contrato(hoje, QStringLiteral("Aberto"), 4, QDate(2026, 12, 31));
        contrato(hoje, QStringLiteral("Sem fim"), 3, {});

        TfrmCadFornecedor *f = abre();
        QVERIFY(logs().contains(QStringLiteral("AGENTES DE TRATAMENTO|Entradada no cadastro")));
        // While the register is open, the side menu must be either hidden or collapsed to width 0.
        QCOMPARE(m_menu->pnlLateral->isVisible() ? m_menu->pnlLateral->maximumWidth() : 0, 0);
        QCOMPARE(nomes(f), (QStringList{QStringLiteral("ALFA SERVIÇOS"), QStringLiteral("BETA DADOS"),
                                        QStringLiteral("D'OURO")}));
        auto *grade = w<QTableView>(f, "dbgFornecedor");
        const auto cor = [&](int linha, int coluna, int papel) {
            return grade->model()->data(grade->model()->index(linha, coluna), papel).value<QColor>();
        };
        // Row 0 (revision today) is painted kCorVencido and row 1 (tomorrow) is not. Column 4 is
        // coloured per status row.
        QCOMPARE(cor(0, 0, Qt::ForegroundRole), Fornecedores::kCorVencido);
        QVERIFY(cor(1, 0, Qt::ForegroundRole) != Fornecedores::kCorVencido);
        QCOMPARE(cor(0, 4, Qt::BackgroundRole), QColor(0xA6, 0xCA, 0xF0));
        QCOMPARE(cor(1, 4, Qt::BackgroundRole), QColor(0x96, 0xE6, 0x8A));
        QCOMPARE(cor(1, 4, Qt::ForegroundRole), QColor(Qt::white));

        escolhe(f, "cbxExibir", QStringLiteral("REVISÕES ATRASADAS"));
        QCOMPARE(nomes(f), QStringList{QStringLiteral("ALFA SERVIÇOS")});
        // Keeps the two suppliers inserted with status 4.
        escolhe(f, "cbxExibir", QStringLiteral("APROVADO SEM RESTRIÇÕES"));
        QCOMPARE(nomes(f), (QStringList{QStringLiteral("BETA DADOS"), QStringLiteral("D'OURO")}));
        // A click on the title sorts by the column, in memory.
        grade->horizontalHeader()->sectionClicked(3);
        QCOMPARE(nomes(f), (QStringList{QStringLiteral("D'OURO"), QStringLiteral("BETA DADOS")}));
        // The search is shown in uppercase. "a" matches ALFA SERVIÇOS and BETA DADOS but not
        // D'OURO, and ALFA's return shows the status filter was dropped.
        digita(f, "edtPesquisar", QStringLiteral("a"));
        QCOMPARE(w<QLineEdit>(f, "edtPesquisar")->text(), QStringLiteral("A"));
        QCOMPARE(nomes(f).size(), 2); // the status filter is gone: ALFA and BETA
        // A single quote is matched literally and does not break the query, leaving D'OURO.
        digita(f, "edtPesquisar", QStringLiteral("'"));
        QCOMPARE(nomes(f), QStringList{QStringLiteral("D'OURO")});
        // the search replaced the status filter, and the status box says so
        QCOMPARE(f->textoExibir(), QStringLiteral("TODOS"));

        // lblTotal counts only the row shown (D'OURO). The charts count this controller's four
        // contracts; the series holds one each at positions 0, 3, 4 and 5, which match the
        // statuses inserted. Only "Vencido" (ended 2026-03-09) is overdue, while "Termina hoje" is
        // not, giving 1 of 4 = 25% and the values {1, 3}. An empty input gives "0%".
        clica(f, "spbVisao");
        QCOMPARE(w<QLabel>(f, "lblTotal")->text(), QStringLiteral("1"));
        QCOMPARE(f->charAnalise()->titulo(), QStringLiteral("TOTAL DE CONTRATOS: 4"));
        QCOMPARE(f->charAnalise()->dados().series.first().valores, (QList<double>{1, 0, 0, 1, 1, 1}));
        QCOMPARE(f->charVencido()->titulo(), QStringLiteral("25%"));
        QCOMPARE(f->charVencido()->dados().series.first().valores, (QList<double>{1, 3}));
        QCOMPARE(Fornecedores::TituloVencidos({}), QStringLiteral("0%"));
        capturar(f, QStringLiteral("c36-fornecedores-360"));
        clica(f, "spbVisao");
        // A second click on spbVisao hides the panel.
        QVERIFY(!w<QWidget>(f, "pnlTotal")->isVisible());

        // The listing follows the filter and keeps the status box's text as its title.
        escolhe(f, "cbxExibir", QStringLiteral("EM ANÁLISE"));
        QVERIFY(w<QLineEdit>(f, "edtPesquisar")->text().isEmpty()); // the status replaced the search
        // With the EM ANÁLISE filter, the PDF holds ALFA SERVIÇOS (status 0) and its two
        // contracts, in the order Aberto then Sem fim, and leaves out BETA DADOS.
        clica(f, "spbImprimir");
        QVERIFY(m_doc);
        QTemporaryDir dir;
        QString erro;
        QVERIFY2(m_doc->savePdf(dir.filePath(QStringLiteral("f.pdf")), &erro), qPrintable(erro));
        const QString texto = ReportTest::pdfText(dir.filePath(QStringLiteral("f.pdf")));
        for (const char *t :
             {"AGENTE DE TRATAMENTO:", "ALFA", "LEI GERAL DE PROTEÇÃO DE DADOS",
              "RELATÓRIO DE TERCEIROS E CONTRATOS", "EM ANÁLISE", "TERCEIRO / OPERADOR", "ALFA SERVIÇOS",
              "Aberto", "Sem fim", "APROVADO SEM RESTRIÇÕES", "Escopo do serviço"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(!texto.contains(QStringLiteral("BETA DADOS")));
        QVERIFY(texto.indexOf(QStringLiteral("Aberto")) < texto.indexOf(QStringLiteral("Sem fim")));

        // Voltar logs the exit and restores the side menu to width 300.
        clica(f, "spbVoltar");
        QVERIFY(logs().contains(QStringLiteral("AGENTES DE TRATAMENTO|Saída")));
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
    }

    // Deleting: the question, then the captcha; a supplier with contracts and
    // runs goes with them.
    void exclusao()
    {
        // A supplier with a contract, a diligence run and an item under that run, so the delete
        // has to reach all four tables.
        const int id = fornecedor(QStringLiteral("GAMA"), 1);
        contrato(id, QStringLiteral("C1"), 0, QDate(2026, 5, 1));
        const int lote = inserir(QStringLiteral("INSERT INTO lotediligence (ID_FORNECEDOR, TITULO_LOTEDIL) "
                                                "VALUES (:F, 'DD')"),
                                 {{QStringLiteral("F"), id}});
        execOrg(QStringLiteral("INSERT INTO itemdiligence (ID_LOTEDIL, ID_MATURIDADE) VALUES (:L, 9)"),
                {{QStringLiteral("L"), lote}});
        TfrmCadFornecedor *f = abre();
        // First attempt: yes to the question, captcha failed, so the supplier stays. Second
        // attempt: yes and captcha passed, so everything goes.
        m_r->answerYes();
        m_r->answerCaptcha(false);
        clica(f, "spbExcluir");
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM fornecedor")).toInt(), 1);
        m_r->answerYes();
        m_r->answerCaptcha(true);
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(DialogKind::Question),
                 (QStringList{TextosFornecedores::PERGUNTA_EXCLUIR, TextosFornecedores::PERGUNTA_EXCLUIR}));
        // The second recorded dialog, the first attempt's captcha, carries these three lines.
        QCOMPARE(m_r->records().at(1).request.lines,
                 (QStringList{QStringLiteral("Você está solicitando a exclusão"),
                              QStringLiteral("de um FORNECEDOR"),
                              QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")}));
        for (const char *t : {"fornecedor", "contratofornecedor", "lotediligence", "itemdiligence"})
            QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt(), 0);
        // The log names the agent, then the supplier's name after a carriage return.
        QVERIFY(logs().contains(QStringLiteral("CADASTRO DE FORNECEDOR|EXCLUIU: ") + Sessao::rotuloAgente() +
                                QStringLiteral("\rGAMA")));
        m_r->clear();
        // With the list now empty, Excluir and Observações show messages instead of acting.
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(), QStringList{TextosFornecedores::SEM_FORNECEDOR});
        clica(f, "spbObservacoes");
        QCOMPARE(m_r->texts().last(), TextosFornecedores::TABELA_VAZIA);
    }

    // Closed while the observations panel edits a row (the program closing the
    // register under it), the note half typed is dropped and, shown again, the
    // register's buttons and list are usable.
    void observacoesAoFechar()
    {
        fornecedor(QStringLiteral("GAMA"), 0);
        TfrmCadFornecedor *f = abre();
        clica(f, "spbObservacoes");
        QVERIFY(w<QWidget>(f, "pnlObservacoes")->isVisible());
        digita(f, "mmObs", QStringLiteral("nota pela metade"));
        // Closing while the observations panel edits the row must drop the half-typed note;
        // OBS_FORNECEDOR stays null.
        f->close();
        f = abre();
        QVERIFY(f->isVisible());
        QVERIFY(!w<QWidget>(f, "pnlObservacoes")->isVisible());
        // When shown again, the top panel and the grid must be enabled again.
        QVERIFY(w<QWidget>(f, "pnlTopo")->isEnabled());
        QVERIFY(w<QWidget>(f, "dbgFornecedor")->isEnabled());
        QVERIFY(org(QStringLiteral("SELECT OBS_FORNECEDOR FROM fornecedor")).isNull());
    }

    // Opened by the implementation manager's command, closing leaves the side menu collapsed.
    void comandoDoGestor()
    {
        // With cFORMMGI set to "1", the register is opened by its form name through
        // ExecutarComando.
        cFORMMGI = QStringLiteral("1");
        QVERIFY(ExecutarComando(QStringLiteral("frmCadFornecedor")));
        QVERIFY(frmCadFornecedor->isVisible());
        frmCadFornecedor->close();
        // Unlike spbVoltar in filtrosEVisao360, which restores width 300, closing here leaves the
        // side menu hidden or at width 0.
        QVERIFY(!m_menu->pnlLateral->isVisible() || m_menu->pnlLateral->maximumWidth() == 0);
    }
};

QTEST_MAIN(TestCadFornecedor)
#include "tst_cadfornecedor.moc"
