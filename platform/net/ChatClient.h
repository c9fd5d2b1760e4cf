#pragma once
// Client of a chat-completions service (the assistant).
//
// Each request stands alone: one user message holding the prompt, no system
// message, no history, streaming off, user "PRIVANTO". The request goes to
// <endpoint>/chat/completions with the key as bearer token; TLS verifies the
// peer against the system CA store plus an optional extra CA file. An http
// endpoint is refused (Config) unless it is this computer's loopback address.
//
// ChatClient runs the request on a worker thread and reports on the thread
// that owns the client (the UI thread); it carries one request at a time.
// ChatClient::sendBlocking does the same request on the calling thread.
//
// The key never appears in an error text.
//
// Settings are made only by the assistant's gate (PortaoAssistente, in
// core/assistente), which refuses a user without the assistant right: a
// request of the program cannot be written without passing it. A copy of
// settings it gave may be changed.

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

template <typename T> class QFutureWatcher;

class PortaoAssistente;

class ChatSettings
{
public:
    // From the organisation account; all three are used as given (an empty
    // endpoint fails at once, an empty key is sent and refused by the service).
    QString endpoint; // base address, e.g. https://host/v1
    QString key;
    QString model;

    // Generation settings; the defaults are those of the shared answer window.
    double temperature = 0.7;
    double topP = 0.9;
    int maxTokens = 2048;
    double frequencyPenalty = 0.0;
    double presencePenalty = 0.0;

    // Whole request, connection included.
    int timeoutMs = 120000;
    // Extra CA certificates (PEM) trusted besides the system store. When empty,
    // the deployment setting "seguranca/arquivo_ca" (PRIVANTO_CA_FILE) applies.
    QString caFile;

private:
    friend class PortaoAssistente;
    ChatSettings() = default;
};

struct ChatResult
{
    enum class Error
    {
        None,
        Config,    // no usable endpoint, key or CA file: nothing was sent
        Network,   // could not connect, connection lost
        Timeout,   // the time limit ran out
        Tls,       // the peer's certificate was not accepted
        Http,      // the service answered with an HTTP error (message in errorText)
        Answer,    // the service answered 2xx but with no usable text
        Cancelled, // the client was destroyed while the request ran
    };

    Error error = Error::None;
    QString text;      // the first choice's message content (raw)
    QString errorText; // human-readable, in Portuguese; never holds the key
    int httpStatus = 0;

    bool ok() const { return error == Error::None; }
};

class ChatClient : public QObject
{
    Q_OBJECT
public:
    explicit ChatClient(QObject *parent = nullptr);
    // Abandons a running request (its worker stops at its next progress check).
    ~ChatClient() override;

    void setSettings(const ChatSettings &settings) { m_settings = settings; }

    // Starts a request with a snapshot of the settings and returns at once
    // (without settings it fails at once, sending nothing).
    // Refuses (returns false, sends nothing, emits nothing) while a request of
    // this client is running; busyMessage() is the text to show then.
    bool send(const QString &prompt);
    bool isBusy() const { return m_busy; }
    static QString busyMessage();

    // The same request on the calling thread; returns when it ends. (It reads
    // the deployment CA setting there, so call it where settings may be read.)
    static ChatResult sendBlocking(const ChatSettings &settings, const QString &prompt);

signals:
    // Exactly one of answered/failed, then finished, for every accepted send().
    void answered(const QString &text);
    void failed(const QString &errorText);
    void finished(const ChatResult &result);

private:
    void onWorkerDone();

    std::optional<ChatSettings> m_settings;
    bool m_busy = false;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QFutureWatcher<ChatResult> *m_watcher = nullptr;
};
