/*
 * Sends an area's responsible person, by e-mail, the detailed report of their data-subject
 * requests, or that report plus one response form per request row. Verificar gives the message
 * that blocks a sending, or an empty string. EnviarRelatorio writes the PDF and sends it at once
 * through the central account. EnviarFormularios first tests the holder inbox account and writes
 * files only after that succeeds. Every file goes into a private temporary folder, removed once
 * the message is handed to the sender. On each path the shown code ends, `fim` is called through
 * terminarArea.
 */
#include "EmailArea.h"

#include "AppPaths.h"
#include "ControladorAtual.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EmailSolicitacao.h"
#include "MailSender.h"
#include "ReportDocument.h"
#include "RotasEmail.h"
#include "uRelLogRequisicao.h"
#include "uRelatorioDSARResponsavel.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <optional>

namespace EmailArea {

namespace {

// "\r" is the line break of the message boxes.
const QString SEM_RESPONSAVEL =
    QStringLiteral("Você precisa selecionar o Responsável da Área \rpara encaminhamento do relatório. ");
const QString FALHA_RELATORIO = QStringLiteral(
    "Não foi possível enviar o Relatório de Detalhamento ao RESPONSÁVEL. \rVerifique se os dasdos estão "
    "corretos\rOu se a internet está online.");
const QString SUCESSO_RELATORIO =
    QStringLiteral("Relatório de Detalhamento da Requisição ao RESPONSÁVEL enviada com sucesso");
const QString SUCESSO_FORMULARIOS = QStringLiteral("Relação das Solicitações Enviadas com Sucesso");
const QString FALHA_FORMULARIOS = QStringLiteral("Não foi Possível enviar a Relação das Solicitações");

// The files of one sending: a private folder under the per-user temporary
// folder, and the area report PDF written into it.
struct ArquivosArea
{
    // Held by pointer because QTemporaryDir is not copyable, so the struct can be moved into and
    // out of std::optional.
    std::unique_ptr<QTemporaryDir> pasta;
    QString pdf;
};

// Writes the listing by activity and legal basis of the list's rows; the
// failure is shown and nothing comes back.
std::optional<ArquivosArea> gravarRelatorioArea(const Responsavel &responsavel, Dataset *lista)
{
    ArquivosArea a;
    // QTemporaryDir replaces "XXXXXX" with a unique suffix, so two sendings never share a folder.
    a.pasta = std::make_unique<QTemporaryDir>(AppPaths::dataSubfolder(QStringLiteral("temp")) +
                                              QStringLiteral("/area-XXXXXX"));
    QString erro;
    bool ok = a.pasta->isValid();
    if (ok) {
        // The person's name goes through nomeArquivoSeguro before it becomes part of the file
        // name.
        a.pdf = a.pasta->filePath(QStringLiteral("PRIVANTO_REL_DSAR_") +
                                  AppPaths::nomeArquivoSeguro(responsavel.nome) + QStringLiteral(".PDF"));
        std::unique_ptr<TfrmRelatorioDSARResponsavel> proprio;
        // Reuses the global report form when one exists; otherwise a form of its own that is
        // destroyed when this function returns.
        TfrmRelatorioDSARResponsavel *rel = frmRelatorioDSARResponsavel;
        if (!rel) {
            proprio = std::make_unique<TfrmRelatorioDSARResponsavel>();
            rel = proprio.get();
        }
        rel->setLista(lista);
        const std::shared_ptr<ReportDocument> doc = rel->Preparar(&erro);
        // Cleared right after Preparar so the form does not keep a pointer to the caller's
        // dataset.
        rel->setLista(nullptr);
        // A null document fails with the reason Preparar put into `erro`.
        ok = doc && doc->savePdf(a.pdf, &erro);
    } else {
        erro = a.pasta->errorString();
    }
    // On failure `a` is destroyed here, and the folder with it (QTemporaryDir removes itself by
    // default).
    if (!ok) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return std::nullopt;
    }
    return std::optional<ArquivosArea>(std::move(a));
}

// The name inside the folder, with "_2", "_3" ... before the extension when taken.
QString caminhoLivre(const QTemporaryDir &pasta, const QString &nome)
{
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    QString caminho = pasta.filePath(nome);
    // Example: if "F.PDF" is taken, "F_2.PDF" is tried, then "F_3.PDF", until a free name is
    // found.
    for (int n = 2; QFile::exists(caminho); ++n)
        caminho = pasta.filePath(nome.left(ponto) + QLatin1Char('_') + QString::number(n) + nome.mid(ponto));
    return caminho;
}

MailMessage mensagemArea(const ContaEmail &conta, const Responsavel &responsavel, const QString &assunto,
                         bool somenteRelatorio)
{
    // Starts from the account's own message (mensagemDe); the address is trimmed, and the body is
    // signed with the controller's data as read now.
    MailMessage m = mensagemDe(conta);
    m.addTo(responsavel.email.trimmed());
    m.setSubject(assunto);
    m.setBody(Orientacao(responsavel.nome, Assinatura::atual(), somenteRelatorio));
    return m;
}

void terminarArea(const std::function<void()> &fim)
{
    // `fim` may be an empty function, so it is called only when set.
    if (fim)
        fim();
}

// Sends the message off the user-interface thread, then removes the sending's
// files (the message is rendered at once, attachments included); the outcome
// is shown when it comes back, then `fim` runs.
void enviarArea(const ContaEmail &conta, const MailMessage &m, ArquivosArea &arquivos, QObject *contexto,
                const QString &sucesso, const QString &falha, std::function<void()> fim)
{
    MailSender::send(
        conta, m, contexto,
        [sucesso, falha, fim](const MailResult &r) {
            // The success text is shown only when Avisar classifies the result as Enviado; every
            // other outcome shows the failure text.
            Dialogs::information(EmailSolicitacao::Avisar(r) == EmailSolicitacao::Envio::Enviado ? sucesso
                                                                                                 : falha);
            terminarArea(fim);
        },
        ConfigEmail());
    // Runs as soon as send returns, before the callback; the callback uses no file path.
    arquivos.pasta->remove();
}

} // namespace

Assinatura Assinatura::atual()
{
    // Read from the open controller at each call, so a change of controller shows up in the next
    // message.
    const ControladorAtual &c = ControladorAtual::instancia();
    return {c.texto(QStringLiteral("NME_CONTROLADOR")), c.texto(QStringLiteral("DPO_CONTROLADOR")),
            c.texto(QStringLiteral("EMAILDPO_CONTROLADOR")), c.texto(QStringLiteral("TXT_MAILREL"))};
}

QString Verificar(const Responsavel &responsavel, int solicitacoes)
{
    // Checked in this order: no person chosen (id 0), then no requests. Example: 0 requests for
    // "Ana" give a message with the name on a line of its own.
    if (responsavel.id == 0)
        return SEM_RESPONSAVEL;
    if (solicitacoes <= 0)
        return QStringLiteral("Não há solicitações para o Responsável da Área\r") + responsavel.nome +
               QStringLiteral("\r") + QStringLiteral("para encaminhamento do relatório. ");
    return {};
}

QStringList Orientacao(const QString &responsavel, const Assinatura &a, bool somenteRelatorio)
{
    // A single-blank line separates the paragraphs; the trailing blanks inside the texts are part
    // of what is sent.
    const QString b = QStringLiteral(" ");
    QStringList l{QStringLiteral("Prezado ") + responsavel + QStringLiteral(","), b};
    // The report-only message gets one extra blank line after the greeting.
    if (somenteRelatorio)
        l << b;
    l << QStringLiteral("Você está recebendo uma relação de todas as Solicitações de Titulares sob a sua "
                        "responsabilidade.")
      << b << QStringLiteral("Favor analisar e tomar as devidas providências, conforme orientações abaixo:")
      << b
      << QStringLiteral("Responda às solicitações dentro dos prazos estabelecidos LGPD, normalmente "
                        "estabelecido em até 15 dias.  ")
      << b
      << QStringLiteral("Autenticação: A autenticação do titular foi concluída com sucesso mediante "
                        "confirmação do PROTOCOLO de atendimento.              ")
      << QStringLiteral("Solicite informações adicionais ou documentos que comprovem a identidade do "
                        "solicitante para evitar a                   ")
      << QStringLiteral("divulgação indevida de informações pessoais.                                        "
                        "                                    ")
      << b
      << QStringLiteral("Fornecimento de informações: Forneça informações claras e  detalhadas sobre como os "
                        "dados pessoais                     ")
      << QStringLiteral("são tratados. Isso pode incluir a finalidade do tratamento, categorias de dados "
                        "coletados, terceiros com quem           ")
      << QStringLiteral("os dados são compartilhados, classificação dos dados coletados e os prazos de "
                        "retenção dos dados              ")
      << b
      << QStringLiteral("Restrições: Se houver limitações legais ou contratuais que impeçam a divulgação "
                        "completa das informações ou o atendimento ")
      << QStringLiteral("da solcitação, informe o titular sobre essas restrições de acordo com a legislação "
                        "aplicável.                         ")
      << b
      << QStringLiteral("Registros e documentação: As informações sobre as atividades de tratamento podem "
                        "ser pesquisadas nos relatórios   ")
      << QStringLiteral("do Inventário das Atividades de Tratamento e Mapeamento de Dados.  ") << b << b;
    l << QStringLiteral("Atenciosamente, ") << b << QStringLiteral("COMITE DE PRIVACIDADE") << a.controlador
      << b << QStringLiteral("DPO -  ENCARREGADO DE DADOS") << a.dpo << a.emailDpo << b << b
      << a.textoRelatorio << b << QStringLiteral("PRIVANTO") << QStringLiteral("ampliverso");
    return l;
}

DadosFormulario FormularioDaLinha(const Dataset &lista, int linha, const Responsavel &responsavel,
                                  const Assinatura &a)
{
    auto valor = [&lista, linha](const char *campo) {
        // Looks up the field's index by name on every read, within the row given.
        return lista.rowValue(linha, lista.fieldIndex(QString::fromLatin1(campo)));
    };
    DadosFormulario d;
    d.controlador = a.controlador;
    d.emailDpo = a.emailDpo;
    d.responsavel = responsavel.nome;
    d.protocolo = valor("PROTOCOLO_SOLICITACAO").toString();
    d.nome = valor("NOME_SOLICITACAO").toString();
    d.sobrenome = valor("SOBRENOME_SOLICITACAO").toString();
    d.email = valor("EMAIL_SOLICITACAO").toString();
    d.categoria = valor("CATEGORIA").toString();
    d.direito = valor("DESCDT").toString();
    const QVariant pedido = valor("DTAPED_SOLICITACAO");
    // Accepts the field whether it holds a date-time (its date part is kept) or a plain date.
    d.pedido = pedido.toDateTime().isValid() ? pedido.toDateTime().date() : pedido.toDate();
    d.observacoes = TextoSolicitacao(valor("OBS_SOLICITACAO"));
    return d;
}

void EnviarRelatorio(const Responsavel &responsavel, std::shared_ptr<Dataset> lista, QObject *contexto,
                     std::function<void()> fim)
{
    // The PDF is written before any account is used; if it fails, the error has already been shown
    // and only `fim` runs.
    std::optional<ArquivosArea> arquivos = gravarRelatorioArea(responsavel, lista.get());
    if (!arquivos) {
        terminarArea(fim);
        return;
    }
    // No connection test here: the failure, if any, comes back through enviarArea's callback.
    const ContaEmail conta = ContaCentral();
    MailMessage m = mensagemArea(conta, responsavel,
                                 QStringLiteral("RELATÓRIO DETALHADO DAS SOLICITAÇÕES DO TITULAR"), true);
    m.addAttachment(arquivos->pdf);
    enviarArea(conta, m, *arquivos, contexto, SUCESSO_RELATORIO, FALHA_RELATORIO, fim);
}

void EnviarFormularios(const Responsavel &responsavel, std::shared_ptr<Dataset> lista, QObject *contexto,
                       std::function<void()> fim)
{
    const ContaEmail conta = ContaCaixaTitular();
    // The files are written only after this test succeeds, so a failed connection leaves nothing
    // on disk.
    MailSender::testConnection(
        conta, contexto,
        [conta, responsavel, lista, contexto, fim](const MailResult &teste) {
            if (!teste.ok()) {
                // Any failed test is reported as ConnectFailed, keeping its reason and curl code,
                // so the connection warning is shown.
                EmailSolicitacao::Avisar(
                    MailResult::failure(MailResult::Status::ConnectFailed, teste.reason, teste.curlCode));
                terminarArea(fim);
                return;
            }
            MailMessage m =
                mensagemArea(conta, responsavel,
                             QStringLiteral("FORMULÁRIOS DE CONTROLE DAS SOLICITAÇÕES DO TITULAR"), false);
            std::optional<ArquivosArea> arquivos = gravarRelatorioArea(responsavel, lista.get());
            if (!arquivos) {
                terminarArea(fim);
                return;
            }
            m.addAttachment(arquivos->pdf);
            const Assinatura assinatura = Assinatura::atual();
            // One form per row of the list, each attached after the report PDF.
            for (int i = 0; i < lista->recordCount(); ++i) {
                const DadosFormulario d = FormularioDaLinha(*lista, i, responsavel, assinatura);
                // caminhoLivre keeps two rows that give the same name from overwriting each other;
                // QSaveFile makes the file appear only on commit.
                QSaveFile arquivo(
                    caminhoLivre(*arquivos->pasta, NomeFormularioResposta(d.responsavel, d.protocolo)));
                if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(EscreverFormularioResposta(d)) < 0 ||
                    !arquivo.commit()) {
                    Dialogs::error(QStringLiteral("Erro ao gravar o formulário: ") + arquivo.errorString());
                    // Returning drops `arquivos`, which removes the folder together with the forms
                    // written so far.
                    terminarArea(fim);
                    return;
                }
                m.addAttachment(arquivo.fileName());
            }
            enviarArea(conta, m, *arquivos, contexto, SUCESSO_FORMULARIOS, FALHA_FORMULARIOS, fim);
        },
        ConfigEmail());
}

} // namespace EmailArea
