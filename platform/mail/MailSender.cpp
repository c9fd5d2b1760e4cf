/*
 * Sends rendered messages over SMTP through a Transport that can be replaced, libcurl by default.
 * prepare() runs on the caller's thread: it checks the sender and every recipient, drops
 * case-insensitive duplicate recipients and renders the bytes, or it records a refusal. deliver()
 * then either reports a failed connection test ahead of that refusal or hands the envelope and the
 * bytes to the transport. The blocking calls run deliver() directly. The asynchronous ones run it
 * on the shared worker pool and return the result through a QFutureWatcher whose parent is the
 * context object.
 */
#include "MailSender.h"

#include "CurlSupport.h"
#include "Trabalhadores.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <cstring>

namespace {

QByteArray angle(const QString &address)
{
    return '<' + address.toUtf8() + '>';
}

// Where the account's port sends us: 465 is TLS from the start.
QByteArray schemeFor(const ContaEmail &conta)
{
    return conta.porta == 465 ? QByteArrayLiteral("smtps") : QByteArrayLiteral("smtp");
}

// A port of zero or below counts as unset and becomes 587; only an explicit 465 selects smtps, so
// such an account uses smtp with STARTTLS.
int portOf(const ContaEmail &conta)
{
    return conta.porta > 0 ? conta.porta : 587;
}

class CurlTransport : public MailSender::Transport
{
public:
    MailResult send(const ContaEmail &conta, const QString &from, const QStringList &recipients,
                    const QByteArray &rendered, const MailConfig &config) override
    {
        // libcurl copies the MAIL FROM string, so mailFrom may end with the lambda. The recipient
        // list is only pointed to, which is why it lives in run() until after perform.
        return run(conta, config, [&](CURL *h, mailcurl::StringList &rcpt, Upload &upload) {
            upload.data = &rendered;
            for (const QString &r : recipients)
                rcpt.append(angle(r));
            const QByteArray mailFrom = angle(from);
            curl_easy_setopt(h, CURLOPT_MAIL_FROM, mailFrom.constData());
            curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
            curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(rendered.size()));
            curl_easy_setopt(h, CURLOPT_READFUNCTION, &Upload::read);
            curl_easy_setopt(h, CURLOPT_READDATA, &upload);
        });
    }

    MailResult testConnection(const ContaEmail &conta, const MailConfig &config) override
    {
        return run(conta, config, [](CURL *h, mailcurl::StringList &, Upload &) {
            // perform stops once the connection is set up and sends no mail.
            curl_easy_setopt(h, CURLOPT_CONNECT_ONLY, 1L);
        });
    }

private:
    struct Upload
    {
        const QByteArray *data = nullptr;
        qsizetype pos = 0;
        // libcurl read callback: copies at most size*count bytes from the current position and
        // returns 0 at the end, which ends the upload. For example, 100 bytes read through a
        // 64-byte buffer come back as 64, then 36, then 0.
        static size_t read(char *buffer, size_t size, size_t count, void *self)
        {
            auto *u = static_cast<Upload *>(self);
            const size_t left = size_t(u->data->size() - u->pos);
            const size_t n = std::min(left, size * count);
            std::memcpy(buffer, u->data->constData() + u->pos, n);
            u->pos += qsizetype(n);
            return n;
        }
    };

    template <class Setup> MailResult run(const ContaEmail &conta, const MailConfig &config, Setup setup)
    {
        // The password is opened for each exchange and kept only in this frame. When the sealed
        // text cannot be opened, the result is a connection failure and the network is not
        // touched.
        const std::optional<QString> password = conta.senha(config.sealKey);
        if (!password)
            return MailResult::failure(MailResult::Status::ConnectFailed,
                                       QStringLiteral("A senha gravada para a conta não pôde ser aberta"));
        // The handle is declared last so that it is cleaned up first: closing
        // the connection (QUIT) still reaches the buffers it points to.
        char errorBuffer[CURL_ERROR_SIZE] = {};
        mailcurl::Conversation conversation(mailcurl::Conversation::Protocol::Smtp);
        mailcurl::StringList recipients;
        Upload upload;
        mailcurl::Easy easy;
        CURL *h = easy.get();
        QString error;
        if (!mailcurl::prepare(h, schemeFor(conta), conta.host, portOf(conta), {}, config, &error))
            return MailResult::failure(MailResult::Status::ConnectFailed, error);
        // Any port other than 465 must switch to TLS with STARTTLS. CURLUSESSL_ALL makes the
        // exchange fail, rather than go on in plain text, when the server does not offer it.
        if (conta.porta != 465)
            curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        // An empty user name skips authentication.
        if (!conta.usuario.isEmpty())
            mailcurl::setLogin(h, conta.usuario, *password);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        // Attached before setup and perform so that it covers the whole exchange; classify() then
        // turns the code, the conversation and the error text into a MailResult.
        conversation.attach(h);
        setup(h, recipients, upload);
        const CURLcode code = curl_easy_perform(h);
        return mailcurl::classify(code, conversation, errorBuffer);
    }
};

// One transport slot shared by all threads. The mutex guards swaps, and each caller keeps its own
// shared_ptr, so a replaced transport lives until that caller's call ends.
QMutex transportMutex;
std::shared_ptr<MailSender::Transport> &transportSlot()
{
    static std::shared_ptr<MailSender::Transport> slot;
    return slot;
}

std::shared_ptr<MailSender::Transport> transport()
{
    QMutexLocker lock(&transportMutex);
    // Created on first use, so after setTransport(nullptr) the next call gets libcurl again.
    if (!transportSlot())
        transportSlot() = std::make_shared<CurlTransport>();
    return transportSlot();
}

// A message made ready on the caller's thread: its bytes and envelope, or the
// reason it cannot go.
struct Prepared
{
    QString from;
    QStringList recipients;
    QByteArray bytes;
    QString refusal;
};

Prepared prepare(const MailMessage &message)
{
    Prepared p;
    p.from = message.from().address;
    if (!MailMessage::isValidAddress(p.from)) {
        // The address loses its control characters before it goes into the reason the screens
        // show.
        p.refusal = QStringLiteral("Endereço do remetente inválido: %1").arg(MailMessage::headerSafe(p.from));
        return p;
    }
    QSet<QString> seen;
    for (const QString &r : message.recipients()) {
        if (!MailMessage::isValidAddress(r)) {
            p.refusal =
                QStringLiteral("Endereço do destinatário inválido: %1").arg(MailMessage::headerSafe(r));
            return p;
        }
        if (!seen.contains(r.toLower())) {
            seen.insert(r.toLower());
            p.recipients << r;
        }
    }
    if (p.recipients.isEmpty()) {
        p.refusal = QStringLiteral("Nenhum destinatário informado");
        return p;
    }
    p.bytes = message.render();
    return p;
}

MailResult deliver(const ContaEmail &conta, const Prepared &p, const MailConfig &config)
{
    // One copy of the transport serves both calls, so a setTransport() on another thread cannot
    // split them.
    const auto t = transport();
    if (!p.refusal.isEmpty()) {
        // Report a connection problem first, as the server would have.
        const MailResult connection = t->testConnection(conta, config);
        if (!connection.ok())
            return connection;
        return MailResult::failure(MailResult::Status::SendFailed, p.refusal);
    }
    return t->send(conta, p.from, p.recipients, p.bytes, config);
}

// The watcher is a child of context, so destroying context also destroys the watcher and its
// connection, and done never runs; with no context the application object owns it. The result is
// read before deleteLater(), then done runs on the watcher's thread.
template <class Work> void runAsync(QObject *context, MailSender::Callback done, Work work)
{
    if (!context)
        context = QCoreApplication::instance();
    auto *watcher = new QFutureWatcher<MailResult>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        const MailResult result = watcher->result();
        watcher->deleteLater();
        if (done)
            done(result);
    });
    watcher->setFuture(Trabalhadores::geral().executar(std::move(work)));
}

} // namespace

MailResult MailSender::sendNow(const ContaEmail &conta, const MailMessage &message, const MailConfig &config)
{
    return deliver(conta, prepare(message), config);
}

MailResult MailSender::testConnection(const ContaEmail &conta, const MailConfig &config)
{
    return transport()->testConnection(conta, config);
}

void MailSender::send(const ContaEmail &conta, const MailMessage &message, QObject *context, Callback done,
                      const MailConfig &config)
{
    // prepare() runs now, on this thread, so attachments are read before send() returns. The
    // worker gets copies of the account, the prepared message and the config.
    runAsync(context, std::move(done),
             [conta, prepared = prepare(message), config] { return deliver(conta, prepared, config); });
}

void MailSender::testConnection(const ContaEmail &conta, QObject *context, Callback done,
                                const MailConfig &config)
{
    // The transport is fetched on the worker when the task runs, not when it is queued.
    runAsync(context, std::move(done),
             [conta, config] { return transport()->testConnection(conta, config); });
}

void MailSender::setTransport(std::shared_ptr<Transport> t)
{
    QMutexLocker lock(&transportMutex);
    transportSlot() = std::move(t);
}
