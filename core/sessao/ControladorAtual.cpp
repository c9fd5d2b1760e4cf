/*
 * A singleton, created on first use, reads one controller row into its own cached-update dataset,
 * on the set connection or else Servicos::conexao(). ler() watches the connection it reads from,
 * and destroying that connection closes the dataset and zeroes m_id. aberto() gates every field
 * read. salvar() posts, applies and commits the edits made through registro().
 */
#include "ControladorAtual.h"

#include "Connection.h"
#include "Dataset.h"
#include "Servicos.h"

// ---------------------------------------------------------------- the record

ControladorAtual::ControladorAtual()
{
    m_qry = new Dataset(nullptr, this);
    m_qry->setSql(QStringLiteral("SELECT * FROM controlador WHERE ID_CONTROLADOR = :PARAM"));
    m_qry->setUpdateTable(QStringLiteral("controlador"), QStringLiteral("ID_CONTROLADOR"));
    m_qry->setCachedUpdates(true);
}

ControladorAtual &ControladorAtual::instancia()
{
    static ControladorAtual *unico = new ControladorAtual;
    return *unico;
}

void ControladorAtual::setConnection(Connection *connection)
{
    m_conn = connection;
    vigiar(connection);
}

Connection *ControladorAtual::conexao() const
{
    if (m_conn)
        return m_conn;
    return Servicos::conexao();
}

void ControladorAtual::vigiar(Connection *c)
{
    // Only one connection is watched at a time: the same one again is skipped, and a different one
    // replaces the old destroyed() hookup.
    if (c == m_vigiada)
        return;
    disconnect(m_vigia);
    m_vigiada = c;
    if (!c)
        return;
    // A connection that goes takes the record with it.
    m_vigia = connect(c, &QObject::destroyed, this, [this, c] {
        m_vigiada = nullptr;
        if (m_conn == c)
            m_conn = nullptr;
        m_qry->close();
        // Detaching the dataset keeps it from reaching the destroyed connection on a later open.
        m_qry->setConnection(nullptr);
        m_id = 0;
    });
}

bool ControladorAtual::ler(int id)
{
    Connection *c = conexao();
    vigiar(c);
    m_qry->close();
    m_qry->setConnection(c);
    m_qry->setParam(QStringLiteral("PARAM"), id);
    // c is checked first, so open() is never tried without a connection. An empty result also
    // counts as failure, which sets m_id to 0 and makes aberto() false.
    const bool ok = c && m_qry->open() && !m_qry->isEmpty();
    if (!ok)
        m_qry->close();
    m_id = ok ? id : 0;
    emit mudou();
    return ok;
}

bool ControladorAtual::recarregar()
{
    // With nothing read (m_id 0) this returns false without touching the dataset.
    return m_id > 0 && ler(m_id);
}

void ControladorAtual::limpar()
{
    m_qry->close();
    m_id = 0;
    emit mudou();
}

bool ControladorAtual::aberto() const
{
    // recNo() >= 0 also requires a current record, not just an active query.
    return m_id > 0 && m_qry->isActive() && m_qry->recNo() >= 0;
}

QVariant ControladorAtual::valor(const QString &campo) const
{
    return aberto() ? m_qry->value(campo) : QVariant();
}

QString ControladorAtual::texto(const QString &campo) const
{
    return valor(campo).toString();
}

QByteArray ControladorAtual::logomarca() const
{
    return valor(QStringLiteral("LOGOMARCA_CONTROLADOR")).toByteArray();
}

bool ControladorAtual::salvar(QString *erro)
{
    if (m_qry->isEditing() && !m_qry->post()) {
        if (erro)
            *erro = m_qry->lastError();
        return false;
    }
    if (!m_qry->applyUpdates()) {
        if (erro)
            *erro = m_qry->lastError();
        return false;
    }
    if (Connection *c = conexao())
        c->commit();
    return true;
}
