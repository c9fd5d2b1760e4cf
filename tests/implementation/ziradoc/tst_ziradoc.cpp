// The document analyser: its loaders on real files (workbooks and Word
// documents made by python3-openpyxl and python3-docx, HTML and text files,
// broken ones), and its requests at the local chat peer.

#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "../ChatMGI.h"
#include "DocumentoTexto.h"
#include "ProgramaTeste.h"
#include "PromptsZIRADoc.h"
#include "RequisicaoAssistente.h"
#include "uZIRADoc.h"

namespace {

// One key serves both the setup that points the accounts at the chat peer and every later lookup
// of request counts and recorded prompts, so those lookups only see requests made through this
// setup.
const QString kModeloZiradoc = QStringLiteral("ziradoc");

} // namespace

// Setup runs once per run: it provisions, opens the program and points the accounts at the peer.
// Each test then logs in again and starts on a shown form with an empty editor. Cleanup closes the
// form, resets the catdoc limit and fails on any dialog that no test expected.
class TestZIRADoc : public ProgramaTeste
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TfrmZIRADoc *f = nullptr;

    // The file is created or overwritten in the temporary directory, so it lasts until the
    // directory goes away with the test object. A file that cannot be opened stops the whole run,
    // not just the row.
    QString arquivo(const QString &nome, const QByteArray &bytes)
    {
        const QString caminho = m_dir.filePath(nome);
        QFile out(caminho);
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(caminho));
        out.write(bytes);
        return caminho;
    }

    // Runs a python fixture script with the file's path as its argument.
    QString python(const QString &nome, const QString &script)
    {
        // The script gets the path as sys.argv[1] and must save its output there. A run that takes
        // over 30 seconds or exits with a nonzero status is fatal and prints its stderr. Data
        // functions call this, so one bad fixture ends the whole run.
        const QString caminho = m_dir.filePath(nome);
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, caminho});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            qFatal("fixture %s: %s", qPrintable(nome), p.readAllStandardError().constData());
        return caminho;
    }

    // The cells text is spliced between creating a workbook and saving it, so it must be valid
    // Python lines that use ws. For example, "ws['C3']='a'" gives a sheet whose used range starts
    // at C3.
    QString planilha(const QString &nome, const QString &celulas)
    {
        return python(nome, QStringLiteral("import openpyxl,sys\nwb=openpyxl.Workbook()\nws=wb.active\n") +
                                celulas + QStringLiteral("\nwb.save(sys.argv[1])\n"));
    }

    // The document has a paragraph with a tab, a paragraph whose second run follows a line break,
    // an empty paragraph and a last one. The expected text keeps the tab, turns the break into a
    // newline and gives the empty paragraph an empty line.
    QString docx(const QString &nome)
    {
        return python(nome, QStringLiteral("import docx,sys\nd=docx.Document()\n"
                                           "d.add_paragraph('Primeiro\\tcom tab')\n"
                                           "p=d.add_paragraph('linha')\np.add_run().add_break()\n"
                                           "p.add_run('quebrada ação')\n"
                                           "d.add_paragraph('')\nd.add_paragraph('fim')\n"
                                           "d.save(sys.argv[1])\n"));
    }

    // A text file as it comes from outside (tests/platform/text/data/importados).
    static QString importado(const char *nome)
    {
        return qEnvironmentVariable("PRIVANTO_TESTS_ROOT") +
               QStringLiteral("/platform/text/data/importados/") + QString::fromLatin1(nome);
    }

    // The path answer is set before the button is pressed, because the press is what asks for a
    // file.
    void carrega(const char *botao, const QString &caminho)
    {
        m_r->answerPath(caminho);
        aperta(f, botao);
    }

private slots:
    // A failure here stops every test slot. The most likely cause is the chat peer not answering,
    // which is why only that step gives a message.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(provisionar(QStringLiteral("mgizira")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
        QVERIFY2(ChatPeer::apontarContas(*m_server, central(), m_menu->qryCLIENTE, kModeloZiradoc),
                 "the chat peer is not running (use scripts/test-services)");
    }

    void cleanupTestCase() { descartar(); }

    // These checks make sure the previous test's cleanup really left an empty editor on the first
    // tab. Otherwise a loader result could be mistaken for leftovers.
    void init()
    {
        // each test as a user with the assistant right, as the login leaves one
        logar(0);
        f = frmZIRADoc;
        QVERIFY(f);
        f->show();
        QVERIFY(f->isVisible());
        QVERIFY(f->mmAtv->toPlainText().isEmpty());
        QCOMPARE(f->pgcDocumento->currentIndex(), 0);
    }

    // The 30-second catdoc limit is restored here because catdocMissingOrHanging lowers it to 500
    // ms. The count is compared last because a failing QCOMPARE returns at once, and restaurar
    // must run anyway.
    void cleanup()
    {
        f->close();
        setTempoLimiteCatdoc(30000);
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // Each row gives the button to press, the file, and the exact editor text expected after
    // loading.
    void loaders_data()
    {
        QTest::addColumn<QByteArray>("botao");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("texto");
        // C3, D3, C4, F9 and D5 are filled, with D5 holding only spaces. The result lists each
        // non-blank cell in row order, each followed by a tab on its own line. The 2.5 becomes
        // "2,5" and D5 is absent.
        QTest::newRow("workbook used from C3")
            << QByteArray("btnXLS")
            << planilha(
                   QStringLiteral("c3.xlsx"),
                   QStringLiteral("ws['C3']='a'\nws['D3']=2.5\nws['C4']='c'\nws['F9']='ção'\nws['D5']='  '"))
            << "a\t\n2,5\t\nc\t\nção\t";
        // Cells come out row by row: the first row 1, 2, 3, then x, y, z, one per line.
        QTest::newRow("two rows of three")
            << QByteArray("btnXLS")
            << planilha(QStringLiteral("2x3.xlsx"),
                        QStringLiteral("ws.append([1,2,3])\nws.append(['x','y','z'])"))
            << "1\t\n2\t\n3\t\nx\t\ny\t\nz\t";
        QTest::newRow("docx") << QByteArray("btnDOC") << docx(QStringLiteral("a.docx"))
                              << "Primeiro\tcom tab\nlinha\nquebrada ação\n\nfim";
        // A name that starts with a dash and holds both kinds of quote must still load the same
        // text. So the path must not be read as an option or broken by quoting.
        QTest::newRow("name that looks like an option")
            << QByteArray("btnDOC") << docx(QStringLiteral("-x 'y' \"z\".docx"))
            << "Primeiro\tcom tab\nlinha\nquebrada ação\n\nfim";
        // Tags are dropped but the entity stays as written, so "&amp;" remains in the expected
        // text.
        QTest::newRow("html bold") << QByteArray("btnHTML")
                                   << arquivo(QStringLiteral("a.html"), "<p>um <b>forte</b> fim &amp;</p>")
                                   << "um forte fim &amp;";
        // From a "<" the loader drops everything up to the next ">". So "< b entao <i>" goes as
        // one tag, and "se a x c" is what is left.
        QTest::newRow("html less-than as text")
            << QByteArray("btnHTML") << arquivo(QStringLiteral("b.htm"), "se a < b entao <i>x</i> c")
            << "se a x c";
        // Bytes that are not valid UTF-8 are read as Windows-1252, as the expected "ação €" shows.
        QTest::newRow("text Windows-1252")
            << QByteArray("btnTXT") << arquivo(QStringLiteral("a.txt"), "a\xe7\xe3o \x80") << "ação €";
        QTest::newRow("text UTF-8 with BOM") << QByteArray("btnTXT")
                                             << arquivo(QStringLiteral("b.txt"), "\xEF\xBB\xBF"
                                                                                 "ação")
                                             << "ação";
        QTest::newRow("empty text") << QByteArray("btnTXT") << arquivo(QStringLiteral("c.txt"), "") << "";
        // With and without a byte order mark, the UTF-16 files must give the same text, including
        // the character outside the basic plane.
        QTest::newRow("text UTF-16 with its mark") << QByteArray("btnTXT") << importado("utf16le_marca.txt")
                                                   << "Relatório de ação\nÁrea: Compras 😀\nFim\n";
        QTest::newRow("text UTF-16 without a mark") << QByteArray("btnTXT") << importado("utf16be.txt")
                                                    << "Relatório de ação\nÁrea: Compras 😀\nFim\n";
    }

    // The test starts on the second tab with "ANTES" in the editor. A good load must switch back
    // to the first tab, replace the text completely, raise no error and record the path as the
    // last file.
    void loaders()
    {
        QFETCH(QByteArray, botao);
        QFETCH(QString, caminho);
        QFETCH(QString, texto);
        f->pgcDocumento->setCurrentIndex(1);
        f->mmAtv->setPlainText(QStringLiteral("ANTES"));
        carrega(botao.constData(), caminho);
        QCOMPARE(m_r->texts(DialogKind::Error), QStringList());
        QCOMPARE(f->pgcDocumento->currentIndex(), 0);
        QCOMPARE(f->mmAtv->toPlainText(), texto);
        QCOMPARE(f->ultimoArquivo(), caminho);
    }

    // Each row gives the button, the file, and a fragment that the error message must contain,
    // ignoring case.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("botao");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("motivo");
        // A valid document is built once. Its first half then serves both as the truncated docx
        // and as the damaged workbook.
        const QString ok = docx(QStringLiteral("inteiro.docx"));
        QFile inteiro(ok);
        QVERIFY(inteiro.open(QIODevice::ReadOnly));
        const QByteArray bytes = inteiro.readAll();
        QTest::newRow("docx truncated")
            << QByteArray("btnDOC") << arquivo(QStringLiteral("t.docx"), bytes.left(bytes.size() / 2))
            << "danificado";
        QTest::newRow("docx not a zip")
            << QByteArray("btnDOC") << arquivo(QStringLiteral("n.docx"), "apenas texto")
            << "não é um documento";
        QTest::newRow("docx without its document")
            << QByteArray("btnDOC")
            << python(QStringLiteral("v.docx"),
                      QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                                     "z.writestr('word/outro.xml','<a/>')\nz.close()\n"))
            << "word/document.xml";
        // These same header bytes plus padding are used again in catdocMissingOrHanging.
        QTest::newRow("doc that catdoc refuses")
            << QByteArray("btnDOC")
            << arquivo(QStringLiteral("r.doc"),
                       QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'))
            << "recusou";
        QTest::newRow("xlsx damaged")
            << QByteArray("btnXLS") << arquivo(QStringLiteral("d.xlsx"), bytes.left(bytes.size() / 2))
            << "planilha";
        QTest::newRow("xls that is text")
            << QByteArray("btnXLS") << arquivo(QStringLiteral("t.xls"), "a;b;c\n") << "planilha";
        // The undefined byte sits on the second CRLF-ended line, and the message must name that
        // line.
        QTest::newRow("text with a byte Windows-1252 does not define")
            << QByteArray("btnTXT") << arquivo(QStringLiteral("i.txt"), "a\xe7\xe3o\r\nfim\x81\r\n")
            << "linha 2: o arquivo não está em UTF-8 e o byte 81";
        // UTF-8 whose "ç" of line 3 lost a byte: refused at that line, neither
        // at the "Á" of line 2 (C3 81) nor shown garbled as Windows-1252
        QTest::newRow("text UTF-8 with a letter missing a byte")
            << QByteArray("btnTXT") << importado("utf8_letra_partida.txt")
            << "linha 3: o arquivo está em UTF-8";
        QTest::newRow("html UTF-8 with a letter missing a byte")
            << QByteArray("btnHTML") << importado("utf8_letra_partida_sem_indefinido.txt")
            << "linha 3: o arquivo está em UTF-8";
        QTest::newRow("text with zero bytes")
            << QByteArray("btnTXT") << importado("binario.txt") << "linha 1: o arquivo tem um caractere nulo";
    }

    // A file the loader cannot read leaves the editor as it was and tells why.
    void brokenFiles()
    {
        QFETCH(QByteArray, botao);
        QFETCH(QString, caminho);
        QFETCH(QString, motivo);
        f->mmAtv->setPlainText(QStringLiteral("ANTES"));
        carrega(botao.constData(), caminho);
        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao carregar o arquivo: ")),
                 qPrintable(erros.first()));
        QVERIFY2(erros.first().contains(motivo, Qt::CaseInsensitive), qPrintable(erros.first()));
        QCOMPARE(f->mmAtv->toPlainText(), QStringLiteral("ANTES"));
    }

    // Without catdoc the message names the package; a catdoc that hangs is
    // stopped at its time limit and leaves no process behind.
    void catdocMissingOrHanging()
    {
        const QString doc = arquivo(QStringLiteral("m.doc"),
                                    QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'));
        // PATH is saved and then set to the temporary directory only, so catdoc cannot be found
        // and the message must name the package.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", m_dir.path().toLocal8Bit());
        QString texto, erro;
        QVERIFY(!LerDocumentoTexto(doc, &texto, &erro));
        QVERIFY2(erro.contains(QStringLiteral("pacote catdoc")), qPrintable(erro));

        // a stand-in that never ends
        const QString falso = arquivo(QStringLiteral("catdoc"), "#!/bin/sh\nexec /bin/sleep 60\n");
        // Owner read and execute let the script run when the lookup finds it on PATH.
        QFile::setPermissions(falso, QFile::ReadOwner | QFile::ExeOwner);
        // The 500 ms limit is far below the script's 60-second sleep, so the read must fail on the
        // time limit. Cleanup puts the limit back to 30000.
        setTempoLimiteCatdoc(500);
        QVERIFY(!LerDocumentoTexto(doc, &texto, &erro));
        // PATH is restored before the remaining checks, so a failure in them does not leave it
        // changed.
        qputenv("PATH", path);
        QVERIFY2(erro.contains(QStringLiteral("tempo limite")), qPrintable(erro));
        // The test takes an empty result from "pgrep -f" on the script path as proof that no
        // process was left behind.
        QProcess pgrep;
        pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), falso});
        QVERIFY(pgrep.waitForFinished(5000));
        QCOMPARE(pgrep.readAllStandardOutput(), QByteArray());
    }

    void requests_data()
    {
        QTest::addColumn<bool>("descoberta");
        QTest::newRow("review") << false;
        QTest::newRow("discovery") << true;
    }

    // The request is the prompt, a blank and the document; the answer shows
    // without its marks between the log lines.
    void requests()
    {
        QFETCH(bool, descoberta);
        // The document holds "#RESPOSTA:" followed by markdown-like marks. The log line must show
        // them stripped: " Título forte C".
        const QString caminho = arquivo(QStringLiteral("r.txt"), "doc #RESPOSTA:## Título **forte** C#");
        carrega("btnTXT", caminho);
        // The first criterion selects analise(1) for the prompt and the "Política de Privacidade"
        // label in the log.
        w<QRadioButton>(f, "rbCriterio1")->setChecked(true);
        // Counting before the press lets the test require exactly one new request to the model.
        const int antes = ChatMGI::pedidos(kModeloZiradoc);
        aperta(f, descoberta ? "btnDescoberta" : "btnAnalisar");
        QCOMPARE(f->pgcDocumento->currentIndex(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f->lblRequisicao->text(), RequisicaoAssistente::TextoRecebida, 15000);
        QCOMPARE(ChatMGI::pedidos(kModeloZiradoc), antes + 1);
        // The last recorded request body must carry the fixed sampling settings: 4096 tokens,
        // temperature 0.7, top_p 1.0.
        const QJsonObject pedido = ChatPeer::registro(ChatPeer::registros(kModeloZiradoc).last())
                                       .value(QStringLiteral("body"))
                                       .toObject();
        QCOMPARE(pedido.value(QStringLiteral("max_tokens")).toInt(), 4096);
        QCOMPARE(pedido.value(QStringLiteral("temperature")).toDouble(), 0.7);
        QCOMPARE(pedido.value(QStringLiteral("top_p")).toDouble(), 1.0);
        // The prompt is the chosen prompt text, one space, then the document exactly as loaded.
        QCOMPARE(ChatMGI::ultimoPrompt(kModeloZiradoc),
                 (descoberta ? PromptsZIRADoc::descoberta() : PromptsZIRADoc::analise(1)) +
                     QStringLiteral(" doc #RESPOSTA:## Título **forte** C#"));
        QStringList linhas = f->mmOut->toPlainText().split(u'\n');
        // A review log has eight lines. Discovery adds a blank and a "Descoberta de Dados " line
        // after the start line, which are checked and then removed so the same checks run for
        // both.
        QCOMPARE(linhas.size(), descoberta ? 10 : 8);
        QCOMPARE(linhas.at(0), QStringLiteral("Arquivo analisado: ") + caminho);
        QCOMPARE(linhas.at(1), QStringLiteral("Critério.........: Política de Privacidade"));
        QCOMPARE(linhas.at(2), QStringLiteral("=================="));
        QVERIFY(linhas.at(3).startsWith(QStringLiteral("Início: ")));
        if (descoberta) {
            QCOMPARE(linhas.mid(4, 2), (QStringList{QString(), QStringLiteral("Descoberta de Dados ")}));
            linhas.remove(4, 2);
        }
        QCOMPARE(linhas.at(4), QStringLiteral(" "));
        QCOMPARE(linhas.at(5), QStringLiteral(" Título forte C"));
        QCOMPARE(linhas.at(6), QStringLiteral("=================="));
        QVERIFY(linhas.at(7).startsWith(QStringLiteral("Término: ")));
    }

    // "Abrir documento" names the file it opened in the next log, as the
    // loaders do; a cancelled choice keeps the last name.
    void openedDocumentIsTheAnalysedFile()
    {
        // The text loader sets the first name. The rtf opened next must replace it, and a cancel
        // (empty path) must not clear it, so the log still names the rtf.
        carrega("btnTXT", arquivo(QStringLiteral("antes.txt"), "antes"));
        const QString rtf = arquivo(QStringLiteral("depois.rtf"), "{\\rtf1 depois}");
        m_r->answerPath(rtf);
        aperta(f, "spbAbrirDocumento");
        QCOMPARE(f->mmAtv->toPlainText(), QStringLiteral("depois"));
        m_r->answerPath(QString());
        aperta(f, "spbAbrirDocumento");
        aperta(f, "btnAnalisar");
        QTRY_COMPARE_WITH_TIMEOUT(f->lblRequisicao->text(), RequisicaoAssistente::TextoRecebida, 15000);
        QCOMPARE(f->mmOut->toPlainText().split(u'\n').first(), QStringLiteral("Arquivo analisado: ") + rtf);
    }

    // "Abrir documento" on a plain text file reads it as the loaders do: an
    // undefined byte is refused naming its line, the editor kept.
    void openedPlainTextFollowsTheImportRule()
    {
        f->mmAtv->setPlainText(QStringLiteral("ANTES"));
        m_r->answerPath(arquivo(QStringLiteral("indefinido.rtf"), "um\ndois\x8f"));
        aperta(f, "spbAbrirDocumento");
        QCOMPARE(m_r->texts(DialogKind::Error),
                 QStringList{QStringLiteral("Erro: linha 2: o arquivo não está em UTF-8 e o byte 8F "
                                            "(hexadecimal) não é um caractere do Windows-1252")});
        QCOMPARE(f->mmAtv->toPlainText(), QStringLiteral("ANTES"));

        // Clearing between steps means each comparison sees only the dialogs from its own step.
        m_r->clear();
        m_r->answerPath(importado("utf8_letra_partida_sem_indefinido.txt"));
        aperta(f, "spbAbrirDocumento");
        QCOMPARE(m_r->texts(DialogKind::Error),
                 QStringList{QStringLiteral("Erro: linha 3: o arquivo está em UTF-8 (\"ó\" na linha 1), mas "
                                            "esta linha tem um caractere danificado: o byte A7 (hexadecimal) "
                                            "não forma um caractere UTF-8")});
        QCOMPARE(f->mmAtv->toPlainText(), QStringLiteral("ANTES"));

        m_r->clear();
        m_r->answerPath(importado("utf16le.txt"));
        aperta(f, "spbAbrirDocumento");
        QCOMPARE(m_r->texts(DialogKind::Error), QStringList());
        QCOMPARE(f->mmAtv->toPlainText(), QStringLiteral("Relatório de ação\nÁrea: Compras 😀\nFim\n"));
    }

    void failedRequest()
    {
        // The request for this text ends in an error. The label still reaches the received state,
        // and the log ends with an "Erro: " line followed by an empty line.
        f->mmAtv->setPlainText(QStringLiteral("#FALHA"));
        aperta(f, "btnAnalisar");
        QTRY_COMPARE_WITH_TIMEOUT(f->lblRequisicao->text(), RequisicaoAssistente::TextoRecebida, 15000);
        const QStringList linhas = f->mmOut->toPlainText().split(u'\n');
        QVERIFY2(linhas.at(linhas.size() - 2).startsWith(QStringLiteral("Erro: ")),
                 qPrintable(linhas.join(u'|')));
        QCOMPARE(linhas.last(), QString());
    }
};

// QTEST_MAIN rather than the appless form is used because the form's widgets need an application
// object.
QTEST_MAIN(TestZIRADoc)
#include "tst_ziradoc.moc"
