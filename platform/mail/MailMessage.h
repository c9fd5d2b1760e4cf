#pragma once
// The one kind of message every sender of the program builds: a From address
// with its display name, an optional Reply-To, To/Cc/Bcc recipients, a subject,
// body lines and file attachments.
//
// Rendered, it is a MIME message whose text is one part
// "text/plain; charset=utf-8". The text always opens with a line holding a
// single blank; the body lines given here follow it. With attachments the
// message is multipart/mixed, the text part first and then each file in base64
// under its own name.
//
// Header texts (subject, display names) lose every control character, so no
// text can start a header of its own; what is not plain ASCII is encoded as
// UTF-8 (RFC 2047, file names RFC 2231). Every character of the text reaches
// the reader as it was given: curly quotes, dashes, the euro sign, names in
// any script.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct MailAddress
{
    QString address;
    QString name; // display name, may be empty
};

class MailMessage
{
public:
    void setFrom(const QString &address, const QString &displayName = {});
    void setReplyTo(const QString &address);
    void addTo(const QString &address, const QString &displayName = {});
    void addCc(const QString &address, const QString &displayName = {});
    // Bcc recipients receive the message but appear in no header.
    void addBcc(const QString &address);
    void setSubject(const QString &subject);

    // Lines after the opening blank line. A line holding line breaks ("\r",
    // "\n" or both) counts as that many lines.
    void setBody(const QStringList &lines);
    void addLine(const QString &line);

    // Attaches the file when it exists and is a readable regular file; a
    // missing file is skipped. Returns whether the file was taken.
    bool addAttachment(const QString &path);

    MailAddress from() const { return m_from; }
    QString replyTo() const { return m_replyTo; }
    QList<MailAddress> to() const { return m_to; }
    QList<MailAddress> cc() const { return m_cc; }
    QStringList bcc() const { return m_bcc; }
    QString subject() const { return m_subject; }
    QStringList body() const { return m_body; }
    QStringList attachments() const { return m_attachments; }

    // Every envelope recipient (To, Cc, Bcc) as given, trimmed.
    QStringList recipients() const;

    // The message as it goes on the wire (CRLF line ends), with a Date taken
    // from the program clock and a fresh Message-ID. Addresses that are not
    // valid are left out of the headers. An attachment whose file has gone
    // since it was added is skipped.
    QByteArray render() const;

    // The text with every control character (C0, DEL, C1, line and paragraph
    // separators) removed.
    static QString headerSafe(const QString &text);
    // A plain address "local@domain": ASCII, no blanks, controls or the
    // characters that delimit addresses in headers and SMTP commands.
    static bool isValidAddress(const QString &address);
    // The body as UTF-8 bytes: lines joined with LF, control characters other
    // than TAB dropped.
    static QByteArray utf8Body(const QStringList &lines);

private:
    MailAddress m_from;
    QString m_replyTo;
    QList<MailAddress> m_to;
    QList<MailAddress> m_cc;
    QStringList m_bcc;
    QString m_subject;
    QStringList m_body;
    QStringList m_attachments;
};
