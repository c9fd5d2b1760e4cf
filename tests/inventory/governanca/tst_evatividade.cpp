// The evidence of an activity through its window: the editing cycle on the
// activity's items (document path, external link, edit, delete), the audit
// entry and the activity editor's count on closing, and "Abrir Anexo" through
// the safe opener.

#include "TelasAvaliacao.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include "TextosAvaliacaoAtividade.h"
#include "uEvAtividade.h"
#include "uFuncoes.h"

// Drives the evidence window with dialog answers queued on m_t.m_r. Each test function starts from
// a fresh activity in init. Cleanup closes the window and resets the URL opener, so no window or
// opener state carries into the next function or data row.
class TestEvAtividade : public QObject
{
    Q_OBJECT

    TelasAvaliacao m_t;

    QStringList itens()
    {
        return m_t.linhas(QStringLiteral("SELECT ID_LICENCIADO, TIT_EVATV, OBS_EVATV, LNK_EVATV FROM "
                                         "evatividade WHERE ID_PROCESSO = %1 ORDER BY ID_EVATV")
                              .arg(m_t.atv));
    }

    // The buttons enabled, in bar order.
    static QString botoes(QWidget *f)
    {
        // One character per button, '1' when enabled and '0' when not, in the order listed below.
        QString s;
        for (const char *b :
             {"spbNovo", "spbEditar", "spbSalvar", "spbExcluir", "spbCancelar", "spbAbrirAnexo", "spbVoltar"})
            s += w<QWidget>(f, b)->isEnabled() ? u'1' : u'0';
        // For example "1101011" is the browse state: Novo, Editar, Excluir, Abrir Anexo and Voltar
        // are on, and Salvar and Cancelar are off. "0010100" is the insert state, where only
        // Salvar and Cancelar are on.
        return s;
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("evatv"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        // The count of unexpected dialogs is checked before the window is closed, so whatever
        // closing raises is not part of this check.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        if (frmEvAtividade)
            frmEvAtividade->close();
        // The opener set in openingTheAttachment captures a local list by reference. Clearing it
        // here stops a later function from calling into a list that no longer exists.
        SetUrlOpener({});
        m_t.terminar();
    }

    void editingCycle()
    {
        QTemporaryDir pasta;
        const QString documento = pasta.filePath(QStringLiteral("contrato.pdf"));
        // An empty file is enough, since the test compares only the path that is stored.
        QFile(documento).open(QIODevice::WriteOnly);
        // Cleared just before Voltar, so it counts only the emission caused by closing.
        QSignalSpy totais(&DadosAtividade::instancia(), &DadosAtividade::totaisMudaram);

        TfrmEvAtividade *f = frmEvAtividade;
        f->show();
        // Showing the window writes one audit entry with the screen's name and title.
        QCOMPARE(m_t.base.logs(),
                 QStringList{QStringLiteral("CADASTRO EVIDÊNCIAS|Evidências do Inventário")});
        QCOMPARE(botoes(f), QStringLiteral("1101011"));

        // A document: its full path is the link; the remarks take 300 characters.
        clica(f, "spbNovo");
        QCOMPARE(botoes(f), QStringLiteral("0010100"));
        QTest::keyClicks(w<QLineEdit>(f, "edtTIT_EVATV"), QStringLiteral("Contrato assinado"));
        // 310 characters are typed and 300 are expected back, which checks that the remarks are
        // cut to 300.
        QTest::keyClicks(w<QPlainTextEdit>(f, "mmoOBS_EVATV"), QString(310, u'x'));
        // Queued before the click, so the file dialog opened by spbDocumento returns this path.
        m_t.m_r->answerPath(documento);
        clica(f, "spbDocumento");
        // For a document the link box stays disabled, so the path can only come from the picker.
        QVERIFY(!w<QLineEdit>(f, "edtLNK_EVATV")->isEnabled());
        QCOMPARE(w<QLineEdit>(f, "edtLNK_EVATV")->text(), documento);
        clica(f, "spbSalvar");
        QCOMPARE(botoes(f), QStringLiteral("1101011"));
        QCOMPARE(itens(),
                 QStringList{QStringLiteral("1|Contrato assinado|") + QString(300, u'x') + u'|' + documento});

        // An external link: the box opens with the prompt, typing replaces it,
        // and it is closed again after saving.
        clica(f, "spbNovo");
        QTest::keyClicks(w<QLineEdit>(f, "edtTIT_EVATV"), QStringLiteral("Politica"));
        clica(f, "spbLinkExterno");
        auto *link = w<QLineEdit>(f, "edtLNK_EVATV");
        QVERIFY(link->isEnabled());
        QCOMPARE(link->text(), TextosAvaliacao::PROMPT_LINK);
        QTest::keyClicks(link, QStringLiteral("https://exemplo.org/politica"));
        clica(f, "spbSalvar");
        QVERIFY(!link->isEnabled());
        QCOMPARE(itens().last(), QStringLiteral("1|Politica||https://exemplo.org/politica"));

        // Edited, then deleted after the question ("No" first).
        QVERIFY(f->dataset()->locate(QStringLiteral("TIT_EVATV"), QStringLiteral("Politica")));
        clica(f, "spbEditar");
        QTest::keyClicks(w<QLineEdit>(f, "edtTIT_EVATV"), QStringLiteral(" 2025"));
        clica(f, "spbSalvar");
        QCOMPARE(itens().last(), QStringLiteral("1|Politica 2025||https://exemplo.org/politica"));
        // The first Excluir is answered "No" and must leave both items. The second is answered
        // "Yes" and leaves only the document. Both questions use kPerguntaExcluir.
        m_t.m_r->answerNo();
        clica(f, "spbExcluir");
        QCOMPARE(itens().size(), 2);
        m_t.m_r->answerYes();
        clica(f, "spbExcluir");
        QCOMPARE(m_t.m_r->texts(DialogKind::Question), (QStringList{kPerguntaExcluir, kPerguntaExcluir}));
        QCOMPARE(itens().size(), 1);

        // Closing recounts the activity editor's evidence.
        totais.clear();
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QCOMPARE(totais.size(), 1);
        // One of the two items was deleted, so the recount sent on closing is 1.
        QCOMPARE(totais.at(0).at(0).toInt(), 1);
    }

    // "Abrir Anexo": an empty link only shows its message; web addresses and
    // existing files that are not programs reach the desktop; a file gone or
    // a program is refused with the opener's message.
    void openingTheAttachment_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("aberto");
        QTest::addColumn<QString>("mensagem");
        // The empty link opens nothing and shows SEM_ANEXO as its only message.
        QTest::newRow("vazio") << "" << false << TextosAvaliacao::SEM_ANEXO;
        QTest::newRow("https") << "https://exemplo.org/a.pdf" << true << "";
        // '@' stands for the temporary folder. It is replaced at run time because the folder
        // exists only inside the test function.
        QTest::newRow("arquivo") << "@/ata.pdf" << true << "";
        // sumiu.pdf is never created, so this link points to a file that is gone.
        QTest::newRow("arquivo removido")
            << "@/sumiu.pdf" << false << ShellErrorText(SHELL_ERRO_ARQUIVO_NAO_ENCONTRADO);
        // script.sh is written with a shebang and made executable by its owner below.
        QTest::newRow("programa") << "@/script.sh" << false << ShellErrorText(SHELL_ERRO_SEM_ASSOCIACAO);
        // A scheme that is neither a web address nor a file is refused like a program.
        QTest::newRow("outro esquema")
            << "javascript:alert(1)" << false << ShellErrorText(SHELL_ERRO_SEM_ASSOCIACAO);
    }
    void openingTheAttachment()
    {
        QFETCH(QString, link);
        QFETCH(bool, aberto);
        QFETCH(QString, mensagem);
        QTemporaryDir pasta;
        QFile(pasta.filePath(QStringLiteral("ata.pdf"))).open(QIODevice::WriteOnly);
        QFile script(pasta.filePath(QStringLiteral("script.sh")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        link.replace(QStringLiteral("@"), pasta.path());
        m_t.base.inserir(QStringLiteral("evatividade"),
                         {{QStringLiteral("ID_LICENCIADO"), 1},
                          {QStringLiteral("ID_PROCESSO"), m_t.atv},
                          {QStringLiteral("TIT_EVATV"), QStringLiteral("Item")},
                          {QStringLiteral("LNK_EVATV"), link}});
        QList<QUrl> abertos;
        // Records each URL and reports success, so nothing is launched on the desktop and the list
        // counts the calls.
        SetUrlOpener([&abertos](const QUrl &u) {
            abertos << u;
            return true;
        });

        // The row was inserted straight into the base, so the query is refreshed before the window
        // shows it.
        DadosAtividade::instancia().qryEVAtividade->refresh();
        frmEvAtividade->show();
        clica(frmEvAtividade, "spbAbrirAnexo");
        QCOMPARE(abertos.size(), aberto ? 1 : 0);
        if (aberto)
            QCOMPARE(abertos.at(0).isLocalFile() ? abertos.at(0).toLocalFile() : abertos.at(0).toString(),
                     link);
        // An opened link shows no dialog; every other row shows exactly its one message.
        QCOMPARE(m_t.m_r->texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    }
};

QTEST_MAIN(TestEvAtividade)
#include "tst_evatividade.moc"
