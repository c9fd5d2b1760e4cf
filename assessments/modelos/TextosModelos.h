/*
 * Holds the fixed texts of the diagnostic model screens as inline constants, plus small functions
 * that build the texts that depend on a value: the cut-title notice and the assistant prompts,
 * which are made by plain concatenation with the caller's title or question.
 */
#pragma once
// The texts of the diagnostic models, their areas and controls, word for word
// (the screens' captions are in their .ui files).

#include <QString>

namespace TextosModelos {

// Deleting a model, an area or a control asks TextoPerguntaExclusao(PerguntaExclusao::Vinculados).
inline const QString PERGUNTA_DUPLICAR = QStringLiteral("ATENÇÃO! \rDeseja fazer uma DUPLICAR deste MODELO?");
inline const QString DUPLICACAO_FINALIZADA = QStringLiteral("Duplicação Finalizada");
inline const QString ERRO_DUPLICAR = QStringLiteral("Erro ao Duplicar Modelo de Diagnóstico: ");
// Same suffix that Modelos::TituloCopia and TituloImportado describe for the titles of copies and
// imports.
inline const QString SUFIXO_COPIA = QStringLiteral(" (cópia)");

inline const QString ERRO_SALVAR_MODELO = QStringLiteral("Erro ao Salvar Modelo de Diagnóstico: ");
inline const QString ERRO_SALVAR_AREA = QStringLiteral("Erro ao Salvar Área de Atenção: ");
inline const QString ERRO_SALVAR_CONTROLE = QStringLiteral("Erro ao Salvar Controle: ");
inline const QString ERRO_EXCLUIR_MODELO = QStringLiteral("Erro ao Excluir Modelo de Diagnóstico: ");
inline const QString ERRO_EXCLUIR_AREA = QStringLiteral("Erro ao Excluir Área de Atenção: ");
inline const QString ERRO_EXCLUIR_CONTROLE = QStringLiteral("Erro ao Excluir Controle: ");
inline const QString ERRO_MOVER = QStringLiteral("Erro ao Mover Registro: ");
inline const QString ERRO_IMPORTAR = QStringLiteral("Erro ao Importar Controle: ");
inline const QString ERRO_BUSCAR = QStringLiteral("Erro ao Buscar Controles: ");

// The exchange file.
inline const QString PREFIXO_IMPORTADO = QStringLiteral("Import: ");
inline const QString EXPORTACAO_CONCLUIDA = QStringLiteral("Exportação do Modelo de Diagnóstico Concluída");
inline const QString EXPORTACAO_CANCELADA = QStringLiteral("Exportação do Modelo de Diagnóstico Cancelada");
inline const QString IMPORTACAO_CONCLUIDA = QStringLiteral("Importação do Modelo de Diagnóstico Concluída");
// A model's title from the file that did not fit whole before " (cópia)".
inline QString tituloCortado(const QString &titulo, const QString &gravado)
{
    // %1 is the title read from the file and %2 the title as stored; the two-argument arg fills
    // both in one pass, so a "%2" typed inside the file's title stays as typed.
    return QStringLiteral("O título do modelo \"%1\" foi cortado para caber na coluna: \"%2\"")
        .arg(titulo, gravado);
}
inline const QString ERRO_EXPORTAR = QStringLiteral("Erro ao Exportar Modelo de Diagnóstico: ");
// These three are the record prefixes that Modelos::PrefixoImportacao names; ERRO_IMPORTAR above,
// in the singular, is the message for importing one searched control.
inline const QString ERRO_IMPORTAR_MODELO = QStringLiteral("Erro ao Importar Modelo Diagnóstico: ");
inline const QString ERRO_IMPORTAR_AREA = QStringLiteral("Erro ao Importar Área de Atenção: ");
inline const QString ERRO_IMPORTAR_CONTROLES = QStringLiteral("Erro ao Importar Controles: ");
inline const QString TITULO_EXPORTAR = QStringLiteral("Exportar Modelo de Diagnóstico");
inline const QString TITULO_IMPORTAR = QStringLiteral("Importar Modelo de Diagnóstico");
// The dialog filter and the bare extension both spell .wmq, so a change of extension must touch
// both.
inline const QString FILTRO_ARQUIVO = QStringLiteral("Modelo de Diagnóstico (*.wmq)");
inline const QString EXTENSAO_ARQUIVO = QStringLiteral(".wmq");

// The assistant: the area suggestion window and the control editor's three prompts.
inline const QString LEGENDA_SUGESTAO_AREAS = QStringLiteral("Sugestão para áreas de atenção");
inline const QString LEGENDA_CONTROLE = QStringLiteral("Diagnóstico de Maturidade");
inline QString PromptAreas(const QString &tituloModelo)
{
    // The title is appended straight after "SURVEY: ", with no quoting: for title "LGPD" the
    // prompt ends "...SURVEY: LGPD".
    return QStringLiteral(
               "EM LETRAS MAIÚSCULAS E SEM ENUMERAR COM HÍFEM, ELABORE UMA LISTA DE PILARES OU GRUPOS "
               "DE AVALIAÇÃO SURVEY: ") +
           tituloModelo;
}
// Each value picks the prompt of one page of the control editor.
enum class PromptControle
{
    Explicacao, // page "Controle"
    Resumo,     // page "Plano de Ação"
    Detalhado,  // page "Detalhamento do Plano de Ação"
};
inline QString TextoPromptControle(PromptControle qual, const QString &pergunta, const QString &tituloModelo)
{
    // Each request starts with a space, so the prompt itself starts with one. For Explicacao,
    // question "Há DPO?" and title "LGPD", the result is " ELABORE UMA EXPLICAÇÃO PARA A PERGUNTA:
    // Há DPO? NO CONTEXTO DO DIAGNÓSTICO DO MODELO LGPD". A value outside the three cases leaves
    // pedido empty.
    QString pedido;
    switch (qual) {
    case PromptControle::Explicacao:
        pedido = QStringLiteral(" ELABORE UMA EXPLICAÇÃO PARA A PERGUNTA: ");
        break;
    case PromptControle::Resumo:
        pedido = QStringLiteral(
            " ELABORE UMA TEXTO, RESUMIDO EM 400 LETRAS, DO QUE DEVE SER FEITO PARA A PERGUNTA: ");
        break;
    case PromptControle::Detalhado:
        pedido = QStringLiteral(
            " ELABORE UMA SUGESTÃO, DETALHADA EM TÓPICOS, DO QUE DEVE SER FEITO PARA A PERGUNTA: ");
        break;
    }
    return pedido + pergunta + QStringLiteral(" NO CONTEXTO DO DIAGNÓSTICO DO MODELO ") + tituloModelo;
}

// "O que é isso?" of the model editor, each line followed by an empty one.
inline const QString AJUDA_TITULO = QStringLiteral("O que é isso?");
// Five plain C strings, a heading and then options a to d; the array's size gives the line count.
inline const char *const AJUDA_ESTRATEGIA[] = {
    "Plano de Resposta ao Risco:",
    "a. Aceitar: Aceitar o risco e suas consequências, quando o custo de mitigação supera os benefícios "
    "esperados.",
    "b. Eliminar: Evitar completamente o risco, modificando o plano ou escopo do projeto para eliminá-lo.",
    "c. Mitigar: Implementar ações para reduzir a probabilidade ou o impacto de um risco. Isso pode incluir "
    "ações preventivas ou medidas de contingência.",
    "d. Transferir: Transferir o risco para outra parte, como seguradoras ou fornecedores, por meio de "
    "contratos ou acordos."};

// The listing.
inline const QString LISTAGEM_TITULO = QStringLiteral("LISTAGEM DE MODELOS DE DIAGNÓSTICO");
// Headings of the printed listing.
inline const QString LISTAGEM_PROGRAMA = QStringLiteral("PROGRAMA DE ADEQUAÇÃO E SUSTENTAÇÃO");
inline const QString LISTAGEM_SUGESTAO = QStringLiteral("SUGESTÃO PARA UM PLANO DE AÇÃO");

} // namespace TextosModelos
