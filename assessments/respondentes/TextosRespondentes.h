/*
 * Holds the respondents' fixed Portuguese texts as inline constants, so every file that includes
 * this header shares one definition of each. The texts cover the list's status values, the save
 * checks, the confirmations and warnings, the access code panel, the invitation and the answering
 * and tabulation dialogs. Line breaks inside a dialog text are carriage returns ("\r"), not "\n".
 */
#pragma once
// The texts of the respondents of a diagnostic run, word for word.

#include <QString>

namespace TextosRespondentes {

// The two values of the calculated STATUS column of the respondents list: an answered run shows
// CONCLUIDO, and one still being answered shows ABERTO.
inline const QString CONCLUIDO = QStringLiteral("CONCLUÍDO");
inline const QString ABERTO = QStringLiteral("ABERTO");

// Worded for the four save checks described for Checar, in the same order: creation date,
// deadline, deadline before creation, and no person chosen.
inline const QString SEM_DATA_CRIACAO = QStringLiteral("Data de Cadastro de Respondente Obrigatória");
inline const QString SEM_DATA_LIMITE =
    QStringLiteral("Data de Limite para Responder o Questionário Obrigatória");
inline const QString LIMITE_ANTES_CRIACAO = QStringLiteral("A data limite é anterior à data do cadastro");
inline const QString SEM_PESSOA = QStringLiteral("Selecione uma pessoa para responder o questionário");
// A prefix; the database's error text is appended after the colon and space.
inline const QString ERRO_CADASTRAR = QStringLiteral("Erro ao Cadastrar Novo Respondente: ");
inline const QString PESSOA_DE_OUTRO = QStringLiteral("a pessoa não é do grupo de apoio do controlador");
inline const QString SEM_RESPONDENTE = QStringLiteral("respondente não encontrado");
inline const QString NIVEL_FORA = QStringLiteral("nível de maturidade fora da escala");

// A confirmation text with carriage return breaks. The caller decides what "no" does, and
// OPERACAO_ABORTADA is the text for an abandoned operation.
inline const QString PERGUNTA_EXCLUIR = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exclusão causará a perda "
    "total das lançamentos vinculados");
inline const QString PERGUNTA_REENVIAR =
    QStringLiteral("ATENÇÃO! \rVocê enviará um e-mail com o formulário de resposta.\rDeseja continuar?");
inline const QString OPERACAO_ABORTADA = QStringLiteral("Operação abortada...");
inline const QString FINALIZADO_NAO_ABRE = QStringLiteral(
    "ATENÇÃO! \rO  Questionário foi totalmente respondido e finalizado.\rSe for necessário alguma "
    "alteração, solicite ao ADMINISTRADOR do sistema.");
// Texts of the access code panel. The count of five in SENHA_BLOQUEADA matches the five wrong
// codes in a row that ConferirCodigo allows, so both must change together.
inline const QString SENHA_INVALIDA = QStringLiteral("Senha Inválida");
inline const QString SENHA_BLOQUEADA =
    QStringLiteral("Acesso ao questionário bloqueado nesta sessão após cinco senhas inválidas.");
inline const QString SENHA_INDISPONIVEL =
    QStringLiteral("A senha de acesso deste respondente não pode ser conferida.");
// A log prefix; the blocked respondent's identification follows it.
inline const QString LOG_BLOQUEOU = QStringLiteral("BLOQUEOU RESPONDENTE: ");

inline const QString ASSUNTO = QStringLiteral("Participação no Diagnóstico de Maturidade");
inline const QString ENVIO_SUCESSO = QStringLiteral("Diagnóstico enviado com sucesso!");
inline const QString ERRO_ENVIO = QStringLiteral("Erro ao enviar o diagnóstico: ");
// A prefix for the invitation's line that carries the access code in the clear, as Criar returns
// it.
inline const QString LINHA_SENHA = QStringLiteral("SENHA DE ACESSO AO QUESTIONÁRIO.: ");

// Answering.
inline const QString ERRO_SALVAR_RESPOSTA = QStringLiteral("Erro ao Salvar Resposta do Diagnóstico: ");
// IMPORTACAO_RECUSADA ends with ": " so the import's error, such as "linha n: …", can be appended.
inline const QString IMPORTACAO_CANCELADA = QStringLiteral("Importação do questionário cancelada");
inline const QString IMPORTACAO_CONCLUIDA = QStringLiteral("Importação do questionário concluída");
inline const QString IMPORTACAO_RECUSADA = QStringLiteral("Importação do questionário não realizada: ");
inline const QString TODOS_RESPONDIDOS_LISTA = QStringLiteral("Todos os Controles foram Respondidos");
inline const QString TODOS_RESPONDIDOS_DIALOGO = QStringLiteral("Todos os controles foram respondidos");
inline const QString NAO_FINALIZA = QStringLiteral(
    "ATENÇÃO! \rO  Questionário não foi totalmente respondido.\rA Finalização não pode ser concluída.");
inline const QString PERGUNTA_FINALIZAR = QStringLiteral(
    "ATENÇÃO! \rAo Finalizar esse Procedimento, não haverá possibilidade de alterações.\rSe for "
    "necessário alguma alteração, solicite ao ADMINISTRADOR do sistema.\r \rPara confirmar clique "
    "em OK.");

// Tabulation.
inline const QString PERGUNTA_ATUALIZAR = QStringLiteral(
    "ATENÇÃO! \rO questionário não foi totalmente respondido.\rVocê poderá refazer a atualização do "
    "questionário.\rDeseja atualizar assim mesmo?");
// A confirmation shown after something is placed on the clipboard.
inline const QString COPIADO = QStringLiteral("Copiado para Área de Transferência");

} // namespace TextosRespondentes
