// The workbook reader: what each kind of workbook's cells read as, the sheet
// list, and the files it must refuse with a message instead of failing.
// The workbooks are written at start by data/gerar_planilhas.py.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Planilha.h"

// Every workbook is generated once into m_pasta before any test runs, and each test opens its own
// Planilha on those files.
class TestPlanilha : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    QString arquivo(const QString &nome) const { return m_pasta.filePath(nome); }

private slots:
    // Runs gerar_planilhas.py from the folder named by PRIVANTO_TEST_DATA, passing the temporary
    // folder as its output location. Merged channels put the script's error output into readAll
    // for the failure message.
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QProcess python;
        python.setProcessChannelMode(QProcess::MergedChannels);
        python.start(QStringLiteral("/usr/bin/python3"),
                     {qEnvironmentVariable("PRIVANTO_TEST_DATA") + QStringLiteral("/gerar_planilhas.py"),
                      m_pasta.path()});
        // Allows the generator up to 60 seconds; a timeout fails the whole test case.
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
                 python.readAll().constData());
    }

    void celula_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("aba"); // position, or a sheet's name
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("esperado");

        // Wraps one data row so the cases below stay one line each; the C strings are read as
        // UTF-8 so accented names reach QString intact.
        const auto linha = [](const char *caso, const char *nome, const char *aba, int l, const char *col,
                              const QString &esperado) {
            QTest::newRow(caso) << QString::fromUtf8(nome) << QString::fromUtf8(aba) << l
                                << QString::fromUtf8(col) << esperado;
        };
        // .xlsx as other programs write it: inline strings, absolute part names.
        linha("xlsx inteiro", "valores.xlsx", "1", 1, "A", QStringLiteral("5"));
        // Decimals read with a comma separator: the stored 3.5 reads as "3,5".
        linha("xlsx decimal", "valores.xlsx", "1", 1, "B", QStringLiteral("3,5"));
        linha("xlsx decimal binário", "valores.xlsx", "1", 1, "C", QStringLiteral("0,3"));
        linha("xlsx negativo", "valores.xlsx", "1", 1, "D", QStringLiteral("-2"));
        // A value stored as a real but holding a whole number reads without any decimal part.
        linha("xlsx inteiro gravado como real", "valores.xlsx", "1", 1, "E", QStringLiteral("1234567"));
        // Booleans read as the Portuguese words VERDADEIRO and FALSO, not as 1 and 0.
        linha("xlsx verdadeiro", "valores.xlsx", "1", 1, "F", QStringLiteral("VERDADEIRO"));
        linha("xlsx falso", "valores.xlsx", "1", 1, "G", QStringLiteral("FALSO"));
        // Date cells read as dd/MM/yyyy; a date with a time adds hh:mm:ss, and a time alone shows
        // only the time.
        linha("xlsx data", "valores.xlsx", "1", 2, "C", QStringLiteral("07/03/2024"));
        linha("xlsx data e hora", "valores.xlsx", "1", 2, "D", QStringLiteral("07/03/2024 14:30:00"));
        linha("xlsx hora", "valores.xlsx", "1", 2, "E", QStringLiteral("08:15:00"));
        linha("xlsx formato de data embutido", "valores.xlsx", "1", 2, "F", QStringLiteral("15/03/2023"));
        linha("xlsx formato dd/mm/yyyy", "valores.xlsx", "1", 2, "G", QStringLiteral("15/03/2023"));
        // These number formats must not be taken for dates: the cells read as plain numbers, as
        // with the percentage 0,25 instead of 25%.
        linha("xlsx percentual não é data", "valores.xlsx", "1", 2, "H", QStringLiteral("0,25"));
        linha("xlsx letra entre aspas não é data", "valores.xlsx", "1", 2, "I", QStringLiteral("12,5"));
        linha("xlsx moeda não é data", "valores.xlsx", "1", 2, "J", QStringLiteral("1500"));
        linha("xlsx data com local", "valores.xlsx", "1", 2, "K", QStringLiteral("15/03/2023"));
        linha("xlsx acentos", "valores.xlsx", "1", 3, "B", QStringLiteral("ÁREA DE NEGÓCIO"));
        // Blanks at both ends of a text are kept as stored.
        linha("xlsx brancos mantidos", "valores.xlsx", "1", 4, "S", QStringLiteral("  João Conceição  "));
        linha("xlsx quebra de linha", "valores.xlsx", "1", 5, "Z", QStringLiteral("linha um\nlinha dois"));
        linha("xlsx coluna AG", "valores.xlsx", "1", 29, "AG", QStringLiteral("Consentimento do titular"));
        // Column letters may be lowercase; "am" finds the same cell as "AM".
        linha("xlsx coluna am minúscula", "valores.xlsx", "1", 40, "am", QStringLiteral("ALTA"));
        linha("xlsx célula vazia", "valores.xlsx", "1", 2, "A", QString());
        // The last addressable cell, row 1048576 and column XFD, reads as empty rather than
        // failing.
        linha("xlsx última célula possível", "valores.xlsx", "1", 1048576, "XFD", QString());
        // Sheet names match without regard to case: "área 2" finds the sheet "Área 2" listed in
        // abas_data.
        linha("xlsx aba pelo nome", "valores.xlsx", "área 2", 4, "A", QStringLiteral("outra"));
        // Sheet positions start at 1, so 4 is past the three sheets of valores.xlsx and gives an
        // empty text.
        linha("xlsx aba inexistente", "valores.xlsx", "4", 4, "A", QString());
        linha("xlsx nome de aba inexistente", "valores.xlsx", "Área 3", 4, "A", QString());
        // A column with a digit in it is not a column name, and rows start at 1, so both cases
        // read as empty.
        linha("xlsx coluna inválida", "valores.xlsx", "1", 4, "A1", QString());
        linha("xlsx linha zero", "valores.xlsx", "1", 0, "A", QString());
        // A workbook using the 1904 date system still shows the same calendar date as the default
        // system.
        linha("xlsx sistema de datas 1904", "data1904.xlsx", "1", 1, "A", QStringLiteral("07/03/2024"));
        // .xlsx as the spreadsheet program writes it: shared strings, stored formula results.
        linha("xlsx texto compartilhado", "programa.xlsx", "1", 4, "A", QStringLiteral("PRIVANTO"));
        linha("xlsx texto compartilhado acentuado", "programa.xlsx", "1", 3, "B",
              QStringLiteral("ÁREA DE NEGÓCIO"));
        linha("xlsx texto rico", "programa.xlsx", "1", 10, "Z", QStringLiteral("Coleta de dados"));
        linha("xlsx data no formato 14", "programa.xlsx", "1", 6, "F", QStringLiteral("07/03/2024"));
        // Formula cells read as their stored result, never as the formula text.
        linha("xlsx fórmula numérica", "programa.xlsx", "1", 7, "A", QStringLiteral("10"));
        linha("xlsx fórmula de texto", "programa.xlsx", "1", 7, "B", QStringLiteral("ab"));
        linha("xlsx lógico", "programa.xlsx", "1", 7, "C", QStringLiteral("VERDADEIRO"));
        // Formatted numbers read without a thousands separator: 1234.5 reads as "1234,5".
        linha("xlsx número formatado", "programa.xlsx", "1", 7, "D", QStringLiteral("1234,5"));
        // legacy .xls
        linha("xls inteiro", "valores.xls", "1", 1, "A", QStringLiteral("5"));
        linha("xls decimal", "valores.xls", "1", 1, "B", QStringLiteral("3,5"));
        linha("xls data", "valores.xls", "1", 1, "C", QStringLiteral("07/03/2024"));
        linha("xls acentos", "valores.xls", "1", 1, "D", QStringLiteral("Ação é"));
        linha("xls vazia", "valores.xls", "1", 1, "E", QString());
        linha("xls data e hora", "valores.xls", "1", 1, "F", QStringLiteral("07/03/2024 14:30:00"));
        linha("xls decimal grande", "valores.xls", "1", 1, "G", QStringLiteral("1234567,25"));
        linha("xls coluna AG", "valores.xls", "1", 29, "AG", QStringLiteral("Legítimo interesse"));
        linha("xls segunda aba", "valores.xls", "Segunda ação", 1, "A", QStringLiteral("x"));
        // .ods
        linha("ods inteiro", "valores.ods", "1", 1, "A", QStringLiteral("5"));
        linha("ods decimal", "valores.ods", "1", 1, "B", QStringLiteral("3,5"));
        linha("ods data", "valores.ods", "1", 1, "C", QStringLiteral("07/03/2024"));
        linha("ods acentos", "valores.ods", "1", 1, "D", QStringLiteral("Ação é"));
        linha("ods vazia", "valores.ods", "1", 1, "E", QString());
    }

    void celula()
    {
        QFETCH(QString, nome);
        QFETCH(QString, aba);
        QFETCH(int, linha);
        QFETCH(QString, coluna);
        QFETCH(QString, esperado);

        Planilha p;
        QString erro;
        // Each row opens its file afresh; if opening fails, the reader's message is shown.
        QVERIFY2(p.abrir(arquivo(nome), &erro), qPrintable(erro));
        bool numero = false;
        // A sheet text that parses as an integer is a position, otherwise a name: "1" gives index
        // 1, while "área 2" fails toInt and is looked up by name.
        const int indice = aba.toInt(&numero);
        QCOMPARE(numero ? p.celula(indice, linha, coluna) : p.celula(aba, linha, coluna), esperado);
    }

    void abas_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("xlsx") << QStringLiteral("valores.xlsx")
                              << QStringList{QStringLiteral("Atividade 1"), QStringLiteral("Área 2"),
                                             QStringLiteral("Instruções")};
        QTest::newRow("xlsx do programa") << QStringLiteral("programa.xlsx")
                                          << QStringList{QStringLiteral("Plan1"), QStringLiteral("Plan2")};
        QTest::newRow("xls") << QStringLiteral("valores.xls")
                             << QStringList{QStringLiteral("Primeira"), QStringLiteral("Segunda ação")};
        QTest::newRow("ods") << QStringLiteral("valores.ods")
                             << QStringList{QStringLiteral("Primeira"), QStringLiteral("Segunda ação")};
    }

    void abas()
    {
        QFETCH(QString, nome);
        QFETCH(QStringList, esperadas);
        Planilha p;
        QString erro;
        QVERIFY2(p.abrir(arquivo(nome), &erro), qPrintable(erro));
        QVERIFY(p.aberta());
        QCOMPARE(p.quantidadeAbas(), esperadas.size());
        QCOMPARE(p.nomesAbas(), esperadas);
        // indiceAba matches without regard to case and counts from 1. For valores.xlsx,
        // "INSTRUÇÕES" gives 3, the number of sheets.
        QCOMPARE(p.indiceAba(esperadas.last().toUpper()), esperadas.size());
    }

    // Each refused file gives its message and leaves the reader empty, even
    // when it held a workbook before.
    void recusa_data()
    {
        QTest::addColumn<QString>("nome");
        // A fragment the error message must contain, not the whole message.
        QTest::addColumn<QString>("trecho");
        const QString naoPlanilha = QStringLiteral("não é uma planilha que o sistema saiba ler");
        const QString danificada = QStringLiteral("está danificada ou incompleta e não pôde ser lida");
        const QString senha = QStringLiteral("está protegida por senha");
        QTest::newRow("texto com extensão xlsx") << QStringLiteral("texto.xlsx") << naoPlanilha;
        // An empty file with a spreadsheet extension is refused as not a spreadsheet, not as a
        // damaged one.
        QTest::newRow("arquivo vazio") << QStringLiteral("vazio.xlsx") << naoPlanilha;
        // A zip container holding another kind of document is refused as not a spreadsheet.
        QTest::newRow("zip de outro documento") << QStringLiteral("documento.xlsx") << naoPlanilha;
        QTest::newRow("xlsx truncado") << QStringLiteral("truncado.xlsx") << danificada;
        QTest::newRow("xls truncado") << QStringLiteral("truncado.xls") << danificada;
        QTest::newRow("xlsx com parte malformada") << QStringLiteral("parte_quebrada.xlsx") << danificada;
        QTest::newRow("xlsx cifrado") << QStringLiteral("cifrado.xlsx") << senha;
        QTest::newRow("xls cifrado") << QStringLiteral("cifrado.xls") << senha;
        QTest::newRow("ods cifrado") << QStringLiteral("cifrado.ods") << senha;
        QTest::newRow("arquivo inexistente")
            << QStringLiteral("nao_existe.xlsx") << QStringLiteral("Arquivo não encontrado");
        QTest::newRow("pasta") << QStringLiteral("pasta.xlsx")
                               << QStringLiteral("não é um arquivo de planilha");
    }

    void recusa()
    {
        QFETCH(QString, nome);
        QFETCH(QString, trecho);
        // Makes a folder named like a workbook; mkpath succeeds again when the folder already
        // exists, so every row can run it.
        QDir(m_pasta.path()).mkpath(QStringLiteral("pasta.xlsx"));

        Planilha p;
        QString erro;
        // A valid workbook is opened first, so the checks below show that a refusal clears what
        // was open before.
        QVERIFY2(p.abrir(arquivo(QStringLiteral("valores.xlsx")), &erro), qPrintable(erro));
        QVERIFY(!p.abrir(arquivo(nome), &erro));
        QVERIFY2(erro.contains(trecho), qPrintable(erro));
        // The message must name the file it refused.
        QVERIFY2(erro.contains(nome), qPrintable(erro));
        QVERIFY(!p.aberta());
        QCOMPARE(p.quantidadeAbas(), 0);
        // Reading after a refusal gives an empty text instead of a cell from the workbook opened
        // earlier.
        QCOMPARE(p.celula(1, 4, QStringLiteral("A")), QString());
    }
};

QTEST_GUILESS_MAIN(TestPlanilha)
#include "tst_planilha.moc"
