#pragma once
// The questionnaire page of a respondent, written to
// form_diagnostico/diag_<controller, four digits>/diag_<name>.html under the
// per-user data folder, and the invitation that carries it: from the central
// sending account ("Não Responder: " + the controller's name), subject
// "Participação no Diagnóstico de Maturidade", the controller's questionnaire
// text followed by the respondent's access code, the page attached.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "ContaEmail.h"
#include "MailMessage.h"

class Connection;

namespace ConviteRespondente {

// The folder of the controller's pages (created when missing).
QString Pasta(int idControlador);

// Writes the respondent's page whole (an existing one is replaced); returns
// its path, or empty with erro.
QString EscreverPagina(Connection &conexao, int idRespondente, QString *erro = nullptr);

// The body lines after the message's opening blank line.
QStringList Corpo(const QString &textoQuestionario, const QString &controlador, const QString &codigo);
MailMessage Mensagem(const ContaEmail &conta, const QString &para, const QStringList &corpo,
                     const QString &anexo);

// Writes the page and sends the invitation with the respondent's code, off the
// user-interface thread; then shows "Diagnóstico enviado com sucesso!" or the
// connection or sending warning. `fim` runs with whether it went out.
void Enviar(int idRespondente, const QString &codigo, QObject *contexto, std::function<void(bool)> fim = {});

} // namespace ConviteRespondente
