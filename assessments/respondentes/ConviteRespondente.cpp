/*
 * Builds a respondent's questionnaire page and mails it as the invitation. Enviar drives the path:
 * it reads the respondent through the service connection, then EscreverPagina gathers the
 * questionnaire data, adds the logo, its link and the chart library, and writes the HTML under
 * Pasta. Corpo and Mensagem then build the message from the central account, and MailSender sends
 * it; its callback shows the outcome and calls fim. Any failure before sending shows a warning and
 * ends with fim(false).
 */
#include "ConviteRespondente.h"

#include "AppPaths.h"
#include "Configuracao.h"
#include "ControladorAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Imagens.h"
#include "MailResult.h"
#include "MailSender.h"
#include "Respondentes.h"
#include "RotasEmail.h"
#include "Scripts.h"
#include "Servicos.h"
#include "TextosRespondentes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace ConviteRespondente {

namespace {

// The maker's site the logo of the pages links to (no link when empty).
constexpr Configuracao::Chave kSiteFabricante{"paginas/site", "PRIVANTO_SITE", ""};

// The logo encoded as PNG bytes; an empty array when the image is missing or cannot be encoded, in
// which case the page gets an empty logo block.
QByteArray logoPng()
{
    const QPixmap p = Imagens::pixmap(QStringLiteral("logo_privanto"));
    QByteArray png;
    QBuffer b(&png);
    if (p.isNull() || !b.open(QIODevice::WriteOnly) || !p.save(&b, "PNG"))
        return {};
    return png;
}

} // namespace

// The controller id is zero-padded to four digits, so controller 7 gives the subfolder
// form_diagnostico/diag_0007.
QString Pasta(int idControlador)
{
    return AppPaths::dataSubfolder(QStringLiteral("form_diagnostico/diag_") +
                                   StrZero(qint64(idControlador), 4));
}

// The folder comes from nID_Controlador, not from the connection. The file name is built from the
// respondent's name through nomeArquivoSeguro, so two respondents with the same name share one
// file.
QString EscreverPagina(Connection &c, int idRespondente, QString *erro)
{
    std::optional<DadosQuestionario> d = Respondentes::LerDadosQuestionario(c, idRespondente, erro);
    if (!d)
        return {};
    d->logo = logoPng();
    d->linkLogo = Configuracao::valor(kSiteFabricante);
    d->grafico = Scripts::bibliotecaGraficos();
    const QString pasta = Pasta(nID_Controlador);
    if (pasta.isEmpty() || !QDir().mkpath(pasta)) {
        if (erro)
            *erro = QStringLiteral("pasta dos questionários indisponível");
        return {};
    }
    const QString caminho = QDir(pasta).filePath(
        QStringLiteral("diag_") + AppPaths::nomeArquivoSeguro(d->nome) + QStringLiteral(".html"));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier page as it was.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(EscreverPaginaQuestionario(*d)) < 0 || !f.commit()) {
        if (erro)
            *erro = f.errorString();
        return {};
    }
    // Besides being returned, the path is left in cArquivoAnexo.
    cArquivoAnexo = caminho;
    return caminho;
}

QStringList Corpo(const QString &textoQuestionario, const QString &controlador, const QString &codigo)
{
    const QString branco = QStringLiteral(" ");
    return {textoQuestionario,
            branco,
            TextosRespondentes::LINHA_SENHA + codigo,
            branco,
            QStringLiteral("Atenciosamente, "),
            branco,
            branco,
            controlador,
            QStringLiteral("COMITÊ DE PRIVACIDADE"),
            branco,
            branco,
            branco,
            QStringLiteral("PRIVANTO AMPLIVERSO"),
            QStringLiteral("Auxiliando Consultores e Organizações nos Programas de Adequação")};
}

MailMessage Mensagem(const ContaEmail &conta, const QString &para, const QStringList &corpo,
                     const QString &anexo)
{
    MailMessage m = mensagemDe(conta);
    m.addTo(para);
    m.setSubject(TextosRespondentes::ASSUNTO);
    m.setBody(corpo);
    // A path that no longer exists on disk is dropped silently and the message goes out without
    // the page.
    if (!anexo.isEmpty() && QFileInfo::exists(anexo))
        m.addAttachment(anexo);
    return m;
}

void Enviar(int idRespondente, const QString &codigo, QObject *contexto, std::function<void(bool)> fim)
{
    const auto terminar = [fim](bool enviado) {
        if (fim)
            fim(enviado);
    };
    Connection *c = Servicos::conexao();
    // This stays the reason shown when there is no connection or no respondent row, because
    // EscreverPagina is then never called to overwrite it.
    QString erro = TextosRespondentes::SEM_RESPONDENTE;
    const std::optional<Respondentes::Pessoa> pessoa =
        c ? Respondentes::LerPessoa(*c, idRespondente) : std::nullopt;
    const QString pagina = pessoa ? EscreverPagina(*c, idRespondente, &erro) : QString();
    if (pagina.isEmpty()) {
        Dialogs::warning(TextosRespondentes::ERRO_ENVIO + erro);
        terminar(false);
        return;
    }
    const ControladorAtual &agente = ControladorAtual::instancia();
    const QString nome = agente.texto(QStringLiteral("NME_CONTROLADOR"));
    const ContaEmail conta = ContaCentral();
    MailSender::send(
        conta,
        Mensagem(conta, pessoa->email, Corpo(agente.texto(QStringLiteral("TXT_MAILQUEST")), nome, codigo),
                 pagina),
        contexto,
        [terminar](const MailResult &r) {
            // This callback runs when MailSender reports back; fim is called only from here on
            // this path, after the dialog.
            if (r.ok())
                Dialogs::information(TextosRespondentes::ENVIO_SUCESSO);
            else
                Dialogs::warning(MailTexts::failure(r, {}, TextosRespondentes::ERRO_ENVIO));
            terminar(r.ok());
        },
        ConfigEmail());
}

} // namespace ConviteRespondente
