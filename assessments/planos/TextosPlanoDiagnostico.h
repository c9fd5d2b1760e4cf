#pragma once
// The texts of the action plan of a diagnostic control, the plan monitor of a
// run, its printed list and its e-mail, exactly as the users see them ("\r"
// is a line break). Spelling and blanks are the program's own; keep them. The
// texts shared with the inventory's plans are in TextosPlanos.h.

#include <QString>

namespace TextosPlanoDiagnostico {

// ---- statuses ----------------------------------------------------------------
inline const QString ABERTO = QStringLiteral("ABERTO");
inline const QString ANDAMENTO = QStringLiteral("ANDAMENTO");
inline const QString CONCLUIDO = QStringLiteral("CONCLUÍDO");

// ---- the plan dialog ------------------------------------------------------------
inline const QString CAPTION_PLANO = QStringLiteral("Diagnóstico de Maturidade: PLANO DE AÇÃO");
inline const QString INDEFINIDO = QStringLiteral("INDEFINIDO");
inline const QString ERRO_SALVAR = QStringLiteral("Erro ao Salvar Resposta do Diagnóstico: ");

// ---- the monitor ------------------------------------------------------------------
inline const QString CAPTION_MONITOR = QStringLiteral("Diagnóstico: MONITOR DO PLANO DE AÇÃO");
inline const QString SEM_PLANO_FILTRO = QStringLiteral("Não há plano de ação para este filtro");
inline const QString LIMITE_ANTES_INICIO =
    QStringLiteral("A data limite não pode ser menor que a data de início da atividade");
inline const QString ERRO_ABRIR = QStringLiteral("Erro ao abrir o Plano de Ação: ");

// ---- the printed list ---------------------------------------------------------------
inline const QString TITULO_RELATORIO = QStringLiteral("LISTAGEM GERAL TESTES");

} // namespace TextosPlanoDiagnostico
