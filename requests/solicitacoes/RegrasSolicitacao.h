#pragma once
// The rules of a data-subject request (a row of solicitacaotitular): its five
// statuses and their texts, the protocol number with its check digit, the
// deadline, and the lateness rules. No widgets here: the manager, the editor,
// the e-mails and the listings call these.
//
// Lateness has two forms that agree on "today" (Clock::today()):
//   - per row, evaluated by the server on every open of the list: the four
//     computed columns of ColunasCalculadas(), today bound as :HOJE;
//   - the summary rule of the "ATRASADAS" filter and counter: status neither 3
//     nor 5 and the deadline before today (Atrasada, CondicaoAtrasada). A
//     deadline equal to today is not late.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVariant>

namespace Solicitacao {

enum Status
{
    Novo = 1,
    Autenticando = 2,
    Rejeitado = 3,
    Andamento = 4,
    Concluido = 5,
};

// "NOVO", "AUTENTICANDO", "REJEITADO", "ANDAMENTO", "CONCLUIDO"; empty for any
// other number.
QString TextoStatus(int status);
// The colours of a status in the list and the listings: background, then
// text; both invalid for any other number.
QPair<QColor, QColor> CoresStatus(int status);

// RESULT_SOLICITACAO: 0 attended, 1 not attended.
enum Resultado
{
    Atendida = 0,
    NaoAtendida = 1,
};
// "ATENDIDA" or "NÃO ATENDIDA".
QString TextoResultado(int resultado);

// The Luhn check digit of a string of digits (rightmost digit doubled first).
// Characters that are not digits are ignored.
int Mod10(const QString &digitos);

// The protocol number: year and month of the request date, the id padded with
// zeros to six digits (a longer id stays whole), and the check digit of those.
QString Protocolo(const QDate &pedido, qlonglong id);
// As people see it: "ID-" + the protocol.
QString ProtocoloExibido(const QString &protocolo);

// The deadline: the date of the request plus the right's answer time in days
// (PRAZO_DT; none counts as 0).
QDate Prazo(const QDate &pedido, const QVariant &prazoDias);

// A late request for the filter and the counter.
bool Atrasada(int status, const QDate &limite, const QDate &hoje);
// The same rule in SQL over solicitacaotitular (alias-free column names), today
// bound as :HOJE.
QString CondicaoAtrasada();

// The four computed columns DIAS_PARA_LIMITE, DIAS_PARA_RESPONDER, DIAS_ATRASO
// and STATUS_ATENDIMENTO as a select list over the alias `S`, today bound as
// :HOJE.
QString ColunasCalculadas();

// "E-MAIL", "SITE", "APP", "TELEFONE", "CORREIOS", "PESSOAL", "OUTROS".
const QStringList &Origens();

} // namespace Solicitacao
