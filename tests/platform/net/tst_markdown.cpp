// Markdown marks removed from assistant answers, rule by rule.

#include "Markdown.h"

#include <QTest>

class TestMarkdown : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
};

void TestMarkdown::rules_data()
{
    // Selects the function under test: true runs Markdown::removeMarksBeforeHyphen, false runs
    // Markdown::removeEmphasisAndHeadings.
    QTest::addColumn<bool>("beforeHyphen");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Every run of asterisks and of number signs goes; blanks after them stay.
    QTest::newRow("bold, heading, numbered line")
        << false << QStringLiteral("**negrito**\n## Título\n1. Item um")
        << QStringLiteral("negrito\n Título\n1. Item um");
    // Runs of one, two or three asterisks all go whole, so "***b***" becomes "b"; the list hyphen
    // has no marks before it and stays.
    QTest::newRow("italic and list hyphen")
        << false << QStringLiteral("- item *a* e ***b***") << QStringLiteral("- item a e b");
    // Number signs go wherever they stand, even inside a word, so "C#" becomes "C". The trailing
    // "####" run goes but the blank before it stays, leaving the output ending in a space.
    QTest::newRow("number sign inside a word")
        << false << QStringLiteral("C# e #tag ####") << QStringLiteral("C e tag ");
    QTest::newRow("accents survive") << false << QStringLiteral("**Ação** ção") << QStringLiteral("Ação ção");
    // In this mode the hyphen after a removed run is kept; compare the same input under the hyphen
    // rule below.
    QTest::newRow("hyphen after stars stays")
        << false << QStringLiteral("**- NOME = finalidade") << QStringLiteral("- NOME = finalidade");
    // A null input comes back as a null string.
    QTest::newRow("empty") << false << QString() << QString();

    // Only a run directly followed by a hyphen goes, with the hyphen.
    QTest::newRow("stars and hyphen at line start")
        << true << QStringLiteral("**- NOME = finalidade") << QStringLiteral(" NOME = finalidade");
    // No run is followed directly by a hyphen here, so the text comes back unchanged, bold marks
    // included.
    QTest::newRow("bold name kept") << true << QStringLiteral("**NOME** = finalidade")
                                    << QStringLiteral("**NOME** = finalidade");
    QTest::newRow("hashes and hyphen")
        << true << QStringLiteral("##- NOME\n## OUTRO") << QStringLiteral(" NOME\n## OUTRO");
    // Only the leading "*" touches the hyphen, so "*-" goes and the second "*" stays. The hyphen
    // in "b-c" follows a letter, and "#x" has no hyphen after it.
    QTest::newRow("only the run before the hyphen")
        << true << QStringLiteral("*-* a = b-c #x") << QStringLiteral("* a = b-c #x");
    // Only the "#" run directly before the hyphen goes with it; the "*" before that run is a
    // separate run and stays, giving "* x".
    QTest::newRow("stars removed before hashes") << true << QStringLiteral("*#- x") << QStringLiteral("* x");
}

void TestMarkdown::rules()
{
    QFETCH(bool, beforeHyphen);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString out =
        beforeHyphen ? Markdown::removeMarksBeforeHyphen(input) : Markdown::removeEmphasisAndHeadings(input);
    QCOMPARE(out, expected);
}

QTEST_GUILESS_MAIN(TestMarkdown)
#include "tst_markdown.moc"
