// A diagnostic model through its exchange file: "Exportar" and "Importar" of
// the models list, the round trip into a second organisation, the broken
// files of data/ and a database refusal halfway, each leaving the models as
// they were.

#include <QFile>
#include <QTemporaryDir>

#include "ArquivoModelo.h"
#include "Modelos.h"
#include "ProgramaTeste.h"
#include "TestDb.h"
#include "TextosModelos.h"
#include "uLogAcoes.h"
#include "uModeloDiagnostico.h"

namespace {

// Joins the file name to the directory named by PRIVANTO_TEST_DATA; with that variable unset the
// result is just "/" followed by the name.
QString dadosDoModelo(const QString &nome)
{
    return qEnvironmentVariable("PRIVANTO_TEST_DATA") + QLatin1Char('/') + nome;
}

// Everything of the tenant's models that travels, in list order, without keys.
const QString kConteudo = QStringLiteral(
    "SELECT M.ORDEM, M.DESC_MODMATURIDADE, M.DET_MODMATURIDADE, M.RESP_MODMATURIDADE, G.ORDEM, "
    "G.DESC_GRUMATURIDADE, G.DET_GRUMATURIDADE, I.ORDEM, I.DESC_ITEMMATURIDADE, I.DET_ITEMMATURIDADE, "
    "I.CONSEQ_ITEMMATURIDADE, I.SUGEST_ITEMMATURIDADE, I.ID_ITEMESCOPOLGPD, I.PROB_ITEMMATURIDADE, "
    "I.IMPAC_ITEMMATURIDADE, I.RISCO_ITEMMATURIDADE, CAST(I.PLANO_ITEMMATURIDADE AS CHAR) "
    "FROM modelomaturidade M LEFT JOIN grupomaturidade G ON G.ID_MODMATURIDADE = M.ID_MODMATURIDADE "
    "LEFT JOIN itemmaturidade I ON I.ID_GRUMATURIDADE = G.ID_GRUMATURIDADE "
    "WHERE M.DESC_MODMATURIDADE LIKE :T ORDER BY M.ORDEM, G.ORDEM, I.ORDEM");

} // namespace

// All tests share the tenant provisioned as "trocamod" and a second organisation provisioned as
// "trocamod2". init empties the models between tests, and m_pasta receives every exported file.
class TestTrocaModelos : public ProgramaTeste
{
    Q_OBJECT

    QTemporaryDir m_pasta;
    // Holds what provisionarOrganizacao returned and is passed to TestDb::serverParams to open the
    // second organisation; initTestCase fails when it is empty.
    QString m_segunda; // the second organisation's database

    // Runs the insert and returns the new row's key, read with LAST_INSERT_ID right afterwards, so
    // the key belongs to the insert just made.
    int inserir(const QString &sql, const QVariantMap &params)
    {
        execOrg(sql, params);
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // A model of two areas, the first with two controls (580-character
    // explanation, accents, an empty plan) and the second with one.
    int modeloCompleto(const QString &titulo, int ordem)
    {
        // The description carries a line break that the round trip expects to come back as a
        // space, and RESP_MODMATURIDADE is 1 where imported models get 0.
        const int m = inserir(
            QStringLiteral(
                "INSERT INTO modelomaturidade (DESC_MODMATURIDADE, DET_MODMATURIDADE, ORDEM, "
                "RESP_MODMATURIDADE, ID_LICENCIADO) VALUES (:T, 'Descrição\nem duas linhas', :O, 1, 1)"),
            {{QStringLiteral("T"), titulo}, {QStringLiteral("O"), ordem}});
        // The areas take orders 1 and 2, so kConteudo lists area 1's two controls before area 2's
        // one.
        const int a1 = area(m, QStringLiteral("Governança"), 1);
        const int a2 = area(m, QStringLiteral("Segurança"), 2);
        // Article key 12, a 580-character explanation checked whole after the round trip, and a
        // non-empty plan.
        controle(m, a1, QStringLiteral("Há encarregado?"), 1, QString(580, QLatin1Char('e')), 12,
                 QStringLiteral("abc"));
        // The empty plan is stored as NULL by controle, which kConteudo then reads through
        // CAST(... AS CHAR).
        controle(m, a1, QStringLiteral("Há política?"), 2, QStringLiteral("Explicação"), 7, QString());
        // Article key 999 exports; exportacaoCanceladaOuRecusada raises this control to 1000 to
        // get a refusal.
        controle(m, a2, QStringLiteral("Há backup?"), 1, QStringLiteral("Cópias"), 999,
                 QStringLiteral("1. Fazer\n2. Testar ação"));
        return m;
    }

    // Inserts an area of model m whose detail is "Sobre " plus its name, and returns the area's
    // key.
    int area(int m, const QString &nome, int ordem)
    {
        return inserir(QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, "
                                      "DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :N, :D, :O, 1)"),
                       {{QStringLiteral("M"), m},
                        {QStringLiteral("N"), nome},
                        {QStringLiteral("D"), QStringLiteral("Sobre ") + nome},
                        {QStringLiteral("O"), ordem}});
    }

    // The consequence 'Multa', suggestion 'Agir', probability 2, impact 3 and risk 6 are fixed, so
    // only question, explanation, article key, plan and order tell the controls apart; the key
    // from inserir is discarded.
    void controle(int m, int a, const QString &pergunta, int ordem, const QString &explicacao, int escopo,
                  const QString &plano)
    {
        // An empty plan is bound as a null QVariant, so the column gets NULL rather than an empty
        // string.
        inserir(QStringLiteral(
                    "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, "
                    "DESC_ITEMMATURIDADE, DET_ITEMMATURIDADE, CONSEQ_ITEMMATURIDADE, "
                    "SUGEST_ITEMMATURIDADE, PLANO_ITEMMATURIDADE, ID_ITEMESCOPOLGPD, PROB_ITEMMATURIDADE, "
                    "IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :A, "
                    ":P, :E, 'Multa', 'Agir', :L, :S, 2, 3, 6, :O, 1)"),
                {{QStringLiteral("M"), m},
                 {QStringLiteral("A"), a},
                 {QStringLiteral("P"), pergunta},
                 {QStringLiteral("E"), explicacao},
                 {QStringLiteral("L"), plano.isEmpty() ? QVariant() : QVariant(plano)},
                 {QStringLiteral("S"), escopo},
                 {QStringLiteral("O"), ordem}});
    }

    // One "ORDEM|title|RESP" line per model of the whole table, in list order, which lets tests
    // check both the renumbering and the strategy column.
    QStringList modelos()
    {
        return TestDb::linhas(*m_org,
                              QStringLiteral("SELECT ORDEM, DESC_MODMATURIDADE, RESP_MODMATURIDADE FROM "
                                             "modelomaturidade ORDER BY ORDEM"));
    }

    // The whole content of the models, areas and controls (keys aside).
    QStringList tudo(Connection &c)
    {
        // The "%" pattern matches every title. The LEFT JOINs give one row per control, and a
        // model without areas still yields one row, with nulls. modeloCompleto yields three rows.
        return TestDb::linhas(c, kConteudo, {{QStringLiteral("T"), QStringLiteral("%")}});
    }

    // Clicks the side-menu entry and processes pending events so the form is shown before the
    // global frmModeloDiagnostico is returned.
    TfrmModeloDiagnostico *abre()
    {
        m_menu->entrada(QStringLiteral("pnlModDiag"))->click();
        QCoreApplication::processEvents();
        return frmModeloDiagnostico;
    }

    QByteArray exporta(TfrmModeloDiagnostico *f, int id, const QString &caminho)
    {
        // QVERIFY returns from the function it sits in, and exporta must return a QByteArray, so
        // the check runs inside a void lambda. A failed locate marks the test failed while exporta
        // goes on.
        [&] { QVERIFY(f->qryMODELO->locate(QStringLiteral("ID_MODMATURIDADE"), id)); }();
        // Queues the path as the answer to the save dialog that the click is expected to open.
        m_r->answerPath(caminho);
        clica(f, "spbExportar");
        QFile arquivo(caminho);
        // An empty array means no file exists at the path, as after a cancelled or refused export.
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

private slots:
    // Both organisations are provisioned before the program opens; any failure here stops the
    // whole run.
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QVERIFY(provisionar(QStringLiteral("trocamod")));
        m_segunda = provisionarOrganizacao(QStringLiteral("trocamod2"));
        QVERIFY(!m_segunda.isEmpty());
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    // Deletes controls, then areas, then models, children before parents. Clearing logacesso lets
    // logs() see only this test's audit entries.
    void init()
    {
        execOrg(QStringLiteral("DELETE FROM itemmaturidade"));
        execOrg(QStringLiteral("DELETE FROM grupomaturidade"));
        execOrg(QStringLiteral("DELETE FROM modelomaturidade"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // Drops the trigger recusaDoBancoNoMeio creates, so a run of that test that stops early
        // cannot refuse the inserts of later tests.
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_importacao"));
        logar(0);
    }

    // Closes the form so the next abre shows it afresh, and fails the test if any dialog came up
    // without a queued answer.
    void cleanup()
    {
        if (frmModeloDiagnostico && frmModeloDiagnostico->isVisible())
            frmModeloDiagnostico->close();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // Exported under its safe default name with its audit entry; imported into
    // a second organisation it comes back whole, after that organisation's
    // models, with strategy 0 and the import title.
    void idaEVoltaEntreOrganizacoes()
    {
        // The "/" in the title becomes "_" in the proposed file name, as checked below.
        const int id = modeloCompleto(QStringLiteral("Avaliação / LGPD"), 1);
        TfrmModeloDiagnostico *f = abre();
        const QString caminho = m_pasta.filePath(QStringLiteral("ida.wmq"));
        const QByteArray bytes = exporta(f, id, caminho);
        // The title is written with its accented letters as single bytes, not UTF-8, after the
        // "0|" prefix of the model record.
        QVERIFY(bytes.startsWith("0|Avalia\xE7\xE3o / LGPD "));
        // The file ends with the end marker followed by CR LF.
        QVERIFY(bytes.endsWith("* FIM DO ARQUIVO *\r\n"));
        // The first recorded dialog is the save dialog; its directory field carries the proposed
        // file name.
        const QList<DialogRecord> &feitos = m_r->records();
        QCOMPARE(feitos.at(0).request.kind, DialogKind::SaveFile);
        QCOMPARE(feitos.at(0).request.directory, QStringLiteral("Avaliação _ LGPD.wmq"));
        QCOMPARE(m_r->texts(DialogKind::Information), QStringList{TextosModelos::EXPORTACAO_CONCLUIDA});
        QVERIFY(
            logs().contains(LOG_EXPORTOU_MODELO_DIAGNOSTICOS + QStringLiteral("|Modelos: Avaliação / LGPD")));

        // The import into the second organisation goes through ArquivoModelo::Ler and
        // Modelos::ImportarModelos on a connection of its own, not through the screen.
        Connection segunda(QStringLiteral("trocamod2"));
        QVERIFY(segunda.open(TestDb::serverParams(m_segunda)));
        // Left at order 4 with no models before it: after the import the list reads 1 and 2, so
        // the existing model is renumbered too.
        QVERIFY(segunda.exec(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, "
                                            "ID_LICENCIADO) VALUES ('Já existente', 4, 1)")));
        const auto lidos = ArquivoModelo::Ler(bytes);
        // Ler returns a variant; holding the model-list alternative means the file parsed without
        // an error.
        QVERIFY(std::holds_alternative<QList<ArquivoModelo::Modelo>>(lidos));
        const Modelos::ResultadoImportacao r =
            Modelos::ImportarModelos(segunda, std::get<QList<ArquivoModelo::Modelo>>(lidos));
        QVERIFY2(r.ok(), qPrintable(r.erro));

        const QString titulo = QStringLiteral("Import: Avaliação / LGPD (cópia)");
        QCOMPARE(
            TestDb::linhas(segunda, QStringLiteral("SELECT ORDEM, DESC_MODMATURIDADE, RESP_MODMATURIDADE "
                                                   "FROM modelomaturidade ORDER BY ORDEM")),
            (QStringList{QStringLiteral("1|Já existente|0"),
                         QStringLiteral("2|") + titulo + QStringLiteral("|0")}));
        // The same content, line breaks of the description aside, title, order and strategy aside.
        QStringList origem = tudo(*m_org);
        // Turns each source row into the row expected in the second organisation. Every row begins
        // with the model's columns, so one replace per row changes the order from 1 to 2, sets the
        // import title, replaces the line break with a space and changes the strategy from 1 to 0.
        for (QString &l : origem)
            l.replace(QStringLiteral("1|Avaliação / LGPD|Descrição\nem duas linhas|1|"),
                      QStringLiteral("2|") + titulo + QStringLiteral("|Descrição em duas linhas|0|"));
        // Filtering on "Import:%" leaves out the pre-existing model, whose rows would otherwise
        // join the comparison.
        QCOMPARE(TestDb::linhas(segunda, kConteudo, {{QStringLiteral("T"), QStringLiteral("Import:%")}}),
                 origem);
        // Three rows, one per control, and the 580-character explanation arrives uncut.
        QCOMPARE(origem.size(), 3);
        QVERIFY(origem.at(0).contains(QString(580, QLatin1Char('e'))));
    }

    // Import through the screen: audit first, every model of the file at the
    // end of the list, renumbered, the list on its first row.
    void importarPelaTela()
    {
        // Orders start at 2 so that the 1, 2, 3 expected below shows the renumbering.
        const int a = modeloCompleto(QStringLiteral("Primeiro"), 2); // numbered 2: the import renumbers
        TfrmModeloDiagnostico *f = abre();
        QByteArray um = exporta(f, a, m_pasta.filePath(QStringLiteral("um.wmq")));
        // Removes the end marker and the CR LF after it. Both copies are then written without a
        // marker, and the file still imports.
        um.chop(ArquivoModelo::FimDoArquivo.size() + 2);
        const QString dois = m_pasta.filePath(QStringLiteral("dois.wmq"));
        QFile arquivo(dois);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        QByteArray segundo = um;
        // "Segundo " has the same length as "Primeiro". Per the list expected below, the trailing
        // space does not reach the stored title.
        arquivo.write(um + segundo.replace("0|Primeiro", "0|Segundo "));
        arquivo.close();
        // Drops the export's dialogs so texts() below holds only the import's.
        m_r->clear();

        m_r->answerPath(dois);
        clica(f, "spbImportar");
        // The picker's title comes first, then the completion message.
        QCOMPARE(m_r->texts(),
                 (QStringList{TextosModelos::TITULO_IMPORTAR, TextosModelos::IMPORTACAO_CONCLUIDA}));
        // The existing model keeps order 1 and strategy 1; the file's two models follow in file
        // order with strategy 0.
        QCOMPARE(modelos(),
                 (QStringList{QStringLiteral("1|Primeiro|1"), QStringLiteral("2|Import: Primeiro (cópia)|0"),
                              QStringLiteral("3|Import: Segundo (cópia)|0")}));
        // Three controls in each of the three models.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade")).toInt(), 9);
        // The list stays on the existing model, at its first row.
        QCOMPARE(f->Atual(), a);
        // The import's audit entry carries the path of the file.
        QVERIFY(logs().contains(LOG_IMPORTOU_MODELO_DIAGNOSTICOS + QStringLiteral("|Modelos: ") + dois));

        // A cancelled picker: nothing, not even the audit entry.
        const int antes = logs().size();
        m_r->clear();
        m_r->answerCancel();
        clica(f, "spbImportar");
        QCOMPARE(m_r->texts(), QStringList{TextosModelos::TITULO_IMPORTAR});
        // A cancelled picker writes no audit entry.
        QCOMPARE(logs().size(), antes);
    }

    // Export: a cancelled save keeps the audit entry and says so; an article
    // key above 999 names the control and writes no file; a long title is cut
    // on import so that the whole fits.
    void exportacaoCanceladaOuRecusada()
    {
        // A title of 100 characters, used by the cut checked below.
        const int id = modeloCompleto(QString(100, QLatin1Char('T')), 1);
        TfrmModeloDiagnostico *f = abre();
        m_r->answerCancel();
        clica(f, "spbExportar");
        QCOMPARE(m_r->texts(DialogKind::Information), QStringList{TextosModelos::EXPORTACAO_CANCELADA});
        // The cancelled save still leaves the export's audit entry.
        QVERIFY(logs().join(u'\n').contains(LOG_EXPORTOU_MODELO_DIAGNOSTICOS));

        const QByteArray bytes = exporta(f, id, m_pasta.filePath(QStringLiteral("longo.wmq")));
        QVERIFY(!bytes.isEmpty());
        // 8 characters of "Import: " plus 84 kept plus 8 of " (cópia)" make 100.
        QCOMPARE(Modelos::TituloImportado(QString(100, QLatin1Char('T'))),
                 QStringLiteral("Import: ") + QString(84, QLatin1Char('T')) + QStringLiteral(" (cópia)"));
        const auto lidos = ArquivoModelo::Ler(bytes);
        const Modelos::ResultadoImportacao r =
            Modelos::ImportarModelos(*m_org, std::get<QList<ArquivoModelo::Modelo>>(lidos));
        QVERIFY2(r.ok(), qPrintable(r.erro));
        // The imported copy, placed at order 2 after the original, has a title of exactly 100
        // characters.
        QCOMPARE(org(QStringLiteral(
                         "SELECT CHAR_LENGTH(DESC_MODMATURIDADE) FROM modelomaturidade WHERE ORDEM = 2"))
                     .toInt(),
                 100);

        // Only the original model's "Há backup?" is raised to 1000; the imported copy keeps 999.
        execOrg(
            QStringLiteral("UPDATE itemmaturidade SET ID_ITEMESCOPOLGPD = 1000 WHERE DESC_ITEMMATURIDADE = "
                           "'Há backup?' AND ID_MODMATURIDADE = :M"),
            {{QStringLiteral("M"), id}});
        m_r->clear();
        const QString recusado = m_pasta.filePath(QStringLiteral("recusado.wmq"));
        // A plain QVERIFY is used here because this is a void test slot.
        QVERIFY(f->qryMODELO->locate(QStringLiteral("ID_MODMATURIDADE"), id));
        m_r->answerPath(recusado);
        clica(f, "spbExportar");
        // The queued path was never taken, so the export stopped before asking where to save.
        QCOMPARE(m_r->pending(), 1); // no save dialog was offered
        QCOMPARE(m_r->texts().size(), 1);
        // One message that starts with the export error and names the refused control in quotes.
        QVERIFY2(m_r->texts().at(0).startsWith(TextosModelos::ERRO_EXPORTAR), qPrintable(m_r->texts().at(0)));
        QVERIFY2(m_r->texts().at(0).contains(QStringLiteral("\"Há backup?\"")),
                 qPrintable(m_r->texts().at(0)));
        QVERIFY(!QFile::exists(recusado));
        // Drops the unused path answer before cleanup checks the dialogs.
        m_r->clear();
    }

    // Each broken file is refused with its record's prefix and line; the
    // tenant's models stay as they were.
    void arquivosRecusados_data()
    {
        // Each row gives a broken file of the data directory and the expected start of the error:
        // the section's prefix and "linha N: ".
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("mensagem");
        const QString controles = TextosModelos::ERRO_IMPORTAR_CONTROLES;
        const QString modelo = TextosModelos::ERRO_IMPORTAR_MODELO;
        QTest::newRow("controle truncado")
            << "controle_truncado.wmq" << controles + QStringLiteral("linha 6: ");
        QTest::newRow("letra na probabilidade")
            << "probabilidade_letra.wmq" << controles + QStringLiteral("linha 7: ");
        QTest::newRow("risco de 12 dígitos")
            << "risco_12_digitos.wmq" << controles + QStringLiteral("linha 7: ");
        QTest::newRow("plano ímpar") << "plano_impar.wmq" << controles + QStringLiteral("linha 8: ");
        QTest::newRow("plano não hexadecimal")
            << "plano_nao_hex.wmq" << controles + QStringLiteral("linha 8: ");
        QTest::newRow("plano grande") << "plano_grande.wmq" << controles + QStringLiteral("linha 8: ");
        QTest::newRow("1| antes do 0|") << "area_antes_do_modelo.wmq" << modelo + QStringLiteral("linha 1: ");
        QTest::newRow("vazio") << "vazio.wmq" << modelo + QStringLiteral("linha 1: ");
        QTest::newRow("texto qualquer") << "texto_qualquer.wmq" << modelo + QStringLiteral("linha 1: ");
        QTest::newRow("byte que o Windows-1252 não define")
            << "byte_indefinido.wmq" << modelo + QStringLiteral("linha 5: ");
        QTest::newRow("descrição de área longa")
            << "area_descricao_longa.wmq" << TextosModelos::ERRO_IMPORTAR_AREA + QStringLiteral("linha 2: ");
        // UTF-8 whose "ê" of line 5 lost a byte: neither refused at another
        // line nor imported garbled as Windows-1252
        QTest::newRow("UTF-8 com uma letra partida")
            << "utf8_letra_partida.wmq" << modelo + QStringLiteral("linha 5: o arquivo está em UTF-8");
        // The message still names UTF-8 when no byte of the file is undefined in Windows-1252.
        QTest::newRow("UTF-8 com uma letra partida, nada indefinido no Windows-1252")
            << "utf8_letra_partida_sem_indefinido.wmq"
            << modelo + QStringLiteral("linha 5: o arquivo está em UTF-8");
    }
    void arquivosRecusados()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, mensagem);
        // One model already present, so the comparison below shows that nothing was added or
        // changed.
        modeloCompleto(QStringLiteral("Existente"), 1);
        const QStringList antes = tudo(*m_org);
        TfrmModeloDiagnostico *f = abre();
        m_r->answerPath(dadosDoModelo(arquivo));
        clica(f, "spbImportar");
        // Two messages: the picker's title, then the refusal.
        QCOMPARE(m_r->texts().size(), 2);
        QVERIFY2(m_r->texts().at(1).startsWith(mensagem), qPrintable(m_r->texts().at(1)));
        QCOMPARE(tudo(*m_org), antes);
    }

    // A file re-saved as UTF-8, with or without the byte-order mark, is read
    // as UTF-8; quotes and separators in the title are stored as text; a title
    // cut to fit "Import: " and " (cópia)" is named.
    void arquivosAceitos()
    {
        TfrmModeloDiagnostico *f = abre();
        // The four files are imported one after another on the same form without clearing the
        // records, so the counts below add up over all four.
        for (const char *nome : {"utf8.wmq", "utf8_bom.wmq", "titulo_com_aspas.wmq", "titulo_longo.wmq"}) {
            m_r->answerPath(dadosDoModelo(QString::fromLatin1(nome)));
            clica(f, "spbImportar");
        }
        // Three completions as Information; the fourth import reports as a Warning instead.
        QCOMPARE(m_r->texts(DialogKind::Information), QStringList(3, TextosModelos::IMPORTACAO_CONCLUIDA));
        const QString longo =
            QStringLiteral("Avaliação de maturidade em proteção de dados pessoais dos processos "
                           "de recursos humanos e folha 2026");
        // 8 + 84 + 8 gives the 100-character title the import is expected to produce.
        const QString cortado = QStringLiteral("Import: ") + longo.left(84) + QStringLiteral(" (cópia)");
        // The warning is the completion message, a blank line and the cut notice, which quotes the
        // original title and the cut one.
        QCOMPARE(m_r->texts(DialogKind::Warning),
                 QStringList{TextosModelos::IMPORTACAO_CONCLUIDA +
                             QStringLiteral("\n\nO título do modelo \"%1\" foi cortado para caber na coluna: "
                                            "\"%2\"")
                                 .arg(longo, cortado)});
        // Titles in import order; quotes, the pipe, the semicolon and the SQL fragment are stored
        // as plain text.
        QCOMPARE(modelos(),
                 (QStringList{QStringLiteral("1|Import: Gestão de dados (cópia)|0"),
                              QStringLiteral("2|Import: Modelo de teste (cópia)|0"),
                              QStringLiteral("3|Import: Modelo \"A\" | B; C'); DROP TABLE x; -- (cópia)|0"),
                              QStringLiteral("4|") + cortado + QStringLiteral("|0")}));
        // DISTINCT leaves a single row: every area and control of the four files share these
        // texts, and the accents survive each encoding.
        QCOMPARE(TestDb::linhas(*m_org, QStringLiteral("SELECT DISTINCT CONCAT(G.DESC_GRUMATURIDADE, '|', "
                                                       "I.DET_ITEMMATURIDADE, '|', I.CONSEQ_ITEMMATURIDADE) "
                                                       "FROM grupomaturidade G JOIN itemmaturidade I ON "
                                                       "I.ID_GRUMATURIDADE = G.ID_GRUMATURIDADE")),
                 QStringList{QStringLiteral("Governança|Explicação|Consequência")});
    }

    // Characters outside the 16-bit range through the screen: a UTF-16 file
    // is read as such; an emoji in a title leaves the description where it
    // stands, an area description of its 300 characters is stored whole, and
    // an emoji where the import cuts the title is kept whole, never half.
    void caracteresForaDoPlanoBasico()
    {
        TfrmModeloDiagnostico *f = abre();
        // The three files are imported in order, so their models take orders 1 to 3.
        for (const char *nome : {"utf16.wmq", "utf8_emoji.wmq", "titulo_emoji_no_corte.wmq"}) {
            m_r->answerPath(dadosDoModelo(QString::fromLatin1(nome)));
            clica(f, "spbImportar");
        }
        const QString titulo = QStringLiteral("Avaliação de maturidade dos processos de recursos humanos e "
                                              "da folha de pagamento 2😀 de 2026");
        // indexOf gives the emoji's first UTF-16 unit, and +2 keeps both units of the surrogate
        // pair in the cut.
        const QString cortado = QStringLiteral("Import: ") +
                                titulo.left(titulo.indexOf(QStringLiteral("😀")) + 2) +
                                QStringLiteral(" (cópia)"); // 100 characters, the emoji whole
        // Two Information completions, and one Warning for the cut title.
        QCOMPARE(m_r->texts(DialogKind::Information), QStringList(2, TextosModelos::IMPORTACAO_CONCLUIDA));
        QCOMPARE(m_r->texts(DialogKind::Warning),
                 QStringList{TextosModelos::IMPORTACAO_CONCLUIDA + QStringLiteral("\n\n") +
                             TextosModelos::tituloCortado(titulo, cortado)});
        QCOMPARE(modelos(), (QStringList{QStringLiteral("1|Import: Gestão de dados (cópia)|0"),
                                         QStringLiteral("2|Import: Modelo 😀 de teste (cópia)|0"),
                                         QStringLiteral("3|") + cortado + QStringLiteral("|0")}));
        // CHAR_LENGTH counts characters, so 300 means the area text with the emoji was stored
        // whole; M.ORDEM = 2 picks the model of "utf8_emoji.wmq".
        QCOMPARE(TestDb::linhas(*m_org, QStringLiteral("SELECT CONCAT(M.DET_MODMATURIDADE, '|', "
                                                       "CHAR_LENGTH(G.DET_GRUMATURIDADE)) FROM "
                                                       "modelomaturidade M JOIN grupomaturidade G ON "
                                                       "G.ID_MODMATURIDADE = M.ID_MODMATURIDADE WHERE "
                                                       "M.ORDEM = 2")),
                 QStringList{QStringLiteral("Descrição|300")});
    }

    // The database refuses the third control: nothing of the file stays.
    void recusaDoBancoNoMeio()
    {
        // The model is exported before the trigger exists, so the file holds all three controls.
        const int id = modeloCompleto(QStringLiteral("Base"), 1);
        TfrmModeloDiagnostico *f = abre();
        const QString caminho = m_pasta.filePath(QStringLiteral("base.wmq"));
        exporta(f, id, caminho);
        const QStringList antes = tudo(*m_org);
        // "Há backup?" is the third control in file order, in area 2; the first two inserts
        // succeed before the trigger raises SQLSTATE 45000.
        execOrg(
            QStringLiteral("CREATE TRIGGER recusa_importacao BEFORE INSERT ON itemmaturidade FOR EACH ROW "
                           "BEGIN IF NEW.DESC_ITEMMATURIDADE = 'Há backup?' THEN SIGNAL SQLSTATE '45000' SET "
                           "MESSAGE_TEXT = 'controle recusado'; END IF; END"));
        m_r->clear();
        m_r->answerPath(caminho);
        clica(f, "spbImportar");
        // The picker's title, then an error with the controls' prefix and the database's message
        // text.
        QCOMPARE(m_r->texts().size(), 2);
        QVERIFY2(m_r->texts().at(1).startsWith(TextosModelos::ERRO_IMPORTAR_CONTROLES),
                 qPrintable(m_r->texts().at(1)));
        QVERIFY(m_r->texts().at(1).contains(QStringLiteral("controle recusado")));
        // The first two controls, already inserted, are gone as well: the tenant's content matches
        // the snapshot taken before the import.
        QCOMPARE(tudo(*m_org), antes);
        // The list stays on the model it showed before the failed import.
        QCOMPARE(f->Atual(), id);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTrocaModelos)
#include "tst_trocamodelos.moc"
