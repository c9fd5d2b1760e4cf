/*
 * Defines the messages as C++17 inline variables in one namespace, so every file that includes
 * this header shares a single instance of each. QStringLiteral builds their text at compile time.
 * They are grouped by the screen that shows them and hold no logic.
 */
#pragma once
// The texts of the activity list, the activity editor, the new-activity dialog
// and the copy of the business area's mapping, exactly as the users see them
// ("\r" is a line break). Spelling and blanks are the program's own; keep them.

#include <QString>

namespace TextosAtividades {

// ---- activity list ---------------------------------------------------------
inline const QString CABECALHO_LISTA = QStringLiteral("LISTA DE ATIVIDADES DE TRATAMENTO DE DADOS: ");
// The \r splits the heading ATENÇÃO from the sentence below it.
inline const QString SEM_ATIVIDADE = QStringLiteral("ATENÇÃO\rNão há atividade de tratamento cadastrada.");
// The literal is split across source lines only; the adjacent pieces join into one string with no
// spaces beyond those written inside the quotes.
inline const QString PERGUNTA_EXCLUIR_ATIVIDADE = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a esta Atividade de Tratamento.\rA exlusão "
    "causará a perda total das lançamentos vinculadss");
inline const QString CAPTCHA_ATIVIDADE_1 = QStringLiteral("Você está solicitando a exclusão");
inline const QString CAPTCHA_ATIVIDADE_2 = QStringLiteral("de uma ATIVIDADE DE TRATAMENTO INTEIRA");
inline const QString CAPTCHA_ATIVIDADE_3 = QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS");
// These error texts end in ': ', which leaves room for a message written after them.
inline const QString ERRO_EXCLUIR_ATIVIDADE = QStringLiteral("Erro ao Excluir Atividade de Tratamento: ");
inline const QString ERRO_REORDENAR = QStringLiteral("Erro ao Reordenar as Atividades de Tratamento: ");
inline const QString ERRO_ABRIR_LISTA = QStringLiteral("Erro ao abrir a Lista de Atividades: ");
inline const QString ERRO_ABRIR_ATIVIDADE = QStringLiteral("Erro ao abrir a Atividade de Tratamento: ");
inline const QString SEM_PERMISSAO = QStringLiteral("Não há permissão para esse usuário.");
inline const QString ATIVIDADE_NAO_ENCONTRADA =
    QStringLiteral("A atividade de tratamento não foi encontrada (excluída por outro usuário?).");
inline const QString TITULO_REORDENAR = QStringLiteral("Reorganizar as Atividades de Tratamento");
inline const QString DICA_EXCLUIR =
    QStringLiteral("CUIDADO! Este procedimento excluirá todas as informações desta atividade de tratamento");

// ---- the activity's role ---------------------------------------------------
inline const QString GESTOR_AREA = QStringLiteral("GESTOR DE ÁREA");

// ---- activity editor -------------------------------------------------------
inline const QString CABECALHO_EDITOR =
    QStringLiteral("INVENTÁRIO DA ATIVIDADE DE TRATAMENTO DE DADOS PESSOAIS: ");
// The last piece ends in a blank, which is part of the text.
inline const QString SEM_PASTA_VERSOES = QStringLiteral(
    "O Caminho de Destinho para Armazenar os LOGs das Versões do Inventário não foi Configurado\rNão é "
    "possível gerar uma Cópia do Inventário\rAcesse a Função de Configuração no Rodapé do Painel de "
    "Controle ");
// The editor's required-field messages carry no heading, while their counterparts for a new
// activity start with ATENÇÃO and a break.
inline const QString RESPONSAVEL_OBRIGATORIO = QStringLiteral("Informe o nome do responsável pela atividade");
inline const QString NOME_OBRIGATORIO = QStringLiteral("Informe o nome da Atividade de Tratamento");
inline const QString FINALIDADE_OBRIGATORIA =
    QStringLiteral("Informe a Finalidade / Prpósito para o Tratamento da Atividade de Tratamento");
inline const QString ERRO_SALVAR_ATIVIDADE = QStringLiteral("Erro ao Salvar Atividade de Tratamento: ");
inline const QString ANEXOS = QStringLiteral("Anexos - ");
inline const QString PLANO_ACAO = QStringLiteral("Plano de Ação: ");
inline const QString DETALHAMENTO_ATIVIDADE = QStringLiteral("DETALHAMENTO DA ATIVIDADE");
inline const QString TITULO_ATIVIDADE = QStringLiteral("ATIVIDADE : ");
// Both prompts end in ': ' with the subject left to follow; this one asks for 500 characters, and
// PROMPT_FINALIDADE asks for 200.
inline const QString PROMPT_RESUMO_EDITOR =
    QStringLiteral("Faça um resumo com 500 caracteres sobre a finalidade em se tratar dados pessoais de: ");
inline const QString ESCREVA_ARGUMENTO = QStringLiteral("Escreva um argumento...");

// ---- new activity ----------------------------------------------------------
inline const QString NOVO_NOME_OBRIGATORIO =
    QStringLiteral("ATENÇÃO\r O nome da atividade deve ser Informada");
// These new-activity messages put a blank after the \r, unlike SEM_ATIVIDADE.
inline const QString NOVO_FINALIDADE_OBRIGATORIA =
    QStringLiteral("ATENÇÃO\r A finnalidade do tratamento deve ser Informada");
inline const QString NOVO_RESPONSAVEL_OBRIGATORIO =
    QStringLiteral("ATENÇÃO\r O Responsável pelatividade deve ser Informado");
inline const QString NOVO_REVISAO_OBRIGATORIA =
    QStringLiteral("ATENÇÃO\r COnfirme a data para a próxima revisão");
inline const QString ERRO_CADASTRAR_ATIVIDADE = QStringLiteral("Erro ao Cadastrar Nova Atividade: ");
inline const QString PROMPT_FINALIDADE =
    QStringLiteral("Faça um resumo com 200 caracteres sobre a finalidade em se tratar dados pessoais de: ");
inline const QString SEM_AREA = QStringLiteral("Não há área de negócio selecionada.");

// ---- copy of the business area's mapping -----------------------------------
inline const QString PERGUNTA_MAPEAR =
    QStringLiteral("ATENÇÃO! \rEste procedimento fará todo o mapeamento de dados baseado nas atividades "
                   "anteriores desta área "
                   "de negócio\r\rAo prosseguir, não será possível reverter o processo\rSe precisar reverter "
                   "o processo, EXCLUA "
                   "A ATIVIDADE e cadastre novamente.\r\rDeseja processguir?");
// Ends in ': ' like the other error prefixes; PERGUNTA_MAPEAR above uses \r\r to leave an empty
// line between its paragraphs.
inline const QString ERRO_MAPEAR = QStringLiteral("Erro ao Importar o Mapeamento da Área de Negócio: ");

// The most characters a purpose may hold.
inline constexpr int LIMITE_FINALIDADE = 600;

} // namespace TextosAtividades
