#pragma once
// A new record saved in one transaction (its row and what goes with it) that
// the user may save again after the outcome was left unknown: the commit's
// reply lost and the row not readable afterwards (the server away). The key
// the server gave the record's row is kept, and the next save looks it up
// before it writes anything, so the retry never stores a twin:
//
//   InsercaoIncerta m_nova{"loteprocesso", "ID_PROCESSO"}; // the record being typed
//   ...
//   switch (m_nova.gravar(*c, [&] { ... INSERT INTO loteprocesso ...; the rest ... }, &erro)) {
//   case InsercaoIncerta::Gravou:    // work ran and its commit stood
//   case InsercaoIncerta::JaGravada: // the last save had stored it: m_nova.chave() is its key;
//                                    // what was typed since written on it, then m_nova.esquecer()
//   case InsercaoIncerta::Falhou:    // nothing known stored; erro says why
//   }
//
// The record's row is the first row of that table the transaction inserts;
// with no table named, the first row it inserts, looked up by its table's
// AUTO_INCREMENT column. work may run a transaction of its own (a function
// that saves in runInTransaction): it is then part of this one.
// A record taken as stored, or dropped by the user (the window closed, a new
// one started), is forgotten with esquecer().

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>

class Connection;

class InsercaoIncerta
{
public:
    enum Resultado
    {
        Falhou,
        Gravou,
        JaGravada
    };

    explicit InsercaoIncerta(const QString &tabela = {}, const QString &colunaChave = {});

    // When a key is kept, it is looked up first: stored, JaGravada (the key
    // still kept, until esquecer()) and work does not run; not stored,
    // forgotten and work runs; unreadable, Falhou with textoNaoConfirmado()
    // and nothing is written. work runs in one
    // transaction (Connection::runInTransaction): Gravou, or Falhou with its
    // error; a commit whose outcome is unknown keeps the key for the next call.
    Resultado gravar(Connection &conexao, const std::function<bool()> &work, QString *erro = nullptr);
    // The record's key after JaGravada; the key kept after an unknown
    // outcome; invalid otherwise (after Gravou the caller knows its key).
    QVariant chave() const { return m_chave; }
    // Whether a save's outcome is still unknown (a key kept).
    bool pendente() const { return m_pendente; }
    void esquecer();
    // The same record is the same action again: a key kept for another action
    // (other rows, another file, another activity) is forgotten first.
    InsercaoIncerta &para(const QVariant &acao)
    {
        if (acao != m_acao)
            esquecer();
        m_acao = acao;
        return *this;
    }

private:
    QString m_tabela;
    QString m_coluna;
    QVariant m_chave;
    QString m_tabelaChave; // the kept key's table and column (the column looked up when not named)
    QString m_colunaChave;
    bool m_pendente = false;
    QVariant m_acao; // what para() was last given
};

// Whether the row of that key is stored: 1 yes (linha, when given, gets it),
// 0 no, -1 unknown (the server cannot be read). A locking read: a commit still
// under way on a session lost meanwhile is waited for; a cluster node first
// applies what it was sent.
int LinhaGravada(Connection &conexao, const QString &tabela, const QString &colunaChave,
                 const QVariant &chave, QSqlRecord *linha = nullptr);
