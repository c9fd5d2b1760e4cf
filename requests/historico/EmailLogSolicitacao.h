#pragma once
// The request log PDF mailed to the data subject through the request mailbox:
// the log report written into a private temporary folder of its own (so that
// two sendings never share a file) under "PRIVANTO_LOG_DSAR" + the controller's
// id + a number from 0 to 9999 + ".PDF", attached to the log message, then
// removed whatever became of the sending.

#include <QObject>
#include <QString>

#include <functional>

namespace EmailLogSolicitacao {

QString NomeArquivo(int idControlador);

// Writes the PDF of the request's log and mails it off the user-interface
// thread; shows how it went ("... enviada com sucesso", or the failure) and
// then runs `fim` (not at all when `contexto` goes first; the file is removed
// all the same). A report that cannot be written is shown and nothing is sent.
void Enviar(int idSolicitacao, int idControlador, QObject *contexto, std::function<void()> fim);

} // namespace EmailLogSolicitacao
