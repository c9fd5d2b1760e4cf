/*
 * Builds one request's log report as a PDF in a temporary folder of its own and mails it as the
 * attachment of the log message. Enviar first reads the request's detailed row, since the message
 * data come from it. Then gravarPdf prepares the report, and only after that is
 * EmailSolicitacao::Enviar called. Each failure before that point shows an error and ends.
 */
#include "EmailLogSolicitacao.h"

#include "AppPaths.h"
#include "Clock.h"
#include "ConsultasSolicitacao.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EmailSolicitacao.h"
#include "ReportDocument.h"
#include "Servicos.h"
#include "uRelLogRequisicao.h"

#include <QTemporaryDir>

#include <memory>

namespace EmailLogSolicitacao {

namespace {

const QString FALHA =
    QStringLiteral("Não foi possível enviar o Relatório de Detalhamento ao Solicitante. "
                   "\rVerifique se os dasdos estão corretos\rOu se a internet está online.");
const QString SUCESSO =
    QStringLiteral("Relatório de Detalhamento da Requisição ao SOLICITANTE enviada com sucesso");

bool gravarPdf(int idSolicitacao, const QString &arquivo, QString *erro)
{
    // Owns a form only when none is open, and destroys it on return; an open form keeps this id
    // afterwards.
    std::unique_ptr<TfrmRelLogRequisicao> proprio;
    TfrmRelLogRequisicao *rel = frmRelLogRequisicao;
    if (!rel) {
        proprio = std::make_unique<TfrmRelLogRequisicao>();
        rel = proprio.get();
    }
    rel->setSolicitacao(idSolicitacao);
    const std::shared_ptr<ReportDocument> doc = rel->Preparar(erro);
    // False when Preparar gives no document (its reason is already in erro) or when the PDF cannot
    // be saved.
    return doc && doc->savePdf(arquivo, erro);
}

} // namespace

QString NomeArquivo(int idControlador)
{
    // Controller 7 and a draw of 42 give PRIVANTO_LOG_DSAR742.PDF.
    return QStringLiteral("PRIVANTO_LOG_DSAR") + QString::number(idControlador) +
           QString::number(Random::bounded(10000)) + QStringLiteral(".PDF");
}

void Enviar(int idSolicitacao, int idControlador, QObject *contexto, std::function<void()> fim)
{
    // Lets an empty fim pass; each error return below runs it once.
    auto terminar = [fim] {
        if (fim)
            fim();
    };
    Dataset solicitacao(Servicos::conexao());
    solicitacao.setSql(Solicitacao::SqlSolicitacaoDetalhada());
    solicitacao.setParam(QStringLiteral("ID"), idSolicitacao);
    if (!solicitacao.open() || solicitacao.isEmpty()) {
        Dialogs::error(QStringLiteral("Erro ao abrir a Solicitação: ") + solicitacao.lastError());
        terminar();
        return;
    }
    // Shared with the callback so that the folder and its file outlive this call. QTemporaryDir
    // removes its folder when destroyed by default, so the folder also goes if the callback is
    // dropped without running.
    auto pasta = std::make_shared<QTemporaryDir>(AppPaths::dataSubfolder(QStringLiteral("temp")) +
                                                 QStringLiteral("/log-XXXXXX"));
    const QString arquivo = pasta->filePath(NomeArquivo(idControlador));
    QString erro;
    if (!pasta->isValid() || !gravarPdf(idSolicitacao, arquivo, &erro)) {
        // An invalid folder leaves erro empty, because gravarPdf is never reached, so the folder's
        // own error string is shown instead.
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") +
                       (pasta->isValid() ? erro : pasta->errorString()));
        terminar();
        return;
    }
    using EmailSolicitacao::Mensagem;
    EmailSolicitacao::Dados dados = EmailSolicitacao::DadosDe(
        solicitacao, solicitacao.value(QStringLiteral("DIREITO")).toString(), Mensagem::Log);
    dados.anexo = arquivo;
    EmailSolicitacao::Enviar(
        Mensagem::Log, dados, contexto, [pasta, terminar](EmailSolicitacao::Envio envio) {
            pasta->remove();
            Dialogs::information(envio == EmailSolicitacao::Envio::Enviado ? SUCESSO : FALHA);
            terminar();
        });
}

} // namespace EmailLogSolicitacao
