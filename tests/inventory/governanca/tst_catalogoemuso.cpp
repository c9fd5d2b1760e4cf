// A catalogue row that an activity's governance rows name is not deleted in
// the catalogues window: the refusal is shown and both rows stay.

#include <QTabWidget>
#include <QTest>

#include "Dataset.h"
#include "FixturaGovernanca.h"
#include "ProgramaTeste.h"
#include "uTabelasAuxiliares.h"

// Built on ProgramaTeste, which provisions the database and opens the program. The fixture works
// on that same database through m_pedido.
class TestCatalogoEmUso : public ProgramaTeste
{
    Q_OBJECT

    FixturaGovernanca m_f;

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("govuso")));
        // The fixture attaches to the base just provisioned under "govuso", rather than opening
        // its own.
        QVERIFY(m_f.usar(m_pedido, QStringLiteral("govuso")));
    }

    void cleanupTestCase()
    {
        // The fixture's connection is released before descartar disposes of the provisioned base.
        m_f.org.reset();
        descartar();
    }

    void init()
    {
        // The program is opened without its forms and hidden; the catalogues window is built by
        // the test itself.
        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        nID_Usuario = 1;
    }

    void cleanup() { restaurar(); }

    // Each row gives the tab to select, the name the error message carries, the catalogue as
    // table|key|description, and an INSERT that makes one governance row name the catalogue row
    // through the :ID placeholder.
    void catalogueRowInUseIsNotDeleted_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("catalogo"); // table|key|description
        QTest::addColumn<QString>("uso");      // the activity's row naming :ID

        QTest::newRow("access type")
            << int(TfrmTabelasAuxiliares::pgACE) << "Quem tem Acesso"
            << "acesso|ID_ACESSO|DESC_ACESSO"
            << "INSERT INTO acprocesso (ID_LICENCIADO, ID_PROCESSO, ID_ACESSO) VALUES (1, 21, :ID)";
        QTest::newRow("risk")
            << int(TfrmTabelasAuxiliares::pgRP) << "Risco à Privacidade"
            << "riscoprivacidade|ID_RP|DESC_RP"
            << "INSERT INTO rpprocesso (ID_LICENCIADO, ID_PROCESSO, ID_RP) VALUES (1, 21, :ID)";
        QTest::newRow("measure")
            << int(TfrmTabelasAuxiliares::pgMS) << "Medida de Segurança"
            << "medidaseguranca|ID_MS|DESC_MS"
            << "INSERT INTO msprocesso (ID_LICENCIADO, ID_PROCESSO, ID_MS) VALUES (1, 21, :ID)";
        // This row names the measure through a risk of an activity: the SELECT copies the single
        // rpprocesso row the test leaves in place (activity 22, risk 41), so exactly one
        // medidasrpprocesso row is made.
        QTest::newRow("measure of a risk")
            << int(TfrmTabelasAuxiliares::pgMS) << "Medida de Segurança"
            << "medidaseguranca|ID_MS|DESC_MS"
            << "INSERT INTO medidasrpprocesso (ID_LICENCIADO, ID_RPPROCESSO, ID_MS) "
               "SELECT 1, ID_RPPROCESSO, :ID FROM rpprocesso";
        QTest::newRow("legal basis")
            << int(TfrmTabelasAuxiliares::pgBL) << "Base Legal"
            << "baseslegais|ID_BL|DESC_BL"
            << "INSERT INTO blprocesso (ID_LICENCIADO, ID_PROCESSO, ID_BL) VALUES (1, 21, :ID)";
        QTest::newRow("transfer guarantee")
            << int(TfrmTabelasAuxiliares::pgGT) << "Garantia de Transferência"
            << "garantiatransferencia|ID_GT|DESC_GT"
            << "INSERT INTO gtprocesso (ID_LICENCIADO, ID_PROCESSO, ID_GT) VALUES (1, 21, :ID)";
        QTest::newRow("principle")
            << int(TfrmTabelasAuxiliares::pgPT) << "Princípio"
            << "principiostratamento|ID_PT|DESC_PT"
            << "INSERT INTO ptprocesso (ID_LICENCIADO, ID_PROCESSO, ID_PT) VALUES (1, 21, :ID)";
        QTest::newRow("data-subject right")
            << int(TfrmTabelasAuxiliares::pgDT) << "Direito do Titular"
            << "direitostitular|ID_DT|DESC_DT"
            << "INSERT INTO dtprocesso (ID_LICENCIADO, ID_PROCESSO, ID_DT) VALUES (1, 21, :ID)";
    }

    void catalogueRowInUseIsNotDeleted()
    {
        QFETCH(int, pagina);
        QFETCH(QString, nome);
        QFETCH(QString, catalogo);
        QFETCH(QString, uso);
        // Example: "acesso|ID_ACESSO|DESC_ACESSO" gives table acesso, key ID_ACESSO and
        // description DESC_ACESSO.
        const QStringList c = catalogo.split(u'|');
        const QString tabela = c.at(0), chave = c.at(1), descricao = c.at(2);
        // medidasrpprocesso is emptied before rpprocesso because its rows point at rpprocesso
        // rows. One risk row is then put back, and each catalogue gets row 991 to be named and row
        // 992 left free.
        QVERIFY(m_f.sql(
            {QStringLiteral("DELETE FROM medidasrpprocesso"), QStringLiteral("DELETE FROM rpprocesso"),
             QStringLiteral("INSERT INTO rpprocesso (ID_LICENCIADO, ID_PROCESSO, ID_RP) VALUES (1, 22, 41)"),
             QStringLiteral("INSERT INTO %1 (%2, ID_LICENCIADO, %3) VALUES (991, 1, 'EM USO'), "
                            "(992, 1, 'LIVRE')")
                 .arg(tabela, chave, descricao)}));
        // Binds ID to 991, so the governance row names the 'EM USO' entry.
        QVERIFY2(m_f.org->exec(uso, {{QStringLiteral("ID"), 991}}), qPrintable(m_f.org->lastError()));
        // section(' ', 2, 2) takes the third space-separated word, the table after "INSERT INTO":
        // e.g. acprocesso or medidasrpprocesso. The count looks for the catalogue's key column in
        // that table.
        const QString linhasDoUso =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 991").arg(uso.section(u' ', 2, 2), chave);
        QCOMPARE(m_f.conta(linhasDoUso), 1);

        // The responder answers the program's dialogs and records their texts; answerYes is queued
        // before each Excluir click, so the delete question is accepted.
        ScriptedResponder r;
        TfrmTabelasAuxiliares frm;
        frm.show();
        // The tab is switched before dataset(pagina) and locate, so Excluir acts on that page's
        // current row.
        w<QTabWidget>(&frm, "pgcTabelas")->setCurrentIndex(pagina);
        Dataset *qry = frm.dataset(pagina);
        QVERIFY(qry->locate(descricao, QStringLiteral("EM USO")));
        r.answerYes();
        clica(&frm, "spbExcluir");
        // One error dialog: the refusal, after the accepted question.
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        const QString erro = r.texts(DialogKind::Error).first();
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao Excluir ") + nome + QStringLiteral(": ")),
                 qPrintable(erro));
        // "Erro ao Excluir " is 16 characters and ": " is 2, so requiring more than nome plus 20
        // means at least 3 characters of the server's reason follow the prefix.
        QVERIFY(erro.size() > nome.size() + 20); // the server's reason follows
        // After the refusal, the current row is still the used entry, and both it and its
        // governance row remain in the database.
        QVERIFY(qry->locate(descricao, QStringLiteral("EM USO")));
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 991").arg(tabela, chave)), 1);
        QCOMPARE(m_f.conta(linhasDoUso), 1);

        // a row nothing names goes
        QVERIFY(qry->locate(descricao, QStringLiteral("LIVRE")));
        // The free row is deleted after a yes; the error count staying at 1 shows no new error
        // dialog was recorded.
        r.answerYes();
        clica(&frm, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 992").arg(tabela, chave)), 0);
        frm.close();

        // Rows of the using table are deleted before catalogue row 991 they name, so each data row
        // starts without 991 in use.
        QVERIFY(m_f.sql({QStringLiteral("DELETE FROM %1").arg(uso.section(u' ', 2, 2)),
                         QStringLiteral("DELETE FROM %1 WHERE %2 = 991").arg(tabela, chave)}));
    }
};

QTEST_MAIN(TestCatalogoEmUso)
#include "tst_catalogoemuso.moc"
