// The texts of an activity's checklists, opinions, evidence and process flow,
// word for word: a changed constant fails here before it reaches a user.

#include <QTest>

#include "TextosAvaliacaoAtividade.h"

// Each row pairs a TextosAvaliacao constant, for the checklists, opinions, evidence and process
// flow, with the exact text it must hold. The row name repeats the constant's name.
class TestTextosAvaliacao : public QObject
{
    Q_OBJECT

private slots:
    // Supplies the rows that textos runs once each. The _data suffix is what links the two slots.
    void textos_data()
    {
        // Every row must push exactly two QString values in column order. A value of another type
        // aborts the run.
        QTest::addColumn<QString>("constante");
        QTest::addColumn<QString>("literal");
        // Accents and capitals are compared as exact characters, so the header must keep these
        // literals unchanged.
        QTest::newRow("TITULO_PRINCIPIOS") << TextosAvaliacao::TITULO_PRINCIPIOS
                                           << QStringLiteral("PRINCÍPIOS DE TRATAMENTO DE DADOS PESSOAIS");
        QTest::newRow("EXCLUIR_PRINCIPIOS")
            << TextosAvaliacao::EXCLUIR_PRINCIPIOS << QStringLiteral("Excluir Todos os Princípios");
        QTest::newRow("DICA_EXCLUIR_PRINCIPIO")
            << TextosAvaliacao::DICA_EXCLUIR_PRINCIPIO << QStringLiteral("Excluir princípio");
        QTest::newRow("DICA_EDITAR_PRINCIPIO")
            << TextosAvaliacao::DICA_EDITAR_PRINCIPIO << QStringLiteral("Editar avaliação do princípio");
        // Error prefixes end in ": ", and those two characters are compared like the rest.
        QTest::newRow("ERRO_PRINCIPIOS") << TextosAvaliacao::ERRO_PRINCIPIOS
                                         << QStringLiteral("Erro ao Salvar os Princípios da Atividade: ");
        QTest::newRow("TITULO_DIREITOS")
            << TextosAvaliacao::TITULO_DIREITOS
            << QStringLiteral("COMO O AGENTE DE TRATAMENTO E OS DIREITOS DO TITULAR DE DADOS");
        QTest::newRow("EXCLUIR_DIREITOS")
            << TextosAvaliacao::EXCLUIR_DIREITOS << QStringLiteral("Excluir Todos os Direitos do Titular");
        QTest::newRow("DETALHE_DIREITO")
            << TextosAvaliacao::DETALHE_DIREITO
            << QStringLiteral("Detalhamento sobre o atendimento ao direito di titular");
        QTest::newRow("DICA_EXCLUIR_DIREITO")
            << TextosAvaliacao::DICA_EXCLUIR_DIREITO << QStringLiteral("Excluir direito do titular");
        QTest::newRow("DICA_EDITAR_DIREITO") << TextosAvaliacao::DICA_EDITAR_DIREITO
                                             << QStringLiteral("Editar avaliação do direito do titular");
        QTest::newRow("ERRO_DIREITOS")
            << TextosAvaliacao::ERRO_DIREITOS
            << QStringLiteral("Erro ao Salvar os Direitos do Titular da Atividade: ");
        // The caption has no accent while TITULO_JURIDICO has one, and both forms are pinned
        // exactly. Changing either spelling fails its row, and the same holds for the technical
        // pair below.
        QTest::newRow("CAPTION_JURIDICO")
            << TextosAvaliacao::CAPTION_JURIDICO << QStringLiteral("Parecer Juridico");
        QTest::newRow("TITULO_JURIDICO")
            << TextosAvaliacao::TITULO_JURIDICO << QStringLiteral("PARECER JURÍDICO");
        QTest::newRow("RESPONSAVEL_JURIDICO")
            << TextosAvaliacao::RESPONSAVEL_JURIDICO << QStringLiteral("Responsável pelo Parecer Jurídico");
        QTest::newRow("CAPTION_TECNICO")
            << TextosAvaliacao::CAPTION_TECNICO << QStringLiteral("Parecer Tecnico");
        QTest::newRow("TITULO_TECNICO")
            << TextosAvaliacao::TITULO_TECNICO << QStringLiteral("PARECER TÉCNICO");
        QTest::newRow("RESPONSAVEL_TECNICO")
            << TextosAvaliacao::RESPONSAVEL_TECNICO << QStringLiteral("Responsável pelo Parecer Técnico");
        QTest::newRow("ERRO_PARECER")
            << TextosAvaliacao::ERRO_PARECER << QStringLiteral("Erro ao Salvar o Parecer da Atividade: ");
        QTest::newRow("ERRO_MEMBROS")
            << TextosAvaliacao::ERRO_MEMBROS << QStringLiteral("Erro ao abrir o Grupo de Apoio: ");
        QTest::newRow("LOG_EVIDENCIAS")
            << TextosAvaliacao::LOG_EVIDENCIAS << QStringLiteral("CADASTRO EVIDÊNCIAS");
        QTest::newRow("LOG_EVIDENCIAS_DETALHE")
            << TextosAvaliacao::LOG_EVIDENCIAS_DETALHE << QStringLiteral("Evidências do Inventário");
        QTest::newRow("PROMPT_LINK") << TextosAvaliacao::PROMPT_LINK
                                     << QStringLiteral("Copie e cole aqui o link de sua evidência");
        QTest::newRow("SEM_ANEXO") << TextosAvaliacao::SEM_ANEXO
                                   << QStringLiteral("Não há anexo adicionado neste registro");
        // A Qt file-dialog filter: the label comes first and the pattern list sits in parentheses.
        // "(*)" matches every file.
        QTest::newRow("FILTRO_ANEXO") << TextosAvaliacao::FILTRO_ANEXO << QStringLiteral("Todos (*)");
        // The dialog parses the parenthesised patterns, so the test pins both extensions as well
        // as the label. Dropping *.jpeg fails the row.
        QTest::newRow("FILTRO_DIAGRAMA")
            << TextosAvaliacao::FILTRO_DIAGRAMA << QStringLiteral("Arquivos de Imagens JPEG (*.jpg *.jpeg)");
        QTest::newRow("ERRO_PASSO") << TextosAvaliacao::ERRO_PASSO
                                    << QStringLiteral("Erro ao Salvar o Fluxo do Processo: ");
        QTest::newRow("ERRO_EXCLUIR_PASSO")
            << TextosAvaliacao::ERRO_EXCLUIR_PASSO << QStringLiteral("Erro ao Excluir o Fluxo do Processo: ");
        QTest::newRow("ERRO_MOVER_PASSO")
            << TextosAvaliacao::ERRO_MOVER_PASSO << QStringLiteral("Erro ao Mover o Fluxo do Processo: ");
        QTest::newRow("ERRO_DIAGRAMA")
            << TextosAvaliacao::ERRO_DIAGRAMA << QStringLiteral("Erro ao Salvar o Diagrama da Atividade: ");
    }

    // Runs once per row from textos_data. A mismatch prints both strings and the row name.
    void textos()
    {
        QFETCH(QString, constante);
        QFETCH(QString, literal);
        // Fails only the current row, so the other rows still run.
        QCOMPARE(constante, literal);
    }
};

// Builds main without a QApplication, so the constants are read with no application object.
QTEST_APPLESS_MAIN(TestTextosAvaliacao)
#include "tst_textosavaliacao.moc"
