#pragma once
// The texts of the diagnostic models, their areas and controls, word for word
// (the screens' captions are in their .ui files).

#include <QString>

namespace TextosModelos {

// Deleting a model, an area or a control asks TextoPerguntaExclusao(PerguntaExclusao::Vinculados).
inline const QString PERGUNTA_DUPLICAR = QStringLiteral("ATENÇÃO! \rDeseja fazer uma DUPLICAR deste MODELO?");
inline const QString DUPLICACAO_FINALIZADA = QStringLiteral("Duplicação Finalizada");
inline const QString ERRO_DUPLICAR = QStringLiteral("Erro ao Duplicar Modelo de Diagnóstico: ");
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

// "O que é isso?" of the model editor, each line followed by an empty one.
inline const QString AJUDA_TITULO = QStringLiteral("O que é isso?");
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
inline const QString LISTAGEM_PROGRAMA = QStringLiteral("PROGRAMA DE ADEQUAÇÃO E SUSTENTAÇÃO");
inline const QString LISTAGEM_SUGESTAO = QStringLiteral("SUGESTÃO PARA UM PLANO DE AÇÃO");

} // namespace TextosModelos
