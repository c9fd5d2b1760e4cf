#pragma once
// The never-shown repository form: the audit log and the schema upgrade of the
// organisation database, both on the organisation connection.

#include <QLoggingCategory>
#include <QObject>
#include <QString>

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
    };
    Desfecho desfecho = Desfecho::Concluida;
    int enviados = 0; // steps of the list sent
    int passo = 0;
    QString motivo; // why the step could not run, for the user
    bool concluida() const { return desfecho == Desfecho::Concluida; }
    // What the login says when the upgrade did not end; empty when it did.
    QString mensagem() const;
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
    // written, VersaoMaisNova. On an up-to-date database this is one query.
    ResultadoAtualizacao AtualizaDB();

private:
    Connection *m_conn = nullptr;
};

extern TfrmRepositorio *frmRepositorio;
