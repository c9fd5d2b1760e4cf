#pragma once
// The save rules the tests hold the program to, watched on the connections a
// test names while it drives the windows:
// - the no-twin rule: an insert a transaction runs outside every SemGemeos
//   scope (told once per transaction, by who opened it);
// - one action, one step: a user's action (the work between two returns to
//   the event loop, see fimDeAcao) that writes in more than one step outside
//   one transaction, counted across every connection watched, so a save that
//   writes one step to each database is told too, unless a DuasBases declares
//   those two steps. What runs in an EscritasPorEtapas scope is no step.
// What breaks a rule is kept until taken (tomar), whatever connection or
// window has gone since. One watcher at a time: it attaches itself to every
// connection (Connection::setWatcher) while it lives.

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "Connection.h"

class DuasBases;

class VigiaGravacao
{
public:
    // The connections vigiada accepts are watched; every one when none is given.
    explicit VigiaGravacao(std::function<bool(const Connection &)> vigiada = {});
    ~VigiaGravacao();
    VigiaGravacao(const VigiaGravacao &) = delete;
    VigiaGravacao &operator=(const VigiaGravacao &) = delete;

    // What broke the rules since the last call, oldest first; then forgotten.
    QStringList tomar();

    // A user's action is over: the program is back where the person acts
    // again. The event loop says so by itself; a test that answers the
    // program's questions from a script, or gives it a click, says so here.
    void fimDeAcao();

private:
    void ocorreu(const Connection &c, const Connection::Event &e);
    void passo(const Connection &c, const QString &texto);
    void relatar(const QString &texto);

    // The open transaction of a connection, as far as the rules go.
    struct Transacao
    {
        quint64 numero = 0;
        QString primeiraEscrita; // its first statement that writes
        bool gemeoDito = false;  // its insert outside the no-twin rule was told
    };
    // One step of the action under way.
    struct Passo
    {
        const DuasBases *declaracao; // the DuasBases alive at the step, if any
        int ordem;                   // where in it (DuasBases::ordem)
        QString texto;
    };

    std::function<bool(const Connection &)> m_vigiada;
    QMutex m_mutex;
    QHash<const Connection *, Transacao> m_transacoes;
    QList<Passo> m_passos;      // the steps of the action under way
    quint64 m_acao = 0;         // the action they belong to
    quint64 m_acoes = 0;        // actions ended so far
    bool m_fimPedido = false;   // the event loop is yet to end the action under way
    bool m_passosDitos = false; // the action under way was told
    QStringList m_relatos;
    QObject m_contexto; // the end of action the event loop runs goes with the watcher
};
