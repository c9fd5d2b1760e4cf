/*
 * Reads one business area's respondent data, builds an e-mail for that person and sends it.
 * EnviarRespondentes drives the flow: it checks permission, asks for confirmation, then reads the
 * area through LerDadosRespondente. MensagemRespondente then wraps the body lines from
 * CorpoRespondente in a message from the central account, and MailSender::send delivers it. Each
 * early exit calls the caller's `fim` with false, and the send callback calls it with the outcome.
 */
#include "EmailRespondente.h"

#include "CodigoAcessoArea.h"
#include "ControladorAtual.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "MailResult.h"
#include "MailSender.h"
#include "RotasEmail.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "TextosAreas.h"

std::optional<DadosRespondente> LerDadosRespondente(Connection &conexao, int idLotemap, QString *erro)
{
    // The area counts only when it is valid and belongs to the current controller,
    // nID_Controlador. A non-positive controller id rejects every area, and an area with
    // ID_CONTROLADOR 7 is refused while nID_Controlador is 5; both report SEM_AREA.
    const RegistroInventario area = Inventario::areaNegocio(idLotemap, &conexao);
    if (!area.valido() || nID_Controlador <= 0 ||
        area.inteiro(QStringLiteral("ID_CONTROLADOR")) != nID_Controlador) {
        if (erro)
            *erro = TextosAreas::SEM_AREA;
        return std::nullopt;
    }
    // PSW_LOTEMAP is passed through AbrirCodigoAcesso. When that gives no value, the read stops
    // with SENHA_NAO_ABRE instead of sending a message without a code.
    const std::optional<QString> codigo = AbrirCodigoAcesso(area.texto(QStringLiteral("PSW_LOTEMAP")));
    if (!codigo) {
        if (erro)
            *erro = TextosAreas::SENHA_NAO_ABRE;
        return std::nullopt;
    }
    DadosRespondente d;
    d.nome = area.texto(QStringLiteral("NME_GRUPOAPOIO"));
    // Trimmed so that blanks around the stored address do not reach addTo.
    d.email = area.texto(QStringLiteral("EMAIL_GRUPOAPOIO")).trimmed();
    d.area = area.texto(QStringLiteral("TITULO_LOTEMAP"));
    d.codigo = *codigo;
    d.prazo = area.data(QStringLiteral("DTAVAL_LOTMAP"));
    // The signature name comes from the ControladorAtual singleton, not from the area row.
    d.controlador = ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR"));
    return d;
}

QStringList CorpoRespondente(const DadosRespondente &d)
{
    // The spacing lines each hold a single blank, not an empty string.
    const QString branco = QStringLiteral(" ");
    return {QStringLiteral("Prezado ") + d.nome + QStringLiteral(","),
            branco,
            QStringLiteral("Seguem suas orientações para acessar o sistema PRIVANTO AMPLIVERSO."),
            branco,
            QStringLiteral("ÁREA DE NEGÓCIO.: ") + d.area,
            QStringLiteral("SENHA DA ÁREA DE NEGÓCIO.: ") + d.codigo,
            branco,
            QStringLiteral("DATA LIMITE: ") + textoValor(d.prazo),
            branco,
            QStringLiteral("INSTRUÇÕES"),
            QStringLiteral("Você Está recebendo um formulpario auxiliar"),
            branco,
            QStringLiteral("Atenciosamente, "),
            branco,
            branco,
            d.controlador,
            QStringLiteral("COMITÊ DE PRIVACIDADE"),
            branco,
            branco,
            branco,
            QStringLiteral("PRIVANTO AMPLIVERSO"),
            QStringLiteral("Auxiliando Consultores e Organizações nos Programas de Adequação")};
}

MailMessage MensagemRespondente(const ContaEmail &conta, const DadosRespondente &dados)
{
    MailMessage m = mensagemDe(conta);
    m.addTo(dados.email);
    // The subject is the fixed prefix followed by the area title.
    m.setSubject(TextosAreas::ASSUNTO_RESPONDENTE + dados.area);
    m.setBody(CorpoRespondente(dados));
    return m;
}

void EnviarRespondentes(int idLotemap, QObject *contexto, std::function<void(bool enviado)> fim)
{
    // Wraps `fim` so that an empty function object is simply skipped. It is copied into the mail
    // callback, so it stays alive after this function returns.
    auto terminar = [fim](bool enviado) {
        if (fim)
            fim(enviado);
    };
    if (!PodeGerirAreas()) {
        Dialogs::warning(TextosAreas::SEM_PERMISSAO);
        terminar(false);
        return;
    }
    if (!Dialogs::question(TextosAreas::PERGUNTA_ENVIAR)) {
        Dialogs::information(TextosAreas::ENVIO_ABORTADO);
        terminar(false);
        return;
    }
    Connection *c = Servicos::conexao();
    // Preset so that the warning still carries a reason when there is no connection and
    // LerDadosRespondente is never called.
    QString erro = TextosAreas::SEM_AREA;
    const std::optional<DadosRespondente> dados =
        c ? LerDadosRespondente(*c, idLotemap, &erro) : std::nullopt;
    if (!dados) {
        Dialogs::warning(MailTexts::sendPrefixRegistro() + erro);
        terminar(false);
        return;
    }
    // The same account both signs the message and is handed to the sender.
    const ContaEmail conta = ContaCentral();
    MailSender::send(
        conta, MensagemRespondente(conta, *dados), contexto,
        [terminar](const MailResult &r) {
            // The dialog is shown first, then `fim` receives the same r.ok() that chose the
            // dialog.
            if (r.ok())
                Dialogs::information(TextosAreas::ENVIO_SUCESSO);
            else
                Dialogs::warning(MailTexts::failure(r, MailTexts::hintEmailMinusculoInternet()));
            terminar(r.ok());
        },
        ConfigEmail());
}
