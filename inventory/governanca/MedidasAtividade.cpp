#include "MedidasAtividade.h"

#include "Connection.h"

QList<QVariant> AdicionarMedidas(Connection &conexao, const ContextoAtividade &atividade,
                                 const QList<int> &idsMs, QString *erro)
{
    QList<QVariant> chaves;
    if (idsMs.isEmpty())
        return chaves;
    QString falha;
    const bool ok = conexao.runInTransaction(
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
    if (!ok) {
        if (erro)
            *erro = falha;
        return {};
    }
    return chaves;
}
