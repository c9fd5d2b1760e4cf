/*
 * Builds the two assistant prompts as plain strings. The first asks for a business area's
 * processing activities as "NAME = purpose" lines. The second asks for the ROPA fields of one
 * activity. Both quote the segment, functional area and operational area through citado, so each
 * quoted value closes its own line. Nothing is sent here; the callers pass the text on.
 */
#include "PromptsListaAtividades.h"

namespace {
// The line break for both prompts, \r\n, so that these breaks match the ones written inline in the
// literals.
const QString kQuebraLista = QStringLiteral("\r\n");

// A value between double quotes, a full stop and a line break.
QString citado(const QString &valor)
{
    // For a segment "Varejo" this gives "\"Varejo\".\r\n", so the next label starts on a fresh
    // line.
    return QLatin1Char('"') + valor + QLatin1Char('"') + QLatin1Char('.') + kQuebraLista;
}
} // namespace

// The reply format asked for here is an upper-case name of at most 59 characters, then "=", then
// the purpose. LerNomeFinalidade later splits these lines on the first "=".
QString PromptAtividades(const QString &segmento, const QString &nomeDep, const QString &tituloArea)
{
    return QStringLiteral(
               "Você está atuando como consultor de proteção de dados no contexto da LGPD (Lei Geral "
               "de Proteção de Dados Pessoais).\r\nSua tarefa é mapear as **atividades de tratamento "
               "de dados pessoais** realizadas por uma área operacional (também chamada de "
               "subprocesso) dentro de uma área funcional específica de uma empresa do seguinte "
               "segmento: ") +
           citado(segmento) + QStringLiteral("A área funcional é: ") + citado(nomeDep) +
           QStringLiteral("A área operacional é: ") + citado(tituloArea) +
           QStringLiteral(
               "Liste as principais **atividades de tratamento de dados pessoais** executadas por essa "
               "área operacional, junto com a finalidade de cada atividade.") +
           kQuebraLista +
           QStringLiteral(
               "Formato da resposta: NOME DA ATIVIDADE = Finalidade do tratamento de dados pessoais") +
           kQuebraLista +
           QStringLiteral(
               "O nome da atividade deve estar em letras MAIÚSCULAS e conter no máximo 59 caracteres. "
               "A finalidade deve estar em caixa baixa, com apenas a primeira letra maiúscula. Não "
               "adicione explicações adicionais, não use enumeração, e não insira símbolos como #, "
               "-, * ou similares.");
}

QString PromptRopaAtividade(const QString &segmento, const QString &nomeDep, const QString &tituloArea,
                            const QString &atividade, const QString &finalidade)
{
    // The activity and its purpose go in unquoted, each followed by a break. The activity appears
    // twice: once as context and once as the first line of the answer template.
    QString p =
        QStringLiteral("O ROPA (Registro de Operações de Tratamento de Dados Pessoais) deve conter "
                       "informações detalhadas sobre a atividade de tratamento. para a:\r\nO segmento da "
                       "organização é: ") +
        citado(segmento) + QStringLiteral("A área funcional analisada é: ") + citado(nomeDep) +
        QStringLiteral("A área operacional analisada é: ") + citado(tituloArea) +
        QStringLiteral("Atividade: ") + atividade + kQuebraLista + QStringLiteral("e  Finalidade: ") +
        finalidade + kQuebraLista + QStringLiteral("Responda : ") + kQuebraLista +
        QStringLiteral("Atividade  : ") + atividade + kQuebraLista;
    // Each field heading becomes its own line, in this order, so the reply follows the ROPA
    // layout. fromUtf8 is used because the literals hold accented characters.
    for (const char *pergunta :
         {"Descreva a Finalidade : ", "Que dados são Coletados: ", "Quem são os Titulares: ",
          "Onde podem estar Armazenados (meios físicos e digitais): ", "Origem da Coleta: ",
          "Como são Tratados (sistemas, aplicativos, softwares, manual etc): ",
          "Hipóteses de Tratamento (Base legal): ", "Medidas de Segurança: ",
          "Compartilhamentos (se for o caso): ", "Quem tem Acesso: ", "Tempo de Retenção: "})
        p += QString::fromUtf8(pergunta) + kQuebraLista;
    // The last heading has no break after it, so the prompt ends open on the risks field.
    return p + QStringLiteral("Riscos à Privacidade e Medidas de Mitigação: ");
}
