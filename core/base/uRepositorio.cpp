#include "uRepositorio.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>

#include <algorithm>
#include <atomic>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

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

bool TfrmRepositorio::Registrar(const QString &acao, const QString &detalhe, QString *motivo)
{
    if (!m_conn)
        return true;
    const QString sql = QStringLiteral("INSERT  INTO  logacesso  ( ID_USUARIO,  TABELA_LOGACESSO, "
                                       "DATA_LOGACESSO, LOG_LOGACESSO )  VALUES ") +
                        QStringLiteral("( :PARAM0, :PARAM1, :PARAM2, :PARAM3 )");
    const QVariantMap params{{QStringLiteral("PARAM0"), nID_Usuario},
                             {QStringLiteral("PARAM1"), acao},
                             {QStringLiteral("PARAM2"), Clock::now()},
                             {QStringLiteral("PARAM3"), detalhe}};
    // The entry is a step of its own: a failure never disturbs the action
    // being logged, whose data is whole without it; the caller is told.
    EscritasPorEtapas registro(*m_conn);
    // The insert waits for a table or a global read lock another session
    // holds up to the session's lock wait (the bound every held table is
    // given), and is not sent again: a reply lost after it was sent may have
    // stored it.
    const bool gravou = m_conn->exec(sql, params);
    if (!gravou && motivo) {
        switch (m_conn->lastFailure()) {
        case Connection::Failure::LockWait:
        case Connection::Failure::Deadlock:
            *motivo = QStringLiteral("o banco de dados está bloqueado para gravação por outra sessão");
            break;
        case Connection::Failure::LinkLost:
            *motivo = QStringLiteral("a conexão com o banco de dados caiu");
            break;
        case Connection::Failure::UnknownOutcome:
            *motivo = QStringLiteral("a conexão com o banco de dados caiu antes da confirmação da gravação");
            break;
        default:
            *motivo = m_conn->lastError();
        }
    }
    return gravou;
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

// The table a step changes, for the progress the login shows: the first one
// its text takes, alters, creates or fills.
QString tabelaDoPasso(const SqlRecursos::PassoAtualizacao &passo)
{
    static const QRegularExpression tabela(
        QStringLiteral("(?:LOCK TABLES|ALTER TABLE|CREATE TABLE(?: IF NOT EXISTS)?|INSERT(?: IGNORE)? "
                       "INTO|UPDATE|DELETE \\w+ FROM)\\s+`(\\w+)`"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &c : passo.comandos)
        if (const QRegularExpressionMatch m = tabela.match(c); m.hasMatch())
            return m.captured(1);
    return {};
}

// The privilege whose lack refused a statement (the server's words, in
// English for the run); empty when it was refused for another reason.
QString privilegioNegado(const QString &erro)
{
    static const QRegularExpression comando(QStringLiteral("^(\\w+) command denied to user "));
    static const QRegularExpression precisa(
        QStringLiteral("you need \\(at least one of\\) the (.+) privilege"));
    if (const QRegularExpressionMatch m = comando.match(erro); m.hasMatch())
        return m.captured(1).toUpper();
    if (const QRegularExpressionMatch m = precisa.match(erro); m.hasMatch())
        return m.captured(1);
    return {};
}

// The upgrade list of a database: fixed, but for the database's name (the
// login reads it on a worker).
QList<SqlRecursos::PassoAtualizacao> listaDoBanco(const QString &banco)
{
    static QMutex guarda;
    static QHash<QString, QList<SqlRecursos::PassoAtualizacao>> cache;
    QMutexLocker trava(&guarda);
    auto it = cache.find(banco);
    if (it == cache.end())
        it = cache.insert(banco, SqlRecursos::passosAtualizacao(banco));
    return *it;
}

// The socket of a connection's link, asked of the client library its driver
// uses (loaded with the driver); -1 when it cannot be told.
int socketDoEnlace(Connection &conn)
{
    using SocketDe = int (*)(void *);
    static std::atomic<SocketDe> socketDe{nullptr};
    if (!socketDe.load()) {
        for (const char *biblioteca : {"libmariadb.so.3", "libmysqlclient.so.21"})
            if (void *b = dlopen(biblioteca, RTLD_LAZY | RTLD_NOLOAD)) {
                socketDe = reinterpret_cast<SocketDe>(dlsym(b, "mysql_get_socket"));
                if (socketDe.load())
                    break;
            }
    }
    const QSqlDriver *driver = conn.db().driver();
    const QVariant enlace = driver ? driver->handle() : QVariant();
    // the driver's handle: the client library's MYSQL (struct st_mysql)
    if (!socketDe.load() || !enlace.isValid() ||
        (qstrcmp(enlace.typeName(), "MYSQL*") != 0 && qstrcmp(enlace.typeName(), "st_mysql*") != 0))
        return -1;
    void *mysql = *static_cast<void *const *>(enlace.constData());
    return mysql ? socketDe.load()(mysql) : -1;
}

QSet<int> numeros(const QVariant &lista)
{
    QSet<int> out;
    for (const QString &n : lista.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.insert(n.toInt());
    return out;
}

} // namespace

QString ResultadoAtualizacao::mensagem() const
{
    switch (desfecho) {
    case Desfecho::Concluida:
        return {};
    case Desfecho::Interrompida:
        return (passo > 0 ? QStringLiteral(
                                "O passo %1 da atualização do banco de dados não pôde ser executado: %2.")
                                .arg(passo)
                                .arg(motivo)
                          : QStringLiteral("A atualização do banco de dados não pôde ser executada: %1.")
                                .arg(motivo)) +
               QStringLiteral("\rO acesso não foi concluído. Tente entrar de novo em instantes.");
    case Desfecho::AbaixoDoPiso:
        return (
            versaoMinima.isEmpty()
                ? QStringLiteral(
                      "O banco de dados foi atualizado por uma versão mais nova do PRIVANTO (passo "
                      "%1 da atualização), que grava os dados de uma forma que esta versão não "
                      "conhece: ela não pode trabalhar nele.\rO acesso não foi concluído. Entre "
                      "com a versão mais nova do PRIVANTO.")
                      .arg(passo)
                : QStringLiteral("O banco de dados foi atualizado pela versão %2 do PRIVANTO (passo %1 da "
                                 "atualização), que grava os dados de uma forma que esta versão não "
                                 "conhece: ela não pode trabalhar nele.\rO acesso não foi concluído. Entre "
                                 "com a versão %2 do PRIVANTO ou uma mais nova.")
                      .arg(passo)
                      .arg(versaoMinima));
    case Desfecho::VersaoMaisNova:
        return QStringLiteral(
                   "O banco de dados está sendo atualizado por uma versão mais nova do PRIVANTO (passo "
                   "%1 da atualização, não concluído), que esta versão não conhece: ela não pode "
                   "trabalhar nele.\rO acesso não foi concluído. Entre com a versão mais nova do "
                   "PRIVANTO.")
            .arg(passo);
    }
    return {};
}

QString ResultadoAtualizacao::aviso() const
{
    if (aguardando.isEmpty())
        return {};
    QStringList linhas;
    for (const Aguardando &a : aguardando)
        linhas << QStringLiteral("O passo %1 da atualização do banco de dados está pendente: a conta do "
                                 "banco de dados \"%2\" não tem o privilégio %3, que ele exige.")
                      .arg(a.passo)
                      .arg(conta, a.privilegio);
    return QStringLiteral("ATENÇÃO! \r") + linhas.join(QLatin1Char('\r')) +
           QStringLiteral("\rO PRIVANTO funciona normalmente enquanto isso. O passo será concluído no "
                          "próximo acesso feito com uma conta do banco de dados que tenha esse privilégio.");
}

ResultadoAtualizacao TfrmRepositorio::AtualizaDB(const ProgressoAtualizacao &progresso)
{
    if (!m_conn || !m_conn->isOpen()) {
        qCDebug(logAtualizaDB) << "sem conexão: nenhuma atualização enviada";
        ResultadoAtualizacao r;
        r.desfecho = ResultadoAtualizacao::Desfecho::Interrompida;
        r.motivo = QStringLiteral("a conexão com o banco de dados caiu");
        return r;
    }
    return AtualizaDB(*m_conn, progresso);
}

ResultadoAtualizacao
TfrmRepositorio::AtualizaDBSessaoPropria(const ConnectionParams &params,
                                         const ProgressoAtualizacao &progresso,
                                         const std::shared_ptr<InterrupcaoAtualizacao> &interrupcao)
{
    static std::atomic<int> sequencia{0};
    ConnectionParams p = params;
    // no byte for as long as a statement runs is no lost link here: a rewrite of
    // a large table answers when it is done (a server or network gone still
    // ends the link); a held table is still told after the lock wait
    p.readTimeout = 0;
    ResultadoAtualizacao r;
    Connection conn(QStringLiteral("atualizadb-%1").arg(++sequencia));
    if (!conn.open(p)) {
        qCWarning(logAtualizaDB).noquote() << "sessão da atualização não aberta:" << conn.lastError();
        r.desfecho = ResultadoAtualizacao::Desfecho::Interrompida;
        // a server gone is told so; one that refused the session (its limit of
        // connections, say) in its own words
        r.motivo = conn.lastFailure() == Connection::Failure::LinkLost || conn.lastError().isEmpty()
                       ? QStringLiteral("a conexão com o banco de dados caiu")
                       : QStringLiteral("a sessão do servidor para ela não pôde ser aberta (%1)")
                             .arg(conn.lastError());
        return r;
    }
    r = AtualizaDB(conn, listaDoBanco(conn.databaseName()), progresso, true, interrupcao.get());
    if (interrupcao)
        interrupcao->acompanhar(nullptr);
    conn.close();
    return r;
}

ResultadoAtualizacao TfrmRepositorio::AtualizaDB(Connection &conn, const ProgressoAtualizacao &progresso,
                                                 bool enviar)
{
    return AtualizaDB(conn, listaDoBanco(conn.databaseName()), progresso, enviar);
}

InterrupcaoAtualizacao::~InterrupcaoAtualizacao()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

void InterrupcaoAtualizacao::interromper()
{
    std::lock_guard trava(m_mutex);
    m_interrompida = true;
    // the socket the client library reads is this one's twin: its read ends
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}

bool InterrupcaoAtualizacao::interrompida() const
{
    std::lock_guard trava(m_mutex);
    return m_interrompida;
}

void InterrupcaoAtualizacao::acompanhar(Connection *conn)
{
    const int socket = conn && conn->isOpen() ? socketDoEnlace(*conn) : -1;
    std::lock_guard trava(m_mutex);
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    // A duplicate, never closed by the library: its number is never another
    // file's while this one holds it. Cut, a link opened again is cut at once.
    if (socket >= 0) {
        m_socket = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
        if (m_interrompida && m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR);
    }
}

ResultadoAtualizacao TfrmRepositorio::AtualizaDB(Connection &conn,
                                                 const QList<SqlRecursos::PassoAtualizacao> &lista,
                                                 const ProgressoAtualizacao &progresso, bool enviar,
                                                 InterrupcaoAtualizacao *interrupcao)
{
    ResultadoAtualizacao r;
    r.conta = conn.params().user;
    const int total = int(lista.size());

    // The steps this database has taken and those begun and not taken; on an
    // up-to-date database this is the only query. A database without the
    // record (made or upgraded by an older program) gets it and runs the whole
    // list once. Each step is its own, recorded as taken (or found already
    // applied) so that the next login goes on where this one stopped.
    EscritasPorEtapas passos(conn);
    const QString consulta =
        QStringLiteral("SELECT (SELECT GROUP_CONCAT(`NUM_ATUALIZACAODB`) FROM `atualizacaodb` WHERE "
                       "`NUM_ATUALIZACAODB` <= %1), (SELECT GROUP_CONCAT(`NUM_ATUALIZACAODB`) FROM "
                       "`atualizacaodbpendente`), (SELECT CONCAT(`NUM_ATUALIZACAODB`, ' ', "
                       "IFNULL(`VERSAO_PISOATUALIZACAODB`, '')) FROM `pisoatualizacaodb` ORDER BY "
                       "`NUM_ATUALIZACAODB` DESC LIMIT 1)")
            .arg(total);
    std::optional<SqlRow> feitos = conn.row(consulta);
    if (!feitos) {
        if (const QString motivo = motivoNaoExecutado(conn.lastFailure(), conn.lastError());
            !motivo.isEmpty()) {
            qCWarning(logAtualizaDB).noquote() << "registro das atualizações não lido:" << conn.lastError();
            r.desfecho = ResultadoAtualizacao::Desfecho::Interrompida;
            r.motivo = motivo;
            return r;
        }
        // the floor made with the record, so that the one query of an
        // up-to-date database reads it too
        QStringList criacao = SqlRecursos::comandos(QStringLiteral("registroatualizacao.sql"));
        criacao << SqlRecursos::criacaoPiso();
        if (std::all_of(criacao.cbegin(), criacao.cend(), [&](const QString &c) { return conn.execRaw(c); }))
            feitos = conn.row(consulta);
        if (!feitos)
            qCDebug(logAtualizaDB).noquote() << "sem registro das atualizações:" << conn.lastError();
    }
    const bool registra = feitos.has_value();
    const QSet<int> tomados = registra ? numeros(feitos->value(0)) : QSet<int>();
    const QSet<int> pendentes = registra ? numeros(feitos->value(1)) : QSet<int>();
    // A step a newer release began: its change may be half there, in a form
    // this release does not know. Nothing is written.
    for (int n : pendentes)
        if (n > total && n > r.passo)
            r.passo = n;
    if (r.passo > 0) {
        qCWarning(logAtualizaDB) << "passo" << r.passo << "de uma versão mais nova começado e não concluído";
        r.desfecho = ResultadoAtualizacao::Desfecho::VersaoMaisNova;
        return r;
    }
    // A floor above this release: a step it does not know changed how the data
    // is stored, and what this release would write there another reads wrong.
    if (registra) {
        const QString piso = feitos->value(2).toString();
        const int n = piso.section(QLatin1Char(' '), 0, 0).toInt();
        if (n > total) {
            qCWarning(logAtualizaDB).noquote() << "piso" << piso << "acima desta versão";
            r.desfecho = ResultadoAtualizacao::Desfecho::AbaixoDoPiso;
            r.passo = n;
            r.versaoMinima = piso.section(QLatin1Char(' '), 1).trimmed();
            return r;
        }
    }
    // a step recorded as taken (by a release that ran it its own way) while
    // still marked as begun runs again
    auto falta = [&](int n) { return !tomados.contains(n) || pendentes.contains(n); };
    int faltam = 0;
    for (int n = 1; n <= total; ++n)
        faltam += falta(n) ? 1 : 0;
    r.faltam = faltam;
    if (faltam == 0 || !enviar)
        return r;

    // the server's messages in English while the statements run, then as configured
    conn.execRaw(QStringLiteral("SET SESSION lc_messages = 'en_US'"));
    QList<int> novos;
    for (int n = 1; n <= total; ++n) {
        if (!falta(n))
            continue;
        if (interrupcao) {
            interrupcao->acompanhar(&conn);
            if (interrupcao->interrompida()) {
                qCWarning(logAtualizaDB) << "atualização interrompida antes do passo" << n;
                r.desfecho = ResultadoAtualizacao::Desfecho::Interrompida;
                r.passo = n;
                r.motivo = QStringLiteral("o PRIVANTO foi encerrado");
                break;
            }
        }
        ++r.enviados;
        const SqlRecursos::PassoAtualizacao &passo = lista.at(n - 1);
        if (progresso)
            progresso(r.enviados, faltam, tabelaDoPasso(passo));
        // A step that can stop half-way is marked as begun until it is taken.
        bool ok =
            !passo.emPartes || !registra || pendentes.contains(n) ||
            conn.execRaw(QStringLiteral("INSERT IGNORE INTO `atualizacaodbpendente` (`NUM_ATUALIZACAODB`, "
                                        "`DTA_ATUALIZACAODB`) VALUES (%1, NOW())")
                             .arg(n));
        for (int c = 0; ok && c < passo.comandos.size(); ++c)
            ok = conn.execRaw(passo.comandos.at(c)) || jaAplicado(conn.lastError());
        if (ok) {
            if (!passo.emPartes || !registra) {
                novos << n;
                continue;
            }
            // taken, then no longer begun: cut between the two, it runs again
            if (!conn.execRaw(SqlRecursos::registroAtualizacao({n})) ||
                !conn.execRaw(
                    QStringLiteral("DELETE FROM `atualizacaodbpendente` WHERE `NUM_ATUALIZACAODB` = %1")
                        .arg(n)))
                qCDebug(logAtualizaDB).noquote() << "registro do passo" << n << ":" << conn.lastError();
            continue;
        }
        const QString erro = conn.lastError();
        const Connection::Failure falha = conn.lastFailure();
        // a command text cut between its LOCK TABLES and its UNLOCK TABLES
        if (passo.emPartes)
            conn.execRaw(QStringLiteral("UNLOCK TABLES"));
        const QString motivo = motivoNaoExecutado(falha, erro);
        if (motivo.isEmpty()) {
            qCDebug(logAtualizaDB).noquote() << "passo" << n << "ignorado:" << erro;
            // a step the account may not take waits for one that may: told
            if (const QString privilegio = privilegioNegado(erro); !privilegio.isEmpty())
                r.aguardando.append({n, privilegio});
            continue;
        }
        // What follows may build on it, and the screens read its change.
        qCWarning(logAtualizaDB).noquote() << "passo" << n << "não executado:" << erro;
        r.desfecho = ResultadoAtualizacao::Desfecho::Interrompida;
        r.passo = n;
        r.motivo = motivo;
        break;
    }
    if (registra && !novos.isEmpty() && !conn.execRaw(SqlRecursos::registroAtualizacao(novos)))
        qCDebug(logAtualizaDB).noquote() << "registro das atualizações:" << conn.lastError();
    conn.execRaw(QStringLiteral("SET SESSION lc_messages = @@GLOBAL.lc_messages"));
    return r;
}
