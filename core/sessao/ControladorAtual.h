#pragma once
// The current controller: the open workspace's controller record.
//
// The record is the row of nID_Controlador, held in its own dataset and re-read
// only when a controller is opened or its row is saved; lists that other screens
// re-open or scroll never move it. Mail settings and texts, the DPO fields and
// the names printed on reports are read from here:
//
//   const ControladorAtual &c = ControladorAtual::instancia();
//   if (c.aberto()) nome = c.texto("NME_CONTROLADOR");
//
// The controllers register opens a workspace (AbrirControlador, uControladorAtual.h).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

class Connection;
class Dataset;

class ControladorAtual : public QObject
{
    Q_OBJECT
public:
    static ControladorAtual &instancia();

    // Reads the record of id on the organisation connection (the main window's
    // fdConn unless one was set). False, with the record emptied, when the row
    // is missing or cannot be read. nID_Controlador is left alone.
    bool ler(int id);
    // Reads the open controller's row again (after it was saved elsewhere).
    bool recarregar();
    // Forgets the record (no controller open).
    void limpar();

    bool aberto() const;
    int id() const { return m_id; }
    QVariant valor(const QString &campo) const;
    QString texto(const QString &campo) const;
    QByteArray logomarca() const;

    // The record's dataset ("SELECT * FROM controlador WHERE ID_CONTROLADOR =
    // :PARAM", cached updates, writes to controlador). A screen that edits the
    // open controller's own row puts it in edit, sets fields and calls salvar().
    Dataset *registro() const { return m_qry; }
    // Posts and applies the record's pending changes; on failure the change
    // stays pending and erro gets the database's text.
    bool salvar(QString *erro = nullptr);

    // Tests and tools: the connection to read from (nullptr: the main window's).
    void setConnection(Connection *connection);

signals:
    // The record was read again, or forgotten.
    void mudou();

private:
    ControladorAtual();
    Connection *conexao() const;
    void vigiar(Connection *c);

    Dataset *m_qry = nullptr;
    Connection *m_conn = nullptr;
    Connection *m_vigiada = nullptr;
    QMetaObject::Connection m_vigia;
    int m_id = 0;
};
