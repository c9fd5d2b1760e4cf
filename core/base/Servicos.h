#pragma once
// What every screen reaches instead of the main window's members: the
// organisation and central connections, the connection settings built from the
// deployment settings, and the audit log as one free call.
//
//   Dataset *qry = new Dataset(Servicos::conexao(), this);
//   RegistrarLog(LOG_GED, QStringLiteral("Entrou no Gestor de Documentos"));

#include <QString>

class Connection;
struct ConnectionParams;

namespace Servicos {

// The organisation connection (every dataset of organisation data) and the
// central directory connection. nullptr before the main window made them.
Connection *conexao();
Connection *conexaoCentral();
// Set by the main window when it creates its connections (nullptr when they go).
void definirConexoes(Connection *organizacao, Connection *central);

// The organisation server of the deployment settings, on database banco
// (empty: the database named there).
ConnectionParams parametrosOrganizacao(const QString &banco = {});
// The central directory server: its own host/port/socket when set, else the
// organisation server's.
ConnectionParams parametrosCentral();

} // namespace Servicos

// Writes an audit entry for the logged-in user on the organisation connection;
// errors are ignored, as every audit write is.
void RegistrarLog(const QString &acao, const QString &detalhe);
