#pragma once
// Connection parameters made from the deployment settings (Configuracao).

#include "Connection.h"

namespace ParametrosConexao {
// The central directory database: its own server settings when given, else
// the organisation server's; the organisation account.
ConnectionParams central();
} // namespace ParametrosConexao
