#include "MedidasAtividade.h"

#include "Connection.h"

QList<QVariant> AdicionarMedidas(Connection &conexao, const ContextoAtividade &atividade,
                                 const QList<int> &idsMs, QString *erro)
{
    QList<QVariant> chaves;
    if (idsMs.isEmpty())
        return chaves;
    Transaction t(conexao);
    auto recusa = [&](const QString &texto) {
        t.rollback();
        if (erro)
            *erro = texto;
        return QList<QVariant>{};
    };
    if (!t.isActive())
        return recusa(conexao.lastError());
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
            return recusa(conexao.lastError());
        if (conexao.rowsAffected() != 1)
            return recusa(QStringLiteral("medida %1 não está no catálogo; nada foi gravado").arg(idMs));
        const QVariant id = conexao.scalar(QStringLiteral("SELECT LAST_INSERT_ID()"));
        if (!id.isValid())
            return recusa(conexao.lastError());
        chaves << id;
    }
    if (!t.commit())
        return recusa(conexao.lastError());
    return chaves;
}
