#pragma once
// Reading a mailbox over IMAP with TLS from the first byte (imaps), the
// certificate verified as for sending. One client keeps its connection between
// calls; use it from one thread at a time.
//
// Results: ConnectFailed when reaching the server, TLS or the login failed;
// SendFailed when a command after the login was refused.

#include "ContaEmail.h"
#include "MailConfig.h"
#include "MailResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class ImapClient
{
public:
    enum class Selection
    {
        All,
        Unseen
    };

    // Host, port (993 when none), user and sealed password come from the account.
    explicit ImapClient(const ContaEmail &conta, const MailConfig &config = MailConfig::current());
    ~ImapClient();
    ImapClient(const ImapClient &) = delete;
    ImapClient &operator=(const ImapClient &) = delete;

    // Connects, negotiates TLS and logs in: the mailbox test.
    MailResult login();

    // UIDs of the mailbox's messages, in the server's order.
    MailResult listUids(QList<quint32> *uids, Selection which = Selection::All,
                        const QString &mailbox = QStringLiteral("INBOX"));
    // The whole message as stored, whatever its size. It is read with
    // BODY.PEEK[], so it keeps its unseen state; setSeen() records that it was taken.
    MailResult fetch(quint32 uid, QByteArray *message, const QString &mailbox = QStringLiteral("INBOX"));
    MailResult setSeen(quint32 uid, bool seen = true, const QString &mailbox = QStringLiteral("INBOX"));
    // Stores a message in the mailbox; libcurl stores it marked seen.
    MailResult append(const QByteArray &message, const QString &mailbox = QStringLiteral("INBOX"));

private:
    struct Private;
    std::unique_ptr<Private> d;
};
