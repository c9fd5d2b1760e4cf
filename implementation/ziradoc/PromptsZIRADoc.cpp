/*
 * Builds the document analyser's prompts as lists of lines joined with CR LF. The three review
 * prompts share one template and differ only in their opening line and in whether the line about
 * company data is added. The ROPA prompt is a separate list. The discovery prompt reuses the
 * shared list of expected fields and ends with the company line and the totaliser.
 */
#include "PromptsZIRADoc.h"

namespace PromptsZIRADoc {

namespace {

// Every prompt is joined with CR LF, so each item is sent as its own line.
const QString kQuebraPrompt = QStringLiteral("\r\n");

// Lines 10 to 13 of the general review: the expected output.
QStringList saidaEsperada()
{
    // Shared by every review prompt and by the discovery prompt, so a change here alters both.
    return {
        QStringLiteral("Tipo de Dado: Classifique o tipo de dado pessoal (por exemplo, nome, endereço, CPF, "
                       "e-mail, etc.). "),
        QStringLiteral(
            "Dado Específico: Indique o dado pessoal específico mencionado no documento (por "
            "exemplo, \"Maria Aparecida Souza\", \"123.456.789-09\", \"maria.souza@exemplo.com.br\")."),
        QStringLiteral(
            "Atenção para destacar a existência de dados sensíveis (por exemplo, \"origem racial\", "
            "\"religião\", \"filiação a sindicato ou organização de caráter religioso, filosófico "
            "ou político\" "),
        QStringLiteral("\"Dado referente à saúde ou à vida sexual\", \"Dado genético ou biométrico\"")};
}

const QString kTotalizador =
    QStringLiteral("No final, elabore um totalizador de Dados Pessoais, um totalizador de dados de origem "
                   "documental (RG, CPF, PIS, PASSAPORTE E AFINS) e um totalizador de dados sensíveis.");
const QString kEmpresa = QStringLiteral("Desconsidere dados de empresa.");

// The order is: opening line, items a) to f), the optional company line, "Saída Esperada:", the
// expected fields, the four summary headings, then the totaliser.
QStringList revisao(const QString &primeira, bool comEmpresa)
{
    QStringList l{
        primeira,
        QStringLiteral("a) Quais dados pessoais e dados sensíveis são mencionados. "),
        QStringLiteral("b) Se há indicação da finalidade e base legal para o tratamento dos dados."),
        QStringLiteral("c) Se o documento menciona o direito dos titulares e como eles podem exercê-los. "),
        QStringLiteral("d) Se há descrição de medidas de segurança adotadas para proteger os dados."),
        QStringLiteral("e) Quais princípios da LGPD são observados ou não no documento."),
        QStringLiteral("f) Se há menção ao Encarregado (DPO) ou canal de contato para questões de "
                       "privacidade.")};
    // Only the general analysis (the default branch of analise) passes true.
    if (comEmpresa)
        l << kEmpresa;
    l << QStringLiteral("Saída Esperada:") << saidaEsperada()
      << QStringList{QStringLiteral("Resumo Geral;"), QStringLiteral("Pontos Positivos;"),
                     QStringLiteral("Pontos de Melhoria;"), QStringLiteral("Recomendações."), kTotalizador};
    return l;
}

// A list separate from the review template: neither the expected fields nor the company line are
// added.
QStringList ropa()
{
    return {
        QStringLiteral("Por favor, elabore um ROPA (regisro das atividades de tramento e mapeamento de dados "
                       "completo, incluindo:  "),
        QStringLiteral("a) O agente de tratamento, "),
        QStringLiteral("a) O encarregado de dados, "),
        QStringLiteral("a) Quais são as atividades de tratamento mencionados. "),
        QStringLiteral("a) Quais são as finalidades. "),
        QStringLiteral("a) Quem são os titulares de dados envolvidos. "),
        QStringLiteral("a) Quais são as hipóteses de tratamento e justifique. "),
        QStringLiteral("a) Quais são as Medidas de segurança adotadas. "),
        QStringLiteral("a) Compartilhamentos. "),
        QStringLiteral("a) Tempo de retenção. Justifique. "),
        QStringLiteral("e) E todos os elementos obrigatórios e no formato do ROPA padrão. "),
        QStringLiteral(
            "No /final, elabore um totalizador de Dados Pessoais, um totalizador de dados de origem "
            "documental (RG, CPF, PIS, PASSAPORTE E AFINS) e um totalizador de dados sensíveis.")};
}

} // namespace

const QStringList &criterios()
{
    // Built once and returned by reference. Its order must match the radio ids and the cases in
    // analise: index 1 is the privacy policy, 2 the contracts, 3 ROPA.
    static const QStringList c{QStringLiteral("Análise Geral"), QStringLiteral("Política de Privacidade"),
                               QStringLiteral("Contratos de Prestação de Serviços"),
                               QStringLiteral("Composição do ROPA")};
    return c;
}

QString analise(int criterio)
{
    // Index 0, and any other value such as -1 when no radio is checked, falls to the general
    // analysis with the company line. For example, 2 builds the contract review without that line.
    switch (criterio) {
    case 1:
        return revisao(
                   QStringLiteral("Por favor, avalie essa política de privacidade sob a perspectiva da LGPD. "
                                  "Identifique::  "),
                   false)
            .join(kQuebraPrompt);
    case 2:
        return revisao(QStringLiteral(
                           "Por favor, avalie esse contrato de prestação de serviços sob a perspectiva "
                           "da LGPD. Identifique::  "),
                       false)
            .join(kQuebraPrompt);
    case 3:
        return ropa().join(kQuebraPrompt);
    default:
        return revisao(QStringLiteral("Por favor, avalie o seguinte documento sob a perspectiva da LGPD. "
                                      "Identifique::  "),
                       true)
            .join(kQuebraPrompt);
    }
}

// Independent of the chosen criterion. It always ends with the company line and then the
// totaliser.
QString descoberta()
{
    QStringList l{
        QStringLiteral("Analise o seguinte documento e identifique todos os dados pessoais dos titulares "
                       "mencionados. Para cada dado pessoal identificado, forneça a seguinte "
                       "informação:  ")};
    l << saidaEsperada()
      << QStringLiteral(
             "Repita o processo para todos os dados pessoais identificados no documento. Caso não haja "
             "dados pessoais identificáveis, informe que o documento não contém dados pessoais.")
      << kEmpresa << kTotalizador;
    return l.join(kQuebraPrompt);
}

} // namespace PromptsZIRADoc
