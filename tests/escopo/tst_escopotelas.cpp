// Every report entry and print button of the list screens prints the row the
// user selected: whichever row was opened before (none, another, the same),
// the paper is the selected row's and not empty. A paper meant for the whole
// list (the requests as filtered, the suppliers, the committee) is the same
// whatever was opened, names the selected row among the others and is not
// empty. The entries of a menu are read from the menu as the program built it,
// not from a list kept here; a screen whose paper belongs to the row through
// another window (a run's respondents, a journey's manager, a request's log)
// prints through that window, opened on the row as a person opens it. Under
// every filter a screen offers (its status and name boxes, its searches) the
// paper of B, shown by the filter, still names B, and neither the screen's
// boxes nor the paper tell a filter the rows were not taken by.

#include "../inventory/areas/TelasTeste.h"
#include "../inventory_reports/FixturaRelatorios.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "Clock.h"
#include "Diagnosticos.h"
#include "PlanoMGI.h"
#include "RegrasSolicitacao.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "Respondentes.h"
#include "uCadFornecedor.h"
#include "uCriarDiagnostico.h"
#include "uCriarProjetoInventario.h"
#include "uDepartamento.h"
#include "uEditarAtividade.h"
#include "uFormularios.h"
#include "uGestorMGI.h"
#include "uGridAtividade.h"
#include "uGrupoApoio.h"
#include "uJornadaMGI.h"
#include "uRequisicaoTitular.h"
#include "uRespondentesDiagnostico.h"
#include "uResponderDiagnostico.h"

namespace {

// A report entry: its name and what a person does to print it from the list
// screen, its row selected.
struct Entrada
{
    QString nome;
    std::function<void(QWidget *tela)> imprimir;
    // A paper of a whole (the controller, the list's area) that by its
    // nature names no row says what it shows in place of the row's name.
    QStringList mostra = {};
};

// A filter as a person sets it on the screen, row B still shown; what it
// leaves out (a status, a name) is shown neither by the screen's boxes nor by
// B's paper.
struct Filtro
{
    QString nome;
    std::function<void(QWidget *tela)> aplicar;
    QStringList alheio = {};
};

// One list screen: how to reach it, its rows' names, how to open a row and
// come back, and its report entries.
struct TelaLista
{
    const char *nome;
    std::function<QWidget *()> mostrar;
    const char *grade;
    std::function<void(QWidget *tela)> abrirEVoltar; // "Abrir" on the selected row, then back
    std::function<QList<Entrada>(QWidget *tela)> entradas;
    QString linhaA; // opened first
    QString linhaB; // then selected and printed
    // What B's paper shows and an empty one would not: B's own name.
    QStringList deB;
    QList<Filtro> filtros = {};
};

// The entries of a menu a button pops up (without blocking), as built.
QList<Entrada> doMenu(QMenu *menu, const char *botao)
{
    QList<Entrada> out;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            out << Entrada{a->text().trimmed(), [menu, a, botao](QWidget *tela) {
                               if (botao)
                                   clica(tela, botao);
                               a->trigger();
                               menu->close();
                           }};
    return out;
}

void fecha(QWidget *f)
{
    if (f && f->isVisible())
        clica(f, "spbVoltar");
    if (f && f->isVisible())
        f->close();
}

} // namespace

class TestEscopoTelas : public QObject
{
    Q_OBJECT
    BaseTelas m_b;
    std::shared_ptr<ReportDocument> m_doc;

    // Selects the grid row with a cell that reads titulo, by a click.
    static bool seleciona(QWidget *tela, const char *grade, const QString &titulo)
    {
        auto *g = w<QTableView>(tela, grade);
        for (int r = 0; r < g->model()->rowCount(); ++r)
            for (int c = 0; c < g->model()->columnCount(); ++c) {
                if (g->model()->index(r, c).data().toString().trimmed() != titulo)
                    continue;
                const QModelIndex i = g->model()->index(r, 0);
                g->scrollTo(i);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
                return true;
            }
        return false;
    }

    // The paper the entry prints; a window it opens first (the options of the
    // record, the data-subject picker, a request's log) is answered with
    // "Imprimir".
    std::shared_ptr<ReportDocument> imprime(QWidget *tela, const Entrada &entrada)
    {
        m_doc.reset();
        quandoAbrir([] {
            QWidget *janela = QApplication::activeModalWidget();
            if (!janela)
                return;
            if (auto *imprimir = janela->findChild<QPushButton *>(QStringLiteral("spbImprimir")))
                imprimir->click();
            if (QApplication::activeModalWidget() == janela)
                janela->close();
        });
        entrada.imprimir(tela);
        QCoreApplication::processEvents();
        return m_doc;
    }

    static QString texto(const std::shared_ptr<ReportDocument> &doc)
    {
        return doc ? doc->texts().join(u'\n') : QStringLiteral("<nada impresso>");
    }

    QWidget *pelaEntrada(const char *painel, QWidget *form)
    {
        if (!form->isVisible())
            m_b.m_menu->entrada(QString::fromLatin1(painel))->click();
        QCoreApplication::processEvents();
        return form;
    }

    QList<TelaLista> telas()
    {
        const auto voltarDaLista = [] {
            if (frmEditarAtividade && frmEditarAtividade->isVisible())
                clica(frmEditarAtividade, "spbVoltar");
            if (frmGridAtividade && frmGridAtividade->isVisible())
                clica(frmGridAtividade, "spbVoltar");
        };
        const auto departamentos = [this] {
            m_b.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
            return static_cast<QWidget *>(frmDepartamento);
        };
        const auto areas = [this, departamentos] {
            departamentos();
            if (!frmCriarProjetoInventario->isVisible()) {
                seleciona(frmDepartamento, "dbgDados", QStringLiteral("TI"));
                clica(frmDepartamento, "spbAbrir");
            }
            return static_cast<QWidget *>(frmCriarProjetoInventario);
        };
        return {
            {"areas funcionais",
             departamentos,
             "dbgDados",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 if (frmCriarProjetoInventario->isVisible())
                     clica(frmCriarProjetoInventario, "spbVoltar");
             },
             [](QWidget *) { return doMenu(frmDepartamento->mnuRelatorios, "spbRelatorios"); },
             QStringLiteral("RH"),
             QStringLiteral("TI"),
             {QStringLiteral("TI")}},
            {"areas de negocio",
             areas,
             "dbgDados",
             [voltarDaLista](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 voltarDaLista();
             },
             [](QWidget *) {
                 QList<Entrada> out = doMenu(frmCriarProjetoInventario->mnuRelatorios, "spbRelatorios");
                 // the controller's mapping summed over every area: no area is named
                 for (Entrada &e : out)
                     if (e.nome == QStringLiteral("Mapeamento de Dados Global"))
                         e.mostra = {QStringLiteral("ACME")};
                 return out;
             },
             QStringLiteral("INFRAESTRUTURA"),
             QStringLiteral("SUPORTE"),
             {QStringLiteral("SUPORTE")}},
            {"atividades",
             [areas] {
                 QWidget *a = areas();
                 if (!frmGridAtividade->isVisible()) {
                     seleciona(a, "dbgDados", QStringLiteral("SUPORTE"));
                     clica(a, "spbAbrir");
                 }
                 return static_cast<QWidget *>(frmGridAtividade);
             },
             "dbgAtividade",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 if (frmEditarAtividade && frmEditarAtividade->isVisible())
                     clica(frmEditarAtividade, "spbVoltar");
             },
             [](QWidget *) {
                 QList<Entrada> out = doMenu(frmGridAtividade->ppRelat, "spbRelatorios");
                 // the catalogue risks of the list's area as a whole: no activity is named
                 for (Entrada &e : out)
                     if (e.nome == QStringLiteral("Análise dos Riscos da Área de Negócio"))
                         e.mostra = {QStringLiteral("SUPORTE")};
                 return out;
             },
             QStringLiteral("TRIAGEM"),
             QStringLiteral("ATENDIMENTO"),
             {QStringLiteral("ATENDIMENTO")}},
            // A run's respondents and their answers: the run list's
            // "Respondentes", then that list's "Imprimir" (the paper of the
            // whole run, every respondent). Opening a run is its workspace.
            {"diagnosticos",
             [this] { return pelaEntrada("pnlDiagnostico", frmCriarDiagnostico); },
             "dbgCenario",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 fecha(frmResponderDiagnostico);
             },
             [](QWidget *) {
                 return QList<Entrada>{{QStringLiteral("Respondentes: Imprimir"), [](QWidget *tela) {
                                            w<QToolButton>(tela, "spbRespondentes")->click();
                                            QCoreApplication::processEvents();
                                            clica(frmRespondentesDiagnostico, "spbImprimir");
                                            fecha(frmRespondentesDiagnostico);
                                        }}};
             },
             QStringLiteral("Diagnóstico Alfa"),
             QStringLiteral("Diagnóstico Beta"),
             {QStringLiteral("Bruno Beta")}},
            // A journey's plan: "Abrir" shows its manager, whose "Relatórios"
            // print the journey (as the manager filters it).
            {"jornadas",
             [this] { return pelaEntrada("pnlGestorMGI", frmJornadaMGI); },
             "dbgMGI",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 fecha(frmGestorMGI);
             },
             [](QWidget *) {
                 QList<Entrada> out;
                 for (const Entrada &e : doMenu(frmGestorMGI->mnuRelatorios, nullptr))
                     out << Entrada{e.nome, [e](QWidget *tela) {
                                        clica(tela, "spbAbrir");
                                        QCoreApplication::processEvents();
                                        clica(frmGestorMGI, "spbRelatorios");
                                        e.imprimir(frmGestorMGI);
                                        fecha(frmGestorMGI);
                                    }};
                 // the analytical paper lists the journey's own action
                 out.last().mostra = {QStringLiteral("Ação da JORNADA BETA")};
                 return out;
             },
             QStringLiteral("Jornada Alfa"),
             QStringLiteral("Jornada Beta"),
             // the analytical paper's action, the synthetic one's title (its
             // counts tell the journeys apart: Beta has two actions)
             {QStringLiteral("JORNADA BETA"), QStringLiteral("Jornada Beta")}},
            // The requests: the listings print the list as filtered (every
            // request here), the log its request. A request is opened by its log.
            {"solicitacoes",
             [this] { return pelaEntrada("pnlTitular", frmRequisicaoTitular); },
             "dbgCadST",
             [this](QWidget *tela) {
                 quandoAbrir([] {
                     if (QWidget *j = QApplication::activeModalWidget())
                         j->close();
                 });
                 abrirLog(tela);
             },
             [this](QWidget *tela) {
                 QList<Entrada> out =
                     doMenu(tela->findChild<QMenu *>(QStringLiteral("pmnImprimir")), nullptr);
                 // the data-subject categories of the controller's mapping, not the requests
                 out[2].mostra = {QStringLiteral("CLIENTES")};
                 out << Entrada{QStringLiteral("Abrir Log de Atividades: Imprimir"),
                                [this](QWidget *t) { abrirLog(t); }};
                 return out;
             },
             QStringLiteral("ANA"),
             QStringLiteral("BRUNO"),
             {QStringLiteral("BRUNO")},
             // BRUNO's request is the area responsible's, ANA's nobody's
             {{QStringLiteral("Exibir EM ANDAMENTO"),
               [](QWidget *tela) { escolhe(tela, "cbxExibir", QStringLiteral("EM ANDAMENTO")); }},
              {QStringLiteral("Responsável"),
               [](QWidget *tela) { escolhe(tela, "cbxResponsavel", QStringLiteral("Carlos Apoio")); },
               {QStringLiteral("Pedido de ANA")}},
              {QStringLiteral("Protocolo"),
               [](QWidget *tela) {
                   escolhe(tela, "cbxExibir", QStringLiteral("EM ANDAMENTO"));
                   digita(tela, "edtProtocolo", QStringLiteral("20260300005"));
                   clica(tela, "spbPesquisarProtocolo");
               },
               {QStringLiteral("Pedido de ANA")}},
              {QStringLiteral("E-mail"),
               [](QWidget *tela) {
                   escolhe(tela, "cbxResponsavel", QStringLiteral("Carlos Apoio"));
                   digita(tela, "edtEmailTitular", QStringLiteral("t@exemplo"));
                   clica(tela, "spbPesquisarEmail");
               }}}},
            // The suppliers and their contracts, as the list shows them. A
            // supplier is opened by its due-diligence runs.
            {"fornecedores",
             [this] { return pelaEntrada("pnlFornecedor", frmCadFornecedor); },
             "dbgFornecedor",
             [](QWidget *tela) {
                 clica(tela, "spbAvaliacao");
                 QCoreApplication::processEvents();
                 if (QWidget *runs = Formularios::form(QStringLiteral("frmCriarDiligence")))
                     fecha(runs);
             },
             [](QWidget *) {
                 return QList<Entrada>{
                     {QStringLiteral("Imprimir"), [](QWidget *tela) { clica(tela, "spbImprimir"); }}};
             },
             QStringLiteral("FORNECEDOR ALFA"),
             QStringLiteral("FORNECEDOR BETA"),
             {QStringLiteral("FORNECEDOR BETA")},
             // ALFA is suspended, BETA refused
             {{QStringLiteral("Exibir REPROVADO"),
               [](QWidget *tela) { escolhe(tela, "cbxExibir", QStringLiteral("REPROVADO")); },
               {QStringLiteral("FORNECEDOR ALFA")}},
              {QStringLiteral("Pesquisar"),
               [](QWidget *tela) { digita(tela, "edtPesquisar", QStringLiteral("BETA")); },
               {QStringLiteral("FORNECEDOR ALFA")}},
              {QStringLiteral("Exibir SUSPENSO, então Pesquisar"),
               [](QWidget *tela) {
                   escolhe(tela, "cbxExibir", QStringLiteral("SUSPENSO"));
                   digita(tela, "edtPesquisar", QStringLiteral("BETA"));
               },
               {QStringLiteral("SUSPENSO")}},
              {QStringLiteral("Pesquisar, então Exibir REPROVADO"),
               [](QWidget *tela) {
                   digita(tela, "edtPesquisar", QStringLiteral("ALFA"));
                   escolhe(tela, "cbxExibir", QStringLiteral("REPROVADO"));
               },
               {QStringLiteral("ALFA")}}}},
            // The committee and support group: its listing, every member.
            {"comite",
             [this] { return pelaEntrada("pnlComite", frmGrupoApoio); },
             "dbgGA",
             [](QWidget *) {},
             [](QWidget *) {
                 return QList<Entrada>{
                     {QStringLiteral("Imprimir"), [](QWidget *tela) { clica(tela, "spbImprimir"); }}};
             },
             QStringLiteral("Carlos Apoio"),
             QStringLiteral("Bruno Beta"),
             {QStringLiteral("Bruno Beta")}},
        };
    }

    // "Opções" -> "Abrir Log de Atividades" on the selected request.
    static void abrirLog(QWidget *tela)
    {
        auto *menu = tela->findChild<QMenu *>(QStringLiteral("pmnOpcoes"));
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Abrir Log de Atividades"))
                a->trigger();
    }

    // Two runs of one model with a respondent each, two journeys with their
    // plans, two requests, two suppliers.
    void semearOutras()
    {
        Connection &c = *m_b.org;
        const auto ins = [&c](const QString &sql, const QVariantMap &p = {}) {
            if (!c.exec(sql, p))
                qFatal("%s", qPrintable(c.lastError()));
            return c.lastInsertId().toInt();
        };
        const int ctrl = FixturaRelatorios::Controlador;
        const int m = ins(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, "
                                         "ID_LICENCIADO) VALUES ('Modelo', 1, 1)"));
        const int g = ins(QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, "
                                         "ORDEM, ID_LICENCIADO) VALUES (:M, 'Governança', 1, 1)"),
                          {{QStringLiteral("M"), m}});
        ins(QStringLiteral(
                "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, DESC_ITEMMATURIDADE, "
                "PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, ORDEM, "
                "ID_LICENCIADO) VALUES (:M, :G, 'Há política?', 5, 4, 20, 1, 1)"),
            {{QStringLiteral("M"), m}, {QStringLiteral("G"), g}});
        for (const auto &[titulo, pessoa] :
             {std::pair{QStringLiteral("Diagnóstico Alfa"), QStringLiteral("Ana Alfa")},
              std::pair{QStringLiteral("Diagnóstico Beta"), QStringLiteral("Bruno Beta")}}) {
            QString erro;
            const int run = Diagnosticos::CriarCenario(
                c, {m, titulo, QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("10/04/2026")}, ctrl,
                QDate(2026, 3, 10), {}, &erro);
            QVERIFY2(run > 0, qPrintable(erro));
            const int id =
                ins(QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, "
                                   "NME_GRUPOAPOIO, EMAIL_GRUPOAPOIO) VALUES (1, :C, :N, 'p@acme.test')"),
                    {{QStringLiteral("C"), ctrl}, {QStringLiteral("N"), pessoa}});
            QString codigo;
            QVERIFY2(Respondentes::Criar(c, {run, id, QDate(2026, 3, 1), QDate(2026, 3, 20), {}, 0}, &codigo,
                                         &erro) > 0,
                     qPrintable(erro));
        }
        for (const QString &titulo : {QStringLiteral("Jornada Alfa"), QStringLiteral("Jornada Beta")}) {
            const int j =
                ins(QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI) VALUES (:C, :T)"),
                    {{QStringLiteral("C"), ctrl}, {QStringLiteral("T"), titulo}});
            QString erro;
            QVERIFY2(CriarProjetoMGI(c, j, &erro), qPrintable(erro));
            // actions of its own under the first task (one for Alfa, two for Beta)
            ins(QStringLiteral(
                    "INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, DESC_DETMGI) "
                    "VALUES (:J, '101001', '101000', :D)"),
                {{QStringLiteral("J"), j},
                 {QStringLiteral("D"), QStringLiteral("Ação da ") + titulo.toUpper()}});
            if (titulo.endsWith(QStringLiteral("Beta")))
                ins(QStringLiteral("INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, "
                                   "DESC_DETMGI) VALUES (:J, '101002', '101000', 'Segunda ação')"),
                    {{QStringLiteral("J"), j}});
        }
        const int direito =
            ins(QStringLiteral("INSERT INTO direitostitular (ID_LICENCIADO, DESC_DT, PRAZO_DT) "
                               "VALUES (1, 'ACESSO AOS DADOS', 15)"));
        for (const QString &nome : {QStringLiteral("ANA"), QStringLiteral("BRUNO")})
            ins(QStringLiteral(
                    "INSERT INTO solicitacaotitular (ID_CONTROLADOR, ID_LICENCIADO, STATUS_SOLICITACAO, "
                    "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, "
                    "EMAIL_SOLICITACAO, ID_DT, ORIGEM_SOLICITACAO, PROTOCOLO_SOLICITACAO, "
                    "LOG_SOLICITACAO, ID_GRUPOAPOIO) VALUES (:C, 1, :S, '2026-03-05', '2026-03-20', :N, "
                    "'SILVA', 't@exemplo.test', :D, 'E-MAIL', :P, :L, :G)"),
                {{QStringLiteral("C"), ctrl},
                 {QStringLiteral("S"), int(Solicitacao::Andamento)},
                 {QStringLiteral("N"), nome},
                 {QStringLiteral("D"), direito},
                 {QStringLiteral("P"), QStringLiteral("2026030000") + QString::number(nome.size())},
                 {QStringLiteral("L"), QStringLiteral("Pedido de ") + nome},
                 {QStringLiteral("G"), nome == QLatin1String("BRUNO") ? QVariant(91) : QVariant()}});
        // suspended and refused
        for (const auto &[nome, status] : {std::pair{QStringLiteral("FORNECEDOR ALFA"), 2},
                                           std::pair{QStringLiteral("FORNECEDOR BETA"), 1}})
            ins(QStringLiteral("INSERT INTO fornecedor (ID_CONTROLADOR, NME_FORNECEDOR, STATUS_FORNECEDOR) "
                               "VALUES (:C, :N, :S)"),
                {{QStringLiteral("C"), ctrl}, {QStringLiteral("N"), nome}, {QStringLiteral("S"), status}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_b.iniciar(QStringLiteral("escopotelas")));
        QVERIFY(FixturaRelatorios::semearEm(*m_b.org));
        semearOutras();
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
        m_b.abrirJanela();
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = d; });
    }
    void cleanupTestCase()
    {
        ReportPreview::setShowHook({});
        Clock::setNow({});
        m_b.fecharJanela();
        m_b.descartar();
    }

    // Open A, select B, print: B's paper. Opening nothing or B itself first
    // prints the same paper, and that paper names B. Every entry of each
    // screen, the failures listed together.
    void linhaEscolhida_data()
    {
        QTest::addColumn<int>("tela");
        const QList<TelaLista> ts = telas();
        for (int t = 0; t < ts.size(); ++t)
            QTest::newRow(ts[t].nome) << t;
    }
    void linhaEscolhida()
    {
        QFETCH(int, tela);
        const TelaLista t = telas().at(tela);
        // The papers of every entry, the row opened first given.
        QMap<QString, QStringList> mostra;
        const auto imprimeDepoisDe = [&](const QString &aberta) {
            m_b.entrar(FixturaRelatorios::Controlador, 0);
            QWidget *f = t.mostrar();
            if (!aberta.isEmpty()) {
                if (!seleciona(f, t.grade, aberta))
                    qFatal("no row %s", qPrintable(aberta));
                t.abrirEVoltar(f);
                f = t.mostrar();
            }
            QMap<QString, QString> papeis;
            for (const Entrada &e : t.entradas(f)) {
                mostra[e.nome] = e.mostra.isEmpty() ? t.deB : e.mostra;
                if (!seleciona(f, t.grade, t.linhaB))
                    qFatal("no row %s", qPrintable(t.linhaB));
                papeis[e.nome] = texto(imprime(f, e));
            }
            return papeis;
        };
        const QMap<QString, QString> deB = imprimeDepoisDe(t.linhaB);
        const QMap<QString, QString> nenhuma = imprimeDepoisDe(QString());
        const QMap<QString, QString> deA = imprimeDepoisDe(t.linhaA);
        QVERIFY(!deB.isEmpty());
        QStringList falhas;
        for (auto i = deB.cbegin(); i != deB.cend(); ++i) {
            bool nomeiaB = false;
            for (const QString &n : mostra.value(i.key()))
                nomeiaB = nomeiaB || i.value().contains(n);
            if (!nomeiaB)
                falhas << i.key() + QStringLiteral(": não nomeia ") + t.linhaB;
            if (nenhuma.value(i.key()) != i.value())
                falhas << i.key() + QStringLiteral(": outro papel sem linha aberta antes");
            if (deA.value(i.key()) != i.value())
                falhas << i.key() + QStringLiteral(": outro papel depois de abrir ") + t.linhaA;
        }
        qInfo("%s: %d entries", t.nome, int(deB.size()));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }

    // Under each filter of a screen, B selected and printed: every entry's
    // paper names B, and neither the paper nor the screen's boxes show what
    // the filter left out.
    void sobFiltro_data()
    {
        QTest::addColumn<int>("tela");
        QTest::addColumn<int>("filtro");
        const QList<TelaLista> ts = telas();
        for (int t = 0; t < ts.size(); ++t)
            for (int n = 0; n < ts[t].filtros.size(); ++n)
                QTest::newRow(qPrintable(QString::fromLatin1(ts[t].nome) + QStringLiteral(": ") +
                                         ts[t].filtros[n].nome))
                    << t << n;
    }
    void sobFiltro()
    {
        QFETCH(int, tela);
        QFETCH(int, filtro);
        const TelaLista t = telas().at(tela);
        const Filtro &filtrada = t.filtros.at(filtro);
        m_b.entrar(FixturaRelatorios::Controlador, 0);
        QWidget *f = t.mostrar();
        filtrada.aplicar(f);
        QCoreApplication::processEvents();
        QStringList caixas; // what the screen's boxes read
        for (const QComboBox *c : f->findChildren<QComboBox *>())
            if (c->isVisible())
                caixas << c->currentText();
        for (const QLineEdit *e : f->findChildren<QLineEdit *>())
            if (e->isVisible())
                caixas << e->text();
        QStringList falhas;
        for (const QString &a : filtrada.alheio)
            if (std::ranges::any_of(caixas, [&a](const QString &c) { return c.contains(a); }))
                falhas << QStringLiteral("a tela mostra ") + a;
        const QList<Entrada> entradas = t.entradas(f);
        QVERIFY(!entradas.isEmpty());
        for (const Entrada &e : entradas) {
            if (!seleciona(f, t.grade, t.linhaB)) {
                falhas << e.nome + QStringLiteral(": ") + t.linhaB + QStringLiteral(" fora da lista");
                continue;
            }
            const QString papel = texto(imprime(f, e));
            const QStringList deB = e.mostra.isEmpty() ? t.deB : e.mostra;
            if (std::ranges::none_of(deB, [&papel](const QString &n) { return papel.contains(n); }))
                falhas << e.nome + QStringLiteral(": não nomeia ") + t.linhaB;
            for (const QString &a : filtrada.alheio)
                if (papel.contains(a))
                    falhas << e.nome + QStringLiteral(": mostra ") + a;
        }
        fecha(f);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }
};

QTEST_MAIN(TestEscopoTelas)
#include "tst_escopotelas.moc"
