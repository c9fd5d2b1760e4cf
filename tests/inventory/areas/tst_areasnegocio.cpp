// Business areas: the edit dataset, a new area's defaults, the checks, the
// save with its access code and its twin in the 5W2H catalogue, the display
// order, the deletion with what hangs off the area, and the area read by id.

#include "InventarioTeste.h"

#include <QRegularExpression>
#include <QTest>

#include "AreasNegocio.h"
#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "Configuracao.h"
#include "Dataset.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAreas.h"

// init gives each test ALFA with one department, RH, at level 1. m_dep is the department that new
// areas go under. The clock is fixed for the class.
class TestAreasNegocio : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    int m_ctl = 0;
    int m_dep = 0;

    // Returns the department's ORDEM values in key order, that is, in insertion order rather than
    // display order.
    QList<int> ordens(int dep)
    {
        QList<int> out;
        const std::optional<SqlRows> lidas = m_base.org->rows(
            QStringLiteral("SELECT ORDEM FROM lotemapeamento WHERE ID_DEP = :D ORDER BY ID_LOTEMAP"),
            {{QStringLiteral("D"), dep}});
        // When the query fails, the loop runs over an empty list and the result is empty.
        for (const QVariant &v : lidas ? lidas->column(0) : QVariantList())
            out << v.toInt();
        return out;
    }

    // Raw stored column, the sealed form of the access code rather than the code itself.
    QString codigoGravado(int area)
    {
        return m_base
            .valor(QStringLiteral("SELECT PSW_LOTEMAP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                   {{QStringLiteral("A"), area}})
            .toString();
    }

    // A new area typed and saved as the detail editor does.
    ResultadoSalvarArea novaArea(Dataset &qryArea, const QString &titulo, const QString &descricao)
    {
        // If preparing the new row fails, an empty result is returned.
        if (!NovaAreaNegocio(qryArea, m_dep))
            return {};
        qryArea.setValue(QStringLiteral("TITULO_LOTEMAP"), titulo);
        qryArea.setValue(QStringLiteral("OBS_LOTEMAP"), descricao);
        // Only title and description are typed; the responsible and the validator keep the
        // defaults that NovaAreaNegocio set.
        return SalvarAreaNegocio(qryArea);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_base.preparar(QStringLiteral("areasneg")));
        // The save of a new area needs this key, which noKeyNoArea checks by removing it.
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo das areas");
        Configuracao::recarregar();
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
    }

    void cleanupTestCase()
    {
        Clock::setNow({});
        m_base.descartar();
    }

    void init()
    {
        m_base.limparInventario();
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));
        m_dep = m_base.departamento(m_ctl, QStringLiteral("RH"));
        m_base.abrirControlador(m_ctl, 1);
    }

    // A new area follows the last one and carries the defaults.
    void newAreaDefaults()
    {
        // Three areas with ORDEM 1 to 3, so the new one should take the highest plus one, 4.
        for (int i = 1; i <= 3; ++i)
            m_base.area(m_ctl, m_dep, QStringLiteral("A%1").arg(i), {{QStringLiteral("ORDEM"), i}});
        Dataset qryArea(m_base.org.get());
        QVERIFY(NovaAreaNegocio(qryArea, m_dep));
        // The new row is only in insert state; nothing is written to the database.
        QCOMPARE(qryArea.state(), Dataset::Insert);
        QCOMPARE(qryArea.value(QStringLiteral("ORDEM")).toInt(), 4);
        QCOMPARE(qryArea.value(QStringLiteral("DTACRI_LOTEMAP")).toDate(), QDate(2026, 3, 10));
        QCOMPARE(qryArea.value(QStringLiteral("DTAEDI_LOTMAP")).toDate(), QDate(2026, 3, 10));
        // The validation date is thirty days after creation on the fixed clock.
        QCOMPARE(qryArea.value(QStringLiteral("DTAVAL_LOTMAP")).toDate(), QDate(2026, 4, 9));
        QCOMPARE(qryArea.value(QStringLiteral("RESP_LOTEMAP")).toString(), QStringLiteral("CONSULTORIA"));
        QCOMPARE(qryArea.value(QStringLiteral("RESPVAL_LOTEMAP")).toString(),
                 QStringLiteral("GESTOR DE ÁREA"));
        QCOMPARE(qryArea.value(QStringLiteral("ID_DEP")).toInt(), m_dep);
        QCOMPARE(qryArea.value(QStringLiteral("ID_CONTROLADOR")).toInt(), m_ctl);
        // cancel discards the new row without writing it.
        qryArea.cancel();

        // the first area of a functional area is number 1
        const int vazio = m_base.departamento(m_ctl, QStringLiteral("VAZIO"));
        QVERIFY(NovaAreaNegocio(qryArea, vazio));
        // A department with no areas starts at 1, not 0.
        QCOMPARE(qryArea.value(QStringLiteral("ORDEM")).toInt(), 1);
        qryArea.cancel();
    }

    // The checks, in the editor's order, each with its own text.
    void checks()
    {
        Dataset qryArea(m_base.org.get());
        QVERIFY(NovaAreaNegocio(qryArea, m_dep));
        // The responsible is cleared so its check can fail in turn; the validator keeps its
        // default until later.
        qryArea.setValue(QStringLiteral("RESP_LOTEMAP"), QString());
        // Gives "field|text" for the first check that fails, or an empty string when all pass.
        auto falha = [&qryArea] {
            const std::optional<FalhaAreaNegocio> f = ValidarAreaNegocio(qryArea);
            return f ? f->campo + u'|' + f->texto : QString();
        };
        // The title is checked first.
        QCOMPARE(falha(), QStringLiteral("TITULO_LOTEMAP|") + TextosAreas::TITULO_OBRIGATORIO);
        qryArea.setValue(QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("COMPRAS"));
        // A missing description is compared with a literal text, while a whitespace-only one gives
        // DESCRICAO_OBRIGATORIA, so blanks count as missing.
        QCOMPARE(falha(),
                 QStringLiteral("OBS_LOTEMAP|ATENÇÃO\r A descrição da Área de Negócio deve ser Informada"));
        qryArea.setValue(QStringLiteral("OBS_LOTEMAP"), QStringLiteral("   "));
        QCOMPARE(falha(), QStringLiteral("OBS_LOTEMAP|") + TextosAreas::DESCRICAO_OBRIGATORIA);
        qryArea.setValue(QStringLiteral("OBS_LOTEMAP"), QStringLiteral("Compras de insumos"));
        QCOMPARE(falha(), QStringLiteral("RESP_LOTEMAP|") + TextosAreas::RESPONSAVEL_OBRIGATORIO);
        qryArea.setValue(QStringLiteral("RESP_LOTEMAP"), QStringLiteral("Ana"));
        qryArea.setValue(QStringLiteral("RESPVAL_LOTEMAP"), QVariant());
        // The validator is the last check, after title, description and responsible.
        QCOMPARE(falha(),
                 QStringLiteral("RESPVAL_LOTEMAP|ATENÇÃO\rO Responsável pela Validação do Inventário deve "
                                "ser Informado"));
        qryArea.setValue(QStringLiteral("RESPVAL_LOTEMAP"), QStringLiteral("Bia"));
        QCOMPARE(falha(), QString());
        qryArea.cancel();
    }

    // A new area gets a code and a twin of its own; a plain save keeps the code;
    // a rename renames the twin, which keeps its key.
    void saveCodeAndTwin()
    {
        Dataset qryArea(m_base.org.get());
        const ResultadoSalvarArea r =
            novaArea(qryArea, QStringLiteral("COMPRAS"), QStringLiteral("Compras de insumos"));
        // A new area must save with no error text at all.
        QVERIFY2(r.salvo && r.erro.isEmpty(), qPrintable(r.erro));
        const int area = qryArea.value(QStringLiteral("ID_LOTEMAP")).toInt();
        QVERIFY(area > 0);
        // The code handed back once is exactly eight digits.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}$")).match(r.codigo).hasMatch());
        const QString gravado = codigoGravado(area);
        // The stored form has the s1: prefix and does not contain the plain code.
        // AbrirCodigoAcesso recovers the code with the class's key, and the placeholder makes a
        // failure to open compare unequal.
        QVERIFY(gravado.startsWith(QStringLiteral("s1:")));
        QVERIFY(!gravado.contains(r.codigo));
        QCOMPARE(AbrirCodigoAcesso(gravado).value_or(QStringLiteral("<não abre>")), r.codigo);

        // The twin's key is stored on the area itself.
        const int gemeo = GemeoWhy(*m_base.org, area);
        QVERIFY(gemeo > 0);
        QCOMPARE(
            m_base
                .valor(QStringLiteral("SELECT ID_SUBGRUPO5W2H FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                       {{QStringLiteral("A"), area}})
                .toInt(),
            gemeo);
        // The twin is a group-3 subgroup of licensee 1, carrying the area's title and description.
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = :S "
                                             "AND ID_GRUPO5W2H = 3 AND ID_LICENCIADO = 1 "
                                             "AND DESC_SUBGRUPO5W2H = 'COMPRAS' "
                                             "AND DET_SUBGRUPO5W2H = 'Compras de insumos'"),
                              {{QStringLiteral("S"), gemeo}}),
                 1);

        // plain save: same code
        QVERIFY(qryArea.edit());
        // A save with no changes leaves the stored sealed code exactly as it was.
        QCOMPARE(SalvarAreaNegocio(qryArea).erro, QString());
        QCOMPARE(codigoGravado(area), gravado);

        // rename: the twin follows and keeps its key
        QVERIFY(qryArea.edit());
        qryArea.setValue(QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("SUPRIMENTOS"));
        qryArea.setValue(QStringLiteral("OBS_LOTEMAP"), QStringLiteral("Suprimentos e insumos"));
        const ResultadoSalvarArea renomeada = SalvarAreaNegocio(qryArea);
        QVERIFY2(renomeada.salvo && renomeada.erro.isEmpty(), qPrintable(renomeada.erro));
        // A rename is an edit, so no new code is issued: the returned code is empty and the stored
        // one is unchanged.
        QVERIFY(renomeada.codigo.isEmpty());
        QCOMPARE(codigoGravado(area), gravado);
        // The twin keeps its key and takes the new name, and no second subgroup appears.
        QCOMPARE(GemeoWhy(*m_base.org, area), gemeo);
        QCOMPARE(m_base
                     .valor(QStringLiteral(
                                "SELECT DESC_SUBGRUPO5W2H FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = :S"),
                            {{QStringLiteral("S"), gemeo}})
                     .toString(),
                 QStringLiteral("SUPRIMENTOS"));
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h")), 1);

        // a second area of the same name gets a twin of its own
        Dataset outra(m_base.org.get());
        QVERIFY(novaArea(outra, QStringLiteral("SUPRIMENTOS"), QStringLiteral("Outra")).salvo);
        // A second area with the same title gets a different subgroup, so twins are tied to the
        // area, not found by name.
        QVERIFY(GemeoWhy(*m_base.org, outra.value(QStringLiteral("ID_LOTEMAP")).toInt()) != gemeo);
    }

    // An area saved before it kept its twin's key finds the twin its own
    // activities use, never another controller's of the same name.
    void earlierAreasFindTheirOwnTwin()
    {
        // BETA has its own COMPRAS subgroup, used by its activity. None of these areas stores a
        // twin key, because area() sets no ID_SUBGRUPO5W2H.
        const int outroCtl = m_base.controlador(QStringLiteral("BETA"));
        const int deOutro =
            m_base.inserir(QStringLiteral("subgrupo5w2h"),
                           {{QStringLiteral("ID_LICENCIADO"), 1},
                            {QStringLiteral("ID_GRUPO5W2H"), 3},
                            {QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("COMPRAS")}});
        const int areaOutro = m_base.area(outroCtl, m_base.departamento(outroCtl, QStringLiteral("X")),
                                          QStringLiteral("COMPRAS"));
        m_base.atividade(areaOutro, QStringLiteral("Cotação"), QVariant(),
                         {{QStringLiteral("ID_SUBGRUPO5W2H"), deOutro}});
        // ALFA's COMPRAS subgroup, reachable only through the activity of comAtividade.
        const int proprio =
            m_base.inserir(QStringLiteral("subgrupo5w2h"),
                           {{QStringLiteral("ID_LICENCIADO"), 1},
                            {QStringLiteral("ID_GRUPO5W2H"), 3},
                            {QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("COMPRAS")}});
        const int comAtividade = m_base.area(m_ctl, m_dep, QStringLiteral("COMPRAS"));
        m_base.atividade(comAtividade, QStringLiteral("Pedido"), QVariant(),
                         {{QStringLiteral("ID_SUBGRUPO5W2H"), proprio}});
        const int semAtividade = m_base.area(m_ctl, m_dep, QStringLiteral("COMPRAS"));

        // comAtividade finds its twin through its activity. semAtividade has no activity and no
        // stored key, so it gets 0, not either subgroup of the same name.
        QCOMPARE(GemeoWhy(*m_base.org, comAtividade), proprio);
        QCOMPARE(GemeoWhy(*m_base.org, semAtividade), 0);

        Dataset qryArea(m_base.org.get());
        QVERIFY(AbrirAreasNegocio(qryArea, m_dep));
        QVERIFY(qryArea.locate(QStringLiteral("ID_LOTEMAP"), semAtividade));
        QVERIFY(qryArea.edit());
        qryArea.setValue(QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("COMPRAS NOVAS"));
        qryArea.setValue(QStringLiteral("OBS_LOTEMAP"), QStringLiteral("d"));
        qryArea.setValue(QStringLiteral("RESP_LOTEMAP"), QStringLiteral("r"));
        // Saving semAtividade makes a fresh twin rather than taking either existing COMPRAS
        // subgroup.
        QVERIFY(SalvarAreaNegocio(qryArea).erro.isEmpty());
        const int novo = GemeoWhy(*m_base.org, semAtividade);
        QVERIFY(novo != proprio && novo != deOutro);
        auto nome = [this](int s) {
            return m_base
                .valor(
                    QStringLiteral("SELECT DESC_SUBGRUPO5W2H FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = :S"),
                    {{QStringLiteral("S"), s}})
                .toString();
        };
        // Only the new twin carries the new title; both older subgroups still read COMPRAS.
        QCOMPARE(nome(novo), QStringLiteral("COMPRAS NOVAS"));
        QCOMPARE(nome(deOutro), QStringLiteral("COMPRAS"));
        QCOMPARE(nome(proprio), QStringLiteral("COMPRAS"));

        // the area with the activity links its twin on its next save
        QVERIFY(GravarGemeoWhy(*m_base.org, comAtividade) == proprio);
        QCOMPARE(
            m_base
                .valor(QStringLiteral("SELECT ID_SUBGRUPO5W2H FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                       {{QStringLiteral("A"), comAtividade}})
                .toInt(),
            proprio);
    }

    // Without the installation's key no code can be stored: the new area is not saved.
    void noKeyNoArea()
    {
        // An empty key is set and reloaded, then restored right after the save, before any check
        // can stop the test, so later tests still have a key.
        qputenv("PRIVANTO_SEAL_KEY", "");
        Configuracao::recarregar();
        Dataset qryArea(m_base.org.get());
        const ResultadoSalvarArea r = novaArea(qryArea, QStringLiteral("COMPRAS"), QStringLiteral("d"));
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo das areas");
        Configuracao::recarregar();
        QVERIFY(!r.salvo);
        // The error is the registration text followed by the missing-key text, and no area row is
        // written.
        QCOMPARE(r.erro, TextosAreas::ERRO_CADASTRAR_AREA + TextosAreas::SEM_CHAVE_SIGILO);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM lotemapeamento")), 0);
    }

    // Areas without an order are numbered once; a later showing changes nothing.
    void numbering()
    {
        // Inserted without ORDEM, so all three store 0.
        const int a = m_base.area(m_ctl, m_dep, QStringLiteral("C"));
        m_base.area(m_ctl, m_dep, QStringLiteral("A"));
        m_base.area(m_ctl, m_dep, QStringLiteral("B"));
        QCOMPARE(ordens(m_dep), (QList<int>{0, 0, 0}));
        // Only areas at 0 are numbered, in key order: C, A and B get 1, 2 and 3.
        QVERIFY(NumerarAreasSemOrdem(*m_base.org, m_dep));
        QCOMPARE(ordens(m_dep), (QList<int>{1, 2, 3}));
        m_base.exec(QStringLiteral("UPDATE lotemapeamento SET ORDEM = 9 WHERE ID_LOTEMAP = :A"),
                    {{QStringLiteral("A"), a}});
        // With no area left at 0, a second pass changes nothing, even though C is now 9.
        QVERIFY(NumerarAreasSemOrdem(*m_base.org, m_dep));
        QCOMPARE(ordens(m_dep), (QList<int>{9, 2, 3}));
        // Renumbering follows the current ORDEM: A(2) becomes 1, B(3) becomes 2 and C(9) becomes
        // 3, which reads 3, 1, 2 in key order.
        QVERIFY(RenumerarAreas(*m_base.org, m_dep));
        QCOMPARE(ordens(m_dep), (QList<int>{3, 1, 2}));
    }

    // Deleting an area takes its activities and their details, and its twin
    // with the twin's activity items; the others are renumbered; an audit entry.
    void deleteArea()
    {
        // VENDAS is 1. COMPRAS takes 2 as the highest plus one, and ULTIMA is 3.
        const int manter =
            m_base.area(m_ctl, m_dep, QStringLiteral("VENDAS"), {{QStringLiteral("ORDEM"), 1}});
        Dataset qryArea(m_base.org.get());
        QVERIFY(novaArea(qryArea, QStringLiteral("COMPRAS"), QStringLiteral("d")).salvo);
        const int area = qryArea.value(QStringLiteral("ID_LOTEMAP")).toInt();
        m_base.area(m_ctl, m_dep, QStringLiteral("ULTIMA"), {{QStringLiteral("ORDEM"), 3}});
        const int gemeo = GemeoWhy(*m_base.org, area);
        const int atv = m_base.atividadeCompleta(area);
        // The activity uses the twin, and an item of the twin plus an action plan hang off it, so
        // the deletion must remove all of them.
        m_base.exec(QStringLiteral("UPDATE loteprocesso SET ID_SUBGRUPO5W2H = :S WHERE ID_PROCESSO = :A"),
                    {{QStringLiteral("S"), gemeo}, {QStringLiteral("A"), atv}});
        m_base.inserir(QStringLiteral("item5w2h"),
                       {{QStringLiteral("ID_LICENCIADO"), 1},
                        {QStringLiteral("ID_GRUPO5W2H"), 3},
                        {QStringLiteral("ID_SUBGRUPO5W2H"), gemeo},
                        {QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("Pagamento")}});
        m_base.inserir(
            QStringLiteral("planoacaoinventario"),
            {{QStringLiteral("ID_PROCESSO"), atv}, {QStringLiteral("TITULO_PLANOINV"), QStringLiteral("P")}});
        // The current activity is set inside the area so the deletion's effect on the selection
        // can be checked.
        QVERIFY(InventarioAtual::instancia().definirAtividade(atv));
        m_base.limparLog();

        // a level-2 user may not
        Sessao::definirNivel(2);
        QString erro;
        QVERIFY(!ExcluirAreaNegocio(*m_base.org, area, &erro));
        QCOMPARE(erro, TextosAreas::SEM_PERMISSAO);
        Sessao::definirNivel(1);

        QVERIFY2(ExcluirAreaNegocio(*m_base.org, area, &erro), qPrintable(erro));
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                              {{QStringLiteral("A"), area}}),
                 0);
        // The deleted area held the only activity, so every activity table and the action plans
        // end up empty.
        for (const char *t : {"loteprocesso", "mapeamentodados", "blprocesso", "msprocesso", "terprocesso",
                              "comprocesso", "acprocesso", "gtprocesso", "planoacaoinventario"})
            QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0);
        // The twin and its item go with the area because nothing else uses them.
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h")), 0);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h")), 0);
        // VENDAS 1 and ULTIMA 3 are renumbered to 1 and 2.
        QCOMPARE(ordens(m_dep), (QList<int>{1, 2}));
        QVERIFY(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                             {{QStringLiteral("A"), manter}}) == 1);
        // One entry, with the controller name and the area title joined by a carriage return.
        QCOMPARE(m_base.logs(),
                 QStringList{QStringLiteral("EXCLUIU ÁREA DE NEGÓCIO|EXCLUIU: ALFA\rCOMPRAS")});
        // Area and activity are cleared, while the functional area stays selected.
        QCOMPARE(InventarioAtual::instancia().area(), 0);
        QCOMPARE(InventarioAtual::instancia().atividade(), 0);
        QCOMPARE(InventarioAtual::instancia().areaFuncional(), m_dep);

        // another controller's area is not reachable
        const int outroCtl = m_base.controlador(QStringLiteral("BETA"));
        const int alheia = m_base.area(outroCtl, m_base.departamento(outroCtl, QStringLiteral("X")),
                                       QStringLiteral("ALHEIA"));
        // BETA's area is refused with the missing-area text while ALFA is open.
        QVERIFY(!ExcluirAreaNegocio(*m_base.org, alheia, &erro));
        QCOMPARE(erro, TextosAreas::SEM_AREA);
    }

    // A twin still in use stays: its mapped activity items stay with it.
    void deleteAreaKeepsWhatIsInUse()
    {
        Dataset qryArea(m_base.org.get());
        QVERIFY(novaArea(qryArea, QStringLiteral("COMPRAS"), QStringLiteral("d")).salvo);
        const int area = qryArea.value(QStringLiteral("ID_LOTEMAP")).toInt();
        const int gemeo = GemeoWhy(*m_base.org, area);
        const int item = m_base.inserir(QStringLiteral("item5w2h"),
                                        {{QStringLiteral("ID_LICENCIADO"), 1},
                                         {QStringLiteral("ID_GRUPO5W2H"), 3},
                                         {QStringLiteral("ID_SUBGRUPO5W2H"), gemeo},
                                         {QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("X")}});
        // an activity elsewhere maps that item
        const int outra = m_base.atividade(m_base.area(m_ctl, m_dep, QStringLiteral("OUTRA")),
                                           QStringLiteral("Y"), QVariant());
        // An activity in another area maps pillar 3 with the twin's item.
        m_base.mapeamento(outra, 3, QStringLiteral("x"), 0, item);
        // The deletion succeeds, but the item and the twin stay because a mapping still refers to
        // the item.
        QVERIFY(ExcluirAreaNegocio(*m_base.org, area));
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h")), 1);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = :S"),
                              {{QStringLiteral("S"), gemeo}}),
                 1);
    }

    // The area read by id and the edit dataset: the respondent of the same
    // controller, the counters, and no user's password.
    void areaById()
    {
        // A respondent of the same controller, linked to the area below.
        const int pessoa =
            m_base.inserir(QStringLiteral("grupoapoio"),
                           {{QStringLiteral("ID_CONTROLADOR"), m_ctl},
                            {QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("Dora")},
                            {QStringLiteral("EMAIL_GRUPOAPOIO"), QStringLiteral("dora@alfa.test")}});
        // The area is given a login, so the checks below show that no user's password column
        // reaches the record or the dataset.
        const int area =
            m_base.area(m_ctl, m_dep, QStringLiteral("COMPRAS"),
                        {{QStringLiteral("ID_GRUPOLOTEMAP"), pessoa},
                         {QStringLiteral("LOGIN_LOTEMAP"), QStringLiteral("admin@privanto.local")}});
        // One validation date before the fixed day, one on it and one NULL. Only the first counts
        // as overdue, so there is 1 late out of 3.
        m_base.atividade(area, QStringLiteral("Vencida"), QVariant(),
                         {{QStringLiteral("DTAVAL_PROCESSO"), QDate(2026, 3, 9)}});
        m_base.atividade(area, QStringLiteral("Hoje"), QVariant(),
                         {{QStringLiteral("DTAVAL_PROCESSO"), QDate(2026, 3, 10)}});
        m_base.atividade(area, QStringLiteral("Sem data"), QVariant());

        const RegistroInventario r = Inventario::areaNegocio(area);
        QVERIFY(r.valido());
        QCOMPARE(r.texto(QStringLiteral("NME_GRUPOAPOIO")), QStringLiteral("Dora"));
        QCOMPARE(r.texto(QStringLiteral("EMAIL_GRUPOAPOIO")), QStringLiteral("dora@alfa.test"));
        QCOMPARE(r.texto(QStringLiteral("NOME_DEP")), QStringLiteral("RH"));
        QCOMPARE(r.inteiro(QStringLiteral("TOTALATV")), 3);
        QCOMPARE(r.inteiro(QStringLiteral("TOTATRASADO")), 1);
        QVERIFY(!r.valores().contains(QStringLiteral("PSW_USUARIO")));

        Dataset qryArea(m_base.org.get());
        QVERIFY(AbrirAreasNegocio(qryArea, m_dep));
        // -1 means the dataset has no such column.
        QCOMPARE(qryArea.fieldIndex(QStringLiteral("PSW_USUARIO")), -1);
        QCOMPARE(qryArea.value(QStringLiteral("TOTATRASADO")).toInt(), 1);
        QCOMPARE(qryArea.value(QStringLiteral("NME_GRUPOAPOIO")).toString(), QStringLiteral("Dora"));

        // a person of another controller is no respondent here
        const int outroCtl = m_base.controlador(QStringLiteral("BETA"));
        const int alheia = m_base.inserir(QStringLiteral("grupoapoio"),
                                          {{QStringLiteral("ID_CONTROLADOR"), outroCtl},
                                           {QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("Eva")}});
        // Once the respondent belongs to BETA, the join yields NULL, so only people of the area's
        // own controller are shown.
        m_base.exec(QStringLiteral("UPDATE lotemapeamento SET ID_GRUPOLOTEMAP = :P WHERE ID_LOTEMAP = :A"),
                    {{QStringLiteral("P"), alheia}, {QStringLiteral("A"), area}});
        QVERIFY(Inventario::areaNegocio(area).valor(QStringLiteral("NME_GRUPOAPOIO")).isNull());

        // the activity counter of the business-area window
        const int segunda = m_base.area(m_ctl, m_dep, QStringLiteral("VENDAS"));
        // VENDAS adds four activities to COMPRAS's three.
        for (int i = 0; i < 4; ++i)
            m_base.atividade(segunda, QStringLiteral("V%1").arg(i), QVariant());
        Dataset grade(m_base.org.get());
        QVERIFY(AbrirResumo(grade, NivelResumo::AreaNegocio, m_dep));
        // The department's total is 3 + 4 = 7, shown zero-padded to four digits.
        QCOMPARE(AtividadesTotais(grade), QStringLiteral("0007"));
    }
};

QTEST_MAIN(TestAreasNegocio)
#include "tst_areasnegocio.moc"
