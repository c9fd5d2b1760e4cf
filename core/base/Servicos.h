#pragma once
// What every screen reaches instead of the main window's members: the
// organisation and central connections and the audit log as one free call.
// Connection settings come from ParametrosConexao.
//
//   Dataset *qry = Servicos::novoDataset(this);
//   RegistrarLog(LOG_GED, QStringLiteral("Entrou no Gestor de Documentos"));

#include <QString>

class Connection;
class Dataset;
class QObject;

namespace Servicos {

// The organisation connection (every dataset of organisation data) and the
// central directory connection. nullptr before the main window made them.
Connection *conexao();
Connection *conexaoCentral();
// A dataset of the organisation's data: it reads through whichever
// organisation connection is current when it opens, so no screen points its
// datasets at the connection by hand.
Dataset *novoDataset(QObject *parent);
// The same on the central directory connection.
Dataset *novoDatasetCentral(QObject *parent);
// Set by the main window when it creates its connections (nullptr when they go).
void definirConexoes(Connection *organizacao, Connection *central);

} // namespace Servicos

// Writes an audit entry for the logged-in user on the organisation connection
// (TfrmRepositorio::Registrar): false, with why in motivo, when it could not be
// written. A screen's action carries on either way.
bool RegistrarLog(const QString &acao, const QString &detalhe, QString *motivo = nullptr);
