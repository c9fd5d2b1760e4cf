// The workbook writer: what a written workbook holds when read back by
// openpyxl (every cell a text, formulas never), the column widths, and the
// files it must refuse to write.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "PlanilhaEscrita.h"

namespace {
// Cells (coordinate -> [value, data type]), column widths and the title.
const char *const Leitor = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
celulas = {c.coordinate: [c.value, c.data_type] for r in ws.iter_rows() for c in r if c.value is not None}
larguras = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
print(json.dumps({"aba": ws.title, "titulo": wb.properties.title, "celulas": celulas, "larguras": larguras}))
)PY";
} // namespace

// Each test writes a workbook with PlanilhaEscrita into m_pasta, then reads it back through
// openpyxl by running the Leitor script.
class TestPlanilhaEscrita : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    // Returns an empty object when python3 times out or exits with an error, after logging its
    // error output. The comparisons that follow then fail on missing values instead of reading a
    // partial result.
    QJsonObject ler(const QString &arquivo)
    {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QString::fromUtf8(Leitor), arquivo});
        if (!python.waitForFinished(60000) || python.exitCode() != 0) {
            qWarning() << python.readAllStandardError();
            return {};
        }
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

private slots:
    void initTestCase() { QVERIFY(m_pasta.isValid()); }

    // Text that looks like a formula, a number, a date or a boolean must still be stored with type
    // "s" (string).
    void celulasSaoTextos()
    {
        PlanilhaEscrita p;
        p.definirTitulo(QStringLiteral("Análise dos Riscos"));
        // escreverLinha fills row 1 from column A onward, one value per column.
        p.escreverLinha(1, {QStringLiteral("=1+1"), QStringLiteral("42"), QStringLiteral("01/02/2024"),
                            QStringLiteral("True"), QStringLiteral("Gestão d'Água\nsegunda linha")});
        // escrever takes the row, then the column, so (3, 2) is cell B3.
        p.escrever(3, 2, QStringLiteral("controle \x01 fim"));
        // An empty value writes no cell, which is why A4 is absent from the keys checked below.
        p.escrever(4, 1, QString()); // nothing
        const QString arquivo = m_pasta.filePath(QStringLiteral("textos.xlsx"));
        QString erro;
        QVERIFY2(p.salvar(arquivo, &erro), qPrintable(erro));

        const QJsonObject o = ler(arquivo);
        // With no sheet name set, the sheet is called Planilha1.
        QCOMPARE(o.value(QStringLiteral("aba")).toString(), QStringLiteral("Planilha1"));
        QCOMPARE(o.value(QStringLiteral("titulo")).toString(), QStringLiteral("Análise dos Riscos"));
        const QJsonObject c = o.value(QStringLiteral("celulas")).toObject();
        // QJsonObject keeps its keys sorted, so B3 comes before C1.
        QCOMPARE(c.keys(), (QStringList{"A1", "B1", "B3", "C1", "D1", "E1"}));
        const QStringList esperados{"=1+1", "42", "01/02/2024", "True", "Gestão d'Água\nsegunda linha"};
        for (int i = 0; i < esperados.size(); ++i) {
            // Builds the coordinates A1 to E1 by adding i to the letter A.
            const QJsonArray v = c.value(QString(QChar(u'A' + i)) + QStringLiteral("1")).toArray();
            QCOMPARE(v.at(0).toString(), esperados.at(i));
            QCOMPARE(v.at(1).toString(), QStringLiteral("s"));
        }
        // a control character is kept in the file's escaped form, not dropped
        QCOMPARE(c.value(QStringLiteral("B3")).toArray().at(0).toString(),
                 QStringLiteral("controle _x0001_ fim"));
    }

    void largurasSeguemOConteudo()
    {
        PlanilhaEscrita p;
        p.escrever(1, 1, QStringLiteral("curto"));
        p.escrever(2, 1, QStringLiteral("um texto bem mais comprido"));
        p.escrever(1, 3, QStringLiteral("linha\nde um texto de várias linhas")); // the longest line counts
        p.escrever(1, 4, QString(400, QLatin1Char('x')));
        // Width is the longest line in the column plus 2: the 26-character text gives 28 and the
        // 28-character second line of column 3 gives 30. Column 2 holds nothing, so its width is
        // 0.
        QCOMPARE(p.largura(1), 28.0);
        QCOMPARE(p.largura(2), 0.0);
        QCOMPARE(p.largura(3), 30.0);
        QCOMPARE(p.largura(4), PlanilhaEscrita::LarguraMaxima);
        const QString arquivo = m_pasta.filePath(QStringLiteral("larguras.xlsx"));
        QVERIFY(p.salvar(arquivo));
        // the file keeps the width rounded to whole pixels, a little wider
        const QJsonObject l = ler(arquivo).value(QStringLiteral("larguras")).toObject();
        // Accepts a stored width from the computed value up to, but not including, one unit more.
        const auto perto = [&](const char *coluna, double largura) {
            const double gravada = l.value(QString::fromLatin1(coluna)).toDouble();
            return gravada >= largura && gravada < largura + 1;
        };
        QVERIFY(perto("A", 28));
        // A column with width 0 gets no custom width in the file.
        QVERIFY(!l.contains(QStringLiteral("B")));
        QVERIFY(perto("C", 30));
        // The 400-character column is capped at LarguraMaxima, which the file stores as about 255.
        QVERIFY(perto("D", 255));
    }

    void textoLongoCortadoNoLimiteDaCelula()
    {
        PlanilhaEscrita p;
        // Three characters beyond the cell limit are cut, both in memory and in the saved file.
        p.escrever(1, 1,
                   QString(PlanilhaEscrita::MaxCaracteresCelula, QLatin1Char('a')) + QStringLiteral("bcd"));
        QCOMPARE(p.celula(1, 1).size(), PlanilhaEscrita::MaxCaracteresCelula);
        const QString arquivo = m_pasta.filePath(QStringLiteral("longo.xlsx"));
        QString erro;
        QVERIFY2(p.salvar(arquivo, &erro), qPrintable(erro));
        const QJsonObject c = ler(arquivo).value(QStringLiteral("celulas")).toObject();
        QCOMPARE(c.value(QStringLiteral("A1")).toArray().at(0).toString().size(),
                 PlanilhaEscrita::MaxCaracteresCelula);
    }

    void arquivoNaoGravadoDizPorQue()
    {
        PlanilhaEscrita p;
        p.escrever(1, 1, QStringLiteral("x"));
        QString erro;
        // A path whose folders do not exist makes salvar return false, with a message starting
        // with the fixed text below.
        QVERIFY(!p.salvar(m_pasta.filePath(QStringLiteral("não/existe/p.xlsx")), &erro));
        QVERIFY2(erro.startsWith(QStringLiteral("Não foi possível gravar a planilha ")), qPrintable(erro));

        // replacing an existing file keeps nothing of the old one and leaves no temporary behind
        const QString arquivo = m_pasta.filePath(QStringLiteral("substituida.xlsx"));
        // Puts a file that is not a spreadsheet at the target path before saving over it.
        QFile velho(arquivo);
        QVERIFY(velho.open(QIODevice::WriteOnly));
        velho.write("não é uma planilha");
        velho.close();
        QVERIFY(p.salvar(arquivo, &erro));
        QCOMPARE(ler(arquivo)
                     .value(QStringLiteral("celulas"))
                     .toObject()
                     .value(QStringLiteral("A1"))
                     .toArray()
                     .at(0),
                 QJsonValue(QStringLiteral("x")));
        // QDir::Hidden also lists names starting with a dot, so a hidden temporary file left
        // beside the target would show up here.
        QCOMPARE(
            QDir(m_pasta.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("substituida")),
            QStringList{QStringLiteral("substituida.xlsx")});
    }
};

QTEST_GUILESS_MAIN(TestPlanilhaEscrita)
#include "tst_planilhaescrita.moc"
