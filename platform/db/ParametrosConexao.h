#pragma once
// Connection parameters made from the deployment settings (Configuracao).

#include "Connection.h"

namespace ParametrosConexao {
// The organisation server on database banco (empty: the database of the settings).
ConnectionParams organizacao(const QString &banco = {});
// The central directory database: its own server settings when given, else
// the organisation server's; the organisation account.
ConnectionParams central();
} // namespace ParametrosConexao
