// The business-area dashboard and the 360-degree view on screen: opened from
// the business-area list, the options and their cards, a chart's click and
// its floating list (without moving the inventory's current area), "Abrir
// ROPA" behind the area's access code, the export and copy buttons, and the
// 360 view's diagrams shown in the default browser with the transfers' grid
// and detail.

#include "../../inventory/areas/TelasTeste.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <unistd.h>

#include "DadosAtividade.h"
#include "Dataset.h"
#include "Grafico.h"
#include "NavegadorPagina360.h"
#include "Pagina360.h"
#include "TextosAreas.h"
#include "uCriarProjetoInventario.h"
#include "uDashBoardAreaNegocio.h"
#include "uDepartamento.h"
#include "uDetalheAtividadeGeral.h"
#include "uFuncoes.h"
#include "uVisaoAtividadesProjetoGeral.h"

// Drives the business-area dashboard and its 360 view through their real screens, inside a fixture
// that each test rebuilds from scratch. init() clears the inventory and seeds one controller and
// one department holding areas RH and TI, with one activity each. It then replaces the URL opener
// so that every page or file the code would hand to the system is only recorded in m_abertos. Each
// test reaches the dashboard through abre(), which clicks along the same menu path a user would
// follow. cleanup() fails any test that raised a message box it did not expect. The WebEngine
// tests switch the global nCompatInternet to the embedded view and adjust
// QTWEBENGINE_DISABLE_SANDBOX and QTWEBENGINEPROCESS_PATH, setting them back before they finish.
class TestTelaDashboardArea : public QObject
{
    Q_OBJECT

    BaseTelas m_b;
    // Record ids that init() fills in for every test: the controller, department, areas and
    // activities that the assertions are built on.
    int m_ctl = 0, m_dep = 0, m_rh = 0, m_ti = 0, m_folha = 0, m_suporte = 0;
    // The URLs the code asked to open, in call order; the tests count them to prove how many pages
    // or files were handed to the browser.
    QList<QUrl> m_abertos;

    // Follows the user's path: the inventory menu, then the seeded department in the department
    // list, then its project and the dashboard button. It returns the global form, which stays the
    // same object across close and reopen.
    TfrmDashBoardAreaNegocio *abre()
    {
        m_b.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
        frmDepartamento->qryDEP->locate(QStringLiteral("ID_DEP"), m_dep);
        clica(frmDepartamento, "spbAbrir");
        clica(frmCriarProjetoInventario, "spbDashboard");
        return frmDashBoardAreaNegocio;
    }

private slots:
    void initTestCase() { QVERIFY(m_b.iniciar(QStringLiteral("teladasha"))); }
    void cleanupTestCase() { m_b.descartar(); }

    void init()
    {
        m_b.limparInventario();
        m_b.abrirJanela();
        nCompatInternet = 0; // pages go to the default browser
        m_abertos.clear();
        // Reporting success keeps the code on its normal path without launching any program.
        SetUrlOpener([this](const QUrl &u) {
            m_abertos << u;
            return true;
        });
        m_ctl = m_b.controlador(QStringLiteral("Clínica d'Oeste"));
        m_dep = m_b.departamento(m_ctl, QStringLiteral("ADM"));
        // ORDEM gives RH the first place and TI the second, which is why bar index 1 of the
        // activities chart means TI.
        m_rh = m_b.area(m_ctl, m_dep, QStringLiteral("RH"), {{"ORDEM", 1}});
        m_ti = m_b.area(m_ctl, m_dep, QStringLiteral("TI"), {{"ORDEM", 2}});
        m_folha = m_b.atividade(m_rh, QStringLiteral("Folha"), {}, {{"ID_AGENTE", 0}});
        m_suporte = m_b.atividade(m_ti, QStringLiteral("Suporte"), {}, {{"ID_AGENTE", 1}});
        m_b.entrar(m_ctl, 1);
    }

    void cleanup()
    {
        // Every message box a test triggers must have been queued or expected through m_r, so any
        // extra dialog fails here.
        QCOMPARE(m_b.m_r->unexpected(), 0);
        // Clears the capturing opener so that nothing after the test appends to m_abertos.
        SetUrlOpener({});
        m_b.fecharJanela();
    }

    void opcoesECartoes()
    {
        TfrmDashBoardAreaNegocio *f = abre();
        QVERIFY(f->isVisible());
        QCOMPARE(f->cartaoAtual(), 0);
        // The highlight colour in the style sheet marks the selected option, and option 0 is
        // selected on first show.
        QVERIFY(f->opcoes.at(0)->styleSheet().contains(QStringLiteral("#51A1E3")));
        // The expected values follow from the two activities seeded in init, which have ID_AGENTE
        // 0 and 1.
        QCOMPARE(f->grafico(GraficoDashboard::Papeis)->dados().series.value(0).valores,
                 (QList<double>{1, 1, 0, 0}));

        // Option 6 is the activities card, as the chart title checked below shows.
        f->opcoes.at(6)->click();
        QCOMPARE(f->cartaoAtual(), 6);
        QVERIFY(f->opcoes.at(6)->styleSheet().contains(QStringLiteral("#51A1E3")));
        QVERIFY(!f->opcoes.at(0)->styleSheet().contains(QStringLiteral("#51A1E3")));
        // The count of 2 in the title is RH and TI.
        QCOMPARE(f->grafico(GraficoDashboard::Atividades)->titulo(),
                 QStringLiteral("ATIVIDADES DE TRATAMENTO TOTAIS EM 2 ÁREAS DE NEGÓCIOS"));

        // Narrowed to the icons and back; the state survives hiding the window.
        clica(f, "spbEstreitar");
        // Narrowing shrinks the options panel to 40 pixels and blanks the option captions so that
        // only icons remain.
        QCOMPARE(w<QFrame>(f, "pnlOpcoes")->width(), 40);
        QVERIFY(f->opcoes.at(0)->text().isEmpty());
        f->close();
        clica(frmCriarProjetoInventario, "spbDashboard");
        // After close and reopen the panel is still narrow, so the width lives in the form rather
        // than being reset on show.
        QCOMPARE(w<QFrame>(f, "pnlOpcoes")->width(), 40);
        QCOMPARE(f->cartaoAtual(), 0); // each show starts on the personal data
        clica(f, "spbEstreitar");
        QCOMPARE(w<QFrame>(f, "pnlOpcoes")->width(), 260);
        QCOMPARE(f->opcoes.at(0)->text(), QStringLiteral("Dados Pessoais"));
    }

    // A bar of the activities card lists that area's activities; the
    // inventory's current area stays; "Abrir ROPA" asks the area's code.
    void listaEAbrirROPA()
    {
        QString erro;
        // Sets a new access code for TI and returns it; on failure the optional is empty and erro
        // explains why.
        const std::optional<QString> codigo = TrocarCodigoAcesso(*m_b.org, m_ti, &erro);
        QVERIFY2(codigo, qPrintable(erro));
        TfrmDashBoardAreaNegocio *f = abre();
        QVERIFY(!f->spbAbrirROPA->isEnabled()); // without the inventory's module right
        // The logged-in user's row, with the inventory's right.
        m_b.exec(QStringLiteral("UPDATE usuario SET MOD2_USU = 1 WHERE ID_USUARIO = 1"));
        // Reloads the menu's user query so that it sees the MOD2_USU value just written.
        m_b.m_menu->qryUsuario->setSql(QStringLiteral("SELECT * FROM usuario WHERE ID_USUARIO = 1"));
        QVERIFY(m_b.m_menu->qryUsuario->open());
        f->close();
        // Reopens the dashboard because the button's enabled state is taken from the user query on
        // show.
        clica(frmCriarProjetoInventario, "spbDashboard");
        QVERIFY(f->spbAbrirROPA->isEnabled());
        // Saved before the chart click, to prove later that opening the list does not move the
        // inventory's current area.
        const int areaAtual = InventarioAtual::instancia().area();
        f->opcoes.at(6)->click();
        // Index 1 is the TI bar, so the floating list is titled TI and holds TI's single activity,
        // Suporte.
        emit f->grafico(GraficoDashboard::Atividades)->clicadoEm(1, QStringLiteral("Total de Atividades"));
        TfrmDashBoardAreaNegocio::Lista &l = f->lista(ListaExportacao::Atividades);
        QVERIFY(l.painel->isVisible());
        QCOMPARE(l.titulo->text(), QStringLiteral("TI"));
        QCOMPARE(l.ds->recordCount(), 1);
        QCOMPARE(InventarioAtual::instancia().area(), areaAtual);

        clica(l.painel, "spbAbrirROPA");
        QVERIFY(f->pnlSenhaROPA->isVisible());
        // Picks a code guaranteed to differ from the real one: if the real code were 00000000 it
        // types 11111111, otherwise 00000000.
        digita(f->edtSenhaROPA, QStringLiteral("00000000") == *codigo ? QStringLiteral("11111111")
                                                                      : QStringLiteral("00000000"));
        clica(f->pnlSenhaROPA, "spbEntrarROPA");
        // A wrong code only reports the invalid-password text and leaves the activity editor
        // closed.
        QCOMPARE(m_b.m_r->texts(), QStringList{TextosAreas::SENHA_INVALIDA});
        QVERIFY(!w<QWidget>(m_b.m_menu.get(), "frmEditarAtividade")->isVisible());
        digita(f->edtSenhaROPA, *codigo);
        clica(f->pnlSenhaROPA, "spbEntrarROPA");
        QVERIFY(!f->pnlSenhaROPA->isVisible());
        // The right code makes Suporte, the listed activity, the current one and opens its editor.
        QCOMPARE(DadosAtividade::instancia().atividade(), m_suporte);
        QVERIFY(w<QWidget>(m_b.m_menu.get(), "frmEditarAtividade")->isVisible());

        // "Voltar" of the list hides it; the option hides it too.
        clica(l.painel, "spbVoltarLista");
        QVERIFY(!l.painel->isVisible());
    }

    void exportaCopiaEDetalha()
    {
        // The principle and its ptprocesso row with OK_PTPROCESSO 0 make Folha count as failing
        // that principle, so the chart has a bar to click.
        const int pt = m_b.inserir(QStringLiteral("principiostratamento"),
                                   {{"ID_LICENCIADO", 1}, {"DESC_PT", QStringLiteral("Finalidade")}});
        m_b.inserir(QStringLiteral("ptprocesso"), {{"ID_PROCESSO", m_folha},
                                                   {"ID_LOTEMAP", m_rh},
                                                   {"ID_CONTROLADOR", m_ctl},
                                                   {"ID_PT", pt},
                                                   {"OK_PTPROCESSO", 0},
                                                   {"DET_PTPROCESSO", QStringLiteral("falta o aviso")}});
        TfrmDashBoardAreaNegocio *f = abre();
        Grafico *principios = f->grafico(GraficoDashboard::Principios);
        emit principios->clicadoEm(1, QString());
        TfrmDashBoardAreaNegocio::Lista &l = f->lista(ListaExportacao::Principios);
        QVERIFY(l.painel->isVisible());
        QCOMPARE(l.titulo->text(), QStringLiteral("AVALIAÇÃO PRINCÍPIOS NÃO ATENDIDOS"));
        // Another chart of the card hides this list.
        emit f->grafico(GraficoDashboard::Papeis)->clicadoEm(0, QString());
        QVERIFY(!l.painel->isVisible());
        QVERIFY(f->lista(ListaExportacao::Papeis).painel->isVisible());
        emit principios->clicadoEm(1, QString());

        // Double-clicking the row shows the principle's description and the row's detail, joined
        // by a newline.
        emit l.grade->doubleClicked(l.grade->model()->index(0, 0));
        QCOMPARE(m_b.m_r->texts().value(0), QStringLiteral("Finalidade\nfalta o aviso"));

        // Queues the No answer for the question asked after export; the message texts index 0 is
        // the detail shown above, so export's text is index 1.
        m_b.m_r->answerNo(); // the offer to open the file's folder
        clica(l.painel, "spbExportar");
        QVERIFY2(m_b.m_r->texts().value(1).startsWith(QStringLiteral("Exportação concluída.\rArquivo: ")),
                 qPrintable(m_b.m_r->texts().value(1)));
        // The single URL handed to the opener is a local file that exists on disk.
        QCOMPARE(m_abertos.size(), 1);
        QVERIFY(QFile::exists(m_abertos.at(0).toLocalFile()));

        principios->botaoCopiar()->click();
        QCOMPARE(m_b.m_r->texts().value(2), QStringLiteral("Copiado para Área de Transferência"));
    }

    void visao360()
    {
        // Looks up the country id from the paises table instead of assuming a fixed number.
        const int alemanha =
            m_b.valor(QStringLiteral("SELECT ID_PAISES FROM paises WHERE NAME_PAISES = 'GERMANY'")).toInt();
        // A transfer of Folha to another organisation, whose link is not a web address; the detail
        // check below relies on that.
        m_b.inserir(QStringLiteral("gtprocesso"), {{"ID_PROCESSO", m_folha},
                                                   {"ID_CONTROLADOR", m_ctl},
                                                   {"ID_PAISES", alemanha},
                                                   {"ORGANIZACAO_GT", QStringLiteral("Org B")},
                                                   {"LINK_GT", QStringLiteral("javascript:alert(1)")}});
        m_b.inserir(QStringLiteral("terprocesso"), {{"ID_PROCESSO", m_folha},
                                                    {"ID_LOTEMAP", m_rh},
                                                    {"ID_CONTROLADOR", m_ctl},
                                                    {"ORG_TERPROCESSO", QStringLiteral("Contábil")}});
        TfrmDashBoardAreaNegocio *f = abre();
        w<QPushButton>(f, "pnlVisao360")->click();
        TfrmVisaoAtividadesProjetoGeral *v = frmVisaoAtividadesProjetoGeral;
        QVERIFY(v->isVisible());
        // The transfers grid stays hidden until the transfers diagram is chosen.
        QVERIFY(!w<QWidget>(v, "pnlGT")->isVisible());

        clica(v, "spbTransferencias");
        // With nCompatInternet 0 the diagram page is written to cArqhtml and passed to the opener.
        QCOMPARE(m_abertos.size(), 1);
        const QString pagina = m_abertos.at(0).toLocalFile();
        QCOMPARE(pagina, cArqhtml);
        // The temporary page name starts with a fixed prefix followed by the start of the
        // controller's name.
        QVERIFY(QFileInfo(pagina).fileName().startsWith(QStringLiteral("Privanto_tmp_Cl")));
        QVERIFY(w<QWidget>(v, "pnlGT")->isVisible());
        QCOMPARE(v->qryGT->recordCount(), 1);

        // Fills the detail form from the grid's current row, which is the only transfer.
        frmDetalheAtividadeGeral->Preencher(v->qryGT);
        QCOMPARE(frmDetalheAtividadeGeral->texto(QStringLiteral("lblTITULO_PROCESSO")),
                 QStringLiteral("Folha"));
        QCOMPARE(frmDetalheAtividadeGeral->texto(QStringLiteral("edtORGANIZACAO_GT")),
                 QStringLiteral("Org B"));
        clica(frmDetalheAtividadeGeral, "spbAbrirURL"); // not a web address: nothing opens
        QCOMPARE(m_abertos.size(), 1);

        QCOMPARE(w<QLabel>(v, "lblDiagramas")->text(), QStringLiteral("DIAGRAMAS"));
        // Switching to third parties changes the heading, hides the transfers grid and opens a
        // second page.
        clica(v, "spbTerceiros");
        QCOMPARE(w<QLabel>(v, "lblDiagramas")->text(), QStringLiteral("CONTRATOS COM TERCEIROS"));
        QVERIFY(!w<QWidget>(v, "pnlGT")->isVisible());
        QCOMPARE(m_abertos.size(), 2);
        QFile arquivo(cArqhtml);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // The page is matched as raw bytes, with the accented letter escaped as a single byte; the
        // row pairs area RH with its third party.
        QVERIFY(arquivo.readAll().contains("[ 'RH', 'Cont\xE1"
                                           "bil', 5 ]"));
        // Going back closes the 360 view and leaves the dashboard on screen.
        clica(v, "spbVoltar");
        QVERIFY(!v->isVisible());
        QVERIFY(f->isVisible());
    }

    // The picker lists the items of the filter's pillar; closing it traces the
    // chosen item, named in the heading.
    void rastreabilidade()
    {
        // The two items sit in pillars 1 and 2, and each is mapped to a different activity below.
        const int nome = m_b.item(1, QStringLiteral("Nome"));
        const int clientes = m_b.item(2, QStringLiteral("Clientes de Ação"));
        m_b.mapeamento(m_folha, 1, QStringLiteral("nome"), 0, nome);
        m_b.mapeamento(m_suporte, 2, QStringLiteral("clientes"), 0, clientes);
        // Copies each item's subgroup onto its mapping rows, so that the mappings carry the
        // subgroup of their item.
        m_b.exec(
            QStringLiteral("UPDATE mapeamentodados MD JOIN item5w2h IT ON IT.ID_ITEM5W2H = MD.ID_ITEM5W2H "
                           "SET MD.ID_SUBGRUPO5W2H = IT.ID_SUBGRUPO5W2H"));
        w<QPushButton>(abre(), "pnlVisao360")->click();
        TfrmVisaoAtividadesProjetoGeral *v = frmVisaoAtividadesProjetoGeral;
        // The default pillar lists only the pillar-1 item.
        QCOMPARE(v->cbxItem->count(), 1);
        QCOMPARE(v->cbxItem->itemText(0), QStringLiteral("Nome"));
        // The holder radio selects pillar 2, so the picker is refilled with that pillar's item.
        clica(v, "rdbTitular");
        QCOMPARE(v->pilarFiltro(), 2);
        QCOMPARE(v->cbxItem->itemText(0), QStringLiteral("Clientes de Ação"));
        // Closing the picker traces the chosen item, which writes the page and opens it once.
        v->cbxItem->showPopup();
        v->cbxItem->hidePopup();
        QCOMPARE(m_abertos.size(), 1);
        QFile arquivo(cArqhtml);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = arquivo.readAll();
        // The heading names the traced item, and its accented letters are matched as escaped
        // single bytes.
        QVERIFY(bytes.contains("RASTREABILIDADE DO DADO MAPEADO: Clientes de A\xE7\xE3o "));
        QVERIFY(bytes.contains("[ 'TI', 'Suporte',  .1]"));
    }

    // When the embedded engine cannot start here, the 360 view says why and its
    // diagrams open in the default browser; no view is made (the engine would
    // end the program).
    void motorIndisponivel_data()
    {
        // An empty helper path leaves QTWEBENGINEPROCESS_PATH unset, and an empty sandbox value
        // leaves QTWEBENGINE_DISABLE_SANDBOX unset.
        QTest::addColumn<QByteArray>("auxiliar"); // the engine's helper program
        QTest::addColumn<QByteArray>("semSandbox");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("root sem a opção")
            << QByteArray() << QByteArray()
            << QStringLiteral(
                   "o navegador embutido não roda como root sem a opção QTWEBENGINE_DISABLE_SANDBOX=1");
        QTest::newRow("root com a opção desligada")
            << QByteArray() << QByteArray("0")
            << QStringLiteral(
                   "o navegador embutido não roda como root sem a opção QTWEBENGINE_DISABLE_SANDBOX=1");
        QTest::newRow("sem o programa auxiliar")
            << QByteArray("/nao/existe/QtWebEngineProcess") << QByteArray("1")
            << QStringLiteral("o programa auxiliar do navegador embutido não foi encontrado "
                              "(/nao/existe/QtWebEngineProcess)");
    }
    void motorIndisponivel()
    {
        QFETCH(QByteArray, auxiliar);
        QFETCH(QByteArray, semSandbox);
        QFETCH(QString, motivo);
        nCompatInternet = 1;
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        // The sandbox switch is forced on for the first probe, so that a root run does not hide
        // the no-WebEngine answer checked next.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (NavegadorPagina360::motivoSemMotor().startsWith(QStringLiteral("esta versão")))
            QSKIP("built without Qt WebEngine: pages open in the default browser");
        // The two root rows only mean something when running with effective uid 0.
        if (!motivo.contains(QStringLiteral("auxiliar")) && geteuid() != 0)
            QSKIP("the sandbox switch matters only to the administrator account");
        if (semSandbox.isEmpty())
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        else
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", semSandbox);
        if (!auxiliar.isEmpty())
            qputenv("QTWEBENGINEPROCESS_PATH", auxiliar);
        const QString achado = NavegadorPagina360::motivoSemMotor();
        // The helper path is unset right after the probe and set again below, so that opening the
        // view sees the same environment.
        qunsetenv("QTWEBENGINEPROCESS_PATH");
        QCOMPARE(achado, motivo);
        if (!auxiliar.isEmpty())
            qputenv("QTWEBENGINEPROCESS_PATH", auxiliar);

        w<QPushButton>(abre(), "pnlVisao360")->click();
        TfrmVisaoAtividadesProjetoGeral *v = frmVisaoAtividadesProjetoGeral;
        // The view's label repeats the probe's reason and ends with a period.
        QCOMPARE(w<QLabel>(v, "lblNavegador")->text(),
                 QStringLiteral("Os diagramas abrem no navegador padrão: ") + motivo + QLatin1Char('.'));
        clica(v, "spbTerceiros");
        // Restores the environment once the view has made its choice, so that later tests get the
        // embedded engine back.
        qunsetenv("QTWEBENGINEPROCESS_PATH");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCOMPARE(m_abertos.size(), 1);
        // The diagram went to the default browser as the absolute path of cArqhtml, and no
        // embedded widget was created.
        QCOMPARE(m_abertos.at(0).toLocalFile(), QFileInfo(cArqhtml).absoluteFilePath());
        QVERIFY(!v->findChild<QWidget *>(QStringLiteral("wbNavegador")));
        clica(v, "spbVoltar");
    }

    // The embedded view reads the page as Windows-1252 and loads no other local
    // file (here a stand-in chart loader beside it).
    void paginaEmbutida()
    {
        nCompatInternet = 1;
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (!NavegadorPagina360::embutido())
            QSKIP("built without Qt WebEngine: pages open in the default browser");
        // The temporary directory and its files are removed when the test ends.
        QTemporaryDir pasta;
        const QString stub = pasta.filePath(QStringLiteral("carregador.js"));
        QFile js(stub);
        QVERIFY(js.open(QIODevice::WriteOnly));
        // If this stub ever runs it sets window.carregado, so the evaluation below can tell
        // whether the page loaded it.
        js.write("window.carregado = 1;");
        js.close();
        Pagina360 p;
        p.diagrama = Diagrama360::Rastreabilidade;
        p.item = QStringLiteral("Ação");
        p.linhas = {{QStringLiteral("RH"), QStringLiteral("Folha d'Água"), 0}};
        // Points the page's chart loader at the local stub instead of the usual loader.
        p.carregador = QUrl::fromLocalFile(stub).toString();
        const QString arquivo = pasta.filePath(QStringLiteral("pagina.html"));
        QFile html(arquivo);
        QVERIFY(html.open(QIODevice::WriteOnly));
        html.write(EscreverPagina360(p));
        html.close();

        QWidget container;
        auto *lay = new QVBoxLayout(&container);
        lay->addWidget(new QLabel(&container));
        container.resize(800, 600);
        container.show();
        NavegadorPagina360 nav(&container);
        // mostrar succeeds and creates the embedded view; the load signal is then awaited for up
        // to 60 seconds.
        QVERIFY(nav.mostrar(arquivo));
        QVERIFY(nav.vista());
        QSignalSpy carregou(&nav, &NavegadorPagina360::carregada);
        QVERIFY(carregou.wait(60000));
        QVariant resposta;
        bool pronto = false;
        // Evaluation is asynchronous, so the callback sets pronto and the test polls for it for up
        // to 30 seconds.
        nav.avaliar(
            QStringLiteral("document.querySelector('h2').textContent + '|' + (typeof window.carregado)"),
            [&](const QVariant &r) {
                resposta = r;
                pronto = true;
            });
        QTRY_VERIFY_WITH_TIMEOUT(pronto, 30000);
        // The heading shows the accented item correctly, and typeof undefined proves the local
        // stub never ran.
        QCOMPARE(resposta.toString(), QStringLiteral("RASTREABILIDADE DO DADO MAPEADO: Ação |undefined"));
    }
};

QTEST_MAIN(TestTelaDashboardArea)
#include "tst_teladashboardarea.moc"
