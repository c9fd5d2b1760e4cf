// The DPO designation window (its checks, saving, the refused write) and the
// printed designation term (PDF text, golden dump, document stamp).

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "../platform/report/ReportTestSupport.h"
#include "Clock.h"
#include "Dataset.h"
#include "GuardaDigitado.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "RichTextEditor.h"
#include "Rtf.h"
#include "SaidaTeste.h"
#include "uControladorAtual.h"
#include "uDesignacaoDPO.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uModelosTermo.h"
#include "uRelTermoDPO.h"

namespace {

// Tests the DPO designation window of the open controller and the term it prints. Each test
// inserts a controller row and makes it the open one through abrirControlador. It then shows the
// window either without blocking, through janela, or from the side menu with a callback given to
// quandoAbrir. Saving and printing run the same checks, and printing saves first, so a refused
// check or a refused write leaves nothing stored and no preview. Init swaps the preview for a hook
// that keeps the document and counts the calls, so the printed pages can be inspected, dumped to a
// reference file and saved as a PDF. logsDPO reads back, in order, the audit rows written under
// kLogDPO.
const QString kLogDPO = QStringLiteral("TERMO DE DESIGNAÇÃO DPO");

} // namespace

class TestDesignacaoDPO : public ProgramaTeste
{
    Q_OBJECT

    std::shared_ptr<ReportDocument> m_previa; // what "Imprimir" handed to the preview
    // The number of documents the preview hook has received since init.
    int m_previas = 0;

    // The column text is pasted into the query unquoted, so callers also pass expressions such as
    // IFNULL(...) or two IS NULL tests joined by AND. The id goes in as a bound value.
    QVariant coluna(const QString &col, int id)
    {
        return m_org->scalar(QStringLiteral("SELECT %1 FROM controlador WHERE ID_CONTROLADOR = :I").arg(col),
                             {{QStringLiteral("I"), id}});
    }

    // A controller opened from the register, as the side menu's DPO entry needs.
    int abrirControlador(const QVariantMap &colunas)
    {
        // ID_LICENCIADO is always set to 1 here, replacing any value the caller passed.
        QVariantMap p = colunas;
        p.insert(QStringLiteral("ID_LICENCIADO"), 1);
        QStringList cols, marks;
        // One pass fills both lists, so columns and markers come out in the same sorted key order.
        // For NME_CONTROLADOR and DPO_CONTROLADOR, the statement is INSERT INTO controlador
        // (DPO_CONTROLADOR,ID_LICENCIADO,NME_CONTROLADOR) VALUES
        // (:DPO_CONTROLADOR,:ID_LICENCIADO,:NME_CONTROLADOR).
        for (auto it = p.cbegin(); it != p.cend(); ++it) {
            cols << it.key();
            marks << u':' + it.key();
        }
        // A failed insert only warns, so the test goes on and fails on its own checks.
        if (!m_org->exec(QStringLiteral("INSERT INTO controlador (%1) VALUES (%2)")
                             .arg(cols.join(u','), marks.join(u',')),
                         p))
            qWarning("%s", qPrintable(m_org->lastError()));
        // Read on the same connection right after the insert, so this is the new row's id.
        const int id = m_org->scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
        // Makes the row the open controller, which the DPO window and the menu label then show.
        if (!AbrirControlador(id, true))
            qWarning("controller %d not opened", id);
        return id;
    }

    // Audit details written under the window's action text.
    QStringList logsDPO()
    {
        QStringList out;
        // Ordered by id, so the list follows the order the entries were written. A failed query
        // yields an empty list.
        const std::optional<SqlRows> lidas = m_org->rows(
            QStringLiteral(
                "SELECT LOG_LOGACESSO FROM logacesso WHERE TABELA_LOGACESSO = :A ORDER BY ID_LOGACESSO"),
            {{QStringLiteral("A"), kLogDPO}});
        for (const QVariant &v : lidas ? lidas->column(0) : QVariantList())
            out << QString::fromUtf8(v.toByteArray());
        return out;
    }

    // The window shown without blocking (the side menu shows it modally; see save()).
    TfrmDesignacaoDPO *janela()
    {
        // show opens the window non-modally, so the test can click its buttons directly once this
        // returns.
        TfrmDesignacaoDPO *f = frmDesignacaoDPO;
        f->show();
        return f;
    }

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("dpo")));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Both tables are emptied before each test, so unfiltered queries and the log list see
        // only this test's rows.
        execOrg(QStringLiteral("DELETE FROM controlador"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        QVERIFY(abrirPrograma({.mostrar = false}));
        logar(0); // the global administrator
        // Both windows must exist, and each must be the one the form registry returns under its
        // name.
        QVERIFY(frmDesignacaoDPO && frmRelTermoDPO);
        QCOMPARE(Formularios::form(QStringLiteral("frmDesignacaoDPO")), frmDesignacaoDPO);
        QCOMPARE(Formularios::form(QStringLiteral("frmRelTermoDPO")), frmRelTermoDPO);
        m_previa.reset();
        m_previas = 0;
        // Replaces showing the preview: the document is kept in m_previa and counted, so nothing
        // waits on a preview window.
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> doc) {
            m_previa = std::move(doc);
            ++m_previas;
        });
    }

    void cleanup() { restaurar(); }

    // ---------------------------------------------------------------- checks

    void checks_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("mensagem"); // empty: stored
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("gravado"); // stored number

        const QString s = QStringLiteral("spbSalvar");
        const QString p = QStringLiteral("spbImprimir");
        const QString num = QStringLiteral("edtCNPJCPFDPO");
        const QString mail = QStringLiteral("edtEmailDPO");
        // Both fields left empty pass, and no number is stored, which reads back as empty through
        // IFNULL.
        QTest::newRow("empty passes") << s << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "";
        QTest::newRow("formatted cpf") << s << "123.456.789-09"
                                       << "dpo@empresa.com.br"
                                       << ""
                                       << ""
                                       << "12345678909";
        QTest::newRow("formatted cnpj") << s << "11.222.333/0001-81"
                                        << ""
                                        << ""
                                        << ""
                                        << "11222333000181";
        QTest::newRow("cpf digits") << s << "12345678900"
                                    << ""
                                    << "CPF do DPO (Encarregado) Inválido" << num << "";
        // Spaces are dropped as well, so 14 digits remain and fail the CNPJ check.
        QTest::newRow("cnpj digits") << s << "11 222 333 0001 80"
                                     << ""
                                     << "CNPJ do DPO (Encarregado) Inválido" << num << "";
        QTest::newRow("12 chars") << s << "123456789012"
                                  << ""
                                  << "CNPJ / CPF do DPO (Encarregado) Inválido" << num << "";
        // The number and the e-mail are both bad, and the number is reported, so it is checked
        // first.
        QTest::newRow("number before e-mail") << s << "12345678900"
                                              << "dpo@"
                                              << "CPF do DPO (Encarregado) Inválido" << num << "";
        QTest::newRow("bad e-mail") << s << "12345678909"
                                    << "dpo@"
                                    << "E-mail do DPO (Encarregado) Inválido" << mail << "";
        // Imprimir runs the same checks before anything is stored or printed.
        QTest::newRow("print: bad e-mail") << p << ""
                                           << "dpo"
                                           << "E-mail do DPO (Encarregado) Inválido" << mail << "";
        QTest::newRow("print: 12 chars") << p << "123456789012"
                                         << ""
                                         << "CNPJ / CPF do DPO (Encarregado) Inválido" << num << "";
        // A passing print stores the number as well.
        QTest::newRow("print: good") << p << "11222333000181"
                                     << "dpo@empresa.com.br"
                                     << ""
                                     << ""
                                     << "11222333000181";
    }

    void checks()
    {
        QFETCH(QString, botao);
        QFETCH(QString, numero);
        QFETCH(QString, email);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(QString, gravado);

        // The stored term is the template itself, so the print can be matched against its
        // placeholders.
        const int id = abrirControlador({{QStringLiteral("NME_CONTROLADOR"), QStringLiteral("AGENTE")},
                                         {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("ANTIGO")},
                                         {QStringLiteral("TXTDPO_CONTROLADOR"), ModeloTermoDPO().toUtf8()}});
        TfrmDesignacaoDPO *f = janela();
        // The window opens with its dataset already in edit.
        QVERIFY(f->qryAGENTE->isEditing());
        digita(w<QLineEdit>(f, "edtDPO"), QStringLiteral("NOVO DPO"));
        digita(w<QLineEdit>(f, "edtCNPJCPFDPO"), numero);
        digita(w<QLineEdit>(f, "edtEmailDPO"), email);
        w<QTabWidget>(f, "pgcDPO")->setCurrentIndex(1); // the checks bring the data page back
        // The button is looked up by the object name taken from the data row.
        f->findChild<QPushButton *>(botao)->click();

        if (mensagem.isEmpty()) {
            // If the check fails, the dialog texts joined by | become the failure message.
            QVERIFY2(m_r->records().isEmpty(), qPrintable(m_r->texts().join(u'|')));
            QCOMPARE(coluna(QStringLiteral("DPO_CONTROLADOR"), id).toString(), QStringLiteral("NOVO DPO"));
            QCOMPARE(coluna(QStringLiteral("IFNULL(CNPJCPFDPO_CONTROLADOR, '')"), id).toString(), gravado);
            QVERIFY(!f->qryAGENTE->isEditing());
        } else {
            QCOMPARE(m_r->texts(), QStringList{mensagem});
            // A failed check moves back to page 0, where the box named in the row gets focus.
            QCOMPARE(w<QTabWidget>(f, "pgcDPO")->currentIndex(), 0);
            QCOMPARE(f->focusWidget() ? f->focusWidget()->objectName() : QString(), foco);
            QVERIFY(f->qryAGENTE->isEditing());
            QCOMPARE(w<QLineEdit>(f, "edtDPO")->text(), QStringLiteral("NOVO DPO")); // the input stays
            // nothing stored, nothing printed
            QCOMPARE(coluna(QStringLiteral("DPO_CONTROLADOR"), id).toString(), QStringLiteral("ANTIGO"));
            QVERIFY(
                coluna(QStringLiteral("CNPJCPFDPO_CONTROLADOR IS NULL AND EMAILDPO_CONTROLADOR IS NULL"), id)
                    .toBool());
        }
        // Only an Imprimir that passes every check reaches the preview.
        const bool imprimiu = botao == QStringLiteral("spbImprimir") && mensagem.isEmpty();
        QCOMPARE(m_previas, imprimiu ? 1 : 0);
        if (imprimiu) {
            // a term never edited prints the template with its placeholders; the
            // header goes on every page of the longer text
            QVERIFY(m_previa->pageCount() >= 2);
            QVERIFY(m_previa->texts().join(u'\n').contains(
                QStringLiteral("A XXXXXXXXXXXXXXXXXXXXXXXXX, denominada “Controladora”")));
            bool nomeNaUltima = false;
            // The header item txtNome, holding the controller's name, has to appear on the last
            // page and not only on the first.
            for (const ReportItem &it : m_previa->pages.last().items)
                nomeNaUltima |= it.name == QStringLiteral("txtNome") && it.text == QStringLiteral("AGENTE");
            QVERIFY(nomeNaUltima);
        }
        // Opening the window writes the access entry, and a print adds one more after it.
        QStringList esperado{QStringLiteral("Acesso ao Termo de Designação do DPO")};
        if (imprimiu)
            esperado << QStringLiteral("Imprimiu ao Termo de Designação do DPO");
        QCOMPARE(logsDPO(), esperado);
        // Cancelar closes the window after every row, whether it passed or not.
        w<QPushButton>(f, "spbCancelar")->click();
        QVERIFY(!f->isVisible());
    }

    // ---------------------------------------------------------------- saving

    void save()
    {
        const int id = abrirControlador({{QStringLiteral("NME_CONTROLADOR"), QStringLiteral("AGENTE")},
                                         {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("MARIA DPO")},
                                         {QStringLiteral("TXTDPO_CONTROLADOR"), ModeloTermoDPO().toUtf8()}});
        // Before the window opens, the menu shows the open controller's DPO.
        QCOMPARE(m_menu->lblDPO->text(), QStringLiteral("MARIA DPO"));

        // From the side menu, modally: store a new name with the term untouched.
        bool modal = false;
        QString termoNaTela;
        quandoAbrir([&] {
            TfrmDesignacaoDPO *f = frmDesignacaoDPO;
            // Read inside the callback, because modality can only be seen while the window is
            // shown.
            modal = f->isModal() && f->isVisible();
            termoNaTela = w<RichTextEditor>(f, "rchTermo")->editor()->toPlainText();
            digita(w<QLineEdit>(f, "edtDPO"), QStringLiteral("JOSE DPO"));
            w<QPushButton>(f, "spbSalvar")->click();
            // Voltar after the save closes the window, so the callback finishes with the window
            // gone.
            w<QPushButton>(f, "spbVoltar")->click();
        });
        m_menu->entrada(QStringLiteral("pnlDPO"))->click();
        QVERIFY(modal);
        // The editor shows the stored plain text exactly as it is.
        QCOMPARE(termoNaTela, ModeloTermoDPO());
        QVERIFY(m_r->records().isEmpty());
        QCOMPARE(coluna(QStringLiteral("DPO_CONTROLADOR"), id).toString(), QStringLiteral("JOSE DPO"));
        // a term never edited keeps its plain text
        QCOMPARE(QString::fromUtf8(coluna(QStringLiteral("TXTDPO_CONTROLADOR"), id).toByteArray()),
                 ModeloTermoDPO());
        // the screens that show the open controller's DPO follow the save
        QCOMPARE(m_menu->lblDPO->text(), QStringLiteral("JOSE DPO"));
        // The shared current-controller state follows the save, not only the menu label.
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("DPO_CONTROLADOR")),
                 QStringLiteral("JOSE DPO"));

        // Editing the term stores it as rich text; typing after a save starts a new
        // edit, and "Voltar" drops what was not saved.
        TfrmDesignacaoDPO *f = janela();
        QTextEdit *ed = w<RichTextEditor>(f, "rchTermo")->editor();
        // Page 1 holds the term editor.
        w<QTabWidget>(f, "pgcDPO")->setCurrentIndex(1);
        // The cursor writes at the very start, so the template's leading newline makes the
        // inserted line a block of its own. The selection up to the end of that block is what the
        // bold button then marks.
        QTextCursor c(ed->document());
        c.movePosition(QTextCursor::Start);
        c.insertText(QStringLiteral("TERMO DO DPO"));
        c.movePosition(QTextCursor::Start);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        ed->setTextCursor(c);
        w<RichTextEditor>(f, "rchTermo")->findChild<QToolButton *>(QStringLiteral("spbNegrito"))->click();
        w<QPushButton>(f, "spbSalvar")->click();
        QVERIFY(!f->qryAGENTE->isEditing());
        const QByteArray termo = coluna(QStringLiteral("TXTDPO_CONTROLADOR"), id).toByteArray();
        // Once edited, the term is stored as RTF. Its plain text is the new line followed by the
        // template's first line of text, as in "TERMO DO DPO\nA XXX…".
        QVERIFY(Rtf::isRtf(termo));
        QVERIFY(
            Rtf::toPlainText(termo).startsWith(QStringLiteral("TERMO DO DPO\nA XXXXXXXXXXXXXXXXXXXXXXXXX")));
        // The bold control word shows that the formatting reached the stored RTF.
        QVERIFY(termo.contains("\\b"));

        // The save ended the edit, and this typing starts a new one.
        QTest::keyClicks(w<QLineEdit>(f, "edtFNEDPO"), QStringLiteral("1133334444"));
        QVERIFY(f->qryAGENTE->isEditing());
        w<QPushButton>(f, "spbVoltar")->click();
        // Voltar dropped the unsaved phone number, so the column is still NULL.
        QVERIFY(coluna(QStringLiteral("FNEDPO_CONTROLADOR"), id).isNull());
        // This is the same global window as f, shown again, and its boxes reload from the stored
        // row.
        janela();
        QVERIFY(w<QLineEdit>(f, "edtFNEDPO")->text().isEmpty());
        QCOMPARE(w<QLineEdit>(f, "edtDPO")->text(), QStringLiteral("JOSE DPO"));
        QCOMPARE(w<RichTextEditor>(f, "rchTermo")->editor()->document()->firstBlock().text(),
                 QStringLiteral("TERMO DO DPO"));
        w<QPushButton>(f, "spbCancelar")->click();
        // Three openings wrote three access entries: one from the menu and one for each janela
        // call.
        QCOMPARE(logsDPO().count(QStringLiteral("Acesso ao Termo de Designação do DPO")), 3);
    }

    // Esc and the title bar ask before typed input goes, also after a save
    // (the window stays open): No keeps the window and the input, Yes drops it.
    void exitAsksBeforeDroppingInput_data() { linhasSaidaAposSalvar(); }
    void exitAsksBeforeDroppingInput()
    {
        QFETCH(bool, esc);
        QFETCH(bool, salvoAntes);
        QFETCH(int, resposta);
        const int id = abrirControlador({{QStringLiteral("NME_CONTROLADOR"), QStringLiteral("AGENTE")},
                                         {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("MARIA DPO")}});
        TfrmDesignacaoDPO *f = janela();
        if (salvoAntes) {
            digita(w<QLineEdit>(f, "edtDPO"), QStringLiteral("JOSE DPO"));
            w<QPushButton>(f, "spbSalvar")->click();
            QCOMPARE(coluna(QStringLiteral("DPO_CONTROLADOR"), id).toString(), QStringLiteral("JOSE DPO"));
        }
        // A negative resposta types nothing, so leaving asks no question.
        if (resposta >= 0)
            digita(w<QLineEdit>(f, "edtFNEDPO"), QStringLiteral("1133334444"));
        const QString digitado = w<QLineEdit>(f, "edtFNEDPO")->text();
        // sai leaves by Esc or by the title bar, answers as resposta says, and returns the
        // questions asked. These must match perguntasDaSaida.
        QCOMPARE(sai(f, esc, resposta, *m_r), perguntasDaSaida(resposta));
        // Only an answer of 0, which keeps the window, leaves it visible.
        QCOMPARE(f->isVisible(), resposta == 0);
        if (resposta == 0) {
            // The kept input is still there and can be saved normally.
            QCOMPARE(w<QLineEdit>(f, "edtFNEDPO")->text(), digitado);
            w<QPushButton>(f, "spbSalvar")->click();
            QCOMPARE(coluna(QStringLiteral("FNEDPO_CONTROLADOR"), id).toString(),
                     QStringLiteral("1133334444"));
            w<QPushButton>(f, "spbVoltar")->click();
        } else {
            // The dropped input was never stored.
            QVERIFY(coluna(QStringLiteral("FNEDPO_CONTROLADOR"), id).isNull());
        }
        // The earlier save stays, whatever the answer.
        QCOMPARE(coluna(QStringLiteral("DPO_CONTROLADOR"), id).toString(),
                 salvoAntes ? QStringLiteral("JOSE DPO") : QStringLiteral("MARIA DPO"));
        QCOMPARE(m_r->unexpected(), 0);
    }

    void refusedWriteKeepsTheInput()
    {
        const int id = abrirControlador({{QStringLiteral("NME_CONTROLADOR"), QStringLiteral("AGENTE")},
                                         {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("MARIA DPO")}});
        // Refuses every update of controlador, so the save that Imprimir makes first fails in the
        // database.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_dpo BEFORE UPDATE ON controlador FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gravacao recusada'"));
        TfrmDesignacaoDPO *f = janela();
        digita(w<QLineEdit>(f, "edtDPO"), QStringLiteral("RECUSADO"));
        w<QPushButton>(f, "spbImprimir")->click();
        // Dropped before the checks, so an early return from a failed QVERIFY cannot leave the
        // trigger in place.
        execOrg(QStringLiteral("DROP TRIGGER recusa_dpo"));

        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        // The error text is the window's own prefix followed by the database's message.
        QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao Salvar os Dados do Encarregado: ")) &&
                     erros.first().contains(QStringLiteral("gravacao recusada")),
                 qPrintable(erros.first()));
        QCOMPARE(w<QLineEdit>(f, "edtDPO")->text(), QStringLiteral("RECUSADO"));
        // Both the typed name and the open edit survive the refused write.
        QVERIFY(f->qryAGENTE->isEditing());
        QCOMPARE(m_previas, 0); // nothing printed that is not stored
        // The menu label changes only after a save that is actually stored.
        QCOMPARE(m_menu->lblDPO->text(), QStringLiteral("MARIA DPO"));
        QCOMPARE(coluna(QStringLiteral("DPO_CONTROLADOR"), id).toString(), QStringLiteral("MARIA DPO"));

        // once the database takes it, the next save stores what was typed
        w<QPushButton>(f, "spbSalvar")->click();
        QCOMPARE(coluna(QStringLiteral("DPO_CONTROLADOR"), id).toString(), QStringLiteral("RECUSADO"));
        QCOMPARE(m_menu->lblDPO->text(), QStringLiteral("RECUSADO"));
        w<QPushButton>(f, "spbCancelar")->click();
    }

    // ---------------------------------------------------------------- the printed term

    void stamp()
    {
        // DataPorExtenso writes the date in words, in Portuguese, weekday first.
        const QString data = TfrmRelTermoDPO::DataPorExtenso(QDate(2024, 12, 13));
        QCOMPARE(data, QStringLiteral("sexta-feira, 13 de dezembro de 2024"));
        // The stamp is derived from the number and the written date. Fixed inputs give this fixed
        // value, which the printed term repeats.
        QCOMPARE(TfrmRelTermoDPO::CarimboDocumento(QStringLiteral("11222333000181"), data),
                 QStringLiteral("18702726CA493FAC3598C26B43CC78AA"));
        // whatever the locale, Portuguese names, the day without a leading zero
        const QLocale anterior;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Day 2 is written "2", with no leading zero, and the names stay Portuguese under an
        // English default locale.
        QCOMPARE(TfrmRelTermoDPO::DataPorExtenso(QDate(2024, 3, 2)),
                 QStringLiteral("sábado, 2 de março de 2024"));
        QCOMPARE(TfrmRelTermoDPO::DataPorExtenso(QDate(2023, 1, 1)),
                 QStringLiteral("domingo, 1 de janeiro de 2023"));
        QLocale::setDefault(anterior);
    }

    void printedTerm()
    {
        // The clock is fixed so that the written date and the stamp on the term equal those
        // checked in stamp(), given the same CNPJ.
        Clock::setNow([] { return QDateTime(QDate(2024, 12, 13), QTime(10, 0)); });
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        // The logo is encoded to PNG in memory and stored as bytes.
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        logo.save(&buf, "PNG");
        QTextDocument corpo;
        // The body is built as HTML with a bold run and stored as RTF, the same form an edited
        // term takes.
        corpo.setHtml(QStringLiteral("<p><b>A EMPRESA MODELO LTDA</b>, denominada Controladora, nomeia "
                                     "como Encarregado o Sr. Joao da Silva.</p><p>- Aceitar reclamacoes "
                                     "dos titulares.</p>"));
        abrirControlador({{QStringLiteral("NME_CONTROLADOR"), QStringLiteral("EMPRESA MODELO LTDA")},
                          {QStringLiteral("CNPJCPF_CONTROLADOR"), QStringLiteral("11222333000181")},
                          {QStringLiteral("RESP_CONTROLADOR"), QStringLiteral("MARIA RESPONSAVEL")},
                          {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("JOAO DA SILVA")},
                          {QStringLiteral("CNPJCPFDPO_CONTROLADOR"), QStringLiteral("12345678909")},
                          {QStringLiteral("FNEDPO_CONTROLADOR"), QStringLiteral("1133334444")},
                          {QStringLiteral("EMAILDPO_CONTROLADOR"), QStringLiteral("dpo@modelo.com.br")},
                          {QStringLiteral("LOGOMARCA_CONTROLADOR"), png},
                          {QStringLiteral("TXTDPO_CONTROLADOR"), Rtf::fromDocument(&corpo)}});

        TfrmDesignacaoDPO *f = janela();
        w<QPushButton>(f, "spbImprimir")->click();
        // The print went through without any dialog.
        QVERIFY2(m_r->records().isEmpty(), qPrintable(m_r->texts().join(u'|')));
        QCOMPARE(m_previas, 1);
        QVERIFY(m_previa);
        QCOMPARE(m_previa->title, QStringLiteral("LISTAGEM GERAL"));
        QCOMPARE(logsDPO(), (QStringList{QStringLiteral("Acesso ao Termo de Designação do DPO"),
                                         QStringLiteral("Imprimiu ao Termo de Designação do DPO")}));
        // The preview's dump is compared with the stored reference file termo_dpo.txt.
        COMPARE_GOLDEN(m_previa->dump(), QStringLiteral("termo_dpo.txt"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("termo.pdf"));
        QString erro;
        // If saving fails, savePdf reports the reason through erro.
        QVERIFY2(m_previa->savePdf(pdf, &erro), qPrintable(erro));
        // The text pulled from the PDF has to show the body with its bold run as plain text, the
        // date in words and the same stamp as in stamp().
        const QString texto = ReportTest::pdfText(pdf);
        // Each missing string fails with the full extracted text attached.
        for (const QString &esperado :
             {QStringLiteral("TERMO DE NOMEAÇÃO DPO (DATA PROTECTION OFFICER)"),
              QStringLiteral("ENCARREGADO DE PROTEÇÃO DE DADOS"), QStringLiteral("JOAO DA SILVA"),
              QStringLiteral("A EMPRESA MODELO LTDA, denominada Controladora"),
              QStringLiteral("Aceitar reclamacoes dos titulares."),
              QStringLiteral("ENCARREGADO DE DADOS NOMEADO"),
              QStringLiteral("sexta-feira, 13 de dezembro de 2024"),
              QStringLiteral("18702726CA493FAC3598C26B43CC78AA")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral("\n---\n") + texto));
        // Cancelar closes the window at the end.
        w<QPushButton>(f, "spbCancelar")->click();
    }
};

QTEST_MAIN(TestDesignacaoDPO)
#include "tst_designacaodpo.moc"
