// The opening of an occurrence's link through the desktop's opener.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Dialogs.h"
#include "IdentifyAndOpen.h"
#include "uFuncoes.h"

namespace {

// Expected message for every rejected non-empty text: a scheme other than http or https, no
// scheme, a blank inside the link, an executable, or a path that does not exist.
const QString kInvalido =
    QStringLiteral("A string fornecida não é um link válido nem um caminho de arquivo.");

} // namespace

class TestIdentifyAndOpen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each URL handed to the test opener is appended here, so a row can check whether anything was
    // opened and what.
    QList<QUrl> m_abertos;
    // Value the test opener returns; false makes the opener report failure.
    bool m_aceita = true;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile doc(m_dir.filePath(QStringLiteral("contrato.pdf")));
        QVERIFY(doc.open(QIODevice::WriteOnly));
        doc.write("%PDF");
        doc.close();
        QFile prog(m_dir.filePath(QStringLiteral("programa")));
        QVERIFY(prog.open(QIODevice::WriteOnly));
        prog.write("#!/bin/sh\n");
        prog.close();
        // The owner-execute bit makes this file the "executable" row, which must be rejected even
        // though the file exists.
        QVERIFY(prog.setPermissions(prog.permissions() | QFileDevice::ExeOwner));
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("pasta")));
        // Every test goes through this lambda in place of the desktop's opener, so no real
        // application starts, and the URLs are recorded instead.
        SetUrlOpener([this](const QUrl &u) {
            m_abertos << u;
            return m_aceita;
        });
    }

    // Drops the lambda, which captures this, once all tests have run.
    void cleanupTestCase() { SetUrlOpener({}); }

    void abre_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aberto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("url");
        const QString dir = m_dir.path();
        QTest::newRow("empty") << "" << false << "A string fornecida está vazia."
                               << "";
        QTest::newRow("https") << "https://h.com/p?a=1" << true << ""
                               << "https://h.com/p?a=1";
        // The expected URL has a lowercase scheme and host, so the opener must receive the URL in
        // that form and not the text as typed.
        QTest::newRow("capital scheme") << "HTTPS://H/p" << true << ""
                                        << "https://h/p";
        QTest::newRow("http") << "http://exemplo.org" << true << ""
                              << "http://exemplo.org";
        QTest::newRow("javascript") << "javascript:x" << false << kInvalido << "";
        QTest::newRow("ftp") << "ftp://h/f" << false << kInvalido << "";
        QTest::newRow("no scheme") << "www.h.com" << false << kInvalido << "";
        QTest::newRow("blank inside") << "https://h.com/a b" << false << kInvalido << "";
        // Paths are expected as file URLs of the canonical path, so a temporary directory reached
        // through a symlink still matches.
        QTest::newRow("folder")
            << dir + "/pasta" << true << ""
            << QUrl::fromLocalFile(QFileInfo(dir + "/pasta").canonicalFilePath()).toString();
        QTest::newRow("file")
            << dir + "/contrato.pdf" << true << ""
            << QUrl::fromLocalFile(QFileInfo(dir + "/contrato.pdf").canonicalFilePath()).toString();
        QTest::newRow("executable") << dir + "/programa" << false << kInvalido << "";
        QTest::newRow("missing") << dir + "/nada.pdf" << false << kInvalido << "";
    }

    void abre()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aberto);
        QFETCH(QString, mensagem);
        QFETCH(QString, url);
        // Collects the dialog texts shown during the call; the row needs exactly its one message,
        // or none when the message is empty.
        ScriptedResponder r;
        // The members are shared by all rows, so each row starts with an empty record and an
        // opener that succeeds.
        m_abertos.clear();
        m_aceita = true;
        QCOMPARE(IdentifyAndOpen(texto), aberto);
        QCOMPARE(r.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // Success means exactly one call to the opener; a rejected text must never reach it.
        QCOMPARE(m_abertos.size(), aberto ? 1 : 0);
        if (aberto)
            QCOMPARE(m_abertos.first().toString(), url);
    }

    // An opener that reports failure is a failure.
    void openerFails()
    {
        ScriptedResponder r;
        m_aceita = false;
        QVERIFY(!IdentifyAndOpen(QStringLiteral("https://h.com")));
        // Restored so that tests running after this one get an opener that succeeds.
        m_aceita = true;
    }
};

QTEST_MAIN(TestIdentifyAndOpen)
#include "tst_identifyandopen.moc"
