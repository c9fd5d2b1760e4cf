/*
 * Prepares and sends the action-plan email to one person. EnvioEmailInventario turns the plan data
 * into the address, subject, body lines and log texts. EnviarEmailPlano checks the address and the
 * list, writes the log, has the caller's generator write the PDF into a new temporary folder, and
 * hands the message to MailSender. cArquivoAnexo holds the attachment path while a send is
 * pending, and it is cleared on a PDF failure and when the send's result arrives. Each path shown
 * ends in one call of fim.
 */
#include "EmailPlanoAcao.h"

#include "AppPaths.h"
#include "Clock.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "MailResult.h"
#include "MailSender.h"
#include "RotasEmail.h"
#include "Servicos.h"
#include "TextosPlanos.h"
#include "uLogAcoes.h"

#include <QTemporaryDir>

#include <memory>

// Body lines in order: greeting, filter line, fixed text, then the committee's name, the
// controller and the report text last. Lines meant to be blank hold a single space.
QStringList CorpoEmailPlano(const QString &nome, const QString &linhaFiltro, const QString &controlador,
                            const QString &textoRelatorio)
{
    const QString b = QStringLiteral(" ");
    return {QStringLiteral("Prezado ") + nome,
            b,
            linhaFiltro,
            QStringLiteral("para mantê-lo informado e atualizado."),
            b,
            QStringLiteral("Atenção às atividades próximas das Datas Limite e as que estão em atraso."),
            b,
            QStringLiteral("Agradecemos seu apoio para o sucesso deste programa."),
            b,
            b,
            b,
            QStringLiteral("Atenciosamente,"),
            b,
            b,
            NomeComitePrivacidade(),
            controlador,
            textoRelatorio};
}

EnvioEmailPlano EnvioEmailInventario(const DadosEmailPlano &d)
{
    EnvioEmailPlano e;
    e.idPessoa = d.idPessoa;
    e.email = d.email;
    e.assunto = TextosPlanos::ASSUNTO_EMAIL;
    e.corpo = CorpoEmailPlano(d.nome, PlanoAcao::LinhaFiltroEmail(d.filtro), d.controlador, d.textoRelatorio);
    // The log texts are built here. EnviarEmailPlano writes them only when acaoLog is not empty.
    e.acaoLog = LogEnvioRelatorioPlanoAcao(d.nome);
    e.detalheLog = LogDetalheNovoLote(d.controlador, d.area);
    e.listaVazia = d.listaVazia;
    return e;
}

MailMessage MensagemEmailPlano(const ContaEmail &conta, const EnvioEmailPlano &envio, const QString &anexo)
{
    MailMessage m = mensagemDe(conta);
    m.addTo(envio.email);
    m.setSubject(envio.assunto);
    m.setBody(envio.corpo);
    // The attachment is added only when a path is given.
    if (!anexo.isEmpty())
        m.addAttachment(anexo);
    return m;
}

QString NomeAnexoPlano(int idPessoa)
{
    // Prefix, person id, a number from Random::bounded(10000), then ".PDF". For example, person 12
    // with 345 drawn gives the prefix followed by "12345.PDF".
    return QStringLiteral("PRIVANTO_TMP") + QString::number(idPessoa) +
           QString::number(Random::bounded(10000)) + QStringLiteral(".PDF");
}

QString PastaTemporariaPlano()
{
    return AppPaths::dataSubfolder(QStringLiteral("temp"));
}

void EnviarEmailPlano(const DadosEmailPlano &dados, const GeradorPdf &gerarPdf, QObject *contexto,
                      std::function<void(bool enviado)> fim)
{
    EnviarEmailPlano(EnvioEmailInventario(dados), gerarPdf, contexto, std::move(fim));
}

void EnviarEmailPlano(const EnvioEmailPlano &envio, const GeradorPdf &gerarPdf, QObject *contexto,
                      std::function<void(bool enviado)> fim)
{
    // Wraps fim so that an empty std::function is never called.
    auto terminar = [fim](bool enviado) {
        if (fim)
            fim(enviado);
    };
    // The address is checked before the empty list, and no log is written when either check stops
    // the send.
    if (envio.email.trimmed().isEmpty()) {
        Dialogs::information(TextosPlanos::SEM_EMAIL);
        terminar(false);
        return;
    }
    if (envio.listaVazia) {
        Dialogs::information(TextosPlanos::EMAIL_LISTA_VAZIA);
        terminar(false);
        return;
    }
    // The log is written before the PDF and the send, so it is written whatever their outcome.
    if (!envio.acaoLog.isEmpty())
        RegistrarLog(envio.acaoLog, envio.detalheLog);

    // Shared so that the result callback keeps the folder alive until the send ends. The XXXXXX
    // becomes a unique suffix, so concurrent sends do not share a folder.
    auto pasta = std::make_shared<QTemporaryDir>(PastaTemporariaPlano() + QStringLiteral("/plano-XXXXXX"));
    QString erro;
    if (!pasta->isValid()) {
        Dialogs::error(TextosPlanos::ERRO_PDF + pasta->errorString());
        terminar(false);
        return;
    }
    cArquivoAnexo = pasta->filePath(NomeAnexoPlano(envio.idPessoa));
    // A missing generator counts as a failure, and the error text is then empty.
    if (!gerarPdf || !gerarPdf(cArquivoAnexo, &erro)) {
        Dialogs::error(TextosPlanos::ERRO_PDF + erro);
        cArquivoAnexo.clear();
        terminar(false);
        return;
    }

    // The sending account is the privacy committee's.
    const ContaEmail conta = ContaControlador(AssinaturaComite::ComitePrivacidade);
    MailSender::send(
        conta, MensagemEmailPlano(conta, envio, cArquivoAnexo), contexto,
        [pasta, terminar](const MailResult &r) {
            // The folder and the path are released before the result is shown, whether or not the
            // send succeeded.
            pasta->remove();
            cArquivoAnexo.clear();
            if (r.ok())
                Dialogs::information(TextosPlanos::ENVIO_SUCESSO);
            else
                Dialogs::warning(MailTexts::failure(r, MailTexts::hintEmail(), TextosPlanos::ERRO_ENVIO));
            terminar(r.ok());
        },
        ConfigEmail());
}
