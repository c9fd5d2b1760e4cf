#pragma once
// The never-shown repository form: the audit log and the schema upgrade of the
// organisation database, both on the organisation connection.

#include <QLoggingCategory>
#include <QObject>
#include <QString>

class Connection;

Q_DECLARE_LOGGING_CATEGORY(logAtualizaDB)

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
    // RegistrarLog (Servicos.h). Never fails: any error is dropped and the
    // caller carries on.
    void Registrar(const QString &acao, const QString &detalhe);

    // Brings the organisation database up to the current schema: the statements
    // of the upgrade list it has not taken yet, in order, each failure ignored
    // (and written to the "privanto.atualizadb" debug log, never shown); those
    // that succeed, or fail because their change is already there, are recorded
    // as taken. On an up-to-date database this is one query. A statement that
    // could not run (a table or row held by another session past the lock
    // wait, a lost connection, a statement the server cut) stops the upgrade
    // there: the schema is not what the screens read, and passoPendente() and
    // textoPendente() say which statement and why until the next call. Returns
    // how many statements of the list were sent.
    int AtualizaDB();
    // The statement (its number in the list) the last AtualizaDB stopped at; 0 when it did not stop.
    int passoPendente() const { return m_passoPendente; }
    // Why it stopped, for the user; empty when it did not.
    QString textoPendente() const { return m_textoPendente; }

private:
    Connection *m_conn = nullptr;
    int m_passoPendente = 0;
    QString m_textoPendente;
};

extern TfrmRepositorio *frmRepositorio;
