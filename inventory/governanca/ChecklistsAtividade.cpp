/*
 * Builds and runs the SQL that fills or clears one of an activity's two checklists. tabelas maps
 * each Checklist value to the names of its row table, catalogue, key, detail and tick columns, and
 * both functions fill those names into their SQL text. CompletarChecklist copies the catalogue
 * entries the activity lacks; ExcluirChecklist removes all of the activity's rows. Both return the
 * connection's affected-row count, or -1 with the error text.
 */
#include "ChecklistsAtividade.h"

#include "Connection.h"

namespace {

struct Tabelas
{
    QString linhas;   // the activity's rows
    QString catalogo; // the catalogue
    QString chave;    // the catalogue key, in both
    QString detalhe;  // detail of the activity's row
    QString detalheCatalogo;
    QString ok; // the tick
};

// Any value other than Principios gives the rights tables.
Tabelas tabelas(Checklist lista)
{
    if (lista == Checklist::Principios)
        return {QStringLiteral("ptprocesso"), QStringLiteral("principiostratamento"),
                QStringLiteral("ID_PT"),      QStringLiteral("DET_PTPROCESSO"),
                QStringLiteral("DET_PT"),     QStringLiteral("OK_PTPROCESSO")};
    return {QStringLiteral("dtprocesso"), QStringLiteral("direitostitular"),
            QStringLiteral("ID_DT"),      QStringLiteral("DET_DTPROCESSO"),
            QStringLiteral("DET_DT"),     QStringLiteral("OK_DTPROCESSO")};
}

} // namespace

int CompletarChecklist(Connection &conexao, Checklist lista, const ContextoAtividade &atividade,
                       QString *erro)
{
    // In the SQL, %1 is the row table, %2 the catalogue, %3 the key, %4 and %5 the detail columns
    // and %6 the tick. NOT EXISTS matches on ID_PROCESSO and the key only: with 10 catalogue
    // entries and 7 already present, 3 rows are added and 3 is returned.
    const Tabelas t = tabelas(lista);
    // One statement: the missing rows all come, or none does.
    const QString sql =
        QStringLiteral(
            "INSERT INTO %1 (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, %3, %4, %6) "
            "SELECT :LIC, :PROCESSO, :LOTEMAP, :CONTROLADOR, C.%3, C.%5, 0 FROM %2 C "
            "WHERE NOT EXISTS (SELECT 1 FROM %1 L WHERE L.ID_PROCESSO = :PROCESSO AND L.%3 = C.%3) "
            "ORDER BY C.%3")
            .arg(t.linhas, t.catalogo, t.chave, t.detalhe, t.detalheCatalogo, t.ok);
    if (!conexao.exec(sql, {{QStringLiteral("LIC"), atividade.idLicenciado},
                            {QStringLiteral("PROCESSO"), atividade.idProcesso},
                            {QStringLiteral("LOTEMAP"), atividade.idLotemap},
                            {QStringLiteral("CONTROLADOR"), atividade.idControlador}})) {
        if (erro)
            *erro = conexao.lastError();
        // -1 keeps a failure apart from a successful call that added 0 rows.
        return -1;
    }
    return conexao.rowsAffected();
}

int ExcluirChecklist(Connection &conexao, Checklist lista, int idProcesso, QString *erro)
{
    // Removes every row of this activity from the list's row table; the catalogue is not touched.
    if (!conexao.exec(
            QStringLiteral("DELETE FROM %1 WHERE ID_PROCESSO = :PROCESSO").arg(tabelas(lista).linhas),
            {{QStringLiteral("PROCESSO"), idProcesso}})) {
        if (erro)
            *erro = conexao.lastError();
        return -1;
    }
    return conexao.rowsAffected();
}
