// What every inventory report shares: risk words and colours, the attention
// mark, the chain header and the footer forms, and the three-level mapping.

#include <QTest>

#include "../../inventory/areas/InventarioTeste.h"
#include "../../platform/report/ReportTestSupport.h"
#include "MapeamentoTresNiveis.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"

using namespace BlocosRelatorio;
using namespace MolduraRelatorio;
using namespace RelatorioInventario;

// Checks the building blocks that every inventory report shares: the risk word and colour for a
// probability and an impact, when an entry shows the attention mark, the chain header and footer
// forms with page numbers that run on across chained reports, and MapeamentoTresNiveis, which
// prints mapped data as pillar, subgroup and row. initTestCase builds one controller, department,
// area and two activities with a few mapping rows; the mapping tests read them through
// mapeamento(), which lays out one MapeamentoTresNiveis on a bare Report and returns its non-empty
// texts in order. The checks compare whole ordered lists, so order of levels and rows is part of
// each expectation. The last test makes its own department per data row and deletes it at the end.
class TestRelatorioBase : public QObject
{
    Q_OBJECT
    BaseInventario m_base;
    // Ids filled by initTestCase: the controller, the area and the two activities in it.
    int m_ctl = 0, m_area = 0, m_a = 0, m_b = 0;

    // The texts of the mapping levels of one configuration, as printed.
    QStringList mapeamento(const MapeamentoTresNiveis::Opcoes &o, int chave, QVector<QColor> *cores = nullptr)
    {
        // One mapping block on a fresh report per call, so no state carries between
        // configurations.
        MapeamentoTresNiveis md(o);
        Report r;
        // The lambda gives the block its key: an activity, area or controller id, as the scope
        // option says.
        md.montar(r.body(), [chave] { return chave; });
        QString erro;
        // On failure the error is logged and an empty list returned, the same answer as a scope
        // with no rows.
        auto doc = r.prepare(&erro);
        if (!doc) {
            qWarning("%s", qPrintable(erro));
            return {};
        }
        QStringList out;
        for (const ReportPage &p : doc->pages)
            for (const ReportItem &i : p.items)
                if (i.kind == ReportItem::Text && !i.text.isEmpty()) {
                    out << i.text;
                    // Colours are taken only from item-name items, in order: cores[n] is the nth
                    // item name's colour, not the nth line's.
                    if (cores && i.name == QLatin1String("txtItem"))
                        cores->append(i.color);
                }
        return out;
    }

private slots:
    void initTestCase()
    {
        // Fixes the environment before any report is built, so the golden dump is the same on
        // every machine.
        ReportTest::pinEnvironment();
        QVERIFY(m_base.preparar(QStringLiteral("relbase")));
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));
        const int dep = m_base.departamento(m_ctl, QStringLiteral("RH"));
        m_area = m_base.area(m_ctl, dep, QStringLiteral("FOLHA"));
        m_a = m_base.atividade(m_area, QStringLiteral("PAGAMENTO"), QStringLiteral("Pagar"));
        m_b = m_base.atividade(m_area, QStringLiteral("ADMISSÃO"), QStringLiteral("Admitir"));
        const int nome = m_base.item(1, QStringLiteral("NOME"));
        const int cpf = m_base.item(1, QStringLiteral("CPF"));
        const int empregado = m_base.item(2, QStringLiteral("EMPREGADO"));
        const int nuvem = m_base.item(4, QStringLiteral("NUVEM"));
        // NOME is given order 2 and CPF order 1, each with a catalogue text; the mapping tests
        // show that subgroups still print by id while catalogue mode prints these texts.
        m_base.exec(QStringLiteral(
                        "UPDATE item5w2h SET ORDEM = 2, DET_ITEM5W2H = 'Nome civil' WHERE ID_ITEM5W2H = :I"),
                    {{QStringLiteral("I"), nome}});
        m_base.exec(QStringLiteral(
                        "UPDATE item5w2h SET ORDEM = 1, DET_ITEM5W2H = 'Documento' WHERE ID_ITEM5W2H = :I"),
                    {{QStringLiteral("I"), cpf}});
        // NOME mapped twice in the activity, CPF a point of attention.
        m_base.mapeamento(m_a, 1, QStringLiteral("nome completo"), 0, nome);
        m_base.mapeamento(m_a, 1, QStringLiteral("nome social"), 0, nome);
        m_base.mapeamento(m_a, 1, QStringLiteral("só números"), 1, cpf);
        m_base.mapeamento(m_a, 2, QStringLiteral("ativos"), 0, empregado);
        // Pillar 4 only in the other activity.
        m_base.mapeamento(m_b, 4, QStringLiteral("servidor"), 0, nuvem);
        // Gives every mapping row its item's subgroup in one pass, for the rows made above.
        m_base.exec(
            QStringLiteral("UPDATE mapeamentodados M JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H SET "
                           "M.ID_SUBGRUPO5W2H = I.ID_SUBGRUPO5W2H"));
    }
    void cleanupTestCase() { m_base.descartar(); }

    void palavraECor_data()
    {
        QTest::addColumn<QVariant>("prob");
        QTest::addColumn<QVariant>("impacto");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("cor");
        // Row names are the product probability × impact: 0×3, an empty probability, and 3×1 give
        // MUITO BAIXO; 4 and 8 BAIXO; 9 and 16 MODERADO; 20 ALTO; 25 MUITO ALTO.
        QTest::newRow("0") << QVariant(0) << QVariant(3) << "MUITO BAIXO"
                           << "#4fffa7";
        QTest::newRow("vazio") << QVariant() << QVariant(5) << "MUITO BAIXO"
                               << "#4fffa7";
        QTest::newRow("3") << QVariant(3) << QVariant(1) << "MUITO BAIXO"
                           << "#4fffa7";
        QTest::newRow("4") << QVariant(2) << QVariant(2) << "BAIXO"
                           << "#9fffcf";
        QTest::newRow("8") << QVariant(2) << QVariant(4) << "BAIXO"
                           << "#9fffcf";
        QTest::newRow("9") << QVariant(3) << QVariant(3) << "MODERADO"
                           << "#ffae88";
        QTest::newRow("4x4") << QVariant(4) << QVariant(4) << "MODERADO"
                             << "#ffae88";
        QTest::newRow("4x5") << QVariant(4) << QVariant(5) << "ALTO"
                             << "#ff8080";
        QTest::newRow("5x5") << QVariant(5) << QVariant(5) << "MUITO ALTO"
                             << "#f20000";
    }
    void palavraECor()
    {
        QFETCH(QVariant, prob);
        QFETCH(QVariant, impacto);
        QFETCH(QString, palavra);
        QFETCH(QString, cor);
        QCOMPARE(palavraRisco(prob, impacto), palavra);
        QCOMPARE(corRisco(palavra).name(), cor);
        // A word outside the known five gets white.
        QCOMPARE(corRisco(QStringLiteral("ALTÍSSIMO")), QColor(Qt::white));
    }

    void atencao_data()
    {
        QTest::addColumn<int>("secao");
        QTest::addColumn<bool>("comFlag");
        QTest::addColumn<bool>("semFlag");
        // confirmation flags mark when clear, point-of-attention flags when set
        QTest::newRow("bases") << int(SecaoAtencao::BasesLegais) << false << true;
        QTest::newRow("princípios") << int(SecaoAtencao::Principios) << false << true;
        QTest::newRow("direitos") << int(SecaoAtencao::Direitos) << false << true;
        QTest::newRow("transferência") << int(SecaoAtencao::Transferencia) << false << true;
        QTest::newRow("terceiros") << int(SecaoAtencao::Terceiros) << false << true;
        QTest::newRow("medidas") << int(SecaoAtencao::Medidas) << true << false;
        QTest::newRow("compartilhamento") << int(SecaoAtencao::Compartilhamento) << true << false;
        QTest::newRow("acesso") << int(SecaoAtencao::Acesso) << true << false;
    }
    void atencao()
    {
        QFETCH(int, secao);
        QFETCH(bool, comFlag);
        QFETCH(bool, semFlag);
        QCOMPARE(mostraAtencao(SecaoAtencao(secao), 1), comFlag);
        QCOMPARE(mostraAtencao(SecaoAtencao(secao), 0), semFlag);
        // A missing flag must behave exactly like 0.
        QCOMPARE(mostraAtencao(SecaoAtencao(secao), QVariant()), semFlag);
    }

    // The chain header, both footer forms and page numbers that run on across
    // a chain of reports.
    void cabecalhoERodapes()
    {
        DadosRelatorioInventario d;
        d.licenciado = QStringLiteral("ORGANIZAÇÃO");
        d.usuario = QStringLiteral("Maria");
        d.login = QStringLiteral("maria@x.com");
        d.controlador = QStringLiteral("ALFA S.A.");
        d.dpo = QStringLiteral("João");
        d.tituloArea = QStringLiteral("FOLHA");
        // Three one-page reports, each with a detail band of 20 units printing its own name, so
        // each footer form sits on its own page.
        Report a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c"));
        for (Report *r : {&a, &b, &c}) {
            pagina(*r);
            r->body()->addDetail(20)->addText({0, 0, 100, 12}, r->name());
        }
        // The cover gets the cover footer, the middle report the chain header and the page footer
        // with the "PÁG: " prefix, the last the flow footer.
        rodapeCapa(a, d);
        cabecalhoCadeia(b, d, QStringLiteral("RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS"));
        rodape(b, d, QStringLiteral("PÁG: "));
        rodapeFluxo(c, d, QStringLiteral("CONTROLADOR:"));
        a.setNextReport(&b);
        b.setNextReport(&c);
        // Preparing the first report prepares the whole chain, hence three pages from one call.
        auto doc = a.prepare();
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 3);
        // A4 portrait in points.
        QCOMPARE(doc->pages.at(0).size.toSize(), QSize(595, 842));
        COMPARE_GOLDEN(doc->dump(), QStringLiteral("cabecalho_rodapes.txt"));
    }

    // Pillars, then subgroups, then the rows: each level only what the scope maps.
    void mapeamentoPorAtividade()
    {
        MapeamentoTresNiveis::Opcoes o;
        o.legenda = QStringLiteral("Descrição do Item");
        QVector<QColor> cores;
        // Activity scope with a custom legend and each row printed.
        const QStringList linhas = mapeamento(o, m_a, &cores);
        // subgroups by id: NOME's was made first
        const QStringList esperado = {QStringLiteral("QUAIS SÃO OS DADOS?"),
                                      QStringLiteral("Descrição do Item"),
                                      QStringLiteral("NOME"),
                                      QStringLiteral("NOME"),
                                      QStringLiteral("nome completo"),
                                      QStringLiteral("NOME"),
                                      QStringLiteral("nome social"),
                                      QStringLiteral("CPF"),
                                      QStringLiteral("X"),
                                      QStringLiteral("CPF"),
                                      QStringLiteral("só números"),
                                      QStringLiteral("QUEM SÃO OS TITULARES?"),
                                      QStringLiteral("Descrição do Item"),
                                      QStringLiteral("EMPREGADO"),
                                      QStringLiteral("EMPREGADO"),
                                      QStringLiteral("ativos")};
        // Per pillar: its title, the legend, then per subgroup its name followed by each row's
        // item name and text; CPF's flagged row adds the mark "X" before its item name. NOME's
        // subgroup comes first despite CPF's lower order, and pillar 4 is absent because only m_b
        // maps it.
        QCOMPARE(linhas, esperado);
        // One colour per item name: NOME, NOME, CPF, EMPREGADO; only the flagged CPF is red.
        QCOMPARE(cores, (QVector<QColor>{Qt::black, Qt::black, Qt::red, Qt::black}));
        // no mapping rows: no pillar
        QVERIFY(mapeamento(o, 999999).isEmpty());
    }

    void mapeamentoItensDistintos()
    {
        MapeamentoTresNiveis::Opcoes o;
        o.itens = MapeamentoTresNiveis::ItemDistinto;
        const QStringList linhas = mapeamento(o, m_a);
        // NOME's two rows collapse to one line, keeping "nome completo".
        QCOMPARE(linhas.count(QStringLiteral("nome completo")), 1);
        QCOMPARE(linhas.count(QStringLiteral("nome social")), 0);
        // The distinct mode does not bring in pillars the activity lacks.
        QVERIFY(!linhas.contains(QStringLiteral("ONDE FICAM ARMAZENADOS?")));
    }

    // Area scope, catalogue texts, four pillars, the word mark.
    void mapeamentoDaArea()
    {
        MapeamentoTresNiveis::Opcoes o;
        o.escopo = MapeamentoTresNiveis::AreaNegocio;
        // Catalogue mode prints each item's catalogue text (Nome civil, Documento) in place of the
        // row's text.
        o.itens = MapeamentoTresNiveis::ItemCatalogo;
        // Pillar 4 is left out although m_b, in this area, maps it.
        o.pilares = {1, 2, 5, 7};
        // The given word replaces the "X" mark; the legend, not set here, prints as "DESCRIÇÃO DO
        // ITEM".
        o.marca = QStringLiteral("ATENÇÃO");
        const QStringList linhas = mapeamento(o, m_area);
        QCOMPARE(linhas.mid(0, 9),
                 (QStringList{QStringLiteral("QUAIS SÃO OS DADOS?"), QStringLiteral("DESCRIÇÃO DO ITEM"),
                              QStringLiteral("NOME"), QStringLiteral("NOME"), QStringLiteral("Nome civil"),
                              QStringLiteral("CPF"), QStringLiteral("ATENÇÃO"), QStringLiteral("CPF"),
                              QStringLiteral("Documento")}));
        QVERIFY(!linhas.contains(QStringLiteral("ONDE FICAM ARMAZENADOS?")));
        // With no pillar list every pillar is printed, and controller scope reaches m_b's storage
        // row.
        o.pilares.clear();
        o.escopo = MapeamentoTresNiveis::Controlador;
        QVERIFY(mapeamento(o, m_ctl).contains(QStringLiteral("ONDE FICAM ARMAZENADOS?")));
    }

    // Rows without a subgroup print under one nameless subgroup of their pillar,
    // before its named subgroups; a row without a pillar prints a nameless
    // pillar first, with nothing under it. The same in every entry mode.
    void mapeamentoSemSubgrupoOuPilar_data()
    {
        QTest::addColumn<int>("itens");
        QTest::addColumn<QStringList>("esperado");
        const QString legenda = QStringLiteral("DESCRIÇÃO DO ITEM");
        auto linhas = [&legenda](const char *nome, const char *cpf) {
            // The row without a pillar prints only the legend under a nameless title, which the
            // helper drops; then pillar 1, with "NOME" and its text under the nameless subgroup
            // before the CPF subgroup, CPF flagged with "X".
            return QStringList{legenda,
                               QStringLiteral("QUAIS SÃO OS DADOS?"),
                               legenda,
                               QStringLiteral("NOME"),
                               QString::fromUtf8(nome),
                               QStringLiteral("CPF"),
                               QStringLiteral("X"),
                               QStringLiteral("CPF"),
                               QString::fromUtf8(cpf)};
        };
        QTest::newRow("each row") << int(MapeamentoTresNiveis::CadaLinha) << linhas("solto", "no subgrupo");
        QTest::newRow("distinct item")
            << int(MapeamentoTresNiveis::ItemDistinto) << linhas("solto", "no subgrupo");
        QTest::newRow("catalogue item")
            << int(MapeamentoTresNiveis::ItemCatalogo) << linhas("Nome civil", "Documento");
    }

    void mapeamentoSemSubgrupoOuPilar()
    {
        QFETCH(int, itens);
        QFETCH(QStringList, esperado);
        // A new department, area and activity per data row, so earlier rows' mappings stay out of
        // the activity and area scopes.
        const int dep = m_base.departamento(m_ctl, QStringLiteral("TI"));
        const int area = m_base.area(m_ctl, dep, QStringLiteral("SUPORTE"));
        const int atv = m_base.atividade(area, QStringLiteral("CHAMADOS"), QStringLiteral("Atender"));
        // The lowest ids are the NOME and CPF items made in initTestCase.
        const int nome = m_base
                             .valor(QStringLiteral("SELECT MIN(ID_ITEM5W2H) FROM item5w2h WHERE "
                                                   "DESC_ITEM5W2H = 'NOME'"))
                             .toInt();
        const int cpf = m_base
                            .valor(QStringLiteral("SELECT MIN(ID_ITEM5W2H) FROM item5w2h WHERE "
                                                  "DESC_ITEM5W2H = 'CPF'"))
                            .toInt();
        m_base.mapeamento(atv, 1, QStringLiteral("solto"), 0, nome);
        // Only this row gets its subgroup below; the "solto" row keeps none.
        const int comSub = m_base.mapeamento(atv, 1, QStringLiteral("no subgrupo"), 1, cpf);
        // Inserted directly, without pillar 1, to make the row with no pillar.
        m_base.inserir(QStringLiteral("mapeamentodados"),
                       {{QStringLiteral("ID_LICENCIADO"), 1},
                        {QStringLiteral("ID_PROCESSO"), atv},
                        {QStringLiteral("ID_ITEM5W2H"), nome},
                        {QStringLiteral("DET_MD"), QStringLiteral("sem pilar")},
                        {QStringLiteral("CHK_MD"), 0}});
        m_base.exec(
            QStringLiteral("UPDATE mapeamentodados M JOIN item5w2h I ON I.ID_ITEM5W2H = "
                           "M.ID_ITEM5W2H SET M.ID_SUBGRUPO5W2H = I.ID_SUBGRUPO5W2H WHERE M.ID_MD = :M"),
            {{QStringLiteral("M"), comSub}});

        MapeamentoTresNiveis::Opcoes o;
        o.itens = MapeamentoTresNiveis::Itens(itens);
        // Activity and area scope must print the same lines, since the area holds only this
        // activity.
        for (const auto escopo : {MapeamentoTresNiveis::Atividade, MapeamentoTresNiveis::AreaNegocio}) {
            o.escopo = escopo;
            const QStringList linhas = mapeamento(o, escopo == MapeamentoTresNiveis::Atividade ? atv : area);
            QCOMPARE(linhas, esperado);
        }
        // Removes the department made for this row.
        m_base.exec(QStringLiteral("DELETE FROM departamento WHERE ID_DEP = :D"),
                    {{QStringLiteral("D"), dep}});
    }
};

QTEST_MAIN(TestRelatorioBase)
#include "tst_relatoriobase.moc"
