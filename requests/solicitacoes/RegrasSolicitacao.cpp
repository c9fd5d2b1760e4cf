/*
 * Implements the request rules declared in the header. It maps status numbers to texts and colour
 * pairs and results to texts, computes a Luhn check digit and the protocol built on it, and
 * computes the deadline. It also gives the lateness rule twice, in C++ and as SQL, plus the
 * origins list. The functions keep no state except the origins list, which is built once. Atrasada
 * and CondicaoAtrasada must stay in step: both leave out statuses 3 and 5 and require a deadline
 * strictly before today.
 */
#include "RegrasSolicitacao.h"

#include <QStringList>

namespace Solicitacao {

QString TextoStatus(int status)
{
    // A number outside the enum returns an empty QString.
    switch (status) {
    case Novo:
        return QStringLiteral("NOVO");
    case Autenticando:
        return QStringLiteral("AUTENTICANDO");
    case Rejeitado:
        return QStringLiteral("REJEITADO");
    case Andamento:
        return QStringLiteral("ANDAMENTO");
    case Concluido:
        return QStringLiteral("CONCLUIDO");
    default:
        return {};
    }
}

QPair<QColor, QColor> CoresStatus(int status)
{
    // The default case returns two default-constructed QColor values, which are invalid.
    switch (status) {
    case Novo:
        return {QColor(0xDFDFDF), QColor(0x969696)};
    case Autenticando:
        return {QColor(0xFFE8DD), QColor(0xFF8040)};
    case Rejeitado:
        return {QColor(0xFFC1C1), QColor(0xFF0000)};
    case Andamento:
        return {QColor(0xFFFFD2), QColor(0x808000)};
    case Concluido:
        return {QColor(0xE8FFEE), QColor(0x00FF40)};
    default:
        return {};
    }
}

QString TextoResultado(int resultado)
{
    return resultado == Atendida ? QStringLiteral("ATENDIDA") : QStringLiteral("NÃO ATENDIDA");
}

int Mod10(const QString &digitos)
{
    int soma = 0;
    // The rightmost digit is doubled first, which is the Luhn form used to compute a digit that is
    // then appended.
    bool dobra = true;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        // A non-digit is skipped without flipping dobra, so it does not shift the doubling.
        if (!c.isDigit())
            continue;
        int d = c.digitValue();
        if (dobra) {
            d *= 2;
            // Taking 9 off equals adding the product's digits: 7 doubled is 14, which gives 5.
            if (d >= 10)
                d -= 9;
        }
        soma += d;
        dobra = !dobra;
    }
    // For "12", the 2 is doubled to 4 and the 1 is kept, so soma is 5 and the digit is 5. A soma
    // that is a multiple of 10 gives 0 through the outer % 10.
    return (10 - soma % 10) % 10;
}

QString Protocolo(const QDate &pedido, qlonglong id)
{
    // For a request on 10/03/2026 with id 42 the body is "202603000042". Its doubled digits sum to
    // 13 and the rest to 8, 21 in all, so the check digit is 9 and the protocol is
    // "2026030000429".
    const QString corpo = QStringLiteral("%1%2%3")
                              .arg(pedido.year(), 4, 10, QLatin1Char('0'))
                              .arg(pedido.month(), 2, 10, QLatin1Char('0'))
                              .arg(id, 6, 10, QLatin1Char('0'));
    return corpo + QString::number(Mod10(corpo));
}

QString ProtocoloExibido(const QString &protocolo)
{
    return QStringLiteral("ID-") + protocolo;
}

QDate Prazo(const QDate &pedido, const QVariant &prazoDias)
{
    // A null QVariant gives no extra days, so the deadline is the request date itself.
    return pedido.addDays(prazoDias.isNull() ? 0 : prazoDias.toInt());
}

bool Atrasada(int status, const QDate &limite, const QDate &hoje)
{
    // An invalid deadline is never late, and a deadline equal to today is not late.
    return status != Rejeitado && status != Concluido && limite.isValid() && limite < hoje;
}

QString CondicaoAtrasada()
{
    // 3 and 5 are Rejeitado and Concluido. DATE() drops the time of the deadline so the comparison
    // is by day, like the QDate comparison in Atrasada.
    return QStringLiteral("STATUS_SOLICITACAO <> 3 AND STATUS_SOLICITACAO <> 5 "
                          "AND DATE(DTALIM_SOLICITACAO) < CAST(:HOJE AS DATE)");
}

// Open means no closing date. Deadline 10/03, today 15/03, status 4, open: DIAS_PARA_LIMITE -5,
// DIAS_ATRASO 5, 'ABERTO (VENCIDO)'. Requested 01/03 and closed 12/03: DIAS_PARA_RESPONDER 11,
// DIAS_ATRASO 2, 'CONCLUÍDO COM ATRASO'. Status 3 gives NULLs and 'REJEITADO', and IFNULL makes a
// NULL status count as not rejected.
QString ColunasCalculadas()
{
    // Open means without a closing date, whatever the status.
    return QStringLiteral(
        "CASE WHEN IFNULL(S.STATUS_SOLICITACAO, 0) <> 3 AND S.DTAENC_SOLICITACAO IS NULL "
        "THEN DATEDIFF(S.DTALIM_SOLICITACAO, CAST(:HOJE AS DATE)) END AS DIAS_PARA_LIMITE, "
        "CASE WHEN IFNULL(S.STATUS_SOLICITACAO, 0) <> 3 AND S.DTAENC_SOLICITACAO IS NOT NULL "
        "THEN DATEDIFF(S.DTAENC_SOLICITACAO, S.DTAPED_SOLICITACAO) END AS DIAS_PARA_RESPONDER, "
        "CASE WHEN S.STATUS_SOLICITACAO = 3 THEN NULL "
        "WHEN S.DTAENC_SOLICITACAO IS NOT NULL AND DATE(S.DTAENC_SOLICITACAO) > DATE(S.DTALIM_SOLICITACAO) "
        "THEN DATEDIFF(S.DTAENC_SOLICITACAO, S.DTALIM_SOLICITACAO) "
        "WHEN S.DTAENC_SOLICITACAO IS NULL AND DATE(S.DTALIM_SOLICITACAO) < CAST(:HOJE AS DATE) "
        "THEN DATEDIFF(CAST(:HOJE AS DATE), S.DTALIM_SOLICITACAO) ELSE 0 END AS DIAS_ATRASO, "
        "CASE WHEN S.STATUS_SOLICITACAO = 3 THEN 'REJEITADO' "
        "WHEN S.DTAENC_SOLICITACAO IS NULL AND DATE(S.DTALIM_SOLICITACAO) < CAST(:HOJE AS DATE) "
        "THEN 'ABERTO (VENCIDO)' "
        "WHEN S.DTAENC_SOLICITACAO IS NULL THEN 'ABERTO' "
        "WHEN DATE(S.DTAENC_SOLICITACAO) > DATE(S.DTALIM_SOLICITACAO) THEN 'CONCLUÍDO COM ATRASO' "
        "ELSE 'CONCLUÍDO' END AS STATUS_ATENDIMENTO");
}

const QStringList &Origens()
{
    // A function-local static, built on the first call and then handed out by reference in this
    // order.
    static const QStringList lista{QStringLiteral("E-MAIL"),   QStringLiteral("SITE"),
                                   QStringLiteral("APP"),      QStringLiteral("TELEFONE"),
                                   QStringLiteral("CORREIOS"), QStringLiteral("PESSOAL"),
                                   QStringLiteral("OUTROS")};
    return lista;
}

} // namespace Solicitacao
