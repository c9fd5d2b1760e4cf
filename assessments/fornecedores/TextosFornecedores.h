/*
 * Holds the fixed texts that the supplier register, its detail dialogs and the shared checks in
 * Fornecedores show or write to the audit log.
 */
#pragma once
// The texts the supplier register and the contracts show.

#include <QString>

namespace TextosFornecedores {

inline const QString TITULO_CADASTRO = QStringLiteral("CADASTRO DE TERCEIROS / OPERADORES");
inline const QString TITULO_DETALHE = QStringLiteral("DETALHE DO FORNECEDOR");
inline const QString TITULO_CONTRATO = QStringLiteral("DETALHE DO CONTRATO");

// Not a whole message: ValidaCNPJCPF uses it to name the document it rejects in ChecarFornecedor.
inline const QString CNPJ_CPF_INVALIDO = QStringLiteral("Fornecedor");
// The middle of the contract's CPF message, built in ChecarContrato.
inline const QString QUEM_CONTRATO = QStringLiteral("Responsável pelo Contrato");
// Used for both the supplier's and the contract's e-mail check.
inline const QString EMAIL_INVALIDO = QStringLiteral("E-mail do Responsável Legal Inválido");

// Shown when "Observações" is pressed with no current supplier.
inline const QString TABELA_VAZIA = QStringLiteral("A tabela de fornecedores está vazia");
// Given to the list base as the text shown when there is no row to delete.
inline const QString SEM_FORNECEDOR = QStringLiteral("Não há fornecedor cadastrado");
inline const QString SEM_CONTRATO = QStringLiteral("Não há contrato criado");
// The question before deleting a supplier, a contract or a due-diligence run.
inline const QString PERGUNTA_EXCLUIR =
    QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão causará a "
                   "perda total das lançamentos vinculadss");

// Used for the errors of both the new and the edited supplier, and for the observations' save.
inline const QString ERRO_SALVAR_FORNECEDOR = QStringLiteral("Erro ao Cadastrar Novo Fornecedor: ");
inline const QString ERRO_EXCLUIR_FORNECEDOR = QStringLiteral("Erro ao Excluir Fornecedor: ");
inline const QString ERRO_SALVAR_CONTRATO = QStringLiteral("Erro ao Salvar Contrato: ");
inline const QString ERRO_EXCLUIR_CONTRATO = QStringLiteral("Erro ao Excluir Contrato: ");

// Shown after a chart of the 360 panel copies its image.
inline const QString IMAGEM_COPIADA = QStringLiteral("Imagem copiada para a área de transferência!");

// The audit entries of the register and the contracts.
inline const QString LOG_ENTRADA_CADASTRO = QStringLiteral("Entradada no cadastro");
// The exit entry of the register's audit, paired with LOG_ENTRADA_CADASTRO under
// LOG_AGENTES_DE_TRATAMENTO.
inline const QString LOG_SAIDA_CADASTRO = QStringLiteral("Saída");
inline const QString LOG_SAIDA_DETALHE = QStringLiteral("Saiu dos Cenários de Diagnósticos");

} // namespace TextosFornecedores
