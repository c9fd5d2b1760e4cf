// The grid export workbook of the dashboard's lists, read back with openpyxl:
// the fixed rows, the headings of the lists that carry them, one row per
// record with every cell a text, the end marker, and the export button's
// whole course (file, opening, message) over a list read from the server.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ExportacaoGrade.h"
#include "ProvisaoTeste.h"
#include "TestDb.h"
#include "uFuncoes.h"

// Lets the ListaExportacao column in listaVazia_data be stored and fetched.
Q_DECLARE_METATYPE(ListaExportacao)

namespace {
// Every non-empty cell as "A1" -> value, the cells that are not texts, the
// last row and column, and the document's title.
const char *const Leitor = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
celulas, naoTexto = {}, []
for r in ws.iter_rows():
    for c in r:
        if c.value is not None:
            celulas[c.coordinate] = c.value
            if c.data_type != "s":
                naoTexto.append(c.coordinate)
print(json.dumps({"titulo": wb.properties.title, "celulas": celulas, "naoTexto": naoTexto,
                  "linhas": ws.max_row, "colunas": ws.max_column}))
)PY";

// Written two rows below the last record. Records start at row 8, so the marker lands at row 9 +
// n: A11 for two records, A9 for none.
const QString Marcador = QStringLiteral(">>> FIM DA EXPORTAÇÃO <<<");

// The fixed date and user fill rows A4 and A5. cabecalhoEsperado expects the date as dd/MM/yyyy,
// for example 07/03/2024.
IdentificacaoExportacao identificacao(const QString &titulo)
{
    return {titulo, QStringLiteral("Clínica Exemplo"), QDate(2024, 3, 7), QStringLiteral("Maria Souza")};
}
} // namespace

// One temporary folder for the whole run. gravarELer always writes the same file name, so each
// test overwrites the previous workbook.
class TestExportacaoGrade : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    // Runs the embedded openpyxl reader on the file with /usr/bin/python3 and parses its JSON. A
    // timeout after 60 s, a nonzero exit or output that is not JSON gives an empty object, which
    // the callers reject with isEmpty.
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

    // Builds the workbook and saves it. A save failure logs the error and returns an empty object,
    // so the caller's isEmpty check fails.
    QJsonObject gravarELer(ListaExportacao lista, const QString &titulo, const TabelaExportacao &t)
    {
        const QString arquivo = m_pasta.filePath(QStringLiteral("lista.xlsx"));
        QString erro;
        if (!MontarExportacao(lista, identificacao(titulo), t).salvar(arquivo, &erro)) {
            qWarning() << erro;
            return {};
        }
        return ler(arquivo);
    }

    // The five fixed rows A1 to A5. Because whole cell maps are compared, row 6 must stay empty
    // before the headings in row 7.
    static QJsonObject cabecalhoEsperado(const QString &titulo, const QString &linha2)
    {
        return {{"A1", titulo},
                {"A2", linha2},
                {"A3", QStringLiteral("CONTROLADOR: Clínica Exemplo")},
                {"A4", QStringLiteral("DATA: 07/03/2024")},
                {"A5", QStringLiteral("USUÁRIO: Maria Souza")}};
    }

private slots:
    // Without the folder, every path from m_pasta would be unusable.
    void initTestCase() { QVERIFY(m_pasta.isValid()); }

    // A legal basis with two activities: headings A to E in row 7, the two
    // activities in rows 8 and 9, row 10 empty and the marker in row 11.
    void exemploDasBasesLegais()
    {
        // The "=1+1" value and the name with an apostrophe and accents check that such values are
        // written as plain text: naoTexto must come back empty.
        TabelaExportacao t;
        t.campos =
            QStringList{"DESC_BL", "TITULO_LOTEMAP", "TITULO_PROCESSO", "RESP_PROCESSO", "DTACRI_PROCESSO"};
        t.linhas = {{"Consentimento", "Recursos Humanos", "Folha de pagamento", "=1+1", "01/02/2024"},
                    {"Consentimento", "Vendas", "Cadastro de clientes", "João d'Ávila", "15/03/2023"}};
        const QJsonObject o = gravarELer(ListaExportacao::BasesLegais, QStringLiteral("Consentimento"), t);
        QVERIFY(!o.isEmpty());
        // The document title is the list's fixed legend, not the "Consentimento" passed as the
        // sheet title.
        QCOMPARE(o.value(QStringLiteral("titulo")).toString(),
                 QStringLiteral("Atividades de Tratamento x Bases Legais"));
        QJsonObject esperado =
            cabecalhoEsperado(QStringLiteral("Consentimento"),
                              QStringLiteral("Exportação das Atividades de Tratamento x Bases Legais"));
        // The column letter is 'A' + c, giving A to E. Row 7 gets the field names, and rows 8 and
        // 9 get the two records.
        for (int c = 0; c < 5; ++c) {
            const QString col(QChar(u'A' + c));
            esperado.insert(col + QStringLiteral("7"), t.campos.at(c));
            esperado.insert(col + QStringLiteral("8"), t.linhas.at(0).at(c));
            esperado.insert(col + QStringLiteral("9"), t.linhas.at(1).at(c));
        }
        esperado.insert(QStringLiteral("A11"), Marcador);
        QCOMPARE(o.value(QStringLiteral("celulas")).toObject(), esperado);
        // openpyxl marks a formula cell with type "f" and a number with "n". An empty list proves
        // every written cell, "=1+1" included, is a string.
        QCOMPARE(o.value(QStringLiteral("naoTexto")).toArray(), QJsonArray());
        // max_row is 11, the marker row. max_column is 5, the widest record.
        QCOMPARE(o.value(QStringLiteral("linhas")).toInt(), 11);
        QCOMPARE(o.value(QStringLiteral("colunas")).toInt(), 5);
    }

    void listaVazia_data()
    {
        QTest::addColumn<ListaExportacao>("lista");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("linha2");
        // Only BasesLegais and Atividades write the row-7 headings when there are no records. The
        // other lists leave row 7 empty.
        QTest::addColumn<bool>("cabecalhos");
        const QString titulo = QStringLiteral("TÍTULO DA LISTA");
        QTest::newRow("bases legais")
            << ListaExportacao::BasesLegais << QStringLiteral("Atividades de Tratamento x Bases Legais")
            << QStringLiteral("Exportação das Atividades de Tratamento x Bases Legais") << true;
        QTest::newRow("atividades") << ListaExportacao::Atividades
                                    << QStringLiteral("Atividades de Tratamento x Bases Legais")
                                    << QStringLiteral(
                                           "Exportação das Atividades de Tratamento x Áreas de Negócios")
                                    << true;
        QTest::newRow("riscos do cartão 3")
            << ListaExportacao::RiscosArea << QStringLiteral("Análise dos Riscos")
            << QStringLiteral("Exportação dos Riscos por Área de Negócio e Criticidade") << false;
        QTest::newRow("riscos do cartão 4")
            << ListaExportacao::RiscosAtividade << QStringLiteral("Atividades de Tratamento x Bases Legais")
            << QStringLiteral("Exportação dos Riscos x Atividades de Tratamento x Áreas de Negócios")
            << false;
        QTest::newRow("mapeamento") << ListaExportacao::Mapeamento << QStringLiteral("Mapeamento 5W2H")
                                    << QStringLiteral("Exportação dos Dados Mapeados pela Classificação")
                                    << false;
        // For Papeis and Direitos, both the document title and row 2 follow the given title, row 2
        // as "Exportação " + title.
        QTest::newRow("papeis") << ListaExportacao::Papeis << titulo << QStringLiteral("Exportação ") + titulo
                                << false;
        QTest::newRow("direitos") << ListaExportacao::Direitos << titulo
                                  << QStringLiteral("Exportação ") + titulo << false;
    }

    void listaVazia()
    {
        QFETCH(ListaExportacao, lista);
        QFETCH(QString, legenda);
        QFETCH(QString, linha2);
        QFETCH(bool, cabecalhos);
        TabelaExportacao t;
        // Fields are set but no records, so only the headings, if any, and the marker in A9 can
        // appear below the fixed rows.
        t.campos = QStringList{"TITULO_LOTEMAP", "TITULO_PROCESSO"};
        const QJsonObject o = gravarELer(lista, QStringLiteral("TÍTULO DA LISTA"), t);
        QVERIFY(!o.isEmpty());
        QCOMPARE(o.value(QStringLiteral("titulo")).toString(), legenda);
        QJsonObject esperado = cabecalhoEsperado(QStringLiteral("TÍTULO DA LISTA"), linha2);
        if (cabecalhos) {
            esperado.insert(QStringLiteral("A7"), QStringLiteral("TITULO_LOTEMAP"));
            esperado.insert(QStringLiteral("B7"), QStringLiteral("TITULO_PROCESSO"));
        }
        esperado.insert(QStringLiteral("A9"), Marcador);
        QCOMPARE(o.value(QStringLiteral("celulas")).toObject(), esperado);
    }

    // The principles list as the dashboard reads it: every field of the
    // dataset (shown in the grid or not), flags as True/False, dates
    // dd/mm/yyyy, long texts in full; the file opened and the user told.
    void exportarListaDoBanco()
    {
        Connection servidor(QStringLiteral("exp-server"));
        QVERIFY(servidor.open(TestDb::serverParams()));
        PedidoProvisao pedido;
        pedido.senhaAdmin = QStringLiteral("segredo");
        // Creates a central and an organization database on the server. Both are needed below, and
        // both are dropped by the guard.
        const ResultadoProvisao r = ProvisionaTeste(servidor, pedido, QStringLiteral("exp"));
        QVERIFY2(r.ok, qPrintable(r.erro));
        // The guard runs on every exit from the function, including the early return of a failed
        // QVERIFY, so the databases are always dropped.
        const auto apagar = qScopeGuard([&] {
            TestDb::dropDatabase(pedido.bancoCentral);
            TestDb::dropDatabase(pedido.bancoOrganizacao);
        });
        // More than 5000 characters, so any truncation of long texts would change cell G8.
        const QString longo = QString(5000, QLatin1Char('x')) + QStringLiteral(" fim");
        // Process 4 carries a formula-looking responsible, a date and flag 1 with the long detail.
        // Process 5 has a NULL date, flag 0 and a NULL detail. These cover the True/False and
        // empty-cell cases.
        QVERIFY(TestDb::exec(
            pedido.bancoOrganizacao,
            {QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) VALUES "
                            "(1, 1, 'C')"),
             QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_CONTROLADOR, TITULO_LOTEMAP) VALUES "
                            "(3, 1, 'RH')"),
             QStringLiteral(
                 "INSERT INTO loteprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, TITULO_PROCESSO, "
                 "RESP_PROCESSO, DTACRI_PROCESSO) VALUES (4, 3, 1, 'Folha', '=1+1', '2024-03-07'), "
                 "(5, 3, 1, 'Admissão', 'Ana', NULL)"),
             QStringLiteral("INSERT INTO principiostratamento (ID_PT, ID_LICENCIADO, DESC_PT) VALUES "
                            "(1, 1, 'Finalidade')"),
             QStringLiteral(
                 "INSERT INTO ptprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_PT, OK_PTPROCESSO, "
                 "DET_PTPROCESSO) VALUES (4, 3, 1, 1, 1, '%1'), (5, 3, 1, 1, 0, NULL)")
                 .arg(longo)}));
        Connection org(QStringLiteral("exp-org"));
        QVERIFY(org.open(TestDb::serverParams(pedido.bancoOrganizacao)));
        Dataset qryPT(&org);
        qryPT.setSql(
            QStringLiteral("SELECT PT.DESC_PT, L.TITULO_LOTEMAP, P.TITULO_PROCESSO, P.RESP_PROCESSO, "
                           "P.DTACRI_PROCESSO, X.OK_PTPROCESSO, X.DET_PTPROCESSO FROM ptprocesso X "
                           "JOIN principiostratamento PT ON PT.ID_PT = X.ID_PT "
                           "JOIN loteprocesso P ON P.ID_PROCESSO = X.ID_PROCESSO "
                           "JOIN lotemapeamento L ON L.ID_LOTEMAP = X.ID_LOTEMAP "
                           "WHERE X.ID_CONTROLADOR = 1 ORDER BY P.ID_PROCESSO"));
        QVERIFY2(qryPT.open(), qPrintable(qryPT.lastError()));
        // Moves the cursor to the last record. The export must still write both records, and the
        // test checks recNo() reads 0 afterwards.
        qryPT.last();

        QTemporaryDir dados;
        // The export is expected to write under this folder's "exportacoes" subfolder, which the
        // startsWith check and the later file-in-the-way case rely on.
        qputenv("PRIVANTO_DATA_DIR", dados.path().toUtf8());
        QStringList abertos;
        // Records the paths instead of opening them. SetUrlOpener returns the previous opener,
        // which is put back right after each export.
        const UrlOpener anterior = SetUrlOpener([&](const QUrl &u) {
            abertos << u.toLocalFile();
            return true;
        });
        ScriptedResponder respostas;
        // Answers Yes to the question, so the folder is also opened, and records every text shown.
        respostas.answerYes();
        QString arquivo;
        const QString titulo = QStringLiteral("AVALIAÇÃO PRINCÍPIOS ATENDIDOS");
        const bool ok = ExportarLista(ListaExportacao::Principios, qryPT, identificacao(titulo), &arquivo);
        SetUrlOpener(anterior);
        QVERIFY(ok);
        // the message names the file and, on Yes, its folder opens after the file
        QCOMPARE(respostas.texts(), QStringList{QStringLiteral("Exportação concluída.\rArquivo: ") + arquivo +
                                                QStringLiteral("\r\rAbrir a pasta do arquivo?")});
        // The file is opened first, then its folder, both compared as canonical paths.
        QCOMPARE(abertos, (QStringList{QFileInfo(arquivo).canonicalFilePath(),
                                       QFileInfo(QFileInfo(arquivo).absolutePath()).canonicalFilePath()}));
        QVERIFY(arquivo.startsWith(dados.path() + QStringLiteral("/exportacoes/")));
        QCOMPARE(qryPT.recNo(), 0);

        const QJsonObject o = ler(arquivo);
        QCOMPARE(o.value(QStringLiteral("titulo")).toString(), titulo);
        QJsonObject esperado = cabecalhoEsperado(titulo, QStringLiteral("Exportação ") + titulo);
        // '2024-03-07' must read back as 07/03/2024, flag 1 as "True", and the long text in full.
        // No row-7 headings are expected for this list.
        const QStringList linha8{"Finalidade", "RH", "Folha", "=1+1", "07/03/2024", "True", longo};
        // The NULL date and detail give empty cells, which openpyxl does not report, so the loop
        // skips them.
        const QStringList linha9{"Finalidade", "RH", "Admissão", "Ana", "", "False", ""};
        for (int c = 0; c < 7; ++c) {
            const QString col(QChar(u'A' + c));
            if (!linha8.at(c).isEmpty())
                esperado.insert(col + QStringLiteral("8"), linha8.at(c));
            if (!linha9.at(c).isEmpty())
                esperado.insert(col + QStringLiteral("9"), linha9.at(c));
        }
        esperado.insert(QStringLiteral("A11"), Marcador);
        QCOMPARE(o.value(QStringLiteral("celulas")).toObject(), esperado);
        QCOMPARE(o.value(QStringLiteral("naoTexto")).toArray(), QJsonArray());

        // where a folder should be there is a file: the error is shown, nothing is opened
        QVERIFY(QDir(dados.filePath(QStringLiteral("exportacoes"))).removeRecursively());
        QFile estorvo(dados.filePath(QStringLiteral("exportacoes")));
        QVERIFY(estorvo.open(QIODevice::WriteOnly));
        estorvo.close();
        respostas.clear();
        abertos.clear();
        SetUrlOpener([&](const QUrl &u) {
            abertos << u.toLocalFile();
            return true;
        });
        // Called without the path pointer, since no file is expected.
        const bool gravou = ExportarLista(ListaExportacao::Principios, qryPT, identificacao(titulo));
        SetUrlOpener(anterior);
        // Unset before the checks, so a failing QVERIFY does not leave the variable set for
        // anything that runs later.
        qunsetenv("PRIVANTO_DATA_DIR");
        QVERIFY(!gravou);
        QVERIFY(abertos.isEmpty());
        // Exactly one error message and no "open folder" question, since nothing was written.
        QCOMPARE(respostas.texts(DialogKind::Error).size(), 1);
        QVERIFY(respostas.texts(DialogKind::Question).isEmpty());
    }
};

QTEST_MAIN(TestExportacaoGrade)
#include "tst_exportacaograde.moc"
