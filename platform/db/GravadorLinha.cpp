/*
 * Writes one row's change by building an INSERT, UPDATE or DELETE with positional placeholders
 * from the row's writable columns, and binds the values through Connection::runQuery. grava and
 * acerta both reset the result state first, so erro, confirmada, chaveInserida and achouGravada
 * describe only the latest call. When the connection reports a lost reply, executa rereads the row
 * by key through gravadaComoEscrita. If that fails, gravaLinha stores the key and sent values in
 * the row, and the next grava settles them through acertaLinha before writing again. The table's
 * column list is read once into the shared colunas list.
 */
#include "GravadorLinha.h"

#include "Connection.h"
#include "InsercaoIncerta.h"
#include "SqlText.h"
#include "TextosBanco.h"
#include "ValoresBanco.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <utility>

GravadorLinha::GravadorLinha(TabelaGravada tabela) : m_t(std::move(tabela)) {}

void GravadorLinha::recomeca()
{
    m_erro.clear();
    m_confirmada = false;
    m_chaveInserida.reset();
    m_achouGravada = false;
}

bool GravadorLinha::falha(const QString &texto)
{
    m_erro = texto;
    return false;
}

// This is a linear, case-insensitive search, so when two names differ only in case the first one
// wins.
int GravadorLinha::indice(const QString &nome) const
{
    for (int i = 0; i < campos().size(); ++i)
        if (campos().at(i).name.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void GravadorLinha::derivados(QVector<QVariant> &values) const
{
    if (m_t.derivados)
        m_t.derivados(values);
}

bool GravadorLinha::grava(LinhaDataset &row)
{
    recomeca();
    return gravaLinha(row);
}

bool GravadorLinha::acerta(LinhaDataset &row)
{
    recomeca();
    return acertaLinha(row);
}

// A query that can match no row still returns the table's column names. Once filled, the shared
// list is never read again, so every writer sharing it uses the first result.
bool GravadorLinha::colunasConhecidas()
{
    QStringList &colunas = *m_t.colunas;
    if (!colunas.isEmpty())
        return true;
    QSqlQuery q(m_t.conexao->db());
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(quoteIdentifier(m_t.tabela));
    if (!m_t.conexao->runQuery(q, sql, [&sql](QSqlQuery &query) { return query.exec(sql); }))
        return falha(m_t.conexao->lastError());
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        colunas << rec.fieldName(i).toUpper();
    return true;
}

bool GravadorLinha::gravaLinha(LinhaDataset &row)
{
    Connection *const conn = m_t.conexao;
    if (m_t.tabela.isEmpty())
        return falha(QStringLiteral("Consulta somente leitura"));
    // A row left uncertain by an earlier lost reply is settled before anything is written.
    // acertaLinha may turn an insert into a Modified row or finish a delete.
    if (conn && row.uncertainKey.isValid()) {
        if (!acertaLinha(row))
            return false;
        if (row.status == LinhaDataset::Unchanged)
            return true; // a delete found done
    }
    if (!conn || !conn->ensureOpen())
        return falha(conn ? conn->lastError() : QStringLiteral("Sem conexão com o banco de dados"));
    if (!colunasConhecidas())
        return false;
    const int keyIdx = indice(m_t.campoChave);
    // A column is written only when it is one of the query's own columns, exists in the table and
    // is not read-only. Calculated and lookup fields lie past camposDados.
    auto writable = [&](int i) {
        const QString up = campos().at(i).name.toUpper();
        return i < m_t.camposDados && m_t.colunas->contains(up) && !m_t.somenteLeitura.contains(up);
    };
    QSqlQuery q(conn->db());
    QStringList cols;
    QVariantList vals;
    if (row.status == LinhaDataset::Inserted) {
        for (int i = 0; i < m_t.camposDados; ++i) {
            // Null values are left out of the INSERT so the server applies its defaults. A row
            // with every value null gives an empty column list.
            if (!writable(i) || row.values.at(i).isNull())
                continue;
            cols << quoteIdentifier(campos().at(i).name);
            vals << row.values.at(i);
        }
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quoteIdentifier(m_t.tabela), cols.join(QStringLiteral(", ")),
                                     marks.join(QStringLiteral(", ")));
        bool confirmed = false;
        QVariant uncertainKey;
        if (!executa(q, sql, vals, LinhaDataset::Inserted, row.values, row.original, &confirmed,
                     &uncertainKey)) {
            if (uncertainKey.isValid()) {
                row.uncertainKey = uncertainKey;
                row.uncertainSent = row.values;
            }
            return false;
        }
        // A confirmed write means the query itself failed, so its key comes from the connection's
        // unconfirmed key rather than from lastInsertId.
        QVariant id = confirmed ? uncertainKey : q.lastInsertId();
        // The server's id fills the key only when the row left it null. It is converted to the
        // field's type when that type is known and the conversion is possible.
        if (keyIdx >= 0 && row.values.at(keyIdx).isNull() && id.isValid()) {
            if (campos().at(keyIdx).type.isValid() && id.canConvert(campos().at(keyIdx).type))
                id.convert(campos().at(keyIdx).type);
            row.values[keyIdx] = id;
        }
        // With no key field, chaveInserida still records the raw id.
        m_chaveInserida = keyIdx >= 0 ? row.values.at(keyIdx) : id;
        // Read the stored row back so defaults set by the server show at once.
        if (keyIdx >= 0 && !row.values.at(keyIdx).isNull()) {
            QSqlQuery back(conn->db());
            const QString sqlBack =
                QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                    .arg(quoteIdentifier(m_t.tabela), quoteIdentifier(campos().at(keyIdx).name));
            const QVariantList key{row.values.at(keyIdx)};
            if (conn->runQuery(back, sqlBack,
                               [&](QSqlQuery &query) {
                                   if (!query.prepare(sqlBack))
                                       return false;
                                   query.bindValue(0, key.at(0));
                                   return query.exec();
                               }) &&
                back.next()) {
                const QSqlRecord rec = back.record();
                for (int c = 0; c < rec.count(); ++c) {
                    const int i = indice(rec.fieldName(c));
                    // Read-only columns keep the row's own values instead of the server's.
                    if (i >= 0 && i < m_t.camposDados &&
                        !m_t.somenteLeitura.contains(campos().at(i).name.toUpper()))
                        row.values[i] = back.value(c);
                }
            }
        }
        // Calculated and lookup fields are recomputed from the refreshed values.
        derivados(row.values);
    } else {
        // Updates and deletes locate the row by the key as first read, so a key edited in the row
        // still finds the stored one.
        if (keyIdx < 0 || row.original.value(keyIdx).isNull())
            return falha(QStringLiteral("Registro sem chave: %1").arg(m_t.campoChave));
        const QVariant key = row.original.at(keyIdx);
        QString sql;
        if (row.status == LinhaDataset::Modified) {
            QStringList sets;
            for (int i = 0; i < m_t.camposDados; ++i) {
                // Only columns whose value differs from what was read are set.
                if (!writable(i) || sameValue(row.values.at(i), row.original.at(i)))
                    continue;
                sets << quoteIdentifier(campos().at(i).name) + QStringLiteral(" = ?");
                vals << row.values.at(i);
            }
            // Nothing changed, so the row is marked clean without a round trip.
            if (sets.isEmpty()) {
                row.status = LinhaDataset::Unchanged;
                row.original = row.values;
                row.uncertainKey = QVariant();
                row.uncertainSent.clear();
                return true;
            }
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(quoteIdentifier(m_t.tabela), sets.join(QStringLiteral(", ")),
                           quoteIdentifier(campos().at(keyIdx).name));
        } else {
            sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(quoteIdentifier(m_t.tabela), quoteIdentifier(campos().at(keyIdx).name));
        }
        // The key is bound after the SET values, matching the order of the placeholders.
        vals << key;
        // Each writable column must still hold what was read. The null-safe <=> lets a column read
        // as null match a null.
        if (m_t.todasColunas) {
            for (int i = 0; i < m_t.camposDados; ++i) {
                if (i == keyIdx || !writable(i))
                    continue;
                sql += QStringLiteral(" AND %1 <=> ?").arg(quoteIdentifier(campos().at(i).name));
                vals << row.original.at(i);
            }
        }
        bool confirmed = false;
        QVariant uncertainKey;
        if (!executa(q, sql, vals, row.status, row.values, row.original, &confirmed, &uncertainKey)) {
            if (uncertainKey.isValid()) {
                row.uncertainKey = uncertainKey;
                row.uncertainSent = row.values;
            }
            return false;
        }
        // The key names one row; finding none means another user deleted it
        // (or changed its key) meanwhile: nothing was written.
        const int linhas = confirmed ? 1 : q.numRowsAffected();
        // A confirmed write counts as one row, because the failed query reports no count. Zero or
        // several rows fail with that count's text.
        if (linhas != 1)
            return falha(textoLinhasAfetadas(linhas));
        // A deleted row is marked dead rather than removed.
        if (row.status == LinhaDataset::Deleted)
            row.dead = true;
    }
    // Every successful path ends with the row clean, its original equal to its values and no
    // uncertainty kept.
    row.status = LinhaDataset::Unchanged;
    row.original = row.values;
    row.uncertainKey = QVariant();
    row.uncertainSent.clear();
    return true;
}

bool GravadorLinha::acertaLinha(LinhaDataset &row)
{
    const int keyIdx = indice(m_t.campoChave);
    QSqlRecord stored;
    // With no key field the lookup is skipped, and the outcome counts as unknown.
    const int found = keyIdx < 0 ? -1
                                 : LinhaGravada(*m_t.conexao, m_t.tabela, campos().at(keyIdx).name,
                                                row.uncertainKey, &stored);
    if (found < 0)
        return falha(textoNaoConfirmado());
    if (row.status != LinhaDataset::Inserted) {
        // The sent values are copied before the uncertainty is cleared, because the comparison
        // below needs them.
        const QVector<QVariant> sent = row.uncertainSent;
        row.uncertainKey = QVariant();
        row.uncertainSent.clear();
        if (found == 0) {
            // gone: a delete is done; a change finds no row and says so
            if (row.status == LinhaDataset::Deleted) {
                row.status = LinhaDataset::Unchanged;
                row.dead = true;
            }
            return true;
        }
        // The row holding what the earlier write sent (each column it changed;
        // with every column compared, each one), that write was stored: the
        // row is written on what it holds. Holding anything else (what was
        // read before, another user's change), it is written as it is.
        const bool todas = m_t.todasColunas;
        QVector<QVariant> lida = row.original;
        for (int c = 0; c < stored.count(); ++c) {
            const int i = indice(stored.fieldName(c));
            if (i < 0 || i >= m_t.camposDados || m_t.somenteLeitura.contains(campos().at(i).name.toUpper()))
                continue;
            // mudou marks a column the earlier write changed; with todasColunas every column must
            // match. Example: sent 5, original 3, stored 3 means that write did not land. The loop
            // then returns true and leaves original as it was.
            const bool mudou = !sameValue(sent.value(i), row.original.value(i));
            if ((mudou || todas) && !sameValue(stored.value(c), sent.value(i)))
                return true;
            // Matching columns are gathered in lida, which replaces original only when no column
            // disagreed.
            lida[i] = stored.value(c);
        }
        row.original = lida;
        return true;
    }
    if (found == 0)
        return true; // inserted now; the key is kept until that is done
    // The earlier insert was stored: the row is that one. Its stored values
    // are where the change starts from; a value left to the server then (a
    // default) is taken, what was typed since is written.
    row.original = row.values;
    // original takes the stored values, so the next UPDATE sets only what differs from the stored
    // row.
    for (int c = 0; c < stored.count(); ++c) {
        const int i = indice(stored.fieldName(c));
        if (i < 0 || i >= m_t.camposDados)
            continue;
        row.original[i] = stored.value(c);
        // A null value is taken from the store when it is the key, or when it was also null when
        // sent (left to a server default). A value typed since then stays and will be written.
        // Example: sent null, stored 0, still null: becomes 0.
        if (row.values.at(i).isNull() && (i == keyIdx || row.uncertainSent.value(i).isNull()))
            row.values[i] = stored.value(c);
    }
    derivados(row.values);
    // Modified makes the coming write an UPDATE of the stored row instead of a second INSERT.
    row.status = LinhaDataset::Modified;
    // keyIdx is non-negative here, since found is positive only when the key was looked up.
    m_chaveInserida = row.values.at(keyIdx);
    m_achouGravada = true;
    return true;
}

bool GravadorLinha::executa(QSqlQuery &q, const QString &sql, const QVariantList &values,
                            LinhaDataset::Status status, const QVector<QVariant> &rowValues,
                            const QVector<QVariant> &original, bool *confirmed, QVariant *uncertainKey)
{
    Connection *const conn = m_t.conexao;
    *confirmed = false;
    // The values are bound by position in the order of the placeholders.
    const bool ok = conn->runQuery(q, sql, [&](QSqlQuery &query) {
        if (!query.prepare(sql))
            return false;
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        return query.exec();
    });
    if (ok)
        return true;
    const QString error = conn->lastError();
    // Only a lost reply is checked further; any other error fails at once with no key.
    const bool unconfirmed = conn->lastResultUnconfirmed();
    // an insert runs in a transaction of its own: its commit's row and key
    const int keyIdx = indice(m_t.campoChave);
    // An insert's key comes from the connection. An update's or delete's key is the key as read.
    // With no doubt about the outcome there is no key.
    const QVariant key = !unconfirmed                       ? QVariant()
                         : status == LinhaDataset::Inserted ? conn->unconfirmedKey()
                                                            : original.value(keyIdx);
    // A row that reads back as written counts as success and sets confirmada for the caller.
    if (unconfirmed && gravadaComoEscrita(status, rowValues, original, key)) {
        *confirmed = true;
        if (uncertainKey)
            *uncertainKey = key;
        m_confirmada = true;
        return true;
    }
    // Even on failure the key is handed back, so the caller can keep the row uncertain.
    if (uncertainKey)
        *uncertainKey = key;
    return falha(error);
}

bool GravadorLinha::gravadaComoEscrita(LinhaDataset::Status status, const QVector<QVariant> &values,
                                       const QVector<QVariant> &original, const QVariant &insertedKey)
{
    const int keyIdx = indice(m_t.campoChave);
    if (keyIdx < 0)
        return false;
    QVariant key = status == LinhaDataset::Inserted ? values.value(keyIdx) : original.value(keyIdx);
    // An insert whose key column was left null is looked up by the key the server gave.
    if (key.isNull() && status == LinhaDataset::Inserted && insertedKey.isValid())
        key = insertedKey;
    if (key.isNull())
        return false;
    Connection *const conn = m_t.conexao;
    QSqlQuery q(conn->db());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                            .arg(quoteIdentifier(m_t.tabela), quoteIdentifier(campos().at(keyIdx).name));
    if (!conn->runQuery(q, sql, [&](QSqlQuery &query) {
            if (!query.prepare(sql))
                return false;
            query.bindValue(0, key);
            return query.exec();
        }))
        return false;
    // No row found: a delete took effect, but any other write did not.
    if (!q.next())
        return status == LinhaDataset::Deleted;
    // The row still being there means the delete did not happen.
    if (status == LinhaDataset::Deleted)
        return false;
    const QSqlRecord rec = q.record();
    for (int c = 0; c < rec.count(); ++c) {
        const int i = indice(rec.fieldName(c));
        if (i < 0 || i >= m_t.camposDados || m_t.somenteLeitura.contains(campos().at(i).name.toUpper()))
            continue;
        const QVariant &written = values.at(i);
        // For an insert, each non-null value sent is checked; for an update, each value changed
        // from the original. Other columns may hold server values and are ignored.
        const bool meant =
            status == LinhaDataset::Inserted ? !written.isNull() : !sameValue(written, original.value(i));
        if (meant && !sameValue(q.value(c), written))
            return false;
    }
    return true;
}
