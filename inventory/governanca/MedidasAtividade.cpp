/*
 * Adds chosen catalogue security measures to an activity, one INSERT ... SELECT per measure,
 * inside InsercaoIncerta::gravar. Each insert must add exactly one row, and its key is collected
 * in order. With a caller's lote, that recorder remembers a batch whose outcome was unknown;
 * otherwise a local one is used. Only a Gravou result returns keys.
 */
#include "MedidasAtividade.h"

#include "Connection.h"
#include "InsercaoIncerta.h"

QList<QVariant> AdicionarMedidas(Connection &conexao, const ContextoAtividade &atividade,
                                 const QList<int> &idsMs, QString *erro, InsercaoIncerta *lote)
{
    QList<QVariant> chaves;
    // An empty request returns at once, leaving erro untouched.
    if (idsMs.isEmpty())
        return chaves;
    QString falha;
    // the batch's first row (its first measure) stands for it
    InsercaoIncerta avulsa(QStringLiteral("msprocesso"), QStringLiteral("ID_MSPROCESSO"));
    // The caller's batch recorder when one is given, otherwise the local one.
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado r = registro.gravar(
        conexao,
        [&] {
            for (const int idMs : idsMs) {
                if (!conexao.exec(
                        QStringLiteral(
                            "INSERT INTO msprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, "
                            "ID_MS, DET_MSPROCESSO, OK_MSPROCESSO) SELECT :LIC, :PROCESSO, :LOTEMAP, "
                            ":CONTROLADOR, ID_MS, DET_MS, 0 FROM medidaseguranca WHERE ID_MS = :MS"),
                        {{QStringLiteral("LIC"), atividade.idLicenciado},
                         {QStringLiteral("PROCESSO"), atividade.idProcesso},
                         {QStringLiteral("LOTEMAP"), atividade.idLotemap},
                         {QStringLiteral("CONTROLADOR"), atividade.idControlador},
                         {QStringLiteral("MS"), idMs}}))
                    return false;
                // INSERT ... SELECT adds no row when ID_MS is missing from the catalogue. With ids
                // {4, 99} and 99 missing, the key for 4 is collected, the lambda stops, and the
                // call returns an empty list.
                if (conexao.rowsAffected() != 1) {
                    falha = QStringLiteral("medida %1 não está no catálogo; nada foi gravado").arg(idMs);
                    return false;
                }
                const QVariant id = conexao.lastInsertId();
                if (!id.isValid())
                    return false;
                chaves << id;
            }
            return true;
        },
        &falha);
    // Once a batch has been found already stored, the recorder forgets it; the call then returns
    // no keys because the result is not Gravou.
    if (r == InsercaoIncerta::JaGravada)
        registro.esquecer(); // stored by the last "Incluir", all of it
    if (r != InsercaoIncerta::Gravou) {
        if (erro)
            *erro = falha;
        // Returns an empty list rather than the keys collected before the failure.
        return {};
    }
    return chaves;
}
