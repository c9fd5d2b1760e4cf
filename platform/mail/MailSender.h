#pragma once
// Sending a message through an account over SMTP: port 465 speaks TLS from the
// first byte, any other port must upgrade with STARTTLS (a server that does not
// offer it is refused). The server's certificate is always verified (see
// MailConfig). The password is opened from the account's sealed text just
// before use and is never logged or put into a result.
//
// sendNow() blocks; send() renders the message at once on the calling thread
// (attachments are read then, so the caller may delete them when the result
// arrives), talks to the server on a worker thread and hands the result to the
// callback on the thread of the context object, through its event loop.

#include "ContaEmail.h"
#include "MailConfig.h"
#include "MailMessage.h"
#include "MailResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;

class MailSender
{
public:
    using Callback = std::function<void(const MailResult &)>;

    // Connects, logs in and sends. A message without a recipient, or whose
    // sender or a recipient is not a valid address, is refused as a send
    // failure once connection and login have been shown to work (a connection
    // problem is reported first, as it would be by the server).
    static MailResult sendNow(const ContaEmail &conta, const MailMessage &message,
                              const MailConfig &config = MailConfig::current());
    // Connects, negotiates TLS and logs in; sends nothing.
    static MailResult testConnection(const ContaEmail &conta,
                                     const MailConfig &config = MailConfig::current());

    // The same, off the calling thread. `done` runs on `context`'s thread, and
    // not at all when `context` is destroyed first. `context` must live on the
    // calling thread.
    static void send(const ContaEmail &conta, const MailMessage &message, QObject *context, Callback done,
                     const MailConfig &config = MailConfig::current());
    static void testConnection(const ContaEmail &conta, QObject *context, Callback done,
                               const MailConfig &config = MailConfig::current());

    // What talks to the server. The program uses libcurl; tests of screens may
    // put a recorder or a failing stand-in here (called from worker threads
    // too, so it must be thread-safe). nullptr restores libcurl.
    class Transport
    {
    public:
        virtual ~Transport() = default;
        virtual MailResult send(const ContaEmail &conta, const QString &from, const QStringList &recipients,
                                const QByteArray &rendered, const MailConfig &config) = 0;
        virtual MailResult testConnection(const ContaEmail &conta, const MailConfig &config) = 0;
    };
    static void setTransport(std::shared_ptr<Transport> transport);
};
