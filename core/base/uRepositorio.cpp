#include "uRepositorio.h"

#include <QHash>

#include "Clock.h"
#include "Connection.h"
#include "FuncoesBase.h"
#include "SqlRecursos.h"

Q_LOGGING_CATEGORY(logAtualizaDB, "privanto.atualizadb", QtWarningMsg)

TfrmRepositorio *frmRepositorio = nullptr;

TfrmRepositorio::TfrmRepositorio(QObject *parent) : QObject(parent)
{
    if (!frmRepositorio)
        frmRepositorio = this;
}

TfrmRepositorio::~TfrmRepositorio()
{
    if (frmRepositorio == this)
        frmRepositorio = nullptr;
}

void TfrmRepositorio::Registrar(const QString &acao, const QString &detalhe)
{
    if (!m_conn || !m_conn->isOpen())
        return;
    const QString sql = QStringLiteral("INSERT  INTO  logacesso  ( ID_USUARIO,  TABELA_LOGACESSO, "
                                       "DATA_LOGACESSO, LOG_LOGACESSO )  VALUES ") +
                        QStringLiteral("( :PARAM0, :PARAM1, :PARAM2, :PARAM3 )");
    // The entry is best effort: a failure must never disturb the action being logged.
    m_conn->exec(sql, {{QStringLiteral("PARAM0"), nID_Usuario},
                       {QStringLiteral("PARAM1"), acao},
                       {QStringLiteral("PARAM2"), Clock::now()},
                       {QStringLiteral("PARAM3"), detalhe}});
}

int TfrmRepositorio::AtualizaDB()
{
    if (!m_conn || !m_conn->isOpen()) {
        qCDebug(logAtualizaDB) << "sem conexão: nenhuma atualização enviada";
        return 0;
    }
    static QHash<QString, QStringList> cache; // the list is fixed; only the database name varies
    const QString banco = m_conn->databaseName();
    auto it = cache.find(banco);
    if (it == cache.end())
        it = cache.insert(banco, SqlRecursos::comandosAtualizacao(banco));
    int n = 0;
    for (const QString &comando : std::as_const(*it)) {
        ++n;
        if (!m_conn->execRaw(comando))
            qCDebug(logAtualizaDB).noquote() << "comando" << n << "ignorado:" << m_conn->lastError();
    }
    return n;
}
