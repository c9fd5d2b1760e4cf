// The model assistant as the local chat peer receives it: the area suggestion
// window of "Consultar" and the three prompts of the control editor.

#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>

#include "ChatPeer.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "ProgramaTeste.h"
#include "RequisicaoAssistente.h"
#include "TextosModelos.h"
#include "uChatAtividade.h"
#include "uCriarAreaAtencao.h"
#include "uDetalheControle.h"
#include "uModeloAreasAtencao.h"
#include "uModeloControles.h"
#include "uModeloDiagnostico.h"

namespace {

// Model name the chat peer records this test's requests under. initTestCase points the accounts at
// it, and every count and body check reads the peer's records by the same name.
const QString kModeloChat = QStringLiteral("modelo-assistente-diagnostico");

QJsonObject ultimo()
{
    // The body of the newest recorded request, or an empty object when the peer recorded none. In
    // that case conteudo yields an empty string, so a comparison fails instead of crashing.
    const QStringList r = ChatPeer::registros(kModeloChat);
    return r.isEmpty() ? QJsonObject()
                       : ChatPeer::registro(r.last()).value(QStringLiteral("body")).toObject();
}

QString conteudo(const QJsonObject &corpo)
{
    // The content of a lone message, or an empty string when the body carries zero or several
    // messages. A prompt split into more than one message therefore fails the comparison.
    const QJsonArray mensagens = corpo.value(QStringLiteral("messages")).toArray();
    return mensagens.size() == 1 ? mensagens.at(0).toObject().value(QStringLiteral("content")).toString()
                                 : QString();
}

} // namespace

// Each test seeds one fresh maturity model, opens its areas list from the side menu, drives an
// assistant window and checks both the window and the request the peer recorded.
class TestAssistenteModelo : public ProgramaTeste
{
    Q_OBJECT

    int m_modelo = 0;
    // Ids from the latest modelo call. m_area only links the seeded question to its area.
    int m_area = 0;

    int inserir(const QString &sql, const QVariantMap &params)
    {
        execOrg(sql, params);
        // Reads the id generated by the insert just run through execOrg, so this read must come
        // straight after that insert.
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    void modelo(const QString &titulo)
    {
        // Removing every model first leaves this one alone in the list. The question "Pergunta
        // gravada" is what promptsDoControle reads back to prove the editor saved nothing.
        execOrg(QStringLiteral("DELETE FROM modelomaturidade"));
        m_modelo =
            inserir(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, ID_LICENCIADO) "
                                   "VALUES (:T, 1, 1)"),
                    {{QStringLiteral("T"), titulo}});
        m_area = inserir(
            QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, ORDEM, "
                           "ID_LICENCIADO) VALUES (:M, 'Governança', 1, 1)"),
            {{QStringLiteral("M"), m_modelo}});
        inserir(QStringLiteral(
                    "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, DESC_ITEMMATURIDADE, "
                    "ORDEM, ID_LICENCIADO) VALUES (:M, :A, 'Pergunta gravada', 1, 1)"),
                {{QStringLiteral("M"), m_modelo}, {QStringLiteral("A"), m_area}});
    }

    // The areas list of the model, shown as the models list opens it.
    TfrmModeloAreasAtencao *areas()
    {
        m_menu->entrada(QStringLiteral("pnlModDiag"))->click();
        // Lets the menu click open the models list before its areas button is clicked.
        QCoreApplication::processEvents();
        clica(frmModeloDiagnostico, "spbAreas");
        return frmModeloAreasAtencao;
    }

    TfrmCriarAreaAtencao *consultar(TfrmModeloAreasAtencao *fa)
    {
        clica(fa, "spbConsultar");
        // The time limit is raised only when the window exists. A null return reaches the caller's
        // QVERIFY, which then fails.
        if (frmCriarAreaAtencao)
            frmCriarAreaAtencao->requisicao()->setTempoLimite(10000);
        return frmCriarAreaAtencao;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("assistmod")));
        // Fails the whole run at once when the peer cannot be reached, rather than each test
        // timing out.
        QVERIFY2(ChatPeer::apontarContas(*m_server, central(), nullptr, kModeloChat),
                 "the chat peer is not running (use scripts/test-services)");
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        logar(0);
        QVERIFY(m_menu->qryCLIENTE->open(QStringLiteral("SELECT * FROM cliente")));
    }

    void cleanup()
    {
        // Closes only the windows still visible, topmost first, so a failed test does not leave a
        // window open for the next one.
        for (QWidget *f :
             {static_cast<QWidget *>(frmCriarAreaAtencao), static_cast<QWidget *>(frmModeloControles),
              static_cast<QWidget *>(frmModeloAreasAtencao), static_cast<QWidget *>(frmModeloDiagnostico)})
            if (f && f->isVisible())
                f->close();
        if (frmCriarAreaAtencao) // nothing of a test's request may reach the next one
            QTRY_VERIFY_WITH_TIMEOUT(!frmCriarAreaAtencao->requisicao()->emAndamento(), 15000);
        // A request the peer did not expect fails the test here, before restaurar resets the data.
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // "Consultar": the window's caption, title, note and colours; the request
    // as sent; closing and showing again sends again.
    void sugestaoDeAreas()
    {
        modelo(QStringLiteral("Privacidade 2026"));
        TfrmModeloAreasAtencao *fa = areas();
        QVERIFY(fa && fa->isVisible());
        // Counted before opening, so the later checks prove exactly one request per showing: antes
        // + 1, then antes + 2.
        const int antes = ChatPeer::registros(kModeloChat).size();
        TfrmCriarAreaAtencao *j = consultar(fa);
        QVERIFY(j && j->isVisible());
        QVERIFY(!j->isModal());
        QCOMPARE(j->windowTitle(), QStringLiteral("Sugestão para áreas de atenção"));
        QCOMPARE(w<QLabel>(j, "lblTITULO")->text(), QStringLiteral("Privacidade 2026"));
        QCOMPARE(w<QLabel>(j, "lblRequisicao")->text(), QStringLiteral("Requisição enviada..."));
        // Orange while the request is in flight. After the answer arrives the band turns green, as
        // checked below.
        QCOMPARE(w<QFrame>(j, "pnlChat")->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x40));
        QCOMPARE(w<QPlainTextEdit>(j, "mmNota")->toPlainText(),
                 QStringLiteral(
                     "Este é um recurso para proporcionar uma orientação básica.\nVocê deve fazer as suas "
                     "análises de acordo \ncom o perfil do Agente de Tratamento."));
        QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>(j, "lblRequisicao")->text(),
                                  QStringLiteral("Requisição recebida... "), 15000);
        QCOMPARE(w<QFrame>(j, "pnlChat")->palette().color(QPalette::Window), QColor(0x00, 0xD6, 0x6B));
        QVERIFY(!w<QPlainTextEdit>(j, "RichEdit1")->toPlainText().isEmpty());

        const QJsonObject corpo = ultimo();
        QCOMPARE(conteudo(corpo),
                 QStringLiteral("EM LETRAS MAIÚSCULAS E SEM ENUMERAR COM HÍFEM, ELABORE UMA LISTA DE "
                                "PILARES OU GRUPOS DE AVALIAÇÃO SURVEY: Privacidade 2026"));
        QCOMPARE(corpo.value(QStringLiteral("temperature")).toDouble(), 0.7);
        QCOMPARE(corpo.value(QStringLiteral("top_p")).toDouble(), 1.0);
        QCOMPARE(corpo.value(QStringLiteral("max_tokens")).toInt(), 512);
        // The default true makes a body without "stream" fail. Only an explicit false passes.
        QCOMPARE(corpo.value(QStringLiteral("stream")).toBool(true), false);
        QCOMPARE(corpo.value(QStringLiteral("user")).toString(), QStringLiteral("PRIVANTO"));
        QCOMPARE(ChatPeer::registros(kModeloChat).size(), antes + 1);

        clica(j, "spbVoltar");
        QVERIFY(!j->isVisible());
        // Consultar shows the same window instance again rather than building a new one. Showing
        // it again sends a second request.
        QCOMPARE(consultar(fa), j);
        QVERIFY(j->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>(j, "lblRequisicao")->text(),
                                  QStringLiteral("Requisição recebida... "), 15000);
        QCOMPARE(ChatPeer::registros(kModeloChat).size(), antes + 2);
    }

    // A failing peer: the band tells it, red, the answer box stays empty, the
    // window still closes and sends again.
    void sugestaoQueFalha()
    {
        // The title is the only input that differs from sugestaoDeAreas. The request carries it,
        // and this test expects the peer to answer with an error.
        modelo(QStringLiteral("Modelo #FALHA"));
        TfrmCriarAreaAtencao *j = consultar(areas());
        QVERIFY(j && j->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(w<QLabel>(j, "lblRequisicao")->text().startsWith(QStringLiteral("Erro: ")),
                                 15000);
        QCOMPARE(w<QFrame>(j, "pnlChat")->palette().color(QPalette::Window), RequisicaoAssistente::CorFalhou);
        // On failure nothing is written to the answer box, not even the error text, which goes
        // only to the band.
        QCOMPARE(w<QPlainTextEdit>(j, "RichEdit1")->toPlainText(), QString());
        clica(j, "spbVoltar");
        QVERIFY(!j->isVisible());
    }

    // The control editor's three prompts carry the question as typed, not yet
    // saved, and the model's title; the answer window is captioned for the
    // diagnostic.
    void promptsDoControle()
    {
        modelo(QStringLiteral("Modelo Saúde"));
        TfrmModeloAreasAtencao *fa = areas();
        clica(fa, "spbPerguntas");
        TfrmModeloControles *fc = frmModeloControles;
        QVERIFY(fc && fc->isVisible());

        // The surrounding spaces stay in the expected prompts below, so the prompt must carry the
        // question untrimmed.
        const QString digitada = QStringLiteral("  Há registro das operações?  ");
        QStringList conteudos;
        QStringList legendas;
        // The outer callback runs when spbEditar opens the detail editor. Inside it, each inner
        // callback is registered just before its button is clicked and handles the chat window
        // that button opens. The lists are filled by the time the click returns.
        quandoAbrir([&] {
            TfrmDetalheControle *d = frmDetalheControle;
            digita(d, "mmDESC", digitada);
            for (const char *botao : {"spbAssistDet", "spbAssistSug", "spbAssistPlano"}) {
                quandoAbrir([&] {
                    TfrmChatAtividade *chat = frmChatAtividade;
                    // qWaitFor's result is recorded as "1" or "0" instead of being asserted. A
                    // timeout then shows up in the comparison of legendas, and the callback still
                    // reaches btnVoltar.
                    const bool chegou = QTest::qWaitFor(
                        [chat] {
                            return w<QLabel>(chat, "lblRequisicao")->text() ==
                                   RequisicaoAssistente::TextoRecebida;
                        },
                        15000);
                    legendas << QString::number(chegou) + chat->windowTitle() + QLatin1Char('|') +
                                    w<QLabel>(chat, "lblTITULO")->text();
                    // Read after the answer arrived, so the newest record belongs to this button's
                    // request.
                    conteudos << conteudo(ultimo());
                    clica(chat, "btnVoltar");
                });
                clica(d, botao);
            }
            // Leaves the editor without saving. The final query relies on this.
            clica(d, "spbVoltar");
        });
        clica(fc, "spbEditar");
        // Every prompt ends with the model title from modelo. For "Modelo Saúde" this gives the
        // suffix above.
        const QString fim = QStringLiteral(" NO CONTEXTO DO DIAGNÓSTICO DO MODELO Modelo Saúde");
        QCOMPARE(
            conteudos,
            (QStringList{
                QStringLiteral(" ELABORE UMA EXPLICAÇÃO PARA A PERGUNTA: ") + digitada + fim,
                QStringLiteral(" ELABORE UMA TEXTO, RESUMIDO EM 400 LETRAS, DO QUE DEVE SER FEITO PARA A "
                               "PERGUNTA: ") +
                    digitada + fim,
                QStringLiteral(" ELABORE UMA SUGESTÃO, DETALHADA EM TÓPICOS, DO QUE DEVE SER FEITO PARA "
                               "A PERGUNTA: ") +
                    digitada + fim}));
        // Three equal entries: each answer came in time, each window bore the diagnostic caption,
        // and each title label showed the model title.
        QCOMPARE(legendas, QStringList(3, QStringLiteral("1Diagnóstico de Maturidade|Modelo Saúde")));
        // Nothing was saved.
        QCOMPARE(org(QStringLiteral("SELECT DESC_ITEMMATURIDADE FROM itemmaturidade")).toString(),
                 QStringLiteral("Pergunta gravada"));
    }
};

QTEST_MAIN(TestAssistenteModelo)
#include "tst_assistentemodelo.moc"
