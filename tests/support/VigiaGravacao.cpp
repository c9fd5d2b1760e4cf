#include "VigiaGravacao.h"

#include "DuasBases.h"
#include "SqlText.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>

#include <utility>

namespace {

QString lugar(const Connection::Event &e)
{
    if (e.where.file_name()[0] == '\0')
        return QStringLiteral("a transaction not opened by runInTransaction");
    return QStringLiteral("%1:%2 (%3)")
        .arg(QString::fromUtf8(e.where.file_name()))
        .arg(e.where.line())
        .arg(QString::fromUtf8(e.where.function_name()));
}

// An insert that may store a second row when run again (an upsert stands on
// the row already there).
bool insere(const QString &sql)
{
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression upsert(QStringLiteral("\\bON\\s+DUPLICATE\\s+KEY\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return insert.match(sql).hasMatch() && !upsert.match(sql).hasMatch();
}

} // namespace

VigiaGravacao::VigiaGravacao(std::function<bool(const Connection &)> vigiada) : m_vigiada(std::move(vigiada))
{
    Connection::setWatcher([this](const Connection &c, const Connection::Event &e) { ocorreu(c, e); });
}

VigiaGravacao::~VigiaGravacao()
{
    Connection::setWatcher({});
}

QStringList VigiaGravacao::tomar()
{
    QMutexLocker trava(&m_mutex);
    return std::exchange(m_relatos, {});
}

void VigiaGravacao::fimDeAcao()
{
    QMutexLocker trava(&m_mutex);
    ++m_acoes;
}

void VigiaGravacao::relatar(const QString &texto)
{
    m_relatos << texto;
}

void VigiaGravacao::ocorreu(const Connection &c, const Connection::Event &e)
{
    if (m_vigiada && !m_vigiada(c))
        return;
    QMutexLocker trava(&m_mutex);
    if (e.committed) {
        const Transacao t = m_transacoes.take(&c);
        if (t.numero == e.transaction && !t.primeiraEscrita.isEmpty())
            passo(c, lugar(e) + QStringLiteral(": ") + t.primeiraEscrita);
        return;
    }
    if (isRepeatable(e.sql))
        return;
    if (e.transaction == 0) {
        passo(c, e.sql);
        return;
    }
    // numbered across connections: a transaction of a connection gone is never this one
    Transacao &t = m_transacoes[&c];
    if (t.numero != e.transaction)
        t = Transacao{e.transaction, {}, false};
    if (t.primeiraEscrita.isEmpty())
        t.primeiraEscrita = e.sql;
    if (!t.gemeoDito && !c.underTwinRule() && insere(e.sql)) {
        t.gemeoDito = true; // its first insert names it
        relatar(QStringLiteral("insert outside the no-twin rule, ") + lugar(e) + QStringLiteral(": ") +
                e.sql.simplified().left(120));
    }
}

void VigiaGravacao::passo(const Connection &c, const QString &texto)
{
    // Counted on the thread of the windows, where a person's actions run.
    QCoreApplication *app = QCoreApplication::instance();
    if (c.takingSteps() || !app || QThread::currentThread() != app->thread())
        return;
    if (!m_fimPedido) {
        m_fimPedido = true;
        // The action is over when the program is back in an event loop.
        QMetaObject::invokeMethod(
            &m_contexto,
            [this] {
                QMutexLocker trava(&m_mutex);
                m_fimPedido = false;
                ++m_acoes;
            },
            Qt::QueuedConnection);
    }
    if (m_acao != m_acoes) {
        m_acao = m_acoes;
        m_passos.clear();
        m_passosDitos = false;
    }
    const DuasBases *declaracao = c.twoDatabaseStep();
    m_passos.append({declaracao, declaracao ? declaracao->ordem(c) : 0,
                     QLatin1Char('[') + c.name() + QStringLiteral("] ") + texto.simplified().left(120)});
    // One step; or the steps of one DuasBases, one on each connection, in its order.
    bool declarados = m_passos.first().declaracao != nullptr;
    for (qsizetype i = 1; i < m_passos.size() && declarados; ++i)
        declarados = m_passos.at(i).declaracao == m_passos.first().declaracao &&
                     m_passos.at(i).ordem > m_passos.at(i - 1).ordem;
    if (m_passos.size() == 1 || declarados || m_passosDitos)
        return;
    m_passosDitos = true;
    QStringList passos;
    for (const Passo &p : std::as_const(m_passos))
        passos << p.texto;
    relatar(QStringLiteral("one action wrote in more than one step outside a transaction: ") +
            passos.join(QStringLiteral(" | then | ")));
}
