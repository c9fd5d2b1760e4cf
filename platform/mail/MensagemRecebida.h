#pragma once
// A received message as the program reads it: sender, date, subject, its text
// parts in the order they come, and its attachments with the names the sender
// gave them. Reading never fails: a malformed message (a missing closing
// boundary, broken base64, header lines cut short) yields what could be read.
//
// Texts are decoded to Unicode: valid UTF-8 is read as UTF-8 whatever the
// label says; otherwise the declared charset is used, and when it is missing,
// unknown or does not fit the bytes, Windows-1252. Encoded words (RFC 2047)
// in the subject and sender and RFC 2231 file names are decoded too: every
// word of a folded header, words side by side joined without the blanks
// between them, each word in its own charset; a word that is not well formed
// stays as text.
//
//   const MensagemRecebida m = LerMensagemRecebida(bytes);
//   for (const ParteTexto &t : m.textos) ...          // "plain" first, then "html", as sent
//   for (const AnexoRecebido &a : m.anexos) gravar(a.nome, a.conteudo);
//
// Attachment names are the sender's text: sanitise them before they name a file.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct ParteTexto
{
    QString subtipo; // "plain", "html", ... (lower case)
    QString texto;
};

struct AnexoRecebido
{
    QString nome; // as sent; may be empty, hold path separators or control characters
    QString tipo; // "application/pdf"
    QByteArray conteudo;
};

struct MensagemRecebida
{
    QString de;      // the sender's name and address as one text ("Maria <maria@exemplo.test>")
    QDateTime data;  // the Date header; invalid when missing or unreadable
    QString assunto; // the subject
    // Every text/* part that is not an attachment, depth first in the order sent.
    QList<ParteTexto> textos;
    // The content of a message that is not multipart, read as text whatever its
    // type (for a single text part it equals that part's text).
    QString corpo;
    QList<AnexoRecebido> anexos;
};

MensagemRecebida LerMensagemRecebida(const QByteArray &mensagem);

// The bytes of a text as a string: UTF-8 when they are valid UTF-8, else the
// charset named (when known and the bytes fit), else Windows-1252.
QString DecodificarTexto(const QByteArray &bytes, const QByteArray &charset);
