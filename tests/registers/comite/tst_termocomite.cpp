// The editor of the committee's nomination term.

#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "ComiteTeste.h"
#include "Dataset.h"
#include "GuardaDigitado.h"
#include "ReportDocument.h"
#include "RichTextEditor.h"
#include "Rtf.h"
#include "SaidaTeste.h"
#include "uControladorAtual.h"
#include "uEditarTermosComite.h"
#include "uFormularios.h"
#include "uFuncoes.h"

class TestTermoComite : public ComiteTeste
{
    Q_OBJECT

    QString termoGravado()
    {
        // Reads the stored term for the test's controller and reduces it from RTF to plain text,
        // so it can be compared with what was typed.
        return Rtf::toPlainText(m_org
                                    ->scalar(QStringLiteral("SELECT TXTCOMITE_CONTROLADOR FROM controlador "
                                                            "WHERE ID_CONTROLADOR = :C"),
                                             {{QStringLiteral("C"), m_ctl}})
                                    .toByteArray());
    }
    int logs(const QString &detalhe)
    {
        // Counts the term's log rows whose detail matches exactly; tests use it to prove an action
        // logged once or not at all.
        return m_org
            ->scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM logacesso WHERE TABELA_LOGACESSO = 'TERMO DE NOMEAÇÃO' AND "
                         "LOG_LOGACESSO = :D"),
                     {{QStringLiteral("D"), detalhe}})
            .toInt();
    }
    void digitaNoTermo(TfrmEditarTermosComite *f, const QString &texto)
    {
        // selectAll and then real key clicks replace the whole text the way a user would, so the
        // form sees typed input rather than a value set in code.
        QTextEdit *e = f->rteTermo->editor();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("termocomite")));
    }

    void cleanupTestCase() { descartar(); }

    // Every test starts with the stored term "TEXTO GRAVADO", which the checks use as the value
    // before any save.
    void init() { abrirProgramaComite(QStringLiteral("TEXTO GRAVADO")); }

    void cleanup()
    {
        const int inesperados = m_r->unexpected();
        // The editor may not exist, so it is hidden only when present; the unexpected-dialog count
        // is still read first and compared last.
        if (frmEditarTermosComite)
            frmEditarTermosComite->hide();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    void savesTheTypedTermAndStaysOpen()
    {
        TfrmEditarTermosComite *f = frmEditarTermosComite;
        QVERIFY(f);
        // The editor is reachable by its registered name as the same widget the global points to.
        QCOMPARE(Formularios::form(QStringLiteral("frmEditarTermosComite")), static_cast<QWidget *>(f));
        f->show();
        // Showing the editor puts the open controller's row into edit mode and loads the stored
        // term into it.
        QVERIFY(ControladorAtual::instancia().registro()->isEditing());
        QCOMPARE(f->rteTermo->editor()->toPlainText(), QStringLiteral("TEXTO GRAVADO"));
        digitaNoTermo(f, QStringLiteral("NOVO TERMO"));
        // Saving stores the typed term, logs one access row, and keeps the window open with the
        // controller still readable.
        clica(f, "spbSalvar");
        QCOMPARE(termoGravado(), QStringLiteral("NOVO TERMO"));
        QCOMPARE(logs(QStringLiteral("Acesso ao Termo de Nomeação do Comite de Privacidade")), 1);
        QVERIFY(f->isVisible());
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")),
                 QStringLiteral("CONTROLADOR UM"));
    }

    // Esc and the title bar ask before a typed term goes, also after a save
    // (the window stays open): No keeps the window and the text, Yes drops it.
    void exitAsksBeforeDroppingInput_data() { linhasSaidaAposSalvar(); }
    void exitAsksBeforeDroppingInput()
    {
        // esc picks the Escape key or the title bar; salvoAntes saves a term first; a negative
        // resposta means nothing is typed after that, and 0 is the answer that keeps the window.
        QFETCH(bool, esc);
        QFETCH(bool, salvoAntes);
        QFETCH(int, resposta);
        TfrmEditarTermosComite *f = frmEditarTermosComite;
        f->show();
        // The stored term the checks expect when the typed text is dropped: the saved "SALVO" or
        // the initial term.
        const QString antes = salvoAntes ? QStringLiteral("SALVO") : QStringLiteral("TEXTO GRAVADO");
        if (salvoAntes) {
            digitaNoTermo(f, antes);
            clica(f, "spbSalvar");
            QCOMPARE(termoGravado(), antes);
        }
        if (resposta >= 0)
            digitaNoTermo(f, QStringLiteral("MEIO DIGITADO"));
        // sai returns the questions the exit asked, compared with the ones expected for this
        // answer; with nothing typed that may be none.
        QCOMPARE(sai(f, esc, resposta, *m_r), perguntasDaSaida(resposta));
        QCOMPARE(f->isVisible(), resposta == 0);
        // Keeping the window keeps the typed text, and a later save still stores it.
        if (resposta == 0) {
            QCOMPARE(f->rteTermo->editor()->toPlainText(), QStringLiteral("MEIO DIGITADO"));
            clica(f, "spbSalvar");
            QCOMPARE(termoGravado(), QStringLiteral("MEIO DIGITADO"));
        } else {
            // Otherwise the stored term is the one from before, and the row is no longer in edit
            // mode.
            QCOMPARE(termoGravado(), antes);
            QVERIFY(!ControladorAtual::instancia().registro()->isEditing());
        }
    }

    void cancelAndBackDropTheEdit()
    {
        TfrmEditarTermosComite *f = frmEditarTermosComite;
        f->show();
        digitaNoTermo(f, QStringLiteral("DESCARTAR"));
        // Cancelar puts back the stored text and leaves the window open for more editing.
        clica(f, "spbCancelar");
        QVERIFY(f->isVisible());
        QCOMPARE(f->rteTermo->editor()->toPlainText(), QStringLiteral("TEXTO GRAVADO"));
        digitaNoTermo(f, QStringLiteral("DESCARTAR DE NOVO"));
        // Voltar closes the editor and ends the edit without storing, so no access row is logged
        // either.
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QVERIFY(!ControladorAtual::instancia().registro()->isEditing());
        QCOMPARE(termoGravado(), QStringLiteral("TEXTO GRAVADO"));
        QCOMPARE(logs(QStringLiteral("Acesso ao Termo de Nomeação do Comite de Privacidade")), 0);
    }

    void printsTheStoredTermNotTheTypedOne()
    {
        // the editor is reached from the committee register, whose members the term lists
        Formularios::form(QStringLiteral("frmGrupoApoio"))->show();
        TfrmEditarTermosComite *f = frmEditarTermosComite;
        f->show();
        digitaNoTermo(f, QStringLiteral("AINDA NAO SALVO"));
        // Printing logs once and builds the document from the stored term, not from the unsaved
        // text in the editor.
        clica(f, "spbImprimir");
        QCOMPARE(logs(QStringLiteral("Imprimiu o Termo de Nomeação do Comite de Privacidade")), 1);
        QVERIFY(m_doc);
        const QString texto = m_doc->texts().join(QLatin1Char('\n'));
        QVERIFY2(texto.contains(QStringLiteral("TEXTO GRAVADO")), qPrintable(texto.left(400)));
        QVERIFY(!texto.contains(QStringLiteral("AINDA NAO SALVO")));
        QCOMPARE(termoGravado(), QStringLiteral("TEXTO GRAVADO")); // printing does not store
        clica(f, "spbVoltar");
    }
};

QTEST_MAIN(TestTermoComite)
#include "tst_termocomite.moc"
