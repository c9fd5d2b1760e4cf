#pragma once
// The request log (LOG_SOLICITACAO): Windows-1252 text whose lines end in a
// single CR (no LF). An event line is the moment as dd/mm/yyyy hh:mm:ss
// followed at once by the event's text. Each step appends its lines to the log
// as stored (only a new request's first save starts it afresh); characters the
// code page lacks become "?". The moment defaults to Clock::now().

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace LogSolicitacao {

inline const QString FIM = QStringLiteral("*******>>> FIM DO LOG <<<**************");
inline const QString ENCERRAMENTO = QStringLiteral("ENCERRAMENTO DAS TRANSAÇÕES DA SOLICITAÇÃO");

// A new request: the opening line and the registration event.
QByteArray Novo(const QDateTime &quando = {});
// The authentication e-mail sent.
QByteArray Autenticacao(const QByteArray &log, const QDateTime &quando = {});
// The authentication confirmed: two events.
QByteArray Confirmacao(const QByteArray &log, const QDateTime &quando = {});
// Rejected for lack of authentication: two events, the closing line and the
// end mark, with no CR after it.
QByteArray Rejeicao(const QByteArray &log, const QDateTime &quando = {});
// Reopened by the DPO: an empty line and two events.
QByteArray Reabertura(const QByteArray &log, const QDateTime &quando = {});
// An extension: its event, the old and the new deadline and the reason.
QByteArray Prorrogacao(const QByteArray &log, const QDate &anterior, const QDate &nova, const QString &motivo,
                       const QDateTime &quando = {});
// The closing: its event, the result, the closing line and the end mark.
QByteArray Encerramento(const QByteArray &log, int resultado, const QDateTime &quando = {});
// The answer e-mail sent or failed.
QByteArray RespostaEnviada(const QByteArray &log);
QByteArray RespostaNaoEnviada(const QByteArray &log);

// The log as text (Windows-1252 decoded; lines still end in CR).
QString Texto(const QByteArray &log);

} // namespace LogSolicitacao
