/*
 * Holds only inline QString constants in the TextosAvaliacao namespace, so every unit that
 * includes the header shares one definition of each text with no separate source file. The texts
 * ending in ": " are prefixes that callers complete with an error's detail. The FILTRO texts take
 * the file-dialog filter form: a label followed by wildcard patterns in parentheses.
 */
#pragma once
// The texts of an activity's checklists (principles, data-subject rights), its
// legal and technical opinions, its evidence and its process flow, exactly as
// the users see them ("\r" is a line break). Spelling and blanks are the
// program's own; keep them.

#include <QString>

namespace TextosAvaliacao {

// ---- checklists ------------------------------------------------------------
inline const QString TITULO_PRINCIPIOS = QStringLiteral("PRINCÍPIOS DE TRATAMENTO DE DADOS PESSOAIS");
inline const QString EXCLUIR_PRINCIPIOS = QStringLiteral("Excluir Todos os Princípios");
// The two per-row texts name the delete and the edit of one principle; EXCLUIR_PRINCIPIOS names
// the action over all of them. The rights texts below follow the same pattern.
inline const QString DICA_EXCLUIR_PRINCIPIO = QStringLiteral("Excluir princípio");
inline const QString DICA_EDITAR_PRINCIPIO = QStringLiteral("Editar avaliação do princípio");
// The activity-level error prefixes name the whole checklist, not a single item.
inline const QString ERRO_PRINCIPIOS = QStringLiteral("Erro ao Salvar os Princípios da Atividade: ");

inline const QString TITULO_DIREITOS =
    QStringLiteral("COMO O AGENTE DE TRATAMENTO E OS DIREITOS DO TITULAR DE DADOS");
inline const QString EXCLUIR_DIREITOS = QStringLiteral("Excluir Todos os Direitos do Titular");
inline const QString DETALHE_DIREITO =
    QStringLiteral("Detalhamento sobre o atendimento ao direito di titular");
inline const QString DICA_EXCLUIR_DIREITO = QStringLiteral("Excluir direito do titular");
inline const QString DICA_EDITAR_DIREITO = QStringLiteral("Editar avaliação do direito do titular");
inline const QString ERRO_DIREITOS = QStringLiteral("Erro ao Salvar os Direitos do Titular da Atividade: ");

// ---- opinions --------------------------------------------------------------
inline const QString CAPTION_JURIDICO = QStringLiteral("Parecer Juridico");
// With CAPTION_JURIDICO above and the responsible's label below, this fills the caption, titulo
// and responsavel of a JanelaParecer::Definicao; the technical opinion's three follow in the same
// order.
inline const QString TITULO_JURIDICO = QStringLiteral("PARECER JURÍDICO");
inline const QString RESPONSAVEL_JURIDICO = QStringLiteral("Responsável pelo Parecer Jurídico");
inline const QString CAPTION_TECNICO = QStringLiteral("Parecer Tecnico");
inline const QString TITULO_TECNICO = QStringLiteral("PARECER TÉCNICO");
inline const QString RESPONSAVEL_TECNICO = QStringLiteral("Responsável pelo Parecer Técnico");
inline const QString ERRO_PARECER = QStringLiteral("Erro ao Salvar o Parecer da Atividade: ");
// Prefixes a failure to open the support-group members, which are separate from the opinion's own
// save error above.
inline const QString ERRO_MEMBROS = QStringLiteral("Erro ao abrir o Grupo de Apoio: ");

// ---- evidence --------------------------------------------------------------
inline const QString LOG_EVIDENCIAS = QStringLiteral("CADASTRO EVIDÊNCIAS");
inline const QString LOG_EVIDENCIAS_DETALHE = QStringLiteral("Evidências do Inventário");
inline const QString PROMPT_LINK = QStringLiteral("Copie e cole aqui o link de sua evidência");
inline const QString SEM_ANEXO = QStringLiteral("Não há anexo adicionado neste registro");
// "*" matches every file name, so attachments of any type can be chosen.
inline const QString FILTRO_ANEXO = QStringLiteral("Todos (*)");

// ---- process flow ----------------------------------------------------------
inline const QString FILTRO_DIAGRAMA = QStringLiteral("Arquivos de Imagens JPEG (*.jpg *.jpeg)");
// The four process-flow prefixes differ only in the action: saving a step, deleting it, moving it,
// and saving the diagram.
inline const QString ERRO_PASSO = QStringLiteral("Erro ao Salvar o Fluxo do Processo: ");
inline const QString ERRO_EXCLUIR_PASSO = QStringLiteral("Erro ao Excluir o Fluxo do Processo: ");
inline const QString ERRO_MOVER_PASSO = QStringLiteral("Erro ao Mover o Fluxo do Processo: ");
inline const QString ERRO_DIAGRAMA = QStringLiteral("Erro ao Salvar o Diagrama da Atividade: ");

} // namespace TextosAvaliacao
