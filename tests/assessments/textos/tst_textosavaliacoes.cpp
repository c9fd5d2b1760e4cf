// The diagnostics', due diligence's, suppliers', models', diagnostic plans'
// and respondents' texts, word for word: a changed constant fails here before
// it reaches a user. The messages of our own (database and file failures,
// the access code's lock) are left to the screens' tests.

#include <QTest>

#include "FormCadastro.h"
#include "Fornecedores.h"
#include "TextosDiagnosticos.h"
#include "TextosDiligencia.h"
#include "TextosFornecedores.h"
#include "TextosModelos.h"
#include "TextosPlanoDiagnostico.h"
#include "TextosRespondentes.h"

// Each *_data slot fills a table and its slot of the same name runs once per row. A failing row is
// reported under its row name, which here is the constant's name.
class TestTextosAvaliacoes : public QObject
{
    Q_OBJECT

    static void colunas()
    {
        // A value streamed into a QtTest row must have the column's type. Every constant and
        // literal listed below therefore has to be a QString.
        QTest::addColumn<QString>("constante");
        QTest::addColumn<QString>("literal");
    }
    // Shared body of every test slot. QFETCH reads the current row of whichever of the seven
    // *_data tables is running, so one helper serves them all.
    static void compara()
    {
        QFETCH(QString, constante);
        QFETCH(QString, literal);
        // QString comparison is exact: case, accents, every \r, doubled spaces and trailing ": "
        // all count. On a mismatch QtTest prints both strings.
        QCOMPARE(constante, literal);
    }

private slots:
    void diagnosticos_data()
    {
        // Columns must be declared before any row is added, so each *_data slot starts with
        // colunas.
        colunas();
        QTest::newRow("TITULO_LISTA")
            << TextosDiagnosticos::TITULO_LISTA << QStringLiteral("DIAGNÓSTICO DE MATURIDADE");
        QTest::newRow("TITULO_NOVO") << TextosDiagnosticos::TITULO_NOVO
                                     << QStringLiteral(
                                            "Diagnóstico de Maturidade: SELEÇÃO DO MODELO A SER APLICADO");
        // Messages that open with ATENÇÃO put \r right after that word and a space before the
        // sentence. The literal pins that layout character by character.
        QTest::newRow("SEM_TITULO") << TextosDiagnosticos::SEM_TITULO
                                    << QStringLiteral("ATENÇÃO\r O Título do Diagnóstico deve ser Informado");
        QTest::newRow("SEM_RESP_EDICAO")
            << TextosDiagnosticos::SEM_RESP_EDICAO
            << QStringLiteral("ATENÇÃO\r O Responsável pela Edição do Diagnóstico deve ser Informado");
        QTest::newRow("SEM_RESP_VALIDACAO")
            << TextosDiagnosticos::SEM_RESP_VALIDACAO
            << QStringLiteral("ATENÇÃO\r O Responsável pela Validação do Diagnóstico deve ser Informado");
        // The two due-date messages: a missing date, and a date earlier than today.
        QTest::newRow("SEM_DATA_LIMITE")
            << TextosDiagnosticos::SEM_DATA_LIMITE
            << QStringLiteral("A data limite para responder o questionário deve ser informada");
        QTest::newRow("DATA_LIMITE_PASSADA") << TextosDiagnosticos::DATA_LIMITE_PASSADA
                                             << QStringLiteral("A data limite é anterior à data atual");
        QTest::newRow("PERGUNTA_EXCLUIR")
            << TextosDiagnosticos::PERGUNTA_EXCLUIR
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão "
                              "causará a perda total das lançamentos vinculadss");
        QTest::newRow("DICA_EXCLUIR")
            << TextosDiagnosticos::DICA_EXCLUIR
            << QStringLiteral("CUIDADO! Este procedimento excluirá todos os controles do diagnóstico");
        QTest::newRow("PERGUNTA_EXCLUIR_REGISTRO")
            << TextosDiagnosticos::PERGUNTA_EXCLUIR_REGISTRO
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão "
                              "causará a perda total das lançamentos vinculadss");
        // This constant ends with ": ", and the row keeps that trailing space.
        QTest::newRow("ERRO_SALVAR_RESPOSTA") << TextosDiagnosticos::ERRO_SALVAR_RESPOSTA
                                              << QStringLiteral("Erro ao Salvar Resposta do Diagnóstico: ");
        QTest::newRow("TODOS_RESPONDIDOS") << TextosDiagnosticos::TODOS_RESPONDIDOS
                                           << QStringLiteral("Todos os Controles foram Respondidos");
        // ABERTO and CONCLUÍDO are also pinned under TextosPlanoDiagnostico and
        // TextosRespondentes. Each copy has its own row, so changing one alone still fails here.
        QTest::newRow("STATUS_ABERTO") << TextosDiagnosticos::STATUS_ABERTO << QStringLiteral("ABERTO");
        QTest::newRow("STATUS_CONCLUIDO")
            << TextosDiagnosticos::STATUS_CONCLUIDO << QStringLiteral("CONCLUÍDO");
    }
    void diagnosticos() { compara(); }

    void diligencia_data()
    {
        colunas();
        // Each diligence text is pinned as its own literal rather than derived from the
        // diagnostics' texts, though several differ only by naming Due Diligence.
        QTest::newRow("TITULO_NOVO")
            << TextosDiligencia::TITULO_NOVO
            << QStringLiteral("Diagnóstico de Maturidade: SELEÇÃO DO MODELO A SER APLICADO NO DUE DILIGENCE");
        QTest::newRow("SEM_TITULO") << TextosDiligencia::SEM_TITULO
                                    << QStringLiteral(
                                           "ATENÇÃO\r O Título do Due Diligence deve ser Informado");
        QTest::newRow("SEM_RESP_EDICAO")
            << TextosDiligencia::SEM_RESP_EDICAO
            << QStringLiteral("ATENÇÃO\r O Responsável pela Edição do Due Diligence deve ser Informado");
        QTest::newRow("SEM_RESP_VALIDACAO")
            << TextosDiligencia::SEM_RESP_VALIDACAO
            << QStringLiteral("ATENÇÃO\r O Responsável pela Validação do Due Diligence deve ser Informado");
        QTest::newRow("SEM_CENARIO") << TextosDiligencia::SEM_CENARIO
                                     << QStringLiteral("Não há cenário para Diligence criado");
        QTest::newRow("TODOS_RESPONDIDOS")
            << TextosDiligencia::TODOS_RESPONDIDOS << QStringLiteral("Todos os Controles foram Respondidos");
        QTest::newRow("TODOS_RESPONDIDOS_RAPIDO") << TextosDiligencia::TODOS_RESPONDIDOS_RAPIDO
                                                  << QStringLiteral("Todos os controles foram respondidos");
    }
    void diligencia() { compara(); }

    void fornecedores_data()
    {
        colunas();
        // Titles, empty-state messages and error prefixes for the suppliers and contracts screens.
        QTest::newRow("TITULO_CADASTRO")
            << TextosFornecedores::TITULO_CADASTRO << QStringLiteral("CADASTRO DE TERCEIROS / OPERADORES");
        QTest::newRow("TITULO_DETALHE")
            << TextosFornecedores::TITULO_DETALHE << QStringLiteral("DETALHE DO FORNECEDOR");
        QTest::newRow("TITULO_CONTRATO")
            << TextosFornecedores::TITULO_CONTRATO << QStringLiteral("DETALHE DO CONTRATO");
        QTest::newRow("QUEM_CONTRATO")
            << TextosFornecedores::QUEM_CONTRATO << QStringLiteral("Responsável pelo Contrato");
        // EMAIL_INVALIDO is also the message the e-mail rows of checagens expect, for suppliers
        // and contracts alike.
        QTest::newRow("EMAIL_INVALIDO")
            << TextosFornecedores::EMAIL_INVALIDO << QStringLiteral("E-mail do Responsável Legal Inválido");
        QTest::newRow("TABELA_VAZIA")
            << TextosFornecedores::TABELA_VAZIA << QStringLiteral("A tabela de fornecedores está vazia");
        QTest::newRow("SEM_FORNECEDOR")
            << TextosFornecedores::SEM_FORNECEDOR << QStringLiteral("Não há fornecedor cadastrado");
        QTest::newRow("SEM_CONTRATO")
            << TextosFornecedores::SEM_CONTRATO << QStringLiteral("Não há contrato criado");
        QTest::newRow("PERGUNTA_EXCLUIR")
            << TextosFornecedores::PERGUNTA_EXCLUIR
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão "
                              "causará a perda total das lançamentos vinculadss");
        // Both ERRO_ prefixes end in ": ", and the rows keep the trailing space.
        QTest::newRow("ERRO_SALVAR_FORNECEDOR") << TextosFornecedores::ERRO_SALVAR_FORNECEDOR
                                                << QStringLiteral("Erro ao Cadastrar Novo Fornecedor: ");
        QTest::newRow("ERRO_SALVAR_CONTRATO")
            << TextosFornecedores::ERRO_SALVAR_CONTRATO << QStringLiteral("Erro ao Salvar Contrato: ");
        // The same sentence the results dashboard's radar copy button shows in its test.
        QTest::newRow("IMAGEM_COPIADA") << TextosFornecedores::IMAGEM_COPIADA
                                        << QStringLiteral("Imagem copiada para a área de transferência!");
        // The LOG_ constants are pinned the same way as the messages.
        QTest::newRow("LOG_ENTRADA_CADASTRO")
            << TextosFornecedores::LOG_ENTRADA_CADASTRO << QStringLiteral("Entradada no cadastro");
        QTest::newRow("LOG_SAIDA_CADASTRO")
            << TextosFornecedores::LOG_SAIDA_CADASTRO << QStringLiteral("Saída");
        QTest::newRow("LOG_SAIDA_DETALHE")
            << TextosFornecedores::LOG_SAIDA_DETALHE << QStringLiteral("Saiu dos Cenários de Diagnósticos");
    }
    void fornecedores() { compara(); }

    // The document and e-mail checks build their messages from the texts above.
    void checagens_data()
    {
        // These rows call the check functions while the table is built, so each row holds the
        // mensagem they return. The shared compara then checks it like any constant.
        colunas();
        // A 3-character document with no e-mail expects the message naming both CNPJ and CPF.
        QTest::newRow("length") << Fornecedores::ChecarFornecedor(QStringLiteral("123"), {}).mensagem
                                << QStringLiteral("CNPJ / CPF do Fornecedor Inválido");
        // An 11-digit input expects the CPF message and a 14-digit one the CNPJ message. Both
        // digit strings must be rejected for any message to appear.
        QTest::newRow("CPF") << Fornecedores::ChecarFornecedor(QStringLiteral("12345678900"), {}).mensagem
                             << QStringLiteral("CPF do Fornecedor Inválido");
        QTest::newRow("CNPJ") << Fornecedores::ChecarFornecedor(QStringLiteral("11222333000100"), {}).mensagem
                              << QStringLiteral("CNPJ do Fornecedor Inválido");
        // With its dots and dash this input is 14 characters long, and the row expects the CNPJ
        // message for it, not the CPF one.
        QTest::newRow("punctuated CPF")
            << Fornecedores::ChecarFornecedor(QStringLiteral("123.456.789-09"), {}).mensagem
            << QStringLiteral("CNPJ do Fornecedor Inválido");
        // An empty document with an e-mail lacking "@" expects the e-mail message. With an empty
        // document the returned mensagem is therefore the e-mail one.
        QTest::newRow("e-mail") << Fornecedores::ChecarFornecedor({}, QStringLiteral("sem-arroba")).mensagem
                                << QStringLiteral("E-mail do Responsável Legal Inválido");
        // ChecarContrato's CPF message names the person responsible for the contract. Its e-mail
        // row expects the same wording as the supplier check.
        QTest::newRow("contract CPF")
            << Fornecedores::ChecarContrato(QStringLiteral("12345678900"), {}).mensagem
            << QStringLiteral("CPF do Responsável pelo Contrato Inválido");
        QTest::newRow("contract e-mail")
            << Fornecedores::ChecarContrato({}, QStringLiteral("sem-arroba")).mensagem
            << QStringLiteral("E-mail do Responsável Legal Inválido");
    }
    // Runs once for each of the seven check rows.
    void checagens() { compara(); }

    void modelos_data()
    {
        colunas();
        // This row's text comes from TextoPerguntaExclusao with PerguntaExclusao::Vinculados, not
        // from a TextosModelos constant.
        QTest::newRow("PERGUNTA_EXCLUIR")
            << TextoPerguntaExclusao(PerguntaExclusao::Vinculados)
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão "
                              "causará a perda total das lançamentos vinculados");
        QTest::newRow("PERGUNTA_DUPLICAR")
            << TextosModelos::PERGUNTA_DUPLICAR
            << QStringLiteral("ATENÇÃO! \rDeseja fazer uma DUPLICAR deste MODELO?");
        QTest::newRow("DUPLICACAO_FINALIZADA")
            << TextosModelos::DUPLICACAO_FINALIZADA << QStringLiteral("Duplicação Finalizada");
        // SUFIXO_COPIA starts with a space and PREFIXO_IMPORTADO ends with one, and both rows keep
        // those spaces.
        QTest::newRow("SUFIXO_COPIA") << TextosModelos::SUFIXO_COPIA << QStringLiteral(" (cópia)");
        QTest::newRow("PREFIXO_IMPORTADO") << TextosModelos::PREFIXO_IMPORTADO << QStringLiteral("Import: ");
        QTest::newRow("EXPORTACAO_CONCLUIDA")
            << TextosModelos::EXPORTACAO_CONCLUIDA
            << QStringLiteral("Exportação do Modelo de Diagnóstico Concluída");
        QTest::newRow("EXPORTACAO_CANCELADA")
            << TextosModelos::EXPORTACAO_CANCELADA
            << QStringLiteral("Exportação do Modelo de Diagnóstico Cancelada");
        QTest::newRow("IMPORTACAO_CONCLUIDA")
            << TextosModelos::IMPORTACAO_CONCLUIDA
            << QStringLiteral("Importação do Modelo de Diagnóstico Concluída");
        QTest::newRow("ERRO_IMPORTAR_MODELO")
            << TextosModelos::ERRO_IMPORTAR_MODELO << QStringLiteral("Erro ao Importar Modelo Diagnóstico: ");
        QTest::newRow("ERRO_IMPORTAR_AREA")
            << TextosModelos::ERRO_IMPORTAR_AREA << QStringLiteral("Erro ao Importar Área de Atenção: ");
        QTest::newRow("ERRO_IMPORTAR_CONTROLES")
            << TextosModelos::ERRO_IMPORTAR_CONTROLES << QStringLiteral("Erro ao Importar Controles: ");
        // The extension is pinned with its leading dot.
        QTest::newRow("EXTENSAO_ARQUIVO") << TextosModelos::EXTENSAO_ARQUIVO << QStringLiteral(".wmq");
        QTest::newRow("LEGENDA_SUGESTAO_AREAS")
            << TextosModelos::LEGENDA_SUGESTAO_AREAS << QStringLiteral("Sugestão para áreas de atenção");
        QTest::newRow("LEGENDA_CONTROLE")
            << TextosModelos::LEGENDA_CONTROLE << QStringLiteral("Diagnóstico de Maturidade");
        QTest::newRow("AJUDA_TITULO") << TextosModelos::AJUDA_TITULO << QStringLiteral("O que é isso?");
        QTest::newRow("LISTAGEM_TITULO")
            << TextosModelos::LISTAGEM_TITULO << QStringLiteral("LISTAGEM DE MODELOS DE DIAGNÓSTICO");
        QTest::newRow("LISTAGEM_PROGRAMA")
            << TextosModelos::LISTAGEM_PROGRAMA << QStringLiteral("PROGRAMA DE ADEQUAÇÃO E SUSTENTAÇÃO");
        QTest::newRow("LISTAGEM_SUGESTAO")
            << TextosModelos::LISTAGEM_SUGESTAO << QStringLiteral("SUGESTÃO PARA UM PLANO DE AÇÃO");
    }
    void modelos() { compara(); }

    void planoDiagnostico_data()
    {
        colunas();
        // Plan statuses: ABERTO, ANDAMENTO, CONCLUÍDO and, further down, INDEFINIDO.
        QTest::newRow("ABERTO") << TextosPlanoDiagnostico::ABERTO << QStringLiteral("ABERTO");
        QTest::newRow("ANDAMENTO") << TextosPlanoDiagnostico::ANDAMENTO << QStringLiteral("ANDAMENTO");
        QTest::newRow("CONCLUIDO") << TextosPlanoDiagnostico::CONCLUIDO << QStringLiteral("CONCLUÍDO");
        QTest::newRow("CAPTION_PLANO") << TextosPlanoDiagnostico::CAPTION_PLANO
                                       << QStringLiteral("Diagnóstico de Maturidade: PLANO DE AÇÃO");
        QTest::newRow("INDEFINIDO") << TextosPlanoDiagnostico::INDEFINIDO << QStringLiteral("INDEFINIDO");
        // Holds the same sentence as the diagnostics' and respondents' ERRO_SALVAR_RESPOSTA. Three
        // rows pin it, one per header.
        QTest::newRow("ERRO_SALVAR") << TextosPlanoDiagnostico::ERRO_SALVAR
                                     << QStringLiteral("Erro ao Salvar Resposta do Diagnóstico: ");
        QTest::newRow("CAPTION_MONITOR") << TextosPlanoDiagnostico::CAPTION_MONITOR
                                         << QStringLiteral("Diagnóstico: MONITOR DO PLANO DE AÇÃO");
        QTest::newRow("SEM_PLANO_FILTRO") << TextosPlanoDiagnostico::SEM_PLANO_FILTRO
                                          << QStringLiteral("Não há plano de ação para este filtro");
        QTest::newRow("LIMITE_ANTES_INICIO")
            << TextosPlanoDiagnostico::LIMITE_ANTES_INICIO
            << QStringLiteral("A data limite não pode ser menor que a data de início da atividade");
        QTest::newRow("TITULO_RELATORIO")
            << TextosPlanoDiagnostico::TITULO_RELATORIO << QStringLiteral("LISTAGEM GERAL TESTES");
    }
    void planoDiagnostico() { compara(); }

    void respondentes_data()
    {
        colunas();
        // Respondent statuses repeat the diagnostics' words but have rows of their own.
        QTest::newRow("CONCLUIDO") << TextosRespondentes::CONCLUIDO << QStringLiteral("CONCLUÍDO");
        QTest::newRow("ABERTO") << TextosRespondentes::ABERTO << QStringLiteral("ABERTO");
        QTest::newRow("SEM_DATA_CRIACAO") << TextosRespondentes::SEM_DATA_CRIACAO
                                          << QStringLiteral("Data de Cadastro de Respondente Obrigatória");
        QTest::newRow("SEM_DATA_LIMITE")
            << TextosRespondentes::SEM_DATA_LIMITE
            << QStringLiteral("Data de Limite para Responder o Questionário Obrigatória");
        // Compares the due date with the registration date, where the diagnostics'
        // DATA_LIMITE_PASSADA compares it with today.
        QTest::newRow("LIMITE_ANTES_CRIACAO")
            << TextosRespondentes::LIMITE_ANTES_CRIACAO
            << QStringLiteral("A data limite é anterior à data do cadastro");
        QTest::newRow("SEM_PESSOA") << TextosRespondentes::SEM_PESSOA
                                    << QStringLiteral("Selecione uma pessoa para responder o questionário");
        QTest::newRow("ERRO_CADASTRAR")
            << TextosRespondentes::ERRO_CADASTRAR << QStringLiteral("Erro ao Cadastrar Novo Respondente: ");
        QTest::newRow("PERGUNTA_EXCLUIR")
            << TextosRespondentes::PERGUNTA_EXCLUIR
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exclusão "
                              "causará a perda total das lançamentos vinculados");
        // The question has three \r-separated parts: the warning word, the e-mail notice and the
        // prompt.
        QTest::newRow("PERGUNTA_REENVIAR")
            << TextosRespondentes::PERGUNTA_REENVIAR
            << QStringLiteral(
                   "ATENÇÃO! \rVocê enviará um e-mail com o formulário de resposta.\rDeseja continuar?");
        QTest::newRow("OPERACAO_ABORTADA")
            << TextosRespondentes::OPERACAO_ABORTADA << QStringLiteral("Operação abortada...");
        QTest::newRow("FINALIZADO_NAO_ABRE")
            << TextosRespondentes::FINALIZADO_NAO_ABRE
            << QStringLiteral("ATENÇÃO! \rO  Questionário foi totalmente respondido e finalizado.\rSe for "
                              "necessário alguma alteração, solicite ao ADMINISTRADOR do sistema.");
        QTest::newRow("SENHA_INVALIDA")
            << TextosRespondentes::SENHA_INVALIDA << QStringLiteral("Senha Inválida");
        QTest::newRow("ASSUNTO") << TextosRespondentes::ASSUNTO
                                 << QStringLiteral("Participação no Diagnóstico de Maturidade");
        QTest::newRow("ENVIO_SUCESSO")
            << TextosRespondentes::ENVIO_SUCESSO << QStringLiteral("Diagnóstico enviado com sucesso!");
        // Error prefixes such as this one end in ": ", and the rows keep the trailing space.
        QTest::newRow("ERRO_ENVIO") << TextosRespondentes::ERRO_ENVIO
                                    << QStringLiteral("Erro ao enviar o diagnóstico: ");
        QTest::newRow("ERRO_SALVAR_RESPOSTA") << TextosRespondentes::ERRO_SALVAR_RESPOSTA
                                              << QStringLiteral("Erro ao Salvar Resposta do Diagnóstico: ");
        QTest::newRow("IMPORTACAO_CANCELADA") << TextosRespondentes::IMPORTACAO_CANCELADA
                                              << QStringLiteral("Importação do questionário cancelada");
        QTest::newRow("IMPORTACAO_CONCLUIDA") << TextosRespondentes::IMPORTACAO_CONCLUIDA
                                              << QStringLiteral("Importação do questionário concluída");
        QTest::newRow("TODOS_RESPONDIDOS_LISTA") << TextosRespondentes::TODOS_RESPONDIDOS_LISTA
                                                 << QStringLiteral("Todos os Controles foram Respondidos");
        QTest::newRow("TODOS_RESPONDIDOS_DIALOGO") << TextosRespondentes::TODOS_RESPONDIDOS_DIALOGO
                                                   << QStringLiteral("Todos os controles foram respondidos");
        QTest::newRow("NAO_FINALIZA") << TextosRespondentes::NAO_FINALIZA
                                      << QStringLiteral("ATENÇÃO! \rO  Questionário não foi totalmente "
                                                        "respondido.\rA Finalização não pode ser concluída.");
        // The text holds "\r \r" before its last sentence, a line made of one space, and the
        // comparison keeps it.
        QTest::newRow("PERGUNTA_FINALIZAR")
            << TextosRespondentes::PERGUNTA_FINALIZAR
            << QStringLiteral("ATENÇÃO! \rAo Finalizar esse Procedimento, não haverá possibilidade de "
                              "alterações.\rSe for necessário alguma alteração, solicite ao ADMINISTRADOR do "
                              "sistema.\r \rPara confirmar clique em OK.");
        QTest::newRow("PERGUNTA_ATUALIZAR")
            << TextosRespondentes::PERGUNTA_ATUALIZAR
            << QStringLiteral("ATENÇÃO! \rO questionário não foi totalmente respondido.\rVocê poderá refazer "
                              "a atualização do questionário.\rDeseja atualizar assim mesmo?");
        // Worded differently from TextosFornecedores::IMAGEM_COPIADA, so each keeps its own row.
        QTest::newRow("COPIADO") << TextosRespondentes::COPIADO
                                 << QStringLiteral("Copiado para Área de Transferência");
    }
    void respondentes() { compara(); }
};

// QTEST_APPLESS_MAIN builds no application object. The constants and both check functions are
// therefore used without one.
QTEST_APPLESS_MAIN(TestTextosAvaliacoes)
#include "tst_textosavaliacoes.moc"
