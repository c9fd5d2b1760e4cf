// The how-to windows at the local chat peer: the first request of a row
// without an answer, "Como fazer?", what a user without the assistant right
// reads and is told, a request dropped by a newer one, the
// two error paragraphs, "Salvar" by the row's key (an empty answer never
// stored), closing without it, and the Tab indents.

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "../ChatMGI.h"
#include "ChaveAssistente.h"
#include "ProgramaTeste.h"
#include "RequisicaoAssistente.h"
#include "Rtf.h"
#include "uMGIComoFazer.h"
#include "uModeloMGI.h"

namespace {

const QString kModelo = QStringLiteral("comofazer-mgi");

QJsonObject ultimoPedido()
{
    const QStringList r = ChatPeer::registros(kModelo);
    return r.isEmpty() ? QJsonObject()
                       : ChatPeer::registro(r.last()).value(QStringLiteral("body")).toObject();
}

} // namespace

class TestComoFazer : public ProgramaTeste
{
    Q_OBJECT

    int m_jornada = 0;

    // A model action under task 101000, or a plan action under its task row.
    int linha(bool plano, const QString &codigo, const QString &desc)
    {
        if (plano)
            return inserirOrg(
                QStringLiteral("INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, "
                               "DESC_DETMGI) VALUES (:J, :C, '101000', :D)"),
                {{QStringLiteral("J"), m_jornada},
                 {QStringLiteral("C"), codigo},
                 {QStringLiteral("D"), desc}});
        return inserirOrg(QStringLiteral("INSERT INTO sgpd (CODIGO_SGPD, DESC_SGPD, PARENTE_SGPD) "
                                         "VALUES (:C, :D, '101000')"),
                          {{QStringLiteral("C"), codigo}, {QStringLiteral("D"), desc}});
    }

    QVariant resposta(bool plano, int id)
    {
        return plano ? org(QStringLiteral("SELECT RELATORIO_DETMGI FROM detjornadamgi WHERE ID_DETMGI = :I"),
                           {{QStringLiteral("I"), id}})
                     : org(QStringLiteral("SELECT RELATORIO_SGPD FROM sgpd WHERE ID_SGPD = :I"),
                           {{QStringLiteral("I"), id}});
    }

    static TfrmMGIComoFazer *janela(bool plano) { return plano ? frmMGIComoFazerPlano : frmMGIComoFazer; }

    void abrir(bool plano, int id, const QString &desc)
    {
        janela(plano)->Abrir(id, desc, plano ? QStringLiteral("TAREFA DO PLANO") : QStringLiteral("TAREFA"),
                             {});
    }

    // The model form on phase 1, its row selected.
    TfrmModeloMGI *modelo(const QString &codigo)
    {
        m_menu->entrada(QStringLiteral("pnlMGI"))->click();
        QCoreApplication::processEvents();
        frmModeloMGI->SelecionarFase(1);
        frmModeloMGI->qryMODELO->locate(QStringLiteral("CODIGO_SGPD"), codigo);
        return frmModeloMGI;
    }

    QToolButton *comoFazerDaLinha(TfrmModeloMGI *f)
    {
        return w<QToolButton>(f->botoesDaLinha(f->qryMODELO->recNo()), "Image7");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("mgicf")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
        QVERIFY2(ChatPeer::apontarContas(*m_server, central(), m_menu->qryCLIENTE, kModelo),
                 "the chat peer is not running (use scripts/test-services)");
        const int ctrl = inserirOrg(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('ALFA', 1)"));
        m_jornada =
            inserirOrg(QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI) VALUES (:C, 'J')"),
                       {{QStringLiteral("C"), ctrl}});
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // each test as a user with the assistant right, as the login leaves one
        execOrg(QStringLiteral("UPDATE usuario SET MOD7_USU = 1"));
        logar(0);
        execOrg(
            QStringLiteral("DELETE FROM sgpd WHERE CODIGO_SGPD LIKE '1010%' AND CODIGO_SGPD <> '101000'"));
        execOrg(QStringLiteral("DELETE FROM detjornadamgi"));
    }

    void cleanup()
    {
        for (TfrmMGIComoFazer *j : {frmMGIComoFazer, frmMGIComoFazerPlano}) {
            j->requisicao()->setTempoLimite(0);
            j->close();
        }
        if (frmModeloMGI)
            frmModeloMGI->close();
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // A row without an answer sends its first prompt at once, with the
    // window's settings; the answer is shown formatted, "Salvar" keeps it in
    // the row, and the next opening shows it without asking.
    void firstRequestAndSave_data()
    {
        QTest::addColumn<bool>("plano");
        QTest::addColumn<int>("tokens");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("model") << false << 1000 << "MGI - Como fazer";
        QTest::newRow("plan") << true << 4000 << "MGI - Como fazer a Ação no Plano";
    }

    void firstRequestAndSave()
    {
        QFETCH(bool, plano);
        QFETCH(int, tokens);
        QFETCH(QString, legenda);
        const QString desc = QStringLiteral("MAPEAR #RESPOSTA:### Passos\r\n- **um** {dois}\r\n");
        const int id = linha(plano, QStringLiteral("101001"), desc);
        const int antes = ChatMGI::pedidos(kModelo);
        TfrmMGIComoFazer *j = janela(plano);
        abrir(plano, id, desc);
        QCOMPARE(j->windowTitle(), legenda);
        QTRY_COMPARE_WITH_TIMEOUT(j->lblRequisicao->text(), RequisicaoAssistente::TextoRecebida, 15000);
        QCOMPARE(ChatMGI::pedidos(kModelo), antes + 1);
        const QJsonObject pedido = ultimoPedido();
        QCOMPARE(pedido.value(QStringLiteral("max_tokens")).toInt(), tokens);
        QCOMPARE(pedido.value(QStringLiteral("temperature")).toDouble(), 0.7);
        QCOMPARE(pedido.value(QStringLiteral("top_p")).toDouble(), 0.9);
        QCOMPARE(pedido.value(QStringLiteral("stream")).toBool(true), false);
        QCOMPARE(pedido.value(QStringLiteral("user")).toString(), QStringLiteral("PRIVANTO"));
        if (!plano)
            QCOMPARE(ChatMGI::ultimoPrompt(kModelo),
                     QStringLiteral(" Descreva como ele deve ser implementado o item ") + desc +
                         QStringLiteral("\r\n no programa de adequação à LGPD. \r\nSe aplicável, elabore um "
                                        "documento para a formalização do objetivo "));
        else
            QCOMPARE(
                ChatMGI::ultimoPrompt(kModelo),
                QStringLiteral("Com ênfase na LGPDE e usando uma linguagem mais simples e humanizada, fale "
                               "sobre a importância do \r\nTAREFA DO PLANO\r\n") +
                    desc +
                    QStringLiteral(
                        "? \r\nAlém disso, gere um relatório detalhado do \r\nTAREFA DO PLANO\r\n") +
                    desc + QStringLiteral(". "));
        const QString mostrado = j->mmAtv->toPlainText();
        QVERIFY2(mostrado.startsWith(QStringLiteral("Passos")), qPrintable(mostrado));
        QVERIFY(mostrado.contains(QStringLiteral("um {dois}")));
        QVERIFY(!mostrado.contains(u'*'));
        QVERIFY(resposta(plano, id).isNull());

        aperta(j, "spbSalvar");
        QVERIFY(!j->isVisible());
        const QByteArray guardada = resposta(plano, id).toByteArray();
        QVERIFY(Rtf::isRtf(guardada));
        QVERIFY(Rtf::toPlainText(guardada).contains(QStringLiteral("um {dois}")));

        abrir(plano, id, desc);
        QTest::qWait(300);
        QCOMPARE(ChatMGI::pedidos(kModelo), antes + 1);
        QVERIFY(j->mmAtv->toPlainText().startsWith(QStringLiteral("Passos")));
        QCOMPARE(j->lblRequisicao->text(), QStringLiteral("Conteúdo"));
    }

    // Without the assistant right the stored how-to is still read, and the
    // window asks nothing: "Como fazer?" is hidden, and a row without an
    // answer says why instead of sending its first prompt.
    void withoutTheAssistantRight_data()
    {
        QTest::addColumn<bool>("plano");
        QTest::newRow("model") << false;
        QTest::newRow("plan") << true;
    }

    void withoutTheAssistantRight()
    {
        QFETCH(bool, plano);
        execOrg(QStringLiteral("UPDATE usuario SET MOD7_USU = 0"));
        logar(0);
        const int guardada = linha(plano, QStringLiteral("101001"), QStringLiteral("GUARDADA"));
        const int semResposta = linha(plano, QStringLiteral("101002"), QStringLiteral("SEM RESPOSTA"));
        execOrg(plano ? QStringLiteral("UPDATE detjornadamgi SET RELATORIO_DETMGI = :R WHERE ID_DETMGI = :I")
                      : QStringLiteral("UPDATE sgpd SET RELATORIO_SGPD = :R WHERE ID_SGPD = :I"),
                {{QStringLiteral("R"), Rtf::fromPlainText(QStringLiteral("Passos guardados"))},
                 {QStringLiteral("I"), guardada}});
        const int antes = ChatMGI::pedidos(kModelo);
        TfrmMGIComoFazer *j = janela(plano);

        abrir(plano, guardada, QStringLiteral("GUARDADA"));
        QVERIFY(j->mmAtv->toPlainText().startsWith(QStringLiteral("Passos guardados")));
        QCOMPARE(j->lblRequisicao->text(), QStringLiteral("Conteúdo"));
        QVERIFY(!w<QPushButton>(j, "spbChat")->isVisible());

        abrir(plano, semResposta, QStringLiteral("SEM RESPOSTA"));
        QCOMPARE(j->lblRequisicao->toolTip(), TextoSemDireitoAssistente());
        QVERIFY(j->mmAtv->toPlainText().isEmpty());
        QVERIFY(!w<QPushButton>(j, "spbChat")->isVisible());
        QTest::qWait(300);
        QCOMPARE(ChatMGI::pedidos(kModelo), antes);
    }

    // "Como fazer?" asks with the window's own prompt: the group and the task.
    void askAgain()
    {
        const QString desc = QStringLiteral("REVISAR #RESPOSTA:ok");
        const int id = linha(false, QStringLiteral("101001"), desc);
        TfrmModeloMGI *f = modelo(QStringLiteral("101001"));
        comoFazerDaLinha(f)->click();
        TfrmMGIComoFazer *j = frmMGIComoFazer;
        QVERIFY(j->isVisible());
        QCOMPARE(j->idLinha(), id);
        QCOMPARE(f->qryMODELO->state(), Dataset::Browse);
        const QString grupo =
            org(QStringLiteral("SELECT DESC_SGPD FROM sgpd WHERE CODIGO_SGPD = '101000'")).toString();
        QCOMPARE(j->lblTarefa->text(), grupo);
        QCOMPARE(j->lblAcao->text(), desc);
        QTRY_COMPARE_WITH_TIMEOUT(j->lblRequisicao->text(), RequisicaoAssistente::TextoRecebida, 15000);
        const int antes = ChatMGI::pedidos(kModelo);
        aperta(j, "spbChat");
        QTRY_COMPARE_WITH_TIMEOUT(ChatMGI::pedidos(kModelo), antes + 1, 15000);
        const QString prompt = ChatMGI::ultimoPrompt(kModelo);
        QVERIFY(prompt.startsWith(QStringLiteral(" Você é um especialista em proteção de dados")));
        QVERIFY(prompt.contains(QStringLiteral("\r\n- Nome do Grupo:  ") + grupo +
                                QStringLiteral("\r\n- Nome da Tarefa:   ") + desc + QStringLiteral("\r\n")));
        QVERIFY(prompt.endsWith(QStringLiteral("aplicar o programa VORELIX na prática. ")));
    }

    // A second request drops the one running: only its answer shows, and the
    // answer belongs to the row the window was opened for, even when the
    // opener has moved to another row meanwhile.
    void newerRequestWinsAndStaysOnItsRow()
    {
        const QString desc = QStringLiteral("DEMORADA #DEMORA");
        const int id = linha(false, QStringLiteral("101001"), desc);
        linha(false, QStringLiteral("101002"), QStringLiteral("OUTRA"));
        TfrmModeloMGI *f = modelo(QStringLiteral("101001"));
        const int antes = ChatMGI::pedidos(kModelo);
        comoFazerDaLinha(f)->click();
        TfrmMGIComoFazer *j = frmMGIComoFazer;
        QTRY_COMPARE_WITH_TIMEOUT(ChatMGI::pedidos(kModelo), antes + 1, 15000);
        aperta(j, "spbChat");
        f->qryMODELO->locate(QStringLiteral("CODIGO_SGPD"), QStringLiteral("101002"));
        QTRY_COMPARE_WITH_TIMEOUT(j->lblRequisicao->text(), RequisicaoAssistente::TextoRecebida, 60000);
        QCOMPARE(ChatMGI::pedidos(kModelo), antes + 2);
        QTest::qWait(500); // the dropped answer, if it came, had its chance
        const QString mostrado = j->mmAtv->toPlainText();
        QVERIFY2(mostrado.startsWith(QStringLiteral("ECO:  Você é um especialista")), qPrintable(mostrado));
        QCOMPARE(mostrado.count(QStringLiteral("ECO:")), 1);
        aperta(j, "spbSalvar");
        QVERIFY(!resposta(false, id).isNull());
        QVERIFY(org(QStringLiteral("SELECT RELATORIO_SGPD FROM sgpd WHERE CODIGO_SGPD = '101002'")).isNull());
        QCOMPARE(f->qryMODELO->value(QStringLiteral("CODIGO_SGPD")).toString(), QStringLiteral("101002"));
    }

    void errors_data()
    {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("paragrafo");
        QTest::newRow("failing service") << "X #FALHA" << 0 << "Erro ao chamar a API: ";
        QTest::newRow("time limit")
            << "X #DEMORA" << 1500
            << "Erro: O tempo limite da API foi atingido. Tente novamente mais tarde ou aumente o timeout.";
    }

    // A failure is told by the band, red, with its reason; nothing of it goes
    // into the how-to text, so "Salvar" never stores it, and closing without
    // "Salvar" leaves the row as it was. The next answer turns the band green.
    void errors()
    {
        QFETCH(QString, desc);
        QFETCH(int, limite);
        QFETCH(QString, paragrafo);
        const int id = linha(true, QStringLiteral("101001"), desc);
        TfrmMGIComoFazer *j = frmMGIComoFazerPlano;
        j->requisicao()->setTempoLimite(limite);
        abrir(true, id, desc);
        QTRY_VERIFY_WITH_TIMEOUT(!j->lblRequisicao->toolTip().isEmpty(), 20000);
        QVERIFY2(j->lblRequisicao->toolTip().startsWith(paragrafo), qPrintable(j->lblRequisicao->toolTip()));
        QVERIFY(j->lblRequisicao->text().startsWith(paragrafo.left(20)));
        QVERIFY(j->lblRequisicao->text() != RequisicaoAssistente::TextoEnviada + u' ');
        QCOMPARE(j->pnlChat->palette().color(QPalette::Window), RequisicaoAssistente::CorFalhou);
        QCOMPARE(j->mmAtv->toPlainText(), QString());
        aperta(j, "spbSair");
        QVERIFY(!j->isVisible());
        QVERIFY(resposta(true, id).isNull());
        // asked again, the answer clears the failure
        j->requisicao()->setTempoLimite(0);
        abrir(true, id, QStringLiteral("X #RESPOSTA:certo"));
        QTRY_COMPARE_WITH_TIMEOUT(j->lblRequisicao->text(), RequisicaoAssistente::TextoRecebida, 15000);
        QCOMPARE(j->lblRequisicao->toolTip(), QString());
        QCOMPARE(j->pnlChat->palette().color(QPalette::Window), RequisicaoAssistente::CorRecebida);
    }

    // "Salvar" with nothing to keep (a failed request, blanks typed, a stored
    // how-to cleared) leaves the row without a how-to: the next opening asks
    // the assistant again by itself.
    void emptyAnswerIsNotStored_data()
    {
        QTest::addColumn<QString>("guardada"); // the how-to the row held
        QTest::addColumn<QString>("digitado"); // typed over the editor; null: left as it was
        QTest::newRow("after a failure") << QString() << QString();
        QTest::newRow("blanks typed") << QString() << QStringLiteral("  \n\t \n");
        QTest::newRow("stored how-to cleared") << QStringLiteral("Como fazer, antes") << QStringLiteral("");
    }
    void emptyAnswerIsNotStored()
    {
        QFETCH(QString, guardada);
        QFETCH(QString, digitado);
        const QString desc = QStringLiteral("X #FALHA");
        const int id = linha(false, QStringLiteral("101001"), desc);
        if (!guardada.isEmpty()) {
            QTextDocument doc;
            doc.setPlainText(guardada);
            execOrg(QStringLiteral("UPDATE sgpd SET RELATORIO_SGPD = :R WHERE ID_SGPD = :I"),
                    {{QStringLiteral("R"), Rtf::fromDocument(&doc)}, {QStringLiteral("I"), id}});
        }
        TfrmMGIComoFazer *j = frmMGIComoFazer;
        const int antes = ChatMGI::pedidos(kModelo);
        abrir(false, id, desc);
        if (guardada.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!j->lblRequisicao->toolTip().isEmpty(), 20000);
        else
            QCOMPARE(j->mmAtv->toPlainText().trimmed(), guardada);
        if (!digitado.isNull())
            digita(j->mmAtv, digitado);
        aperta(j, "spbSalvar");
        QVERIFY(!j->isVisible());
        QVERIFY(resposta(false, id).isNull());

        const int depois = ChatMGI::pedidos(kModelo);
        QCOMPARE(depois, antes + (guardada.isEmpty() ? 1 : 0));
        abrir(false, id, desc);
        QTRY_COMPARE_WITH_TIMEOUT(ChatMGI::pedidos(kModelo), depois + 1, 15000);
    }

    // Tab and Shift+Tab move the paragraph's indent by 100, never below 0.
    void tabIndents()
    {
        const int id = linha(false, QStringLiteral("101001"), QStringLiteral("X #RESPOSTA:texto"));
        TfrmMGIComoFazer *j = frmMGIComoFazer;
        abrir(false, id, QStringLiteral("X #RESPOSTA:texto"));
        QTRY_COMPARE_WITH_TIMEOUT(j->lblRequisicao->text(), RequisicaoAssistente::TextoRecebida, 15000);
        const auto recuo = [j] { return j->mmAtv->textCursor().blockFormat().leftMargin(); };
        QTest::keyClick(j->mmAtv, Qt::Key_Tab);
        QTest::keyClick(j->mmAtv, Qt::Key_Tab);
        QCOMPARE(recuo(), 200.0);
        QTest::keyClick(j->mmAtv, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(recuo(), 100.0);
        QTest::keyClick(j->mmAtv, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(j->mmAtv, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(recuo(), 0.0);
        QVERIFY(!j->mmAtv->toPlainText().contains(u'\t'));
    }
};

QTEST_MAIN(TestComoFazer)
#include "tst_comofazer.moc"
