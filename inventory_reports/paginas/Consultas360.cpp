/*
 * Builds and runs the queries behind the 360-degree diagrams. SqlDiagrama360 picks the SQL for a
 * Diagrama360; AbrirConsulta360 binds the controller, and for the mapping diagrams the pillar and
 * item, then opens it; LigacoesDaConsulta360 turns each row into a Ligacao360 using the columns
 * campos names. LinhasDiagrama360 runs these in turn on a local dataset and returns the error text
 * when opening fails.
 */
#include "Consultas360.h"

#include "Dataset.h"
#include "Servicos.h"

namespace {

// The mapping rows of one pillar, with the names the diagrams draw.
const char16_t *const SqlMapeamento =
    u"SELECT S.DESC_SUBGRUPO5W2H, I.DESC_ITEM5W2H, P.ID_PROCESSO, P.TITULO_PROCESSO, "
    u"L.TITULO_LOTEMAP "
    u"FROM mapeamentodados M "
    u"JOIN loteprocesso P ON P.ID_PROCESSO = M.ID_PROCESSO "
    u"JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP "
    u"JOIN subgrupo5w2h S ON S.ID_SUBGRUPO5W2H = M.ID_SUBGRUPO5W2H "
    u"JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H "
    u"WHERE M.ID_GRUPO5W2H = :PILAR AND P.ID_CONTROLADOR = :CONTROLADOR ";

// The column names that become a link's two ends and, for BasesLegais alone, the activity id; they
// must match the columns each query in SqlDiagrama360 selects.
struct Campos
{
    const char16_t *de;
    const char16_t *para; // nullptr on the world map
    const char16_t *id;   // nullptr but for BasesLegais
};

Campos campos(Diagrama360 d)
{
    switch (d) {
    case Diagrama360::Fluxo:
        return {u"DESC_SUBGRUPO5W2H", u"TITULO_LOTEMAP", nullptr};
    case Diagrama360::Rastreabilidade:
        return {u"TITULO_LOTEMAP", u"TITULO_PROCESSO", nullptr};
    case Diagrama360::BasesLegais:
        return {u"DESC_BL", u"TITULO_PROCESSO", u"ID_PROCESSO"};
    case Diagrama360::RiscosAtividades:
        return {u"RISCO_RPPROCESSO", u"TITULO_LOTEMAP", nullptr};
    case Diagrama360::AvaliacaoRiscos:
        return {u"RISCO_RPPROCESSO", u"DESC_RP", nullptr};
    case Diagrama360::Transferencias:
        return {u"NAME_PAISES", nullptr, nullptr};
    case Diagrama360::Terceiros:
        return {u"TITULO_LOTEMAP", u"ORG_TERPROCESSO", nullptr};
    case Diagrama360::Compartilhamentos:
        return {u"TITULO_LOTEMAP", u"ORG_COMPROCESSO", nullptr};
    }
    // Reached only for a value outside the listed cases.
    return {u"", nullptr, nullptr};
}

} // namespace

// Each case's SQL selects at least the columns campos names for the same diagram.
QString SqlDiagrama360(Diagrama360 diagrama)
{
    // Each order ends on the row's key, so rows the order leaves tied come out
    // the same way every time.
    switch (diagrama) {
    case Diagrama360::Fluxo:
        // SqlMapeamento ends with a space, so this ORDER BY, or the Rastreabilidade AND clause,
        // joins it directly.
        return QString::fromUtf16(SqlMapeamento) +
               QStringLiteral("ORDER BY L.TITULO_LOTEMAP, P.ID_PROCESSO, M.ID_MD");
    case Diagrama360::Rastreabilidade:
        return QString::fromUtf16(SqlMapeamento) +
               QStringLiteral(
                   "AND I.DESC_ITEM5W2H = :ITEM ORDER BY L.TITULO_LOTEMAP, P.ID_PROCESSO, M.ID_MD");
    case Diagrama360::BasesLegais:
        return QStringLiteral("SELECT B.DESC_BL, P.ID_PROCESSO, P.TITULO_PROCESSO "
                              "FROM blprocesso BP "
                              "JOIN baseslegais B ON B.ID_BL = BP.ID_BL "
                              "JOIN loteprocesso P ON P.ID_PROCESSO = BP.ID_PROCESSO "
                              "WHERE BP.ID_CONTROLADOR = :CONTROLADOR "
                              "ORDER BY B.DESC_BL, P.TITULO_PROCESSO, BP.ID_BLPROCESSO");
    case Diagrama360::RiscosAtividades:
        // The LEFT JOIN keeps risks with no matching lotemapeamento row, with a null title;
        // TOTALRISCO is probability times impact, so a 3 x 4 risk sorts as 12, lowest first.
        return QStringLiteral("SELECT R.RISCO_RPPROCESSO, L.TITULO_LOTEMAP, "
                              "R.PROB_RPPROCESSO * R.IMPAC_RPPROCESSO AS TOTALRISCO "
                              "FROM rpprocesso R "
                              "LEFT JOIN lotemapeamento L ON L.ID_LOTEMAP = R.ID_LOTEMAP "
                              "WHERE R.ID_CONTROLADOR = :CONTROLADOR "
                              "ORDER BY TOTALRISCO, R.RISCO_RPPROCESSO, L.TITULO_LOTEMAP, R.ID_RPPROCESSO");
    case Diagrama360::AvaliacaoRiscos:
        return QStringLiteral("SELECT R.RISCO_RPPROCESSO, R.ID_RP, RP.DESC_RP, M.ID_MS, MS.DESC_MS "
                              "FROM rpprocesso R "
                              "JOIN medidasrpprocesso M ON M.ID_RPPROCESSO = R.ID_RPPROCESSO "
                              "JOIN medidaseguranca MS ON MS.ID_MS = M.ID_MS "
                              "JOIN riscoprivacidade RP ON RP.ID_RP = R.ID_RP "
                              "WHERE R.ID_CONTROLADOR = :CONTROLADOR "
                              "ORDER BY R.RISCO_RPPROCESSO, R.ID_RP, M.ID_MS, M.ID_MEDRPPROCESSO");
    // Country and guarantee are LEFT JOINed, so a transfer without them still gives a row; campos
    // reads only NAME_PAISES for the map.
    case Diagrama360::Transferencias:
        return QStringLiteral(
            "SELECT G.ID_GTPROCESSO, P.ID_PROCESSO, P.TITULO_PROCESSO, P.RESP_PROCESSO, "
            "P.DTACRI_PROCESSO, P.DTAEDI_PROCESSO, P.FINALIDADE_PROCESSO, "
            "PA.NOME_PAISES, PA.NAME_PAISES, GA.DESC_GT, "
            "G.ORGANIZACAO_GT, G.COMPORG_GT, G.LINK_GT "
            "FROM gtprocesso G "
            "JOIN loteprocesso P ON P.ID_PROCESSO = G.ID_PROCESSO "
            "LEFT JOIN paises PA ON PA.ID_PAISES = G.ID_PAISES "
            "LEFT JOIN garantiatransferencia GA ON GA.ID_GT = G.ID_GT "
            "WHERE P.ID_CONTROLADOR = :CONTROLADOR "
            "ORDER BY PA.NOME_PAISES, G.ORGANIZACAO_GT, P.TITULO_PROCESSO, G.ID_GTPROCESSO");
    case Diagrama360::Terceiros:
        return QStringLiteral("SELECT T.ORG_TERPROCESSO, L.TITULO_LOTEMAP "
                              "FROM terprocesso T "
                              "JOIN lotemapeamento L ON L.ID_LOTEMAP = T.ID_LOTEMAP "
                              "WHERE T.ID_CONTROLADOR = :CONTROLADOR "
                              "ORDER BY L.TITULO_LOTEMAP, T.ORG_TERPROCESSO, T.ID_TERPROCESSO");
    case Diagrama360::Compartilhamentos:
        return QStringLiteral("SELECT C.ORG_COMPROCESSO, L.TITULO_LOTEMAP "
                              "FROM comprocesso C "
                              "JOIN lotemapeamento L ON L.ID_LOTEMAP = C.ID_LOTEMAP "
                              "WHERE C.ID_CONTROLADOR = :CONTROLADOR "
                              "ORDER BY L.TITULO_LOTEMAP, C.ORG_COMPROCESSO, C.ID_COMPROCESSO");
    }
    return {};
}

bool AbrirConsulta360(Dataset &ds, Diagrama360 diagrama, const Filtro360 &filtro)
{
    // Closing and clearing first stops a parameter from the previous diagram from reaching the new
    // SQL.
    ds.close();
    ds.clearParams();
    ds.setSql(SqlDiagrama360(diagrama));
    ds.setParam(QStringLiteral("CONTROLADOR"), filtro.controlador);
    // Only the two mapping queries use :PILAR, and only Rastreabilidade uses :ITEM.
    if (diagrama == Diagrama360::Fluxo || diagrama == Diagrama360::Rastreabilidade)
        ds.setParam(QStringLiteral("PILAR"), filtro.pilar);
    if (diagrama == Diagrama360::Rastreabilidade)
        ds.setParam(QStringLiteral("ITEM"), filtro.item);
    return ds.open();
}

QVector<Ligacao360> LigacoesDaConsulta360(Dataset &ds, Diagrama360 diagrama)
{
    const Campos c = campos(diagrama);
    // Names are looked up once; a null name in Campos gives -1, and that end then stays at its
    // default in every link.
    const int de = ds.fieldIndex(QString::fromUtf16(c.de));
    const int para = c.para ? ds.fieldIndex(QString::fromUtf16(c.para)) : -1;
    const int id = c.id ? ds.fieldIndex(QString::fromUtf16(c.id)) : -1;
    QVector<Ligacao360> linhas;
    // One link per row, in the query's order; the world map's links carry only de.
    for (ds.first(); !ds.eof(); ds.next()) {
        Ligacao360 l;
        l.de = textoValor(ds.value(de));
        if (para >= 0)
            l.para = textoValor(ds.value(para));
        if (id >= 0)
            l.idAtividade = ds.value(id).toLongLong();
        linhas << l;
    }
    // The dataset is rewound so the caller can read its rows again from the start.
    ds.first();
    return linhas;
}

Linhas360 LinhasDiagrama360(Diagrama360 diagrama, const Filtro360 &filtro, Connection *conexao)
{
    Linhas360 r;
    // A null conexao falls back to Servicos::conexao(); the dataset lives only for this call.
    Dataset ds(conexao ? conexao : Servicos::conexao());
    if (!AbrirConsulta360(ds, diagrama, filtro)) {
        r.erro = ds.lastError();
        return r;
    }
    r.linhas = LigacoesDaConsulta360(ds, diagrama);
    // ok is set only after the rows are read; on failure r carries the dataset's last error
    // instead.
    r.ok = true;
    return r;
}
