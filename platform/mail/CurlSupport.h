#pragma once
// libcurl plumbing shared by the SMTP and IMAP sides (not part of the library's
// interface).

#include "MailConfig.h"
#include "MailResult.h"

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <functional>

namespace mailcurl {

void ensureInit();

class Easy
{
public:
    Easy();
    ~Easy();
    Easy(const Easy &) = delete;
    Easy &operator=(const Easy &) = delete;
    CURL *get() const { return m_handle; }
    // Forgets the previous transfer's options (the connection stays cached).
    void reset();

private:
    CURL *m_handle;
};

class StringList
{
public:
    StringList() = default;
    ~StringList();
    StringList(const StringList &) = delete;
    StringList &operator=(const StringList &) = delete;
    void append(const QByteArray &text);
    curl_slist *get() const { return m_list; }

private:
    curl_slist *m_list = nullptr;
};

// Watches the protocol conversation through libcurl's debug hook: notes when
// the client has gone past the login, and keeps the last reply line of the
// server for the error text. What the client sends is looked at, never kept
// (the login carries the password).
class Conversation
{
public:
    enum class Protocol
    {
        Smtp,
        Imap
    };
    explicit Conversation(Protocol protocol) : m_protocol(protocol) {}
    void attach(CURL *handle);

    bool pastLogin() const { return m_pastLogin; }
    // The server's reply to the command that failed (SMTP 4xx/5xx, IMAP
    // NO/BAD), if the exchange ended on one.
    QString lastRefusal() const;
    // SMTP replies that mean the login itself was refused or missing.
    bool refusalIsAuthentication() const;
    // Each transfer on a reused connection starts logged in already.
    void resetForReuse()
    {
        m_pastLogin = false;
        m_closing = false;
        m_lastRefusal.clear();
    }

private:
    static int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *self);
    void clientLine(const QByteArray &line);
    void serverLine(const QByteArray &line);

    Protocol m_protocol;
    bool m_pastLogin = false;
    bool m_closing = false;
    QByteArray m_lastRefusal;
};

// Sets the URL (scheme://host:port/path, built safely from its parts), TLS
// verification with the extra CA file, the timeouts and the protocols allowed.
// On a bad host or an unreadable CA file returns false with the reason.
bool prepare(CURL *handle, const QByteArray &scheme, const QString &host, int port, const QString &path,
             const MailConfig &config, QString *error);

// The result of a finished transfer.
MailResult classify(CURLcode code, const Conversation &conversation, const char *errorBuffer);

// Puts user and password on the handle.
void setLogin(CURL *handle, const QString &user, const QString &password);

} // namespace mailcurl
