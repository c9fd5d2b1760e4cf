/*
 * Implements the plan-row rules, each putting DataZeroMGI in place of an invalid date before
 * comparing or counting.
 */
#include "RegrasGestorMGI.h"

namespace {

QDate ouZero(const QDate &d)
{
    return d.isValid() ? d : DataZeroMGI();
}

} // namespace

QDate DataZeroMGI()
{
    return QDate(1899, 12, 30);
}

QString StatusLinhaMGI(int status, const QDate &limite, const QDate &hoje)
{
    if (status == 1)
        return hoje > ouZero(limite) ? QStringLiteral("ATRASADO") : QStringLiteral("ANDAMENTO");
    if (status == 2)
        return QStringLiteral("CONCLUÍDO");
    return QStringLiteral("ABERTO");
}

bool LimiteVencidoMGI(int status, const QDate &limite, const QDateTime &agora)
{
    // Compares with midnight at the start of the limit day, so any moment on that day already
    // counts as past.
    return status < 2 && agora > QDateTime(ouZero(limite), QTime(0, 0));
}

qint64 DiasPrevistosMGI(const QDate &inicio, const QDate &limite)
{
    // For example, start 01/03 and limit 03/03 give 2 + 1 = 3, and equal dates give 1.
    return ouZero(inicio).daysTo(ouZero(limite)) + 1;
}

qint64 DiasRealizadosMGI(int status, const QDate &inicio, const QDate &fim)
{
    return status >= 2 ? ouZero(inicio).daysTo(ouZero(fim)) + 1 : 0;
}

QString SetaMGI(qint64 diferenca)
{
    return diferenca > 0 ? QStringLiteral("▲") : diferenca < 0 ? QStringLiteral("▼") : QString();
}
