#pragma once
// The request log (LOG_SOLICITACAO): text whose lines end in a single CR (no
// LF). An event line is the moment as dd/mm/yyyy hh:mm:ss followed at once by
// the event's text. Each step appends its lines to the log as stored (only a new
// request's first save starts it afresh); an extension's reason goes in as typed.
// The moment defaults to Clock::now().

#include <QDate>
#include <QDateTime>
#include <QString>

namespace LogSolicitacao {

inline const QString FIM = QStringLiteral("*******>>> FIM DO LOG <<<**************");
inline const QString ENCERRAMENTO = QStringLiteral("ENCERRAMENTO DAS TRANSAÇÕES DA SOLICITAÇÃO");

// A new request: the opening line and the registration event.
QString Novo(const QDateTime &quando = {});
// The authentication e-mail sent.
QString Autenticacao(const QString &log, const QDateTime &quando = {});
// The authentication confirmed: two events.
QString Confirmacao(const QString &log, const QDateTime &quando = {});
// Rejected for lack of authentication: two events, the closing line and the
// end mark, with no CR after it.
QString Rejeicao(const QString &log, const QDateTime &quando = {});
// Reopened by the DPO: an empty line and two events.
QString Reabertura(const QString &log, const QDateTime &quando = {});
// An extension: its event, the old and the new deadline and the reason.
QString Prorrogacao(const QString &log, const QDate &anterior, const QDate &nova, const QString &motivo,
                    const QDateTime &quando = {});
// The closing: its event, the result, the closing line and the end mark.
QString Encerramento(const QString &log, int resultado, const QDateTime &quando = {});
// The answer e-mail sent or failed.
QString RespostaEnviada(const QString &log);
QString RespostaNaoEnviada(const QString &log);

} // namespace LogSolicitacao
