/*
 * Builds the prompt texts handed to the assistant. Each prompt joins fixed Portuguese instructions
 * with the caller's values: the segment, the functional area's name, the controller's
 * identification and the business-area titles. Lines break with "\r\n". The segment and area names
 * sit between double quotes and end with a period. The area titles are laid out one per line by
 * `linhas`. The functions keep no state and need no call order; each returns one complete string.
 */
#include "PromptsAreas.h"

namespace {

// Carriage return plus line feed, used for every line break the functions add.
const QString kQuebraAreas = QStringLiteral("\r\n");
// Wraps the segment and area names so the assistant can tell the value apart from the instruction
// around it.
const QChar kAspas = QLatin1Char('"');

// Each title followed by a line break.
QString linhas(const QStringList &areas)
{
    // For {"VENDAS", "COBRANÇA"}, this gives "VENDAS\r\nCOBRANÇA\r\n". An empty list gives an
    // empty string, so the next section follows straight after the header line.
    QString texto;
    for (const QString &a : areas)
        texto += a + kQuebraAreas;
    return texto;
}

} // namespace

// With segmento "Varejo", the text reads …O segmento é: "Varejo". followed by a break, then the
// capitalised instructions. Those ask for at most 59 characters per name, with no numbering or
// symbols.
QString PromptAreasFuncionais(const QString &segmento)
{
    return QStringLiteral("Você é um analista organizacional que está ajudando uma empresa a estruturar seu "
                          "organograma completo para fins de mapeamento interno, governança corporativa e "
                          "adequação à LGPD.\r\nO segmento é: ") +
           kAspas + segmento + kAspas + QLatin1Char('.') + kQuebraAreas +
           QStringLiteral(
               "EM LETRAS MAIÚSCULAS, COM NO MÁXIMO 59 CARACTERES, SEM ENUMERAR, SEM USAR SÍMBOLOS "
               "(NEM #, -, OU *), ELABORE UMA LISTA DIRETA DOS DEPARTAMENTOS INTERNOS (ÁREAS "
               "FUNCIONAIS) DE UMA EMPRESA TÍPICA DESSE SEGMENTO.") +
           kQuebraAreas +
           QStringLiteral("INCLUA TANTO AS ÁREAS TÉCNICAS QUANTO ADMINISTRATIVAS, ESTRATÉGICAS, JURÍDICAS, "
                          "FINANCEIRAS, COMERCIAIS, DE SUPORTE E OUTRAS QUE FORMAM O ORGANOGRAMA COMPLETO. "
                          "LISTA SOMENTE O NOME DOS DEPARTAMENTOS");
}

// The segment line and the functional-area line are each quoted and closed with a period and a
// break. The closing rules ask for one "NAME = purpose" line per area, with the name in capitals
// of at most 59 characters.
QString PromptAreasNegocio(const QString &segmento, const QString &nomeDep)
{
    return QStringLiteral(
               "Você está atuando como consultor de proteção de dados no contexto da LGPD (Lei Geral "
               "de Proteção de Dados Pessoais).\r\nSua tarefa é mapear a finalidade do tratamento de "
               "dados pessoais para cada área operacional (também chamada de subprocesso) que compõe "
               "uma área funcional específica de uma empresa do seguinte segmento: ") +
           kAspas + segmento + kAspas + QLatin1Char('.') + kQuebraAreas +
           QStringLiteral("A área funcional analisada é: ") + kAspas + nomeDep + kAspas + QLatin1Char('.') +
           kQuebraAreas +
           QStringLiteral(
               "Liste as principais áreas operacionais dessa área funcional, e para cada uma, descreva a "
               "finalidade do tratamento de dados pessoais realizado no seu contexto.") +
           kQuebraAreas +
           QStringLiteral("Formato da resposta: NOME DA ÁREA OPERACIONAL = Finalidade do tratamento de dados "
                          "pessoais") +
           kQuebraAreas +
           QStringLiteral(
               "O nome da área operacional deve estar em letras MAIÚSCULAS e ter no máximo 59 "
               "caracteres. A descrição da finalidade deve estar em caixa baixa, com apenas a primeira "
               "letra maiúscula. Não adicione explicações adicionais, não use enumeração, e não insira "
               "símbolos como #, -, * ou similares.");
}

// The department name is appended directly after "1. Departamento:" with no blank. The area titles
// follow on their own lines under "2. Setores ou subprocessos:". The text ends on "Quem tem
// Acesso: " with no final break.
QString PromptRopaDepartamento(const QString &nomeDep, const QStringList &areas)
{
    return QStringLiteral(
               "Crie um ROPA (Registro de Operações de Tratamento de Dados Pessoais) detalhado e "
               "completo \r\ncom base nas informações a seguir. O ROPA deve ser elaborado para garantir "
               "a conformidade\r\ncom a LGPD e fornecer um mapeamento claro das atividades de "
               "tratamento de dados pessoais\r\ndentro da organização. Para isso, considere os "
               "seguintes critérios:\r\n1. Departamento:") +
           nomeDep + kQuebraAreas + QStringLiteral("2. Setores ou subprocessos:") + kQuebraAreas +
           linhas(areas) +
           QStringLiteral(
               "Atividades de Tratamento de Dados Pessoais: Para cada setor ou subprocesso listado, ") +
           kQuebraAreas +
           QStringLiteral(
               "identifique todas as atividades ou tarefas que envolvem o tratamento de dados pessoais "
               "em cada setor / subprocesso. Descreva ") +
           kQuebraAreas + QStringLiteral("a finalidade do tratamento. ") + kQuebraAreas +
           QStringLiteral("Responda as perguntas abaixo: ") + kQuebraAreas +
           QStringLiteral("Que dados são Coletados. Liste todos os dados possíveis: ") + kQuebraAreas +
           QStringLiteral("Quem são os Titulares: ") + kQuebraAreas +
           QStringLiteral("Onde podem estar Armazenados (meios físicos e digitais): ") + kQuebraAreas +
           QStringLiteral("Origem da Coleta: ") + kQuebraAreas +
           QStringLiteral("Como são Tratados (sistemas, aplicativos, softwares, manual etc): ") +
           kQuebraAreas + QStringLiteral("Hipóteses de Tratamento (Base legal): ") + kQuebraAreas +
           QStringLiteral("Medidas de Segurança: ") + kQuebraAreas +
           QStringLiteral("Compartilhamentos (se for o caso): ") + kQuebraAreas +
           QStringLiteral("Quem tem Acesso: ");
}

// The controller's name, CNPJ/CPF, data officer and the officer's e-mail are placed as given; an
// empty field leaves its label with nothing after it. The area titles appear after the "As
// atividades de tratamento e finalidade;" line.
QString PromptPoliticaDepartamento(const QString &nomeDep, const IdentificacaoControlador &c,
                                   const QStringList &areas)
{
    return QStringLiteral("A Política de Privacidade é um documentao essencial para a LGPD.\r\n´Você é um "
                          "especialista em LGPD e está auxiliando a organização no processo de adequação: "
                          "\r\nAssim, elabore uma politica de privacidade completa para o departamento: + ") +
           nomeDep + kQuebraAreas + QStringLiteral("da Empresa: ") + c.nome + QStringLiteral(" CNPJ: ") +
           c.cnpjCpf + kQuebraAreas + QStringLiteral("Encarregado de Dados: ") + c.dpo +
           QStringLiteral(" EMAIL: ") + c.emailDpo + kQuebraAreas +
           QStringLiteral("A política deve comtemplar todos os requisitos, como:") + kQuebraAreas +
           QStringLiteral("A natureza do negócios do departamento; ") + kQuebraAreas +
           QStringLiteral("Quais são os dados coletados; ") + kQuebraAreas +
           QStringLiteral("As atividades de tratamento e finalidade; ") + kQuebraAreas + linhas(areas) +
           QStringLiteral("As hipóteses de tratamento; ") + kQuebraAreas +
           QStringLiteral("As medidas de segurança; ") + kQuebraAreas +
           QStringLiteral("Os compartilhamentos; ") + kQuebraAreas +
           QStringLiteral("Os direitos dos titulares; ") + kQuebraAreas + QStringLiteral("Contatos do DPO. ");
}
