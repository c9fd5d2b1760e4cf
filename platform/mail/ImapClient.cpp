/*
 * Talks IMAP over libcurl: each call is one transfer on the single easy handle held by Private,
 * and the connection left on that handle is used again by the next call. run opens the sealed
 * password, prepares the imaps URL with the mailbox as its path, and sends response lines to
 * headerStream and untagged data to bodyStream. It then lets the caller add its own options.
 * Search results and message literals are parsed out of headerStream afterwards.
 */
#include "ImapClient.h"

#include "CurlSupport.h"

#include <QRegularExpression>

#include <cstring>
#include <functional>

struct ImapClient::Private
{
    ContaEmail conta;
    MailConfig config;
    QByteArray headerStream; // every response line, literals included, as the server sent them
    QByteArray bodyStream;   // untagged responses of custom commands
    QByteArray upload;
    // The offset of the next byte that read hands to libcurl during append.
    qsizetype uploadPos = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    mailcurl::Conversation conversation{mailcurl::Conversation::Protocol::Imap};
    // Last, so it goes first: closing the connection (LOGOUT) still reaches
    // the callbacks and buffers above.
    mailcurl::Easy easy;

    // Serves both header and body data: it appends each piece to the QByteArray given as target
    // and reports every byte taken, since a shorter count aborts the transfer.
    static size_t collect(char *data, size_t size, size_t count, void *target)
    {
        static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
        return size * count;
    }
    // Copies the next slice of upload, at most size*count bytes; returning 0 once uploadPos
    // reaches the end tells libcurl the upload is complete.
    static size_t read(char *buffer, size_t size, size_t count, void *self)
    {
        auto *p = static_cast<Private *>(self);
        const size_t n = std::min(size_t(p->upload.size() - p->uploadPos), size * count);
        std::memcpy(buffer, p->upload.constData() + p->uploadPos, n);
        p->uploadPos += qsizetype(n);
        return n;
    }

    MailResult run(const QString &mailbox, const std::function<void(CURL *)> &setup)
    {
        // A password that cannot be opened fails as a connection failure before any network work.
        const std::optional<QString> password = conta.senha(config.sealKey);
        if (!password)
            return MailResult::failure(MailResult::Status::ConnectFailed,
                                       QStringLiteral("A senha gravada para a conta não pôde ser aberta"));
        easy.reset(); // options only: a live connection is used again
        CURL *h = easy.get();
        QString error;
        if (!mailcurl::prepare(h, "imaps", conta.host, conta.porta > 0 ? conta.porta : 993, mailbox, config,
                               &error))
            return MailResult::failure(MailResult::Status::ConnectFailed, error);
        mailcurl::setLogin(h, conta.usuario, *password);
        // Clearing the buffer keeps an earlier transfer's message out of classify.
        errorBuffer[0] = '\0';
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        conversation.resetForReuse();
        conversation.attach(h);
        headerStream.clear();
        bodyStream.clear();
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Private::collect);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &headerStream);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Private::collect);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &bodyStream);
        // The caller's options go last, so they add to or override the common ones above.
        setup(h);
        const CURLcode code = curl_easy_perform(h);
        return mailcurl::classify(code, conversation, errorBuffer);
    }

    MailResult command(const QString &mailbox, const QByteArray &text)
    {
        return run(mailbox, [&](CURL *h) { curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, text.constData()); });
    }
};

ImapClient::ImapClient(const ContaEmail &conta, const MailConfig &config) : d(new Private)
{
    d->conta = conta;
    d->config = config;
}

ImapClient::~ImapClient() = default;

MailResult ImapClient::login()
{
    // CONNECT_ONLY connects and logs in without running a command, and the connection stays on the
    // handle for the calls that follow.
    return d->run({}, [](CURL *h) { curl_easy_setopt(h, CURLOPT_CONNECT_ONLY, 1L); });
}

MailResult ImapClient::listUids(QList<quint32> *uids, Selection which, const QString &mailbox)
{
    uids->clear();
    const MailResult r =
        d->command(mailbox, which == Selection::Unseen ? QByteArrayLiteral("UID SEARCH UNSEEN")
                                                       : QByteArrayLiteral("UID SEARCH ALL"));
    if (!r.ok())
        return r;
    // For "* SEARCH 4 7 9", mid(8) skips the "* SEARCH" prefix and yields 4, 7 and 9; words that
    // are not numbers are skipped.
    for (const QByteArray &line : d->headerStream.split('\n')) {
        const QByteArray l = line.trimmed();
        if (!l.toUpper().startsWith("* SEARCH"))
            continue;
        for (const QByteArray &word : l.mid(8).simplified().split(' ')) {
            bool ok = false;
            const quint32 uid = word.toUInt(&ok);
            if (ok)
                *uids << uid;
        }
    }
    return r;
}

MailResult ImapClient::fetch(quint32 uid, QByteArray *message, const QString &mailbox)
{
    message->clear();
    // libcurl hands the literal of a custom command over as response headers,
    // which it caps at a few hundred kilobytes: the message comes in pieces of
    // at most kPedaco bytes (BODY.PEEK[]<offset.length>), the first one with
    // the message's size.
    constexpr qsizetype kPedaco = 192 * 1024;
    // Captures the items before BODY[] (1), the piece's offset (2) and its literal size (3); the
    // match ends right after the CRLF where the literal's bytes begin.
    static const QRegularExpression inicio(
        QStringLiteral("\\* \\d+ FETCH \\(([^\\r\\n]*)BODY\\[\\]<(\\d+)> \\{(\\d+)\\}\\r\\n"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tamanho(QStringLiteral("RFC822\\.SIZE (\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    qsizetype total = -1;
    do {
        // The first request also asks for RFC822.SIZE and starts at 0; each later one starts at
        // the count of bytes already held.
        const QByteArray itens = total < 0 ? QByteArrayLiteral("(RFC822.SIZE BODY.PEEK[]<0.")
                                           : "(BODY.PEEK[]<" + QByteArray::number(message->size()) + '.';
        const MailResult r = d->command(mailbox, "UID FETCH " + QByteArray::number(uid) + ' ' + itens +
                                                     QByteArray::number(kPedaco) + ">)");
        if (!r.ok())
            return r;
        const QString latin = QString::fromLatin1(d->headerStream); // one character per byte
        const QRegularExpressionMatch m = inicio.match(latin);
        if (!m.hasMatch())
            break;
        // Example: a 300000-byte message comes as <0> with 196608 bytes and then as <196608> with
        // 103392 bytes, after which the size reaches the total and the call returns.
        const qsizetype size = m.captured(3).toLongLong();
        const qsizetype from = m.capturedEnd(0);
        if (total < 0) {
            // the size before the piece, or after it (never inside the message's own bytes)
            QRegularExpressionMatch t = tamanho.match(m.captured(1));
            if (!t.hasMatch())
                t = tamanho.match(latin.mid(from + size));
            if (!t.hasMatch())
                break;
            total = t.captured(1).toLongLong();
        }
        // A piece that does not start where the message so far ends, or whose literal runs past
        // the bytes received, stops the loop as a failure.
        if (m.captured(2).toLongLong() != message->size() || from + size > d->headerStream.size())
            break;
        message->append(d->headerStream.constData() + from, size);
        if (size == 0 && message->size() < total)
            break; // the server gave nothing more than it said it had
        if (message->size() >= total)
            return r;
    } while (true);
    // Every break arrives here: any bytes already gathered are dropped, and the message is
    // reported as not found.
    message->clear();
    return MailResult::failure(MailResult::Status::SendFailed,
                               QStringLiteral("Mensagem não encontrada na caixa postal (UID %1)").arg(uid));
}

MailResult ImapClient::setSeen(quint32 uid, bool seen, const QString &mailbox)
{
    // UID 42 with seen true sends "UID STORE 42 +FLAGS (\Seen)"; with seen false, -FLAGS removes
    // the flag.
    return d->command(mailbox,
                      "UID STORE " + QByteArray::number(uid) + (seen ? " +" : " -") + "FLAGS (\\Seen)");
}

MailResult ImapClient::append(const QByteArray &message, const QString &mailbox)
{
    // upload and uploadPos must be set before run, because the read callback draws from them
    // through d during the transfer; the message bytes are cleared once it ends.
    d->upload = message;
    d->uploadPos = 0;
    const MailResult r = d->run(mailbox, [this](CURL *h) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(d->upload.size()));
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &Private::read);
        curl_easy_setopt(h, CURLOPT_READDATA, d.get());
    });
    d->upload.clear();
    return r;
}
