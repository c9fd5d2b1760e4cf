/*
 * Builds the SQL text for the inventory listings, one function per statement, each returning a
 * QString. Each statement binds :PARAM to the key of a parent row, and some also bind :CONTROLADOR
 * to the controller. The two entry queries share one SELECT prefix and one ORDER BY suffix from
 * the unnamed namespace. Each adds its own AND filter between them, so the prefix must end with a
 * space and keep its WHERE clause last.
 */
#include "ConsultasListagens.h"

namespace ConsultasListagens {

namespace {
// The entries of pillar-2 mapping rows of the controller, with their activity and area.
const char16_t *const SqlEntradas =
    u"SELECT L.TITULO_LOTEMAP, GA.NME_GRUPOAPOIO, P.ID_PROCESSO, P.TITULO_PROCESSO, P.RESP_PROCESSO, "
    u"P.DTACRI_PROCESSO, P.DTAVAL_PROCESSO, P.ORDEM "
    u"FROM mapeamentodados M "
    u"JOIN loteprocesso P ON P.ID_PROCESSO = M.ID_PROCESSO "
    u"JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H "
    u"LEFT JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP "
    u"LEFT JOIN grupoapoio GA ON GA.ID_GRUPOAPOIO = L.ID_GRUPOAPOIO "
    u"WHERE M.ID_GRUPO5W2H = 2 AND P.ID_CONTROLADOR = :CONTROLADOR ";
// Starts with a space so it can follow a filter that ends without one. M.ID_MD comes last so rows
// of the same activity and ORDEM keep a stable order.
const char16_t *const OrdemEntradas = u" ORDER BY L.TITULO_LOTEMAP, P.TITULO_PROCESSO, P.ORDEM, M.ID_MD";
} // namespace

QString SqlAtividadesDaArea()
{
    return QStringLiteral(
        "SELECT P.ID_PROCESSO, P.ORDEM, P.TITULO_PROCESSO, P.RESP_PROCESSO, P.DTACRI_PROCESSO, "
        "P.DTAEDI_PROCESSO, P.DTAVAL_PROCESSO, P.FINALIDADE_PROCESSO "
        "FROM loteprocesso P WHERE P.ID_LOTEMAP = :PARAM ORDER BY P.ORDEM, P.ID_PROCESSO");
}

QString SqlAreasDaAreaFuncional()
{
    return QStringLiteral("SELECT L.ID_LOTEMAP, L.ORDEM, L.TITULO_LOTEMAP, L.RESP_LOTEMAP, L.DTAEDI_LOTMAP, "
                          "L.DTAVAL_LOTMAP FROM lotemapeamento L WHERE L.ID_DEP = :PARAM "
                          "ORDER BY L.ORDEM, L.ID_LOTEMAP");
}

QString SqlCategoriasTitulares()
{
    return QStringLiteral("SELECT I.DESC_ITEM5W2H FROM mapeamentodados M "
                          "JOIN loteprocesso P ON P.ID_PROCESSO = M.ID_PROCESSO "
                          "JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H "
                          "WHERE M.ID_GRUPO5W2H = 2 AND P.ID_CONTROLADOR = :CONTROLADOR "
                          "AND I.DESC_ITEM5W2H IS NOT NULL "
                          "GROUP BY I.DESC_ITEM5W2H ORDER BY I.DESC_ITEM5W2H");
}

QString SqlEntradasCategoria()
{
    // The result is prefix, then filter, then suffix. With :PARAM bound to a category name, only
    // mapping rows whose pillar-2 item has exactly that description are returned, so several items
    // that share one name end up in one list.
    return QString::fromUtf16(SqlEntradas) + QStringLiteral("AND I.DESC_ITEM5W2H = :PARAM") +
           QString::fromUtf16(OrdemEntradas);
}

QString SqlEntradasItem()
{
    // Same shape as the category query but filtered by item id, so two items with equal
    // descriptions stay separate.
    return QString::fromUtf16(SqlEntradas) + QStringLiteral("AND M.ID_ITEM5W2H = :PARAM") +
           QString::fromUtf16(OrdemEntradas);
}

QString SqlItensTitulares()
{
    return QStringLiteral("SELECT I.ID_ITEM5W2H, I.DESC_ITEM5W2H FROM mapeamentodados M "
                          "JOIN loteprocesso P ON P.ID_PROCESSO = M.ID_PROCESSO "
                          "JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H "
                          "WHERE M.ID_GRUPO5W2H = 2 AND P.ID_CONTROLADOR = :CONTROLADOR "
                          "GROUP BY I.ID_ITEM5W2H, I.DESC_ITEM5W2H ORDER BY I.DESC_ITEM5W2H, I.ID_ITEM5W2H");
}

QString SqlBasesDaAtividade()
{
    return QStringLiteral("SELECT B.DESC_BL, X.LEICOMP_BLPROCESSO, X.DET_BLPROCESSO FROM blprocesso X "
                          "LEFT JOIN baseslegais B ON B.ID_BL = X.ID_BL WHERE X.ID_PROCESSO = :PARAM "
                          "ORDER BY B.DESC_BL, X.ID_BLPROCESSO");
}

} // namespace ConsultasListagens
