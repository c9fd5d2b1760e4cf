/*
 * Reads a list's rows under FOR UPDATE in ORDEM-then-key order, finds rows by key and writes new
 * ORDEM values one row at a time, all inside a transaction run by the connection. TrocarOrdem,
 * MoverNaOrdem and RenumerarOrdem each read the list afresh, then swap or renumber through the
 * shared helpers. ProximaOrdem only reads the highest stored number. Errors reach the caller's
 * erro through DefinirErro.
 */
#include "OrdemExibicao.h"

#include "Connection.h"
#include "DefinirErro.h"

#include <QVector>

#include <optional>

namespace {

// One row of the list as read: its key and its stored ORDEM, which may be null.
struct Linha
{
    QVariant id;
    QVariant ordem;
};

// The list in its order, locked for the transaction.
std::optional<QVector<Linha>> lerLista(Connection &c, const EscopoOrdem &e, QString *erro)
{
    // The key breaks ties between equal ORDEM values, so positions stay stable; FOR UPDATE holds
    // the rows until the transaction ends.
    const std::optional<SqlRows> lidas =
        c.rows(QStringLiteral("SELECT %1, ORDEM FROM %2 WHERE %3 ORDER BY ORDEM, %1 FOR UPDATE")
                   .arg(e.chave, e.tabela, e.filtro),
               e.params);
    if (!lidas) {
        DefinirErro(erro, c.lastError());
        return std::nullopt;
    }
    QVector<Linha> linhas;
    for (const SqlRow &l : *lidas)
        linhas.append({l.value(0), l.value(1)});
    return linhas;
}

bool gravar(Connection &c, const EscopoOrdem &e, const QVariant &id, int ordem, QString *erro)
{
    if (c.execOne(QStringLiteral("UPDATE %1 SET ORDEM = :ORDEM WHERE %2 = :ID").arg(e.tabela, e.chave),
                  {{QStringLiteral("ORDEM"), ordem}, {QStringLiteral("ID"), id}}))
        return true;
    DefinirErro(erro, c.lastError());
    return false;
}

// Where the row of id stands in the list; -1, with the reason, when it is not there.
int posicao(const QVector<Linha> &linhas, const QVariant &id, QString *erro)
{
    // Keys are compared as 64-bit integers, so a key read as one numeric type matches one passed
    // as another.
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas.at(i).id.toLongLong() == id.toLongLong())
            return i;
    DefinirErro(erro, QStringLiteral("Registro não encontrado na lista"));
    return -1;
}

// Numbers the list 1..n in place; false on a failed write.
bool numerar(Connection &c, const EscopoOrdem &e, QVector<Linha> &linhas, QString *erro)
{
    for (int i = 0; i < linhas.size(); ++i) {
        Linha &l = linhas[i];
        if (!l.ordem.isNull() && l.ordem.toInt() == i + 1)
            continue;
        if (!gravar(c, e, l.id, i + 1, erro))
            return false;
        // The copy in memory is kept in step, so trocar reads the new numbers after numbering.
        l.ordem = i + 1;
    }
    return true;
}

bool trocar(Connection &c, const EscopoOrdem &e, QVector<Linha> &linhas, int a, int b, QString *erro)
{
    // Example: rows 10, 11 and 12 with ORDEM 1, 1 and null. Swapping 10 and 11 first writes 2 on
    // row 11 and 3 on row 12, then row 10 takes 2 and row 11 takes 1.
    if (linhas.at(a).ordem.isNull() || linhas.at(b).ordem.isNull() ||
        linhas.at(a).ordem.toInt() == linhas.at(b).ordem.toInt()) {
        if (!numerar(c, e, linhas, erro))
            return false;
    }
    const int ordemA = linhas.at(a).ordem.toInt();
    const int ordemB = linhas.at(b).ordem.toInt();
    return gravar(c, e, linhas.at(a).id, ordemB, erro) && gravar(c, e, linhas.at(b).id, ordemA, erro);
}

} // namespace

bool TrocarOrdem(Connection &conexao, const EscopoOrdem &escopo, const QVariant &idA, const QVariant &idB,
                 QString *erro)
{
    return conexao.runInTransaction(
        [&] {
            std::optional<QVector<Linha>> linhas = lerLista(conexao, escopo, erro);
            if (!linhas)
                return false;
            const int a = posicao(*linhas, idA, erro);
            // B is looked up only when A was found, so erro keeps the reason for the first missing
            // row.
            const int b = a < 0 ? -1 : posicao(*linhas, idB, erro);
            if (b < 0)
                return false;
            // A row swapped with itself succeeds without writing anything.
            return a == b || trocar(conexao, escopo, *linhas, a, b, erro);
        },
        erro);
}

bool MoverNaOrdem(Connection &conexao, const EscopoOrdem &escopo, const QVariant &id, int passo,
                  QString *erro)
{
    return conexao.runInTransaction(
        [&] {
            std::optional<QVector<Linha>> linhas = lerLista(conexao, escopo, erro);
            if (!linhas)
                return false;
            const int a = posicao(*linhas, id, erro);
            if (a < 0)
                return false;
            // Only the sign of passo counts: any negative value moves one place up, and zero or
            // any positive value moves one place down.
            const int b = a + (passo < 0 ? -1 : 1);
            return b < 0 || b >= linhas->size() || trocar(conexao, escopo, *linhas, a, b, erro);
        },
        erro);
}

bool RenumerarOrdem(Connection &conexao, const EscopoOrdem &escopo, QString *erro)
{
    return conexao.runInTransaction(
        [&] {
            std::optional<QVector<Linha>> linhas = lerLista(conexao, escopo, erro);
            return linhas && numerar(conexao, escopo, *linhas, erro);
        },
        erro);
}

int ProximaOrdem(Connection &conexao, const EscopoOrdem &escopo, QString *erro)
{
    // An empty list gives COALESCE(NULL, 0) + 1 = 1; a highest ORDEM of 7 gives 8.
    const QVariant maior =
        conexao.scalar(QStringLiteral("SELECT COALESCE(MAX(ORDEM), 0) + 1 FROM %1 WHERE %2")
                           .arg(escopo.tabela, escopo.filtro),
                       escopo.params);
    if (!maior.isValid()) {
        DefinirErro(erro, conexao.lastError());
        return -1;
    }
    return maior.toInt();
}
