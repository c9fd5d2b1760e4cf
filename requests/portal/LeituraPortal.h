#pragma once
// Reading the controller's request mailbox, the part that runs off the user
// interface thread: one poll (log in when needed, count the messages, find the
// unseen ones not yet listed, fetch each with BODY.PEEK so it stays unseen,
// read it, save its attachments) and marking the staged messages \Seen.
//
// Also the rules of a portal request e-mail: the message text (its text parts
// joined, each without its leading blanks and line breaks; the body text when
// there is none), the values of lines 2, 8 and 9 (from the 7th character on),
// and how an attachment is kept (a sanitised name inside the folder, never
// over another file, once however often its message is fetched).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include "MailResult.h"

class ImapClient;
struct MensagemRecebida;

namespace Portal {

// The lines a portal request has at least; a shorter text is not a request.
inline constexpr int LINHAS_MINIMAS = 10;

// The message text of a received message.
QString TextoMensagem(const MensagemRecebida &m);
// The text's lines, split at CR LF, LF or CR.
QStringList Linhas(const QString &texto);

struct Campos
{
    QString email;     // line 2, at most 100 characters
    QString autentica; // line 8, at most 100 characters
    QString protocolo; // line 9, at most 100 characters
};
// The values of a portal request text; none when it has fewer than 10 lines.
std::optional<Campos> CamposDoTexto(const QString &texto);

// The attachment's name as it may name a file: its last path piece, control
// characters, separators and dots replaced (the extension kept), never empty.
QString NomeAnexo(const QString &enviado);
// Writes the attachment into the folder under its sanitised name, with " (n)"
// before the extension when the name is taken by other bytes; a file of the
// name (or of a " (n)" name) holding the same bytes is this attachment
// written before, and is kept as it is. The path of the file, or empty with
// erro set.
QString GravarAnexo(const QString &pasta, const QString &nome, const QByteArray &conteudo, QString *erro);

// One message listed by a poll.
struct Mensagem
{
    quint32 uid = 0;
    int idMail = 0; // its position among the messages this poll listed, from 0
    QString de;     // cut to 100 characters
    QDateTime data;
    QString assunto; // cut to 100 characters
    QString texto;
};

struct Leitura
{
    bool conectou = false; // logged in (before or by this poll)
    bool tentouConectar = false;
    MailResult falhaConexao; // the login failed: nothing else was done
    MailResult falhaLeitura; // the poll stopped here; what came before stays
    int total = -1;          // messages in the mailbox; -1 when not counted
    bool buscaFalhou = false;
    int naoLidas = 0;
    QList<Mensagem> novas;
    QStringList ignoradas; // "assunto - remetente" of the messages under 10 lines
    QList<quint32> uidsIgnorados;
    QList<quint32> marcadas; // the staged messages now \Seen
    QStringList anexos;      // the files written
};

// Marks the staged messages \Seen (those it could), then, when polling, logs
// in if asked and polls. UIDs in conhecidas are not fetched again.
Leitura Ler(ImapClient &cliente, bool conectar, bool ler, const QSet<quint32> &conhecidas,
            const QList<quint32> &marcarVistas, const QString &pastaAnexos);

} // namespace Portal
