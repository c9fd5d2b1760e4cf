// The action plans' texts, word for word: a changed constant fails here before
// it reaches a user.

#include <QTest>

#include "TextosPlanos.h"

// Checks string constants only, so no widgets and no event loop are involved.
class TestTextosPlanos : public QObject
{
    Q_OBJECT

private slots:
    // One row per text, named after its constant so a failure names it; constante holds the value
    // the program uses, literal the exact characters expected.
    void textos_data()
    {
        // Both columns are QString, so the comparison is character by character, accents and case
        // included.
        QTest::addColumn<QString>("constante");
        QTest::addColumn<QString>("literal");
        // The three status words of an action.
        QTest::newRow("A_FAZER") << TextosPlanos::A_FAZER << QStringLiteral("A FAZER");
        QTest::newRow("FAZENDO") << TextosPlanos::FAZENDO << QStringLiteral("FAZENDO");
        QTest::newRow("CONCLUIDO") << TextosPlanos::CONCLUIDO << QStringLiteral("CONCLUIDO");
        // The two missing-responsible messages are separate constants with different spellings;
        // each row pins its own.
        QTest::newRow("SEM_RESPONSAVEL_PLANO")
            << TextosPlanos::SEM_RESPONSAVEL_PLANO
            << QStringLiteral("É necessário innformar um RESPONSÁVEL para a ação");
        QTest::newRow("SEM_RESPONSAVEL_MONITOR")
            << TextosPlanos::SEM_RESPONSAVEL_MONITOR
            << QStringLiteral("É necessário informar um RESPONSÁVEL para a ação");
        QTest::newRow("SEM_INICIO") << TextosPlanos::SEM_INICIO
                                    << QStringLiteral("A data de início da ação deve ser informada");
        QTest::newRow("SEM_LIMITE") << TextosPlanos::SEM_LIMITE
                                    << QStringLiteral("A data limite da ação deve ser informada");
        // The trailing space after the exclamation mark belongs to the literal, so trimming the
        // constant fails this row.
        QTest::newRow("LIMITE_ANTES_INICIO")
            << TextosPlanos::LIMITE_ANTES_INICIO
            << QStringLiteral("A data limite não pode ser menor que a data de inicio da atividade! ");
        QTest::newRow("SEM_CONCLUSAO")
            << TextosPlanos::SEM_CONCLUSAO << QStringLiteral("A data de conclusão deve informada");
        QTest::newRow("CONCLUSAO_ANTES_INICIO")
            << TextosPlanos::CONCLUSAO_ANTES_INICIO
            << QStringLiteral("A data de conclusão não pode ser menor que a data de início da atividade");
        QTest::newRow("SEM_ATIVIDADE")
            << TextosPlanos::SEM_ATIVIDADE << QStringLiteral("Escolha a Atividade de Tratamento da ação");
        // The lines are separated by carriage returns, which the comparison treats as ordinary
        // characters.
        QTest::newRow("PERGUNTA_EXCLUIR")
            << TextosPlanos::PERGUNTA_EXCLUIR
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão "
                              "causará a perda total das lançamentos vinculadss");
        // Messages ending in a colon and a space keep both; dropping either fails the row.
        QTest::newRow("ERRO_SALVAR_ACAO")
            << TextosPlanos::ERRO_SALVAR_ACAO << QStringLiteral("Erro ao Salvar a Ação do Plano: ");
        QTest::newRow("ERRO_EXCLUIR_ACAO")
            << TextosPlanos::ERRO_EXCLUIR_ACAO << QStringLiteral("Erro ao Excluir a Ação do Plano: ");
        QTest::newRow("ERRO_ABRIR") << TextosPlanos::ERRO_ABRIR
                                    << QStringLiteral("Erro ao abrir o Plano de Ação: ");
        QTest::newRow("CAPTION_PLANO")
            << TextosPlanos::CAPTION_PLANO << QStringLiteral("PLANO DE AÇÃO DO INVENTARIO");
        QTest::newRow("TITULO_PLANO")
            << TextosPlanos::TITULO_PLANO << QStringLiteral("PLANO DE AÇÃO DA ATIVIDADE");
        // The log prefixes end in a colon and space as well.
        QTest::newRow("LOG_DET_PROCESSO") << TextosPlanos::LOG_DET_PROCESSO << QStringLiteral("Processo: ");
        QTest::newRow("CAPTION_MONITOR")
            << TextosPlanos::CAPTION_MONITOR << QStringLiteral("Plano de Ação Inventário de Atividade");
        QTest::newRow("CABECALHO_MONITOR")
            << TextosPlanos::CABECALHO_MONITOR << QStringLiteral("MONITOR DO PLANO DE AÇÃO :");
        QTest::newRow("SEM_ACOES_RESPONSAVEL") << TextosPlanos::SEM_ACOES_RESPONSAVEL
                                               << QStringLiteral("Não existem ações para esse Responsável");
        QTest::newRow("LOG_DET_EXCLUIU_ACAO")
            << TextosPlanos::LOG_DET_EXCLUIU_ACAO << QStringLiteral("Excluiu Ação: ");
        QTest::newRow("DICA_ALTERAR")
            << TextosPlanos::DICA_ALTERAR << QStringLiteral("Abrir detalhes do plano de ação");
        QTest::newRow("DICA_EXCLUIR")
            << TextosPlanos::DICA_EXCLUIR << QStringLiteral("Excluir Ação do Plano");
        QTest::newRow("CAPTION_NOVA_ACAO")
            << TextosPlanos::CAPTION_NOVA_ACAO << QStringLiteral("Nova Ação da Atividade de Tratamento");
        QTest::newRow("ERRO_CADASTRAR")
            << TextosPlanos::ERRO_CADASTRAR << QStringLiteral("Erro ao Cadastrar Nova ação: ");
        QTest::newRow("SEM_EMAIL") << TextosPlanos::SEM_EMAIL
                                   << QStringLiteral("O E-mail do Responsável pela Ação deve ser cadastrado");
        QTest::newRow("ASSUNTO_EMAIL")
            << TextosPlanos::ASSUNTO_EMAIL << QStringLiteral("RELAÇÃO DAS SUAS ATIVIDADES DO PLANO DE AÇÃO");
        QTest::newRow("ENVIO_SUCESSO")
            << TextosPlanos::ENVIO_SUCESSO << QStringLiteral("Relatório enviado com sucesso!");
        QTest::newRow("ERRO_ENVIO") << TextosPlanos::ERRO_ENVIO
                                    << QStringLiteral("Erro ao enviar o Relatório: ");
        QTest::newRow("ERRO_PDF") << TextosPlanos::ERRO_PDF
                                  << QStringLiteral("Erro ao gerar o relatório para o e-mail: ");
        // The only row built by a function: the field name goes before the colon and the typed
        // text inside double quotes, written escaped in the literal.
        QTest::newRow("dataInvalida")
            << TextosPlanos::dataInvalida(QStringLiteral("Data Limite"), QStringLiteral("31/02/2025"))
            << QStringLiteral("Data Limite: \"31/02/2025\" não é uma data válida. Digite a data como "
                              "dd/mm/aaaa ou deixe o campo vazio.");
    }

    // Runs once for each row of textos_data.
    void textos()
    {
        QFETCH(QString, constante);
        QFETCH(QString, literal);
        // On a mismatch QCOMPARE prints both strings, showing which character differs.
        QCOMPARE(constante, literal);
    }
};

// No QApplication is created, since nothing here needs one.
QTEST_APPLESS_MAIN(TestTextosPlanos)
#include "tst_textosplanos.moc"
