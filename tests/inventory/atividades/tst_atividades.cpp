// Activities of a business area: the display order, the deletion with what
// hangs off the activity, a new activity with its WHY item and default
// measures, the checks, and the current activity's data sets.

#include "../areas/InventarioTeste.h"

#include <QTest>

#include "Atividades.h"
#include "Clock.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "Sessao.h"
#include "TextosAtividades.h"

// Every test function runs on one database prepared in initTestCase, and init wipes the inventory
// and measures before each one. init then opens controller ALFA with department RH and area FOLHA,
// so each test starts from an area with no activities.
class TestAtividades : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    // Keys of ALFA, RH and FOLHA as init found or recreated them; they can change between test
    // functions, so tests read them only after init.
    int m_ctl = 0;
    int m_dep = 0;
    int m_area = 0;

    // ORDEM of the area's activities by key.
    QList<int> ordens(int area)
    {
        // Stays empty when the query fails, so a comparison against an expected list then fails
        // rather than passing silently.
        QList<int> out;
        // Sorted by key, not by ORDEM, so the list lines up with the order the test created the
        // activities in. The stored numbers can then be checked position by position.
        const std::optional<SqlRows> lidas = m_base.org->rows(
            QStringLiteral("SELECT ORDEM FROM loteprocesso WHERE ID_LOTEMAP = :A ORDER BY ID_PROCESSO"),
            {{QStringLiteral("A"), area}});
        for (const QVariant &v : lidas ? lidas->column(0) : QVariantList())
            out << v.toInt();
        return out;
    }

    // Number of rows of the named table that reference the activity key; the tests pass only fixed
    // table names.
    int conta(const QString &tabela, int atv)
    {
        // The table name is spliced into the statement text with arg(), because a bound parameter
        // can only stand for a value, not for a table name.
        return m_base.conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_PROCESSO = :P").arg(tabela),
                            {{QStringLiteral("P"), atv}});
    }

    // The area's WHY subgroup, linked as the business-area window does.
    int gemeo(int area, const QString &titulo)
    {
        // A new subgroup in group 3, which the tests treat as WHY, under tenant 1 and titled as
        // given. The area is then pointed at it so new activities inherit it.
        const int sub =
            m_base.inserir(QStringLiteral("subgrupo5w2h"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                            {QStringLiteral("ID_GRUPO5W2H"), 3},
                                                            {QStringLiteral("DESC_SUBGRUPO5W2H"), titulo}});
        // Without this link NovaAtividade leaves ID_SUBGRUPO5W2H null, as the second half of
        // newActivityDefaults checks.
        m_base.exec(QStringLiteral("UPDATE lotemapeamento SET ID_SUBGRUPO5W2H = :S WHERE ID_LOTEMAP = :A"),
                    {{QStringLiteral("S"), sub}, {QStringLiteral("A"), area}});
        return sub;
    }

    // Inserts a security measure of tenant 1 and returns its key; padrao marks it as one copied
    // onto every new activity.
    int medida(const QString &nome, bool padrao)
    {
        // DET_MS is the name plus " det", the shape that newActivitySaved matches with LIKE
        // 'PADRÃO%det' on the copied detail.
        return m_base.inserir(QStringLiteral("medidaseguranca"),
                              {{QStringLiteral("ID_LICENCIADO"), 1},
                               {QStringLiteral("DESC_MS"), nome},
                               {QStringLiteral("DET_MS"), nome + QStringLiteral(" det")},
                               {QStringLiteral("PADRAO_MS"), padrao ? 1 : 0}});
    }

    // The new-activity dialog's typing.
    void preencher(Dataset &ds, const QString &titulo)
    {
        // Name and purpose are the two fields the dialog asks for; the purpose is derived from the
        // title, so newActivitySaved can predict the WHY item's detail.
        ds.setValue(QStringLiteral("TITULO_PROCESSO"), titulo);
        ds.setValue(QStringLiteral("FINALIDADE_PROCESSO"), QStringLiteral("Finalidade de ") + titulo);
    }

private slots:
    void initTestCase()
    {
        // The database is prepared once for the whole run under the prefix "atividades"; if that
        // fails every test is skipped.
        QVERIFY(m_base.preparar(QStringLiteral("atividades")));
        // A fixed clock at 09:30 makes the creation, edit and review dates that NovaAtividade
        // fills in predictable.
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
    }

    // Undoes initTestCase and the shared activity data in reverse order: clock first, then the
    // activity singleton, then the database it used.
    void cleanupTestCase()
    {
        Clock::setNow({});
        DadosAtividade::instancia().fechar();
        m_base.descartar();
    }

    // Runs before each test function, so every test gets the same clean area and controller.
    void init()
    {
        // Drops the refusal trigger in case newActivityRefused stopped before its own DROP;
        // otherwise every later insert into msprocesso would fail.
        m_base.exec(QStringLiteral("DROP TRIGGER IF EXISTS recusa_teste"));
        m_base.limparInventario();
        m_base.exec(QStringLiteral("DELETE FROM medidaseguranca"));
        // controlador, departamento and area return keys by name, recreating rows that
        // limparInventario removed.
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));
        m_dep = m_base.departamento(m_ctl, QStringLiteral("RH"));
        m_area = m_base.area(m_ctl, m_dep, QStringLiteral("FOLHA"));
        // With ALFA open, activities of any other controller are treated as foreign by
        // MoverAtividade, NovaAtividade and AbrirAtividade.
        m_base.abrirControlador(m_ctl, 1);
    }

    // ---------------------------------------------------------------- order

    // A move exchanges the row with its neighbour; the ends stay; numbers stay
    // unique, also where two rows shared a number.
    void moves_data()
    {
        // Stored ORDEM values, one per activity, in creation order.
        QTest::addColumn<QList<int>>("antes");
        // Index into antes of the activity to move.
        QTest::addColumn<int>("linha"); // by key order
        // -1 moves the row up in the display order and +1 moves it down.
        QTest::addColumn<int>("passo");
        // Expected ORDEM values afterwards, again in creation order.
        QTest::addColumn<QList<int>>("depois");
        // Moving the first row up is a no-op, not a wrap to the end; the call still succeeds.
        QTest::newRow("first up") << QList<int>{1, 2, 3} << 0 << -1 << QList<int>{1, 2, 3};
        // Likewise the last row moving down keeps every number.
        QTest::newRow("last down") << QList<int>{1, 2, 3} << 2 << 1 << QList<int>{1, 2, 3};
        QTest::newRow("middle up") << QList<int>{1, 2, 3} << 1 << -1 << QList<int>{2, 1, 3};
        // With distinct numbers the two stored values are exchanged as they are, so the gap
        // between 5 and 9 survives.
        QTest::newRow("first down with a gap") << QList<int>{1, 5, 9} << 0 << 1 << QList<int>{5, 1, 9};
        // Ties are numbered first: display order id0, id1, id2 gets 1, 2, 3. Moving id1 up then
        // swaps it with id0, giving {2, 1, 3}.
        QTest::newRow("equal numbers") << QList<int>{1, 1, 2} << 1 << -1 << QList<int>{2, 1, 3};
        // All zeros sort by key and are numbered 1, 2, 3; moving id2 up swaps it with id1, so the
        // result is {1, 3, 2}.
        QTest::newRow("no numbers") << QList<int>{0, 0, 0} << 2 << -1 << QList<int>{1, 3, 2};
    }
    void moves()
    {
        QFETCH(QList<int>, antes);
        QFETCH(int, linha);
        QFETCH(int, passo);
        QFETCH(QList<int>, depois);
        // Keys of the created activities, in the same order as antes.
        QList<int> ids;
        for (int i = 0; i < antes.size(); ++i)
            ids << m_base.atividade(m_area, QStringLiteral("Atividade %1").arg(i), QVariant(),
                                    {{QStringLiteral("ORDEM"), antes.at(i)}});
        QString erro;
        // The error text is printed only when the move is refused, to explain the failure.
        QVERIFY2(MoverAtividade(*m_base.org, ids.at(linha), passo, &erro), qPrintable(erro));
        // Read back by key order, matching the layout of depois.
        QCOMPARE(ordens(m_area), depois);
    }

    // The order is numbered from what is stored, gaps closed, in display order;
    // another controller's activity does not move.
    void renumberAndForeignActivity()
    {
        // Display order is by ORDEM, then key, so B(3), C(3), A(7) become 1, 2, 3. Read by key
        // that is A=3, B=1, C=2, hence {3, 1, 2}.
        const int a =
            m_base.atividade(m_area, QStringLiteral("A"), QVariant(), {{QStringLiteral("ORDEM"), 7}});
        m_base.atividade(m_area, QStringLiteral("B"), QVariant(), {{QStringLiteral("ORDEM"), 3}});
        m_base.atividade(m_area, QStringLiteral("C"), QVariant(), {{QStringLiteral("ORDEM"), 3}});
        QVERIFY(AtualizarOrdem(*m_base.org, m_area));
        QCOMPARE(ordens(m_area), (QList<int>{3, 1, 2}));

        // A second controller whose rows ALFA must not be able to touch.
        const int outro = m_base.controlador(QStringLiteral("BETA"));
        const int areaOutro =
            m_base.area(outro, m_base.departamento(outro, QStringLiteral("X")), QStringLiteral("X"));
        const int dele =
            m_base.atividade(areaOutro, QStringLiteral("D"), QVariant(), {{QStringLiteral("ORDEM"), 1}});
        m_base.atividade(areaOutro, QStringLiteral("E"), QVariant(), {{QStringLiteral("ORDEM"), 2}});
        QString erro;
        // The activity exists but belongs to BETA, so the move is refused as not found. Being
        // refused by controller, not by existence, keeps other controllers' keys hidden.
        QVERIFY(!MoverAtividade(*m_base.org, dele, 1, &erro));
        QCOMPARE(erro, TextosAtividades::ATIVIDADE_NAO_ENCONTRADA);
        // The foreign area's numbers are unchanged, so a refused move writes nothing.
        QCOMPARE(ordens(areaOutro), (QList<int>{1, 2}));
        // a now holds number 3, the last place, so moving it up is an ordinary move inside ALFA's
        // area and must succeed.
        QVERIFY(MoverAtividade(*m_base.org, a, -1));
    }

    // ---------------------------------------------------------------- deletion

    // Everything that hangs off the activity goes with it, the WHY item it
    // mapped too; the rest of the area is numbered 1..n; one audit entry.
    void deleteCascades()
    {
        // The activities carry this subgroup so that deleting one can find its own WHY item under
        // it.
        const int sub = gemeo(m_area, QStringLiteral("FOLHA"));
        // ORDEM 2, 5 and 9 leave gaps, so the renumbering after the deletion can be seen.
        const int atv =
            m_base.atividade(m_area, QStringLiteral("Pagamento"), QStringLiteral("Pagar"),
                             {{QStringLiteral("ORDEM"), 2}, {QStringLiteral("ID_SUBGRUPO5W2H"), sub}});
        const int outra =
            m_base.atividade(m_area, QStringLiteral("Admissão"), QStringLiteral("Admitir"),
                             {{QStringLiteral("ORDEM"), 5}, {QStringLiteral("ID_SUBGRUPO5W2H"), sub}});
        m_base.atividade(m_area, QStringLiteral("Férias"), QStringLiteral("Ferias"),
                         {{QStringLiteral("ORDEM"), 9}});
        // Creates a WHY item in group 3 under the area's subgroup, named as given, and returns its
        // key.
        auto why = [&](const QString &nome) {
            return m_base.inserir(QStringLiteral("item5w2h"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                               {QStringLiteral("ID_GRUPO5W2H"), 3},
                                                               {QStringLiteral("ID_SUBGRUPO5W2H"), sub},
                                                               {QStringLiteral("DESC_ITEM5W2H"), nome}});
        };
        const int seu = why(QStringLiteral("Pagamento"));
        // The surviving activity maps its own WHY item, which must outlive the deletion of atv.
        m_base.mapeamento(outra, 3, QStringLiteral("por que"), 1, why(QStringLiteral("Admissão")));
        m_base.mapeamento(atv, 3, QStringLiteral("por que"), 1, seu);

        // A mapping to a catalogue item of group 1; only the mapping row may go, the item must
        // stay.
        m_base.mapeamento(atv, 1, QStringLiteral("nome"), 1, m_base.item(1, QStringLiteral("NOME")));
        // A risk row of the activity with a measure under it, which is reached only through the
        // risk row.
        const int rp = m_base.inserir(QStringLiteral("rpprocesso"), {{QStringLiteral("ID_PROCESSO"), atv}});
        m_base.inserir(QStringLiteral("medidasrpprocesso"), {{QStringLiteral("ID_RPPROCESSO"), rp}});
        // One row in each table that references the activity by ID_PROCESSO, all expected to be
        // gone afterwards.
        for (const char *t : {"blprocesso", "msprocesso", "gtprocesso", "terprocesso", "comprocesso",
                              "acprocesso", "ptprocesso", "dtprocesso", "fluxoprocesso", "evatividade",
                              "loginventario", "planoacaoinventario"})
            m_base.inserir(QString::fromLatin1(t), {{QStringLiteral("ID_PROCESSO"), atv}});
        m_base.governanca(outra, TABELAS_GOVERNANCA[0], 1);
        // Clears the log so the single entry that the deletion writes can be compared exactly.
        m_base.limparLog();

        // A session level of 2 is refused with SEM_PERMISSAO before anything is written; level 1
        // then deletes.
        Sessao::definirNivel(2);
        QString erro;
        QVERIFY(!ExcluirAtividade(*m_base.org, atv, &erro));
        QCOMPARE(erro, TextosAtividades::SEM_PERMISSAO);
        Sessao::definirNivel(1);
        QVERIFY2(ExcluirAtividade(*m_base.org, atv, &erro), qPrintable(erro));

        // loteprocesso is the activity row itself, and mapeamentodados holds both of its mappings.
        for (const char *t :
             {"loteprocesso", "mapeamentodados", "rpprocesso", "blprocesso", "msprocesso", "gtprocesso",
              "terprocesso", "comprocesso", "acprocesso", "ptprocesso", "dtprocesso", "fluxoprocesso",
              "evatividade", "loginventario", "planoacaoinventario"})
            QVERIFY2(conta(QString::fromLatin1(t), atv) == 0, t);
        // Counted over the whole table, since its only row hung off atv's risk row.
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso")), 0);
        // The other activity's blprocesso row is still there, so the deletion did not touch rows
        // keyed by other activities.
        QCOMPARE(conta(QStringLiteral("blprocesso"), outra), 1);
        // its WHY item went, the other activity's stayed; the catalogue item it mapped stays
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h WHERE ID_GRUPO5W2H = 3")), 1);
        // The one WHY item left is the other activity's, identified by its text.
        QCOMPARE(m_base.valor(QStringLiteral("SELECT DESC_ITEM5W2H FROM item5w2h WHERE ID_GRUPO5W2H = 3"))
                     .toString(),
                 QStringLiteral("Admissão"));
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h WHERE ID_GRUPO5W2H = 1")), 1);
        // The two remaining activities, once 5 and 9, are renumbered 1 and 2.
        QCOMPARE(ordens(m_area), (QList<int>{1, 2}));
        // The entry names the deleted activity's title in the field the text labels as business
        // area, with ALFA as agent. The parts are separated by "|" and a carriage return.
        QCOMPARE(m_base.logs(), QStringList{QStringLiteral("EXCLUIU ATIVIDADE|AGENTE: ALFA\rÁREA DE NEGÓCIO: "
                                                           "Pagamento")});
        // gone already: refused, nothing written
        QVERIFY(!ExcluirAtividade(*m_base.org, atv, &erro));
        // Still a single entry: the refused second deletion wrote nothing to the log.
        QCOMPARE(m_base.logs().size(), 1);
    }

    // Only the WHY item whose key the activity's own mapping holds goes: an item
    // of the same text another user added to the catalogue meanwhile stays, and
    // so does an item of its name the activity never mapped.
    void whyItemByKey()
    {
        // A default measure exists so the save follows its full path, including copying the
        // measure.
        const int sub = gemeo(m_area, QStringLiteral("FOLHA"));
        medida(QStringLiteral("PADRÃO"), true);
        // A local DadosAtividade on the test connection; AbrirAtividade(0) opens it on no
        // activity, ready for inserts.
        DadosAtividade d(m_base.org.get());
        QVERIFY(d.AbrirAtividade(0));
        QList<int> ids;
        // Saving creates one WHY item per activity, named after it, so the group holds Folha and
        // Holerite.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(NovaAtividade(*d.qryAtividade, m_area));
            preencher(*d.qryAtividade, i ? QStringLiteral("Holerite") : QStringLiteral("Folha"));
            QString erro;
            ids << GravarNovaAtividade(*d.qryAtividade, &erro);
            QVERIFY2(ids.last() > 0, qPrintable(erro));
            // The save leaves the dataset in Insert state, so it is cancelled before the next
            // NovaAtividade.
            d.qryAtividade->cancel();
        }
        // Key of the Folha item that the save created, the one the first activity owns.
        const QVariant seu = m_base.valor(QStringLiteral("SELECT ID_ITEM5W2H FROM item5w2h WHERE "
                                                         "DESC_ITEM5W2H = 'Folha'"));
        // The first activity maps its own item by key; the second activity maps nothing.
        m_base.mapeamento(ids[0], 3, QStringLiteral("por que"), 1, seu);
        // a second user types the same texts in the catalogue window
        const int deOutro = m_base.inserir(QStringLiteral("item5w2h"),
                                           {{QStringLiteral("ID_LICENCIADO"), 1},
                                            {QStringLiteral("ID_GRUPO5W2H"), 3},
                                            {QStringLiteral("ID_SUBGRUPO5W2H"), sub},
                                            {QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("Folha")}});
        // Three items exist now: two called Folha and one called Holerite.
        QVERIFY(ExcluirAtividade(*m_base.org, ids[0]));
        QVERIFY(ExcluirAtividade(*m_base.org, ids[1]));
        // Of the three, only the key that was mapped goes. The other user's Folha stays, and so
        // does Holerite, which its activity never mapped.
        const std::optional<SqlRows> ficaram = m_base.org->rows(
            QStringLiteral("SELECT ID_ITEM5W2H FROM item5w2h WHERE ID_GRUPO5W2H = 3 ORDER BY ID_ITEM5W2H"));
        QVERIFY(ficaram);
        QCOMPARE(ficaram->column(0).size(), 2);
        QVERIFY(!ficaram->column(0).contains(seu));
        QVERIFY(ficaram->column(0).contains(deOutro));
    }

    // A WHY item whose name another activity of the subgroup still carries stays.
    void whyItemSharedByName()
    {
        // Two activities with the same title under one subgroup share a single WHY item by name.
        const int sub = gemeo(m_area, QStringLiteral("FOLHA"));
        const int a = m_base.atividade(m_area, QStringLiteral("Folha"), QVariant(),
                                       {{QStringLiteral("ID_SUBGRUPO5W2H"), sub}});
        m_base.atividade(m_area, QStringLiteral("Folha"), QVariant(),
                         {{QStringLiteral("ID_SUBGRUPO5W2H"), sub}});
        m_base.inserir(QStringLiteral("item5w2h"),
                       {{QStringLiteral("ID_LICENCIADO"), 1},
                        {QStringLiteral("ID_GRUPO5W2H"), 3},
                        {QStringLiteral("ID_SUBGRUPO5W2H"), sub},
                        {QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("Folha")}});
        // Deleting one leaves the item in place, because the other still carries that name.
        QVERIFY(ExcluirAtividade(*m_base.org, a));
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h WHERE ID_GRUPO5W2H = 3")), 1);
    }

    // ---------------------------------------------------------------- new activity

    void newActivityDefaults()
    {
        // Existing numbers 4 and 2: the new activity takes the highest plus one, so 5.
        const int sub = gemeo(m_area, QStringLiteral("FOLHA"));
        m_base.atividade(m_area, QStringLiteral("A"), QVariant(), {{QStringLiteral("ORDEM"), 4}});
        m_base.atividade(m_area, QStringLiteral("B"), QVariant(), {{QStringLiteral("ORDEM"), 2}});
        DadosAtividade d(m_base.org.get());
        QVERIFY(d.AbrirAtividade(0));
        QString erro;
        QVERIFY2(NovaAtividade(*d.qryAtividade, m_area, &erro), qPrintable(erro));
        Dataset &ds = *d.qryAtividade;
        // NovaAtividade leaves the row unsaved in Insert state, for the dialog to fill in.
        QCOMPARE(ds.state(), Dataset::Insert);
        QCOMPARE(ds.value(QStringLiteral("ORDEM")).toInt(), 5);
        // Controller and tenant come from the open session; the area and its WHY subgroup come
        // from the area passed in.
        QCOMPARE(ds.value(QStringLiteral("ID_CONTROLADOR")).toInt(), m_ctl);
        QCOMPARE(ds.value(QStringLiteral("ID_LICENCIADO")).toInt(), 1);
        QCOMPARE(ds.value(QStringLiteral("ID_LOTEMAP")).toInt(), m_area);
        QCOMPARE(ds.value(QStringLiteral("ID_SUBGRUPO5W2H")).toInt(), sub);
        // An activity starts with agent key 0 and the agent text CONTROLADOR.
        QCOMPARE(ds.value(QStringLiteral("ID_AGENTE")).toInt(), 0);
        QCOMPARE(ds.value(QStringLiteral("AGENTE")).toString(), QStringLiteral("CONTROLADOR"));
        QCOMPARE(ds.value(QStringLiteral("CRI_PROCESSO")).toInt(), 0);
        // Creation and edit dates are the clock's fixed day.
        QCOMPARE(ds.value(QStringLiteral("DTACRI_PROCESSO")).toDate(), QDate(2026, 3, 10));
        QCOMPARE(ds.value(QStringLiteral("DTAEDI_PROCESSO")).toDate(), QDate(2026, 3, 10));
        // The review date is 30 days after the fixed day, which lands in the following month.
        QCOMPARE(ds.value(QStringLiteral("DTAVAL_PROCESSO")).toDate(), QDate(2026, 4, 9));
        QCOMPARE(ds.value(QStringLiteral("RESP_PROCESSO")).toString(), QStringLiteral("GESTOR DE ÁREA"));
        ds.cancel();

        // an area without activities starts at 1; one without a WHY subgroup stores none
        const int vazia = m_base.area(m_ctl, m_dep, QStringLiteral("VAZIA"));
        // With no activities the highest number counts as 0, so the first one gets 1.
        QVERIFY(NovaAtividade(ds, vazia));
        QCOMPARE(ds.value(QStringLiteral("ORDEM")).toInt(), 1);
        // A null value, not 0, when the area has no subgroup.
        QVERIFY(ds.value(QStringLiteral("ID_SUBGRUPO5W2H")).isNull());
        ds.cancel();
    }

    void checks()
    {
        // Works on a fresh unsaved row, so every field starts at what NovaAtividade set.
        DadosAtividade d(m_base.org.get());
        QVERIFY(d.AbrirAtividade(0));
        Dataset &ds = *d.qryAtividade;
        QVERIFY(NovaAtividade(ds, m_area));
        // Runs the dialog's checks (nova) or the editor's, returning "field|message" for the first
        // failure or an empty string.
        auto falha = [&ds](bool nova) {
            const std::optional<FalhaAtividade> f = nova ? ValidarNovaAtividade(ds) : ValidarAtividade(ds);
            return f ? f->campo + u'|' + f->texto : QString();
        };
        // Whitespace alone counts as missing, like the cleared review date on the next line.
        ds.setValue(QStringLiteral("RESP_PROCESSO"), QStringLiteral("  "));
        ds.setValue(QStringLiteral("DTAVAL_PROCESSO"), QVariant());
        // the dialog's order: name, purpose, responsible, review date
        QCOMPARE(falha(true),
                 QStringLiteral("TITULO_PROCESSO|ATENÇÃO\r O nome da atividade deve ser Informada"));
        // the editor's order: responsible, name, purpose
        QCOMPARE(falha(false), QStringLiteral("RESP_PROCESSO|Informe o nome do responsável pela atividade"));
        // With a name present, the dialog's next failure is the purpose.
        ds.setValue(QStringLiteral("TITULO_PROCESSO"), QStringLiteral("Folha"));
        QCOMPARE(
            falha(true),
            QStringLiteral("FINALIDADE_PROCESSO|ATENÇÃO\r A finnalidade do tratamento deve ser Informada"));
        ds.setValue(QStringLiteral("FINALIDADE_PROCESSO"), QStringLiteral("Pagar"));
        QCOMPARE(falha(true),
                 QStringLiteral("RESP_PROCESSO|ATENÇÃO\r O Responsável pelatividade deve ser Informado"));
        // With the responsible filled in, only the review date still fails the dialog's checks.
        ds.setValue(QStringLiteral("RESP_PROCESSO"), QStringLiteral("Ana"));
        QCOMPARE(falha(true),
                 QStringLiteral("DTAVAL_PROCESSO|ATENÇÃO\r COnfirme a data para a próxima revisão"));
        // The editor does not check the review date, so its checks already pass here.
        QCOMPARE(falha(false), QString());
        ds.setValue(QStringLiteral("TITULO_PROCESSO"), QString());
        QCOMPARE(falha(false), QStringLiteral("TITULO_PROCESSO|Informe o nome da Atividade de Tratamento"));
        ds.setValue(QStringLiteral("TITULO_PROCESSO"), QStringLiteral("Folha"));
        // A blank purpose given as bytes is still treated as missing, like a blank string.
        ds.setValue(QStringLiteral("FINALIDADE_PROCESSO"), QByteArray(" "));
        QCOMPARE(falha(false), QStringLiteral("FINALIDADE_PROCESSO|Informe a Finalidade / Prpósito para o "
                                              "Tratamento da Atividade de Tratamento"));
        ds.cancel();
    }

    // The activity, its WHY item and exactly the default measures, not checked.
    void newActivitySaved_data()
    {
        // Number of default measures created before the save; one optional measure is always added
        // as well.
        QTest::addColumn<int>("padroes");
        QTest::newRow("three defaults") << 3;
        QTest::newRow("no default") << 0;
    }
    void newActivitySaved()
    {
        QFETCH(int, padroes);
        const int sub = gemeo(m_area, QStringLiteral("FOLHA"));
        // Named "PADRÃO 0", "PADRÃO 1" and so on, so their copied details match the LIKE pattern
        // below.
        for (int i = 0; i < padroes; ++i)
            medida(QStringLiteral("PADRÃO %1").arg(i), true);
        medida(QStringLiteral("OPCIONAL"), false);
        // Holds number 3, so NovaAtividade proposes 4.
        m_base.atividade(m_area, QStringLiteral("Existente"), QVariant(), {{QStringLiteral("ORDEM"), 3}});

        DadosAtividade d(m_base.org.get());
        QVERIFY(d.AbrirAtividade(0));
        QVERIFY(NovaAtividade(*d.qryAtividade, m_area));
        preencher(*d.qryAtividade, QStringLiteral("Pagamento da folha"));
        // another user adds an activity meanwhile: the number is taken afresh
        m_base.atividade(m_area, QStringLiteral("Concorrente"), QVariant(), {{QStringLiteral("ORDEM"), 4}});
        QString erro;
        // Returns the new key, or -1 with erro filled when the save is refused.
        const int id = GravarNovaAtividade(*d.qryAtividade, &erro);
        QVERIFY2(id > 0, qPrintable(erro));
        // 5, not the 4 proposed when the row was opened.
        QCOMPARE(m_base
                     .valor(QStringLiteral("SELECT ORDEM FROM loteprocesso WHERE ID_PROCESSO = :P"),
                            {{QStringLiteral("P"), id}})
                     .toInt(),
                 5);
        QCOMPARE(m_base
                     .valor(QStringLiteral("SELECT TITULO_PROCESSO FROM loteprocesso WHERE ID_PROCESSO = :P"),
                            {{QStringLiteral("P"), id}})
                     .toString(),
                 QStringLiteral("Pagamento da folha"));
        // Exactly the default measures are copied; the optional one is not.
        QCOMPARE(conta(QStringLiteral("msprocesso"), id), padroes);
        // Every copy is unchecked (OK 0), tied to this area and controller, and carries its
        // measure's detail.
        QCOMPARE(
            m_base.conta(
                QStringLiteral("SELECT COUNT(*) FROM msprocesso WHERE ID_PROCESSO = :P AND "
                               "OK_MSPROCESSO = 0 AND ID_LOTEMAP = :A AND ID_CONTROLADOR = :C AND "
                               "DET_MSPROCESSO LIKE 'PADRÃO%det'"),
                {{QStringLiteral("P"), id}, {QStringLiteral("A"), m_area}, {QStringLiteral("C"), m_ctl}}),
            padroes);
        // The save added exactly one WHY item to group 3.
        const std::optional<SqlRows> porque =
            m_base.org->rows(QStringLiteral("SELECT ID_SUBGRUPO5W2H, DESC_ITEM5W2H, DET_ITEM5W2H, ORDEM FROM "
                                            "item5w2h WHERE ID_GRUPO5W2H = 3"));
        QVERIFY2(porque, qPrintable(m_base.org->lastError()));
        QCOMPARE(porque->size(), 1);
        const SqlRow &q = porque->at(0);
        // The item sits under the area's subgroup, named after the title, with the purpose as
        // detail and ORDEM 0.
        QCOMPARE(q.value(0).toInt(), sub);
        QCOMPARE(q.value(1).toString(), QStringLiteral("Pagamento da folha"));
        // The detail column is read as bytes and decoded as UTF-8 before comparing.
        QCOMPARE(QString::fromUtf8(q.value(2).toByteArray()),
                 QStringLiteral("Finalidade de Pagamento da folha"));
        QCOMPARE(q.value(3).toInt(), 0);
        // the dataset is left to the caller
        QCOMPARE(d.qryAtividade->state(), Dataset::Insert);
        d.qryAtividade->cancel();
    }

    // Without a WHY subgroup the item has none (never 0); a refusal at any step
    // stores nothing at all.
    void newActivityRefused()
    {
        // A default measure makes the later save reach msprocesso, where the trigger refuses it.
        medida(QStringLiteral("PADRÃO"), true);
        DadosAtividade d(m_base.org.get());
        QVERIFY(d.AbrirAtividade(0));
        QVERIFY(NovaAtividade(*d.qryAtividade, m_area));
        preencher(*d.qryAtividade, QStringLiteral("Sem subgrupo"));
        QString erro;
        const int id = GravarNovaAtividade(*d.qryAtividade, &erro);
        QVERIFY2(id > 0, qPrintable(erro));
        // No subgroup was linked to the area, so the item's subgroup is null rather than 0.
        QVERIFY(m_base.valor(QStringLiteral("SELECT ID_SUBGRUPO5W2H FROM item5w2h WHERE ID_GRUPO5W2H = 3"))
                    .isNull());
        d.qryAtividade->cancel();

        // Packs three counts into one number: activities times 10000, WHY items times 100, plus
        // measure rows. This distinguishes states while each count stays under 100.
        const QString antes =
            QStringLiteral("SELECT (SELECT COUNT(*) FROM loteprocesso) * 10000 + "
                           "(SELECT COUNT(*) FROM item5w2h) * 100 + (SELECT COUNT(*) FROM msprocesso)");
        const int contagem = m_base.conta(antes);
        // A MySQL trigger that fails every insert into msprocesso with the message "medida
        // recusada". Measures are written after the activity and its WHY item, so all earlier
        // writes must be undone.
        m_base.exec(QStringLiteral("CREATE TRIGGER recusa_teste BEFORE INSERT ON msprocesso FOR EACH ROW "
                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'medida recusada'"));
        QVERIFY(NovaAtividade(*d.qryAtividade, m_area));
        preencher(*d.qryAtividade, QStringLiteral("Recusada"));
        // The save reports -1 and passes the database's message on in erro.
        QCOMPARE(GravarNovaAtividade(*d.qryAtividade, &erro), -1);
        QVERIFY2(erro.contains(QStringLiteral("medida recusada")), qPrintable(erro));
        // The same packed count as before the save, so the activity and its WHY item were rolled
        // back too.
        QCOMPARE(m_base.conta(antes), contagem);
        QCOMPARE(d.qryAtividade->state(), Dataset::Insert); // still there to retry or drop
        d.qryAtividade->cancel();
        // Dropped here; init also drops it, in case this test stops early.
        m_base.exec(QStringLiteral("DROP TRIGGER recusa_teste"));

        // an area of another controller is refused outright
        nID_Controlador = m_base.controlador(QStringLiteral("BETA"));
        // The session now names BETA, so ALFA's area is refused outright with SEM_AREA.
        QVERIFY(!NovaAtividade(*d.qryAtividade, m_area, &erro));
        QCOMPARE(erro, TextosAtividades::SEM_AREA);
    }

    // The assistant's suggestion: a new line at the end, never past the limit.
    void suggestionAppended()
    {
        // With no existing text the suggestion is trimmed and stands alone.
        QCOMPARE(AcrescentarSugestao(QString(), QStringLiteral(" Texto\n"), 600), QStringLiteral("Texto"));
        // Added text goes on a new line after what is already there.
        QCOMPARE(AcrescentarSugestao(QStringLiteral("Já"), QStringLiteral("Mais"), 600),
                 QStringLiteral("Já\nMais"));
        const QString longo(590, QLatin1Char('a'));
        // 590 + 1 newline + 50 leaves room for only 9 of the b's, so the result is cut at 600.
        const QString r = AcrescentarSugestao(longo, QString(50, QLatin1Char('b')), 600);
        QCOMPARE(r.size(), 600);
        QVERIFY(r.startsWith(longo + QLatin1Char('\n')));
    }

    // ---------------------------------------------------------------- data sets

    // Each set holds only the current activity's rows; legal bases, risks,
    // principles and rights only of tenant 1; the risk words; the counters.
    void dataSetsFollowTheActivity()
    {
        // The complete activity has one row in each pillar and each side set; its legal basis is
        // moved to tenant 1 so that it shows.
        const int a = m_base.atividadeCompleta(m_area);
        m_base.exec(QStringLiteral("UPDATE blprocesso SET ID_LICENCIADO = 1"));
        const int b = m_base.atividade(m_area, QStringLiteral("Outra atividade"), QStringLiteral("x"));
        // Activity b maps only a group 2 item, CLIENTE, so its data set stays empty while its
        // subject set has one row.
        m_base.mapeamento(b, 2, QStringLiteral("de b"), 1, m_base.item(2, QStringLiteral("CLIENTE")));
        // Legal bases of tenant 2 are hidden, but measures of tenant 2 still show.
        m_base.inserir(QStringLiteral("blprocesso"),
                       {{QStringLiteral("ID_PROCESSO"), b}, {QStringLiteral("ID_LICENCIADO"), 2}});
        m_base.inserir(QStringLiteral("msprocesso"),
                       {{QStringLiteral("ID_PROCESSO"), b}, {QStringLiteral("ID_LICENCIADO"), 2}});
        // A tenant 1 risk with probability 3 and impact 5, shown as MODERADA and MUITO ALTO. The
        // tenant 2 risk with probability 9 is left out.
        const int rp = m_base.inserir(QStringLiteral("riscoprivacidade"),
                                      {{QStringLiteral("DESC_RP"), QStringLiteral("VAZAMENTO")}});
        m_base.inserir(QStringLiteral("rpprocesso"), {{QStringLiteral("ID_PROCESSO"), b},
                                                      {QStringLiteral("ID_LICENCIADO"), 1},
                                                      {QStringLiteral("ID_RP"), rp},
                                                      {QStringLiteral("PROB_RPPROCESSO"), 3},
                                                      {QStringLiteral("IMPAC_RPPROCESSO"), 5}});
        m_base.inserir(QStringLiteral("rpprocesso"), {{QStringLiteral("ID_PROCESSO"), b},
                                                      {QStringLiteral("ID_LICENCIADO"), 2},
                                                      {QStringLiteral("PROB_RPPROCESSO"), 9}});
        // Two evatividade rows and one action plan row, which TotalAnexos counts as 2 attachments
        // and 1 plan.
        m_base.inserir(QStringLiteral("evatividade"), {{QStringLiteral("ID_PROCESSO"), b}});
        m_base.inserir(QStringLiteral("evatividade"), {{QStringLiteral("ID_PROCESSO"), b}});
        m_base.inserir(QStringLiteral("planoacaoinventario"), {{QStringLiteral("ID_PROCESSO"), b}});

        DadosAtividade d(m_base.org.get());
        int anexos = -1;
        // Keeps the first argument of the last totaisMudaram signal; it starts at -1, so 0 later
        // proves the signal fired.
        connect(&d, &DadosAtividade::totaisMudaram, this, [&anexos](int n, int) { anexos = n; });
        QVERIFY(d.AbrirAtividade(a));
        // The mapping sets are loaded in a separate step after AbrirAtividade.
        QVERIFY2(d.AtualizarMapeamento(), qPrintable(d.lastError()));
        QCOMPARE(d.qryAtividade->value(QStringLiteral("TITULO_PROCESSO")).toString(),
                 QStringLiteral("Pagamento da folha mensal"));
        // Opening an activity also makes it the program's current activity.
        QCOMPARE(InventarioAtual::instancia().atividade(), a);
        for (int p : DadosAtividade::pilares())
            QCOMPARE(d.pilar(p)->recordCount(), 1);
        for (Dataset *ds : {d.qryBLPROCESSO, d.qryMS, d.qryTERC, d.qryGT, d.qryCOM, d.qryACE})
            QCOMPARE(ds->recordCount(), 1);
        QCOMPARE(d.TotalAnexos().anexos, 0);
        QCOMPARE(anexos, 0);

        QVERIFY(d.AbrirAtividade(b));
        QVERIFY(d.AtualizarMapeamento());
        QCOMPARE(d.qryDADOS->recordCount(), 0);
        QCOMPARE(d.qryTITULAR->recordCount(), 1);
        QCOMPARE(d.qryTITULAR->value(QStringLiteral("DESC_ITEM5W2H")).toString(), QStringLiteral("CLIENTE"));
        // Excluded because that row belongs to tenant 2.
        QCOMPARE(d.qryBLPROCESSO->recordCount(), 0); // tenant 2
        // Shown even though that row belongs to tenant 2.
        QCOMPARE(d.qryMS->recordCount(), 1);         // any tenant
        QCOMPARE(d.qryRPProcesso->recordCount(), 1);
        QCOMPARE(d.qryRPProcesso->value(QStringLiteral("PROBABILIDADE")).toString(),
                 QStringLiteral("MODERADA"));
        QCOMPARE(d.qryRPProcesso->value(QStringLiteral("IMPACTO")).toString(), QStringLiteral("MUITO ALTO"));
        QCOMPARE(d.qryEVAtividade->recordCount(), 2);
        const DadosAtividade::Totais t = d.TotalAnexos();
        QCOMPARE(t.anexos, 2);
        QCOMPARE(t.plano, 1);
        // 9 has no text and yields an empty string, as does a null impact.
        QCOMPARE(DadosAtividade::textoProbabilidade(9), QString());
        QCOMPARE(DadosAtividade::textoImpacto(QVariant()), QString());
        QCOMPARE(DadosAtividade::textoImpacto(1), QStringLiteral("MUITO BAIXO"));

        // another controller's activity is not made current
        const int outro = m_base.controlador(QStringLiteral("BETA"));
        // An activity in an area of the second controller BETA, while ALFA stays open.
        const int alheia = m_base.atividade(
            m_base.area(outro, m_base.departamento(outro, QStringLiteral("X")), QStringLiteral("X")),
            QStringLiteral("Alheia"), QVariant());
        // Refused, and the dataset keeps b as its activity instead of switching.
        QVERIFY(!d.AbrirAtividade(alheia));
        QCOMPARE(d.atividade(), b);
    }
};

// The generated main runs the slots in declaration order, each data row separately, with init
// before each.
QTEST_MAIN(TestAtividades)
#include "tst_atividades.moc"
