/*
 * Turns a MailMessage into wire bytes with GMime. The setters clean and store the addresses, the
 * subject, the body lines and the attachment paths, and render() builds the MIME message from that
 * state. render() initialises GMime once and adds the valid mailboxes, the subject, the date and a
 * random Message-ID. It then adds a quoted-printable UTF-8 text part, wrapped in multipart/mixed
 * with base64 file parts when any attachment can still be read. Header texts are cleaned by
 * headerSafe() when they are set, and body lines by utf8Body() when the message is rendered.
 */
#include "GMimeSupport.h"

#include "MailMessage.h"

#include "Clock.h"
#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

#include <mutex>

// The once_flag makes g_mime_init run exactly once, even when renders on several threads call this
// at the same time.
void gmime::ensureInit()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

namespace {

// Control here means C0 (below 0x20), DEL, C1 (0x80 to 0x9f) and the Unicode line and paragraph
// separators. TAB counts as control, so utf8Body() lets it through on its own.
bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0x2028 || c == 0x2029;
}

// Only the display name loses its control characters; the address is only trimmed, and
// isValidAddress() judges it wherever it is used.
MailAddress cleanAddress(const QString &address, const QString &name)
{
    return {address.trimmed(), MailMessage::headerSafe(name).trimmed()};
}

QString domainOf(const QString &address)
{
    if (!MailMessage::isValidAddress(address))
        return QStringLiteral("privanto.invalid");
    return address.mid(address.lastIndexOf(QLatin1Char('@')) + 1).toLower();
}

// Owns a byte copy for GMime: the stream copies the buffer it is given.
GMimeDataWrapper *wrap(const QByteArray &bytes)
{
    // gmime::Ptr drops this function's reference to the stream on return. The returned wrapper is
    // a new reference that the caller must release, as render() and attachmentPart() do through
    // gmime::Ptr.
    gmime::Ptr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(
        reinterpret_cast<const char *>(bytes.constData()), size_t(bytes.size())));
    return g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT);
}

// Every text the message carries is UTF-8: the body, and the encoded words
// of the headers and the file names.
constexpr const char *kCharset = "utf-8";

// An invalid address, including an empty one, adds nothing; this is how an unset Reply-To is left
// out. An empty display name gives a bare address. The local reference is released once the
// mailbox is in the list.
void addMailbox(GMimeMessage *message, GMimeAddressType type, const MailAddress &a)
{
    if (!MailMessage::isValidAddress(a.address))
        return;
    const QByteArray name = a.name.toUtf8();
    const QByteArray addr = a.address.toUtf8();
    InternetAddress *mailbox =
        internet_address_mailbox_new(name.isEmpty() ? nullptr : name.constData(), addr.constData());
    internet_address_set_charset(mailbox, kCharset);
    internet_address_list_add(g_mime_message_get_addresses(message, type), mailbox);
    g_object_unref(mailbox);
}

// The file name parameters (Content-Type's name, Content-Disposition's
// filename) encoded as UTF-8 when they need encoding.
void nameParamsInUtf8(GMimePart *part)
{
    // Marks the named parameter for UTF-8 encoding only when both the list and the parameter
    // exist; otherwise it does nothing.
    const auto utf8 = [](GMimeParamList *list, const char *name) {
        if (GMimeParam *param = list ? g_mime_param_list_get_parameter(list, name) : nullptr)
            g_mime_param_set_charset(param, kCharset);
    };
    GMimeObject *object = GMIME_OBJECT(part);
    if (GMimeContentDisposition *d = g_mime_object_get_content_disposition(object))
        utf8(g_mime_content_disposition_get_parameters(d), "filename");
    utf8(g_mime_content_type_get_parameters(g_mime_object_get_content_type(object)), "name");
}

// Reads the whole file when the message is rendered. A file that cannot be opened, or cannot be
// read to the end, gives nullptr, and render() leaves it out.
GMimePart *attachmentPart(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return nullptr;

    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    QString type = mime.section(QLatin1Char('/'), 0, 0);
    QString subtype = mime.section(QLatin1Char('/'), 1);
    // QMimeDatabase names the type from the file; if either half of the name is empty, the part is
    // sent as application/octet-stream.
    if (type.isEmpty() || subtype.isEmpty()) {
        type = QStringLiteral("application");
        subtype = QStringLiteral("octet-stream");
    }
    GMimePart *part = g_mime_part_new_with_type(type.toLatin1().constData(), subtype.toLatin1().constData());
    // A text names its code page, read by the rule of every imported text
    // file, so that a mail program showing it inline reads its accents; one
    // that rule refuses names none rather than a wrong one.
    if (type == QLatin1String("text")) {
        // Only the charset parameter comes from this decode; the part's bytes stay exactly as they
        // were read.
        const Cp1252::ImportedText lido = Cp1252::decodeImported(content);
        if (lido.ok())
            g_mime_object_set_content_type_parameter(GMIME_OBJECT(part), "charset", lido.charset.constData());
    }
    gmime::Ptr<GMimeDataWrapper> wrapper(wrap(content));
    g_mime_part_set_content(part, wrapper.get());
    // Base64 is used for every file, text included, so the bytes arrive unchanged whatever their
    // line endings or code page.
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    g_mime_object_set_disposition(GMIME_OBJECT(part), GMIME_DISPOSITION_ATTACHMENT);
    // Control characters are removed so the name cannot break the header. Non-ASCII text stays and
    // is encoded by nameParamsInUtf8() and by the RFC 2231 option set in render().
    const QByteArray name = MailMessage::headerSafe(QFileInfo(path).fileName()).toUtf8();
    g_mime_part_set_filename(part, name.constData());
    nameParamsInUtf8(part);
    return part;
}

// Copies the program clock's local date, time and UTC offset into a GDateTime, dropping fractions
// of a second. Both GLib references are released once the date is set.
void setDate(GMimeMessage *message)
{
    const QDateTime now = Clock::now();
    const QDate d = now.date();
    const QTime t = now.time();
    GTimeZone *tz = g_time_zone_new_offset(now.offsetFromUtc());
    GDateTime *date = g_date_time_new(tz, d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
    g_mime_message_set_date(message, date);
    g_date_time_unref(date);
    g_time_zone_unref(tz);
}

} // namespace

void MailMessage::setFrom(const QString &address, const QString &displayName)
{
    m_from = cleanAddress(address, displayName);
}

void MailMessage::setReplyTo(const QString &address)
{
    // Reply-To and Bcc are only trimmed here; their validity is judged at render and send time.
    m_replyTo = address.trimmed();
}

void MailMessage::addTo(const QString &address, const QString &displayName)
{
    m_to << cleanAddress(address, displayName);
}

void MailMessage::addCc(const QString &address, const QString &displayName)
{
    m_cc << cleanAddress(address, displayName);
}

void MailMessage::addBcc(const QString &address)
{
    m_bcc << address.trimmed();
}

void MailMessage::setSubject(const QString &subject)
{
    m_subject = headerSafe(subject);
}

void MailMessage::setBody(const QStringList &lines)
{
    m_body.clear();
    for (const QString &line : lines)
        addLine(line);
}

// CRLF is tried before a lone CR or LF, so "a\r\nb" gives two lines, not three; an empty string
// adds one empty line.
void MailMessage::addLine(const QString &line)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    m_body << line.split(breaks);
}

// The absolute path is stored so that a later change of working directory does not lose the file;
// its content is read only when render() runs.
bool MailMessage::addAttachment(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        return false;
    m_attachments << info.absoluteFilePath();
    return true;
}

// Returns To, then Cc, then Bcc, with duplicates kept; MailSender's prepare() validates them and
// removes case-insensitive duplicates.
QStringList MailMessage::recipients() const
{
    QStringList out;
    for (const MailAddress &a : m_to)
        out << a.address;
    for (const MailAddress &a : m_cc)
        out << a.address;
    out << m_bcc;
    return out;
}

QString MailMessage::headerSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Works on code points, so a surrogate pair stays whole and a character outside the BMP, such
    // as an emoji, is kept.
    for (char32_t c : text.toUcs4()) {
        if (!isControl(c))
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

bool MailMessage::isValidAddress(const QString &address)
{
    static const QString forbidden = QStringLiteral("<>()[]\\,;:\"@");
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // Rejects an address with no '@', a leading '@' or more than one '@', one over 254 characters,
    // and a local part over 64; for example "a@b@c" fails because its first and last '@' differ.
    if (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')) || address.size() > 254 || at > 64)
        return false;
    const QString local = address.left(at);
    const QString domain = address.mid(at + 1);
    for (QChar c : local) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f || forbidden.contains(c))
            return false;
    }
    if (local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.')) ||
        local.contains(QLatin1String("..")))
        return false;
    // The domain is dot-separated labels of letters, digits and hyphens, with no hyphen at either
    // end of a label and no empty label; a single label such as "localhost" passes.
    static const QRegularExpression host(QStringLiteral(
        "^[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return host.match(domain).hasMatch();
}

// Lines are joined with LF and no LF is added at the end; render() adds it, and its DOS newline
// option turns each LF into CRLF.
QByteArray MailMessage::utf8Body(const QStringList &lines)
{
    QString out;
    bool first = true;
    for (const QString &line : lines) {
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        for (char32_t c : line.toUcs4()) {
            // TAB is the only control character kept, so indented text survives; any CR or LF left
            // in a line is dropped, so one list entry stays one line.
            if (c == '\t' || !isControl(c))
                out += QString::fromUcs4(&c, 1);
        }
    }
    return out.toUtf8();
}

QByteArray MailMessage::render() const
{
    gmime::ensureInit();
    gmime::Ptr<GMimeMessage> message(g_mime_message_new(TRUE));
    GMimeMessage *msg = message.get();

    addMailbox(msg, GMIME_ADDRESS_TYPE_FROM, m_from);
    // Reply-To goes through addMailbox() with no name, so an empty or invalid value adds no
    // header.
    addMailbox(msg, GMIME_ADDRESS_TYPE_REPLY_TO, {m_replyTo, {}});
    for (const MailAddress &a : m_to)
        addMailbox(msg, GMIME_ADDRESS_TYPE_TO, a);
    for (const MailAddress &a : m_cc)
        addMailbox(msg, GMIME_ADDRESS_TYPE_CC, a);
    // The subject was cleaned when it was set; the charset lets GMime write UTF-8 encoded words
    // when the text is not plain ASCII.
    g_mime_message_set_subject(msg, m_subject.toUtf8().constData(), kCharset);
    setDate(msg);
    // A fresh UUID as 32 hex digits with no braces or hyphens, followed by '@' and the sender's
    // domain, for example "<hex>@exemplo.com".
    const QString id =
        QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char('@') + domainOf(m_from.address);
    g_mime_message_set_message_id(msg, id.toLatin1().constData());

    // The opening line is a single space, which utf8Body() keeps because a space is not a control
    // character; the trailing LF ends the last body line.
    QStringList lines{QStringLiteral(" ")};
    lines << m_body;
    const QByteArray text = utf8Body(lines) + '\n';
    gmime::Ptr<GMimeTextPart> textPart(g_mime_text_part_new_with_subtype("plain"));
    {
        gmime::Ptr<GMimeDataWrapper> wrapper(wrap(text));
        g_mime_part_set_content(GMIME_PART(textPart.get()), wrapper.get());
    }
    g_mime_text_part_set_charset(textPart.get(), kCharset);
    // Quoted-printable keeps the UTF-8 bytes and long lines within 7-bit transfer limits.
    g_mime_part_set_content_encoding(GMIME_PART(textPart.get()), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);

    QList<GMimePart *> files;
    for (const QString &path : m_attachments) {
        if (GMimePart *part = attachmentPart(path))
            files << part;
    }
    // With no usable file the text part is the whole body; otherwise the text part goes first in
    // the multipart and each file follows it.
    if (files.isEmpty()) {
        g_mime_message_set_mime_part(msg, GMIME_OBJECT(textPart.get()));
    } else {
        gmime::Ptr<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
        g_mime_multipart_add(mixed.get(), GMIME_OBJECT(textPart.get()));
        for (GMimePart *part : files) {
            g_mime_multipart_add(mixed.get(), GMIME_OBJECT(part));
            // The multipart holds its own reference to each part, so the one returned by
            // attachmentPart() is released here.
            g_object_unref(part);
        }
        g_mime_message_set_mime_part(msg, GMIME_OBJECT(mixed.get()));
    }

    GMimeFormatOptions *options = g_mime_format_options_new();
    // DOS newlines turn every LF into CRLF on output, including those that join the body lines;
    // RFC 2231 encodes non-ASCII file name parameters.
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    g_mime_format_options_set_param_encoding_method(options, GMIME_PARAM_ENCODING_METHOD_RFC2231);
    gmime::Ptr<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_object_write_to_stream(GMIME_OBJECT(msg), options, out.get());
    g_mime_format_options_free(options);
    // The byte array belongs to the memory stream, so it is copied into the QByteArray before out
    // releases the stream.
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return QByteArray(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len));
}
