/*
 * Keeps, as constants grouped by window and operation, the message texts that the functional-area
 * and business-area windows pass to their dialogs, the access panel, the respondent e-mail flow
 * and the audit log. Each is a C++17 inline variable, so every file that includes the header
 * shares one object.
 */
#pragma once
// The texts of the functional-area and business-area windows and of their
// operations, exactly as the users see them ("\r" is a line break). Spelling
// and blanks are the program's own; keep them.

#include "CodigoAcesso.h"

#include <QString>

namespace TextosAreas {

// ---- functional areas ------------------------------------------------------
inline const QString GERAL = QStringLiteral("GERAL");
inline const QString GESTOR_AREA = QStringLiteral("GESTOR DE ÁREA");
inline const QString SEM_DEPARTAMENTO = QStringLiteral("Não há DEPARTAMENTO criado");
inline const QString PERGUNTA_EXCLUIR_DEPARTAMENTO = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão causará a perda total das "
    "lançamentos vinculadss");
// Ends in ": " so that an error detail can be appended after it.
inline const QString ERRO_SALVAR_DEPARTAMENTO = QStringLiteral("Erro ao Salvar Departamento: ");

// ---- business areas --------------------------------------------------------
inline const QString CONSULTORIA = QStringLiteral("CONSULTORIA");
// selecionada shows this when the grid has no current row or the row's ID_LOTEMAP is not positive,
// as on an empty list.
inline const QString SEM_AREA = QStringLiteral("Não há áreas operacionais cadastrada");
// Each of these four texts names one required field of the business-area form.
inline const QString TITULO_OBRIGATORIO =
    QStringLiteral("ATENÇÃO\r O Título da Área de Negócio deve ser Informado");
inline const QString DESCRICAO_OBRIGATORIA =
    QStringLiteral("ATENÇÃO\r A descrição da Área de Negócio deve ser Informada");
inline const QString RESPONSAVEL_OBRIGATORIO =
    QStringLiteral("ATENÇÃO\r O Responsável pelo Inventário / Mapeamento deve ser Informado");
inline const QString VALIDACAO_OBRIGATORIA =
    QStringLiteral("ATENÇÃO\rO Responsável pela Validação do Inventário deve ser Informado");
// These are prefixes like ERRO_SALVAR_DEPARTAMENTO, ending in ": " for an appended detail.
inline const QString ERRO_ATUALIZAR_BASE = QStringLiteral("Erro ao Atualizar Área da Base de Conhecimento: ");
inline const QString ERRO_CADASTRAR_BASE = QStringLiteral("Erro ao Cadastrar Área da Base de Conhecimento: ");
inline const QString ERRO_CADASTRAR_AREA = QStringLiteral("Erro ao Cadastrar Nova Área de Negócio: ");
// spbExcluirClick asks this as a yes/no question before the captcha, and a "no" ends the deletion
// with nothing changed.
inline const QString PERGUNTA_EXCLUIR_AREA =
    QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a esta Área de Negócio.\rA exlusão "
                   "causará a perda total das "
                   "lançamentos vinculadss");
// The three lines go to ConfirmarCaptcha in this order, first to third.
inline const QString CAPTCHA_AREA_1 = QStringLiteral("Você está solicitando a exclusão");
inline const QString CAPTCHA_AREA_2 = QStringLiteral("de uma ÁREA DE NEGÓCIOS INTEIRA");
inline const QString CAPTCHA_AREA_3 = QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS");

// ---- access code -----------------------------------------------------------
inline const QString TITULO_SENHA = QStringLiteral("SENHA DA ÁREA DE NEGÓCIO");
// After a code change, one message box under TITULO_SENHA shows this between blank lines, with the
// new code last.
inline const QString NOVA_SENHA_CRIADA = QStringLiteral("NOVA SENHA CRIADA");
// Shown on CodigoInvalido, and the access panel stays open for another try.
inline const QString SENHA_INVALIDA = QStringLiteral("Senha Inválida");
// Shown on Bloqueada, after which the access panel closes and the pending area is dropped.
inline const QString SENHA_BLOQUEADA =
    QStringLiteral("ATENÇÃO\rO acesso a esta Área de Negócio foi bloqueado nesta sessão\rapós cinco senhas "
                   "inválidas seguidas.");
// The area's code is sealed by the program's access codes (CodigoAcesso.h).
using TextosCodigoAcesso::SEM_CHAVE_SIGILO;
// Shown on Indisponivel, after which the access panel closes as well.
inline const QString SENHA_NAO_ABRE =
    QStringLiteral("A senha da área não pôde ser aberta com a chave de sigilo desta instalação.");
inline const QString SEM_PERMISSAO = QStringLiteral("Não há permissão para esse usuário.");

// ---- respondent e-mail -----------------------------------------------------
inline const QString PERGUNTA_ENVIAR = QStringLiteral(
    "ATENÇÃO! \rVocê enviará um e-mail para os repondentes.\rEssa operação pode levar alguns segundos...");
inline const QString ENVIO_ABORTADO = QStringLiteral("Operação abortada...");
inline const QString ENVIO_SUCESSO = QStringLiteral("Envio da Senha Efetuado com Sucesso! ");
inline const QString ASSUNTO_RESPONDENTE = QStringLiteral("ORIENTAÇÕES.: ");

// ---- audit entries of this system (beside the fixed texts of uLogAcoes.h) --
inline const QString LOG_EXCLUIU_AREA_NEGOCIO = QStringLiteral("EXCLUIU ÁREA DE NEGÓCIO");
inline const QString LOG_BLOQUEOU_AREA_NEGOCIO = QStringLiteral("BLOQUEOU ÁREA DE NEGÓCIO");

} // namespace TextosAreas
