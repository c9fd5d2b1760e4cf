// The functional-area and business-area windows' texts, word for word: a changed
// constant fails here before it reaches a user.

#include <QTest>

#include "TextosAreas.h"

// Each row pairs a TextosAreas constant with the exact text it must hold. The row name repeats the
// constant's name, so a failure report names the constant that changed.
class TestTextosAreas : public QObject
{
    Q_OBJECT

private slots:
    // Supplies the rows that textos runs once each. QtTest links the two slots only through the
    // _data suffix, so renaming one of them alone breaks the link.
    void textos_data()
    {
        // Both columns hold QString, so every row must push exactly two QString values in this
        // order. A value of another type aborts the run.
        QTest::addColumn<QString>("constante");
        QTest::addColumn<QString>("literal");
        // QStringLiteral keeps the expected text as written, accents included, so the comparison
        // goes character by character against what a user would see.
        QTest::newRow("GERAL") << TextosAreas::GERAL << QStringLiteral("GERAL");
        QTest::newRow("GESTOR_AREA") << TextosAreas::GESTOR_AREA << QStringLiteral("GESTOR DE ÁREA");
        QTest::newRow("SEM_DEPARTAMENTO")
            << TextosAreas::SEM_DEPARTAMENTO << QStringLiteral("Não há DEPARTAMENTO criado");
        // The \r characters are part of the expected text. Each one breaks a line inside the
        // message, and adding, removing or moving one fails the row.
        QTest::newRow("PERGUNTA_EXCLUIR_DEPARTAMENTO")
            << TextosAreas::PERGUNTA_EXCLUIR_DEPARTAMENTO
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão "
                              "causará a perda total das lançamentos vinculadss");
        // The trailing colon and space are compared too. Every error prefix here ends in ": ", and
        // trimming it fails the row.
        QTest::newRow("ERRO_SALVAR_DEPARTAMENTO")
            << TextosAreas::ERRO_SALVAR_DEPARTAMENTO << QStringLiteral("Erro ao Salvar Departamento: ");
        QTest::newRow("CONSULTORIA") << TextosAreas::CONSULTORIA << QStringLiteral("CONSULTORIA");
        QTest::newRow("SEM_AREA") << TextosAreas::SEM_AREA
                                  << QStringLiteral("Não há áreas operacionais cadastrada");
        QTest::newRow("TITULO_OBRIGATORIO")
            << TextosAreas::TITULO_OBRIGATORIO
            << QStringLiteral("ATENÇÃO\r O Título da Área de Negócio deve ser Informado");
        QTest::newRow("DESCRICAO_OBRIGATORIA")
            << TextosAreas::DESCRICAO_OBRIGATORIA
            << QStringLiteral("ATENÇÃO\r A descrição da Área de Negócio deve ser Informada");
        QTest::newRow("RESPONSAVEL_OBRIGATORIO")
            << TextosAreas::RESPONSAVEL_OBRIGATORIO
            << QStringLiteral("ATENÇÃO\r O Responsável pelo Inventário / Mapeamento deve ser Informado");
        QTest::newRow("VALIDACAO_OBRIGATORIA")
            << TextosAreas::VALIDACAO_OBRIGATORIA
            << QStringLiteral("ATENÇÃO\rO Responsável pela Validação do Inventário deve ser Informado");
        QTest::newRow("ERRO_ATUALIZAR_BASE")
            << TextosAreas::ERRO_ATUALIZAR_BASE
            << QStringLiteral("Erro ao Atualizar Área da Base de Conhecimento: ");
        QTest::newRow("ERRO_CADASTRAR_BASE")
            << TextosAreas::ERRO_CADASTRAR_BASE
            << QStringLiteral("Erro ao Cadastrar Área da Base de Conhecimento: ");
        QTest::newRow("ERRO_CADASTRAR_AREA")
            << TextosAreas::ERRO_CADASTRAR_AREA << QStringLiteral("Erro ao Cadastrar Nova Área de Negócio: ");
        QTest::newRow("PERGUNTA_EXCLUIR_AREA")
            << TextosAreas::PERGUNTA_EXCLUIR_AREA
            << QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a esta Área de Negócio.\rA "
                              "exlusão causará a perda total das lançamentos vinculadss");
        QTest::newRow("CAPTCHA_AREA_1")
            << TextosAreas::CAPTCHA_AREA_1 << QStringLiteral("Você está solicitando a exclusão");
        QTest::newRow("CAPTCHA_AREA_2")
            << TextosAreas::CAPTCHA_AREA_2 << QStringLiteral("de uma ÁREA DE NEGÓCIOS INTEIRA");
        QTest::newRow("CAPTCHA_AREA_3")
            << TextosAreas::CAPTCHA_AREA_3 << QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS");
        QTest::newRow("TITULO_SENHA")
            << TextosAreas::TITULO_SENHA << QStringLiteral("SENHA DA ÁREA DE NEGÓCIO");
        QTest::newRow("NOVA_SENHA_CRIADA")
            << TextosAreas::NOVA_SENHA_CRIADA << QStringLiteral("NOVA SENHA CRIADA");
        QTest::newRow("SENHA_INVALIDA") << TextosAreas::SENHA_INVALIDA << QStringLiteral("Senha Inválida");
        // Two \r breaks split this message into three lines. The final period is part of the
        // compared text.
        QTest::newRow("SENHA_BLOQUEADA")
            << TextosAreas::SENHA_BLOQUEADA
            << QStringLiteral("ATENÇÃO\rO acesso a esta Área de Negócio foi bloqueado nesta sessão\rapós "
                              "cinco senhas inválidas seguidas.");
        // Text inside the parentheses is compared like the rest of the literal, so any change to
        // the names it lists must be made in both places.
        QTest::newRow("SEM_CHAVE_SIGILO")
            << TextosAreas::SEM_CHAVE_SIGILO
            << QStringLiteral(
                   "A chave de sigilo desta instalação não está configurada (seguranca/chave_sigilo ou "
                   "PRIVANTO_SEAL_KEY); a senha da área não pode ser gravada.");
        QTest::newRow("SENHA_NAO_ABRE")
            << TextosAreas::SENHA_NAO_ABRE
            << QStringLiteral("A senha da área não pôde ser aberta com a chave de sigilo desta instalação.");
        QTest::newRow("SEM_PERMISSAO")
            << TextosAreas::SEM_PERMISSAO << QStringLiteral("Não há permissão para esse usuário.");
        QTest::newRow("PERGUNTA_ENVIAR")
            << TextosAreas::PERGUNTA_ENVIAR
            << QStringLiteral("ATENÇÃO! \rVocê enviará um e-mail para os repondentes.\rEssa operação pode "
                              "levar alguns segundos...");
        QTest::newRow("ENVIO_ABORTADO")
            << TextosAreas::ENVIO_ABORTADO << QStringLiteral("Operação abortada...");
        // The space after the exclamation mark is kept by the comparison.
        QTest::newRow("ENVIO_SUCESSO")
            << TextosAreas::ENVIO_SUCESSO << QStringLiteral("Envio da Senha Efetuado com Sucesso! ");
        QTest::newRow("ASSUNTO_RESPONDENTE")
            << TextosAreas::ASSUNTO_RESPONDENTE << QStringLiteral("ORIENTAÇÕES.: ");
        QTest::newRow("LOG_EXCLUIU_AREA_NEGOCIO")
            << TextosAreas::LOG_EXCLUIU_AREA_NEGOCIO << QStringLiteral("EXCLUIU ÁREA DE NEGÓCIO");
        QTest::newRow("LOG_BLOQUEOU_AREA_NEGOCIO")
            << TextosAreas::LOG_BLOQUEOU_AREA_NEGOCIO << QStringLiteral("BLOQUEOU ÁREA DE NEGÓCIO");
    }

    // Runs once per row from textos_data and receives that row's two values.
    void textos()
    {
        // QFETCH declares a local variable named and typed after the column. The name must match
        // the column string exactly, or the test stops with an error.
        QFETCH(QString, constante);
        QFETCH(QString, literal);
        // On a mismatch QCOMPARE prints both strings with the row name and ends only this row. The
        // other rows still run, so one report lists every changed constant.
        QCOMPARE(constante, literal);
    }
};

// Builds main without creating a QApplication, so the constants must be readable with no
// application object or event loop.
QTEST_APPLESS_MAIN(TestTextosAreas)
#include "tst_textosareas.moc"
