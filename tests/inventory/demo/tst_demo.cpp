// The demonstration organisation as a consultant meets it on the first start:
// provisioned and filled as privanto-admin --demo does it (the same function,
// the same seed), its controller opened, a functional area, a business area
// and an activity made through their screens, then the activity mapped in
// every pillar and given a legal basis, a risk with its measures, a measure in
// use, an international transfer with its guarantee, an access type and a
// sharing, all chosen from the demo's catalogues, and its record printed. No
// catalogue row is made on the way.
//
// The functions are the stages of one path, in order: each one goes on from
// where the one before left the program.

#include "../../inventory_reports/RelatoriosTeste.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "CatalogosDemo.h"
#include "DadosAtividade.h"
#include "EditorGovernanca.h"
#include "InventarioAtual.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "uCriarProjetoInventario.h"
#include "uDepartamento.h"
#include "uDetalheCriarAtividade.h"
#include "uDetalheDepartamento.h"
#include "uDetalheProjetoInventario.h"
#include "uEditarAtividade.h"
#include "uEditarMapeamento.h"
#include "uFormularios.h"
#include "uGridAtividade.h"
#include "uOpcaoRopa.h"

namespace {

const QString CONTROLADOR_DEMO = QStringLiteral("DEMONSTRAÇÃO COMÉRCIO E SERVIÇOS LTDA");

// The catalogue item chosen in each pillar's window.
const QList<std::pair<int, QString>> ITENS{
    {1, QStringLiteral("Dados bancários")},
    {2, QStringLiteral("Empregados")},
    {4, QStringLiteral("Sistema de folha de pagamento")},
    {5, QStringLiteral("Admissão do colaborador")},
    {6, QStringLiteral("Processamento")},
    {7, QStringLiteral("5 anos após o fim do contrato de trabalho")},
};

const QString BASE_LEGAL = QStringLiteral("Art. 7º, II - Cumprimento de obrigação legal ou regulatória");
const QString RISCO = QStringLiteral("Vazamento de dados em incidente de segurança");
// The measures the demo suggests for that risk, and one more put in use.
const QStringList MEDIDAS_RISCO{QStringLiteral("Criptografia dos dados armazenados e transmitidos"),
                                QStringLiteral("Plano de resposta a incidentes"),
                                QStringLiteral("Firewall e segmentação de rede")};
const QString MEDIDA = QStringLiteral("Autenticação multifator");
const QString GARANTIA = QStringLiteral("Art. 33, II, b - Cláusulas-padrão contratuais");
const QString DESTINO = QStringLiteral("NUVEM DE FOLHA INC");
const QString ACESSO = QStringLiteral("CONSULTA");
const QString COMPARTILHADO = QStringLiteral("RECEITA FEDERAL");

} // namespace

class TestDemo : public ProgramaTeste
{
    Q_OBJECT

    int m_ctl = 0;
    int m_atv = 0;
    QStringList m_catalogos; // the catalogues' sizes right after the demo was filled
    QList<std::shared_ptr<ReportDocument>> m_impressos;

    // Every catalogue a consultant maps with, as "table: rows" (the 5W2H
    // pillar 3 aside: business areas and activities are its items).
    QStringList catalogos()
    {
        QStringList r;
        for (const char *t :
             {"controlador", "baseslegais", "principiostratamento", "direitostitular", "riscoprivacidade",
              "medidaseguranca", "riscosmedidas", "acesso", "garantiatransferencia", "paises"})
            r << QStringLiteral("%1: %2")
                     .arg(QLatin1String(t))
                     .arg(org(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt());
        for (const char *t : {"subgrupo5w2h", "item5w2h"})
            r << QStringLiteral("%1: %2")
                     .arg(QLatin1String(t))
                     .arg(org(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_GRUPO5W2H <> 3")
                                  .arg(QLatin1String(t)))
                              .toInt());
        return r;
    }

    // "a|b|..." of each row of a query on the activity (:P).
    QStringList linhas(const QString &sql)
    {
        QStringList r;
        const std::optional<SqlRows> lidas = m_org->rows(sql, {{QStringLiteral("P"), m_atv}});
        if (!lidas)
            return {m_org->lastError()};
        for (const SqlRow &l : *lidas) {
            QStringList c;
            for (int i = 0; i < l.count(); ++i)
                c << l.value(i).toString();
            r << c.join(u'|');
        }
        return r;
    }

    // Selects the catalogue row of that name in a pillar's window and presses "Incluir".
    static bool incluir(TfrmEditarMapeamento *j, const QString &nome)
    {
        QAbstractItemModel *m = w<QTableView>(j, "dbgItens")->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            if (m->index(i, 0).data().toString() != nome)
                continue;
            w<QTableView>(j, "dbgItens")
                ->selectionModel()
                ->select(m->index(i, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            clica(j, "spbIncluir");
            return true;
        }
        return false;
    }

    // The governance editor the activity editor's button opens.
    QWidget *editor(const char *botao, const char *form)
    {
        clica(frmEditarAtividade, botao);
        QCoreApplication::processEvents();
        QWidget *e = Formularios::form(QString::fromLatin1(form));
        if (!e || !e->isVisible())
            qFatal("%s did not open %s", botao, form);
        return e;
    }

    void semMensagens()
    {
        QCOMPARE(m_r->texts(), QStringList());
        QCOMPARE(m_r->unexpected(), 0);
    }

private slots:
    // The organisation provisioned and filled as the demo is.
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("demo")));
        const ResultadoCatalogosDemo r = PreencherCatalogosDemo(*m_server, m_pedido.bancoOrganizacao);
        QVERIFY2(r.ok && r.preenchidos, qPrintable(r.erro));
        m_catalogos = catalogos();
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo da demonstracao");
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
        logar(0);
    }
    void cleanupTestCase() { descartar(); }

    // The demo's controller and a catalogue for every pillar and every
    // governance window; the controller opens.
    void demoOrganisation()
    {
        for (const QString &c : std::as_const(m_catalogos))
            QVERIFY2(!c.endsWith(QStringLiteral(": 0")), qPrintable(m_catalogos.join(u'\n')));
        QCOMPARE(org(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT ID_GRUPO5W2H ORDER BY ID_GRUPO5W2H) FROM "
                                    "item5w2h"))
                     .toString(),
                 QStringLiteral("1,2,4,5,6,7"));
        m_ctl = org(QStringLiteral("SELECT ID_CONTROLADOR FROM controlador WHERE NME_CONTROLADOR = :N"),
                    {{QStringLiteral("N"), CONTROLADOR_DEMO}})
                    .toInt();
        QVERIFY(m_ctl > 0);
        QVERIFY(abrirAreaTrabalho(m_ctl));
        semMensagens();
    }

    // What a first diagnostic and implementation plan need: a model whose
    // controls carry a scope, probability, impact and their product as risk;
    // two working-group members of the controller to take charge of a plan; the
    // model's actions with hours (phases and tasks keep none). A second fill
    // adds nothing.
    void diagnosticAndPlanMaterial()
    {
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT(COUNT(DISTINCT M.ID_MODMATURIDADE), '/', "
                               "COUNT(DISTINCT G.ID_GRUMATURIDADE), '/', COUNT(I.ID_ITEMMATURIDADE)) FROM "
                               "modelomaturidade M JOIN grupomaturidade G ON G.ID_MODMATURIDADE = "
                               "M.ID_MODMATURIDADE JOIN itemmaturidade I ON I.ID_GRUMATURIDADE = "
                               "G.ID_GRUMATURIDADE AND I.ID_MODMATURIDADE = M.ID_MODMATURIDADE"))
                .toString(),
            QStringLiteral("1/3/7"));
        QCOMPARE(
            org(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade I LEFT JOIN itemescopolgpd E ON "
                               "E.ID_ITEMESCOPOLGPD = I.ID_ITEMESCOPOLGPD WHERE E.ID_ITEMESCOPOLGPD IS NULL "
                               "OR I.PROB_ITEMMATURIDADE NOT BETWEEN 1 AND 5 OR I.IMPAC_ITEMMATURIDADE NOT "
                               "BETWEEN 1 AND 5 OR I.RISCO_ITEMMATURIDADE <> I.PROB_ITEMMATURIDADE * "
                               "I.IMPAC_ITEMMATURIDADE OR I.ID_LICENCIADO <> 1"))
                .toInt(),
            0);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM grupoapoio WHERE ID_CONTROLADOR = :C AND "
                                    "EMAIL_GRUPOAPOIO LIKE '%@%'"),
                     {{QStringLiteral("C"), m_ctl}})
                     .toInt(),
                 2);
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT(SUM(RIGHT(CODIGO_SGPD, 3) <> '000' AND HORAS_SGPD > 0), '/', "
                               "SUM(RIGHT(CODIGO_SGPD, 3) <> '000'), '/', "
                               "SUM(RIGHT(CODIGO_SGPD, 3) = '000' AND HORAS_SGPD <> 0)) FROM sgpd"))
                .toString(),
            QStringLiteral("15/15/0"));
        const ResultadoCatalogosDemo again = PreencherCatalogosDemo(*m_server, m_pedido.bancoOrganizacao);
        QVERIFY2(again.ok && !again.preenchidos, qPrintable(again.erro));
        QCOMPARE(catalogos(), m_catalogos);
    }

    // The functional area, the business area and the activity, each made in
    // its screen, the next screen reached from the one before.
    void areasAndActivity()
    {
        m_menu->entrada(QStringLiteral("pnlInventario"))->click();
        TfrmDepartamento *dep = frmDepartamento;
        QVERIFY(dep->isVisible());
        quandoAbrir([] {
            TfrmDetalheDepartamento *d = frmDetalheDepartamento;
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("RECURSOS HUMANOS"));
            digita(w<QLineEdit>(d, "edtResp"), QStringLiteral("Ana Gestora"));
            clica(d, "spbSalvar");
        });
        clica(dep, "spbNovo");
        QCOMPARE(dep->qryDEP->value(QStringLiteral("NOME_DEP")).toString(),
                 QStringLiteral("RECURSOS HUMANOS"));
        clica(dep, "spbAbrir");

        TfrmCriarProjetoInventario *areas = frmCriarProjetoInventario;
        QVERIFY(areas->isVisible());
        clica(areas, "spbNovo");
        TfrmDetalheProjetoInventario *d = frmDetalheProjetoInventario;
        QVERIFY(d->isVisible());
        digita(w<QLineEdit>(d, "edtTitulo"), QStringLiteral("FOLHA DE PAGAMENTO"));
        digita(w<QPlainTextEdit>(d, "mmObs"),
               QStringLiteral("Cálculo e pagamento dos salários e encargos dos empregados"));
        clica(d, "spbSalvar");
        QVERIFY(!d->isVisible());
        QCOMPARE(areas->qryAreaGrid->value(QStringLiteral("TITULO_LOTEMAP")).toString(),
                 QStringLiteral("FOLHA DE PAGAMENTO"));
        clica(areas, "spbAbrir");

        TfrmGridAtividade *lista = frmGridAtividade;
        QVERIFY(lista->isVisible());
        quandoAbrir([] {
            TfrmDetalheCriarAtividade *n = frmDetalheCriarAtividade;
            digita(n, "edtTITULO_PROCESSO", QStringLiteral("Pagamento da folha mensal"));
            digita(n, "mmoFINALIDADE_PROCESSO", QStringLiteral("Pagar os salários e recolher os encargos"));
            clica(n, "spbSalvar");
        });
        clica(lista, "spbNova");
        QVERIFY(frmEditarAtividade->isVisible());
        m_atv = DadosAtividade::instancia().atividade();
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT(D.NOME_DEP, '|', L.TITULO_LOTEMAP, '|', P.TITULO_PROCESSO) "
                               "FROM loteprocesso P JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP "
                               "JOIN departamento D ON D.ID_DEP = L.ID_DEP WHERE P.ID_PROCESSO = :P AND "
                               "P.ID_CONTROLADOR = :C"),
                {{QStringLiteral("P"), m_atv}, {QStringLiteral("C"), m_ctl}})
                .toString(),
            QStringLiteral("RECURSOS HUMANOS|FOLHA DE PAGAMENTO|Pagamento da folha mensal"));
        semMensagens();
    }

    // Every pillar's window offers the demo's items; one of each is mapped
    // (pillar 1's window is modal).
    void mappedInEveryPillar()
    {
        QStringList esperados;
        for (const auto &[pilar, nome] : ITENS) {
            const QByteArray botao = "spbPilar" + QByteArray::number(pilar);
            bool incluiu = false;
            if (pilar == 1) {
                quandoAbrir([&incluiu, item = nome] {
                    TfrmEditarMapeamento *j = TfrmEditarMapeamento::Janela(1);
                    incluiu = j && j->isModal() && incluir(j, item);
                    clica(j, "spbVoltar");
                });
                clica(frmEditarAtividade, botao.constData());
            } else {
                clica(frmEditarAtividade, botao.constData());
                incluiu = incluir(TfrmEditarMapeamento::Janela(pilar), nome);
            }
            QVERIFY2(incluiu, qPrintable(QStringLiteral("pillar %1 offers no \"%2\"").arg(pilar).arg(nome)));
            esperados << QStringLiteral("%1|%2").arg(pilar).arg(nome);
        }
        TfrmEditarMapeamento::FecharJanelas();
        QCOMPARE(linhas(QStringLiteral("SELECT M.ID_GRUPO5W2H, I.DESC_ITEM5W2H FROM mapeamentodados M JOIN "
                                       "item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H WHERE M.ID_PROCESSO = :P "
                                       "ORDER BY M.ID_GRUPO5W2H")),
                 esperados);
        semMensagens();
    }

    // The governance windows filled from the demo's catalogues: the risk
    // brings its suggested measures, the transfer is saved with its guarantee.
    void governanceFromTheCatalogues()
    {
        // The windows whose row is one choice from a catalogue.
        const struct
        {
            const char *botao;
            const char *form;
            const char *caixa;
            const QString &item;
        } escolhas[] = {{"spbBL", "frmBLProcesso", "cbxBL", BASE_LEGAL},
                        {"spbRiscos", "frmRPProcesso", "cbxRP", RISCO},
                        {"spbMS", "frmMSProcesso", "cbxMS", MEDIDA}};
        for (const auto &e : escolhas) {
            QWidget *j = editor(e.botao, e.form);
            aperta(j, "spbNovo");
            escolhe(j, e.caixa, e.item);
            aperta(j, "spbSalvar");
        }

        QWidget *gt = editor("spbGT", "frmGTProcesso");
        aperta(gt, "spbNovo");
        digita(gt, "edtORGANIZACAO_GT", DESTINO);
        escolhe(gt, "cbxPAISES", QStringLiteral("ESTADOS UNIDOS"));
        escolhe(gt, "cbxGT", GARANTIA);
        digita(gt, "mmoCOMPORG_GT", QStringLiteral("Processamento da folha em serviço contratado"));
        aperta(gt, "spbSalvar");

        QWidget *ac = editor("spbACE", "frmACProcesso");
        aperta(ac, "spbNovo");
        escolhe(ac, "cbxACESSO", ACESSO);
        digita(ac, "mmoDET_ACPROCESSO", QStringLiteral("Analistas do departamento pessoal"));
        aperta(ac, "spbSalvar");

        QWidget *com = editor("spbCOM", "frmCOMProcesso");
        aperta(com, "spbNovo");
        digita(com, "edtORG_COMPROCESSO", COMPARTILHADO);
        digita(com, "mmoFIN_COMPROCESSO", QStringLiteral("Obrigações trabalhistas e previdenciárias"));
        aperta(com, "spbSalvar");
        semMensagens();

        QCOMPARE(linhas(QStringLiteral("SELECT C.DESC_BL FROM blprocesso B JOIN baseslegais C ON C.ID_BL = "
                                       "B.ID_BL WHERE B.ID_PROCESSO = :P")),
                 QStringList{BASE_LEGAL});
        QCOMPARE(linhas(QStringLiteral("SELECT C.DESC_RP FROM rpprocesso R JOIN riscoprivacidade C ON "
                                       "C.ID_RP = R.ID_RP WHERE R.ID_PROCESSO = :P")),
                 QStringList{RISCO});
        QStringList sugeridas =
            linhas(QStringLiteral("SELECT S.DESC_MS FROM rpprocesso R JOIN medidasrpprocesso M ON "
                                  "M.ID_RPPROCESSO = R.ID_RPPROCESSO JOIN "
                                  "medidaseguranca S ON S.ID_MS = M.ID_MS WHERE R.ID_PROCESSO = :P"));
        sugeridas.sort();
        QStringList medidasRisco = MEDIDAS_RISCO;
        medidasRisco.sort();
        QCOMPARE(sugeridas, medidasRisco);
        QVERIFY(
            linhas(QStringLiteral("SELECT S.DESC_MS FROM msprocesso M JOIN medidaseguranca S ON S.ID_MS = "
                                  "M.ID_MS WHERE M.ID_PROCESSO = :P"))
                .contains(MEDIDA));
        QCOMPARE(
            linhas(QStringLiteral("SELECT G.ORGANIZACAO_GT, G.PAIS_GT, C.DESC_GT FROM gtprocesso G JOIN "
                                  "garantiatransferencia C ON C.ID_GT = G.ID_GT WHERE G.ID_PROCESSO = :P")),
            QStringList{DESTINO + QStringLiteral("|ESTADOS UNIDOS|") + GARANTIA});
        QCOMPARE(
            linhas(QStringLiteral("SELECT C.DESC_ACESSO FROM acprocesso A JOIN acesso C ON C.ID_ACESSO = "
                                  "A.ID_ACESSO WHERE A.ID_PROCESSO = :P")),
            QStringList{ACESSO});
        QCOMPARE(linhas(QStringLiteral("SELECT ORG_COMPROCESSO FROM comprocesso WHERE ID_PROCESSO = :P")),
                 QStringList{COMPARTILHADO});
        for (const QString &nome : Formularios::nomes())
            if (auto *e = qobject_cast<EditorGovernanca *>(Formularios::form(nome)))
                e->close();
    }

    // The record printed from the activity editor, read back from its PDF:
    // the RoPA with the mapped items, the legal basis, the measures in use,
    // the transfer, the access and the sharing; the RIPD with the risk and
    // its measures; the area's processing report with the transfer's
    // guarantee. Nothing was added to a catalogue on the way.
    void recordPrinted()
    {
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_impressos << d; });
        auto *menu = frmEditarAtividade->findChild<QMenu *>(QStringLiteral("ppRelatorios"));
        QVERIFY(menu);
        quandoAbrir([] {
            frmOpcaoRopa->rdbRopa->setChecked(true);
            frmOpcaoRopa->spbImprimir->click();
            frmOpcaoRopa->rdbRipd->setChecked(true);
            frmOpcaoRopa->spbImprimir->click();
            frmOpcaoRopa->spbVoltar->click();
        });
        menu->actions().at(0)->trigger();
        for (QAction *a : frmGridAtividade->ppRelat->actions())
            if (a->text() == QStringLiteral("Relatório de Tratamento de Dados Pessoais por Área de Negócio"))
                a->trigger();
        QCOMPARE(m_impressos.size(), 3);

        const QString ropa = RelatoriosTeste::simples(RelatoriosTeste::pdf(*m_impressos[0]));
        QStringList esperados{QStringLiteral("RoPA - REGISTRO DA ATIVIDADE DE TRATAMENTO"),
                              CONTROLADOR_DEMO,
                              QStringLiteral("Pagamento da folha mensal"),
                              BASE_LEGAL,
                              MEDIDA,
                              DESTINO,
                              ACESSO,
                              COMPARTILHADO};
        for (const auto &[pilar, nome] : ITENS)
            esperados << nome;
        for (const QString &t : std::as_const(esperados))
            QVERIFY2(ropa.contains(t),
                     qPrintable(QStringLiteral("\"%1\" not in the RoPA:\n%2").arg(t, ropa)));

        const QString ripd = RelatoriosTeste::simples(RelatoriosTeste::pdf(*m_impressos[1]));
        for (const QString &t : QStringList{QStringLiteral("INDICADORES DE RISCOS À PRIVACIDADE"), RISCO,
                                            QStringLiteral("SUGESTÕES PARA MITIGAÇÃO DOS RISCOS")} +
                                    MEDIDAS_RISCO)
            QVERIFY2(ripd.contains(t),
                     qPrintable(QStringLiteral("\"%1\" not in the RIPD:\n%2").arg(t, ripd)));

        const QString area = RelatoriosTeste::simples(RelatoriosTeste::pdf(*m_impressos[2]));
        for (const QString &t : {DESTINO, GARANTIA})
            QVERIFY2(area.contains(t),
                     qPrintable(QStringLiteral("\"%1\" not in the area's report:\n%2").arg(t, area)));

        QCOMPARE(catalogos(), m_catalogos);
        semMensagens();
    }
};

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
