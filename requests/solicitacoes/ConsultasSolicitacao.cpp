/*
 * Builds the SQL text for the request screens and reports, and counts requests by status. Every
 * query filters by a named controller or licensee parameter that the caller binds. TotalizarStatus
 * runs one COUNT per status condition plus an average closing time, and gives up on the whole set
 * if any query fails.
 */
#include "ConsultasSolicitacao.h"

#include "Connection.h"
#include "RegrasSolicitacao.h"

#include <QVariantMap>

#include <cmath>

namespace Solicitacao {

QString SqlLista()
{
    // The calculated columns from ColunasCalculadas follow every column of the request table.
    return QStringLiteral("SELECT S.*, ") + ColunasCalculadas() +
           QStringLiteral(" FROM solicitacaotitular S WHERE S.ID_CONTROLADOR = :ID_CONTROLADOR");
}

QString SqlListaPorEmail()
{
    // LIKE lets the caller's :EMAIL carry wildcards; without them, it matches the address exactly.
    return SqlLista() + QStringLiteral(" AND S.EMAIL_SOLICITACAO LIKE :EMAIL");
}

// One row for request :ID. The LEFT JOINs keep the row, with CATEGORIA or DIREITO NULL, when its
// category or right row is missing.
QString SqlSolicitacaoDetalhada()
{
    // The category and the right whole: the log paper and the mails to the
    // data subject print them as stored.
    return QStringLiteral("SELECT S.*, I.DESC_ITEM5W2H AS CATEGORIA, D.DESC_DT AS DIREITO "
                          "FROM solicitacaotitular S "
                          "LEFT JOIN item5w2h I ON I.ID_ITEM5W2H = S.ID_TITULAR "
                          "LEFT JOIN direitostitular D ON D.ID_DT = S.ID_DT "
                          "WHERE S.ID_SOLICITACAO = :ID");
}

QString SqlDireitos()
{
    // The licensee's rights, in alphabetical order of description.
    return QStringLiteral(
        "SELECT * FROM direitostitular WHERE ID_LICENCIADO = :ID_LICENCIADO ORDER BY DESC_DT");
}

QString SqlCategoriasTitular()
{
    return QStringLiteral("SELECT DESC_ITEM5W2H, ID_ITEM5W2H FROM item5w2h "
                          "WHERE ID_GRUPO5W2H = 2 AND ID_LICENCIADO = :ID_LICENCIADO");
}

QString SqlCategoriasMapeadas()
{
    // One row per distinct category, subgroup and support-group combination, with TOTAL counting
    // its mapping rows. Areas with no support group still appear, with NULL group columns.
    return QStringLiteral(
        "SELECT COUNT(*) AS TOTAL, SG.DESC_SUBGRUPO5W2H, SG.ID_SUBGRUPO5W2H, I.DESC_ITEM5W2H, I.ID_ITEM5W2H, "
        "GA.ID_GRUPOAPOIO, GA.NME_GRUPOAPOIO, GA.EMAIL_GRUPOAPOIO "
        "FROM mapeamentodados MD "
        "JOIN loteprocesso LP ON LP.ID_PROCESSO = MD.ID_PROCESSO "
        "LEFT JOIN item5w2h I ON I.ID_ITEM5W2H = MD.ID_ITEM5W2H "
        "LEFT JOIN subgrupo5w2h SG ON SG.ID_SUBGRUPO5W2H = MD.ID_SUBGRUPO5W2H "
        "LEFT JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP "
        "LEFT JOIN grupoapoio GA ON GA.ID_GRUPOAPOIO = LM.ID_GRUPOAPOIO "
        "WHERE MD.ID_GRUPO5W2H = 2 AND LP.ID_CONTROLADOR = :ID_CONTROLADOR "
        "GROUP BY SG.DESC_SUBGRUPO5W2H, SG.ID_SUBGRUPO5W2H, I.DESC_ITEM5W2H, I.ID_ITEM5W2H, "
        "GA.ID_GRUPOAPOIO, GA.NME_GRUPOAPOIO, GA.EMAIL_GRUPOAPOIO "
        "ORDER BY I.DESC_ITEM5W2H, SG.DESC_SUBGRUPO5W2H, GA.NME_GRUPOAPOIO");
}

QString SqlResponsaveis()
{
    // Support groups sharing a name merge into one row, carrying the smallest ID and the smallest
    // e-mail of that name.
    return QStringLiteral(
        "SELECT MIN(GA.ID_GRUPOAPOIO) AS ID_GRUPOAPOIO, GA.NME_GRUPOAPOIO, MIN(GA.EMAIL_GRUPOAPOIO) AS "
        "EMAIL_GRUPOAPOIO FROM grupoapoio GA JOIN lotemapeamento LM ON LM.ID_GRUPOAPOIO = GA.ID_GRUPOAPOIO "
        "WHERE LM.ID_CONTROLADOR = :ID_CONTROLADOR GROUP BY GA.NME_GRUPOAPOIO ORDER BY GA.NME_GRUPOAPOIO");
}

int ArredondarPar(double valor)
{
    // In the default rounding mode, halves round to even: 2.5 gives 2, 3.5 gives 4.
    return int(std::nearbyint(valor));
}

std::optional<Totais> TotalizarStatus(Connection &conn, int controlador, const QDate &hoje)
{
    // HOJE is bound only for conditions that mention :HOJE, so the other queries get just :C.
    const QVariantMap p{{QStringLiteral("C"), controlador}, {QStringLiteral("HOJE"), hoje}};
    bool ok = true;
    // Each count is its own query. Any invalid result turns ok false, which later makes the whole
    // result empty.
    auto contar = [&](const QString &condicao) {
        const QVariant v = conn.scalar(
            QStringLiteral("SELECT COUNT(*) FROM solicitacaotitular WHERE ID_CONTROLADOR = :C") +
                (condicao.isEmpty() ? QString() : QStringLiteral(" AND ") + condicao),
            condicao.contains(QStringLiteral(":HOJE")) ? p : QVariantMap{{QStringLiteral("C"), controlador}});
        ok = ok && v.isValid();
        return v.toInt();
    };
    Totais t;
    // An empty condition counts every request of the controller.
    t.total = contar({});
    t.novas = contar(QStringLiteral("STATUS_SOLICITACAO = 1"));
    t.atendidas = contar(QStringLiteral("STATUS_SOLICITACAO = 5 AND RESULT_SOLICITACAO = 0"));
    t.naoAtendidas = contar(QStringLiteral("STATUS_SOLICITACAO = 5 AND RESULT_SOLICITACAO = 1"));
    t.andamento = contar(QStringLiteral("STATUS_SOLICITACAO = 4"));
    t.atrasadas = contar(CondicaoAtrasada());
    t.rejeitado = contar(QStringLiteral("STATUS_SOLICITACAO = 3"));
    // The average, in days, between request date and closing date, over closed requests only
    // (status 5).
    const auto media = conn.row(
        QStringLiteral("SELECT COUNT(*) AS N, AVG(DATEDIFF(DTAENC_SOLICITACAO, DTAPED_SOLICITACAO)) AS M "
                       "FROM solicitacaotitular WHERE ID_CONTROLADOR = :C AND STATUS_SOLICITACAO = 5"),
        {{QStringLiteral("C"), controlador}});
    // A single failed count or a failed average returns nothing rather than partial totals.
    if (!ok || !media)
        return std::nullopt;
    const QVariant m = media->value(QStringLiteral("M"));
    // AVG is NULL when no request is closed, which gives 0; an average of 2.5 days gives 2.
    t.prazoMedio = m.isNull() ? 0 : ArredondarPar(m.toDouble());
    return t;
}

} // namespace Solicitacao
