// The opening of a controller's workspace, from the register and from the
// picker after login, and the user without a grant.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "AgenteTeste.h"
#include "CaixaReal.h"
#include "MenuLateral.h"
#include "uControladorAtual.h"
#include "uFuncoes.h"

namespace {

// The exact refusal text, with "\r" line breaks, that several tests expect from the responder.
const QString kSemPermissao =
    QStringLiteral("Não há permissão para esse usuário.\rEntre em contato com o administrador do sistema.");

} // namespace

// Each test starts as the global administrator with an empty register.
class TestAbrirControlador : public AgenteTeste
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("abrircontrolador")));
    }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaAgentes(); }

    // Unlike the committee tests, cleanup only restores and does not count unexpected dialogs.
    void cleanup() { restaurar(); }

    void openFromRegister()
    {
        const QString nome = QStringLiteral("COMPANHIA DE SANEAMENTO BASICO DO INTERIOR PAULISTA S.A.");
        // The name is longer than 44 characters, so the label checks below prove it is shown
        // whole.
        QVERIFY(nome.size() > 44);
        // A second controller with another DPO, which the register later moves to without
        // affecting the open one.
        controlador(QStringLiteral("OUTRO"), {{QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("FULANO")}});
        // The fixed id 7 makes the label predictable: the id is padded to four digits, "0007 - "
        // plus the name.
        controlador(nome, {{QStringLiteral("ID_CONTROLADOR"), 7},
                           {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("MARIA DPO")},
                           {QStringLiteral("DETALHE_TE"), QStringLiteral("Saneamento")}});
        TfrmAgenteTratamento *f = registro();
        // Before anything opens, the side panel has width 0 and the workspace entries are hidden.
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        QVERIFY(!entradaVisivel("pnlDPO"));
        QVERIFY(!m_menu->pnlAbrirAgente->isVisible());
        QVERIFY(localiza(f, 7));

        // No, then a wrong captcha: nothing opens
        m_r->answerNo();
        botao(f, "spbAbrir")->click();
        m_r->answerYes();
        m_r->answerCaptcha(false);
        botao(f, "spbAbrir")->click();
        QCOMPARE(nID_Controlador, 0);
        QVERIFY(f->isVisible());
        QVERIFY(!ControladorAtual::instancia().aberto());

        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(f, "spbAbrir")->click();
        // The question carries the full name between "\r"-separated lines.
        QCOMPARE(m_r->texts(DialogKind::Question).last(),
                 QStringLiteral("ATENÇÃO! \rVocê abrirá a Área de Trabalho de \r") + nome +
                     QStringLiteral("\rConfirme se os dados estão corretos"));
        // The captcha request names the agent on its own line between the two warnings.
        QCOMPARE(m_r->records().last().request.lines,
                 (QStringList{QStringLiteral("Você está solicitando a Abertura do AGENTE"), nome,
                              QStringLiteral("CERTIFIQUE-SE QUE É O AGENTE CORRETO")}));
        QCOMPARE(nID_Controlador, 7);
        // The segment is taken from DETALHE_TE.
        QCOMPARE(cSegmento, QStringLiteral("Saneamento"));
        QCOMPARE(m_menu->lblAgente->text(), QStringLiteral("0007 - ") + nome);
        QCOMPARE(m_menu->lblDPO->text(), QStringLiteral("MARIA DPO"));
        QVERIFY(m_menu->pnlAbrirAgente->isVisible());
        // The administrator sees every workspace entry, including ZiraDoc and GestorMGI, which
        // level users do not get.
        for (const char *e : {"pnlGestorMGI", "pnlComite", "pnlDPO", "pnlDiagnostico", "pnlInventario",
                              "pnlDiv2", "pnlZiraDoc", "pnlGestorDoc", "pnlTitular", "pnlFornecedor"})
            QVERIFY2(entradaVisivel(e), e);
        QVERIFY(!f->isVisible());
        // Opening widens the side panel to 300 and hides the register.
        QCOMPARE(m_menu->pnlLateral->width(), 300);
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")), nome);
        // Logs in order: entering the register, entering the workspace with the padded id and
        // name, then leaving the register.
        QCOMPARE(logs(), (QStringList{QStringLiteral("AGENTES DE TRATAMENTO|Entradada no cadastro"),
                                      QStringLiteral("ENTROU NA ÁREA DE TRABALHO DO|AGENTE: 0007 - ") + nome,
                                      QStringLiteral("AGENTES DE TRATAMENTO|Saída")}));

        // Showing the register again hides the workspace; moving its list leaves
        // the current controller alone; saving the open controller's row re-reads it.
        registro();
        QVERIFY(!entradaVisivel("pnlDPO"));
        QVERIFY(!m_menu->pnlAbrirAgente->isVisible());
        // Moving the register's row to OUTRO leaves the open controller's data, still MARIA DPO,
        // untouched.
        QVERIFY(f->qryAgente->locate(QStringLiteral("NME_CONTROLADOR"), QStringLiteral("OUTRO")));
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("DPO_CONTROLADOR")),
                 QStringLiteral("MARIA DPO"));
        QVERIFY(localiza(f, 7));
        // The action is registered before the click that opens the detail form; it types a new DPO
        // and saves.
        quandoAbrir([&] {
            digita(w<QLineEdit>(frmDetalheAgente, "edtDPO"), QStringLiteral("JOSE DPO"));
            w<QPushButton>(frmDetalheAgente, "spbSalvar")->click();
        });
        botao(f, "spbEditar")->click();
        // Saving the open controller's own row re-reads it, so the new DPO shows while the id
        // stays 7.
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("DPO_CONTROLADOR")),
                 QStringLiteral("JOSE DPO"));
        QCOMPARE(nID_Controlador, 7);
        botao(f, "spbVoltar")->click();
        // Leaving the register through Voltar does not bring the workspace entries back.
        QVERIFY(!entradaVisivel("pnlDPO"));
    }

    // The question before the opening shows a name of 80 characters whole,
    // with or without blanks in it, in the window the program shows (not the
    // scripted responder): every line fits the box's text, the box is no wider than the screen.
    void nomeLongoNaPergunta_data()
    {
        // Three 80-character names: one with blanks, one unbroken word (26 × "WMW" + "WM" = 78 +
        // 2), and an address-like one cut to 80 with left.
        QTest::addColumn<QString>("nome");
        QTest::newRow("com espaços") << QStringLiteral(
            "COMPANHIA METROPOLITANA DE SANEAMENTO BÁSICO E AMBIENTAL DO INTERIOR PAULISTA SA");
        QTest::newRow("uma palavra") << QStringLiteral("WMW").repeated(26) + QStringLiteral("WM");
        QTest::newRow("endereço") << QStringLiteral("saneamento-basico-e-ambiental.interior-paulista.")
                                         .append(QStringLiteral("companhia-metropolitana-sa.com.br"))
                                         .left(80);
    }
    void nomeLongoNaPergunta()
    {
        QFETCH(QString, nome);
        QCOMPARE(nome.size(), 80);
        controlador(nome, {{QStringLiteral("ID_CONTROLADOR"), 9}});
        // A fixed window size, so the box is laid out against a known screen area.
        m_menu->resize(1366, 768);
        m_menu->show();
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, 9));
        QString falha = QStringLiteral("a pergunta não apareceu");
        {
            // The callback inspects the real message box the program shows; the box is then
            // answered No, so nothing opens.
            CaixaReal caixa(QMessageBox::No, [&](QMessageBox *box) {
                const auto *texto = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                const QRect area = texto->contentsRect();
                // what the text needs when wrapped at its blanks and break points only
                const QRect precisa = texto->fontMetrics().boundingRect(QRect(0, 0, area.width(), 100000),
                                                                        Qt::TextWordWrap, texto->text());
                falha.clear();
                // Zero-width spaces (U+200B) are removed before the search, since the shown text
                // may carry break points inside the name.
                if (!texto->text().remove(QChar(0x200B)).contains(nome))
                    falha = QStringLiteral("o nome não está no texto");
                else if (precisa.width() > area.width() || precisa.height() > area.height())
                    falha = QStringLiteral("o texto pede %1x%2, a caixa dá %3x%4")
                                .arg(precisa.width())
                                .arg(precisa.height())
                                .arg(area.width())
                                .arg(area.height());
                else if (box->frameGeometry().width() > box->screen()->availableGeometry().width())
                    falha = QStringLiteral("a caixa é mais larga que a tela");
            });
            // The click happens inside the scope, while the real box handler is active.
            botao(f, "spbAbrir")->click();
        }
        // falha starts as "not shown" and is cleared only if the callback ran, so a question that
        // never appeared fails too.
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        QCOMPARE(nID_Controlador, 0);
        // The fixed id 9 would clash in the next data row, so the controller is deleted here.
        execOrg(QStringLiteral("DELETE FROM controlador WHERE ID_CONTROLADOR = 9"));
    }

    void pickAtLogin_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
    }

    void pickAtLogin()
    {
        QFETCH(int, nivel);
        const QString login = QStringLiteral("u%1@x").arg(nivel);
        const int id = usuario(login, nivel, false);
        const int beta =
            controlador(QStringLiteral("BETA"), {{QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("DPO B")},
                                                 {QStringLiteral("DETALHE_TE"), QStringLiteral("Padaria")}});
        const int alfa = controlador(QStringLiteral("ALFA"));
        // A controller with no grant, which the picker must not list.
        controlador(QStringLiteral("SEM CONCESSAO"));
        for (int c : {beta, alfa})
            execOrg(QStringLiteral("INSERT INTO usucontrolador (ID_LICENCIADO, ID_USUARIO, ID_CONTROLADOR) "
                                   "VALUES (1, :U, :C)"),
                    {{QStringLiteral("U"), id}, {QStringLiteral("C"), c}});
        logar(login, id, nivel);

        TfrmSelecionarControlador *p = frmSelecionarControlador;
        QStringList listados;
        quandoAbrir([&] {
            QAbstractItemModel *m = w<QTableView>(p, "dbgPermissao")->model();
            for (int r = 0; r < m->rowCount(); ++r)
                listados << m->index(r, 0).data().toString();
            // Escape in the grid does not close the picker.
            QTest::keyClick(w<QTableView>(p, "dbgPermissao"), Qt::Key_Escape); // does not leave
            QVERIFY(p->isVisible());
            // The list is alphabetical (ALFA, BETA) although BETA was inserted first, so row 1
            // selects BETA.
            w<QTableView>(p, "dbgPermissao")->setCurrentIndex(m->index(1, 0));
            w<QPushButton>(p, "spbSelecionar")->click();
        });
        QCOMPARE(p->exec(), int(QDialog::Accepted));
        QCOMPARE(listados, (QStringList{QStringLiteral("ALFA"), QStringLiteral("BETA")}));

        QCOMPARE(nID_Controlador, beta);
        // Opened from the picker, the label shows the bare name, without the padded id the
        // register's opening adds.
        QCOMPARE(m_menu->lblAgente->text(), QStringLiteral("BETA"));
        QCOMPARE(m_menu->lblDPO->text(), QStringLiteral("DPO B"));
        QCOMPARE(cSegmento, QStringLiteral("Padaria"));
        QCOMPARE(ControladorAtual::instancia().id(), beta);
        QVERIFY(m_menu->pnlAbrirAgente->isVisible());
        for (const char *e : {"pnlComite", "pnlDPO", "pnlDiagnostico", "pnlInventario", "pnlDiv2",
                              "pnlGestorDoc", "pnlTitular", "pnlFornecedor"})
            QVERIFY2(entradaVisivel(e), e);
        // ZiraDoc and GestorMGI are hidden for organisation users.
        for (const char *e : {"pnlZiraDoc", "pnlGestorMGI"})
            QVERIFY2(!entradaVisivel(e), e);
        // The administration entries stay disabled for level 1 and level 2 users.
        for (const char *e : {"pnlAgente", "pnlModDiag", "pnlCat", "pnlTabela", "pnlUsuario"})
            QVERIFY2(!entradaHabilitada(e), e);
        // The DPO and committee entries are enabled only at level 1.
        QCOMPARE(entradaHabilitada("pnlDPO"), nivel == 1);
        QCOMPARE(entradaHabilitada("pnlComite"), nivel == 1);
        QVERIFY(!entradaHabilitada("pnlGestorDoc")); // MOD3_USU false
        QVERIFY(entradaHabilitada("pnlInventario"));
        QVERIFY(m_menu->spbBaseConhecimento->isVisibleTo(m_menu.get())); // MOD8_USU true
        QCOMPARE(logs(),
                 (QStringList{QStringLiteral("ENTRADA|Acesso ao sistema - Seleção de Agente de Tratamento"),
                              QStringLiteral("ENTRADA|SELECIONOU AGENTE DE TRATAMENTO:BETA")}));
        // Choosing a controller leaves the central status at 2.
        QCOMPARE(statusCentral(login), 2);
    }

    // The organisation's copy of the user is the one source of the level: a
    // central row that says otherwise greys nothing.
    void pickerGreysByTheOrganisationLevel()
    {
        const QString login = QStringLiteral("nivel@x");
        const int id = usuario(login, 1, true);
        // The central copy claims level 2 while the organisation row says 1; the entries follow
        // the organisation row and stay enabled.
        QVERIFY(
            m_central->exec(QStringLiteral("UPDATE usuario SET NIVEL_USUARIO = 2 WHERE LOGIN_USUARIO = :L"),
                            {{QStringLiteral("L"), login}}));
        const int beta = controlador(QStringLiteral("BETA"));
        execOrg(QStringLiteral("INSERT INTO usucontrolador (ID_LICENCIADO, ID_USUARIO, ID_CONTROLADOR) "
                               "VALUES (1, :U, :C)"),
                {{QStringLiteral("U"), id}, {QStringLiteral("C"), beta}});
        logar(login, id, 1);
        QVERIFY(AbrirControlador(beta, false));
        QVERIFY(entradaHabilitada("pnlDPO"));
        QVERIFY(entradaHabilitada("pnlComite"));
    }

    // Nobody logged in (the administrator's rows still at hand): no controller
    // opens, and the picker's side menu greys every administration entry and
    // every module right.
    void nobodyGetsNoAdministration()
    {
        const int c = controlador(QStringLiteral("ALFA"));
        // Session values are cleared, so no user is logged in although the administrator's rows
        // remain.
        LimparValoresSessao();
        QVERIFY(!AbrirControlador(c, false));
        // Exactly one dialog, the refusal, and nothing opens.
        QCOMPARE(m_r->texts(), QStringList{kSemPermissao});
        QCOMPARE(nID_Controlador, 0);

        // The picker's entries exist but are all disabled, the knowledge base button is hidden,
        // and the committee entry is still shown.
        MostrarEntradasSelecao();
        for (const char *e :
             {"pnlAgente", "pnlModDiag", "pnlCat", "pnlTabela", "pnlUsuario", "pnlDPO", "pnlComite",
              "pnlGestorDoc", "pnlInventario", "pnlDiagnostico", "pnlTitular", "pnlFornecedor"}) {
            QVERIFY2(m_menu->entrada(QString::fromLatin1(e)), e);
            QVERIFY2(!entradaHabilitada(e), e);
        }
        QVERIFY(!m_menu->spbBaseConhecimento->isVisibleTo(m_menu.get()));
        QVERIFY(entradaVisivel("pnlComite"));
    }

    // Opening a controller that cannot be read leaves the open one as it was.
    void failedOpenChangesNothing()
    {
        const int alfa =
            controlador(QStringLiteral("ALFA"), {{QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("D")}});
        QVERIFY(AbrirControlador(alfa, true));
        const QString rotulo = m_menu->lblAgente->text();
        // An id 1000 past an existing one has no row: one error dialog, and the open controller,
        // its label and its data stay as they were.
        QVERIFY(!AbrirControlador(alfa + 1000, true));
        QCOMPARE(m_r->texts(DialogKind::Error).size(), 1);
        QCOMPARE(nID_Controlador, alfa);
        QCOMPARE(m_menu->lblAgente->text(), rotulo);
        QCOMPARE(ControladorAtual::instancia().id(), alfa);
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")),
                 QStringLiteral("ALFA"));
    }

    void leavingThePickerEndsTheRun()
    {
        const QString login = QStringLiteral("sai@x");
        const int id = usuario(login, 2, true);
        const int c = controlador(QStringLiteral("ALFA"));
        execOrg(
            QStringLiteral(
                "INSERT INTO usucontrolador (ID_LICENCIADO, ID_USUARIO, ID_CONTROLADOR) VALUES (1, :U, :C)"),
            {{QStringLiteral("U"), id}, {QStringLiteral("C"), c}});
        logar(login, id, 2);
        TfrmSelecionarControlador *p = frmSelecionarControlador;
        // Sair rejects the picker, resets the central status from 2 to 0, marks no session, and
        // logs the entry and the exit.
        quandoAbrir([&] { w<QPushButton>(p, "spbSair")->click(); });
        QCOMPARE(p->exec(), int(QDialog::Rejected));
        QCOMPARE(nID_Controlador, 0);
        QCOMPARE(statusCentral(login), 0);
        QVERIFY(!m_menu->marcouSessao());
        QCOMPARE(logs(),
                 (QStringList{QStringLiteral("ENTRADA|Acesso ao sistema - Seleção de Agente de Tratamento"),
                              QStringLiteral("SAÍDA|Seleção de Agente de Tratamento")}));
    }

    void withoutGrantNoRoadOpens()
    {
        const QString login = QStringLiteral("semacesso@x");
        const int id = usuario(login, 2, true);
        const int c = controlador(QStringLiteral("ALHEIO"));
        logar(login, id, 2);

        // the service itself refuses
        QVERIFY(!AbrirControlador(c, true));
        QVERIFY(!AbrirControlador(c, false));
        // One refusal per call, whichever second argument is passed.
        QCOMPARE(m_r->texts(), QStringList(2, kSemPermissao));
        QCOMPARE(nID_Controlador, 0);
        QVERIFY(m_menu->lblAgente->text().isEmpty());
        QVERIFY(!ControladorAtual::instancia().aberto());

        // so does the register's button, past the question and the captcha
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, c));
        // The responder is cleared so only this attempt's dialogs are counted and scripted.
        m_r->clear();
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(f, "spbAbrir")->click();
        // Past the question and the captcha, the refusal comes as an information dialog and the
        // register stays open.
        QCOMPARE(m_r->texts(DialogKind::Information), QStringList{kSemPermissao});
        QCOMPARE(nID_Controlador, 0);
        QVERIFY(f->isVisible());
        f->close();

        // and the picker lists nothing and ends the run, resetting the central mark
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        m_r->clear();
        // With nothing granted, the picker shows the refusal and rejects without listing anything.
        QCOMPARE(frmSelecionarControlador->exec(), int(QDialog::Rejected));
        QCOMPARE(m_r->texts(), QStringList{kSemPermissao});
        QCOMPARE(statusCentral(login), 0);
        QVERIFY(!m_menu->marcouSessao());
        QCOMPARE(nID_Controlador, 0);
        QCOMPARE(logs(),
                 QStringList{QStringLiteral("ENTRADA|Acesso ao sistema - Seleção de Agente de Tratamento")});
        // No workspace entry is ever logged for this user.
        QVERIFY(!logs().join(u'\n').contains(QStringLiteral("ENTROU NA ÁREA")));
    }
};

QTEST_MAIN(TestAbrirControlador)
#include "tst_abrircontrolador.moc"
