// The assistant's suggestions: how an answer line is read and cleaned per
// window, the requests as the peer receives them, and the rows "Salvar" makes.

#include "AssistenteTeste.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AreasNegocio.h"
#include "PromptsListaAtividades.h"
#include "RequisicaoAssistente.h"
#include "SugestoesAssistente.h"
#include "TestDb.h"
#include "uCriarAreanegocio.h"
#include "uCriarAtividade.h"
#include "uCriarDepartamento.h"
#include "uDepartamento.h"
#include "uDetalheDepartamento.h"
#include "uGridAtividade.h"

// Registers JanelaSugestao as a metatype so it can be a QTest data column in strippers_data.
Q_DECLARE_METATYPE(JanelaSugestao)

namespace {
// A model name of this test's own, distinct from the draft test's, used to look up this test's
// recorded requests.
const QString kModelo = QStringLiteral("modelo-sugestoes");
}

class TestSugestoes : public QObject
{
    Q_OBJECT

    TelasInventario m_t;

    // Each row comes back as its columns joined by '|', as the expected lists below show.
    QStringList linhas(const QString &sql) { return TestDb::linhas(*m_t.base.org, sql); }

    // Opens the window with an answer the peer sends back as given.
    void responde(TfrmJanelaSugestao *j, const QString &resposta)
    {
        // The window's request limit is set before Abrir sends the request. "Salvar" turns on only
        // once the answer has arrived, so the wait below marks its arrival.
        j->requisicao()->setTempoLimite(10000);
        j->Abrir(QStringLiteral("#RESPOSTA:") + resposta, QStringLiteral("legenda"),
                 QStringLiteral("título"));
        QTRY_VERIFY_WITH_TIMEOUT(w<QPushButton>(j, "spbSalvar")->isEnabled(), 15000);
    }

    // The functional areas' screen, with the assistant pointed at the peer.
    void abrirAreas(TfrmDepartamento **f)
    {
        // The result goes through an out parameter because QVERIFY returns from this void function
        // on failure; the caller's QVERIFY(f) then catches a pointer left null.
        QVERIFY(m_t.iniciar(1));
        QVERIFY2(AssistenteTeste::apontar(m_t, kModelo),
                 "the chat peer is not running (use scripts/test-services)");
        // Clicking the menu's "pnlInventario" entry must open the functional areas' screen.
        m_t.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
        QVERIFY(frmDepartamento && frmDepartamento->isVisible());
        *f = frmDepartamento;
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("sugestoes"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void cleanup()
    {
        // Screens are started inside the test functions, not in init; the parser and stripper
        // tests start none, so there is no recorder to check.
        if (m_t.m_r)
            QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // Only the first '=' splits the line, and both sides are trimmed. A line without '=' is
    // unusable, including a blank one, while "NOME =" is usable with an empty purpose.
    void parser_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<bool>("usada");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("finalidade");
        QTest::newRow("two equals") << "A = b = c" << true << "A"
                                    << "b = c";
        QTest::newRow("blanks trimmed") << "  COMPRAS   =  Comprar insumos  " << true << "COMPRAS"
                                        << "Comprar insumos";
        QTest::newRow("accent kept") << "GESTÃO = Administrar a remuneração" << true << "GESTÃO"
                                     << "Administrar a remuneração";
        QTest::newRow("no equals") << "Lista de atividades:" << false << ""
                                   << "";
        QTest::newRow("blank") << "   " << false << ""
                               << "";
        QTest::newRow("empty purpose") << "NOME =" << true << "NOME"
                                       << "";
    }
    void parser()
    {
        QFETCH(QString, linha);
        QFETCH(bool, usada);
        QFETCH(QString, nome);
        QFETCH(QString, finalidade);
        // An empty optional stands for an unusable line; name and purpose are only compared when a
        // value is present.
        const std::optional<NomeFinalidade> nf = LerNomeFinalidade(linha);
        QCOMPARE(nf.has_value(), usada);
        if (nf) {
            QCOMPARE(nf->nome, nome);
            QCOMPARE(nf->finalidade, finalidade);
        }
    }

    // Each window cleans differently. Functional areas drop "#" and "*" everywhere. Activities
    // drop "*" but keep a leading hyphen. Business areas keep "**" around a name but drop a
    // leading "**-" or "##-" (not its space), while a "#" inside the line stays.
    void strippers_data()
    {
        QTest::addColumn<JanelaSugestao>("janela");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("limpa");
        QTest::newRow("functional: marks go")
            << JanelaSugestao::AreasFuncionais << "## **RH**\n*Vendas* - loja"
            << " RH\nVendas - loja";
        QTest::newRow("activity: bold name") << JanelaSugestao::Atividades << "**FOLHA** = Pagar"
                                             << "FOLHA = Pagar";
        QTest::newRow("activity: hyphen stays") << JanelaSugestao::Atividades << "**- FOLHA = Pagar"
                                                << "- FOLHA = Pagar";
        QTest::newRow("business: bold kept") << JanelaSugestao::AreasNegocio << "**COMPRAS** = Comprar"
                                             << "**COMPRAS** = Comprar";
        QTest::newRow("business: mark and hyphen go")
            << JanelaSugestao::AreasNegocio << "**- COMPRAS = Comprar\n##- VENDAS = Vender # 1"
            << " COMPRAS = Comprar\n VENDAS = Vender # 1";
    }
    void strippers()
    {
        QFETCH(JanelaSugestao, janela);
        QFETCH(QString, resposta);
        QFETCH(QString, limpa);
        QCOMPARE(LimparSugestao(janela, resposta), limpa);
    }

    void functionalAreaName()
    {
        // The expected value keeps "ã" in lower case while every ASCII letter goes to upper case,
        // and the digit stays.
        QCOMPARE(NomeAreaFuncional(QStringLiteral("gestão de pessoas 2")),
                 QStringLiteral("GESTãO DE PESSOAS 2"));
    }

    // The activity button: caption, title and the prompt as the peer gets it
    // with the window's settings; then "Salvar" stores the usable lines in the
    // area taken when the window opened, after the area's last activity.
    void activities()
    {
        QVERIFY(m_t.iniciar(1));
        QVERIFY2(AssistenteTeste::apontar(m_t, kModelo),
                 "the chat peer is not running (use scripts/test-services)");
        cSegmento = QStringLiteral("Varejo");
        auto &b = m_t.base;
        // The area's existing activity has ORDEM 3, so the saved suggestions must take 4, 5 and 6
        // in answer order.
        b.atividade(m_t.area, QStringLiteral("Existente"), QVariant(), {{QStringLiteral("ORDEM"), 3}});
        // The id returned here is the subgroup every saved suggestion must carry in
        // ID_SUBGRUPO5W2H.
        const int twin = GravarGemeoWhy(*b.org, m_t.area);
        frmGridAtividade->show();
        QCoreApplication::processEvents();
        // The limit must be set before the click, since the button opens the window and sends the
        // request at once.
        frmCriarAtividade->requisicao()->setTempoLimite(10000);
        frmGridAtividade->spbAtividadesIAClick();
        TfrmCriarAtividade *j = frmCriarAtividade;
        QVERIFY(j->isVisible());
        QCOMPARE(j->windowTitle(), QStringLiteral("SUGESTÃO DE ATIVIDADES DE TRATAMENTO EM: RH"));
        QCOMPARE(w<QLabel>(j, "lblTITULO")->text(), QStringLiteral("ÁREA OPERACIONAL: FOLHA"));
        // While the request is pending, "Salvar" is off and the band shows the sent text in its
        // pending colour; after the answer it shows the received text in another colour.
        QVERIFY(!w<QPushButton>(j, "spbSalvar")->isEnabled());
        QCOMPARE(w<QLabel>(j, "lblRequisicao")->text(), QStringLiteral("Requisição enviada..."));
        QCOMPARE(w<QFrame>(j, "pnlChat")->palette().color(QPalette::Window), QColor(255, 128, 64));
        QTRY_VERIFY_WITH_TIMEOUT(w<QPushButton>(j, "spbSalvar")->isEnabled(), 15000);
        QCOMPARE(w<QLabel>(j, "lblRequisicao")->text(), QStringLiteral("Requisição recebida... "));
        QCOMPARE(w<QFrame>(j, "pnlChat")->palette().color(QPalette::Window), QColor(0, 215, 107));
        const QJsonObject corpo = ChatPeer::ultimo(kModelo);
        QCOMPARE(
            ChatPeer::conteudo(corpo),
            QStringLiteral(
                "Você está atuando como consultor de proteção de dados no contexto da LGPD (Lei Geral de "
                "Proteção de Dados Pessoais).\r\nSua tarefa é mapear as **atividades de tratamento de dados "
                "pessoais** realizadas por uma área operacional (também chamada de subprocesso) dentro de "
                "uma "
                "área funcional específica de uma empresa do seguinte segmento: \"Varejo\".\r\nA área "
                "funcional é: \"RH\".\r\nA área operacional é: \"FOLHA\".\r\nListe as principais "
                "**atividades de tratamento de dados pessoais** executadas por essa área operacional, junto "
                "com a finalidade de cada atividade.\r\nFormato da resposta: NOME DA ATIVIDADE = Finalidade "
                "do tratamento de dados pessoais\r\nO nome da atividade deve estar em letras MAIÚSCULAS e "
                "conter no máximo 59 caracteres. A finalidade deve estar em caixa baixa, com apenas a "
                "primeira letra maiúscula. Não adicione explicações adicionais, não use enumeração, e não "
                "insira símbolos como #, -, * ou similares."));
        // The request settings the window sends with its prompt, as the peer records them in the
        // body.
        QCOMPARE(corpo.value(QStringLiteral("max_tokens")).toInt(), 2048);
        QCOMPARE(corpo.value(QStringLiteral("temperature")).toDouble(), 0.7);
        QCOMPARE(corpo.value(QStringLiteral("top_p")).toDouble(), 0.9);
        QCOMPARE(corpo.value(QStringLiteral("user")).toString(), QStringLiteral("PRIVANTO"));

        // A 70-character name must be cut to its first 60 characters.
        const QString longo = QString(70, QLatin1Char('N'));
        // cut to the column in characters: an emoji at the cut is kept whole
        const QString comEmoji = QString(59, QLatin1Char('M')) + QStringLiteral("😀");
        // The answer has five lines. "**VENDAS**" loses its marks and keeps "Vender = muito" as
        // its purpose. The blank line and "sem igual" (no '=') are skipped. The long line and the
        // emoji line remain, so three rows are made.
        responde(j, QStringLiteral("**VENDAS** = Vender = muito\n\nsem igual\n") + longo +
                        QStringLiteral(" = x\n") + comEmoji + QStringLiteral("X = y"));
        QCOMPARE(j->area(), m_t.area);
        // another area made current meanwhile does not move the rows
        const int outra = b.area(m_t.ctl, m_t.dep, QStringLiteral("OUTRA"));
        // The current area is moved after opening; the rows must still go to the area taken when
        // the window opened.
        QVERIFY(InventarioAtual::instancia().definirArea(outra));
        clica(j, "spbSalvar");
        // One success message is shown and the window closes after saving.
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Inserções realizadas com sucesso.")});
        QVERIFY(!j->isVisible());
        // Only rows with RESP_PROCESSO set are the new ones. They are listed by ORDEM, each with
        // the fixed responsible text, the twin subgroup and ID_AGENTE 0.
        QCOMPARE(
            linhas(QStringLiteral("SELECT ID_LOTEMAP, TITULO_PROCESSO, CAST(FINALIDADE_PROCESSO AS CHAR), "
                                  "RESP_PROCESSO, ORDEM, ID_SUBGRUPO5W2H, DTAVAL_PROCESSO, ID_AGENTE FROM "
                                  "loteprocesso WHERE RESP_PROCESSO IS NOT NULL ORDER BY ORDEM")),
            (QStringList{QStringLiteral("%1|VENDAS|Vender = muito|GESTOR DE ÁREA|4|%2|2026-04-09|0")
                             .arg(m_t.area)
                             .arg(twin),
                         QStringLiteral("%1|%2|x|GESTOR DE ÁREA|5|%3|2026-04-09|0")
                             .arg(m_t.area)
                             .arg(longo.left(60))
                             .arg(twin),
                         QStringLiteral("%1|%2|y|GESTOR DE ÁREA|6|%3|2026-04-09|0")
                             .arg(m_t.area)
                             .arg(comEmoji)
                             .arg(twin)}));
    }

    // Business areas: the window's own marks rule, one area per usable line
    // with its WHY subgroup; functional areas: every non-blank line in capitals.
    void areasAndDepartments()
    {
        QVERIFY(m_t.iniciar(1));
        QVERIFY2(AssistenteTeste::apontar(m_t, kModelo),
                 "the chat peer is not running (use scripts/test-services)");
        TfrmCriarAreanegocio *a = frmCriarAreanegocio;
        // Under the business rules, "**- COMPRAS" becomes "COMPRAS", and "**NOME**" keeps its bold
        // with "a = b" as purpose. "lixo" and the blank lines are skipped, leaving two areas.
        responde(a, QStringLiteral("**- COMPRAS = Comprar\n**NOME** = a = b\nlixo\n\n"));
        clica(a, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Inserções realizadas com sucesso.")});
        QCOMPARE(linhas(QStringLiteral(
                            "SELECT ID_DEP, TITULO_LOTEMAP, OBS_LOTEMAP, RESP_LOTEMAP FROM lotemapeamento "
                            "WHERE ID_LOTEMAP <> ") +
                        QString::number(m_t.area) + QStringLiteral(" ORDER BY ID_LOTEMAP")),
                 (QStringList{QStringLiteral("%1|COMPRAS|Comprar|GESTOR DE ÁREA").arg(m_t.dep),
                              QStringLiteral("%1|**NOME**|a = b|GESTOR DE ÁREA").arg(m_t.dep)}));
        // Each business area also gets a subgroup in group 3 whose description is the name and
        // whose detail is the purpose.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT DESC_SUBGRUPO5W2H, CAST(DET_SUBGRUPO5W2H AS CHAR) FROM subgrupo5w2h "
                     "WHERE ID_GRUPO5W2H = 3 ORDER BY ID_SUBGRUPO5W2H")),
                 (QStringList{"COMPRAS|Comprar", "**NOME**|a = b"}));

        // The business save's success message is cleared so the functional-area save can be
        // checked for showing no dialog.
        m_t.m_r->clear();
        TfrmCriarDepartamento *d = frmCriarDepartamento;
        // Every non-blank line becomes a functional area with its marks removed and its name in
        // capitals by NomeAreaFuncional; saving shows no message and closes the window.
        responde(d, QStringLiteral("gestão de pessoas\n\n**Financeiro**\n"));
        clica(d, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList{});
        QVERIFY(!d->isVisible());
        QCOMPARE(
            linhas(QStringLiteral(
                       "SELECT NOME_DEP, RESP_DEP, DATE(DTACAD_DEP) FROM departamento WHERE ID_DEP <> ") +
                   QString::number(m_t.dep) + QStringLiteral(" ORDER BY ID_DEP")),
            (QStringList{"GESTãO DE PESSOAS|GESTOR A ÁREA FUNCIONAL|2026-03-10",
                         "FINANCEIRO|GESTOR A ÁREA FUNCIONAL|2026-03-10"}));
    }

    // A functional area saved from the suggestions can be edited at once in the
    // functional areas' screen.
    void suggestedDepartmentEditedAtOnce()
    {
        TfrmDepartamento *f = nullptr;
        abrirAreas(&f);
        QVERIFY(f);
        responde(frmCriarDepartamento, QStringLiteral("financeiro\n"));
        clica(frmCriarDepartamento, "spbSalvar");
        // The saved area must already be in the screen's own query, without reopening the screen.
        QVERIFY(f->qryDEP->locate(QStringLiteral("NOME_DEP"), QStringLiteral("FINANCEIRO")));
        // These actions run once the detail window opens from "spbEditar": they replace the name
        // with "FINANÇAS" and save.
        quandoAbrir([] {
            w<QLineEdit>(frmDetalheDepartamento, "edtNome")->selectAll();
            QTest::keyClicks(w<QLineEdit>(frmDetalheDepartamento, "edtNome"), QStringLiteral("FINANÇAS"));
            clica(frmDetalheDepartamento, "spbSalvar");
        });
        clica(f, "spbEditar");
        QCOMPARE(m_t.m_r->texts(), QStringList{});
        // A single "FINAN%" row named "FINANÇAS" shows that the edit renamed the saved area
        // instead of adding another.
        QCOMPARE(linhas(QStringLiteral("SELECT NOME_DEP FROM departamento WHERE NOME_DEP LIKE 'FINAN%'")),
                 QStringList{QStringLiteral("FINANÇAS")});
    }

    // Areas saved from the suggestions that come before the one the user stands
    // on by name leave the list, and the inventory's current area, on it.
    void suggestedDepartmentsKeepTheCurrentArea()
    {
        TfrmDepartamento *f = nullptr;
        abrirAreas(&f);
        QVERIFY(f);
        QCOMPARE(f->AreaAtual(), m_t.dep);
        // Both suggested names sort before "RH" by name, so the screen must stay on the RH row
        // even though new rows come before it.
        responde(frmCriarDepartamento, QStringLiteral("administrativo\nfinanceiro\n"));
        clica(frmCriarDepartamento, "spbSalvar");
        // The list now holds RH and the two new areas, and both the screen's current area and the
        // inventory's stay on m_t.dep.
        QCOMPARE(f->qryDEP->recordCount(), 3);
        QCOMPARE(f->qryDEP->value(QStringLiteral("NOME_DEP")).toString(), QStringLiteral("RH"));
        QCOMPARE(f->AreaAtual(), m_t.dep);
        QCOMPARE(InventarioAtual::instancia().areaFuncional(), m_t.dep);
        QCOMPARE(m_t.m_r->texts(), QStringList{});
    }

    // A failed request is told by the band, red; the suggestion box stays
    // empty and "Salvar" off.
    void failedRequest()
    {
        QVERIFY(m_t.iniciar(1));
        QVERIFY2(AssistenteTeste::apontar(m_t, kModelo),
                 "the chat peer is not running (use scripts/test-services)");
        TfrmCriarAtividade *j = frmCriarAtividade;
        j->requisicao()->setTempoLimite(10000);
        j->Abrir(QStringLiteral("#FALHA"), QStringLiteral("legenda"), QStringLiteral("título"));
        QTRY_VERIFY_WITH_TIMEOUT(w<QLabel>(j, "lblRequisicao")->text().startsWith(QStringLiteral("Erro: ")),
                                 15000);
        QCOMPARE(w<QFrame>(j, "pnlChat")->palette().color(QPalette::Window), RequisicaoAssistente::CorFalhou);
        // This window's suggestion box is a plain-text editor and stays empty after the failure.
        QCOMPARE(w<QPlainTextEdit>(j, "RichEdit1")->toPlainText(), QString());
        QVERIFY(!w<QPushButton>(j, "spbSalvar")->isEnabled());
        j->close();
    }
};

QTEST_MAIN(TestSugestoes)
#include "tst_sugestoes.moc"
