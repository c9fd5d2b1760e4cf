#include "uRepositorio.h"

#include <QHash>
#include <QSet>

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
    // The entry is best effort: a failure must never disturb the action being
    // logged, and the action's data is whole without it.
    EscritasPorEtapas registro(*m_conn);
    m_conn->exec(sql, {{QStringLiteral("PARAM0"), nID_Usuario},
                       {QStringLiteral("PARAM1"), acao},
                       {QStringLiteral("PARAM2"), Clock::now()},
                       {QStringLiteral("PARAM3"), detalhe}});
}

namespace {

// Failures that mean the statement's change is already in the database: a
// table, column, key, row or foreign key that exists (the server's messages,
// asked in English for the run). Any other failure (a column named in AFTER that
// a later statement adds, a lost connection, a key over rows that break it)
// leaves the statement to be sent again at the next login.
bool jaAplicado(const QString &erro)
{
    return erro.startsWith(QLatin1String("Duplicate ")) || erro.contains(QLatin1String(" already exists")) ||
           erro.contains(QLatin1String("errno: 121"));
}

// Why a statement could not run, for the user; empty when it ran and failed
// for a reason of its own (a column named in AFTER that a later statement
// adds, a key over rows that break it), which the next login sends again. The
// connection tells a table or row held past the lock wait and a lost link by
// the failure's kind; the server's words (in English for the run) a statement
// it cut (a query killed, its time limit).
QString motivoNaoExecutado(Connection::Failure falha, const QString &erro)
{
    if (falha == Connection::Failure::LockWait || falha == Connection::Failure::Deadlock)
        return QStringLiteral("uma tabela que ele altera está em uso por outra sessão do banco de dados");
    if (falha == Connection::Failure::LinkLost || falha == Connection::Failure::UnknownOutcome)
        return QStringLiteral("a conexão com o banco de dados caiu");
    if (erro.contains(QLatin1String("Query execution was interrupted")))
        return QStringLiteral("o servidor interrompeu o comando");
    return {};
}

const QString kCriaRegistro = QStringLiteral("CREATE TABLE IF NOT EXISTS `atualizacaodb` ("
                                             "`NUM_ATUALIZACAODB` INT(11) NOT NULL, "
                                             "`DTA_ATUALIZACAODB` DATETIME NULL DEFAULT NULL, "
                                             "PRIMARY KEY (`NUM_ATUALIZACAODB`))");

} // namespace

int TfrmRepositorio::AtualizaDB()
{
    m_passoPendente = 0;
    m_textoPendente.clear();
    if (!m_conn || !m_conn->isOpen()) {
        qCDebug(logAtualizaDB) << "sem conexão: nenhuma atualização enviada";
        return 0;
    }
    static QHash<QString, QStringList> cache; // the list is fixed; only the database name varies
    const QString banco = m_conn->databaseName();
    auto it = cache.find(banco);
    if (it == cache.end())
        it = cache.insert(banco, SqlRecursos::comandosAtualizacao(banco));
    const QStringList &lista = *it;

    // The statements this database has taken; on an up-to-date database this
    // is the only query. A database without the record (made or upgraded by an
    // older program) gets it and runs the whole list once.
    // Each statement is its own step, recorded as taken (or found already
    // applied) so that the next login goes on where this one stopped.
    EscritasPorEtapas passos(*m_conn);
    QSet<int> tomados;
    bool registra = true;
    const QVariant feitos =
        m_conn->scalar(QStringLiteral("SELECT GROUP_CONCAT(`NUM_ATUALIZACAODB`) FROM `atualizacaodb` WHERE "
                                      "`NUM_ATUALIZACAODB` <= %1")
                           .arg(lista.size()));
    if (!m_conn->lastError().isEmpty()) {
        registra = m_conn->execRaw(kCriaRegistro);
        if (!registra)
            qCDebug(logAtualizaDB).noquote() << "sem registro das atualizações:" << m_conn->lastError();
    } else {
        for (const QString &n : feitos.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            tomados.insert(n.toInt());
    }
    if (tomados.size() >= lista.size())
        return 0;

    // the server's messages in English while the statements run, then as configured
    m_conn->execRaw(QStringLiteral("SET SESSION lc_messages = 'en_US'"));
    int enviados = 0;
    QList<int> novos;
    for (int n = 1; n <= lista.size(); ++n) {
        if (tomados.contains(n))
            continue;
        ++enviados;
        if (m_conn->execRaw(lista.at(n - 1)) || jaAplicado(m_conn->lastError())) {
            novos << n;
            continue;
        }
        const QString motivo = motivoNaoExecutado(m_conn->lastFailure(), m_conn->lastError());
        if (motivo.isEmpty()) {
            qCDebug(logAtualizaDB).noquote() << "comando" << n << "ignorado:" << m_conn->lastError();
            continue;
        }
        // What follows may build on it, and the screens read its change.
        qCWarning(logAtualizaDB).noquote() << "comando" << n << "não executado:" << m_conn->lastError();
        m_passoPendente = n;
        m_textoPendente =
            QStringLiteral("O passo %1 da atualização do banco de dados não pôde ser executado: %2.")
                .arg(n)
                .arg(motivo);
        break;
    }
    if (registra && !novos.isEmpty() && !m_conn->execRaw(SqlRecursos::registroAtualizacao(novos)))
        qCDebug(logAtualizaDB).noquote() << "registro das atualizações:" << m_conn->lastError();
    m_conn->execRaw(QStringLiteral("SET SESSION lc_messages = @@GLOBAL.lc_messages"));
    return enviados;
}
