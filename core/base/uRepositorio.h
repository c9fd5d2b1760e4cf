#pragma once
// The never-shown repository form: the audit log and the schema upgrade of the
// organisation database, both on the organisation connection.

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

#include "ListaServidores.h"
#include "SqlRecursos.h"

class Connection;

Q_DECLARE_LOGGING_CATEGORY(logAtualizaDB)

// What the schema upgrade did, for the login.
struct ResultadoAtualizacao
{
    enum class Desfecho
    {
        // every step of the list is in the database
        Concluida,
        // a step could not run (passo; 0: none could start) for motivo: the
        // schema is not what the screens read
        Interrompida,
        // a newer release began a step this one does not have (passo) and did
        // not finish it: this release does not work on that database
        VersaoMaisNova,
        // a step this release's list lacks changed how the database's data is
        // read or written (its floor, passo; versaoMinima: the release that
        // took it): this release does not write to that database
        AbaixoDoPiso,
    };
    Desfecho desfecho = Desfecho::Concluida;
    int enviados = 0; // steps of the list sent
    int faltam = 0;   // steps of the list the database lacked
    int passo = 0;
    QString motivo; // why the step could not run, for the user
    QString versaoMinima;
    // Steps left for a later login because the database account lacks a
    // privilege they need (the step, the privilege): the upgrade still ends,
    // and every login by that account sends them again.
    struct Aguardando
    {
        int passo = 0;
        QString privilegio;
    };
    QList<Aguardando> aguardando;
    QString conta; // the database account that sent the steps
    bool concluida() const { return desfecho == Desfecho::Concluida; }
    // What the login says when the upgrade did not end; empty when it did.
    QString mensagem() const;
    // What an administrator is told of the steps that wait; empty when none does.
    QString aviso() const;
};

// What the upgrade tells before each step it sends: the step is the n-th of
// the `de` this database lacks, and changes `tabela` (empty when it names none).
using ProgressoAtualizacao = std::function<void(int n, int de, const QString &tabela)>;

// Ends an upgrade that runs on a worker (AtualizaDBSessaoPropria) from
// another thread, when the program is left while it waits: interromper()
// cuts the upgrade session's link at once, whatever the network or the server
// does, and no further step is sent. A statement the server was running when
// the link was cut ends there or is rolled back whole, and its step is sent
// again at the next login (see atualizadb.sql). Shared by the two threads.
class InterrupcaoAtualizacao
{
public:
    InterrupcaoAtualizacao() = default;
    ~InterrupcaoAtualizacao();
    InterrupcaoAtualizacao(const InterrupcaoAtualizacao &) = delete;
    InterrupcaoAtualizacao &operator=(const InterrupcaoAtualizacao &) = delete;

    void interromper();
    bool interrompida() const;

    // On the upgrade's thread: the link of conn in use now (again after the
    // connection was opened again) is the one interromper() cuts; nullptr
    // before the connection is closed. A link cut stays cut.
    void acompanhar(Connection *conn);

private:
    mutable std::mutex m_mutex;
    int m_socket = -1; // a duplicate of the link's socket, this object's own
    bool m_interrompida = false;
};

class TfrmRepositorio : public QObject
{
    Q_OBJECT
public:
    explicit TfrmRepositorio(QObject *parent = nullptr);
    ~TfrmRepositorio() override;

    // The organisation connection (the main window's fdConn).
    void setConnection(Connection *connection) { m_conn = connection; }
    Connection *connection() const { return m_conn; }

    // Writes one audit entry for the logged-in user (nID_Usuario); screens call
    // RegistrarLog (Servicos.h). False, with why in motivo for the user, when
    // the entry could not be written (a global read lock or a table held by
    // another session past the lock wait, the link lost); the caller carries
    // on, and says so where the entry must not go missing unseen (a login).
    // True without a connection (nothing to write to).
    bool Registrar(const QString &acao, const QString &detalhe, QString *motivo = nullptr);

    // Brings the organisation database up to the current schema: the steps of
    // the upgrade list it has not taken yet, in order (see atualizadb.sql for
    // how a step is taken, and why a step of several statements is whole or
    // runs again). A step that fails for a reason of its own is left for the
    // next call (written to the "privanto.atualizadb" debug log, never shown);
    // one that could not run (a table or row held by another session past the
    // lock wait, a lost connection, a statement the server cut) stops the
    // upgrade there, Interrompida. A step begun by a newer release and not
    // finished, which this one's list lacks, stops it before anything is
    // written, VersaoMaisNova, and so does a floor this release is below (a
    // step its list lacks recorded that an older release must not write),
    // AbaixoDoPiso. On an up-to-date database this is one query.
    ResultadoAtualizacao AtualizaDB(const ProgressoAtualizacao &progresso = {});

    // The same on a connection of the caller's, on the thread that owns it.
    // Without enviar, it stops before the first step it would send (faltam
    // says how many): what the login reads on its own connection first, so an
    // up-to-date database costs it the one query.
    static ResultadoAtualizacao AtualizaDB(Connection &conn, const ProgressoAtualizacao &progresso,
                                           bool enviar = true);
    // The same with the list of a release (this one's is passosAtualizacao;
    // an older release's is a start of it).
    // With interrupcao, a step is sent only while it was not interrupted.
    static ResultadoAtualizacao AtualizaDB(Connection &conn,
                                           const QList<SqlRecursos::PassoAtualizacao> &lista,
                                           const ProgressoAtualizacao &progresso, bool enviar,
                                           InterrupcaoAtualizacao *interrupcao = nullptr);

    // The same on a session of its own, opened with params (the organisation
    // connection's) but without the read timeout, and closed before it
    // returns: a step that rewrites a large table takes the time it needs,
    // and a link is lost only when the server or the network went. Runs on
    // the calling thread, which may be a worker (Trabalhadores): progresso is
    // called there. interrupcao, when given, ends it from another thread.
    static ResultadoAtualizacao
    AtualizaDBSessaoPropria(const ConnectionParams &params, const ProgressoAtualizacao &progresso,
                            const std::shared_ptr<InterrupcaoAtualizacao> &interrupcao = {});

private:
    Connection *m_conn = nullptr;
};

extern TfrmRepositorio *frmRepositorio;
