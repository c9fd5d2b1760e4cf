// The implementation plan's delete question, word for word: a changed text
// fails here before it reaches a user.

#include <QTest>

#include "PlanoMGI.h"

class TestTextosImplantacao : public QObject
{
    Q_OBJECT

private slots:
    void perguntaExclusao()
    {
        QCOMPARE(
            kPerguntaExclusaoMGI,
            QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão "
                           "causará a perda total das lançamentos vinculadss"));
    }
};

QTEST_APPLESS_MAIN(TestTextosImplantacao)
#include "tst_textosimplantacao.moc"
