/*
 * Wraps libcurl for the SMTP and IMAP clients: one process-wide initialisation, owning wrappers
 * for an easy handle and a string list, and a Conversation that follows the protocol exchange
 * through the debug hook. A transfer is set up with prepare and setLogin and watched by an
 * attached Conversation. classify then turns its CURLcode into a MailResult whose text prefers the
 * server's own refusal over libcurl's message.
 */
#include "CurlSupport.h"

#include "MailMessage.h"

#include <QFile>

#include <cctype>
#include <mutex>

namespace mailcurl {

// std::call_once runs curl_global_init once per process, even when several threads create handles
// at the same time; Easy calls it before each curl_easy_init.
void ensureInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Easy::Easy()
{
    ensureInit();
    m_handle = curl_easy_init();
}

Easy::~Easy()
{
    curl_easy_cleanup(m_handle);
}

void Easy::reset()
{
    curl_easy_reset(m_handle);
}

StringList::~StringList()
{
    curl_slist_free_all(m_list);
}

void StringList::append(const QByteArray &text)
{
    m_list = curl_slist_append(m_list, text.constData());
}

void Conversation::attach(CURL *handle)
{
    // The debug hook only runs while CURLOPT_VERBOSE is on, and libcurl keeps this pointer, so the
    // Conversation must outlive the transfer.
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, &Conversation::onDebug);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
}

int Conversation::onDebug(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    auto *c = static_cast<Conversation *>(self);
    // Outgoing lines are wrapped without a copy because they are only inspected during the call;
    // incoming ones are copied because they may be kept as the refusal.
    if (type == CURLINFO_HEADER_OUT)
        c->clientLine(QByteArray::fromRawData(data, qsizetype(size)));
    else if (type == CURLINFO_HEADER_IN)
        c->serverLine(QByteArray(data, qsizetype(size)).trimmed());
    return 0;
}

void Conversation::clientLine(const QByteArray &line)
{
    const QByteArray upper = line.trimmed().toUpper();
    if (m_protocol == Protocol::Smtp) {
        // m_closing is true only while the last command sent was QUIT, and the login counts as
        // over once MAIL FROM goes out.
        m_closing = upper == "QUIT";
        m_pastLogin = m_pastLogin || upper.startsWith("MAIL FROM");
        return;
    }
    // IMAP: "<tag> <command> ..."; SASL continuation lines carry no tag.
    const QList<QByteArray> words = upper.split(' ');
    if (words.size() < 2)
        return;
    const QByteArray &verb = words.at(1);
    // "A002 SELECT INBOX" marks the login as past, while "A001 LOGIN ..." and "A003 LOGOUT" do
    // not; once set, m_pastLogin stays set until resetForReuse.
    m_closing = verb == "LOGOUT";
    m_pastLogin = m_pastLogin || (verb != "CAPABILITY" && verb != "STARTTLS" && verb != "LOGIN" &&
                                  verb != "AUTHENTICATE" && !m_closing);
}

void Conversation::serverLine(const QByteArray &line)
{
    // The reply to the closing command (libcurl closes politely after a
    // failure too) would hide the refusal that ended the exchange.
    if (m_closing)
        return;
    if (m_protocol == Protocol::Smtp) {
        // Only lines that start with a digit code count: a 4xx or 5xx line is kept, and any other
        // code clears it.
        if (line.size() < 3 || !std::isdigit(uchar(line.at(0))))
            return;
        if (line.at(0) == '4' || line.at(0) == '5')
            m_lastRefusal = line;
        else
            m_lastRefusal.clear();
        return;
    }
    // IMAP: tagged completions only (untagged lines may be message text).
    const QList<QByteArray> words = line.split(' ');
    if (words.size() < 2 || words.at(0).startsWith('*') || words.at(0).startsWith('+'))
        return;
    const QByteArray status = words.at(1).toUpper();
    // "A004 NO Mailbox does not exist" keeps "NO Mailbox does not exist", and a later tagged OK
    // clears it.
    if (status == "NO" || status == "BAD")
        m_lastRefusal = line.mid(line.indexOf(' ') + 1); // without the command tag
    else if (status == "OK")
        m_lastRefusal.clear();
}

QString Conversation::lastRefusal() const
{
    return MailMessage::headerSafe(QString::fromUtf8(m_lastRefusal)).trimmed();
}

bool Conversation::refusalIsAuthentication() const
{
    if (m_protocol != Protocol::Smtp)
        return false;
    const QByteArray code = m_lastRefusal.left(3);
    return code == "530" || code == "534" || code == "535" || code == "538";
}

namespace {

// The system CA bundle libcurl would use, read once.
QByteArray systemBundle(CURL *handle)
{
    // The path comes from the first handle that needs it, and the file is read at most once per
    // process; an unreadable file leaves the bundle empty.
    static std::once_flag once;
    static QByteArray bundle;
    std::call_once(once, [handle] {
        char *path = nullptr;
        if (curl_easy_getinfo(handle, CURLINFO_CAINFO, &path) == CURLE_OK && path) {
            QFile file(QString::fromLocal8Bit(path));
            if (file.open(QIODevice::ReadOnly))
                bundle = file.readAll();
        }
    });
    return bundle;
}

} // namespace

bool prepare(CURL *handle, const QByteArray &scheme, const QString &host, int port, const QString &path,
             const MailConfig &config, QString *error)
{
    QString h = host.trimmed();
    if (h.isEmpty()) {
        *error = QStringLiteral("Servidor não informado");
        return false;
    }
    // An IPv6 literal such as ::1 becomes [::1], so its colons are not taken for the port.
    if (h.contains(QLatin1Char(':')) && !h.startsWith(QLatin1Char('[')))
        h = QLatin1Char('[') + h + QLatin1Char(']');

    CURLU *url = curl_url();
    const QByteArray portText = QByteArray::number(port);
    // The URL is built part by part through the CURLU API rather than by joining text. A port
    // outside 1..65535 fails here, as does a host the parser rejects.
    bool ok = curl_url_set(url, CURLUPART_SCHEME, scheme.constData(), 0) == CURLUE_OK &&
              curl_url_set(url, CURLUPART_HOST, h.toUtf8().constData(), 0) == CURLUE_OK && port > 0 &&
              port < 65536 && curl_url_set(url, CURLUPART_PORT, portText.constData(), 0) == CURLUE_OK;
    if (ok && !path.isEmpty())
        ok = curl_url_set(url, CURLUPART_PATH, (QLatin1Char('/') + path).toUtf8().constData(),
                          CURLU_URLENCODE) == CURLUE_OK;
    char *text = nullptr;
    if (ok)
        ok = curl_url_get(url, CURLUPART_URL, &text, 0) == CURLUE_OK;
    if (ok)
        curl_easy_setopt(handle, CURLOPT_URL, text);
    curl_free(text);
    curl_url_cleanup(url);
    if (!ok) {
        *error =
            QStringLiteral("Servidor ou porta inválidos: %1:%2").arg(MailMessage::headerSafe(host)).arg(port);
        return false;
    }

    // Only the requested scheme is allowed, timeouts use no signals, peer and host name are
    // verified, and nothing older than TLS 1.2 is accepted.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, scheme.constData());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(config.connectTimeoutSecs));
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(config.responseTimeoutSecs));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(config.transferTimeoutSecs));

    if (!config.extraCaFile.isEmpty()) {
        QFile file(config.extraCaFile);
        if (!file.open(QIODevice::ReadOnly)) {
            *error =
                QStringLiteral("Não foi possível ler o arquivo de certificados %1").arg(config.extraCaFile);
            return false;
        }
        // The blob takes the place of the system bundle, so it carries both.
        QByteArray blob = systemBundle(handle);
        blob += '\n';
        blob += file.readAll();
        // CURL_BLOB_COPY makes libcurl copy the bytes, so the local blob may go when prepare
        // returns.
        curl_blob b{blob.data(), size_t(blob.size()), CURL_BLOB_COPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &b);
    }
    return true;
}

MailResult classify(CURLcode code, const Conversation &conversation, const char *errorBuffer)
{
    if (code == CURLE_OK)
        return MailResult::success();
    // The reason is the server's last refusal; failing that, libcurl's error buffer, and failing
    // that, the generic text for the code.
    QString reason = conversation.lastRefusal();
    if (reason.isEmpty())
        reason =
            QString::fromUtf8(errorBuffer && *errorBuffer ? errorBuffer : curl_easy_strerror(code)).trimmed();
    // A failure before any command past the login, or an SMTP login refusal, is a connection
    // failure; any later failure is a send failure.
    const bool connect = !conversation.pastLogin() || conversation.refusalIsAuthentication();
    return MailResult::failure(connect ? MailResult::Status::ConnectFailed : MailResult::Status::SendFailed,
                               reason, int(code));
}

void setLogin(CURL *handle, const QString &user, const QString &password)
{
    QByteArray u = user.toUtf8();
    QByteArray p = password.toUtf8();
    curl_easy_setopt(handle, CURLOPT_USERNAME, u.constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, p.constData()); // libcurl keeps its own copy
    // The local UTF-8 bytes of the password are zeroed before they are released.
    p.fill('\0');
}

} // namespace mailcurl
