// The document manager's register, docked in the work area: the open
// controller's documents, their counters, chart, colours, filters and sorting,
// the opening of the attached file and the deletion.

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "Dataset.h"
#include "GedTeste.h"

namespace {

// The exact first question expected on delete, with \r separating its lines.
const QString kExclusao = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a perda total das "
    "lançamentos vinculados");

} // namespace

class TestGED : public GedTeste
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        // One database is provisioned for the whole run; each test resets its tables in init.
        QVERIFY(provisionar(QStringLiteral("ged")));
    }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaGED(); }

    void cleanup()
    {
        // The count is read before restaurar so that restoring still runs when the comparison
        // below fails and returns early.
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // ---------------------------------------------------------------- the register

    void showingAndClosing()
    {
        // Set to "1" so the check below proves that opening the register resets it to "0".
        cFORMMGI = QStringLiteral("1");
        m_menu->resize(1280, 720);
        TfrmGED *f = abre();
        QCoreApplication::processEvents();
        // the main window still fits a 1366x768 screen
        QVERIFY2(m_menu->width() <= 1366, qPrintable(QString::number(m_menu->width())));
        QVERIFY(f->isVisible());
        QCOMPARE(cFORMMGI, QStringLiteral("0"));
        // Docking collapses the side panel to width 0; closing brings back its 300 maximum.
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        QCOMPARE(logs(), QStringList{QStringLiteral("GED|Acesso ao Cadastro")});
        QCOMPARE(contadores(), (QStringList{"0", "0", "0", "0"}));
        // the type list offers the tenant's types
        QCOMPARE(w<QComboBox>(f, "cbxExibir")->count(), 8);
        QCOMPARE(w<QComboBox>(f, "cbxExibir")->itemText(0), QStringLiteral("POLÍTICA"));
        w<QPushButton>(f, "spbVoltar")->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
        // Closing the register also deactivates its query.
        QVERIFY(!f->qryGED->isActive());
    }

    // Rows of this controller with a type are listed; the counters see every row
    // of the controller; "expired" in colour is today or earlier, in the counter
    // before today.
    void countersChartAndColours()
    {
        // Traced: the grid drops SEM TIPO (no type) and DE OUTRO (other controller); the total
        // counts four; expired counts ONTEM and SEM TIPO but not HOJE; private counts three and
        // public one; the chart gives type 1 two bars (HOJE, ESTRANHO) and type 2 one (ONTEM).
        documento(m_ctrl, QStringLiteral("HOJE"), 1, QStringLiteral("PÚBLICA"), kHoje, 2);
        documento(m_ctrl, QStringLiteral("ONTEM"), 2, QStringLiteral("PRIVADA"), kHoje.addDays(-1), 1);
        documento(m_ctrl, QStringLiteral("SEM TIPO"), 0, QStringLiteral("PRIVADA"), kHoje.addDays(-5), 0);
        documento(m_ctrl, QStringLiteral("ESTRANHO"), 1, QStringLiteral("PRIVADA"), kHoje.addDays(30), 7);
        documento(m_outro, QStringLiteral("DE OUTRO"), 1, QStringLiteral("PÚBLICA"), kHoje.addDays(-9), 0);

        TfrmGED *f = abre();
        QCOMPARE(coluna(0), (QStringList{"HOJE", "ONTEM", "ESTRANHO"}));
        // Stored statuses 2, 1 and 7 are shown as these texts; 7 shows as "A REVISAR".
        QCOMPARE(coluna(4), (QStringList{"REVISADO", "REVISANDO", "A REVISAR"}));
        QCOMPARE(contadores(), (QStringList{"4", "2", "3", "1"}));
        QCOMPARE(f->chtTipos->barras(), (QList<QPair<QString, int>>{{QStringLiteral("POLÍTICA"), 2},
                                                                    {QStringLiteral("PROCEDIMENTO"), 1}}));

        QAbstractItemModel *m = w<QTableView>(f, "dbgGED")->model();
        const QColor vermelho(0xFF, 0x80, 0x80);
        QCOMPARE(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), vermelho); // today
        QCOMPARE(m->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), vermelho); // yesterday
        QVERIFY(!m->index(2, 0).data(Qt::ForegroundRole).isValid());                 // next month
        // Status colours by row: 2 gets a green background with grey text, 1 a red background, and
        // 7 an orange background with white text.
        QCOMPARE(m->index(0, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(0x4F, 0xFF, 0xA7));
        QCOMPARE(m->index(0, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(0x7E, 0x7E, 0x7E));
        QCOMPARE(m->index(1, 4).data(Qt::BackgroundRole).value<QColor>(), vermelho);
        QCOMPARE(m->index(2, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xAE, 0x88));
        QCOMPARE(m->index(2, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));

        // sorting by STATUS goes by the stored number: 7 last
        w<QTableView>(f, "dbgGED")->horizontalHeader()->sectionClicked(4);
        QCOMPARE(coluna(0), (QStringList{"ONTEM", "HOJE", "ESTRANHO"}));
        w<QTableView>(f, "dbgGED")->horizontalHeader()->sectionClicked(0);
        QCOMPARE(coluna(0), (QStringList{"ESTRANHO", "HOJE", "ONTEM"}));

        // tomorrow the document of today is counted
        f->close();
        // Reopening after the date moves one day forward makes HOJE past, so expired goes from 2
        // to 3.
        m_hoje = kHoje.addDays(1);
        abre();
        QCOMPARE(contadores().at(1), QStringLiteral("3"));
    }

    void filters()
    {
        documento(m_ctrl, QStringLiteral("Política 50% 'A'"), 1, QStringLiteral("PÚBLICA"), kHoje, 0);
        documento(m_ctrl, QStringLiteral("POLÍTICA B"), 3, QStringLiteral("PÚBLICA"), kHoje, 0);
        documento(m_ctrl, QStringLiteral("Contrato"), 3, QStringLiteral("PÚBLICA"), kHoje, 0);
        TfrmGED *f = abre();

        struct Caso
        {
            QString busca;
            QStringList vistos;
        };
        // The search is a case-sensitive substring match on titles: quote and percent are literal,
        // so "%" finds only the title containing it, "Pol" misses "POLÍTICA B", and "_" matches
        // nothing.
        const QList<Caso> casos = {
            {QStringLiteral("50% 'A"),
             {QStringLiteral("Política 50% 'A'")}},                        // typed quote and percent are text
            {QStringLiteral("Pol"), {QStringLiteral("Política 50% 'A'")}}, // case-sensitive
            {QStringLiteral("%"), {QStringLiteral("Política 50% 'A'")}},
            {QStringLiteral("_"), {}},
        };
        for (const Caso &c : casos) {
            w<QLineEdit>(f, "edtPesquisar")->setText(c.busca);
            QCOMPARE(coluna(0), c.vistos);
        }

        // a type chosen after a search replaces it and empties the search box
        auto *busca = w<QLineEdit>(f, "edtPesquisar");
        auto *tipo = w<QComboBox>(f, "cbxExibir");
        busca->setText(QStringLiteral("Contrato"));
        tipo->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, so the signal is sent by hand; index 2 is type
        // 3, which both POLÍTICA B and Contrato have.
        emit tipo->activated(2); // CONTRATO
        QCOMPARE(coluna(0), (QStringList{"POLÍTICA B", "Contrato"}));
        QVERIFY(busca->text().isEmpty());
        // a search typed after a type replaces it and empties the type box
        busca->setText(QStringLiteral("POL"));
        QCOMPARE(coluna(0), (QStringList{"POLÍTICA B"}));
        QCOMPARE(tipo->currentIndex(), -1);
        // "show all" drops the filter and empties both boxes
        tipo->setCurrentIndex(2);
        emit tipo->activated(2);
        clica(f, "spbTodos");
        // All three documents have a type, so clearing the filter lists all three.
        QCOMPARE(coluna(0).size(), 3);
        QVERIFY(busca->text().isEmpty());
        QCOMPARE(tipo->currentIndex(), -1);
    }

    // ---------------------------------------------------------------- open and delete

    void openingTheFile()
    {
        const QString p = arquivo(QStringLiteral("aviso.pdf"), "x");
        documento(m_ctrl, QStringLiteral("SEM ANEXO"), 1, QStringLiteral("PRIVADA"), kHoje, 0);
        documento(m_ctrl, QStringLiteral("COM ANEXO"), 1, QStringLiteral("PRIVADA"), kHoje, 0, p);
        // A shell path stored as the attachment must lead to one error dialog and no call to the
        // opener.
        documento(m_ctrl, QStringLiteral("PROGRAMA"), 1, QStringLiteral("PRIVADA"), kHoje, 0, "/bin/sh");
        TfrmGED *f = abre();
        QVERIFY(localiza(QStringLiteral("SEM ANEXO")));
        clica(f, "spbAbrir");
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Não há anexo adicionado neste registro")});
        QVERIFY(m_abertos.isEmpty());
        QVERIFY(localiza(QStringLiteral("COM ANEXO")));
        clica(f, "spbAbrir");
        QCOMPARE(m_abertos, QList<QUrl>{QUrl::fromLocalFile(p)});
        // an executable is never started
        m_r->clear();
        QVERIFY(localiza(QStringLiteral("PROGRAMA")));
        clica(f, "spbAbrir");
        QCOMPARE(m_abertos.size(), 1);
        QCOMPARE(m_r->texts(DialogKind::Error).size(), 1);
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("captchaCerto");
        QTest::addColumn<bool>("excluido");
        // The rows cover answering no (no captcha is asked), yes with a wrong captcha, and yes
        // with the right one; only the last deletes.
        QTest::newRow("no") << false << false << false;
        QTest::newRow("wrong captcha") << true << false << false;
        QTest::newRow("confirmed") << true << true << true;
    }

    void deleting()
    {
        QFETCH(bool, sim);
        QFETCH(bool, captchaCerto);
        QFETCH(bool, excluido);
        const QString p = arquivo(QStringLiteral("fica.pdf"), "x");
        documento(m_ctrl, QStringLiteral("ALVO"), 1, QStringLiteral("PRIVADA"), kHoje.addDays(-1), 0, p);
        documento(m_ctrl, QStringLiteral("OUTRO"), 1, QStringLiteral("PRIVADA"), kHoje, 0);
        TfrmGED *f = abre();
        QVERIFY(localiza(QStringLiteral("ALVO")));
        // counters changed behind the screen's back are re-read after any attempt
        documento(m_ctrl, QStringLiteral("NOVO"), 0, QStringLiteral("PÚBLICA"), kHoje, 0);
        sim ? m_r->answerYes() : m_r->answerNo();
        if (sim)
            m_r->answerCaptcha(captchaCerto);
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(DialogKind::Question), QStringList{kExclusao});
        if (sim)
            QCOMPARE(m_r->records().at(1).request.lines,
                     (QStringList{QStringLiteral("Você está solicitando a exclusão"),
                                  QStringLiteral("deste DOCUMENTO"),
                                  QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")}));
        // nEXCLUIR becomes 1 only when the captcha is answered correctly.
        QCOMPARE(nEXCLUIR, captchaCerto ? 1 : 0);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM ged WHERE TIT_GED = 'ALVO'")).toInt(),
                 excluido ? 0 : 1);
        QCOMPARE(coluna(0).contains(QStringLiteral("ALVO")), !excluido);
        QCOMPARE(contadores().at(0), excluido ? QStringLiteral("2") : QStringLiteral("3"));
        // The attached file stays on disk even when its document is deleted.
        QVERIFY(QFile::exists(p));
    }
};

QTEST_MAIN(TestGED)
#include "tst_ged.moc"
