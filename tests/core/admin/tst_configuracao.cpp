// The general settings window over the main window's settings row.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Dataset.h"
#include "GuardaDigitado.h"
#include "ProgramaTeste.h"
#include "SqlText.h"
#include "TestDb.h"
#include "uConfiguracao.h"
#include "uFormularios.h"
#include "uFuncoes.h"

namespace {

// The seven switch columns of the settings row, in the order foldersAndSwitchesAreSaved collects
// the ones stored as 1; that test's expected list follows this order, so reordering the array
// changes what its comparison expects.
const char *const kSwitches[] = {"BL_PLANO", "MS_PLANO",  "RP_PLANO", "TER_PLANO",
                                 "TG_PLANO", "COM_PLANO", "AC_PLANO"};

} // namespace

// Every test starts from the row init stores (backup folder '/antes/bkp', no activity folder, only
// MS_PLANO on) and a freshly opened main window, and cleanup's restaurar() undoes what the test
// left; m_bkp and m_atv are real temporary folders whose paths the scripted folder picker answers
// with.
class TestConfiguracao : public ProgramaTeste
{
    Q_OBJECT

    QTemporaryDir m_bkp, m_atv;

    // The stored settings row as column -> value.
    QVariantMap armazenado()
    {
        // Reads through the test's own server connection, not the main window's open dataset, so
        // it shows what the database actually holds.
        Dataset ds(m_server.get());
        ds.setSql(
            QStringLiteral("SELECT * FROM %1.configwmq").arg(quoteIdentifier(m_pedido.bancoOrganizacao)));
        QVariantMap m;
        // A failed open or an empty table gives an empty map, so a lookup then yields an invalid
        // QVariant whose toInt() is 0 and toString() empty.
        if (ds.open() && !ds.isEmpty())
            for (const QString &f : ds.fieldNames())
                m.insert(f, ds.value(f));
        return m;
    }

private slots:
    void initTestCase()
    {
        // Both folders must exist before any test answers the picker with their paths.
        QVERIFY(m_bkp.isValid() && m_atv.isValid());
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        // The administrator's password is set on the request before provisioning uses it.
        QVERIFY(provisionar(QStringLiteral("cfg")));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Drops the CHECK constraint that refusedSaveKeepsTheEdit adds, so it never outlives that
        // test, then resets the row every test compares against.
        QVERIFY(TestDb::exec(
            m_pedido.bancoOrganizacao,
            {QStringLiteral("ALTER TABLE configwmq DROP CONSTRAINT IF EXISTS CK_TESTE"),
             QStringLiteral("UPDATE configwmq SET PASTA_BKP = '/antes/bkp', PASTA_ATV = NULL, "
                            "BL_PLANO = 0, MS_PLANO = 1, RP_PLANO = 0, TER_PLANO = 0, TG_PLANO = 0, "
                            "COM_PLANO = 0, AC_PLANO = 0")}));
        // The main window opens only after the row is reset, and qryConfig is opened, so the
        // settings window starts from the row as init stored it.
        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        QVERIFY(m_menu->qryConfig->open());
    }

    void cleanup() { restaurar(); }

    void foldersAndSwitchesAreSaved()
    {
        // The responder answers the window's dialogs with what the test set before each action,
        // and texts() returns what each kind of dialog said.
        ScriptedResponder r;
        TfrmConfiguracao frm(m_menu.get());
        // the footer button opens the window registered under its name
        Formularios::registrar(QStringLiteral("frmConfiguração"), &frm);
        m_menu->spbConfig->click();
        // Removing the registration right after the click leaves no entry naming this local window
        // once the test returns.
        Formularios::remover(QStringLiteral("frmConfiguração"));
        QVERIFY(frm.isVisible());
        QVERIFY(!frm.isModal());
        QCOMPARE(frm.windowTitle(), QStringLiteral("Configurações Gerais"));
        QCOMPARE(m_menu->qryConfig->state(), Dataset::Edit);
        QCOMPARE(w<QLineEdit>(&frm, "edtPASTA_BKP")->text(), QStringLiteral("/antes/bkp"));
        QVERIFY(w<QCheckBox>(&frm, "chkMS_PLANO")->isChecked());

        // Each label click opens one folder picker, so its answer is set just before it: Label15
        // sets the backup folder, Label1 the activity folder.
        r.answerPath(m_bkp.path());
        QTest::mouseClick(w<QLabel>(&frm, "Label15"), Qt::LeftButton);
        r.answerPath(m_atv.path());
        QTest::mouseClick(w<QLabel>(&frm, "Label1"), Qt::LeftButton);
        QCOMPARE(w<QLineEdit>(&frm, "edtPASTA_BKP")->text(), m_bkp.path());
        QCOMPARE(w<QLineEdit>(&frm, "edtPASTA_ATV")->text(), m_atv.path());
        QCOMPARE(r.texts(DialogKind::Folder).size(), 2);
        // the picker starts from the stored folder
        QCOMPARE(r.records().first().request.directory, QStringLiteral("/antes/bkp"));

        // From MS on and the rest off, toggling BL, MS, AC and TER leaves BL, TER and AC on, the
        // list checked after OK.
        clica(&frm, "chkBL_PLANO");
        clica(&frm, "chkMS_PLANO");
        clica(&frm, "chkAC_PLANO");
        clica(&frm, "chkTER_PLANO");
        // the governance editors read the open row: they see the switch at once
        QCOMPARE(m_menu->qryConfig->value(QStringLiteral("BL_PLANO")).toInt(), 1);

        // A successful OK closes the window with no message at all and posts the row, leaving the
        // dataset in Browse.
        clica(&frm, "btnOK");
        QVERIFY(!frm.isVisible());
        QCOMPARE(r.texts(DialogKind::Information), QStringList());
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        QCOMPARE(m_menu->qryConfig->state(), Dataset::Browse);
        const QVariantMap s = armazenado();
        QCOMPARE(s.value(QStringLiteral("PASTA_BKP")).toString(), m_bkp.path());
        QCOMPARE(s.value(QStringLiteral("PASTA_ATV")).toString(), m_atv.path());
        QStringList ligados;
        // Collects the switches stored as 1 in kSwitches order, which gives BL_PLANO, TER_PLANO,
        // AC_PLANO here.
        for (const char *c : kSwitches)
            if (s.value(QString::fromLatin1(c)).toInt() == 1)
                ligados << QString::fromLatin1(c);
        QCOMPARE(ligados, (QStringList{QStringLiteral("BL_PLANO"), QStringLiteral("TER_PLANO"),
                                       QStringLiteral("AC_PLANO")}));
        // The posted values also stay in the main window's dataset, not only in the database.
        QCOMPARE(m_menu->qryConfig->value(QStringLiteral("PASTA_ATV")).toString(), m_atv.path());
    }

    void noFolderChosenChangesNothing()
    {
        ScriptedResponder r;
        TfrmConfiguracao frm(m_menu.get());
        frm.show();
        // A cancelled picker and a path that does not exist both say "Nenhuma pasta selecionada",
        // one message each.
        r.answerCancel();
        QTest::mouseClick(w<QLabel>(&frm, "Label15"), Qt::LeftButton);
        r.answerPath(m_bkp.path() + QStringLiteral("/nao-existe"));
        QTest::mouseClick(w<QLabel>(&frm, "Label1"), Qt::LeftButton);
        QCOMPARE(r.texts(DialogKind::Information),
                 (QStringList{QStringLiteral("Nenhuma pasta selecionada"),
                              QStringLiteral("Nenhuma pasta selecionada")}));
        // Neither refusal touches the open row: the backup folder keeps its stored value and the
        // activity folder stays empty, as init left it NULL.
        QCOMPARE(m_menu->qryConfig->value(QStringLiteral("PASTA_BKP")).toString(),
                 QStringLiteral("/antes/bkp"));
        QVERIFY(m_menu->qryConfig->value(QStringLiteral("PASTA_ATV")).toString().isEmpty());
        QCOMPARE(w<QLineEdit>(&frm, "edtPASTA_BKP")->text(), QStringLiteral("/antes/bkp"));
    }

    // Esc and the title bar ask first (No keeps the window and the change);
    // "Cancelar" and the program's own close do not.
    void leavingWithoutOkCancels_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("resposta"); // -1: not asked; 0: No; 1: Yes
        QTest::newRow("program's close") << "close" << -1;
        QTest::newRow("Cancelar") << "Cancelar" << -1;
        QTest::newRow("Esc, Yes") << "Esc" << 1;
        QTest::newRow("title bar, Yes") << "barra" << 1;
        QTest::newRow("Esc, No") << "Esc" << 0;
        QTest::newRow("title bar, No") << "barra" << 0;
    }

    void leavingWithoutOkCancels()
    {
        QFETCH(QString, como);
        QFETCH(int, resposta);
        ScriptedResponder r;
        TfrmConfiguracao frm(m_menu.get());
        frm.show();
        // One folder and one switch are changed so the window has something to discard.
        r.answerPath(m_bkp.path());
        QTest::mouseClick(w<QLabel>(&frm, "Label15"), Qt::LeftButton);
        clica(&frm, "chkRP_PLANO");
        QCOMPARE(m_menu->qryConfig->value(QStringLiteral("RP_PLANO")).toInt(), 1);
        // Clearing earlier records makes the question count below cover only the leaving step; the
        // Yes or No answer is set before that step runs.
        r.clear();
        if (resposta == 1)
            r.answerYes();
        else if (resposta == 0)
            r.answerNo();
        if (como == QLatin1String("close"))
            QVERIFY(frm.close());
        else if (como == QLatin1String("Cancelar"))
            clica(&frm, "Button1");
        else if (como == QLatin1String("Esc"))
            teclaEsc(&frm);
        else
            fechaPelaBarra(&frm);
        // Only Esc and the title bar ask, and exactly once, with the discard question.
        QCOMPARE(r.texts(DialogKind::Question),
                 resposta < 0 ? QStringList() : QStringList{TextoPerguntaDescartar()});
        if (resposta == 0) {
            // the window and the change stay, until "Cancelar"
            QVERIFY(frm.isVisible());
            QVERIFY(w<QCheckBox>(&frm, "chkRP_PLANO")->isChecked());
            QCOMPARE(w<QLineEdit>(&frm, "edtPASTA_BKP")->text(), m_bkp.path());
            clica(&frm, "Button1");
        }
        // However it leaves, the edit is cancelled both in the shared dataset and in the database.
        QVERIFY(!frm.isVisible());
        // no half-made change is left in the row the rest of the program reads
        QCOMPARE(m_menu->qryConfig->state(), Dataset::Browse);
        QCOMPARE(m_menu->qryConfig->value(QStringLiteral("RP_PLANO")).toInt(), 0);
        QCOMPARE(m_menu->qryConfig->value(QStringLiteral("PASTA_BKP")).toString(),
                 QStringLiteral("/antes/bkp"));
        QCOMPARE(armazenado().value(QStringLiteral("RP_PLANO")).toInt(), 0);
        QCOMPARE(armazenado().value(QStringLiteral("PASTA_BKP")).toString(), QStringLiteral("/antes/bkp"));
        // shown again, it starts from the stored row
        frm.show();
        QVERIFY(!w<QCheckBox>(&frm, "chkRP_PLANO")->isChecked());
        QCOMPARE(w<QLineEdit>(&frm, "edtPASTA_BKP")->text(), QStringLiteral("/antes/bkp"));
        // nothing changed: Esc closes unasked
        const qsizetype perguntas = r.texts(DialogKind::Question).size();
        // The question count taken before Esc must not grow: with nothing changed since show, Esc
        // closes without asking.
        teclaEsc(&frm);
        QVERIFY(!frm.isVisible());
        QCOMPARE(r.texts(DialogKind::Question).size(), perguntas);
    }

    void refusedSaveKeepsTheEdit()
    {
        // The server now refuses any row with TG_PLANO other than 0, so the first OK fails while
        // the COM_PLANO change rides along with it.
        QVERIFY(TestDb::exec(
            m_pedido.bancoOrganizacao,
            {QStringLiteral("ALTER TABLE configwmq ADD CONSTRAINT CK_TESTE CHECK (TG_PLANO = 0)")}));
        ScriptedResponder r;
        TfrmConfiguracao frm(m_menu.get());
        frm.show();
        clica(&frm, "chkTG_PLANO");
        clica(&frm, "chkCOM_PLANO");
        clica(&frm, "btnOK");
        // One error message: the fixed prefix followed by the server's own, non-empty text.
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        const QString prefixo = QStringLiteral("Erro ao Atualizar Configurações: ");
        QVERIFY(r.texts(DialogKind::Error).first().startsWith(prefixo));
        QVERIFY(r.texts(DialogKind::Error).first().size() > prefixo.size());
        QVERIFY(frm.isVisible());
        // The refused save keeps the window open in edit with what was typed, and nothing reached
        // the database, so COM_PLANO is still stored as 0.
        QCOMPARE(m_menu->qryConfig->state(), Dataset::Edit);
        QVERIFY(w<QCheckBox>(&frm, "chkTG_PLANO")->isChecked());
        QCOMPARE(armazenado().value(QStringLiteral("COM_PLANO")).toInt(), 0);

        // Unticking TG_PLANO satisfies the constraint; the second OK adds no error (the count
        // stays 1) and stores COM_PLANO as 1.
        clica(&frm, "chkTG_PLANO");
        clica(&frm, "btnOK");
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(!frm.isVisible());
        QCOMPARE(armazenado().value(QStringLiteral("COM_PLANO")).toInt(), 1);
        QCOMPARE(armazenado().value(QStringLiteral("TG_PLANO")).toInt(), 0);
    }
};

// QTEST_MAIN supplies main(), and the .moc include is required because a Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestConfiguracao)
#include "tst_configuracao.moc"
