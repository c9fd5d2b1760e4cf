#pragma once
// The texts of the action plan of an activity, the action monitor of a business
// area, the action dialog and the plan e-mail, exactly as the users see them
// ("\r" is a line break). Spelling and blanks are the program's own; keep them.

#include <QString>

#include "DataDigitada.h"

namespace TextosPlanos {

// ---- statuses ----------------------------------------------------------------
inline const QString A_FAZER = QStringLiteral("A FAZER");
inline const QString FAZENDO = QStringLiteral("FAZENDO");
inline const QString CONCLUIDO = QStringLiteral("CONCLUIDO");

// ---- the save rules of an action -------------------------------------------------
// The plan window's wording (doubled "n") and the action dialog's.
inline const QString SEM_RESPONSAVEL_PLANO =
    QStringLiteral("É necessário innformar um RESPONSÁVEL para a ação");
inline const QString SEM_RESPONSAVEL_MONITOR =
    QStringLiteral("É necessário informar um RESPONSÁVEL para a ação");
inline const QString SEM_INICIO = QStringLiteral("A data de início da ação deve ser informada");
inline const QString SEM_LIMITE = QStringLiteral("A data limite da ação deve ser informada");
inline const QString LIMITE_ANTES_INICIO =
    QStringLiteral("A data limite não pode ser menor que a data de inicio da atividade! ");
inline const QString SEM_CONCLUSAO = QStringLiteral("A data de conclusão deve informada");
inline const QString CONCLUSAO_ANTES_INICIO =
    QStringLiteral("A data de conclusão não pode ser menor que a data de início da atividade");
// A date box holding digits that make no date ("31/02/2025", "12/05").
inline QString dataInvalida(const QString &rotulo, const QString &digitado)
{
    return MensagemDataInvalida(rotulo, digitado);
}
// An action of the monitor must belong to an activity of the area.
inline const QString SEM_ATIVIDADE = QStringLiteral("Escolha a Atividade de Tratamento da ação");

// ---- shared --------------------------------------------------------------------
inline const QString PERGUNTA_EXCLUIR = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a perda "
    "total das lançamentos vinculadss");
inline const QString ERRO_SALVAR_ACAO = QStringLiteral("Erro ao Salvar a Ação do Plano: ");
inline const QString ERRO_EXCLUIR_ACAO = QStringLiteral("Erro ao Excluir a Ação do Plano: ");
inline const QString ERRO_ABRIR = QStringLiteral("Erro ao abrir o Plano de Ação: ");

// ---- the plan window of an activity -------------------------------------------
inline const QString CAPTION_PLANO = QStringLiteral("PLANO DE AÇÃO DO INVENTARIO");
inline const QString TITULO_PLANO = QStringLiteral("PLANO DE AÇÃO DA ATIVIDADE");
inline const QString LOG_DET_PROCESSO = QStringLiteral("Processo: ");

// ---- the monitor ------------------------------------------------------------------
inline const QString CAPTION_MONITOR = QStringLiteral("Plano de Ação Inventário de Atividade");
inline const QString CABECALHO_MONITOR = QStringLiteral("MONITOR DO PLANO DE AÇÃO :");
inline const QString SEM_ACOES_RESPONSAVEL = QStringLiteral("Não existem ações para esse Responsável");
inline const QString LOG_DET_EXCLUIU_ACAO = QStringLiteral("Excluiu Ação: ");
inline const QString DICA_ALTERAR = QStringLiteral("Abrir detalhes do plano de ação");
inline const QString DICA_EXCLUIR = QStringLiteral("Excluir Ação do Plano");

// ---- the action dialog ----------------------------------------------------------
inline const QString CAPTION_NOVA_ACAO = QStringLiteral("Nova Ação da Atividade de Tratamento");
inline const QString ERRO_CADASTRAR = QStringLiteral("Erro ao Cadastrar Nova ação: ");

// ---- the e-mail -------------------------------------------------------------------
inline const QString SEM_EMAIL = QStringLiteral("O E-mail do Responsável pela Ação deve ser cadastrado");
inline const QString ASSUNTO_EMAIL = QStringLiteral("RELAÇÃO DAS SUAS ATIVIDADES DO PLANO DE AÇÃO");
inline const QString ENVIO_SUCESSO = QStringLiteral("Relatório enviado com sucesso!");
inline const QString ERRO_ENVIO = QStringLiteral("Erro ao enviar o Relatório: ");
inline const QString ERRO_PDF = QStringLiteral("Erro ao gerar o relatório para o e-mail: ");
// "E-mail" while the list is not one person's actions of the status shown.
inline const QString EMAIL_SEM_LISTA_RESPONSAVEL =
    QStringLiteral("Marque RESPONSÁVEL e escolha a pessoa: o E-mail envia a ela a relação das suas ações "
                   "no filtro exibido.");
// "E-mail" while the person's list is empty: nothing is sent.
inline const QString EMAIL_LISTA_VAZIA =
    QStringLiteral("Não existem ações para esse Responsável no filtro exibido: o E-mail não foi enviado.");

} // namespace TextosPlanos
