/*
 * Checks whether a row is stored by reading it by key under a lock. It also guards a
 * one-transaction save against storing a second copy after a lost commit reply. gravar first
 * settles any kept key through LinhaGravada, and runs work in a transaction only after that row
 * proves absent. A failed commit whose lost reply left a key for the expected table keeps that
 * key, table and column for the next call.
 */
#include "InsercaoIncerta.h"

#include "Connection.h"
#include "SqlText.h"

#include <QSqlQuery>

namespace {

// A table as a statement names it ("db.`t`", "`t`", "t"): its own name.
QString nomeDaTabela(const QString &escrita)
{
    // Keeps the part after the last dot and strips one pair of backquotes, undoubling inner ones:
    // db.`a``b` gives a`b.
    QString nome = escrita.section(QLatin1Char('.'), -1).trimmed();
    if (nome.startsWith(QLatin1Char('`')) && nome.endsWith(QLatin1Char('`')) && nome.size() >= 2)
        nome = nome.mid(1, nome.size() - 2).replace(QStringLiteral("``"), QStringLiteral("`"));
    return nome;
}

// The table's AUTO_INCREMENT column; empty when it cannot be read.
QString colunaAutoIncremento(Connection &conexao, const QString &tabela)
{
    return conexao.scalar(autoIncrementColumnSql(), {{QStringLiteral("T"), tabela}}).toString();
}

} // namespace

int LinhaGravada(Connection &conexao, const QString &tabela, const QString &colunaChave,
                 const QVariant &chave, QSqlRecord *linha)
{
    // Without a key the outcome cannot be checked, so this gives -1 rather than 0.
    if (!chave.isValid() || chave.isNull())
        return -1;
    // Each locking read is tried in turn; a failed one moves to the next only while the connection
    // stays open.
    for (const QString &sql : lockingRowReads(quoteIdentifier(tabela), colunaChave)) {
        QSqlQuery q(conexao.db());
        q.setForwardOnly(true);
        if (conexao.runQuery(q, sql, [&](QSqlQuery &query) {
                if (!query.prepare(sql))
                    return false;
                query.bindValue(0, chave);
                return query.exec();
            })) {
            // The query ran and found nothing, so the row is absent.
            if (!q.next())
                return 0;
            if (linha)
                *linha = q.record();
            return 1;
        }
        if (!conexao.isOpen())
            return -1;
    }
    return -1;
}

InsercaoIncerta::InsercaoIncerta(const QString &tabela, const QString &colunaChave)
    : m_tabela(tabela), m_coluna(colunaChave)
{
}

void InsercaoIncerta::esquecer()
{
    m_chave = QVariant();
    m_tabelaChave.clear();
    m_colunaChave.clear();
    m_pendente = false;
}

InsercaoIncerta::Resultado InsercaoIncerta::gravar(Connection &conexao, const std::function<bool()> &work,
                                                   QString *erro)
{
    if (erro)
        erro->clear();
    if (m_pendente) {
        // With no column named, the table's AUTO_INCREMENT column is looked up on first need. When
        // none is found, the outcome counts as unknown.
        if (m_colunaChave.isEmpty())
            m_colunaChave = colunaAutoIncremento(conexao, m_tabelaChave);
        switch (m_colunaChave.isEmpty() ? -1 : LinhaGravada(conexao, m_tabelaChave, m_colunaChave, m_chave)) {
        case 1:
            return JaGravada; // kept until the caller took the record (esquecer)
        case 0:
            esquecer();
            break;
        default:
            if (erro)
                *erro = textoNaoConfirmado();
            return Falhou;
        }
    }
    esquecer();
    SemGemeos regra(conexao); // the key kept below is looked up by the next call
    if (conexao.runInTransaction(work, erro))
        return Gravou;
    // the record's row is the first row the transaction inserted (of its table, when named)
    const QString tabela = nomeDaTabela(conexao.unconfirmedTable());
    // A key is kept only when the reply was lost, the server gave a key, and the insert's table
    // matches the named table, if any.
    if (conexao.lastResultUnconfirmed() && conexao.unconfirmedKey().isValid() &&
        (m_tabela.isEmpty() || tabela.compare(m_tabela, Qt::CaseInsensitive) == 0)) {
        m_chave = conexao.unconfirmedKey();
        m_tabelaChave = m_tabela.isEmpty() ? tabela : m_tabela;
        // With no table named the column stays empty, so the next call reads it from the table.
        m_colunaChave = m_tabela.isEmpty() ? QString() : m_coluna;
        m_pendente = true;
    }
    return Falhou;
}
