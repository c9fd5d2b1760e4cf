#pragma once
// The demonstration's outgoing mail: every account the program sends through
// (the central sending account, each controller's mail account and the sending
// side of its request mailbox) set to one local SMTP server, so that every mail
// of the demonstration can be read where that server keeps it. The password is
// stored sealed with the installation's key, as the mail settings window stores
// it. Accounts already set are left as they are.

#include <QByteArray>
#include <QString>
#include <QStringList>

class Connection;

struct PedidoCorreioDemo
{
    QString bancoCentral = QStringLiteral("privantogestor");
    QString bancoOrganizacao = QStringLiteral("privanto_demo");
    QString host = QStringLiteral("127.0.0.1");
    int porta = 0;
    QString usuario; // also the From address of the controller's accounts
    QString senha;
    QByteArray chaveSigilo; // the installation's sealing key
};

struct ResultadoCorreioDemo
{
    bool ok = false;
    QString erro;
    QStringList feitos; // the accounts set by this run
};

ResultadoCorreioDemo GravarCorreioDemo(Connection &servidor, const PedidoCorreioDemo &pedido);
