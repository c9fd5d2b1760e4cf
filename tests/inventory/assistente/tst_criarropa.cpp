// The draft window: the request, the answer without Markdown marks, storing
// the draft where the opener said, and the RTF file an independent reader
// takes back with its bold, italic and bullets.

#include "AssistenteTeste.h"

#include <QFile>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include "RequisicaoAssistente.h"
#include "Rtf.h"
#include "uCriarRopa.h"
#include "uGridAtividade.h"

namespace {
// The model name this test points the organisation account at; ChatPeer::ultimo(kModelo) later
// returns the last request body the peer recorded under it.
const QString kModelo = QStringLiteral("modelo-rascunhos");
}

// One TelasInventario fixture serves the whole run: its database is prepared once in initTestCase,
// and the screens are started in init and ended in cleanup around each test function.
class TestCriarRopa : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    // Holds the RTF file written by rtfFile; QTemporaryDir removes the directory and its files
    // when the test object is destroyed.
    QTemporaryDir m_dir;

    // The answer has arrived once the band label reads the received text, trailing space included;
    // the 15 s wait is longer than the 10 s request limit set in init.
    void aguarda(TfrmCriarRopa *f)
    {
        QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>(f, "lblRequisicao")->text(),
                                  QStringLiteral("Requisição recebida... "), 15000);
    }

    // Reads one column of the test's own department row (m_t.dep). The bytes are decoded as UTF-8.
    // The column name is spliced into the SQL, so only fixed names are passed.
    QString coluna(const char *nome)
    {
        return QString::fromUtf8(
            m_t.base
                .valor(
                    QStringLiteral("SELECT %1 FROM departamento WHERE ID_DEP = :D").arg(QLatin1String(nome)),
                    {{QStringLiteral("D"), m_t.dep}})
                .toByteArray());
    }

private slots:
    // Builds the database under the name "criarropa" once for all test functions; cleanupTestCase
    // discards it.
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("criarropa"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init()
    {
        // Every test function starts from fresh screens with the account pointed at the peer and
        // the user holding the assistant right; a peer that is not running fails here with that
        // message.
        QVERIFY(m_t.iniciar(1));
        QVERIFY2(AssistenteTeste::apontar(m_t, kModelo),
                 "the chat peer is not running (use scripts/test-services)");
        // The window's request limit is set before any Abrir, so a stuck peer ends as a failed
        // request inside the 15 s waits.
        frmCriarRopa->requisicao()->setTempoLimite(10000);
    }
    void cleanup()
    {
        // Any dialog the recorder did not expect fails the test, checked before the window is
        // closed and the screens ended.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        frmCriarRopa->close();
        m_t.terminar();
    }

    // "Salvar documento" stores the editor as RTF in the column the opener
    // chose, by the functional area taken at opening; nothing for an empty target.
    void storesByTarget_data()
    {
        // alvo is the save target passed to Abrir; "novo" marks the column expected to hold the
        // editor as RTF, "antigo" the column expected unchanged. "RD" writes ROPA_DEP, "PD" writes
        // POLITICA_DEP, and "" writes neither.
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QString>("ropa");
        QTest::addColumn<QString>("politica");
        QTest::newRow("ROPA") << "RD"
                              << "novo"
                              << "antigo";
        QTest::newRow("policy") << "PD"
                                << "antigo"
                                << "novo";
        QTest::newRow("activity draft") << ""
                                        << "antigo"
                                        << "antigo";
    }
    void storesByTarget()
    {
        QFETCH(QString, alvo);
        QFETCH(QString, ropa);
        QFETCH(QString, politica);
        // Both columns of every department start as 'antigo', so only the column chosen by alvo
        // can differ afterwards.
        m_t.base.exec(QStringLiteral("UPDATE departamento SET ROPA_DEP = 'antigo', POLITICA_DEP = 'antigo'"));
        TfrmCriarRopa *f = frmCriarRopa;
        // The peer sends back the text after "#RESPOSTA:". The editor drops "##" and "**" and
        // keeps the space and the hyphen, giving " Registro\nDados coletados - nome".
        f->Abrir(QStringLiteral("#RESPOSTA:## Registro\n**Dados** coletados - nome"),
                 QStringLiteral("Título"), alvo);
        QCOMPARE(w<QLabel>(f, "lblTITULO")->text(), QStringLiteral("Título"));
        aguarda(f);
        QCOMPARE(w<QTextEdit>(f, "RichEdit1")->toPlainText(),
                 QStringLiteral(" Registro\nDados coletados - nome"));
        // another functional area made current meanwhile changes nothing
        const int outro = m_t.base.departamento(m_t.ctl, QStringLiteral("TI"));
        // The department is changed after Abrir, yet the save must still land on m_t.dep, the one
        // taken at opening.
        QVERIFY(InventarioAtual::instancia().definirAreaFuncional(outro));
        clica(f, "SpeedButton13");
        // Saving shows no dialog and leaves the window open, for every target including the empty
        // one.
        QCOMPARE(m_t.m_r->texts(), QStringList{});
        QVERIFY(f->isVisible());
        for (const auto &[campo, esperado] :
             {std::pair{"ROPA_DEP", ropa}, std::pair{"POLITICA_DEP", politica}}) {
            const QString valor = coluna(campo);
            if (esperado == QLatin1String("novo")) {
                // A stored draft is RTF whose plain text is the editor's text; the check reads it
                // back instead of comparing bytes.
                QVERIFY(Rtf::isRtf(valor.toUtf8()));
                QCOMPARE(Rtf::toPlainText(valor.toUtf8()),
                         QStringLiteral(" Registro\nDados coletados - nome"));
            } else {
                QCOMPARE(valor, esperado);
            }
        }
    }

    // A failing request: the band tells it, red (no longer "sent"), with the
    // message; what the editor held stays.
    void failedRequest()
    {
        TfrmCriarRopa *f = frmCriarRopa;
        // "#FALHA" makes the peer fail the request.
        f->Abrir(QStringLiteral("#FALHA"), QStringLiteral("Título"), QString());
        // The text is set after the request has gone, to show that the failure does not overwrite
        // it.
        w<QTextEdit>(f, "RichEdit1")->setPlainText(QStringLiteral("meu texto"));
        QTRY_VERIFY_WITH_TIMEOUT(w<QLabel>(f, "lblRequisicao")->text().startsWith(QStringLiteral("Erro: ")),
                                 15000);
        QCOMPARE(w<QFrame>(f, "pnlChat")->palette().color(QPalette::Window), RequisicaoAssistente::CorFalhou);
        QCOMPARE(w<QTextEdit>(f, "RichEdit1")->toPlainText(), QStringLiteral("meu texto"));
        // Exactly one error dialog is shown. Clearing the recorder afterwards keeps that dialog
        // out of cleanup's check.
        QCOMPARE(m_t.m_r->texts(DialogKind::Error).size(), 1);
        m_t.m_r->clear();
    }

    // The activity list's ROPA button: its prompt and title, no save target,
    // the answer limit of 4000 tokens.
    void activityDraftRequest()
    {
        // The segment feeds the prompt's "O segmento da organização é" line. The functional area
        // ("RH") and operational area ("FOLHA") in the expected prompt come from the fixture's
        // m_t.area.
        cSegmento = QStringLiteral("Varejo");
        m_t.base.atividade(m_t.area, QStringLiteral("Folha"), QStringLiteral("Pagar salários"),
                           {{QStringLiteral("ORDEM"), 1}});
        frmGridAtividade->show();
        // Lets the shown list load its rows before the button is pressed.
        QCoreApplication::processEvents();
        // cRASCUNHO is set to "RD" before the click, yet the window opened from the list still has
        // an empty save target.
        cRASCUNHO = QStringLiteral("RD");
        frmGridAtividade->spbRopaIAClick();
        TfrmCriarRopa *f = frmCriarRopa;
        QVERIFY(f->isVisible());
        QCOMPARE(w<QLabel>(f, "lblTITULO")->text(), QStringLiteral("Rascunho de um ROPA"));
        QCOMPARE(f->rascunho(), QString());
        aguarda(f);
        const QJsonObject corpo = ChatPeer::ultimo(kModelo);
        QCOMPARE(corpo.value(QStringLiteral("max_tokens")).toInt(), 4000);
        // The prompt reaches the peer with CRLF line breaks and the activity's name and purpose
        // spliced in, compared here character for character.
        QCOMPARE(
            ChatPeer::conteudo(corpo),
            QStringLiteral(
                "O ROPA (Registro de Operações de Tratamento de Dados Pessoais) deve conter informações "
                "detalhadas sobre a atividade de tratamento. para a:\r\nO segmento da organização é: "
                "\"Varejo\".\r\nA área funcional analisada é: \"RH\".\r\nA área operacional analisada é: "
                "\"FOLHA\".\r\nAtividade: Folha\r\ne  Finalidade: Pagar salários\r\nResponda : \r\n"
                "Atividade  : Folha\r\nDescreva a Finalidade : \r\nQue dados são Coletados: \r\nQuem são os "
                "Titulares: \r\nOnde podem estar Armazenados (meios físicos e digitais): \r\nOrigem da "
                "Coleta: \r\nComo são Tratados (sistemas, aplicativos, softwares, manual etc): \r\n"
                "Hipóteses de Tratamento (Base legal): \r\nMedidas de Segurança: \r\nCompartilhamentos (se "
                "for o caso): \r\nQuem tem Acesso: \r\nTempo de Retenção: \r\nRiscos à Privacidade e "
                "Medidas de Mitigação: "));
    }

    // Formatted with the toolbar and saved with "Salvar formato word" under
    // another extension: an RTF file that unrtf reads with bold, italic and a
    // bulleted paragraph; "Abrir documento" reads it back.
    void rtfFile()
    {
        TfrmCriarRopa *f = frmCriarRopa;
        f->Abrir(QStringLiteral("#RESPOSTA:Início"), QStringLiteral("Título"), QString());
        aguarda(f);
        QTextEdit *e = w<QTextEdit>(f, "RichEdit1");
        QTextCursor c(e->document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("\nnegrito itálico\nmarcado"));
        // The cursor starts at the end, in the "marcado" block; PreviousBlock moves to the start
        // of "negrito itálico", and WordUnderCursor selects "negrito" for the button below, which
        // the unrtf check expects in bold.
        c.movePosition(QTextCursor::PreviousBlock);
        c.select(QTextCursor::WordUnderCursor);
        e->setTextCursor(c);
        clica(f, "SpeedButton8");
        // NextWord leaves the selection and lands at the start of "itálico"; EndOfWord with
        // KeepAnchor selects that word for the button expected to set italic.
        c.movePosition(QTextCursor::NextWord);
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
        clica(f, "SpeedButton7");
        c.movePosition(QTextCursor::End);
        e->setTextCursor(c);
        // The cursor sits in the last block, "marcado". The two buttons must make it a bulleted
        // and centred paragraph, as the checks after reopening require.
        clica(f, "SpeedButton6");
        clica(f, "SpeedButton3");
        // The ".doc" extension does not change the format: the file must still begin with "{\rtf".
        const QString arquivo = m_dir.filePath(QStringLiteral("rascunho.doc"));
        // The recorder supplies this path as the answer to the save dialog opened by the next
        // click.
        m_t.m_r->answerPath(arquivo);
        clica(f, "SpeedButton5");
        QFile bruto(arquivo);
        QVERIFY(bruto.open(QIODevice::ReadOnly));
        QVERIFY(bruto.readAll().startsWith("{\\rtf"));

        QProcess unrtf;
        // unrtf is an external reader; if it is missing or fails, the wait or the HTML checks
        // below fail.
        unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), arquivo});
        QVERIFY(unrtf.waitForFinished(30000));
        const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
        QVERIFY2(html.contains(QStringLiteral("<b>negrito</b>")), qPrintable(html));
        // unrtf may write the accented letter either as is or as an HTML entity; either form is
        // accepted, and the bullet likewise.
        QVERIFY2(html.contains(QStringLiteral("<i>itálico</i>")) ||
                     html.contains(QStringLiteral("<i>it&aacute;lico</i>")),
                 qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("&bull;")) || html.contains(QStringLiteral("•")),
                 qPrintable(html));

        e->clear();
        // The same path answers the open dialog. Reading it back must restore the three lines, the
        // list on the last block and its centre alignment.
        m_t.m_r->answerPath(arquivo);
        clica(f, "SpeedButton12");
        QCOMPARE(e->toPlainText(), QStringLiteral("Início\nnegrito itálico\nmarcado"));
        QVERIFY(e->document()->lastBlock().textList());
        QCOMPARE(int(e->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask),
                 int(Qt::AlignHCenter));
    }
};

QTEST_MAIN(TestCriarRopa)
#include "tst_criarropa.moc"
