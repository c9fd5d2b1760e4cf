// The data-mapping window's texts, word for word: a changed constant fails here
// before it reaches a user.

#include <QTest>

#include "MapeamentoDados.h"

// Checks the TextosMapeamento constants against their exact wording. The constants are reached
// through the mapping window's header.
class TestTextosMapeamento : public QObject
{
    Q_OBJECT

private slots:
    // Supplies the rows that textos runs once each, one per constant.
    void textos_data()
    {
        // Each row pushes two QString values, constant first and expected literal second.
        QTest::addColumn<QString>("constante");
        QTest::addColumn<QString>("literal");
        QTest::newRow("TITULO") << TextosMapeamento::TITULO
                                << QStringLiteral(
                                       "Inventário das Atividades de Tratamento: MAPEAMENTO DE DADOS");
        QTest::newRow("CABECALHO") << TextosMapeamento::CABECALHO << QStringLiteral("MAPEAMENTO DE DADOS");
        QTest::newRow("PERGUNTA_PADRAO")
            << TextosMapeamento::PERGUNTA_PADRAO << QStringLiteral("CLASSIFICAÇÃO DO DADO");
        QTest::newRow("NOME_ITEM_OBRIGATORIO") << TextosMapeamento::NOME_ITEM_OBRIGATORIO
                                               << QStringLiteral("Você precisa preencher o nome do item");
        QTest::newRow("SUBGRUPO_OBRIGATORIO")
            << TextosMapeamento::SUBGRUPO_OBRIGATORIO << QStringLiteral("Selecione a Classificação do Item");
        QTest::newRow("ERRO_INCLUIR")
            << TextosMapeamento::ERRO_INCLUIR << QStringLiteral("Erro ao Incluir Item no Mapeamento: ");
        QTest::newRow("ERRO_REMOVER")
            << TextosMapeamento::ERRO_REMOVER << QStringLiteral("Erro ao Remover Item do Mapeamento: ");
        QTest::newRow("ERRO_SALVAR_DETALHE") << TextosMapeamento::ERRO_SALVAR_DETALHE
                                             << QStringLiteral("Erro ao Salvar o Detalhamento do Item: ");
        // "5W2H" is part of the literal in this prefix and the next one.
        QTest::newRow("ERRO_SALVAR_ITEM")
            << TextosMapeamento::ERRO_SALVAR_ITEM << QStringLiteral("Erro ao Salvar Item 5W2H: ");
        QTest::newRow("ERRO_ORDEM") << TextosMapeamento::ERRO_ORDEM
                                    << QStringLiteral("Erro ao Reordenar os Itens 5W2H: ");
        // The same wording as TextosAtividades::TITULO_ATIVIDADE, including the space before the
        // colon. This row checks only the mapping copy.
        QTest::newRow("TITULO_CONSULTA")
            << TextosMapeamento::TITULO_CONSULTA << QStringLiteral("ATIVIDADE : ");
    }

    // Runs once per row with that row's two values.
    void textos()
    {
        QFETCH(QString, constante);
        QFETCH(QString, literal);
        // A mismatch prints both strings and the row name and fails only this row.
        QCOMPARE(constante, literal);
    }
};

// Builds main without creating a QApplication.
QTEST_APPLESS_MAIN(TestTextosMapeamento)
#include "tst_textosmapeamento.moc"
