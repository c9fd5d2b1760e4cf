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
    // as taken. On an up-to-date database this is one query. Returns how many
    // statements of the list were sent.
    int AtualizaDB();

private:
    Connection *m_conn = nullptr;
};

extern TfrmRepositorio *frmRepositorio;
