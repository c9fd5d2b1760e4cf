/*
 * Builds the request log text one step at a time. Each public function takes the stored log and
 * returns it with new lines appended through mais, leaving earlier text untouched; only Novo
 * starts from nothing. Event lines come from evento: the moment formatted by momento, the event
 * text at once after it, then a CR. The closing steps (Rejeicao, Encerramento) add ENCERRAMENTO
 * and the FIM mark, and RespostaEnviada can add FIM again after the answer e-mail.
 */
#include "LogSolicitacao.h"

#include "Clock.h"
#include "RegrasSolicitacao.h"

namespace LogSolicitacao {

namespace {

// Every line ends in this CR alone; no LF is ever written.
const QString CR = QStringLiteral("\r");

QString momento(const QDateTime &quando)
{
    // A default-constructed QDateTime is invalid, so callers that omit the moment get the current
    // time. For 5 March 2026 at 14:07:09 the line starts "05/03/2026 14:07:09", and the event text
    // that follows begins with " - ".
    return (quando.isValid() ? quando : Clock::now()).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString evento(const QDateTime &quando, const QString &texto)
{
    return momento(quando) + texto + CR;
}

// A text of several lines keeps its lines, each ended by CR alone.
QString linhasCR(QString texto)
{
    // CRLF has to become CR before lone LFs are replaced, or "a\r\nb" would turn into "a\r\rb",
    // which has an extra empty line.
    texto.replace(QStringLiteral("\r\n"), CR);
    texto.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return texto;
}

QString mais(const QString &log, const QString &linhas)
{
    return log + linhas;
}

} // namespace

QString Novo(const QDateTime &quando)
{
    // Any earlier log is ignored, and the opening line carries no moment.
    return mais({}, QStringLiteral("INICIO DAS TRANSAÇÕES DA SOLICITAÇÃO") + CR +
                        evento(quando, QStringLiteral(" - Cadastro da Solicitação...")));
}

QString Autenticacao(const QString &log, const QDateTime &quando)
{
    return mais(
        log, evento(quando, QStringLiteral(" - Envio da solicitação para autenticação do solicitante...")));
}

QString Confirmacao(const QString &log, const QDateTime &quando)
{
    return mais(log,
                evento(quando, QStringLiteral(" - Solicitação Autenticada pelo solicitante...")) +
                    evento(quando, QStringLiteral(" - Em Andamento para Operacionalização e Resposta...")));
}

QString Rejeicao(const QString &log, const QDateTime &quando)
{
    return mais(
        log, evento(quando, QStringLiteral(" - Encerramento do Procedimento por falta de AUTENTICAÇÃO...")) +
                 evento(quando, QStringLiteral(" - Status da Solicitação em REJEITADA...")) + ENCERRAMENTO +
                 CR + FIM);
}

QString Reabertura(const QString &log, const QDateTime &quando)
{
    // The leading CR first ends whatever line the stored log finished on, such as the end mark
    // that Rejeicao leaves without a CR.
    return mais(log, CR +
                         evento(quando, QStringLiteral(" - Reabertura da Solicitação efetuada pelo DPO...")) +
                         evento(quando, QStringLiteral(" - Status da Solicitação em NOVO...")));
}

QString Prorrogacao(const QString &log, const QDate &anterior, const QDate &nova, const QString &motivo,
                    const QDateTime &quando)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // The reason goes through linhasCR, so a reason typed on several lines keeps CR-only line
    // ends, and one more CR closes it.
    return mais(log, evento(quando, QStringLiteral(" - Prorrogação da data de resposta ao titular...")) +
                         QStringLiteral("----- > Data Prevista: ") + anterior.toString(formato) + CR +
                         QStringLiteral("----- > Nova Data: ") + nova.toString(formato) + CR +
                         QStringLiteral("----- > ") + linhasCR(motivo) + CR);
}

QString Encerramento(const QString &log, int resultado, const QDateTime &quando)
{
    // A resultado of 0 writes ATENDIDA; any other value writes NÃO ATENDIDA.
    return mais(log, evento(quando, QStringLiteral(" - Enviando resposta ao titular...")) +
                         QStringLiteral("-> SOLICITAÇÃO ") + Solicitacao::TextoResultado(resultado) + CR +
                         ENCERRAMENTO + CR + FIM);
}

QString RespostaEnviada(const QString &log)
{
    // The CR closes the FIM line left by Encerramento, so the success line and a second FIM each
    // stand on their own line.
    return mais(log, CR + QStringLiteral("Envio do LOG de Resposta com sucesso") + CR + FIM);
}

QString RespostaNaoEnviada(const QString &log)
{
    // No end mark is added here, so the log stays open after a failed send.
    return mais(log, CR + QStringLiteral("Não foi possível enviar a Resposta ao Titular") + CR);
}

} // namespace LogSolicitacao
