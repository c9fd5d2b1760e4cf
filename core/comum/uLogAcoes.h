#pragma once
// The texts written to the audit log (table logacesso): the fixed action texts,
// the one built action text, and the detail texts and their patterns. Each is
// stored exactly as written here, accents, case and spelling included; callers
// take them from here rather than retyping them.

#include <QString>

// ---- fixed action texts ----------------------------------------------------

inline const QString LOG_ABRIU_EDICAO_ATIVIDADE = QStringLiteral("ABRIU EDIÇÃO ATIVIDADE DE TRATAMENTO");
inline const QString LOG_AGENTES_DE_TRATAMENTO = QStringLiteral("AGENTES DE TRATAMENTO");
inline const QString LOG_AGENTE_DE_TRATAMENTO = QStringLiteral("Agente de Tratamento");
inline const QString LOG_BACKUP_ABORTADO = QStringLiteral("Backup abortado");
inline const QString LOG_CADASTRO_FORNECEDOR = QStringLiteral("CADASTRO DE FORNECEDOR");
inline const QString LOG_CADASTRO_EVIDENCIAS = QStringLiteral("CADASTRO EVIDÊNCIAS");
inline const QString LOG_CENARIO_DIAGNOSTICO_MATURIDADE =
    QStringLiteral("CENÁRIO DE DIAGNÓSTICO DE MATURIDADE");
inline const QString LOG_CENARIO_DILIGENCE = QStringLiteral("CENÁRIO DE DILIGENCE");
inline const QString LOG_CRIACAO_LOG_INVENTARIO = QStringLiteral("CRIAÇÃO DE LOG DE INVENTÁRIO");
inline const QString LOG_CRIOU_LOG_INVENTARIO = QStringLiteral("CRIOU LOG INVENTÁRIO");
inline const QString LOG_DEPARTAMENTO = QStringLiteral("DEPARTAMENTO");
inline const QString LOG_DUPLICOU_MODELO_DIAGNOSTICOS = QStringLiteral("DUPLICOU MODELO DE DIAGNÓSTICOS");
inline const QString LOG_ENTRADA = QStringLiteral("ENTRADA");
inline const QString LOG_ENTROU_COMITE_PRIVACIDADE = QStringLiteral("ENTROU COMITE DE PRIVACIDADE");
inline const QString LOG_ENTROU_CONFIGURACOES_GERAIS = QStringLiteral("ENTROU EM CONFIGURAÇÕES GERAIS");
inline const QString LOG_ENTROU_MODELOS_DIAGNOSTICOS = QStringLiteral("ENTROU EM MODELOS DIAGNÓSTICOS");
inline const QString LOG_ENTROU_MODELOS_GESTAO_IMPLEMENTACAO =
    QStringLiteral("ENTROU EM MODELOS GESTÃO DA IMPLEMENTAÇÃO");
inline const QString LOG_ENTROU_AREAS_NEGOCIO = QStringLiteral("ENTROU EM ÁREAS DE NEGÓCIO");
inline const QString LOG_ENTROU_LISTA_ATIVIDADES = QStringLiteral("ENTROU LISTA DE ATIVIDADES");
inline const QString LOG_ENTROU_ATIVIDADE = QStringLiteral("ENTROU NA ATIVIDADE");
inline const QString LOG_ENTROU_AREA_CONTRATOS = QStringLiteral("ENTROU NA ÁREA DE CONTRATOS");
inline const QString LOG_ENTROU_AREA_DEPARTAMENTOS = QStringLiteral("ENTROU NA ÁREA DE DEPARTAMENTOS");
inline const QString LOG_ENTROU_AREA_DIAGNOSTICOS = QStringLiteral("ENTROU NA ÁREA DE DIAGNÓSTICOS");
inline const QString LOG_ENTROU_AREA_DILIGENCE = QStringLiteral("ENTROU NA ÁREA DE DILIGENCE");
inline const QString LOG_ENTROU_AREA_TRABALHO = QStringLiteral("ENTROU NA ÁREA DE TRABALHO DO");
inline const QString LOG_ENTROU_MGI = QStringLiteral("ENTROU NO MGI");
inline const QString LOG_EXCLUIU_ATIVIDADE = QStringLiteral("EXCLUIU ATIVIDADE");
inline const QString LOG_EXCLUIU_CONTROLE = QStringLiteral("EXCLUIU CONTROLE");
inline const QString LOG_EXCLUIU_LOG_INVENTARIO = QStringLiteral("EXCLUIU LOG INVENTÁRIO");
inline const QString LOG_EXCLUIU_MODELO_DIAGNOSTICOS = QStringLiteral("EXCLUIU MODELO DE DIAGNÓSTICOS");
inline const QString LOG_EXCLUIU_AREA_ATENCAO = QStringLiteral("EXCLUIU ÁREA DE ATENÇÃO");
inline const QString LOG_EXPORTOU_MODELO_DIAGNOSTICOS = QStringLiteral("EXPORTOU MODELO DE DIAGNÓSTICOS");
inline const QString LOG_GED = QStringLiteral("GED");
inline const QString LOG_GRUPO_5W2H = QStringLiteral("GRUPO 5W2H");
inline const QString LOG_IMPORTOU_MODELO_DIAGNOSTICOS = QStringLiteral("IMPORTOU MODELO DE DIAGNÓSTICOS");
inline const QString LOG_IMPRIMIU_LISTAGEM_COMITE = QStringLiteral("IMPRIMIU LISTAGEM COMITE DE PRIVACIDADE");
// The stored text is spelt "IMRIMIU".
inline const QString LOG_IMPRIMIU_MODELO_DIAGNOSTICOS = QStringLiteral("IMRIMIU MODELO DE DIAGNÓSTICOS");
inline const QString LOG_ITEM_5W2H = QStringLiteral("ITEM 5W2H");
inline const QString LOG_LISTAGEM_MODELO_5W2H = QStringLiteral("LISTAGEM MODELO 5W2H");
inline const QString LOG_MGI = QStringLiteral("MGI");
inline const QString LOG_MEDIDAS_SEGURANCA = QStringLiteral("Medidas de Segurança");
inline const QString LOG_NOVO_LOTE_DIAGNOSTICO = QStringLiteral("NOVO LOTE DIAGNÓSTICO");
inline const QString LOG_NOVO_LOTE_DILIGENCE = QStringLiteral("NOVO LOTE DILIGENCE");
inline const QString LOG_PLANO_ACAO_INVENTARIO = QStringLiteral("PLANO DE AÇÃO DO INVENTARIO");
inline const QString LOG_REGISTRAR_ACAO = QStringLiteral("Registrar ação");
inline const QString LOG_SAIU_COMITE_PRIVACIDADE = QStringLiteral("SAIU COMITE DE PRIVACIDADE");
inline const QString LOG_SAIU_AREAS_NEGOCIO = QStringLiteral("SAIU DAS ÁREAS DE NEGÓCIO");
inline const QString LOG_SAIU_CONFIGURACOES_GERAIS = QStringLiteral("SAIU DE CONFIGURAÇÕES GERAIS");
inline const QString LOG_SAIU_GESTOR_IMPLEMENTACAO = QStringLiteral("SAIU DE GESTOR DA IMPLEMENTAÇÃO");
inline const QString LOG_SAIU_MODELOS_DIAGNOSTICOS = QStringLiteral("SAIU DE MODELOS DIAGNÓSTICOS");
inline const QString LOG_SAIDA = QStringLiteral("SAÍDA");
inline const QString LOG_SAIDA_DIAGNOSTICO_MATURIDADE = QStringLiteral("SAÍDA DIAGNÓSTICO DE MATURIDADE");
inline const QString LOG_SUB_GRUPO_5W2H = QStringLiteral("SUB GRUPO 5W2H");
inline const QString LOG_TABELAS_AUXILIARES = QStringLiteral("TABELAS AUXILIARES");
inline const QString LOG_TABULACAO_CRUZADA = QStringLiteral("TABULAÇÃO CRUZADA");
inline const QString LOG_TERMO_DESIGNACAO_DPO = QStringLiteral("TERMO DE DESIGNAÇÃO DPO");
inline const QString LOG_TERMO_NOMEACAO = QStringLiteral("TERMO DE NOMEAÇÃO");
inline const QString LOG_AREA_RESPONDENTE = QStringLiteral("ÁREA DO RESPONDENTE");

// ---- the built action text -------------------------------------------------

// The inventory action plan e-mailed to a person.
inline QString LogEnvioRelatorioPlanoAcao(const QString &nome)
{
    return QStringLiteral("Envio do Relatório Geral do Plano de Ação por email para: ") + nome;
}

// ---- fixed detail texts ----------------------------------------------------

// ENTRADA on login accepted.
inline const QString LOG_DET_ACESSO_PAINEL = QStringLiteral("Acesso ao Painel de Controle");
// ENTRADA when the controller picker is shown after login.
inline const QString LOG_DET_ACESSO_SELECAO_AGENTE =
    QStringLiteral("Acesso ao sistema - Seleção de Agente de Tratamento");
// SAÍDA when the picker is left (the program ends).
inline const QString LOG_DET_SELECAO_AGENTE = QStringLiteral("Seleção de Agente de Tratamento");
// AGENTES DE TRATAMENTO when the controllers or suppliers register is shown / closed.
inline const QString LOG_DET_ENTRADA_CADASTRO = QStringLiteral("Entradada no cadastro");
inline const QString LOG_DET_SAIDA_CADASTRO = QStringLiteral("Saída");
// ENTROU EM / SAIU DE CONFIGURAÇÕES GERAIS for the controller's mail settings.
inline const QString LOG_DET_AGENTE_DE_TRATAMENTO = QStringLiteral("Agente de Tratamento");
// SAÍDA on confirmed exit.
inline const QString LOG_DET_SAIU_PRIVANTO = QStringLiteral("Saiu do PRIVANTO");
// SAÍDA DIAGNÓSTICO DE MATURIDADE when the diagnostics, due-diligence, contracts,
// functional-areas and implementation-journey screens close.
inline const QString LOG_DET_SAIU_CENARIOS = QStringLiteral("Saiu dos Cenários de Diagnósticos");
// SAIU DE MODELOS DIAGNÓSTICOS when the diagnostic-model and implementation-model screens close.
inline const QString LOG_DET_MODELOS = QStringLiteral("Modelos");
// ENTROU EM MODELOS GESTÃO DA IMPLEMENTAÇÃO (note the trailing blank).
inline const QString LOG_DET_MODELOS_MGI = QStringLiteral("Modelos MGI ");

// ---- built detail texts ----------------------------------------------------
// "controlador" is the text of the main window's controller label.

// ENTRADA when a controller is picked at login: no blank after the colon.
inline QString LogDetalheSelecionouAgente(const QString &nomeControlador)
{
    return QStringLiteral("SELECIONOU AGENTE DE TRATAMENTO:") + nomeControlador;
}

// Backup refused at its confirmation.
inline QString LogDetalheBackupAbortado(const QString &nomeUsuario)
{
    return QStringLiteral("Não confirmou a execução da cópia do banco de dados: ") + nomeUsuario;
}

// Entering or leaving a controller's area, opening a controller's workspace.
inline QString LogDetalheAgente(const QString &controlador)
{
    return QStringLiteral("AGENTE: ") + controlador;
}

// A new diagnostic or due-diligence run.
inline QString LogDetalheNovoLote(const QString &controlador, const QString &titulo)
{
    return QStringLiteral("AGENTE: ") + controlador + QStringLiteral(": ") + titulo;
}

// A deletion (run, contract, functional area, supplier, journey, journey action).
inline QString LogDetalheExclusao(const QString &controlador, const QString &nome)
{
    return QStringLiteral("EXCLUIU: ") + controlador + QLatin1Char('\r') + nome;
}

// Entering the respondents, answering and cross-tabulation screens of a run.
inline QString LogDetalheAcesso(const QString &controlador, const QString &titulo)
{
    return QStringLiteral("ACESSOU: ") + controlador + QLatin1Char('\r') + titulo;
}

// Updating a run from its cross tabulation.
inline QString LogDetalheAtualizacao(const QString &controlador, const QString &titulo)
{
    return QStringLiteral("ATUALIZAÇÃO: ") + controlador + QLatin1Char('\r') + titulo;
}

// The activity list (no activity), an activity's deletion and entering an activity.
inline QString LogDetalheAreaNegocio(const QString &controlador, const QString &areaNegocio,
                                     const QString &atividade = {})
{
    QString text = QStringLiteral("AGENTE: ") + controlador + QLatin1Char('\r') +
                   QStringLiteral("ÁREA DE NEGÓCIO: ") + areaNegocio;
    if (!atividade.isEmpty())
        text += QLatin1Char('\r') + atividade;
    return text;
}

// Creating or deleting an activity version (the controller's name, not the label).
inline QString LogDetalheVersao(const QString &nomeControlador, const QString &tituloAtividade)
{
    return QStringLiteral("Agente: ") + nomeControlador + QStringLiteral(" - ") + tituloAtividade;
}

// Diagnostic models: deleting, duplicating, printing, exporting, importing.
inline const QString LOG_DET_PREFIXO_MODELO = QStringLiteral("Modelo: ");
inline const QString LOG_DET_PREFIXO_MODELOS = QStringLiteral("Modelos: ");
