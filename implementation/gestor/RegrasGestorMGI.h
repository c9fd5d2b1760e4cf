#pragma once
// The rules of a plan row as the manager shows it: its status text, whether
// its limit date shows in red, and its planned and actual days. In these rules
// an empty date counts as day 0 of the date system, 30/12/1899: an action in
// progress without a limit is late, and a limit without a start gives a very
// large number of planned days.

#include <QDate>
#include <QDateTime>
#include <QString>

// 30/12/1899, what an empty date counts as.
QDate DataZeroMGI();

// "ABERTO", "ANDAMENTO", "CONCLUÍDO", or "ATRASADO" when in progress (1) and
// today is after the limit.
QString StatusLinhaMGI(int status, const QDate &limite, const QDate &hoje);
// The limit shows in red from the limit day itself while the row is not concluded.
bool LimiteVencidoMGI(int status, const QDate &limite, const QDateTime &agora);
// Whole days from start to limit, plus 1.
qint64 DiasPrevistosMGI(const QDate &inicio, const QDate &limite);
// Whole days from start to completion, plus 1, once concluded (status 2 or
// more); 0 before.
qint64 DiasRealizadosMGI(int status, const QDate &inicio, const QDate &fim);
// The mark of a difference (realised minus planned): "▲" above, "▼" below, nothing at 0.
QString SetaMGI(qint64 diferenca);
