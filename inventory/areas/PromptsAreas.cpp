#include "PromptsAreas.h"

namespace {

const QString kQuebra = QStringLiteral("\r\n");
const QChar kAspas = QLatin1Char('"');

// Each title followed by a line break.
QString linhas(const QStringList &areas)
{
    QString texto;
    for (const QString &a : areas)
        texto += a + kQuebra;
    return texto;
}

} // namespace

QString PromptAreasFuncionais(const QString &segmento)
{
    return QStringLiteral("Você é um analista organizacional que está ajudando uma empresa a estruturar seu "
                          "organograma completo para fins de mapeamento interno, governança corporativa e "
                          "adequação à LGPD.\r\nO segmento é: ") +
           kAspas + segmento + kAspas + QLatin1Char('.') + kQuebra +
           QStringLiteral(
               "EM LETRAS MAIÚSCULAS, COM NO MÁXIMO 59 CARACTERES, SEM ENUMERAR, SEM USAR SÍMBOLOS "
               "(NEM #, -, OU *), ELABORE UMA LISTA DIRETA DOS DEPARTAMENTOS INTERNOS (ÁREAS "
               "FUNCIONAIS) DE UMA EMPRESA TÍPICA DESSE SEGMENTO.") +
           kQuebra +
           QStringLiteral("INCLUA TANTO AS ÁREAS TÉCNICAS QUANTO ADMINISTRATIVAS, ESTRATÉGICAS, JURÍDICAS, "
                          "FINANCEIRAS, COMERCIAIS, DE SUPORTE E OUTRAS QUE FORMAM O ORGANOGRAMA COMPLETO. "
                          "LISTA SOMENTE O NOME DOS DEPARTAMENTOS");
}

QString PromptAreasNegocio(const QString &segmento, const QString &nomeDep)
{
    return QStringLiteral(
               "Você está atuando como consultor de proteção de dados no contexto da LGPD (Lei Geral "
               "de Proteção de Dados Pessoais).\r\nSua tarefa é mapear a finalidade do tratamento de "
               "dados pessoais para cada área operacional (também chamada de subprocesso) que compõe "
               "uma área funcional específica de uma empresa do seguinte segmento: ") +
           kAspas + segmento + kAspas + QLatin1Char('.') + kQuebra +
           QStringLiteral("A área funcional analisada é: ") + kAspas + nomeDep + kAspas + QLatin1Char('.') +
           kQuebra +
           QStringLiteral(
               "Liste as principais áreas operacionais dessa área funcional, e para cada uma, descreva a "
               "finalidade do tratamento de dados pessoais realizado no seu contexto.") +
           kQuebra +
           QStringLiteral("Formato da resposta: NOME DA ÁREA OPERACIONAL = Finalidade do tratamento de dados "
                          "pessoais") +
           kQuebra +
           QStringLiteral(
               "O nome da área operacional deve estar em letras MAIÚSCULAS e ter no máximo 59 "
               "caracteres. A descrição da finalidade deve estar em caixa baixa, com apenas a primeira "
               "letra maiúscula. Não adicione explicações adicionais, não use enumeração, e não insira "
               "símbolos como #, -, * ou similares.");
}

QString PromptRopaDepartamento(const QString &nomeDep, const QStringList &areas)
{
    return QStringLiteral(
               "Crie um ROPA (Registro de Operações de Tratamento de Dados Pessoais) detalhado e "
               "completo \r\ncom base nas informações a seguir. O ROPA deve ser elaborado para garantir "
               "a conformidade\r\ncom a LGPD e fornecer um mapeamento claro das atividades de "
               "tratamento de dados pessoais\r\ndentro da organização. Para isso, considere os "
               "seguintes critérios:\r\n1. Departamento:") +
           nomeDep + kQuebra + QStringLiteral("2. Setores ou subprocessos:") + kQuebra + linhas(areas) +
           QStringLiteral(
               "Atividades de Tratamento de Dados Pessoais: Para cada setor ou subprocesso listado, ") +
           kQuebra +
           QStringLiteral(
               "identifique todas as atividades ou tarefas que envolvem o tratamento de dados pessoais "
               "em cada setor / subprocesso. Descreva ") +
           kQuebra + QStringLiteral("a finalidade do tratamento. ") + kQuebra +
           QStringLiteral("Responda as perguntas abaixo: ") + kQuebra +
           QStringLiteral("Que dados são Coletados. Liste todos os dados possíveis: ") + kQuebra +
           QStringLiteral("Quem são os Titulares: ") + kQuebra +
           QStringLiteral("Onde podem estar Armazenados (meios físicos e digitais): ") + kQuebra +
           QStringLiteral("Origem da Coleta: ") + kQuebra +
           QStringLiteral("Como são Tratados (sistemas, aplicativos, softwares, manual etc): ") + kQuebra +
           QStringLiteral("Hipóteses de Tratamento (Base legal): ") + kQuebra +
           QStringLiteral("Medidas de Segurança: ") + kQuebra +
           QStringLiteral("Compartilhamentos (se for o caso): ") + kQuebra +
           QStringLiteral("Quem tem Acesso: ");
}

QString PromptPoliticaDepartamento(const QString &nomeDep, const IdentificacaoControlador &c,
                                   const QStringList &areas)
{
    return QStringLiteral("A Política de Privacidade é um documentao essencial para a LGPD.\r\n´Você é um "
                          "especialista em LGPD e está auxiliando a organização no processo de adequação: "
                          "\r\nAssim, elabore uma politica de privacidade completa para o departamento: + ") +
           nomeDep + kQuebra + QStringLiteral("da Empresa: ") + c.nome + QStringLiteral(" CNPJ: ") +
           c.cnpjCpf + kQuebra + QStringLiteral("Encarregado de Dados: ") + c.dpo +
           QStringLiteral(" EMAIL: ") + c.emailDpo + kQuebra +
           QStringLiteral("A política deve comtemplar todos os requisitos, como:") + kQuebra +
           QStringLiteral("A natureza do negócios do departamento; ") + kQuebra +
           QStringLiteral("Quais são os dados coletados; ") + kQuebra +
           QStringLiteral("As atividades de tratamento e finalidade; ") + kQuebra + linhas(areas) +
           QStringLiteral("As hipóteses de tratamento; ") + kQuebra +
           QStringLiteral("As medidas de segurança; ") + kQuebra + QStringLiteral("Os compartilhamentos; ") +
           kQuebra + QStringLiteral("Os direitos dos titulares; ") + kQuebra +
           QStringLiteral("Contatos do DPO. ");
}
