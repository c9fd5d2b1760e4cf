#pragma once
// Creates, on a database server, the central directory database and an
// organisation database with its first global administrator. Running it again
// on a provisioned server changes nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

struct PedidoProvisao
{
    QString bancoCentral = QStringLiteral("privantogestor");
    QString bancoOrganizacao = QStringLiteral("privanto_demo");
    QString nomeOrganizacao = QStringLiteral("ORGANIZAÇÃO DE DEMONSTRAÇÃO");
    QString cnpjcpf;         // of the organisation, digits
    QString hostOrganizacao; // host recorded for the organisation database; the server's when empty
    QString loginAdmin = QStringLiteral("admin@privanto.local");
    QString nomeAdmin = QStringLiteral("ADMINISTRADOR");
    QString senhaAdmin; // generated when empty
};

struct ResultadoProvisao
{
    bool ok = false;
    QString erro;
    QStringList feitos;  // what this run created, in order
    QString senhaGerada; // the administrator's password when this run generated it (show it once)
    int idCliente = 0;
    bool mudou() const { return !feitos.isEmpty(); }
};

// servidor: an open connection to the server with an account that may create
// databases. Its default database is changed along the way.
ResultadoProvisao Provisionar(Connection &servidor, const PedidoProvisao &pedido);

// The organisation's assistant settings in its central account (the `cliente`
// row of the organisation database bancoOrganizacao). Only the values given
// change; the key is stored sealed with chaveSigilo, never in the clear.
struct PedidoAssistente
{
    QString bancoCentral = QStringLiteral("privantogestor");
    QString bancoOrganizacao = QStringLiteral("privanto_demo");
    std::optional<QString> endereco; // BASEURLAPI_CLIENTE
    std::optional<QString> modelo;   // MODELOAPI_CLIENTE
    std::optional<QString> chave;    // the key itself; CHAVEAPI_CLIENTE gets it sealed
    QByteArray chaveSigilo;          // the installation's sealing key (needed with chave)
};

// What changed, for the administrator (never the key); an error leaves the row as it was.
struct ResultadoAssistente
{
    bool ok = false;
    QString erro;
    QStringList feitos;
};

ResultadoAssistente GravarAssistente(Connection &servidor, const PedidoAssistente &pedido);
