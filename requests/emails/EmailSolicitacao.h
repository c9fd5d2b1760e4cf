#pragma once
// The standard request e-mail to the data subject and the three messages of
// the request manager (authentication request, confirmation of the
// authentication, rejection for lack of authentication), all through the
// central sending account ("Não Responder: " + the controller's name, from the
// no-reply address). The extension (central account), answer and log messages
// (the request mailbox, "ÁREA DO TITULAR: " + the controller's name) use the
// same body with their own date block, notes heading and attachment.
//
// A sending ends in one of three ways, told apart for the caller: the
// connection or login failed (the "Erro na conexão ou autenticação" warning was
// shown), the server refused the message after a good login (the "Erro ao
// enviar o Registro: " warning was shown), or it went out. Both failures are
// failures: the caller changes nothing of the request.

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "ContaEmail.h"
#include "MailMessage.h"
#include "MailResult.h"

class Dataset;

namespace EmailSolicitacao {

// What the body shows of the request and its controller.
struct Dados
{
    QString email;     // EMAIL_SOLICITACAO, the recipient
    QString nome;      // NOME_SOLICITACAO
    QString sobrenome; // SOBRENOME_SOLICITACAO
    QString direito;   // DESC_DT of the request's right
    QDate pedido;      // DTAPED_SOLICITACAO
    QDate limite;      // DTALIM_SOLICITACAO
    QString protocolo; // PROTOCOLO_SOLICITACAO
    QString notas;     // JUSTIFICA_SOLICITACAO
    // of the controller
    QString controlador;      // NME_CONTROLADOR
    QString dpo;              // DPO_CONTROLADOR
    QString emailDpo;         // EMAILDPO_CONTROLADOR
    QString textoRelatorio;   // TXT_MAILREL
    QString textoControlador; // the message's own text (TXT_RECEBIMENTO, ...)
    // of the later messages
    QDate limiteAnterior; // the extension: the deadline before it
    QDate encerramento;   // answer and log: DTAENC_SOLICITACAO
    QString anexo;        // answer and log: the file attached when it exists
};

enum class Mensagem
{
    Autenticacao, // TXT_RECEBIMENTO
    Confirmacao,  // TXT_AUTENTICADO
    Rejeicao,     // TXT_REJEITADO
    Prorrogacao,  // TXT_PRORROGADO, central account
    Resposta,     // TXT_ATENDIDO or TXT_NAOATENDIDO, request mailbox
    Log,          // TXT_ATENDIDO, request mailbox
};

enum class Envio
{
    Enviado,
    FalhaConexao, // connecting, TLS or login failed: nothing was sent
    FalhaEnvio,   // the server refused the sender, a recipient or the message
};

// The body lines after the message's opening blank line: the standard layout
// with the given date block and notes heading ("MOTIVO" or "OBSERVAÇÕES").
QStringList Corpo(const Dados &dados, const QStringList &blocoDatas,
                  const QString &tituloNotas = QStringLiteral("MOTIVO"));
// "PRAZO LIMITE..: " + the deadline.
QStringList BlocoPrazo(const Dados &dados);

QString Assunto(Mensagem mensagem, const QString &protocolo);
// The controller text column of a message (the answer's follows the result,
// RESULT_SOLICITACAO).
QString CampoTexto(Mensagem mensagem, int resultado = 0);

// The message from the account to the request's address: its date block,
// notes heading and attachment.
MailMessage Montar(const ContaEmail &conta, Mensagem mensagem, const Dados &dados);

// The request's fields from the current row of a request list, the right's
// description, and the controller's fields and the message's text from the
// current controller (ControladorAtual).
Dados DadosDe(const Dataset &solicitacao, const QString &direito, Mensagem mensagem);

// The warning of a failed sending (the connection warning with its hint and
// the reason on a line of its own, or "Erro ao enviar o Registro: " and the
// server's text); empty when it went out.
QString TextoFalha(const MailResult &resultado);
// Shows the warning of a failed sending and tells how it ended.
Envio Avisar(const MailResult &resultado);

// Sends the message through its route (the central sending account, or the
// request mailbox for the answer and the log) off the user-interface thread;
// shows the warning of a failure and hands the outcome to `fim` on
// `contexto`'s thread (not at all when `contexto` goes first).
void Enviar(Mensagem mensagem, const Dados &dados, QObject *contexto, std::function<void(Envio)> fim);
// The same without the warning: `fim` gets what became of the sending, for a
// caller that tells it in a message of its own (TextoFalha), once.
void EnviarSemAviso(Mensagem mensagem, const Dados &dados, QObject *contexto,
                    std::function<void(const MailResult &)> fim);

} // namespace EmailSolicitacao
