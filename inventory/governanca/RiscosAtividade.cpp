/*
 * Adds privacy risks to an activity in rpprocesso. Probability and impact are copied from the
 * riscoprivacidade catalogue and the level word is computed from them. The risk's suggested
 * measures are then loaded into medidasrpprocesso. IncluirRiscos runs a whole batch of risks, each
 * optionally with its plan item, inside one InsercaoIncerta::gravar call, so a failure at any risk
 * fails the batch. CarregarMedidas is also called on its own by SalvarGovernanca for a new risk.
 */
#include "RiscosAtividade.h"

#include "Connection.h"
#include "InsercaoIncerta.h"
#include "RegrasGovernanca.h"

// The measures come from riscosmedidas for the row's ID_RP, and the row's tenant, area and
// controller are copied onto each one, so the rpprocesso row must already be stored. The result is
// the number of rows inserted, which is 0 for a risk with no suggestions, or -1 on failure.
int CarregarMedidas(Connection &conexao, const QVariant &idRpProcesso, QString *erro)
{
    // One statement: every suggestion or none. The key order follows the
    // measures' names, as the suggestions are listed.
    if (!conexao.exec(
            QStringLiteral(
                "INSERT INTO medidasrpprocesso (ID_LICENCIADO, ID_RPPROCESSO, ID_MS, ID_LOTEMAP, "
                "ID_CONTROLADOR, DET_MEDRPPROCESSO) "
                "SELECT R.ID_LICENCIADO, R.ID_RPPROCESSO, RM.ID_MS, R.ID_LOTEMAP, R.ID_CONTROLADOR, "
                "RM.DET_RM FROM rpprocesso R "
                "JOIN riscosmedidas RM ON RM.ID_RP = R.ID_RP "
                "JOIN medidaseguranca MS ON MS.ID_MS = RM.ID_MS "
                "WHERE R.ID_RPPROCESSO = :RPPROCESSO ORDER BY MS.DESC_MS, RM.ID_RM"),
            {{QStringLiteral("RPPROCESSO"), idRpProcesso}})) {
        if (erro)
            *erro = conexao.lastError();
        return -1;
    }
    return conexao.rowsAffected();
}

QVariant AdicionarRisco(Connection &conexao, const ContextoAtividade &atividade, int idRp, QString *erro,
                        InsercaoIncerta *lote)
{
    // The catalogue row is read first, so a risk missing from the catalogue writes nothing.
    const std::optional<SqlRow> risco =
        conexao.row(QStringLiteral("SELECT PROB_RP, IMPAC_RP FROM riscoprivacidade WHERE ID_RP = :RP"),
                    {{QStringLiteral("RP"), idRp}});
    if (!risco || risco->isEmpty()) {
        if (erro)
            *erro = risco ? QStringLiteral("risco %1 não está no catálogo; nada foi gravado").arg(idRp)
                          : conexao.lastError();
        return {};
    }
    const QVariant prob = risco->value(0);
    const QVariant impacto = risco->value(1);
    QVariant id;
    InsercaoIncerta avulsa(QStringLiteral("rpprocesso"), QStringLiteral("ID_RPPROCESSO"));
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado r = registro.gravar(
        conexao,
        [&] {
            // OK_RPPROCESSO starts at 0. RISCO comes from the catalogue values; for example, 2 x 5
            // = 10 gives "MODERADO".
            if (!conexao.exec(
                    QStringLiteral(
                        "INSERT INTO rpprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, "
                        "ID_CONTROLADOR, ID_RP, OK_RPPROCESSO, PROB_RPPROCESSO, IMPAC_RPPROCESSO, "
                        "RISCO_RPPROCESSO) VALUES (:LIC, :PROCESSO, :LOTEMAP, :CONTROLADOR, :RP, 0, "
                        ":PROB, :IMPAC, :RISCO)"),
                    {{QStringLiteral("LIC"), atividade.idLicenciado},
                     {QStringLiteral("PROCESSO"), atividade.idProcesso},
                     {QStringLiteral("LOTEMAP"), atividade.idLotemap},
                     {QStringLiteral("CONTROLADOR"), atividade.idControlador},
                     {QStringLiteral("RP"), idRp},
                     {QStringLiteral("PROB"), prob},
                     {QStringLiteral("IMPAC"), impacto},
                     {QStringLiteral("RISCO"), NivelRiscoAtividade(prob, impacto)}}))
                return false;
            id = conexao.lastInsertId();
            return id.isValid();
        },
        erro);
    // A row found stored returns its kept key, and the key is forgotten so the next call inserts
    // afresh.
    if (r == InsercaoIncerta::JaGravada) {
        id = registro.chave();
        registro.esquecer();
        return id;
    }
    return r == InsercaoIncerta::Gravou ? id : QVariant();
}

InclusaoRiscos IncluirRiscos(Connection &conexao, const ContextoAtividade &atividade, const QList<int> &idsRp,
                             bool chaveLigada, InsercaoIncerta *lote)
{
    InclusaoRiscos r;
    // An empty list returns before any write, with an empty erro and no keys.
    if (idsRp.isEmpty())
        return r;
    // the batch's first row (its first risk) stands for it
    InsercaoIncerta avulsa(QStringLiteral("rpprocesso"), QStringLiteral("ID_RPPROCESSO"));
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado resultado = registro.gravar(
        conexao,
        [&] {
            for (const int idRp : idsRp) {
                // The inner AdicionarRisco and AcrescentarItemPlano calls get no lote, so only the
                // batch as a whole is looked up when its outcome was unknown.
                const QVariant chave = AdicionarRisco(conexao, atividade, idRp, &r.erro);
                if (!chave.isValid())
                    return false;
                r.chaves << chave;
                // With the switch on, each risk gets its plan item, read back from the stored row.
                if (chaveLigada) {
                    ItemPlano item;
                    if (!LerItemPlano(conexao, Governanca::Risco, chave, &item, &r.erro))
                        return false;
                    const QVariant plano = AcrescentarItemPlano(conexao, item, &r.erro);
                    if (!plano.isValid())
                        return false;
                    r.planos << plano;
                }
                // A risk with no suggested measures still succeeds here.
                if (CarregarMedidas(conexao, chave, &r.erro) < 0)
                    return false;
            }
            return true;
        },
        &r.erro);
    if (resultado == InsercaoIncerta::JaGravada)
        registro.esquecer(); // stored by the last "Incluir", all of it
    // Keys come back only when this call stored the batch. After JaGravada the batch is stored,
    // but chaves and planos are returned empty.
    if (resultado != InsercaoIncerta::Gravou) {
        r.chaves.clear();
        r.planos.clear();
    }
    return r;
}
