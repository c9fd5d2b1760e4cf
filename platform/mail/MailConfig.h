#pragma once
// How the program reaches mail servers, from the deployment settings: the key
// that opens stored passwords, an extra CA file and the timeouts. TLS is always
// verified: the peer's certificate must chain to the system's CA store or to a
// certificate of the extra CA file, and must name the host.

#include <QByteArray>
#include <QString>

struct MailConfig
{
    QByteArray sealKey;  // opens the sealed passwords of the accounts (Sigilo)
    QString extraCaFile; // PEM certificates trusted besides the system store; empty for none
    int connectTimeoutSecs = 20;
    int responseTimeoutSecs = 60;  // a server that says nothing for this long has failed
    int transferTimeoutSecs = 300; // a whole exchange, attachments included

    // The settings the program runs with; set once at start-up (and by tests).
    static MailConfig current();
    static void setCurrent(const MailConfig &config);
};
