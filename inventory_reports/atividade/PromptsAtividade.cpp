/*
 * Builds the two assistant prompt texts from the current inventory selection. atuais takes one
 * snapshot of the selection and reads the segment, department, operational area and activity names
 * into a Valores. RopaSugerido and FichaProcesso each start with fixed role lines, insert the four
 * quoted identification lines from identificacao, add a fixed outline and join the result. Both
 * prompts use the same identification wording and order.
 */
#include "PromptsAtividade.h"

#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "ServicosInventario.h"

#include <QStringList>

namespace PromptsAtividade {

namespace {

// The value is inserted as given, right after the text. For example, citado("Nome: ", "Compras")
// yields Nome: "Compras".
QString citado(const QString &texto, const QString &valor)
{
    return texto + QLatin1Char('"') + valor + QStringLiteral("\".");
}

// The order is always segment, department, operational area, activity, and both prompts insert
// these lines unchanged.
QStringList identificacao(const Valores &v)
{
    return {citado(QStringLiteral("O segmento da organização é: "), v.segmento),
            citado(QStringLiteral("O nome do Departamento (área funcional) é: "), v.areaFuncional),
            citado(QStringLiteral("O nome da Área Operacional (subprocesso) é: "), v.areaNegocio),
            citado(QStringLiteral("O nome da Atividade de Tratamento é: "), v.atividade)};
}

} // namespace

Valores atuais()
{
    // A single capture means the three lookups below all use ids taken at the same moment.
    const SelecaoInventario s = InventarioAtual::instancia().capturar();
    Valores v;
    // The segment is taken as it stands; the other three values are single columns of the rows
    // found by the captured ids.
    v.segmento = cSegmento;
    v.areaFuncional = Inventario::areaFuncional(s.areaFuncional).texto(QStringLiteral("NOME_DEP"));
    v.areaNegocio = Inventario::areaNegocio(s.area).texto(QStringLiteral("TITULO_LOTEMAP"));
    v.atividade = Inventario::atividade(s.atividade).texto(QStringLiteral("TITULO_PROCESSO"));
    return v;
}

QString RopaSugerido(const Valores &v)
{
    // This prompt opens with two role lines and, unlike FichaProcesso, has no blank line before
    // the identification.
    QStringList l = {
        QStringLiteral("Você é um especialista em proteção de dados atuando no contexto da LGPD (Lei "
                       "Geral de Proteção de Dados Pessoais)."),
        QStringLiteral("Sua tarefa é gerar um ROPA SUGERIDO (Registro das Operações de Tratamento de "
                       "Dados Pessoais) para uma atividade específica realizada por uma organização.")};
    l << identificacao(v);
    l << QString()
      << QStringLiteral("Com base nesses dados, gere o modelo estruturado do ROPA conforme o formato abaixo:")
      << QString() << QStringLiteral("### ROPA SUGERIDO \u2013 Registro das Operações de Tratamento de Dados")
      << QString() << QStringLiteral("**Segmento:** [Preencher]")
      << QStringLiteral("**Departamento:** [Preencher]")
      << QStringLiteral("**Área Operacional:** [Preencher]")
      << QStringLiteral("**Atividade de Tratamento:** [Preencher com breve descrição]") << QString()
      << QStringLiteral("### Estrutura 5W2H:")
      << QStringLiteral("- **Why (Por quê?) \u2013 Finalidade do Tratamento:**")
      << QStringLiteral("- **What (O quê?) \u2013 Tipos de Dados Pessoais Tratados:**")
      << QStringLiteral("- **Who (Quem?) \u2013 Titulares dos Dados:**")
      << QStringLiteral("- **Where (Onde?) \u2013 Local de Armazenamento:**")
      << QStringLiteral(" obs: Desconsidere ativos de tratamento, como softwares ")
      << QStringLiteral("- **When (Quando?) \u2013 Origem/Coleta dos Dados:**")
      << QStringLiteral("- **How (Como?) \u2013 Forma de Tratamento:**")
      << QStringLiteral(" obs: Desconsidere lcais de armazenamento ")
      << QStringLiteral("- **How Long (Por quanto tempo?) \u2013 Prazo de Retenção:**") << QString()
      << QStringLiteral("### Informações Complementares:") << QStringLiteral("- **Base Legal Aplicável:**")
      << QStringLiteral("- **Compartilhamento de Dados:**") << QStringLiteral("- **Riscos Envolvidos:**")
      << QStringLiteral("- **Medidas de Segurança Aplicadas:**")
      << QStringLiteral("- **Responsável pelo Tratamento (Controlador):**")
      << QStringLiteral("- **Contato do Encarregado (DPO):**") << QString()
      << QStringLiteral(
             "Formate a resposta de forma clara, objetiva, técnica e compatível com os requisitos legais "
             "da LGPD.");
    return l.join(QStringLiteral("\r\n"));
}

QString FichaProcesso(const Valores &v)
{
    // Three role and goal lines plus a blank line come before the identification, so this prompt
    // has a blank separator there that RopaSugerido lacks.
    QStringList l = {
        QStringLiteral(
            "Você é um especialista em modelagem de processos organizacionais com foco em atividades de "
            "tratamento de dados no contexto da LGPD."),
        QStringLiteral("Sua tarefa é descrever detalhadamente uma atividade operacional realizada por uma "
                       "organização, com base na estrutura organizacional informada."),
        QStringLiteral(
            "O objetivo é mapear essa atividade com um olhar de processo: entradas, saídas, etapas, riscos, "
            "sistemas e oportunidades de melhoria."),
        QString()};
    l << identificacao(v);
    // The topics ask for inputs, outputs, steps, risks, controls and improvement points, and the
    // closing line points the answer at process improvement and compliance.
    l << QString()
      << QStringLiteral(
             "Com base nesses dados, elabore uma ficha técnica da atividade, utilizando os seguintes "
             "tópicos:")
      << QString() << QStringLiteral("### Mapeamento Processual da Atividade de Tratamento") << QString()
      << QStringLiteral("- **Descrição Geral da Atividade:**")
      << QStringLiteral("- **Objetivo e Frequência da Execução:**")
      << QStringLiteral("- **Entradas da Atividade:** (dados, documentos, insumos)")
      << QStringLiteral("- **Saídas da Atividade:** (produtos, encaminhamentos, resultados)")
      << QStringLiteral("- **Responsável Primário:** (cargo ou função que executa)")
      << QStringLiteral("- **Ferramentas, Sistemas ou Recursos Utilizados:**")
      << QStringLiteral("- **Etapas do Processo:** (liste as principais etapas sequenciais)")
      << QStringLiteral("- **Riscos Associados à Execução da Atividade:**")
      << QStringLiteral("- **Controles Atuais ou Recomendados:**")
      << QStringLiteral("- **Pontos Críticos para a Conformidade com a LGPD:**")
      << QStringLiteral("- **Oportunidades de Automação ou Melhoria:**") << QString()
      << QStringLiteral(
             "A resposta deve ser clara, objetiva, tecnicamente estruturada, e voltada à aplicação em "
             "programas de melhoria de processos, conformidade legal e governança de dados.");
    return l.join(QStringLiteral("\r\n"));
}

} // namespace PromptsAtividade
