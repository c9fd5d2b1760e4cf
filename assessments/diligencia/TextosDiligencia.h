#pragma once
// The texts the due-diligence runs and their answering show.

#include <QString>

#include "TextosDiagnosticos.h"

namespace TextosDiligencia {

inline const QString TITULO_NOVO =
    QStringLiteral("Diagnóstico de Maturidade: SELEÇÃO DO MODELO A SER APLICADO NO DUE DILIGENCE");

// The checks of a new run, in the order they run (the model's is the diagnostics').
inline const QString SEM_TITULO = QStringLiteral("ATENÇÃO\r O Título do Due Diligence deve ser Informado");
inline const QString SEM_RESP_EDICAO =
    QStringLiteral("ATENÇÃO\r O Responsável pela Edição do Due Diligence deve ser Informado");
inline const QString SEM_RESP_VALIDACAO =
    QStringLiteral("ATENÇÃO\r O Responsável pela Validação do Due Diligence deve ser Informado");
inline const QString ERRO_CRIAR = QStringLiteral("Erro ao Criar o Due Diligence: ");
inline const QString ERRO_SALVAR = QStringLiteral("Erro ao Salvar o Due Diligence: ");
inline const QString ERRO_EXCLUIR = QStringLiteral("Erro ao Excluir o Due Diligence: ");

inline const QString SEM_CENARIO = QStringLiteral("Não há cenário para Diligence criado");
inline const QString &TODOS_RESPONDIDOS = TextosDiagnosticos::TODOS_RESPONDIDOS;
inline const QString TODOS_RESPONDIDOS_RAPIDO = QStringLiteral("Todos os controles foram respondidos");

} // namespace TextosDiligencia
