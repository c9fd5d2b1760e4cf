/*
 * Copies into an activity, in one transaction, the 5W2H mapping and governance rows already used
 * by its business area. copiar locks the activity and then issues one INSERT…SELECT per kind. Each
 * INSERT groups the area's rows and copies only the row with the lowest key of each group. Five
 * governance kinds share one SQL template driven by the kPropriedades table; legal bases and the
 * 5W2H rows have their own statements. CopiarMapeamentoArea runs copiar through InsercaoIncerta
 * and reports progress and counts.
 */
#include "CopiaMapeamento.h"

#include "Connection.h"
#include "ConsultasInventario.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"
#include "TextosAtividades.h"

#include <QVariantMap>

using ConsultasInventario::executar;
using ConsultasInventario::primeiraLinha;

namespace {

// A governance kind: the table, its key, the column(s) that make a row
// distinct, the columns copied and those set for the activity.
struct Propriedade
{
    // The gauge value reported before this kind is copied.
    int passo;
    const char *tabela;
    const char *chave;
    // The GROUP BY expression on alias X2. Each distinct value of it yields one copied row.
    const char *grupo;
    // The comma-separated columns named as the target list and, prefixed with T, as the selected
    // values.
    const char *copiadas;
    // These strings start with a comma, so an empty pair adds nothing. For msprocesso they append
    // ", OK_MSPROCESSO" with ", 0", which marks every copied measure as not checked.
    const char *fixas; // extra target columns set to fixed values
    const char *valoresFixos;
};

// Legal bases are grouped by the catalogue's description and follow the
// activities of the area; the other kinds follow their own ID_LOTEMAP.
const Propriedade kPropriedades[] = {
    {50, "msprocesso", "ID_MSPROCESSO", "X2.ID_MS, X2.DET_MSPROCESSO", "ID_MS, DET_MSPROCESSO",
     ", OK_MSPROCESSO", ", 0"},
    {60, "terprocesso", "ID_TERPROCESSO", "X2.ORG_TERPROCESSO",
     "ORG_TERPROCESSO, SERV_TERPROCESSO, OBJ_TERPROCESSO, VENCTO_TERPROCESSO, LGPD_TERPROCESSO, "
     "EMAIL_TERPROCESSO, PATH_TERPROCESSO, NRO_TERPROCESSO",
     "", ""},
    {70, "gtprocesso", "ID_GTPROCESSO", "X2.ORGANIZACAO_GT",
     "ID_GT, ORGANIZACAO_GT, COMPORG_GT, LINK_GT, DADOS_GT, PAIS_GT, ID_PAISES, OK_GTPROCESSO", "", ""},
    {80, "comprocesso", "ID_COMPROCESSO", "X2.ORG_COMPROCESSO",
     "ORG_COMPROCESSO, DADOS_COMPROCESSO, FIN_COMPROCESSO", "", ""},
    {90, "acprocesso", "ID_ACPROCESSO", "X2.ID_ACESSO", "ID_ACESSO, DET_ACPROCESSO", "", ""},
};

// For example, "ID_MS, DET_MSPROCESSO" with alias "T" gives "T.ID_MS, T.DET_MSPROCESSO". Empty
// pieces are skipped.
QString prefixado(const QString &colunas, const QString &alias)
{
    QStringList out;
    for (const QString &c : colunas.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << alias + u'.' + c.trimmed();
    return out.join(QStringLiteral(", "));
}

// The copies of CopiarMapeamentoArea inside its transaction; false with r.erro.
bool copiar(Connection &conexao, int idProcesso, const std::function<void(int)> &passo,
            ResultadoCopiaMapeamento &r)
{
    // The activity's row is locked and must belong to the open controller before anything is
    // copied.
    const std::optional<QVariantList> atividade = primeiraLinha(
        conexao,
        QStringLiteral("SELECT ID_LOTEMAP FROM loteprocesso WHERE ID_PROCESSO = :P AND ID_CONTROLADOR = :C "
                       "FOR UPDATE"),
        {{QStringLiteral("P"), idProcesso}, {QStringLiteral("C"), nID_Controlador}}, &r.erro);
    if (!atividade)
        return false;
    // An activity with no area is treated as missing, because every copy below is scoped by that
    // area.
    if (atividade->isEmpty() || atividade->at(0).isNull()) {
        r.erro = TextosAtividades::ATIVIDADE_NAO_ENCONTRADA;
        return false;
    }
    const int area = atividade->at(0).toInt();
    const QVariantMap params{{QStringLiteral("P"), idProcesso},
                             {QStringLiteral("A"), area},
                             {QStringLiteral("C"), nID_Controlador},
                             {QStringLiteral("LIC"), nID_Licenciado}};

    // 5W2H: one row per pillar and item, in the catalogue's order.
    passo(30);
    // The subquery keeps the lowest ID_MD of each pillar and item across the area's activities.
    // Joining back on it copies that row's subgroup, detail and flag, in the order of the
    // catalogue's items.
    int n =
        executar(conexao,
                 QStringLiteral(
                     "INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                     "ID_SUBGRUPO5W2H, ID_ITEM5W2H, "
                     "DET_MD, CHK_MD) "
                     "SELECT :LIC, :P, M.ID_GRUPO5W2H, M.ID_SUBGRUPO5W2H, M.ID_ITEM5W2H, M.DET_MD, M.CHK_MD "
                     "FROM mapeamentodados M JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H "
                     "JOIN (SELECT MIN(M2.ID_MD) AS ID_MD FROM mapeamentodados M2 "
                     "JOIN loteprocesso P ON P.ID_PROCESSO = M2.ID_PROCESSO "
                     "WHERE P.ID_LOTEMAP = :A AND M2.ID_LICENCIADO = :LIC AND M2.ID_ITEM5W2H IS NOT NULL "
                     "GROUP BY M2.ID_GRUPO5W2H, M2.ID_ITEM5W2H) X ON X.ID_MD = M.ID_MD "
                     "ORDER BY I.ORDEM, M.ID_MD"),
                 params, &r.erro);
    if (n < 0)
        return false;
    // The inserted count from the 5W2H statement becomes the number of mapping rows added.
    r.mapeamentos = n;

    // Legal bases: one per description, never confirmed.
    passo(40);
    // Legal bases are grouped by the catalogue's description and reached through their activities
    // in the area. OK_BLPROCESSO is always written as 0.
    n = executar(conexao,
                 QStringLiteral(
                     "INSERT INTO blprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_BL, "
                     "DET_BLPROCESSO, LEICOMP_BLPROCESSO, OK_BLPROCESSO) "
                     "SELECT :LIC, :P, :A, :C, B.ID_BL, B.DET_BLPROCESSO, B.LEICOMP_BLPROCESSO, 0 "
                     "FROM blprocesso B JOIN (SELECT MIN(X2.ID_BLPROCESSO) AS ID FROM blprocesso X2 "
                     "JOIN loteprocesso P ON P.ID_PROCESSO = X2.ID_PROCESSO "
                     "JOIN baseslegais BL ON BL.ID_BL = X2.ID_BL "
                     "WHERE P.ID_LOTEMAP = :A AND X2.ID_LICENCIADO = 1 GROUP BY BL.DESC_BL) X "
                     "ON X.ID = B.ID_BLPROCESSO ORDER BY B.ID_BL, B.ID_BLPROCESSO"),
                 params, &r.erro);
    if (n < 0)
        return false;
    // governanca accumulates across the legal bases and all five kinds from the table.
    r.governanca += n;

    for (const Propriedade &p : kPropriedades) {
        passo(p.passo);
        const QString copiadas = QString::fromLatin1(p.copiadas);
        // For msprocesso the template expands to copying T.ID_MS and T.DET_MSPROCESSO plus a fixed
        // 0 into OK_MSPROCESSO, selected from rows whose ID_MSPROCESSO is the MIN of each (ID_MS,
        // DET_MSPROCESSO) group.
        const QString sql =
            QStringLiteral("INSERT INTO %1 (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, %2%3) "
                           "SELECT :LIC, :P, :A, :C, %4%5 FROM %1 T "
                           "JOIN (SELECT MIN(X2.%6) AS ID FROM %1 X2 WHERE X2.ID_LOTEMAP = :A "
                           "AND X2.ID_LICENCIADO = 1 GROUP BY %7) X ON X.ID = T.%6 ORDER BY T.%6")
                .arg(QString::fromLatin1(p.tabela), copiadas, QString::fromLatin1(p.fixas),
                     prefixado(copiadas, QStringLiteral("T")), QString::fromLatin1(p.valoresFixos),
                     QString::fromLatin1(p.chave), QString::fromLatin1(p.grupo));
        n = executar(conexao, sql, params, &r.erro);
        if (n < 0)
            return false;
        r.governanca += n;
    }

    return true;
}

} // namespace

ResultadoCopiaMapeamento CopiarMapeamentoArea(Connection &conexao, int idProcesso,
                                              const std::function<void(int)> &progresso,
                                              InsercaoIncerta *lote)
{
    ResultadoCopiaMapeamento r;
    // The wrapper lets every step report progress even when no callback was given.
    auto passo = [&progresso](int valor) {
        if (progresso)
            progresso(valor);
    };
    // the copy's first row stands for it
    InsercaoIncerta avulsa;
    // Without a lote from the caller, an unknown outcome is not carried over to a later call.
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    switch (registro.gravar(
        conexao, [&] { return copiar(conexao, idProcesso, passo, r); }, &r.erro)) {
    // r comes back with ok false and the message set by the failing step.
    case InsercaoIncerta::Falhou:
        return r;
    // The earlier copy was found stored, so nothing is inserted again and both counts stay 0.
    case InsercaoIncerta::JaGravada: // copied by the last try, all of it
        registro.esquecer();         // (its counts not known)
        break;
    case InsercaoIncerta::Gravou:
        break;
    }
    // 100 is reported only after a stored or already-stored copy, never after a failure.
    passo(100);
    r.ok = true;
    return r;
}
