// The assistant's chat client against the loopback chat peer started by
// scripts/test-services: what goes on the wire, how answers and failures come
// back, and TLS verification.

#include "ChatClient.h"
#include "Markdown.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <cstdlib>

// Registers the enum with the meta-type system so it can be a QTest data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(ChatResult::Error)

// This program does not link the assistant's room, whose gate alone makes
// settings: it stands in for that gate.
class PortaoAssistente
{
public:
    // Default-constructed settings. peer() starts from these and overwrites only the connection
    // fields.
    static ChatSettings novas() { return ChatSettings(); }
};

namespace {
// This key is sent as the Bearer token, and no error text may ever contain it.
const QString kKey = QStringLiteral("sk-teste-1f2e3d4c5b6a7988");
const QString kModel = QStringLiteral("modelo-de-teste");
} // namespace

class TestChatClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requestCarriesExactFields_data();
    void requestCarriesExactFields();
    void endpointJoin_data();
    void endpointJoin();
    void answerArrivesOnUiThreadOnce();
    void failuresEndWithErrorText_data();
    void failuresEndWithErrorText();
    void httpsVerification_data();
    void httpsVerification();
    void destroyingBusyClientReturns();

private:
    // Tags one request, for example "[T" followed by the first 12 of the UUID's 32 brace-less hex
    // digits and "]". Only that request's records then match in the peer's log.
    static QString marker()
    {
        return QStringLiteral("[T%1]").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    }
    ChatSettings peer(const QString &endpoint = {}) const;
    QList<QJsonObject> recordsFor(const QString &marker) const;

    // Filled in initTestCase from the environment: the http endpoint, the https endpoint, the test
    // CA file and the peer's log directory.
    QString m_http, m_https, m_ca, m_log;
};

ChatSettings TestChatClient::peer(const QString &endpoint) const
{
    ChatSettings s = PortaoAssistente::novas();
    // isNull, not isEmpty: a null endpoint means the http peer, while an empty non-null "" is kept
    // so a test can send with an empty endpoint.
    s.endpoint = endpoint.isNull() ? m_http : endpoint;
    s.key = kKey;
    s.model = kModel;
    // 15 seconds bounds every ordinary request. The stall tests set their own timeout.
    s.timeoutMs = 15000;
    return s;
}

// The peer's records of the requests whose prompt holds the marker.
QList<QJsonObject> TestChatClient::recordsFor(const QString &marker) const
{
    QList<QJsonObject> out;
    const QDir dir(m_log);
    // Records are read in name order, so repeated requests are returned in the peer's write order
    // when names sort that way.
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        // A record that cannot be opened is skipped rather than failing the test.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject rec = QJsonDocument::fromJson(f.readAll()).object();
        const QJsonArray messages =
            rec.value(QStringLiteral("body")).toObject().value(QStringLiteral("messages")).toArray();
        for (const QJsonValue &m : messages) {
            if (m.toObject().value(QStringLiteral("content")).toString().contains(marker)) {
                out.append(rec);
                // A record is added once, even when several of its messages hold the marker.
                break;
            }
        }
    }
    return out;
}

void TestChatClient::initTestCase()
{
    m_http = qEnvironmentVariable("PRIVANTO_TEST_CHAT_URL");
    m_https = qEnvironmentVariable("PRIVANTO_TEST_CHAT_HTTPS_URL");
    m_ca = qEnvironmentVariable("PRIVANTO_TEST_CHAT_CA_FILE");
    m_log = qEnvironmentVariable("PRIVANTO_TEST_CHAT_LOG");
    // QFAIL in initTestCase stops the whole run, since every test needs all four values.
    if (m_http.isEmpty() || m_https.isEmpty() || m_ca.isEmpty() || m_log.isEmpty())
        QFAIL("The chat peer is not running: run the tests through scripts/test-services.");
    // No extra CA from the machine's settings unless a test sets one.
    qputenv("PRIVANTO_CA_FILE", QByteArray(""));
}

void TestChatClient::requestCarriesExactFields_data()
{
    // When defaults is true the settings are left alone, so the row's numbers are what the client
    // sends on its own: 0.7, 0.9 and 2048.
    QTest::addColumn<bool>("defaults");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("topP");
    QTest::addColumn<int>("maxTokens");
    QTest::newRow("answer window defaults") << true << 0.7 << 0.9 << 2048;
    QTest::newRow("caller's own values") << false << 1.0 << 1.0 << 4000;
}

void TestChatClient::requestCarriesExactFields()
{
    QFETCH(bool, defaults);
    QFETCH(double, temperature);
    QFETCH(double, topP);
    QFETCH(int, maxTokens);

    ChatSettings s = peer();
    if (!defaults) {
        s.temperature = temperature;
        s.topP = topP;
        s.maxTokens = maxTokens;
    }
    const QString m = marker();
    // Quotes, a backslash, CR LF, a tab and accents test JSON escaping both ways. The peer echoes
    // the content after "ECO: ".
    const QString prompt = m + QStringLiteral(" Descrição: \"ação\"\r\nResposta esperada:\t\\ fim");
    const ChatResult r = ChatClient::sendBlocking(s, prompt);
    QVERIFY2(r.ok(), qPrintable(r.errorText));
    QCOMPARE(r.text, QStringLiteral("ECO: ") + prompt);

    const QList<QJsonObject> recs = recordsFor(m);
    // Exactly one record means the blocking call sent one request, with no retry.
    QCOMPARE(recs.size(), 1);
    const QJsonObject rec = recs.first();
    QCOMPARE(rec.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    QCOMPARE(rec.value(QStringLiteral("path")).toString(), QStringLiteral("/v1/chat/completions"));
    const QJsonObject headers = rec.value(QStringLiteral("headers")).toObject();
    QCOMPARE(headers.value(QStringLiteral("authorization")).toString(), QStringLiteral("Bearer ") + kKey);
    QVERIFY(headers.value(QStringLiteral("content-type"))
                .toString()
                .startsWith(QStringLiteral("application/json")));

    const QJsonObject body = rec.value(QStringLiteral("body")).toObject();
    QStringList keys = body.keys();
    keys.sort();
    // The body must hold exactly these keys, sorted, and nothing more.
    QCOMPARE(keys,
             (QStringList{QStringLiteral("frequency_penalty"), QStringLiteral("max_tokens"),
                          QStringLiteral("messages"), QStringLiteral("model"),
                          QStringLiteral("presence_penalty"), QStringLiteral("stream"),
                          QStringLiteral("temperature"), QStringLiteral("top_p"), QStringLiteral("user")}));
    QCOMPARE(body.value(QStringLiteral("model")).toString(), kModel);
    QCOMPARE(body.value(QStringLiteral("temperature")).toDouble(), temperature);
    QCOMPARE(body.value(QStringLiteral("top_p")).toDouble(), topP);
    // max_tokens must be a JSON number, not a string holding digits.
    QVERIFY(body.value(QStringLiteral("max_tokens")).isDouble());
    QCOMPARE(body.value(QStringLiteral("max_tokens")).toInt(), maxTokens);
    QCOMPARE(body.value(QStringLiteral("frequency_penalty")), QJsonValue(0));
    QCOMPARE(body.value(QStringLiteral("presence_penalty")), QJsonValue(0));
    QCOMPARE(body.value(QStringLiteral("stream")), QJsonValue(false));
    QCOMPARE(body.value(QStringLiteral("user")).toString(), QStringLiteral("PRIVANTO"));

    const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
    QCOMPARE(messages.size(), 1);
    const QJsonObject msg = messages.first().toObject();
    // QJsonObject::keys is sorted, so content comes before role.
    QCOMPARE(msg.keys(), (QStringList{QStringLiteral("content"), QStringLiteral("role")}));
    QCOMPARE(msg.value(QStringLiteral("role")).toString(), QStringLiteral("user"));
    QCOMPARE(msg.value(QStringLiteral("content")).toString(), prompt);
}

void TestChatClient::endpointJoin_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("path");
    // A bare host or a trailing slash gets only /chat/completions appended, with no /v1 added.
    QTest::newRow("bare host") << QString() << QStringLiteral("/chat/completions");
    QTest::newRow("host and slash") << QStringLiteral("/") << QStringLiteral("/chat/completions");
    QTest::newRow("version") << QStringLiteral("/v1") << QStringLiteral("/v1/chat/completions");
    QTest::newRow("version and slashes") << QStringLiteral("/v1//") << QStringLiteral("/v1/chat/completions");
    QTest::newRow("full address") << QStringLiteral("/v1/chat/completions")
                                  << QStringLiteral("/v1/chat/completions");
    QTest::newRow("full address and slash")
        << QStringLiteral("/v1/chat/completions/") << QStringLiteral("/v1/chat/completions");
}

void TestChatClient::endpointJoin()
{
    QFETCH(QString, suffix);
    QFETCH(QString, path);
    QString base = m_http;
    base.chop(3); // "/v1"
    const QString m = marker();
    const ChatResult r =
        ChatClient::sendBlocking(peer(QStringLiteral("  ") + base + suffix + QStringLiteral(" ")), m);
    QVERIFY2(r.ok(), qPrintable(r.errorText));
    const QList<QJsonObject> recs = recordsFor(m);
    QCOMPARE(recs.size(), 1);
    QCOMPARE(recs.first().value(QStringLiteral("path")).toString(), path);
}

// Two quick presses send one request; the answer comes back on the client's
// thread and the client takes a new request afterwards.
void TestChatClient::answerArrivesOnUiThreadOnce()
{
    ChatClient client;
    client.setSettings(peer());
    QThread *answerThread = nullptr;
    QString answer;
    connect(&client, &ChatClient::answered, this, [&](const QString &text) {
        answerThread = QThread::currentThread();
        answer = text;
    });
    QSignalSpy failed(&client, &ChatClient::failed);
    QSignalSpy finished(&client, &ChatClient::finished);

    const QString m = marker();
    // After the "#RESPOSTA:" tag, the peer answers with the rest of the prompt, here a Markdown
    // bold, a heading and a list item.
    QVERIFY(client.send(m + QStringLiteral(" #RESPOSTA:**negrito**\n## Título\n1. Item")));
    QVERIFY(client.isBusy());
    // A send while a request is pending is refused and returns false. The count check below shows
    // it never reached the peer.
    QVERIFY(!client.send(m + QStringLiteral(" segunda")));
    QVERIFY(finished.wait(15000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(answerThread, QThread::currentThread());
    QCOMPARE(answer, QStringLiteral("**negrito**\n## Título\n1. Item"));
    // The asterisks and the "##" are removed, but the space after "##" stays and the numbered item
    // is untouched.
    QCOMPARE(Markdown::removeEmphasisAndHeadings(answer), QStringLiteral("negrito\n Título\n1. Item"));
    QVERIFY(!client.isBusy());
    QCOMPARE(recordsFor(m).size(), 1);

    QVERIFY(client.send(m + QStringLiteral(" terceira")));
    QVERIFY(finished.wait(15000));
    // Both accepted sends produced a finished signal: one each, none for the refused one.
    QCOMPARE(finished.count(), 2);
    QCOMPARE(recordsFor(m).size(), 2);
}

void TestChatClient::failuresEndWithErrorText_data()
{
    QTest::addColumn<QString>("endpoint"); // null: the peer's http address
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<ChatResult::Error>("error");
    QTest::addColumn<QString>("mentions");

    // A null string, so peer() fills in the peer's http address.
    const QString peerUrl;
    using E = ChatResult::Error;
    // Tags in the prompt select the peer's behaviour: an error status, a stall, an empty choice
    // list, null content or non-JSON.
    QTest::newRow("500 with error body")
        << peerUrl << kKey << "#FALHA" << 15000 << E::Http << "500: Falha simulada do servico";
    QTest::newRow("401 without key") << peerUrl << QString() << "" << 15000 << E::Http << "401";
    // The peer's error message repeats the key, yet the key check in the test body requires the
    // client to keep it out of the error text.
    QTest::newRow("401 repeating the key")
        << peerUrl << kKey << "#CHAVE" << 15000 << E::Http << "Incorrect API key provided";
    QTest::newRow("stall past the timeout")
        << peerUrl << kKey << "#DEMORA" << 1000 << E::Timeout << "tempo limite";
    QTest::newRow("no choices") << peerUrl << kKey << "#VAZIO" << 15000 << E::Answer << "";
    QTest::newRow("null content") << peerUrl << kKey << "#NULO" << 15000 << E::Answer << "";
    QTest::newRow("not JSON") << peerUrl << kKey << "#LIXO" << 15000 << E::Answer << "";
    QTest::newRow("nobody listening") << "http://127.0.0.1:1/v1" << kKey << "" << 15000 << E::Network << "";
    // An empty but non-null endpoint stays empty in peer(), which is a configuration error.
    QTest::newRow("empty endpoint") << "" << kKey << "" << 15000 << E::Config << "";
    QTest::newRow("not http") << "ftp://127.0.0.1/v1" << kKey << "" << 15000 << E::Config << "";
    // plain http would carry the key in clear: only this computer may be reached so
    QTest::newRow("plain http to another host")
        << "http://api.exemplo.test/v1" << kKey << "" << 15000 << E::Config << "https";
    QTest::newRow("plain http to a private address")
        << "http://10.1.2.3:8080/v1" << kKey << "" << 15000 << E::Config << "https";
    QTest::newRow("plain http to localhost, nobody listening")
        << "http://localhost:1/v1" << kKey << "" << 15000 << E::Network << "";
    QTest::newRow("key breaking the header")
        << peerUrl << kKey + QStringLiteral("\r\nX-Injected: 1") << "" << 15000 << E::Config << "";
}

void TestChatClient::failuresEndWithErrorText()
{
    QFETCH(QString, endpoint);
    QFETCH(QString, key);
    QFETCH(QString, tag);
    QFETCH(int, timeoutMs);
    QFETCH(ChatResult::Error, error);
    QFETCH(QString, mentions);

    ChatClient client;
    ChatSettings s = peer(endpoint);
    s.key = key;
    s.timeoutMs = timeoutMs;
    client.setSettings(s);
    QSignalSpy answered(&client, &ChatClient::answered);
    QSignalSpy failed(&client, &ChatClient::failed);
    ChatResult result;
    connect(&client, &ChatClient::finished, this, [&](const ChatResult &r) { result = r; });

    const QString m = marker();
    QVERIFY(client.send(m + QLatin1Char(' ') + tag));
    // Every row fails, so the failed signal must arrive, and answered must never be emitted.
    QVERIFY(failed.wait(15000));
    QCOMPARE(answered.count(), 0);
    QCOMPARE(result.error, error);
    const QString text = failed.first().first().toString();
    // The failed signal's text must equal the errorText in the result carried by finished.
    QCOMPARE(text, result.errorText);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.contains(mentions), qPrintable(text));
    QVERIFY2(!text.contains(kKey), qPrintable(text));
    QVERIFY(!client.isBusy());
    // Configuration errors are caught before sending, so the peer logs nothing for them.
    if (error == ChatResult::Error::Config)
        QCOMPARE(recordsFor(m).size(), 0);
}

void TestChatClient::httpsVerification_data()
{
    QTest::addColumn<QString>("caFile");       // the client's own setting
    QTest::addColumn<QString>("deploymentCa"); // PRIVANTO_CA_FILE
    QTest::addColumn<ChatResult::Error>("error");
    const QString ca = qEnvironmentVariable("PRIVANTO_TEST_CHAT_CA_FILE");
    using E = ChatResult::Error;
    QTest::newRow("test CA") << ca << QString() << E::None;
    QTest::newRow("test CA from the deployment setting") << QString() << ca << E::None;
    QTest::newRow("system store only") << QString() << QString() << E::Tls;
    // A CA file that cannot be read is a configuration error, not a TLS one.
    QTest::newRow("unreadable CA file") << QStringLiteral("/nonexistent/ca.pem") << QString() << E::Config;
}

void TestChatClient::httpsVerification()
{
    QFETCH(QString, caFile);
    QFETCH(QString, deploymentCa);
    QFETCH(ChatResult::Error, error);

    // The deployment CA variable is set only around the call and cleared before any check. A
    // failing row therefore cannot leave it set for the next.
    qputenv("PRIVANTO_CA_FILE", deploymentCa.toLocal8Bit());
    ChatSettings s = peer(m_https);
    s.caFile = caFile;
    const QString m = marker();
    const ChatResult r = ChatClient::sendBlocking(s, m);
    qputenv("PRIVANTO_CA_FILE", QByteArray(""));

    QVERIFY2(r.error == error, qPrintable(r.errorText));
    if (error == ChatResult::Error::None) {
        QCOMPARE(r.text, QStringLiteral("ECO: ") + m);
        // The record's scheme confirms the request went over the https listener.
        QCOMPARE(recordsFor(m).first().value(QStringLiteral("scheme")).toString(), QStringLiteral("https"));
    } else {
        QVERIFY(!r.errorText.isEmpty());
        // A refused certificate or a bad CA file leaves no record, because no request reached the
        // peer.
        QCOMPARE(recordsFor(m).size(), 0);
    }
}

// A window closed for good while its request stalls: the client goes away
// without waiting for the service and without reporting afterwards.
void TestChatClient::destroyingBusyClientReturns()
{
    auto *client = new ChatClient;
    ChatSettings s = peer();
    // This timeout is longer than the test lasts, so only deletion can end the request.
    s.timeoutMs = 60000;
    client->setSettings(s);
    bool reported = false;
    connect(client, &ChatClient::finished, this, [&] { reported = true; });
    const QString m = marker();
    QVERIFY(client->send(m + QStringLiteral(" #DEMORA")));
    // The wait lasts until the peer has logged the request, so the client is busy when it is
    // deleted.
    QTRY_COMPARE_WITH_TIMEOUT(recordsFor(m).size(), 1, 15000);
    delete client;
    // Pending events are processed so that any late finished signal would fire before the check.
    QCoreApplication::processEvents();
    QVERIFY(!reported);
}

QTEST_GUILESS_MAIN(TestChatClient)
#include "tst_chatclient.moc"
