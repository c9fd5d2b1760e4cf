#include "EmailSolicitacao.h"

#include "ControladorAtual.h"
#include "Cp1252.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MailResult.h"
#include "MailSender.h"
#include "RegrasSolicitacao.h"
#include "RotasEmail.h"

namespace EmailSolicitacao {

namespace {

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A stored text of the controller (a BLOB column, UTF-8).
QString textoControlador(const char *campo)
{
    return textoValor(ControladorAtual::instancia().valor(QString::fromLatin1(campo)));
}

} // namespace

QStringList BlocoPrazo(const Dados &dados)
{
    return {QStringLiteral("PRAZO LIMITE..: ") + data(dados.limite)};
}

QStringList Corpo(const Dados &d, const QStringList &blocoDatas, const QString &tituloNotas)
{
    const QString b = QStringLiteral(" ");
    const QString nome = d.nome + b + d.sobrenome;
    QStringList l{QStringLiteral("Prezado ") + nome + QStringLiteral(","),
                  b,
                  b,
                  QStringLiteral("Recebemos sua solicitação para EXERCER SEU DIREITO DE ") + d.direito +
                      QStringLiteral(" sobre os dados tratados pela ") + d.controlador + QStringLiteral("."),
                  b,
                  d.textoControlador,
                  b,
                  QStringLiteral("SOLICITANTE...: ") + nome,
                  QStringLiteral("DATA..........: ") + data(d.pedido),
                  QStringLiteral("SOLICITAÇÃO...: ") + d.direito,
                  QStringLiteral("PROTOCOLO.....: ") + Solicitacao::ProtocoloExibido(d.protocolo),
                  b};
    l << blocoDatas;
    l << b << tituloNotas << d.notas << b;
    l << QStringLiteral("Atenciosamente, ") << b << QStringLiteral("COMITE DE PRIVACIDADE") << d.controlador
      << b;
    l << QStringLiteral("DPO -  ENCARREGADO DE DADOS") << d.dpo << d.emailDpo << b << b;
    l << d.textoRelatorio << b << QStringLiteral("PRIVANTO") << QStringLiteral("ampliverso");
    return l;
}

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
    }
    return inicio + Solicitacao::ProtocoloExibido(protocolo);
}

QString CampoTexto(Mensagem mensagem)
{
    switch (mensagem) {
    case Mensagem::Autenticacao:
        return QStringLiteral("TXT_RECEBIMENTO");
    case Mensagem::Confirmacao:
        return QStringLiteral("TXT_AUTENTICADO");
    case Mensagem::Rejeicao:
        return QStringLiteral("TXT_REJEITADO");
    }
    return {};
}

MailMessage Montar(const ContaEmail &conta, Mensagem mensagem, const Dados &dados)
{
    MailMessage m = mensagemDe(conta);
    m.addTo(dados.email);
    m.setSubject(Assunto(mensagem, dados.protocolo));
    m.setBody(Corpo(dados, BlocoPrazo(dados)));
    return m;
}

Dados DadosDe(const Dataset &s, const QString &direito, Mensagem mensagem)
{
    auto texto = [&s](const char *campo) { return s.value(QString::fromLatin1(campo)).toString(); };
    Dados d;
    d.email = texto("EMAIL_SOLICITACAO").trimmed();
    d.nome = texto("NOME_SOLICITACAO");
    d.sobrenome = texto("SOBRENOME_SOLICITACAO");
    d.direito = direito;
    d.pedido = s.value(QStringLiteral("DTAPED_SOLICITACAO")).toDate();
    d.limite = s.value(QStringLiteral("DTALIM_SOLICITACAO")).toDate();
    d.protocolo = texto("PROTOCOLO_SOLICITACAO");
    d.notas = Cp1252::decode(s.value(QStringLiteral("JUSTIFICA_SOLICITACAO")).toByteArray());
    d.controlador = textoControlador("NME_CONTROLADOR");
    d.dpo = textoControlador("DPO_CONTROLADOR");
    d.emailDpo = textoControlador("EMAILDPO_CONTROLADOR");
    d.textoRelatorio = textoControlador("TXT_MAILREL");
    d.textoControlador = textoValor(ControladorAtual::instancia().valor(CampoTexto(mensagem)));
    return d;
}

void Enviar(Mensagem mensagem, const Dados &dados, QObject *contexto, std::function<void(Envio)> fim)
{
    const ContaEmail conta = ContaCentral();
    MailSender::send(
        conta, Montar(conta, mensagem, dados), contexto,
        [fim](const MailResult &r) {
            Envio e = Envio::Enviado;
            if (r.connectFailed()) {
                Dialogs::warning(MailTexts::connectFailure(r, MailTexts::hintEmailInternet()));
                e = Envio::FalhaConexao;
            } else if (r.sendFailed()) {
                Dialogs::warning(MailTexts::sendFailure(r));
                e = Envio::FalhaEnvio;
            }
            if (fim)
                fim(e);
        },
        ConfigEmail());
}

} // namespace EmailSolicitacao
