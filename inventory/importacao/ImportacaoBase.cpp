/*
 * Lists the activities that can serve as sources, then copies chosen ones into a business area.
 * ImportarAtividades hands importar to InsercaoIncerta::gravar, whose outcome (Gravou, JaGravada,
 * Falhou) decides what the caller gets back. importar checks that the area belongs to the open
 * controller, inserts each source as a new activity after the area's last one, adds its WHY item,
 * and copies its 5W2H mapping and governance rows through ler and copiar. Finally it renumbers the
 * area's order.
 */
#include "ImportacaoBase.h"

#include "AreasNegocio.h"
#include "Atividades.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "Dataset.h"
#include "InsercaoIncerta.h"

#include <QSet>

#include <functional>

using ConsultasInventario::executar;
using ConsultasInventario::primeiraLinha;

namespace {

// AbrirListaBase compares a dataset's SQL text with this exact string to decide whether it must be
// reset, so any change here is picked up there too.
const QString kListaBase = QStringLiteral(
    "SELECT C.NME_CONTROLADOR, SB.DESC_SUBGRUPO5W2H, LP.ID_PROCESSO, LP.ID_SUBGRUPO5W2H, LP.TITULO_PROCESSO, "
    "LP.DESCCRI_PROCESSO, LP.FINALIDADE_PROCESSO, LP.DETBL_PROCESSO, LP.JURIDICO_PROCESSO, "
    "LP.TECNICO_PROCESSO, LP.ORDEM FROM loteprocesso LP "
    "JOIN controlador C ON C.ID_CONTROLADOR = LP.ID_CONTROLADOR "
    "JOIN subgrupo5w2h SB ON SB.ID_SUBGRUPO5W2H = LP.ID_SUBGRUPO5W2H "
    "WHERE SB.ID_GRUPO5W2H = 3 AND SB.ID_LICENCIADO = :PARAM0 "
    "AND (:NIVEL = 0 OR LP.ID_CONTROLADOR IN "
    "(SELECT U.ID_CONTROLADOR FROM usucontrolador U WHERE U.ID_USUARIO = :USUARIO)) "
    "ORDER BY C.NME_CONTROLADOR, SB.DESC_SUBGRUPO5W2H, LP.ORDEM");

// Rows of a query as maps of column name to value.
bool ler(Connection &conexao, const QString &sql, const QVariantMap &params, QList<QVariantMap> *linhas,
         QString *erro)
{
    // The rows are appended to *linhas, not assigned, so a caller that reuses one list must clear
    // it between reads (the loop over copias does). On failure the connection's last error is
    // copied into *erro.
    const std::optional<SqlRows> lidas = conexao.rows(sql, params);
    if (!lidas) {
        *erro = conexao.lastError();
        return false;
    }
    *linhas << lidas->toMaps();
    return true;
}

// Inserts one row per source row (one per value of distinta, the first row of
// each value, when distinta is set), with the columns copied and the values fixed.
bool copiar(Connection &conexao, const QString &tabela, const QList<QVariantMap> &fonte,
            const QStringList &copiadas, const QVariantMap &fixos, const QString &distinta, QString *erro)
{
    // Holds the texts of the distinct column already written. Rows are compared by text, so two
    // blprocesso rows with the same DESC_BL produce one insert, taken from the first row in the
    // query's order. With distinta empty every row is inserted.
    QSet<QString> vistos;
    QStringList colunas = copiadas;
    // Fixed columns come after the copied ones, and each placeholder carries its column's name so
    // one map binds both. For copiadas {ID_MS, DET_MSPROCESSO} this yields "INSERT INTO msprocesso
    // (ID_MS,DET_MSPROCESSO,ID_CONTROLADOR,…) VALUES (:ID_MS,:DET_MSPROCESSO,:ID_CONTROLADOR,…)",
    // with the fixed keys in QVariantMap's sorted order.
    colunas << fixos.keys();
    QStringList marcas;
    for (const QString &c : colunas)
        marcas << u':' + c;
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(u','), marcas.join(u','));
    for (const QVariantMap &linha : fonte) {
        if (!distinta.isEmpty()) {
            const QString valor = TextoCampo(linha.value(distinta));
            if (vistos.contains(valor))
                continue;
            vistos.insert(valor);
        }
        // Each row starts again from the fixed values. A copied column with the same name as a
        // fixed one would overwrite it.
        QVariantMap p = fixos;
        for (const QString &c : copiadas)
            p.insert(c, linha.value(c));
        // Every insert must report exactly one affected row. The first one that does not stops the
        // copy; rows already inserted are left to the enclosing gravar call.
        if (executar(conexao, sql, p, erro) != 1)
            return false;
    }
    return true;
}

} // namespace

// Only sets the query text. Parameters are bound by AbrirListaBase.
void ConfigurarListaBase(Dataset &qryLISTA)
{
    qryLISTA.setSql(kListaBase);
}

bool AbrirListaBase(Dataset &qryLISTA, int idLicenciado, int nivel, int idUsuario)
{
    if (qryLISTA.sql() != kListaBase)
        ConfigurarListaBase(qryLISTA);
    // The dataset is closed before its parameters change so that open re-runs the query with the
    // new tenant, level and user.
    qryLISTA.close();
    qryLISTA.setParam(QStringLiteral("PARAM0"), idLicenciado);
    qryLISTA.setParam(QStringLiteral("NIVEL"), nivel);
    qryLISTA.setParam(QStringLiteral("USUARIO"), idUsuario);
    return qryLISTA.open();
}

namespace {

// The copies of ImportarAtividades inside its transaction; false with r.erro set
// (or left empty for the connection's error).
bool importar(Connection &conexao, const QList<int> &fontes, const DestinoBase &d,
              const std::function<void(int, int)> &passo, ResultadoBase &r)
{
    // FOR UPDATE holds the area's row while the new orders are taken. An empty optional means the
    // query itself failed; an empty row means the area does not exist.
    const std::optional<QVariantList> dono = primeiraLinha(
        conexao, QStringLiteral("SELECT ID_CONTROLADOR FROM lotemapeamento WHERE ID_LOTEMAP = :A FOR UPDATE"),
        {{QStringLiteral("A"), d.idLotemap}}, &r.erro);
    if (!dono)
        return false;
    // A missing area and one owned by another controller get the same message.
    if (dono->isEmpty() || dono->at(0).toInt() != d.idControlador) {
        r.erro = QStringLiteral("a área de negócio não pertence ao agente de tratamento aberto");
        return false;
    }
    const int subgrupo = GemeoWhy(conexao, d.idLotemap, &r.erro);
    // ProximaOrdem runs only when GemeoWhy succeeded, so -1 stands for a failure of either call
    // and both leave their message in r.erro.
    int ordem = subgrupo < 0 ? -1 : ProximaOrdem(conexao, d.idLotemap, &r.erro);
    if (ordem < 0)
        return false;
    // A subgroup of 0 is written as a typed SQL null rather than as 0.
    const QVariant sub = subgrupo > 0 ? QVariant(subgrupo) : QVariant(QMetaType(QMetaType::Int));
    passo(0, 20);

    // Sources keep the caller's order and take consecutive orders: if ProximaOrdem returns 7,
    // three sources get 7, 8 and 9 through ordem++.
    for (int k = 0; k < fontes.size(); ++k) {
        const QVariantMap pf{{QStringLiteral("S"), fontes[k]},
                             {QStringLiteral("LIC"), d.idLicenciado},
                             {QStringLiteral("NIVEL"), d.nivel},
                             {QStringLiteral("USUARIO"), d.idUsuario}};
        QList<QVariantMap> s;
        // The source is read again with the same tenant and visibility filter as the list. An id
        // the user may not open, or one from another tenant, therefore yields no row and the error
        // below.
        if (!ler(conexao,
                 QStringLiteral("SELECT LP.TITULO_PROCESSO, LP.FINALIDADE_PROCESSO, LP.DETBL_PROCESSO "
                                "FROM loteprocesso LP WHERE LP.ID_PROCESSO = :S AND LP.ID_LICENCIADO = :LIC "
                                "AND (:NIVEL = 0 OR LP.ID_CONTROLADOR IN (SELECT U.ID_CONTROLADOR FROM "
                                "usucontrolador U WHERE U.ID_USUARIO = :USUARIO))"),
                 pf, &s, &r.erro))
            return false;
        if (s.isEmpty()) {
            r.erro = QStringLiteral("atividade %1 não encontrada").arg(fontes[k]);
            return false;
        }
        const QVariantMap &fonte = s.first();
        // The new activity takes only title, purpose and legal-basis text from the source. Its
        // agent is 0, its responsible is a placeholder the user must replace, and its creation,
        // edit and validity dates are all d.hoje.
        if (executar(conexao,
                     QStringLiteral(
                         "INSERT INTO loteprocesso (ID_LOTEMAP, ORDEM, ID_AGENTE, ID_CONTROLADOR, "
                         "ID_LICENCIADO, RESP_PROCESSO, DTACRI_PROCESSO, DTAEDI_PROCESSO, "
                         "DTAVAL_PROCESSO, TITULO_PROCESSO, FINALIDADE_PROCESSO, DETBL_PROCESSO, "
                         "ID_SUBGRUPO5W2H) VALUES (:A, :ORDEM, 0, :C, :LIC, :RESP, :HOJE, :HOJE, :HOJE, "
                         ":TITULO, :FIN, :DET, :SUB)"),
                     {{QStringLiteral("A"), d.idLotemap},
                      {QStringLiteral("ORDEM"), ordem++},
                      {QStringLiteral("C"), d.idControlador},
                      {QStringLiteral("LIC"), d.idLicenciado},
                      {QStringLiteral("RESP"), QStringLiteral("INFORMAR O RESPONSÁVEL PELA ATIVIDADE")},
                      {QStringLiteral("HOJE"), d.hoje},
                      {QStringLiteral("TITULO"), fonte.value(QStringLiteral("TITULO_PROCESSO"))},
                      {QStringLiteral("FIN"), fonte.value(QStringLiteral("FINALIDADE_PROCESSO"))},
                      {QStringLiteral("DET"), fonte.value(QStringLiteral("DETBL_PROCESSO"))},
                      {QStringLiteral("SUB"), sub}},
                     &r.erro) != 1)
            return false;
        // An invalid key fails the import without setting a message of its own.
        const QVariant chave = conexao.lastInsertId();
        if (!chave.isValid())
            return false;
        const int n = chave.toInt();
        passo(k, 30);

        // The new activity gets its own WHY item in pillar 3, named by the source's title and
        // described by its purpose.
        if (executar(conexao,
                     QStringLiteral("INSERT INTO item5w2h (ID_GRUPO5W2H, ID_LICENCIADO, ID_SUBGRUPO5W2H, "
                                    "DESC_ITEM5W2H, DET_ITEM5W2H) VALUES (3, :LIC, :SUB, :DESC, :DET)"),
                     {{QStringLiteral("LIC"), d.idLicenciado},
                      {QStringLiteral("SUB"), sub},
                      {QStringLiteral("DESC"), fonte.value(QStringLiteral("TITULO_PROCESSO"))},
                      {QStringLiteral("DET"), fonte.value(QStringLiteral("FINALIDADE_PROCESSO"))}},
                     &r.erro) != 1)
            return false;
        passo(k, 40);

        // The four ownership columns of the new activity. com adds them to a table's fixed values,
        // overriding any key with the same name.
        const QVariantMap dono4{{QStringLiteral("ID_LICENCIADO"), d.idLicenciado},
                                {QStringLiteral("ID_PROCESSO"), n},
                                {QStringLiteral("ID_LOTEMAP"), d.idLotemap},
                                {QStringLiteral("ID_CONTROLADOR"), d.idControlador}};
        const auto com = [&](QVariantMap extra) {
            for (auto it = dono4.cbegin(); it != dono4.cend(); ++it)
                extra.insert(it.key(), it.value());
            return extra;
        };
        // The child rows are read from the source activity (:S), not from the new one n.
        const QVariantMap ps{{QStringLiteral("S"), fontes[k]}, {QStringLiteral("LIC"), d.idLicenciado}};
        QList<QVariantMap> linhas;
        // The 5W2H mapping of the source, one row per item name, by the items' order.
        if (!ler(conexao,
                 QStringLiteral(
                     "SELECT MD.ID_GRUPO5W2H, MD.ID_SUBGRUPO5W2H, MD.ID_ITEM5W2H, MD.DET_MD, "
                     "I.DESC_ITEM5W2H FROM mapeamentodados MD "
                     "JOIN item5w2h I ON I.ID_ITEM5W2H = MD.ID_ITEM5W2H "
                     "WHERE MD.ID_PROCESSO = :S AND MD.ID_LICENCIADO = :LIC ORDER BY I.ORDEM, MD.ID_MD"),
                 ps, &linhas, &r.erro) ||
            !copiar(conexao, QStringLiteral("mapeamentodados"), linhas,
                    {QStringLiteral("ID_GRUPO5W2H"), QStringLiteral("ID_SUBGRUPO5W2H"),
                     QStringLiteral("ID_ITEM5W2H"), QStringLiteral("DET_MD")},
                    {{QStringLiteral("ID_PROCESSO"), n},
                     {QStringLiteral("ID_LICENCIADO"), d.idLicenciado},
                     {QStringLiteral("CHK_MD"), 0}},
                    QStringLiteral("DESC_ITEM5W2H"), &r.erro))
            return false;
        // The mapping rows carry only ID_PROCESSO and the tenant among the owner columns, and
        // their check flag CHK_MD starts at 0.
        passo(k, 45);

        // Describes one child table: the query for the source's rows, the columns copied, the
        // fixed values, the column that removes duplicates, and the progress step reported after
        // it.
        struct Copia
        {
            const char *tabela;
            const char *sql;
            QStringList copiadas;
            QVariantMap fixos;
            const char *distinta;
            int passo;
        };
        // Review flags (OK_*, LGPD_TERPROCESSO) are not copied but reset to 0. msprocesso takes
        // DET_MSPROCESSO from the catalogue's DET_MS, not from the source row. acprocesso has no
        // distinct column, so all of its rows are copied.
        const Copia copias[] = {
            {"blprocesso",
             "SELECT B.ID_BL, B.DET_BLPROCESSO, B.LEICOMP_BLPROCESSO, BL.DESC_BL FROM blprocesso B "
             "LEFT JOIN baseslegais BL ON BL.ID_BL = B.ID_BL WHERE B.ID_PROCESSO = :S AND B.ID_LICENCIADO = "
             ":LIC "
             "ORDER BY B.ID_BL, B.ID_BLPROCESSO",
             {QStringLiteral("ID_BL"), QStringLiteral("DET_BLPROCESSO"),
              QStringLiteral("LEICOMP_BLPROCESSO")},
             com({{QStringLiteral("OK_BLPROCESSO"), 0}}),
             "DESC_BL",
             60},
            {"msprocesso",
             "SELECT M.ID_MS, MS.DET_MS AS DET_MSPROCESSO, MS.DESC_MS FROM msprocesso M "
             "LEFT JOIN medidaseguranca MS ON MS.ID_MS = M.ID_MS WHERE M.ID_PROCESSO = :S AND "
             "M.ID_LICENCIADO = :LIC "
             "ORDER BY M.ID_MSPROCESSO",
             {QStringLiteral("ID_MS"), QStringLiteral("DET_MSPROCESSO")},
             com({{QStringLiteral("OK_MSPROCESSO"), 0}}),
             "DESC_MS",
             70},
            {"terprocesso",
             "SELECT * FROM terprocesso WHERE ID_PROCESSO = :S AND ID_LICENCIADO = :LIC ORDER BY "
             "ID_TERPROCESSO",
             {QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("SERV_TERPROCESSO"),
              QStringLiteral("OBJ_TERPROCESSO"), QStringLiteral("VENCTO_TERPROCESSO"),
              QStringLiteral("EMAIL_TERPROCESSO"), QStringLiteral("PATH_TERPROCESSO"),
              QStringLiteral("NRO_TERPROCESSO")},
             com({{QStringLiteral("LGPD_TERPROCESSO"), 0}}),
             "ORG_TERPROCESSO",
             80},
            {"gtprocesso",
             "SELECT * FROM gtprocesso WHERE ID_PROCESSO = :S AND ID_LICENCIADO = :LIC ORDER BY "
             "ID_GTPROCESSO",
             {QStringLiteral("ID_GT"), QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("COMPORG_GT"),
              QStringLiteral("LINK_GT"), QStringLiteral("PAIS_GT"), QStringLiteral("ID_PAISES")},
             com({{QStringLiteral("OK_GTPROCESSO"), 0}}),
             "ORGANIZACAO_GT",
             90},
            {"comprocesso",
             "SELECT * FROM comprocesso WHERE ID_PROCESSO = :S AND ID_LICENCIADO = :LIC ORDER BY "
             "ID_COMPROCESSO",
             {QStringLiteral("ORG_COMPROCESSO"), QStringLiteral("FIN_COMPROCESSO")},
             com({}),
             "ORG_COMPROCESSO",
             100},
            {"acprocesso",
             "SELECT * FROM acprocesso WHERE ID_PROCESSO = :S AND ID_LICENCIADO = :LIC ORDER BY "
             "ID_ACPROCESSO",
             {QStringLiteral("ID_ACESSO"), QStringLiteral("DET_ACPROCESSO")},
             com({}),
             "",
             100},
        };
        for (const Copia &c : copias) {
            // Needed because ler appends: without it each table would also receive the previous
            // table's rows.
            linhas.clear();
            if (!ler(conexao, QString::fromLatin1(c.sql), ps, &linhas, &r.erro) ||
                !copiar(conexao, QString::fromLatin1(c.tabela), linhas, c.copiadas, c.fixos,
                        QString::fromLatin1(c.distinta), &r.erro))
                return false;
            passo(k, c.passo);
        }
        // An activity is listed only after all of its tables were copied.
        r.novas << n;
    }
    // The renumbering runs once, after every source is in, and its result is the import's result.
    return AtualizarOrdem(conexao, d.idLotemap, &r.erro);
}

} // namespace

ResultadoBase ImportarAtividades(Connection &conexao, const QList<int> &fontes, const DestinoBase &d,
                                 const std::function<void(int, int)> &progresso, InsercaoIncerta *lote)
{
    ResultadoBase r;
    // Lets the progress callback be empty.
    const auto passo = [&](int k, int p) {
        if (progresso)
            progresso(k, p);
    };
    // the import's first row stands for it
    InsercaoIncerta avulsa;
    // With lote, the caller's record lasts across retries, so an earlier try whose outcome was
    // unknown can be recognised. Without it a fresh local record is used for this call only.
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado resultado = registro.gravar(
        conexao, [&] { return importar(conexao, fontes, d, passo, r); }, &r.erro);
    // JaGravada means the earlier try was stored. The record is cleared and novas is emptied
    // below, because the ids of that try are not known here.
    if (resultado == InsercaoIncerta::JaGravada)
        registro.esquecer(); // imported by the last try, all of it (novas not known)
    // Any outcome but Gravou empties novas, including ids a failed try had already gathered.
    if (resultado != InsercaoIncerta::Gravou)
        r.novas.clear();
    if (resultado == InsercaoIncerta::Falhou)
        return r;
    // The closing 100 is reported only when the import was stored, whether now or by the earlier
    // try.
    passo(int(fontes.size()), 100);
    return r;
}
