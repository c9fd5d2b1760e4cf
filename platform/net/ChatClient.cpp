/*
 * Sends one prompt to a chat-completions HTTP endpoint through libcurl and turns the reply into a
 * ChatResult. prepare runs on the caller's thread: it checks the settings and builds the URL, the
 * Authorization header and the JSON body into a Prepared. Any problem it finds is stored as
 * preset, and the worker returns that preset without touching the network. perform runs on a pool
 * of eight workers, does the transfer through performOnce and removes the key from error texts.
 * ChatClient allows one request at a time: send sets m_busy and a fresh cancel flag, and
 * onWorkerDone clears both before it emits answered or failed, then finished.
 */
#include "ChatClient.h"

#include "Configuracao.h"
#include "CurlTls.h"
#include "Loopback.h"
#include "Trabalhadores.h"

#include <QFutureWatcher>
#include <QUrl>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <string>

using json = nlohmann::json;

namespace {

// kUserField goes out as the body's "user" member. The other limits are a 16 MiB cap on the answer
// body, a 30 s cap on connecting, and 500 UTF-16 units for a service message shown to the user.
constexpr const char *kUserField = "PRIVANTO";
constexpr std::size_t kMaxAnswerBytes = 16u * 1024u * 1024u;
constexpr int kMaxConnectMs = 30000;
constexpr qsizetype kMaxServiceMessage = 500;

// The service's message cut for a message box: never between the two halves
// of a character outside the 16-bit range.
QString cutServiceMessage(const QString &msg)
{
    if (msg.size() <= kMaxServiceMessage)
        return msg;
    qsizetype n = kMaxServiceMessage;
    // Example: a 600-unit message whose 500th unit is a high surrogate keeps 499 units plus "...",
    // so no half of a surrogate pair is left dangling.
    if (msg.at(n - 1).isHighSurrogate())
        --n;
    return msg.left(n) + QStringLiteral("...");
}

// Everything the worker needs, made on the caller's thread.
struct Prepared
{
    // Error::None means the request may proceed; any other value is returned unchanged by
    // performOnce.
    ChatResult preset; // an error found before sending (Config)
    std::string url;
    std::string authHeader;
    std::string body;
    QString caFile;
    QString key; // only to scrub it from error texts
    // Falls back to 120000 ms when the setting is zero or negative.
    long timeoutMs = 0;
    bool https = false;
};

std::string utf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

QString fromUtf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

ChatResult failure(ChatResult::Error error, const QString &text, int httpStatus = 0)
{
    ChatResult r;
    r.error = error;
    r.errorText = text;
    r.httpStatus = httpStatus;
    return r;
}

// The chat-completions address: the base address without trailing slashes,
// then "/chat/completions" unless the base already ends with it.
bool completionsUrl(const QString &endpoint, std::string *url, bool *https, bool *local)
{
    QUrl u(endpoint.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    QString path = u.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (!path.endsWith(QLatin1String("/chat/completions")))
        path += QLatin1String("/chat/completions");
    u.setPath(path);
    u.setFragment(QString());
    *url = utf8(u.toString(QUrl::FullyEncoded));
    *https = scheme == QLatin1String("https");
    *local = hostLoopback(u.host());
    return true;
}

// The checks run in order and the first one that fails becomes preset: empty endpoint, malformed
// URL, plain http to a non-loopback host, then control characters in the key.
Prepared prepare(const ChatSettings &s, const QString &prompt)
{
    Prepared p;
    p.key = s.key.trimmed();
    p.timeoutMs = s.timeoutMs > 0 ? s.timeoutMs : 120000;

    if (s.endpoint.trimmed().isEmpty()) {
        p.preset = failure(ChatResult::Error::Config, QStringLiteral("O endereço da API não foi informado."));
        return p;
    }
    bool local = false;
    if (!completionsUrl(s.endpoint, &p.url, &p.https, &local)) {
        p.preset = failure(ChatResult::Error::Config,
                           QStringLiteral("O endereço da API é inválido (use um endereço http ou https)."));
        return p;
    }
    // The key goes in a header: over plain http anyone on the way could read it.
    if (!p.https && !local) {
        p.preset =
            failure(ChatResult::Error::Config,
                    QStringLiteral("O endereço da API deve usar https: por http a chave da API seguiria sem "
                                   "criptografia (http só é aceito para este computador, como localhost "
                                   "ou 127.0.0.1)."));
        return p;
    }
    // A CR, LF or other control character would break the Authorization header line, so such a key
    // is refused here rather than sent.
    for (const QChar c : p.key) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            p.preset = failure(ChatResult::Error::Config,
                               QStringLiteral("A chave da API contém caracteres inválidos."));
            return p;
        }
    }
    p.authHeader = "Authorization: Bearer " + utf8(p.key);

    json message = json::object();
    message["role"] = "user";
    message["content"] = utf8(prompt);
    // ordered_json keeps the keys in insertion order. dump with error_handler_t::replace
    // substitutes invalid UTF-8 instead of throwing.
    nlohmann::ordered_json body;
    body["model"] = utf8(s.model);
    body["messages"] = json::array({message});
    body["temperature"] = s.temperature;
    body["top_p"] = s.topP;
    body["max_tokens"] = s.maxTokens;
    body["frequency_penalty"] = s.frequencyPenalty;
    body["presence_penalty"] = s.presencePenalty;
    body["stream"] = false;
    body["user"] = kUserField;
    p.body = body.dump(-1, ' ', false, json::error_handler_t::replace);

    // An empty caFile in the settings falls back to the configured ArquivoCA value.
    p.caFile = s.caFile.isEmpty() ? Configuracao::valor(Configuracao::ArquivoCA) : s.caFile;
    return p;
}

struct Sink
{
    std::string data;
    bool tooBig = false;
};

// Returning 0 instead of n makes curl stop the transfer with CURLE_WRITE_ERROR. tooBig lets
// transferFailure report that case as an oversized answer rather than a network failure.
size_t writeBody(char *ptr, size_t size, size_t nmemb, void *userdata)
{
    auto *sink = static_cast<Sink *>(userdata);
    const size_t n = size * nmemb;
    if (sink->data.size() + n > kMaxAnswerBytes) {
        sink->tooBig = true;
        return 0;
    }
    sink->data.append(ptr, n);
    return n;
}

// A nonzero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK. A null flag, as
// sendBlocking passes, never aborts.
int progress(void *clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *cancel = static_cast<const std::atomic_bool *>(clientp);
    return cancel && cancel->load() ? 1 : 0;
}

// Returns nullptr both when o is not an object and when the member is absent, so callers can chain
// lookups without type checks.
const json *member(const json &o, const char *name)
{
    if (!o.is_object())
        return nullptr;
    const auto it = o.find(name);
    return it == o.end() ? nullptr : &*it;
}

// The message of an API error body: {"error":{"message":...}}, {"error":"..."},
// {"message":"..."} or {"detail":"..."}.
QString serviceMessage(const json &j)
{
    if (const json *e = member(j, "error")) {
        if (const json *m = member(*e, "message"); m && m->is_string())
            return fromUtf8(m->get<std::string>());
        if (e->is_string())
            return fromUtf8(e->get<std::string>());
    }
    for (const char *name : {"message", "detail"}) {
        if (const json *m = member(j, name); m && m->is_string())
            return fromUtf8(m->get<std::string>());
    }
    return {};
}

// The first choice's message content: a string, or a list of text parts.
bool choiceText(const json &j, QString *text)
{
    // For array content, the "text" members of all parts are joined. If no part had one, *text is
    // set to empty and false is returned.
    const json *choices = member(j, "choices");
    if (!choices || !choices->is_array() || choices->empty())
        return false;
    const json *message = member(choices->front(), "message");
    const json *content = message ? member(*message, "content") : nullptr;
    if (!content)
        return false;
    if (content->is_string()) {
        *text = fromUtf8(content->get<std::string>());
        return true;
    }
    if (content->is_array()) {
        QString joined;
        bool any = false;
        for (const json &part : *content) {
            if (const json *t = member(part, "text"); t && t->is_string()) {
                joined += fromUtf8(t->get<std::string>());
                any = true;
            }
        }
        *text = joined;
        return any;
    }
    return false;
}

ChatResult interpret(long status, const std::string &body)
{
    // Parsing without exceptions yields a discarded value on bad JSON, so a non-JSON error page
    // still gets a plain HTTP-status message.
    const json j = json::parse(body, nullptr, false);
    const bool parsed = !j.is_discarded();
    if (status < 200 || status >= 300) {
        const QString msg = parsed ? cutServiceMessage(serviceMessage(j).simplified()) : QString();
        const QString text =
            msg.isEmpty() ? QStringLiteral("A API respondeu com o código HTTP %1.").arg(status)
                          : QStringLiteral("A API respondeu com o código HTTP %1: %2").arg(status).arg(msg);
        return failure(ChatResult::Error::Http, text, static_cast<int>(status));
    }
    if (!parsed)
        return failure(ChatResult::Error::Answer, QStringLiteral("A resposta da API não pôde ser lida."),
                       static_cast<int>(status));
    ChatResult r;
    r.httpStatus = static_cast<int>(status);
    if (choiceText(j, &r.text))
        return r;
    const QString msg = serviceMessage(j).simplified();
    return failure(ChatResult::Error::Answer,
                   msg.isEmpty()
                       ? QStringLiteral("A resposta da API não trouxe texto.")
                       : QStringLiteral("A API respondeu com um erro: %1").arg(cutServiceMessage(msg)),
                   static_cast<int>(status));
}

// curl's error buffer is preferred over the generic text for rc. A timeout is shown in whole
// seconds rounded up, so 1500 ms reads as "2 s" and 120000 ms as "120 s".
ChatResult transferFailure(CURLcode rc, const char *errbuf, long timeoutMs, bool tooBig)
{
    const QString detail =
        QString::fromUtf8(errbuf && *errbuf ? errbuf : curl_easy_strerror(rc)).simplified();
    switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
        return failure(
            ChatResult::Error::Timeout,
            QStringLiteral("O tempo limite da API foi atingido (%1 s).").arg((timeoutMs + 999) / 1000));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return failure(
            ChatResult::Error::Tls,
            QStringLiteral("Não foi possível estabelecer uma conexão segura com a API: %1").arg(detail));
    case CURLE_WRITE_ERROR:
        if (tooBig)
            return failure(ChatResult::Error::Answer, QStringLiteral("A resposta da API é grande demais."));
        break;
    default:
        break;
    }
    return failure(ChatResult::Error::Network,
                   QStringLiteral("Falha de comunicação com a API: %1").arg(detail));
}

ChatResult performOnce(const Prepared &p, const std::atomic_bool *cancel)
{
    if (p.preset.error != ChatResult::Error::None)
        return p.preset;

    curltls::iniciar();
    CURL *h = curl_easy_init();
    if (!h)
        return failure(ChatResult::Error::Network,
                       QStringLiteral("Falha de comunicação com a API: sem recursos."));
    // The destructor frees the header list and the handle on every return path below, including
    // the CA-file failure.
    struct Cleanup
    {
        CURL *h;
        curl_slist *headers = nullptr;
        ~Cleanup()
        {
            curl_slist_free_all(headers);
            curl_easy_cleanup(h);
        }
    } cleanup{h};

    cleanup.headers = curl_slist_append(cleanup.headers, "Content-Type: application/json");
    cleanup.headers = curl_slist_append(cleanup.headers, "Accept: application/json");
    cleanup.headers = curl_slist_append(cleanup.headers, p.authHeader.c_str());
    // An empty "Expect:" stops curl from adding its 100-continue header to the POST.
    cleanup.headers = curl_slist_append(cleanup.headers, "Expect:");

    char errbuf[CURL_ERROR_SIZE] = {0};
    Sink sink;
    curl_easy_setopt(h, CURLOPT_URL, p.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed, so a 3xx reaches interpret as a non-2xx status and is reported
    // as an HTTP error.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, p.body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(p.body.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, cleanup.headers);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "PRIVANTO");
    // An empty string lets curl offer every encoding it supports and decode the body before
    // writeBody sees it.
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    // Timeouts must not rely on signals, because this runs on worker threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, p.timeoutMs);
    // Connecting may take at most the overall timeout or 30 s, whichever is less; for example,
    // 120000 gives 30000.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(p.timeoutMs, kMaxConnectMs));
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress);
    // curl takes a void pointer. progress only reads the flag.
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool *>(cancel));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);

    // caBlob lives until performOnce returns, which covers the whole curl_easy_perform call.
    QByteArray caBlob;
    if (p.https && !p.caFile.isEmpty()) {
        if (!curltls::confiarTambem(h, p.caFile, &caBlob))
            return failure(
                ChatResult::Error::Config,
                QStringLiteral("O arquivo de certificados \"%1\" não pôde ser lido.").arg(p.caFile));
    }

    const CURLcode rc = curl_easy_perform(h);
    // An abort counts as a cancellation only when the flag is actually set; any other abort falls
    // through to transferFailure.
    if (rc == CURLE_ABORTED_BY_CALLBACK && cancel && cancel->load())
        return failure(ChatResult::Error::Cancelled, QStringLiteral("A requisição foi cancelada."));
    if (rc != CURLE_OK)
        return transferFailure(rc, errbuf, p.timeoutMs, sink.tooBig);

    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return interpret(status, sink.data);
}

ChatResult perform(const Prepared &p, const std::atomic_bool *cancel)
{
    ChatResult r = performOnce(p, cancel);
    // The service may repeat the key in its message; it never leaves here.
    if (!r.ok() && p.key.size() >= 4)
        r.errorText.replace(p.key, QStringLiteral("***"));
    return r;
}

// The assistant's requests wait long for their answers: workers of their own.
Trabalhadores &trabalhadoresChat()
{
    // A single pool created on first use and shared by every ChatClient.
    static Trabalhadores trabalhadores(8);
    return trabalhadores;
}

} // namespace

// The watcher is a child of this object, and its finished signal routes each worker result to
// onWorkerDone.
ChatClient::ChatClient(QObject *parent) : QObject(parent), m_watcher(new QFutureWatcher<ChatResult>(this))
{
    connect(m_watcher, &QFutureWatcher<ChatResult>::finished, this, &ChatClient::onWorkerDone);
}

// Setting the flag makes a running transfer stop at its next progress callback. Disconnecting
// first keeps onWorkerDone from running during destruction, and waitForFinished then blocks until
// the worker has returned.
ChatClient::~ChatClient()
{
    if (m_cancel)
        m_cancel->store(true);
    m_watcher->disconnect(this);
    m_watcher->waitForFinished();
}

QString ChatClient::busyMessage()
{
    return QStringLiteral("Já existe uma requisição em andamento. Aguarde a resposta.");
}

// Returns false while a request is outstanding. Missing settings still go through the worker as a
// preset Config error, so the outcome always arrives through the signals. The lambda holds its own
// shared_ptr, so the flag outlives the reset in onWorkerDone.
bool ChatClient::send(const QString &prompt)
{
    if (m_busy)
        return false;
    m_busy = true;
    m_cancel = std::make_shared<std::atomic_bool>(false);
    Prepared p;
    if (m_settings)
        p = prepare(*m_settings, prompt);
    else
        p.preset = failure(ChatResult::Error::Config, QStringLiteral("O assistente não foi configurado."));
    std::shared_ptr<std::atomic_bool> cancel = m_cancel;
    m_watcher->setFuture(
        trabalhadoresChat().executar([p = std::move(p), cancel] { return perform(p, cancel.get()); }));
    return true;
}

// Runs on the calling thread with no cancellation and emits no signals.
ChatResult ChatClient::sendBlocking(const ChatSettings &settings, const QString &prompt)
{
    return perform(prepare(settings, prompt), nullptr);
}

void ChatClient::onWorkerDone()
{
    const ChatResult r = m_watcher->result();
    // The busy state is cleared before the signals are emitted, so a handler may call send again
    // straight away.
    m_busy = false;
    m_cancel.reset();
    if (r.ok())
        emit answered(r.text);
    else
        emit failed(r.errorText);
    emit finished(r);
}
