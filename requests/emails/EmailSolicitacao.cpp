/*
 * Builds and sends the request e-mails to the data subject. DadosDe gathers the current request
 * row's fields and the current controller's texts into a Dados. Montar picks the subject, date
 * block and notes heading for the message kind, and adds the attachment for the answer and the
 * log. Every body goes through the one layout helper, corpo. EnviarSemAviso picks the account by
 * message kind and hands the built message to MailSender; Enviar adds the failure warning and
 * turns the result into one of three outcomes.
 */
#include "EmailSolicitacao.h"

#include "ControladorAtual.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MailResult.h"
#include "MailSender.h"
#include "RegrasSolicitacao.h"
#include "RotasEmail.h"

namespace EmailSolicitacao {

namespace {

// An invalid date, as from a null column, gives an empty string, so a missing deadline prints as
// the bare label "PRAZO LIMITE..: ".
QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A stored text of the controller (a BLOB column, UTF-8).
QString textoControlador(const char *campo)
{
    // Reads the named column of the current controller and turns it into text through textoValor.
    return textoValor(ControladorAtual::instancia().valor(QString::fromLatin1(campo)));
}

// The standard body; aposTexto goes between the controller text and the request's lines.
QStringList corpo(const Dados &d, const QStringList &blocoDatas, const QString &tituloNotas,
                  const QStringList &aposTexto)
{
    // Each separator line in the body is this one-space string, not an empty one.
    const QString b = QStringLiteral(" ");
    const QString nome = d.nome + b + d.sobrenome;
    QStringList l{QStringLiteral("Prezado ") + nome + QStringLiteral(","),
                  b,
                  b,
                  QStringLiteral("Recebemos sua solicitação para EXERCER SEU DIREITO DE ") + d.direito +
                      QStringLiteral(" sobre os dados tratados pela ") + d.controlador + QStringLiteral("."),
                  b,
                  d.textoControlador,
                  b};
    // Empty for every kind but the log, whose announcement lines land here, between the controller
    // text and the SOLICITANTE block.
    l << aposTexto;
    l << QStringList{QStringLiteral("SOLICITANTE...: ") + nome,
                     QStringLiteral("DATA..........: ") + data(d.pedido),
                     QStringLiteral("SOLICITAÇÃO...: ") + d.direito,
                     QStringLiteral("PROTOCOLO.....: ") + Solicitacao::ProtocoloExibido(d.protocolo), b};
    l << blocoDatas;
    // The notes text goes in as a single list entry right after its heading, whatever lines it
    // holds.
    l << b << tituloNotas << d.notas << b;
    l << QStringLiteral("Atenciosamente, ") << b << QStringLiteral("COMITE DE PRIVACIDADE") << d.controlador
      << b;
    l << QStringLiteral("DPO -  ENCARREGADO DE DADOS") << d.dpo << d.emailDpo << b << b;
    // Every body ends with the controller's report text and the two fixed closing lines.
    l << d.textoRelatorio << b << QStringLiteral("PRIVANTO") << QStringLiteral("ampliverso");
    return l;
}

} // namespace

QStringList BlocoPrazo(const Dados &dados)
{
    return {QStringLiteral("PRAZO LIMITE..: ") + data(dados.limite)};
}

QStringList Corpo(const Dados &d, const QStringList &blocoDatas, const QString &tituloNotas)
{
    return corpo(d, blocoDatas, tituloNotas, {});
}

// The first four kinds append the protocol as ProtocoloExibido shows it. The answer and log
// subjects are fixed, so `protocolo` is unused for them.
QString Assunto(Mensagem mensagem, const QString &protocolo)
{
    QString inicio;
    switch (mensagem) {
    case Mensagem::Autenticacao:
        inicio = QStringLiteral("SOLICITAÇÃO DE AUTENTICAÇÃO DO TITULAR: ");
        break;
    case Mensagem::Confirmacao:
        inicio = QStringLiteral("CONFIRMAÇÃO DA AUTENTICAÇÃO DO TITULAR: ");
        break;
    case Mensagem::Rejeicao:
        inicio = QStringLiteral("REJEIÇÃO DO ATENTIMENTO POR FALTA DE AUTENTICAÇÃO: ");
        break;
    case Mensagem::Prorrogacao:
        inicio = QStringLiteral("PRORROGAÇÃO DO PRAZO PARA O ATENDIMENTO AO TITULAR: ");
        break;
    case Mensagem::Resposta:
        return QStringLiteral("RESPOSTA À SOLICITAÇÃO DO TITULAR");
    case Mensagem::Log:
        return QStringLiteral("RELATÓRIO DETALHADO DA SOLICITAÇÃO DO TITULAR");
    }
    // Reached only by the four prefixed kinds; a value outside the enum leaves `inicio` empty and
    // gives the protocol alone.
    return inicio + Solicitacao::ProtocoloExibido(protocolo);
}

// Maps the message kind to the controller column holding its text. `resultado` matters only for
// the answer: NaoAtendida picks TXT_NAOATENDIDO, and any other value, including the default 0,
// picks TXT_ATENDIDO.
QString CampoTexto(Mensagem mensagem, int resultado)
{
    switch (mensagem) {
    case Mensagem::Autenticacao:
        return QStringLiteral("TXT_RECEBIMENTO");
    case Mensagem::Confirmacao:
        return QStringLiteral("TXT_AUTENTICADO");
    case Mensagem::Rejeicao:
        return QStringLiteral("TXT_REJEITADO");
    case Mensagem::Prorrogacao:
        return QStringLiteral("TXT_PRORROGADO");
    case Mensagem::Resposta:
        return resultado == Solicitacao::NaoAtendida ? QStringLiteral("TXT_NAOATENDIDO")
                                                     : QStringLiteral("TXT_ATENDIDO");
    case Mensagem::Log:
        return QStringLiteral("TXT_ATENDIDO");
    }
    // A value outside the enum gives an empty column name.
    return {};
}

MailMessage Montar(const ContaEmail &conta, Mensagem mensagem, const Dados &dados)
{
    MailMessage m = mensagemDe(conta);
    m.addTo(dados.email);
    m.setSubject(Assunto(mensagem, dados.protocolo));
    const QString b = QStringLiteral(" ");
    // Built once for the two kinds that show the closing date: the answer and the log.
    const QStringList respondida{QStringLiteral("PRAZO LIMITE..: ") + data(dados.limite),
                                 QStringLiteral("DATA RESPOSTA.: ") + data(dados.encerramento)};
    const QString observacoes = QStringLiteral("OBSERVAÇÕES");
    switch (mensagem) {
    case Mensagem::Autenticacao:
    case Mensagem::Confirmacao:
    case Mensagem::Rejeicao:
        // Deadline block under the default "MOTIVO" heading.
        m.setBody(Corpo(dados, BlocoPrazo(dados)));
        break;
    case Mensagem::Prorrogacao:
        // Shows the old and the new deadline. DadosDe never sets limiteAnterior, so the caller
        // must fill it, or the first line shows no date.
        m.setBody(Corpo(dados, {QStringLiteral("PRAZO INICIAL.: ") + data(dados.limiteAnterior),
                                QStringLiteral("NOVA DATA......: ") + data(dados.limite)}));
        break;
    case Mensagem::Resposta:
        m.setBody(Corpo(dados, respondida, observacoes));
        break;
    case Mensagem::Log:
        // Calls corpo directly, so the attachment announcement and a blank line can sit before the
        // request's lines.
        m.setBody(
            corpo(dados, respondida, observacoes,
                  {QStringLiteral(
                       "Segue, anexo, um relatório detalhado de todas as transações da sua solicitação. "),
                   b}));
        break;
    }
    // Only the answer and the log, and only with a path that is not blank after trimming. DadosDe
    // fills `anexo` only for the answer, so a log built by it carries no attachment unless the
    // caller sets one.
    if ((mensagem == Mensagem::Resposta || mensagem == Mensagem::Log) && !dados.anexo.trimmed().isEmpty())
        m.addAttachment(dados.anexo);
    return m;
}

// A null RESULT_SOLICITACAO converts to 0 through toInt before CampoTexto picks the text column.
Dados DadosDe(const Dataset &s, const QString &direito, Mensagem mensagem)
{
    auto texto = [&s](const char *campo) { return s.value(QString::fromLatin1(campo)).toString(); };
    Dados d;
    // Only the recipient address is trimmed; the other texts keep their spaces.
    d.email = texto("EMAIL_SOLICITACAO").trimmed();
    d.nome = texto("NOME_SOLICITACAO");
    d.sobrenome = texto("SOBRENOME_SOLICITACAO");
    d.direito = direito;
    d.pedido = s.value(QStringLiteral("DTAPED_SOLICITACAO")).toDate();
    d.limite = s.value(QStringLiteral("DTALIM_SOLICITACAO")).toDate();
    d.protocolo = texto("PROTOCOLO_SOLICITACAO");
    d.encerramento = s.value(QStringLiteral("DTAENC_SOLICITACAO")).toDate();
    d.notas = s.value(QStringLiteral("JUSTIFICA_SOLICITACAO")).toString();
    d.controlador = textoControlador("NME_CONTROLADOR");
    d.dpo = textoControlador("DPO_CONTROLADOR");
    d.emailDpo = textoControlador("EMAILDPO_CONTROLADOR");
    d.textoRelatorio = textoControlador("TXT_MAILREL");
    d.textoControlador = textoValor(ControladorAtual::instancia().valor(
        CampoTexto(mensagem, s.value(QStringLiteral("RESULT_SOLICITACAO")).toInt())));
    if (mensagem == Mensagem::Resposta)
        d.anexo = texto("PATH_ATENDIMENTO");
    return d;
}

QString TextoFalha(const MailResult &r)
{
    return MailTexts::failure(r, MailTexts::hintEmailInternet());
}

// The warning shows only for a failed result. A connection failure is tested before a send
// failure, so a result flagging both counts as FalhaConexao.
Envio Avisar(const MailResult &r)
{
    if (!r.ok())
        Dialogs::warning(TextoFalha(r));
    return r.connectFailed() ? Envio::FalhaConexao : r.sendFailed() ? Envio::FalhaEnvio : Envio::Enviado;
}

void EnviarSemAviso(Mensagem mensagem, const Dados &dados, QObject *contexto,
                    std::function<void(const MailResult &)> fim)
{
    // The answer and the log go through the request mailbox; the other kinds, the extension among
    // them, go through the central account.
    const bool caixa = mensagem == Mensagem::Resposta || mensagem == Mensagem::Log;
    const ContaEmail conta = caixa ? ContaCaixaTitular() : ContaCentral();
    MailSender::send(
        conta, Montar(conta, mensagem, dados), contexto,
        [fim](const MailResult &r) {
            // `fim` may be empty; the wrapper checks it, so MailSender always gets a callable.
            if (fim)
                fim(r);
        },
        ConfigEmail());
}

void Enviar(Mensagem mensagem, const Dados &dados, QObject *contexto, std::function<void(Envio)> fim)
{
    // The warning is shown before `fim` hears the outcome.
    EnviarSemAviso(mensagem, dados, contexto, [fim](const MailResult &r) {
        const Envio e = Avisar(r);
        if (fim)
            fim(e);
    });
}

} // namespace EmailSolicitacao
