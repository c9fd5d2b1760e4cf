#pragma once
// Connection parameters made from the deployment settings (Configuracao).

#include "Connection.h"

namespace ParametrosConexao {
// The organisation server on database banco (empty: the database of the settings).
ConnectionParams organizacao(const QString &banco = {});
// The central directory database: its own server settings when given, else
// the organisation server's; the organisation account.
ConnectionParams central();
// Why the settings name no server the program could connect to (a list of
// servers mistyped or of separators alone in banco/host or central/host),
// naming the setting; empty when they do.
QString erroConfiguracao();
} // namespace ParametrosConexao
