// The portal mailbox reader against the local Dovecot peer: messages put
// unseen with Python's imaplib, the window opened from the manager, polls
// run as the timer runs them, "Inserir no DSAR" staging, and the flags and
// files left behind.

#include "../../platform/mail/MailTestSupport.h"
#include "../gestor/FixturaSolicitacoes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>

#include "ControladorAtual.h"
#include "Sigilo.h"
#include "uRecebePortalTitular.h"

namespace {

QByteArray chaveTeste()
{
    return QByteArrayLiteral("chave de sigilo do portal");
}

// A portal request: ten lines with 6-character labels, CR LF line breaks.
QByteArray pedidoPortal(const QString &email, const QString &codigo, const QString &protocolo,
                        const QByteArray &data = "Mon, 10 Mar 2025 09:15:00 -0300")
{
    const QString corpo =
        QStringLiteral("SOLICITAÇÃO PELO PORTAL\r\nNome: Maria Souza\r\nEMAIL:%1\r\n"
                       "CPF..:000\r\nFONE.:1\r\nDIREI:ACESSO\r\nCATEG:CLIENTE\r\nOBS..:-\r\n"
                       "CODIG:%2\r\nPROTO:%3\r\n")
            .arg(email, codigo, protocolo);
    return "From: Portal <portal@exemplo.test>\r\nTo: caixa@privanto.test\r\nSubject: Pedido " +
           protocolo.toUtf8() + "\r\nDate: " + data + "\r\n" +
           "Content-Type: text/plain; charset=utf-8\r\n\r\n" + corpo.toUtf8();
}

// A multipart message of `partes` (each with its headers), under the portal's headers.
QByteArray multipart(const QByteArray &assunto, const QList<QByteArray> &partes, bool fechar = true)
{
    QByteArray m = "From: portal@exemplo.test\r\nSubject: " + assunto +
                   "\r\nDate: Mon, 10 Mar 2025 09:15:00 -0300\r\nMIME-Version: 1.0\r\n"
                   "Content-Type: multipart/mixed; boundary=\"LIM\"\r\n\r\n";
    for (const QByteArray &p : partes)
        m += "--LIM\r\n" + p + "\r\n";
    if (fechar)
        m += "--LIM--\r\n";
    return m;
}

const QByteArray LINHAS_PORTAL = "SOLICITACAO\r\nNome: X\r\nEMAIL:hostil@exemplo.test\r\nL3\r\nL4\r\nL5\r\n"
                                 "L6\r\nL7\r\nCODIG:H1\r\nPROTO:P-HOSTIL\r\n";

} // namespace

class TestRecebePortal : public FixturaSolicitacoes
{
    Q_OBJECT

    QTemporaryDir m_dados;

    // Runs the mailbox script of data/ and returns what it printed.
    static QByteArray caixa(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                QStringList{MailTest::env("PRIVANTO_TEST_DATA") + QStringLiteral("/caixa.py")} + args);
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            qWarning().noquote() << p.readAllStandardError();
            return "ERRO";
        }
        return p.readAllStandardOutput();
    }

    // Puts the messages into INBOX unseen; their UIDs.
    QList<int> por(const QList<QByteArray> &mensagens)
    {
        QStringList arquivos;
        QList<std::shared_ptr<QTemporaryFile>> temporarios;
        for (const QByteArray &m : mensagens) {
            auto f = std::make_shared<QTemporaryFile>();
            if (!f->open())
                return {};
            f->write(m);
            f->flush();
            arquivos << f->fileName();
            temporarios << f;
        }
        QList<int> uids;
        for (const QJsonValue &v :
             QJsonDocument::fromJson(caixa(QStringList{QStringLiteral("por")} + arquivos)).array())
            uids << v.toInt();
        return uids;
    }

    // Whether the message of that UID is \Seen on the server.
    static bool vista(int uid)
    {
        const QJsonObject flags = QJsonDocument::fromJson(caixa({QStringLiteral("flags")})).object();
        return MailTest::strings(flags.value(QString::number(uid))).contains(QStringLiteral("\\Seen"));
    }

    // ALFA's request mailbox on the IMAPS peer (or on another port of it), with the password.
    void caixaPortal(const QString &senha, int porta = MailTest::env("PRIVANTO_TEST_IMAP_PORT").toInt())
    {
        execOrg(QStringLiteral("UPDATE controlador SET POP_HOSTDSAR = :H, POP_PORTADSAR = :P, USERDSAR = :U, "
                               "PSWDSAR = :S WHERE ID_CONTROLADOR = 7"),
                {{QStringLiteral("H"), MailTest::env("PRIVANTO_TEST_IMAP_HOST")},
                 {QStringLiteral("P"), porta},
                 {QStringLiteral("U"), MailTest::env("PRIVANTO_TEST_IMAP_USER")},
                 {QStringLiteral("S"), Sigilo::seal(senha, chaveTeste())}});
        if (ControladorAtual::instancia().aberto())
            ControladorAtual::instancia().recarregar();
    }

    TfrmRecebePortalTitular *abrir()
    {
        if (!w<QWidget>(gestor(), "pnlLateral")->isVisible())
            aperta(gestor(), "spbPainel");
        aperta(gestor(), "spbVerificar");
        TfrmRecebePortalTitular *j = frmRecebePortalTitular;
        if (j && j->lendo())
            esperar(j); // the login
        return j;
    }

    // Runs one tick and waits for its result.
    static bool tique(TfrmRecebePortalTitular *j)
    {
        j->BaixarDSAR();
        return esperar(j);
    }
    static bool esperar(TfrmRecebePortalTitular *j)
    {
        if (!j->lendo())
            return true;
        QSignalSpy fim(j, &TfrmRecebePortalTitular::leituraTerminada);
        return fim.wait(120000);
    }

    static QString status(TfrmRecebePortalTitular *j)
    {
        return w<QStatusBar>(j, "stbStatus")->currentMessage();
    }
    static QString rotulo(TfrmRecebePortalTitular *j, const char *nome) { return w<QLabel>(j, nome)->text(); }

    // The listed rows as "ID|ASSUNTO".
    static QStringList linhas(TfrmRecebePortalTitular *j)
    {
        QStringList out;
        for (int r = 0; r < j->cdsPedido->rowCount(); ++r)
            out << j->cdsPedido->item(r, 0)->text() + QLatin1Char('|') + j->cdsPedido->item(r, 3)->text();
        return out;
    }

    QString pastaAnexos() const { return m_dados.path() + QStringLiteral("/ANEXOS"); }

    QStringList staged()
    {
        QStringList out;
        const auto rows = m_org->rows(QStringLiteral(
            "SELECT CONCAT_WS('|', ID_CONTROLADOR, EMAIL_EMAILTITULAR, AUTENTICA_EMAILTITULAR, "
            "PROTOCOLO_EMAILTITULAR, STATUS_EMAILTITULAR, DATE_FORMAT(DATA_EMAILTITULAR, '%Y-%m-%d')) "
            "FROM emailtitular ORDER BY ID_EMAILTITULAR"));
        for (const SqlRow &r : *rows)
            out << r.value(0).toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        MailTest::requirePeers();
        QVERIFY(m_dados.isValid());
        qputenv("PRIVANTO_DATA_DIR", m_dados.path().toUtf8());
        qputenv("PRIVANTO_SEAL_KEY", chaveTeste());
        qputenv("PRIVANTO_CA_FILE", MailTest::env("PRIVANTO_TEST_CA_FILE").toUtf8());
        QVERIFY(prepararBase(QStringLiteral("portaldsar")));
    }
    void cleanupTestCase() { descartar(); }
    void init()
    {
        caixaPortal(MailTest::env("PRIVANTO_TEST_IMAP_PASSWORD"));
        QVERIFY(caixa({QStringLiteral("esvaziar")}) != "ERRO");
        execOrg(QStringLiteral("DELETE FROM emailtitular"));
        QDir(pastaAnexos()).removeRecursively();
        QVERIFY(iniciar());
        m_r->clear();
    }
    void cleanup() { restaurar(); }

    // Two requests in one poll get ID_MAIL 0 and 1; a third arriving later 0
    // again. Staging takes lines 2, 8 and 9 from the 7th character, empties the
    // list and marks exactly the staged messages \Seen.
    void pollAndStage()
    {
        const QList<int> uids =
            por({pedidoPortal(QStringLiteral("maria@exemplo.test"), QStringLiteral("AB12"),
                              QStringLiteral("2025030000011")),
                 multipart("Texto e HTML",
                           {"Content-Type: multipart/alternative; boundary=\"ALT\"\r\n\r\n--ALT\r\n"
                            "Content-Type: text/plain\r\n\r\n\r\n  " +
                            LINHAS_PORTAL.left(40) + "\r\n--ALT\r\nContent-Type: text/html\r\n\r\n" +
                            LINHAS_PORTAL.mid(40) + "\r\n--ALT--"})});
        QCOMPARE(uids.size(), 2);
        TfrmRecebePortalTitular *j = abrir();
        QVERIFY(j && j->isVisible());
        QVERIFY(!j->isModal());
        QCOMPARE(j->windowTitle(), QStringLiteral("Leitura da caixa postal do portal do titular"));
        QCOMPARE(status(j), QStringLiteral("conectado ao e-mail"));
        QCOMPARE(j->tmrDSAR->interval(), 10000);
        QVERIFY(j->tmrDSAR->isActive());
        QCOMPARE(linhas(j), QStringList());

        QVERIFY(tique(j));
        QCOMPARE(status(j), QStringLiteral("Conectado à Caixa Postal do DSAR"));
        QCOMPARE(rotulo(j, "lblMensagens"), QStringLiteral("Existem 2 mensagens"));
        QCOMPARE(rotulo(j, "lblNaoLidas"), QStringLiteral("Total de Mensagens não lidas: 2"));
        QCOMPARE(linhas(j),
                 (QStringList{QStringLiteral("0|Pedido 2025030000011"), QStringLiteral("1|Texto e HTML")}));
        QCOMPARE(j->pedidos().at(0).de, QStringLiteral("Portal <portal@exemplo.test>"));
        // plain first, then the HTML, each without its leading blanks
        QVERIFY(j->pedidos().at(1).texto.startsWith(QString::fromLatin1(LINHAS_PORTAL.left(40))));
        QVERIFY(j->pedidos().at(1).texto.contains(QStringLiteral("PROTO:P-HOSTIL")));
        QVERIFY(!vista(uids[0]) && !vista(uids[1])); // read with PEEK

        QVERIFY(tique(j)); // nothing new: the list stays as it is
        QCOMPARE(linhas(j).size(), 2);
        const QList<int> terceiro = por({pedidoPortal(
            QStringLiteral("joao@exemplo.test"), QStringLiteral("CD34"), QStringLiteral("2025030000022"))});
        QVERIFY(tique(j));
        QCOMPARE(linhas(j).value(2), QStringLiteral("0|Pedido 2025030000022"));

        aperta(j, "spbInserir");
        QCOMPARE(linhas(j), QStringList());
        QCOMPARE(staged(),
                 (QStringList{QStringLiteral("7|maria@exemplo.test|AB12|2025030000011|1|2025-03-10"),
                              QStringLiteral("7|hostil@exemplo.test|H1|P-HOSTIL|1|2025-03-10"),
                              QStringLiteral("7|joao@exemplo.test|CD34|2025030000022|1|2025-03-10")}));
        QCOMPARE(frmRequisicaoTitular->qryEMAILTIT->recordCount(), 3);
        QVERIFY(esperar(j));
        QVERIFY(vista(uids[0]) && vista(uids[1]) && vista(terceiro[0]));
        QVERIFY(m_r->texts().isEmpty());
    }

    // A request written outside Windows-1252 (a name in Polish, curly quotes),
    // its subject and sender folded into base64 words as portals fold them:
    // the list shows them whole and the staged row holds the text as received,
    // in the table and in the manager's staged rows the window shows.
    void stagesTheTextAsWritten()
    {
        auto palavra = [](const QString &t) { return "=?utf-8?b?" + t.toUtf8().toBase64() + "?="; };
        const QString corpo = QStringLiteral(
            "SOLICITAÇÃO PELO PORTAL\r\nNOME: Łukasz Ńółw\r\nEMAIL:lukasz@exemplo.test\r\nCPF..:000\r\n"
            "FONE.:1\r\nDIREI:PORTABILIDADE\r\nCATEG:CLIENTE\r\nOBS..:“urgente” — ‘já’ € 😀\r\n"
            "CODIG:Ł“1”\r\nPROTO:Ńółw-2027\r\n");
        const QList<int> uids =
            por({"From: " + palavra(QStringLiteral("Maria Łucja Żó")) + "\r\n " +
                 palavra(QStringLiteral("łkiewska")) + " <maria@exemplo.test>\r\nSubject: " +
                 palavra(QStringLiteral("Pedido de portabilidade – ")) + "\r\n " +
                 palavra(QStringLiteral("Łódź")) +
                 "\r\nDate: Mon, 10 Mar 2025 09:15:00 -0300\r\nContent-Type: text/plain; charset=utf-8\r\n"
                 "Content-Transfer-Encoding: 8bit\r\n\r\n" +
                 corpo.toUtf8()});
        QCOMPARE(uids.size(), 1);
        TfrmRecebePortalTitular *j = abrir();
        QVERIFY(tique(j));
        QCOMPARE(linhas(j), QStringList{QStringLiteral("0|Pedido de portabilidade – Łódź")});
        QCOMPARE(j->cdsPedido->item(0, 2)->text(),
                 QStringLiteral("Maria Łucja Żółkiewska <maria@exemplo.test>"));
        QCOMPARE(j->pedidos().at(0).texto, corpo);

        aperta(j, "spbInserir");
        QCOMPARE(staged(), QStringList{QStringLiteral("7|lukasz@exemplo.test|Ł“1”|Ńółw-2027|1|2025-03-10")});
        QCOMPARE(m_org->scalar(QStringLiteral("SELECT BODY_EMAILTITULAR FROM emailtitular")).toString(),
                 corpo);
        Dataset *qry = frmRequisicaoTitular->qryEMAILTIT;
        QCOMPARE(qry->recordCount(), 1);
        QVERIFY(qry->refresh());
        QCOMPARE(qry->value(QStringLiteral("BODY_EMAILTITULAR")).toString(), corpo);
        QVERIFY(esperar(j));
        QVERIFY(vista(uids[0]));
        QVERIFY(m_r->texts().isEmpty());
    }

    // A request mailed at 22:30 in -0300, read on workstations in other
    // zones: the list and the staged row hold one instant, on the
    // workstation's clock (the next day east of Brazil).
    void oneTimeOnTheWorkstationClock_data()
    {
        QTest::addColumn<QByteArray>("zona");
        QTest::addColumn<QString>("listado");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("UTC") << QByteArray("UTC") << "11/03/2025 01:30:00"
                             << "2025-03-11 01:30:00";
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << "11/03/2025 10:30:00"
                               << "2025-03-11 10:30:00";
        QTest::newRow("the mail's own zone") << QByteArray("America/Sao_Paulo") << "10/03/2025 22:30:00"
                                             << "2025-03-10 22:30:00";
    }
    void oneTimeOnTheWorkstationClock()
    {
        QFETCH(QByteArray, zona);
        QFETCH(QString, listado);
        QFETCH(QString, gravado);
        const bool tinha = qEnvironmentVariableIsSet("TZ");
        const QByteArray antes = qgetenv("TZ");
        const auto volta = qScopeGuard([&] {
            if (tinha)
                qputenv("TZ", antes);
            else
                qunsetenv("TZ");
            tzset();
        });
        qputenv("TZ", zona);
        tzset();
        por({pedidoPortal(QStringLiteral("a@exemplo.test"), QStringLiteral("1"), QStringLiteral("P1"),
                          "Mon, 10 Mar 2025 22:30:00 -0300")});
        TfrmRecebePortalTitular *j = abrir();
        QVERIFY(tique(j));
        QCOMPARE(linhas(j), QStringList{QStringLiteral("0|Pedido P1")});
        QCOMPARE(j->cdsPedido->item(0, 1)->text(), listado);
        aperta(j, "spbInserir");
        QCOMPARE(m_org
                     ->scalar(QStringLiteral("SELECT DATE_FORMAT(DATA_EMAILTITULAR, '%Y-%m-%d %H:%i:%s') "
                                             "FROM emailtitular"))
                     .toString(),
                 gravado);
        Dataset *qry = frmRequisicaoTitular->qryEMAILTIT;
        QVERIFY(qry->refresh());
        QCOMPARE(qry->recordCount(), 1);
        QCOMPARE(qry->value(QStringLiteral("DATA_EMAILTITULAR"))
                     .toDateTime()
                     .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                 listado);
        QVERIFY(esperar(j));
    }

    // The window closed before staging leaves the messages unseen; opened
    // again it starts empty and lists them again.
    void closingLeavesUnseen()
    {
        const QList<int> uids =
            por({pedidoPortal(QStringLiteral("a@exemplo.test"), QStringLiteral("1"), QStringLiteral("P1"))});
        TfrmRecebePortalTitular *j = abrir();
        QVERIFY(tique(j));
        QCOMPARE(linhas(j).size(), 1);
        aperta(j, "spbVoltar");
        QVERIFY(!j->isVisible());
        QVERIFY(!j->tmrDSAR->isActive());
        QVERIFY(!vista(uids[0]));
        QCOMPARE(abrir(), j);
        QCOMPARE(linhas(j), QStringList());
        QCOMPARE(rotulo(j, "lblMensagens"), QStringLiteral("-"));
        QVERIFY(tique(j));
        QCOMPARE(linhas(j), QStringList{QStringLiteral("0|Pedido P1")});
        QVERIFY(staged().isEmpty());
    }

    // A message's attachment is written once however often the message is
    // fetched (the window closed and opened again, twice); another message's
    // attachment of the same name and other bytes goes beside it.
    void attachmentWrittenOnce()
    {
        auto comAnexo = [](const QByteArray &assunto, const QByteArray &conteudo) {
            return multipart(assunto, {"Content-Type: text/plain\r\n\r\n" + LINHAS_PORTAL,
                                       "Content-Type: application/pdf; name=\"rg.pdf\"\r\n"
                                       "Content-Disposition: attachment; filename=\"rg.pdf\"\r\n"
                                       "Content-Transfer-Encoding: base64\r\n\r\n" +
                                           conteudo.toBase64()});
        };
        por({comAnexo("Com RG", "%PDF-1.4 rg da Maria")});
        TfrmRecebePortalTitular *j = abrir();
        for (int vez = 0; vez < 3; ++vez) {
            QVERIFY(tique(j));
            QVERIFY(tique(j)); // a second poll of the same opening fetches nothing
            QCOMPARE(linhas(j), QStringList{QStringLiteral("0|Com RG")});
            aperta(j, "spbVoltar");
            QCOMPARE(QDir(pastaAnexos()).entryList(QDir::Files), QStringList{QStringLiteral("rg.pdf")});
            j = abrir();
        }
        por({comAnexo("Outro RG", "%PDF-1.4 rg do Joao")});
        QVERIFY(tique(j));
        QCOMPARE(QDir(pastaAnexos()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("rg (1).pdf"), QStringLiteral("rg.pdf")}));
        QFile maria(pastaAnexos() + QStringLiteral("/rg.pdf"));
        QVERIFY(maria.open(QIODevice::ReadOnly));
        QCOMPARE(maria.readAll(), QByteArray("%PDF-1.4 rg da Maria"));
        aperta(j, "spbInserir");
        QCOMPARE(staged().size(), 2);
        QCOMPARE(QDir(pastaAnexos()).entryList(QDir::Files).size(), 2);
        QVERIFY(m_r->texts().isEmpty());
    }

    // Hostile messages: what could be read is listed and staged, attachments
    // land inside ANEXOS under sanitised names next to (never over) what is
    // there, a text under 10 lines is left unseen and named.
    void hostileMessages()
    {
        QVERIFY(QDir().mkpath(pastaAnexos()));
        QFile existente(pastaAnexos() + QStringLiteral("/x"));
        QVERIFY(existente.open(QIODevice::WriteOnly));
        existente.write("ANTERIOR");
        existente.close();
        auto anexo = [](const QByteArray &nome, const QByteArray &conteudo) {
            return "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"" +
                   nome + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + conteudo.toBase64();
        };
        const QByteArray texto = "Content-Type: text/plain; charset=x-desconhecido\r\n\r\n" + LINHAS_PORTAL;
        const QList<int> uids = por({
            multipart("Sem fim",
                      {texto, "Content-Type: application/pdf; name=\"a.pdf\"\r\n"
                              "Content-Transfer-Encoding: base64\r\n\r\nJVBER*&i0x"},
                      false),
            multipart("Nomes", {texto, anexo("../../x", "1"), anexo("/etc/passwd", "2"),
                                anexo("C:\\\\x", "3"), anexo("", "4"),
                                anexo("a\x01\x02"
                                      "b.txt",
                                      "5"),
                                anexo(QByteArray(300, 'n'), "6")}),
            "From: =?iso-8859-1?Q?Jo=E3o?= <j@exemplo.test>\r\nSubject: =?utf-8?Q?Solicita=C3=A7=C3=A3o?=\r\n"
            "Content-Type: text/html; charset=us-ascii\r\n\r\n" +
                LINHAS_PORTAL,
            "From: curto@exemplo.test\r\nSubject: Curto\r\n\r\nsó três\r\nlinhas\r\naqui\r\n",
        });
        QCOMPARE(uids.size(), 4);
        TfrmRecebePortalTitular *j = abrir();
        QVERIFY(tique(j));
        QCOMPARE(linhas(j), (QStringList{QStringLiteral("0|Sem fim"), QStringLiteral("1|Nomes"),
                                         QString::fromUtf8("2|Solicitação")}));
        QCOMPARE(j->pedidos().at(2).de, QString::fromUtf8("João <j@exemplo.test>"));
        QVERIFY(rotulo(j, "lblIgnoradas").contains(QStringLiteral("Curto - curto@exemplo.test")));

        QStringList nomes = QDir(pastaAnexos()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(nomes.size(), 8); // the one there before and the seven written
        for (const QString &n : std::as_const(nomes)) {
            QVERIFY2(!n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) &&
                         !n.startsWith(QLatin1Char('.')),
                     qPrintable(n));
            for (const QChar c : n)
                QVERIFY2(c.unicode() >= 0x20, qPrintable(n));
            QVERIFY(n.toUtf8().size() < 255);
        }
        QVERIFY(nomes.contains(QStringLiteral("x (1)")) && nomes.contains(QStringLiteral("x (2)")));
        QVERIFY(nomes.contains(QStringLiteral("passwd")) && nomes.contains(QStringLiteral("a__b.txt")));
        QVERIFY(nomes.contains(QStringLiteral("anexo")) && nomes.contains(QStringLiteral("a.pdf")));
        QFile antes(pastaAnexos() + QStringLiteral("/x"));
        QVERIFY(antes.open(QIODevice::ReadOnly));
        QCOMPARE(antes.readAll(), QByteArray("ANTERIOR"));
        QVERIFY(!QFile::exists(m_dados.path() + QStringLiteral("/x")));

        aperta(j, "spbInserir");
        QCOMPARE(staged().size(), 3);
        QVERIFY(esperar(j));
        QVERIFY(vista(uids[0]) && vista(uids[1]) && vista(uids[2]));
        QVERIFY(!vista(uids[3])); // the short one stays unseen
        QVERIFY(tique(j));        // and is not listed again while the window is open
        QCOMPARE(linhas(j), QStringList());
    }

    // A 50 MB attachment is saved whole while the window keeps answering.
    void largeAttachment()
    {
        QByteArray grande(50 * 1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < grande.size(); ++i)
            grande[i] = char((i * 7) % 253);
        const QByteArray base64 = grande.toBase64();
        QByteArray corpo;
        corpo.reserve(base64.size() + base64.size() / 38);
        for (qsizetype i = 0; i < base64.size(); i += 76)
            corpo += base64.mid(i, 76) + "\r\n";
        por({multipart("Grande", {"Content-Type: text/plain\r\n\r\n" + LINHAS_PORTAL,
                                  "Content-Type: application/octet-stream; name=\"grande.bin\"\r\n"
                                  "Content-Transfer-Encoding: base64\r\n\r\n" +
                                      corpo})});
        corpo.clear();
        TfrmRecebePortalTitular *j = abrir();
        QElapsedTimer relogio;
        qint64 maiorPausa = 0;
        qint64 ultimo = 0;
        QTimer batida;
        batida.setInterval(10);
        connect(&batida, &QTimer::timeout, [&] {
            maiorPausa = std::max(maiorPausa, relogio.elapsed() - ultimo);
            ultimo = relogio.elapsed();
        });
        relogio.start();
        batida.start();
        QVERIFY(tique(j));
        batida.stop();
        QVERIFY2(m_r->texts().isEmpty(), qPrintable(m_r->texts().join(QLatin1Char('\n'))));
        QCOMPARE(linhas(j), QStringList{QStringLiteral("0|Grande")});
        QFile salvo(pastaAnexos() + QStringLiteral("/grande.bin"));
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        QVERIFY(salvo.readAll() == grande);
        // the event loop kept running during the poll (the bound is loose: a shared machine)
        QVERIFY2(maiorPausa < 2000, qPrintable(QString::number(maiorPausa)));
    }

    // The link dropping in the middle of a poll (the relay cuts the connection
    // while the messages come in): the failure is told, nothing is marked \Seen,
    // the next poll logs in again and lists each message once, and staging
    // stores each once.
    void dropMidPoll()
    {
        const int porta = MailTest::env("PRIVANTO_TEST_IMAP_DROP_PORT").toInt();
        if (porta == 0)
            QSKIP("needs the IMAP relay of scripts/test-services");
        caixaPortal(MailTest::env("PRIVANTO_TEST_IMAP_PASSWORD"), porta);
        QByteArray anexo;
        for (int i = 0; i < 4000; ++i)
            anexo += QByteArray::number(i).rightJustified(75, 'x') + "\r\n";
        const QList<int> uids =
            por({pedidoPortal(QStringLiteral("maria@exemplo.test"), QStringLiteral("AB12"),
                              QStringLiteral("2025030000011")),
                 multipart("Com anexo", {"Content-Type: text/plain\r\n\r\n" + LINHAS_PORTAL,
                                         "Content-Type: text/plain; name=\"longo.txt\"\r\n\r\n" + anexo})});
        QCOMPARE(uids.size(), 2);
        TfrmRecebePortalTitular *j = abrir();
        QCOMPARE(status(j), QStringLiteral("conectado ao e-mail"));
        // the poll's session is cut once 100 kB came from the mailbox: the
        // login and the listing fit, the messages (over 300 kB) do not
        QFile corte(MailTest::env("PRIVANTO_TEST_IMAP_DROP_CONTROL"));
        QVERIFY(corte.open(QIODevice::WriteOnly));
        corte.write("100000");
        corte.close();
        QVERIFY(tique(j));
        QVERIFY(!corte.exists()); // the cut was used
        QCOMPARE(status(j), QStringLiteral("Problemas ao conectar à Caixa Postal do DSAR"));
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY(!vista(uids[0]) && !vista(uids[1]));
        const QStringList antes = linhas(j);
        QVERIFY(antes.size() <= 2);

        QVERIFY(tique(j));
        QCOMPARE(status(j), QStringLiteral("Conectado à Caixa Postal do DSAR"));
        QStringList assuntos;
        for (const QString &l : linhas(j))
            assuntos << l.section(QLatin1Char('|'), 1);
        assuntos.sort();
        QCOMPARE(assuntos,
                 (QStringList{QStringLiteral("Com anexo"), QStringLiteral("Pedido 2025030000011")}));
        aperta(j, "spbInserir");
        QCOMPARE(staged().size(), 2);
        QVERIFY(esperar(j));
        QVERIFY(vista(uids[0]) && vista(uids[1]));
        QVERIFY(tique(j)); // nothing listed again
        QCOMPARE(linhas(j), QStringList());
        QCOMPARE(staged().size(), 2);
    }

    // A wrong password, then an untrusted certificate: the connection texts,
    // the message once, and a new login at each tick.
    void connectionFailures_data()
    {
        QTest::addColumn<bool>("senhaErrada");
        QTest::newRow("wrong password") << true;
        QTest::newRow("untrusted certificate") << false;
    }
    void connectionFailures()
    {
        QFETCH(bool, senhaErrada);
        if (senhaErrada)
            caixaPortal(QStringLiteral("errada"));
        else
            qputenv("PRIVANTO_CA_FILE", QByteArray("")); // only the system store: the peer is not trusted
        por({pedidoPortal(QStringLiteral("a@exemplo.test"), QStringLiteral("1"), QStringLiteral("P1"))});
        TfrmRecebePortalTitular *j = abrir();
        QCOMPARE(status(j), QStringLiteral("problemas ao conectar ao e-mail"));
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral("O leitor de solicitações de titulares foi desconectado")});
        QVERIFY(tique(j)); // tries again, says nothing new
        QCOMPARE(status(j), QStringLiteral("problemas ao conectar ao e-mail"));
        QCOMPARE(m_r->texts().size(), 1);
        QCOMPARE(linhas(j), QStringList());
        qputenv("PRIVANTO_CA_FILE", MailTest::env("PRIVANTO_TEST_CA_FILE").toUtf8());
        aperta(j, "spbVoltar");
        if (senhaErrada)
            caixaPortal(MailTest::env("PRIVANTO_TEST_IMAP_PASSWORD"));
        abrir(); // the account and settings are taken at opening
        QCOMPARE(status(j), QStringLiteral("conectado ao e-mail"));
        QVERIFY(tique(j));
        QCOMPARE(linhas(j), QStringList{QStringLiteral("0|Pedido P1")});
    }
};

QTEST_MAIN(TestRecebePortal)
#include "tst_recebeportal.moc"
