#pragma once
// The texts the diagnostic runs and their workspace show.

#include <QString>

namespace TextosDiagnosticos {

inline const QString TITULO_LISTA = QStringLiteral("DIAGNÓSTICO DE MATURIDADE");
inline const QString TITULO_NOVO =
    QStringLiteral("Diagnóstico de Maturidade: SELEÇÃO DO MODELO A SER APLICADO");

// The checks of a new run, in the order they run.
inline const QString SEM_TITULO = QStringLiteral("ATENÇÃO\r O Título do Diagnóstico deve ser Informado");
inline const QString SEM_RESP_EDICAO =
    QStringLiteral("ATENÇÃO\r O Responsável pela Edição do Diagnóstico deve ser Informado");
inline const QString SEM_RESP_VALIDACAO =
    QStringLiteral("ATENÇÃO\r O Responsável pela Validação do Diagnóstico deve ser Informado");
inline const QString SEM_DATA_LIMITE =
    QStringLiteral("A data limite para responder o questionário deve ser informada");
// The deadline's name in the refusal of a date that is none ("31/02/2025").
inline const QString ROTULO_DATA_LIMITE = QStringLiteral("Data Limite");
inline const QString DATA_LIMITE_PASSADA = QStringLiteral("A data limite é anterior à data atual");
inline const QString SEM_MODELO = QStringLiteral("ATENÇÃO\rSelecione o Modelo de Diagnóstico a ser aplicado");
inline const QString ERRO_CRIAR = QStringLiteral("Erro ao Criar o Diagnóstico: ");

// Deleting a run.
inline const QString PERGUNTA_EXCLUIR =
    QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão causará a "
                   "perda total das lançamentos vinculadss");
inline const QString DICA_EXCLUIR =
    QStringLiteral("CUIDADO! Este procedimento excluirá todos os controles do diagnóstico");

// Deleting a control of a run or one of its evidence rows.
inline const QString PERGUNTA_EXCLUIR_REGISTRO =
    QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a "
                   "perda total das lançamentos vinculadss");

inline const QString ERRO_SALVAR_RESPOSTA = QStringLiteral("Erro ao Salvar Resposta do Diagnóstico: ");
// The list of unanswered controls with none to show.
inline const QString TODOS_RESPONDIDOS = QStringLiteral("Todos os Controles foram Respondidos");

inline const QString STATUS_ABERTO = QStringLiteral("ABERTO");
inline const QString STATUS_CONCLUIDO = QStringLiteral("CONCLUÍDO");

} // namespace TextosDiagnosticos
