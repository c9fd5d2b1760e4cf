// The support group's agenda: a member's actions of the diagnostic item at hand.

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "ComiteTeste.h"
#include "Dataset.h"
#include "uAgendaApoio.h"

class TestAgendaApoio : public ComiteTeste
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This runs once before any test, and a failed provisioning here makes Qt Test skip every
        // test in the program.
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("agendaapoio")));
    }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaComite(); }

    // The count of unexpected dialogs is taken before restaurar so that it covers only this test.
    // The comparison comes last because a failing QCOMPARE returns at once, and restaurar must run
    // either way.
    void cleanup()
    {
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    void agenda()
    {
        // Both members belong to the open controller. Only g's actions in lot 7 are counted later.
        const int g = membro(m_ctl, {QStringLiteral("RESPONSAVEL"), 1, 0});
        const int outro = membro(m_ctl, {QStringLiteral("OUTRO"), 2, 0});
        // The form gets a dataset of lot 7's items that has not been opened yet, so the first show
        // runs before any item row exists.
        Dataset item(m_menu->fdConn);
        item.setSql(QStringLiteral("SELECT * FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :L"));
        item.setParam(QStringLiteral("L"), 7);
        frmAgendaApoio->setItemDiagnostico(&item);
        auto *total = w<QLabel>(frmAgendaApoio, "lblTotal");

        // No diagnostics yet: the query runs on the empty table.
        frmAgendaApoio->show();
        // The total has three digits, so zero reads "000" and two reads "002".
        QCOMPARE(total->text(), QStringLiteral("000"));
        QCOMPARE(m_r->texts(), QStringList());
        clica(frmAgendaApoio, "spbOk");
        QVERIFY(!frmAgendaApoio->isVisible());

        for (int lote : {7, 8})
            execOrg(QStringLiteral(
                        "INSERT INTO lotediagnostico (ID_LOTEDIAGNOSTICO, ID_CONTROLADOR) VALUES (:L, :C)"),
                    {{QStringLiteral("L"), lote}, {QStringLiteral("C"), m_ctl}});
        // Each call inserts one action for a lot and a member. The end date and the responsible
        // text are the same for every action.
        const auto acao = [&](int lote, int membroId, const char *ini, const char *sug) {
            execOrg(
                QStringLiteral("INSERT INTO itemdiagnostico (ID_LOTEDIAGNOSTICO, ID_GRUPOAPOIO, "
                               "INIACAO_DIAGNOSTICO, FIMACAO_DIAGNOSTICO, DESCSUG_DIAGNOSTICO, "
                               "RESPACAO_DIAGNOSTICO) VALUES (:L, :G, :I, '2030-01-01', :S, 'RESPONSAVEL')"),
                {{QStringLiteral("L"), lote},
                 {QStringLiteral("G"), membroId},
                 {QStringLiteral("I"), QString::fromLatin1(ini)},
                 {QStringLiteral("S"), QString::fromLatin1(sug)}});
        };
        // SEGUNDA is inserted first but has the later start date. The expected order PRIMEIRA,
        // SEGUNDA therefore follows start date, not insertion order.
        acao(7, g, "2025-03-01", "SEGUNDA");
        acao(7, g, "2025-01-01", "PRIMEIRA");
        // This action is in the same lot but belongs to another member, and the next one belongs
        // to g in lot 8. Neither counts, so the total is 2.
        acao(7, outro, "2025-01-01", "DE OUTRO");
        acao(8, g, "2025-01-01", "OUTRO LOTE");
        QVERIFY(item.open());
        // The cursor rests on an item of member g, whose name the form shows as responsible.
        QVERIFY(item.locate(QStringLiteral("DESCSUG_DIAGNOSTICO"), QStringLiteral("SEGUNDA")));
        frmAgendaApoio->show();
        QCOMPARE(total->text(), QStringLiteral("002"));
        QCOMPARE(w<QLabel>(frmAgendaApoio, "lblResponsavel")->text(), QStringLiteral("RESPONSAVEL"));
        QStringList sugestoes;
        for (auto *m : frmAgendaApoio->findChildren<QPlainTextEdit *>(QStringLiteral("mmSugestao"))) {
            QVERIFY(m->isReadOnly());
            sugestoes << m->toPlainText();
        }
        QCOMPARE(sugestoes, (QStringList{QStringLiteral("PRIMEIRA"), QStringLiteral("SEGUNDA")}));
        clica(frmAgendaApoio, "spbOk");
        // The form is detached before the stack dataset it points to goes out of scope.
        frmAgendaApoio->setItemDiagnostico(nullptr);
    }
};

QTEST_MAIN(TestAgendaApoio)
#include "tst_agendaapoio.moc"
