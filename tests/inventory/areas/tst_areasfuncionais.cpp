// Functional areas: the default "GERAL", new and edited rows, the deletion with
// everything that hangs off it, and the current functional area, business area
// and activity that other windows read by id.

#include "InventarioTeste.h"

#include <QSignalSpy>
#include <QTest>

#include "AreasFuncionais.h"
#include "AreasNegocio.h"
#include "Clock.h"
#include "Configuracao.h"
#include "Dataset.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAreas.h"

// init gives each test an empty inventory and a fresh controller ALFA, opened at level 1. The
// clock is fixed for the whole class so stored dates can be compared exactly.
class TestAreasFuncionais : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    // Key of the controller made by init; it is new for every test.
    int m_ctl = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_base.preparar(QStringLiteral("areasfunc")));
        // The seal key is put in the environment and the configuration reloaded so the program
        // reads the new value.
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo das areas funcionais");
        Configuracao::recarregar();
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
    }

    void cleanupTestCase()
    {
        // The fixed clock is cleared before the databases are dropped.
        Clock::setNow({});
        m_base.descartar();
    }

    void init()
    {
        // The inventory is cleared before ALFA is made, so no row of an earlier test hangs off the
        // new controller.
        m_base.limparInventario();
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));
        m_base.abrirControlador(m_ctl, 1);
    }

    // A controller without functional areas gets exactly one, "GERAL", and every
    // business area of it goes under it; the next time nothing is created.
    void defaultArea()
    {
        // Both areas get a NULL department, so these are the two that must move under GERAL.
        const int a = m_base.area(m_ctl, 0, QStringLiteral("COMPRAS"));
        const int b = m_base.area(m_ctl, 0, QStringLiteral("VENDAS"));
        const int outro = m_base.controlador(QStringLiteral("BETA"));
        // BETA's area already has a department, so it must be left where it is.
        const int alheia =
            m_base.area(outro, m_base.departamento(outro, QStringLiteral("X")), QStringLiteral("Z"));

        QString erro;
        // The first call creates GERAL and returns its key; erro holds the reason when the result
        // is not positive.
        const int geral = GarantirAreaFuncionalGeral(*m_base.org, m_ctl, &erro);
        QVERIFY2(geral > 0, qPrintable(erro));
        const RegistroInventario r = Inventario::areaFuncional(geral);
        QCOMPARE(r.texto(QStringLiteral("NOME_DEP")), QStringLiteral("GERAL"));
        QCOMPARE(r.texto(QStringLiteral("RESP_DEP")), QStringLiteral("GESTOR DE ÁREA"));
        // All three dates are the fixed clock's day at midnight, not the clock's time of day.
        for (const char *c : {"DTACAD_DEP", "DTAEDI_DEP", "DTAREV_DEP"})
            QCOMPARE(r.valor(QString::fromLatin1(c)).toDateTime(),
                     QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        // Only ALFA's two moved areas are counted; BETA's area is not.
        QCOMPARE(r.inteiro(QStringLiteral("TOTAL_LOTEMAP")), 2);
        for (int area : {a, b})
            QCOMPARE(m_base.conta(QStringLiteral("SELECT ID_DEP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                                  {{QStringLiteral("A"), area}}),
                     geral);
        QVERIFY(m_base.conta(QStringLiteral("SELECT ID_DEP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                             {{QStringLiteral("A"), alheia}}) != geral);

        // Neither ALFA, which now has GERAL, nor BETA, which has X, gets another area, so both
        // calls return 0. The count of 2 (GERAL plus X) confirms nothing new was made.
        QCOMPARE(GarantirAreaFuncionalGeral(*m_base.org, m_ctl), 0);
        QCOMPARE(GarantirAreaFuncionalGeral(*m_base.org, outro), 0);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM departamento")), 2);
    }

    // "Novo" and " Editar" of the area read by key; an empty name is stored.
    void newAndEdit()
    {
        Dataset area(m_base.org.get());
        ConfigurarAreaFuncional(area);
        // Reopens the dataset on one key; a null key opens it empty, ready to append to.
        const auto ler = [&](const QVariant &id) {
            area.close();
            area.setParam(kParamAreaFuncional, id);
            return area.open();
        };
        QVERIFY(ler(QVariant()) && area.append());
        QVERIFY(NovaAreaFuncional(area, m_ctl));
        // The key is read after applyUpdates, once the dataset holds the key the database
        // assigned.
        QVERIFY(area.post() && area.applyUpdates());
        const int id = area.value(QStringLiteral("ID_DEP")).toInt();
        QCOMPARE(m_base.conta(QStringLiteral(
                                  "SELECT COUNT(*) FROM departamento WHERE ID_DEP = :D AND NOME_DEP IS NULL "
                                  "AND ID_CONTROLADOR = :C AND DATE(DTACAD_DEP) = '2026-03-10'"),
                              {{QStringLiteral("D"), id}, {QStringLiteral("C"), m_ctl}}),
                 1);
        // The clock is moved forward before the edit so the edit date differs from the creation
        // date. It is put back afterwards for the steps that follow.
        Clock::setNow([] { return QDateTime(QDate(2026, 4, 1), QTime(8, 0)); });
        QVERIFY(ler(id) && area.edit());
        QVERIFY(EditarAreaFuncional(area));
        area.setValue(QStringLiteral("NOME_DEP"), QStringLiteral("FINANCEIRO"));
        QVERIFY(area.post() && area.applyUpdates());
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
        const RegistroInventario r = Inventario::areaFuncional(id);
        QCOMPARE(r.texto(QStringLiteral("NOME_DEP")), QStringLiteral("FINANCEIRO"));
        // The edit date follows the moved clock, while the creation date keeps the original day.
        QCOMPARE(r.data(QStringLiteral("DTAEDI_DEP")), QDate(2026, 4, 1));
        QCOMPARE(r.data(QStringLiteral("DTACAD_DEP")), QDate(2026, 3, 10));
    }

    // Deleting a functional area takes its business areas, their activities and
    // details and their twins; nothing of it is left; the audit entry names it.
    void deleteFunctionalArea()
    {
        // RH gets two areas, each with a twin and a complete activity; TI's SUPORTE is the one
        // that must survive.
        const int rh = m_base.departamento(m_ctl, QStringLiteral("RH"));
        const int ti = m_base.departamento(m_ctl, QStringLiteral("TI"));
        QList<int> areas;
        for (const QString &t : {QStringLiteral("FOLHA"), QStringLiteral("PONTO")}) {
            const int area = m_base.area(m_ctl, rh, t);
            QVERIFY(GravarGemeoWhy(*m_base.org, area) > 0);
            m_base.atividadeCompleta(area);
            areas << area;
        }
        const int fica = m_base.area(m_ctl, ti, QStringLiteral("SUPORTE"));
        QVERIFY(GravarGemeoWhy(*m_base.org, fica) > 0);
        m_base.atividadeCompleta(fica);
        // The current area is put inside RH so the deletion's effect on the selection can be
        // checked.
        QVERIFY(InventarioAtual::instancia().definirArea(areas.at(0)));
        m_base.limparLog();

        QString erro;
        Sessao::definirNivel(2);
        // At level 2 the deletion is refused with the permission text, and nothing is deleted.
        QVERIFY(!ExcluirAreaFuncional(*m_base.org, rh, &erro));
        QCOMPARE(erro, TextosAreas::SEM_PERMISSAO);
        Sessao::definirNivel(1);
        QVERIFY2(ExcluirAreaFuncional(*m_base.org, rh, &erro), qPrintable(erro));

        // What is left is only TI's side: one department, one area, one activity, its six pillar
        // details, one row in each governance table and SUPORTE's twin.
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM departamento")), 1);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM lotemapeamento")), 1);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso")), 1);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados")), 6);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM blprocesso")), 1);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h")), 1);
        // No area is left pointing at a department that no longer exists.
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM lotemapeamento L LEFT JOIN departamento D "
                                             "ON D.ID_DEP = L.ID_DEP WHERE D.ID_DEP IS NULL")),
                 0);
        // Exactly one entry. Its detail is the controller name and the department name joined by a
        // carriage return.
        QCOMPARE(m_base.logs(), QStringList{QStringLiteral("DEPARTAMENTO|EXCLUIU: ALFA\rRH")});
        // The controller stays in the selection, while functional area, area and activity fall
        // back to 0.
        QCOMPARE(InventarioAtual::instancia().capturar(), (SelecaoInventario{m_ctl, 0, 0, 0}));

        // gone, or another controller's: nothing to delete
        QVERIFY(!ExcluirAreaFuncional(*m_base.org, rh, &erro));
        // RH is already gone, so a second attempt reports the missing-department text.
        QCOMPARE(erro, TextosAreas::SEM_DEPARTAMENTO);
        const int outro = m_base.controlador(QStringLiteral("BETA"));
        const int alheio = m_base.departamento(outro, QStringLiteral("RH"));
        // BETA's department is refused while ALFA is open, and its row stays.
        QVERIFY(!ExcluirAreaFuncional(*m_base.org, alheio, &erro));
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM departamento WHERE ID_DEP = :D"),
                              {{QStringLiteral("D"), alheio}}),
                 1);
    }

    // Work of several rows runs in one transaction: a step the database
    // refuses at the end undoes the steps before it, and its text comes back.
    void aRefusedStepUndoesTheWhole_data()
    {
        QTest::addColumn<int>("caso");
        // Used as the trigger's timing and table clause.
        QTest::addColumn<QString>("gatilho"); // the step refused
        QTest::newRow("functional area deleted, its own row refused")
            << 0 << QStringLiteral("BEFORE DELETE ON departamento");
        QTest::newRow("business area deleted, the renumbering refused")
            << 1 << QStringLiteral("BEFORE UPDATE ON lotemapeamento");
        QTest::newRow("default functional area made, moving the areas refused")
            << 2 << QStringLiteral("BEFORE UPDATE ON lotemapeamento");
    }

    void aRefusedStepUndoesTheWhole()
    {
        QFETCH(int, caso);
        QFETCH(QString, gatilho);
        Sessao::definirNivel(1);
        // Case 2 needs areas without a department so that GarantirAreaFuncionalGeral has rows to
        // move.
        const int rh = caso == 2 ? 0 : m_base.departamento(m_ctl, QStringLiteral("RH"));
        QList<int> areas;
        for (const QString &t : {QStringLiteral("FOLHA"), QStringLiteral("PONTO")}) {
            // ORDEM 1 and 2 make any renumbering or move change the ORDEM sum that retrato
            // records.
            const int area = m_base.area(m_ctl, rh, t, {{QStringLiteral("ORDEM"), areas.size() + 1}});
            QVERIFY(GravarGemeoWhy(*m_base.org, area) > 0);
            m_base.atividadeCompleta(area);
            areas << area;
        }
        const QStringList tabelas{QStringLiteral("departamento"), QStringLiteral("lotemapeamento"),
                                  QStringLiteral("loteprocesso"), QStringLiteral("mapeamentodados"),
                                  QStringLiteral("subgrupo5w2h")};
        // Row counts of five tables plus the ORDEM sum, so a partial change to any of them alters
        // the list.
        auto retrato = [&] {
            QList<int> r;
            for (const QString &t : tabelas)
                r << m_base.conta(QStringLiteral("SELECT COUNT(*) FROM ") + t);
            r << m_base.conta(QStringLiteral("SELECT COALESCE(SUM(ORDEM), 0) FROM lotemapeamento"));
            return r;
        };
        const QList<int> antes = retrato();
        // The trigger refuses every row of the chosen event with SQLSTATE 45000 and a message the
        // returned error must contain.
        m_base.exec(
            QStringLiteral("CREATE TRIGGER tst_recusa_passo ") + gatilho +
            QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'passo recusado'"));
        QString erro;
        bool ok = true;
        switch (caso) {
        case 0:
            ok = ExcluirAreaFuncional(*m_base.org, rh, &erro);
            break;
        case 1:
            ok = ExcluirAreaNegocio(*m_base.org, areas.at(0), &erro);
            break;
        default:
            ok = GarantirAreaFuncionalGeral(*m_base.org, m_ctl, &erro) > 0;
            break;
        }
        // Dropped before the checks, so a failed check does not leave the trigger for the next
        // data row.
        m_base.exec(QStringLiteral("DROP TRIGGER tst_recusa_passo"));
        QVERIFY(!ok);
        QVERIFY2(erro.contains(QStringLiteral("passo recusado")), qPrintable(erro));
        // The same snapshot as before means the steps that ran before the refused one were rolled
        // back.
        QCOMPARE(retrato(), antes);
        // After the failure the transaction is closed, not left open on the connection.
        QVERIFY(!m_base.org->inTransaction());
    }

    // The current rows by id: an activity brings its business area and
    // functional area; another functional area forgets the rows below it;
    // another controller's rows are refused; a captured selection stays as it
    // was; opening another controller forgets everything.
    void currentRows()
    {
        InventarioAtual &atual = InventarioAtual::instancia();
        const int rh = m_base.departamento(m_ctl, QStringLiteral("RH"));
        const int ti = m_base.departamento(m_ctl, QStringLiteral("TI"));
        const int folha = m_base.area(m_ctl, rh, QStringLiteral("FOLHA"));
        const int ponto = m_base.area(m_ctl, rh, QStringLiteral("PONTO"));
        const int atv = m_base.atividade(folha, QStringLiteral("Pagamento"), QStringLiteral("Pagar"),
                                         {{QStringLiteral("ID_AGENTE"), 3}});
        // Counts emissions of mudou to check when the selection reports a change.
        QSignalSpy mudou(&atual, &InventarioAtual::mudou);

        // Setting only the activity fills in its area and functional area, with one signal.
        QVERIFY(atual.definirAtividade(atv));
        QCOMPARE(atual.capturar(), (SelecaoInventario{m_ctl, rh, folha, atv}));
        // A copy: later changes to the selection must not alter it.
        const SelecaoInventario janela = atual.capturar();
        QCOMPARE(mudou.count(), 1);

        // Choosing the functional area already selected keeps the activity and emits nothing.
        QVERIFY(atual.definirAreaFuncional(rh)); // the same: keeps the rows below
        QCOMPARE(atual.atividade(), atv);
        QCOMPARE(mudou.count(), 1);
        QVERIFY(atual.definirArea(ponto));
        QCOMPARE(atual.capturar(), (SelecaoInventario{m_ctl, rh, ponto, 0}));
        // A different functional area clears both the area and the activity.
        QVERIFY(atual.definirAreaFuncional(ti));
        QCOMPARE(atual.capturar(), (SelecaoInventario{m_ctl, ti, 0, 0}));
        QCOMPARE(janela, (SelecaoInventario{m_ctl, rh, folha, atv}));

        const int outro = m_base.controlador(QStringLiteral("BETA"));
        const int alheio = m_base.departamento(outro, QStringLiteral("X"));
        const int alheia = m_base.area(outro, alheio, QStringLiteral("Y"));
        // BETA's department, area and activity, and a key that does not exist, are all refused,
        // and the selection stays as it was.
        QVERIFY(!atual.definirAreaFuncional(alheio));
        QVERIFY(!atual.definirArea(alheia));
        QVERIFY(!atual.definirAtividade(m_base.atividade(alheia, QStringLiteral("Z"), QVariant())));
        QVERIFY(!atual.definirAtividade(999999));
        QCOMPARE(atual.capturar(), (SelecaoInventario{m_ctl, ti, 0, 0}));

        // what the reports read of the activity by id
        const RegistroInventario r = Inventario::atividade(janela.atividade);
        // Agent 3 is read as this text; agent 4 and a NULL agent give empty text.
        QCOMPARE(r.texto(QStringLiteral("AGENTE")), QStringLiteral("CONTROLADOR CONJUNTO"));
        QCOMPARE(r.texto(QStringLiteral("FINALIDADE")), QStringLiteral("Pagar"));
        QCOMPARE(Inventario::textoAgente(4), QString());
        QCOMPARE(Inventario::textoAgente(QVariant()), QString());

        // Reading another controller clears the whole selection.
        ControladorAtual::instancia().ler(outro);
        QCOMPARE(atual.capturar(), SelecaoInventario{});
    }
};

QTEST_MAIN(TestAreasFuncionais)
#include "tst_areasfuncionais.moc"
