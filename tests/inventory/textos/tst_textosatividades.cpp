// The activity list's, editor's and new-activity dialog's texts, word for word:
// a changed constant fails here before it reaches a user.

#include <QTest>

#include "TextosAtividades.h"

// Each row pairs a TextosAtividades constant with the exact text that the list, the editor or the
// new-activity dialog must show. The row name repeats the constant's name, so a failure names the
// constant that changed.
class TestTextosAtividades : public QObject
{
    Q_OBJECT

private slots:
    // Supplies the rows that textos runs once each. QtTest links the two slots by the _data suffix
    // alone.
    void textos_data()
    {
        // Every row must push exactly two QString values, constant first and expected literal
        // second. A value of another type aborts the run.
        QTest::addColumn<QString>("constante");
        QTest::addColumn<QString>("literal");
        // The trailing colon and space belong to the expected text and are compared like any other
        // character.
        QTest::newRow("CABECALHO_LISTA") << TextosAtividades::CABECALHO_LISTA
                                         << QStringLiteral("LISTA DE ATIVIDADES DE TRATAMENTO DE DADOS: ");
        QTest::newRow("SEM_ATIVIDADE")
            << TextosAtividades::SEM_ATIVIDADE
            << QStringLiteral("ATENÇÃO\rNão há atividade de tratamento cadastrada.");
        // Each \r is a line break inside the message. Breaks, spaces and spelling are all compared
        // exactly as written.
        QTest::newRow("PERGUNTA_EXCLUIR_ATIVIDADE")
            << TextosAtividades::PERGUNTA_EXCLUIR_ATIVIDADE
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a esta Atividade de "
                              "Tratamento.\rA exlusão causará a perda total das lançamentos vinculadss");
        // The same words as TextosAreas::CAPTCHA_AREA_1. Each header's copy is checked only by its
        // own test, so changing one copy fails only that test.
        QTest::newRow("CAPTCHA_ATIVIDADE_1")
            << TextosAtividades::CAPTCHA_ATIVIDADE_1 << QStringLiteral("Você está solicitando a exclusão");
        QTest::newRow("CAPTCHA_ATIVIDADE_2") << TextosAtividades::CAPTCHA_ATIVIDADE_2
                                             << QStringLiteral("de uma ATIVIDADE DE TRATAMENTO INTEIRA");
        QTest::newRow("CAPTCHA_ATIVIDADE_3")
            << TextosAtividades::CAPTCHA_ATIVIDADE_3 << QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS");
        QTest::newRow("ERRO_EXCLUIR_ATIVIDADE")
            << TextosAtividades::ERRO_EXCLUIR_ATIVIDADE
            << QStringLiteral("Erro ao Excluir Atividade de Tratamento: ");
        QTest::newRow("ERRO_REORDENAR") << TextosAtividades::ERRO_REORDENAR
                                        << QStringLiteral("Erro ao Reordenar as Atividades de Tratamento: ");
        QTest::newRow("ERRO_ABRIR_LISTA")
            << TextosAtividades::ERRO_ABRIR_LISTA << QStringLiteral("Erro ao abrir a Lista de Atividades: ");
        QTest::newRow("ERRO_ABRIR_ATIVIDADE") << TextosAtividades::ERRO_ABRIR_ATIVIDADE
                                              << QStringLiteral("Erro ao abrir a Atividade de Tratamento: ");
        // The same literal as TextosAreas::SEM_PERMISSAO, checked here only against the activities
        // constant.
        QTest::newRow("SEM_PERMISSAO")
            << TextosAtividades::SEM_PERMISSAO << QStringLiteral("Não há permissão para esse usuário.");
        QTest::newRow("ATIVIDADE_NAO_ENCONTRADA")
            << TextosAtividades::ATIVIDADE_NAO_ENCONTRADA
            << QStringLiteral("A atividade de tratamento não foi encontrada (excluída por outro usuário?).");
        QTest::newRow("TITULO_REORDENAR") << TextosAtividades::TITULO_REORDENAR
                                          << QStringLiteral("Reorganizar as Atividades de Tratamento");
        QTest::newRow("DICA_EXCLUIR")
            << TextosAtividades::DICA_EXCLUIR
            << QStringLiteral(
                   "CUIDADO! Este procedimento excluirá todas as informações desta atividade de tratamento");
        // Equal to the literal TestTextosAreas expects for its GESTOR_AREA. A change to one
        // header's copy fails only its own row.
        QTest::newRow("GESTOR_AREA") << TextosAtividades::GESTOR_AREA << QStringLiteral("GESTOR DE ÁREA");
        QTest::newRow("CABECALHO_EDITOR")
            << TextosAtividades::CABECALHO_EDITOR
            << QStringLiteral("INVENTÁRIO DA ATIVIDADE DE TRATAMENTO DE DADOS PESSOAIS: ");
        // Two \r breaks make three lines, and the text ends with a trailing space that the
        // comparison keeps.
        QTest::newRow("SEM_PASTA_VERSOES")
            << TextosAtividades::SEM_PASTA_VERSOES
            << QStringLiteral("O Caminho de Destinho para Armazenar os LOGs das Versões do Inventário não "
                              "foi Configurado\rNão é possível gerar uma Cópia do Inventário\rAcesse a "
                              "Função de Configuração no Rodapé do Painel de Controle ");
        QTest::newRow("RESPONSAVEL_OBRIGATORIO")
            << TextosAtividades::RESPONSAVEL_OBRIGATORIO
            << QStringLiteral("Informe o nome do responsável pela atividade");
        QTest::newRow("NOME_OBRIGATORIO") << TextosAtividades::NOME_OBRIGATORIO
                                          << QStringLiteral("Informe o nome da Atividade de Tratamento");
        QTest::newRow("FINALIDADE_OBRIGATORIA")
            << TextosAtividades::FINALIDADE_OBRIGATORIA
            << QStringLiteral("Informe a Finalidade / Prpósito para o Tratamento da Atividade de Tratamento");
        QTest::newRow("ERRO_SALVAR_ATIVIDADE") << TextosAtividades::ERRO_SALVAR_ATIVIDADE
                                               << QStringLiteral("Erro ao Salvar Atividade de Tratamento: ");
        QTest::newRow("ANEXOS") << TextosAtividades::ANEXOS << QStringLiteral("Anexos - ");
        QTest::newRow("PLANO_ACAO") << TextosAtividades::PLANO_ACAO << QStringLiteral("Plano de Ação: ");
        QTest::newRow("DETALHAMENTO_ATIVIDADE")
            << TextosAtividades::DETALHAMENTO_ATIVIDADE << QStringLiteral("DETALHAMENTO DA ATIVIDADE");
        // The space before the colon is part of the expected text.
        QTest::newRow("TITULO_ATIVIDADE")
            << TextosAtividades::TITULO_ATIVIDADE << QStringLiteral("ATIVIDADE : ");
        // Differs from PROMPT_FINALIDADE only in the count, 500 here and 200 there. Swapping the
        // two constants therefore fails both rows.
        QTest::newRow("PROMPT_RESUMO_EDITOR")
            << TextosAtividades::PROMPT_RESUMO_EDITOR
            << QStringLiteral(
                   "Faça um resumo com 500 caracteres sobre a finalidade em se tratar dados pessoais de: ");
        QTest::newRow("ESCREVA_ARGUMENTO")
            << TextosAtividades::ESCREVA_ARGUMENTO << QStringLiteral("Escreva um argumento...");
        // The NOVO_ rows each start with "ATENÇÃO\r" followed by a space. Dropping that space
        // fails the row.
        QTest::newRow("NOVO_NOME_OBRIGATORIO")
            << TextosAtividades::NOVO_NOME_OBRIGATORIO
            << QStringLiteral("ATENÇÃO\r O nome da atividade deve ser Informada");
        QTest::newRow("NOVO_FINALIDADE_OBRIGATORIA")
            << TextosAtividades::NOVO_FINALIDADE_OBRIGATORIA
            << QStringLiteral("ATENÇÃO\r A finnalidade do tratamento deve ser Informada");
        QTest::newRow("NOVO_RESPONSAVEL_OBRIGATORIO")
            << TextosAtividades::NOVO_RESPONSAVEL_OBRIGATORIO
            << QStringLiteral("ATENÇÃO\r O Responsável pelatividade deve ser Informado");
        QTest::newRow("NOVO_REVISAO_OBRIGATORIA")
            << TextosAtividades::NOVO_REVISAO_OBRIGATORIA
            << QStringLiteral("ATENÇÃO\r COnfirme a data para a próxima revisão");
        QTest::newRow("ERRO_CADASTRAR_ATIVIDADE") << TextosAtividades::ERRO_CADASTRAR_ATIVIDADE
                                                  << QStringLiteral("Erro ao Cadastrar Nova Atividade: ");
        // The 200-character counterpart of PROMPT_RESUMO_EDITOR. Everything else in the two
        // prompts matches word for word, including the trailing space.
        QTest::newRow("PROMPT_FINALIDADE")
            << TextosAtividades::PROMPT_FINALIDADE
            << QStringLiteral(
                   "Faça um resumo com 200 caracteres sobre a finalidade em se tratar dados pessoais de: ");
        QTest::newRow("SEM_AREA") << TextosAtividades::SEM_AREA
                                  << QStringLiteral("Não há área de negócio selecionada.");
        // Each "\r\r" leaves an empty line between paragraphs. This text has two such pairs plus
        // single breaks, and every one of them is compared.
        QTest::newRow("PERGUNTA_MAPEAR")
            << TextosAtividades::PERGUNTA_MAPEAR
            << QStringLiteral("ATENÇÃO! \rEste procedimento fará todo o mapeamento de dados baseado nas "
                              "atividades anteriores desta área de negócio\r\rAo prosseguir, não será "
                              "possível reverter o processo\rSe precisar reverter o processo, EXCLUA A "
                              "ATIVIDADE e cadastre novamente.\r\rDeseja processguir?");
        QTest::newRow("ERRO_MAPEAR") << TextosAtividades::ERRO_MAPEAR
                                     << QStringLiteral("Erro ao Importar o Mapeamento da Área de Negócio: ");
    }

    // Runs once per row from textos_data with that row's two values.
    void textos()
    {
        // The fetched names must match the column strings exactly, or the test stops with an
        // error.
        QFETCH(QString, constante);
        QFETCH(QString, literal);
        // A mismatch prints both strings and the row name and ends only this row, so one run
        // reports every changed constant.
        QCOMPARE(constante, literal);
    }
};

// Builds main without a QApplication. The constants are read with no application object or event
// loop.
QTEST_APPLESS_MAIN(TestTextosAtividades)
#include "tst_textosatividades.moc"
