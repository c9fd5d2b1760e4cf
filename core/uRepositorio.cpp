/*
 * Keeps one process-wide repository object reachable through frmRepositorio and writes access-log
 * rows into logacesso through its connection. The first instance built becomes the global.
 * RegistraLog does nothing until m_conn points to an open connection.
 */
#include "uRepositorio.h"

#include "Clock.h"
#include "Connection.h"
#include "uFuncoes.h"

TfrmRepositorio *frmRepositorio = nullptr;

// A later instance leaves the global on the first one, so only the first instance is reachable
// through it.
TfrmRepositorio::TfrmRepositorio(QObject *parent) : QObject(parent)
{
    if (!frmRepositorio)
        frmRepositorio = this;
}

TfrmRepositorio::~TfrmRepositorio()
{
    // Clears the global only when it points here, so destroying a second instance keeps the first
    // reachable.
    if (frmRepositorio == this)
        frmRepositorio = nullptr;
}

void TfrmRepositorio::RegistraLog(int usuario, const QString &acao, const QString &detalhe)
{
    Q_UNUSED(usuario);
    // With no connection, or a closed one, no entry is written and nothing is reported.
    if (!m_conn || !m_conn->isOpen())
        return;
    const QString sql =
        QStringLiteral("INSERT  INTO  logacesso  ( ID_USUARIO,  TABELA_LOGACESSO, DATA_LOGACESSO, LOG_LOGACESSO )  VALUES ") +
        QStringLiteral("( :PARAM0, :PARAM1, :PARAM2, :PARAM3 )");
    // The entry is best effort: a failure must never disturb the action being logged.
    m_conn->exec(sql, {{QStringLiteral("PARAM0"), nID_Usuario},
                       {QStringLiteral("PARAM1"), acao},
                       {QStringLiteral("PARAM2"), Clock::now()},
                       {QStringLiteral("PARAM3"), detalhe}});
}
