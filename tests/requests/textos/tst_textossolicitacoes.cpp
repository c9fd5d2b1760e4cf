// The request log's marks and the subjects of the request e-mails, word for
// word: a changed text fails here before it reaches a data subject.

#include <QTest>

#include "EmailSolicitacao.h"
#include "LogSolicitacao.h"

// Each row pairs a text the program builds with the exact literal it must equal, accents included,
// and one comparison slot checks them all.
class TestTextosSolicitacoes : public QObject
{
    Q_OBJECT

private slots:
    void textos_data()
    {
        QTest::addColumn<QString>("constante");
        QTest::addColumn<QString>("literal");
        using EmailSolicitacao::Assunto;
        using M = EmailSolicitacao::Mensagem;
        // Any protocol value works here; the subjects that carry one append it after ID-.
        const QString protocolo = QStringLiteral("202603100001");
        QTest::newRow("FIM") << LogSolicitacao::FIM
                             << QStringLiteral("*******>>> FIM DO LOG <<<**************");
        QTest::newRow("ENCERRAMENTO")
            << LogSolicitacao::ENCERRAMENTO << QStringLiteral("ENCERRAMENTO DAS TRANSAÇÕES DA SOLICITAÇÃO");
        QTest::newRow("authentication")
            << Assunto(M::Autenticacao, protocolo)
            << QStringLiteral("SOLICITAÇÃO DE AUTENTICAÇÃO DO TITULAR: ID-") + protocolo;
        QTest::newRow("confirmation")
            << Assunto(M::Confirmacao, protocolo)
            << QStringLiteral("CONFIRMAÇÃO DA AUTENTICAÇÃO DO TITULAR: ID-") + protocolo;
        QTest::newRow("rejection") << Assunto(M::Rejeicao, protocolo)
                                   << QStringLiteral(
                                          "REJEIÇÃO DO ATENTIMENTO POR FALTA DE AUTENTICAÇÃO: ID-") +
                                          protocolo;
        QTest::newRow("extension") << Assunto(M::Prorrogacao, protocolo)
                                   << QStringLiteral(
                                          "PRORROGAÇÃO DO PRAZO PARA O ATENDIMENTO AO TITULAR: ID-") +
                                          protocolo;
        // The answer and log subjects are given the protocol but do not include it.
        QTest::newRow("answer") << Assunto(M::Resposta, protocolo)
                                << QStringLiteral("RESPOSTA À SOLICITAÇÃO DO TITULAR");
        QTest::newRow("log") << Assunto(M::Log, protocolo)
                             << QStringLiteral("RELATÓRIO DETALHADO DA SOLICITAÇÃO DO TITULAR");
    }

    void textos()
    {
        QFETCH(QString, constante);
        QFETCH(QString, literal);
        QCOMPARE(constante, literal);
    }
};

// No application object is created, since only strings are compared.
QTEST_APPLESS_MAIN(TestTextosSolicitacoes)
#include "tst_textossolicitacoes.moc"
