// The spreadsheet import through its window: the sheet list, one fully filled
// sheet in .xlsx and .xls, the sheets that are skipped or stop the import, a
// damaged file, and a database refusal that keeps the sheets before it.

#include "../atividades/TelasAtividades.h"
#include "PlanilhaTeste.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>

#include "AreasNegocio.h"
#include "TestDb.h"
#include "uGridAtividade.h"
#include "uImportarExcel.h"

using PlanilhaTeste::Aba;

// Qt Test class for the spreadsheet import window. init gives each slot a fresh inventory, and
// each slot writes its own workbook under m_dir before opening the window.
class TestImportarExcel : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    // Temporary directory holding every workbook written by the slots. It is removed with the test
    // object.
    QTemporaryDir m_dir;

    QString caminho(const QString &nome) const { return m_dir.filePath(nome); }

    TfrmImportarExcel *abre()
    {
        frmImportarExcel->show();
        QCoreApplication::processEvents();
        return frmImportarExcel;
    }

    // Reads the sheet list in display order. Entries look like "0001: Folha", a four-digit
    // position starting at 1 followed by the sheet name.
    QStringList entradas(TfrmImportarExcel *f) const
    {
        QStringList out;
        for (int i = 0; i < w<QListWidget>(f, "lstAbas")->count(); ++i)
            out << w<QListWidget>(f, "lstAbas")->item(i)->text();
        return out;
    }

    // Opens the workbook and imports the sheets at these list positions (0-based).
    void importa(TfrmImportarExcel *f, const QString &arquivo, const QList<int> &linhas)
    {
        // The path is queued before Button2 is clicked so the file dialog that Button2 opens
        // receives this workbook.
        m_t.m_r->answerPath(arquivo);
        clica(f, "Button2");
        // Save is enabled only once an opened workbook has been accepted. A rejected file would
        // stop here.
        QVERIFY(w<QPushButton>(f, "btnSalvar")->isEnabled());
        // The indices are list positions from 0. Selecting several rows imports those sheets in
        // one run.
        for (int i : linhas)
            w<QListWidget>(f, "lstAbas")->item(i)->setSelected(true);
        clica(f, "btnSalvar");
    }

    QStringList linhas(const QString &sql, const QVariantMap &p = {})
    {
        return TestDb::linhas(*m_t.base.org, sql, p);
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("impexcel"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciar()); }
    void cleanup()
    {
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // "Abrir": the candidate sheets (all but the last), or the reason why none.
    void sheetList_data()
    {
        // The caso column picks how the workbook is built below. mensagem is a prefix of the last
        // shown text, empty when no message is expected.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("importar");
        // The only sheet is the last one, so nothing is listed, yet Save ends up enabled and no
        // message is shown.
        QTest::newRow("one sheet") << "uma" << QStringList{} << QString() << true;
        QTest::newRow("three sheets")
            << "tres" << QStringList{"0001: Folha", "0002: Férias"} << QString() << true;
        // A4 holds "privanto" in lowercase, so the marker comparison is case-sensitive.
        QTest::newRow("no marker") << "sem marca" << QStringList{}
                                   << "Esta planilha não faz parte do sistema PRIVANTO" << false;
        QTest::newRow("damaged") << "danificada" << QStringList{} << "Erro: " << false;
        QTest::newRow("cancelled") << "cancelada" << QStringList{} << "Ação de importação abortada." << false;
    }
    void sheetList()
    {
        QFETCH(QString, caso);
        QFETCH(QStringList, lista);
        QFETCH(QString, mensagem);
        QFETCH(bool, importar);
        // Every case uses .xlsx. "cancelada" writes no file at all.
        const QString arquivo = caminho(caso + QStringLiteral(".xlsx"));
        if (caso == QLatin1String("uma")) {
            QVERIFY(PlanilhaTeste::gravar(arquivo, {PlanilhaTeste::atividade(QStringLiteral("Folha"))}));
        } else if (caso == QLatin1String("tres")) {
            QVERIFY(PlanilhaTeste::gravar(arquivo, {PlanilhaTeste::atividade(QStringLiteral("Folha")),
                                                    PlanilhaTeste::atividade(QStringLiteral("Férias")),
                                                    PlanilhaTeste::instrucoes()}));
        } else if (caso == QLatin1String("sem marca")) {
            Aba a = PlanilhaTeste::atividade(QStringLiteral("Folha"));
            a.celulas.insert(QStringLiteral("A4"), QStringLiteral("privanto"));
            QVERIFY(PlanilhaTeste::gravar(arquivo, {a, PlanilhaTeste::instrucoes()}));
        } else if (caso == QLatin1String("danificada")) {
            QVERIFY(PlanilhaTeste::gravar(
                arquivo, {PlanilhaTeste::atividade(QStringLiteral("Folha")), PlanilhaTeste::instrucoes()}));
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Cutting the file to half its size leaves an unreadable workbook, so opening it
            // reports a message starting "Erro: ".
            f.resize(f.size() / 2);
        }
        TfrmImportarExcel *f = abre();
        // Save starts disabled until a workbook has been opened.
        QVERIFY(!w<QPushButton>(f, "btnSalvar")->isEnabled());
        if (caso == QLatin1String("cancelada"))
            m_t.m_r->answerCancel();
        else
            m_t.m_r->answerPath(arquivo);
        clica(f, "Button2");
        QCOMPARE(entradas(f), lista);
        QCOMPARE(w<QPushButton>(f, "btnSalvar")->isEnabled(), importar);
        // When no message is expected, the file dialog must be the only record, which rules out
        // any message box. Otherwise QVERIFY2 prints the actual last text when the prefix check
        // fails.
        if (mensagem.isEmpty())
            QVERIFY(m_t.m_r->texts(DialogKind::OpenFile).size() == 1 && m_t.m_r->records().size() == 1);
        else
            QVERIFY2(m_t.m_r->texts().last().startsWith(mensagem), qPrintable(m_t.m_r->texts().last()));
        f->close();
    }

    // One fully filled sheet: the activity, its WHY item, every governance row
    // and the mapping, with numbers and dates read as a spreadsheet shows them.
    void fullSheet_data()
    {
        QTest::addColumn<QString>("extensao");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls";
    }
    void fullSheet()
    {
        QFETCH(QString, extensao);
        auto &b = m_t.base;
        // These catalogue names are removed first so the rows inserted below are their only
        // matches and their ids are known.
        b.exec(QStringLiteral("DELETE FROM baseslegais WHERE DESC_BL = 'Consentimento'"));
        b.exec(QStringLiteral("DELETE FROM medidaseguranca WHERE DESC_MS = 'Criptografia'"));
        b.exec(QStringLiteral("DELETE FROM acesso WHERE DESC_ACESSO = 'Leitura'"));
        b.exec(QStringLiteral("DELETE FROM riscoprivacidade WHERE DESC_RP IN ('Vazamento', 'Perda')"));
        // The WHY subgroup for the fixture area. Both the imported activity and its group 3 item
        // are expected to carry this id.
        const int sub = GravarGemeoWhy(*b.org, m_t.area);
        QVERIFY(sub > 0);
        // An existing activity at ORDEM 5 means the imported one is expected at ORDEM 6.
        b.atividade(m_t.area, QStringLiteral("Existente"), QVariant(), {{QStringLiteral("ORDEM"), 5}});
        const int nome = b.item(1, QStringLiteral("Nome"));
        const int cpf = b.item(1, QStringLiteral("CPF"));
        // RG exists in the catalogue, but its B16 cell comes after the blank B15, so it is never
        // mapped.
        b.item(1, QStringLiteral("RG"));
        const int empregado = b.item(2, QStringLiteral("Empregado"));
        // CPF's catalogue detail is what its mapping row gets as DET_MD.
        b.exec(QStringLiteral("UPDATE item5w2h SET DET_ITEM5W2H = 'detalhe do CPF' WHERE ID_ITEM5W2H = :I"),
               {{QStringLiteral("I"), cpf}});
        const int consent =
            b.inserir(QStringLiteral("baseslegais"), {{QStringLiteral("DESC_BL"), "Consentimento"}});
        const int cripto =
            b.inserir(QStringLiteral("medidaseguranca"),
                      {{QStringLiteral("DESC_MS"), "Criptografia"}, {QStringLiteral("DET_MS"), "Cifrar"}});
        const int leitura = b.inserir(QStringLiteral("acesso"), {{QStringLiteral("DESC_ACESSO"), "Leitura"}});
        const int vaz =
            b.inserir(QStringLiteral("riscoprivacidade"),
                      {{QStringLiteral("DESC_RP"), "Vazamento"}, {QStringLiteral("DET_RP"), "Exposição"}});
        const int perda =
            b.inserir(QStringLiteral("riscoprivacidade"), {{QStringLiteral("DESC_RP"), "Perda"}});

        // 10 + 60 = 70 characters, so F4 is cut to 60. org120 is cut to 100 in N29.
        const QString titulo70 = QStringLiteral("Pagamento ") + QString(60, QLatin1Char('x'));
        const QString org120 = QString(120, QLatin1Char('o'));
        // S4 becomes the number 12345, stored as RESP "12345". Z5 to Z7 join as
        // "Coleta\rUso\r7\r", and the blank Z8 means Z9 is never read. B10 to B14 map Nome, CPF
        // and Nome again: "cpf" and "CPF " do not match exactly, and the duplicate Nome is kept.
        // Catalogue names absent here (Contrato, Backup, Escrita) get no row and no message. For
        // risks, MUITO BAIXO, MODERADA, ALTA and MUITO ALTA become 1, 3, 4 and 5, lowercase "alta"
        // becomes NULL, and RISCO is computed rather than copied from the AM column.
        Aba a =
            PlanilhaTeste::atividade(titulo70, {{QStringLiteral("S4"), 12345},
                                                {QStringLiteral("F6"), QDate(2024, 3, 5)},
                                                {QStringLiteral("Z5"), QStringLiteral("Coleta")},
                                                {QStringLiteral("Z6"), QStringLiteral("Uso")},
                                                {QStringLiteral("Z7"), 7},
                                                {QStringLiteral("Z9"), QStringLiteral("Nunca lido")},
                                                // pillar 1: exact text only, a gap ends the list
                                                {QStringLiteral("B10"), QStringLiteral("Nome")},
                                                {QStringLiteral("B11"), QStringLiteral("cpf")},
                                                {QStringLiteral("B12"), QStringLiteral("CPF ")},
                                                {QStringLiteral("B13"), QStringLiteral("CPF")},
                                                {QStringLiteral("B14"), QStringLiteral("Nome")},
                                                {QStringLiteral("B16"), QStringLiteral("RG")},
                                                {QStringLiteral("F10"), QStringLiteral("Empregado")},
                                                {QStringLiteral("Z29"), QStringLiteral("Consentimento")},
                                                {QStringLiteral("AG29"), QStringLiteral("Termo assinado")},
                                                {QStringLiteral("Z30"), QStringLiteral("Contrato")},
                                                {QStringLiteral("J29"), QStringLiteral("Criptografia")},
                                                {QStringLiteral("J30"), QStringLiteral("Backup")},
                                                {QStringLiteral("N29"), org120},
                                                {QStringLiteral("R29"), QStringLiteral("Contabilidade Ltda")},
                                                {QStringLiteral("R30"), QStringLiteral("Contabilidade Ltda")},
                                                {QStringLiteral("V29"), QStringLiteral("Nuvem EUA")},
                                                {QStringLiteral("F29"), QStringLiteral("Leitura")},
                                                {QStringLiteral("F30"), QStringLiteral("Escrita")},
                                                {QStringLiteral("Z40"), QStringLiteral("Vazamento")},
                                                {QStringLiteral("AJ40"), QStringLiteral("ALTA")},
                                                {QStringLiteral("AM40"), QStringLiteral("MODERADO")},
                                                {QStringLiteral("Z41"), QStringLiteral("Vazamento")},
                                                {QStringLiteral("AJ41"), QStringLiteral("MUITO ALTA")},
                                                {QStringLiteral("AM41"), QStringLiteral("MUITO ALTO")},
                                                {QStringLiteral("Z42"), QStringLiteral("Perda")},
                                                {QStringLiteral("AJ42"), QStringLiteral("MODERADA")},
                                                {QStringLiteral("AM42"), QStringLiteral("MUITO BAIXO")},
                                                {QStringLiteral("Z43"), QStringLiteral("Perda")},
                                                {QStringLiteral("AJ43"), QStringLiteral("alta")},
                                                {QStringLiteral("AM43"), QStringLiteral("MUITO ALTO")},
                                                {QStringLiteral("Z44"), QStringLiteral("Invasão")}});
        // The sheet is renamed after atividade() named it from the title. Messages still refer to
        // it by position as "Aba 0001".
        a.nome = QStringLiteral("Pagamento");
        const QString arquivo = caminho(QStringLiteral("completa.") + extensao);
        QVERIFY(PlanilhaTeste::gravar(arquivo, {a, PlanilhaTeste::instrucoes()}));

        TfrmImportarExcel *f = abre();
        QCOMPARE(f->area(), m_t.area);
        QString log; // the last thing the log showed before it was emptied
        // The window empties mmLog when it finishes, so this keeps the last non-empty text for the
        // checks below.
        connect(w<QPlainTextEdit>(f, "mmLog"), &QPlainTextEdit::textChanged, this, [&] {
            if (!w<QPlainTextEdit>(f, "mmLog")->toPlainText().isEmpty())
                log = w<QPlainTextEdit>(f, "mmLog")->toPlainText();
        });
        importa(f, arquivo, {0});
        // Disconnecting stops the lambda, which captures the local log and f by reference, from
        // firing after this slot returns.
        disconnect(w<QPlainTextEdit>(f, "mmLog"), nullptr, this, nullptr);
        // The log is emptied at the end: the last message names each cell cut.
        QCOMPARE(m_t.m_r->texts(),
                 (QStringList{
                     QStringLiteral("Abrir"), QStringLiteral("Risco não encontrado no catálogo: Invasão"),
                     QStringLiteral("Importação concluída\n\nAba 0001: Texto de F4 cortado em 60 "
                                    "caracteres: %1\nAba 0001: Texto de N29 cortado em 100 caracteres: %2")
                         .arg(titulo70, org120)}));
        // A successful import closes the window.
        QVERIFY(!f->isVisible());
        // The log shows the numeric S4 without decimals and the F6 date cell in day/month/year
        // form.
        QVERIFY(log.contains(QStringLiteral("======>> RESPONSÁVEL \n12345\n======>> DATA \n05/03/2024\n")));
        QVERIFY(log.contains(QStringLiteral("Texto de F4 cortado em 60 caracteres")));
        QVERIFY(log.contains(QStringLiteral("Texto de N29 cortado em 100 caracteres")));

        // The import is the newest loteprocesso row, so MAX(ID_PROCESSO) is its id.
        const int id = b.conta(QStringLiteral("SELECT MAX(ID_PROCESSO) FROM loteprocesso"));
        // The title is cut to 60 characters while the purpose from F5 keeps the full 70-character
        // title. ORDEM is 6 and the detail joins Z5 to Z7.
        QCOMPARE(linhas(QStringLiteral(
                            "SELECT ID_CONTROLADOR, ID_LOTEMAP, ID_SUBGRUPO5W2H, ID_AGENTE, CRI_PROCESSO, "
                            "DTACRI_PROCESSO, DTAEDI_PROCESSO, DTAVAL_PROCESSO, ORDEM, TITULO_PROCESSO, "
                            "RESP_PROCESSO, CAST(FINALIDADE_PROCESSO AS CHAR), CAST(DETBL_PROCESSO AS CHAR) "
                            "FROM loteprocesso WHERE ID_PROCESSO = :P"),
                        {{QStringLiteral("P"), id}}),
                 QStringList{QStringLiteral(
                                 "%1|%2|%3|0|0|2026-03-10|2026-03-10|2026-04-09|6|%4|12345|Finalidade de %5|"
                                 "Coleta\rUso\r7\r")
                                 .arg(m_t.ctl)
                                 .arg(m_t.area)
                                 .arg(sub)
                                 .arg(titulo70.left(60), titulo70)});
        // One group 3 item under the subgroup, with the cut title, the same joined detail and
        // ORDEM 0.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, CAST(DET_ITEM5W2H AS CHAR), "
                     "ORDEM FROM item5w2h WHERE ID_GRUPO5W2H = 3")),
                 QStringList{QStringLiteral("3|%1|%2|Coleta\rUso\r7\r|0").arg(sub).arg(titulo70.left(60))});
        // Mapping rows follow the sheet's order: the two pillar-1 Nome matches around CPF (CPF
        // with its catalogue detail), then Empregado from F10 under group 2.
        QCOMPARE(linhas(QStringLiteral("SELECT ID_GRUPO5W2H, ID_ITEM5W2H, CAST(DET_MD AS CHAR), CHK_MD FROM "
                                       "mapeamentodados WHERE ID_PROCESSO = :P ORDER BY ID_MD"),
                        {{QStringLiteral("P"), id}}),
                 (QStringList{QStringLiteral("1|%1|NULL|0").arg(nome),
                              QStringLiteral("1|%1|detalhe do CPF|0").arg(cpf),
                              QStringLiteral("1|%1|NULL|0").arg(nome),
                              QStringLiteral("2|%1|NULL|0").arg(empregado)}));
        // Owner columns shared by every governance row: licensee 1, the new activity, the area and
        // the controller.
        const QString dono = QStringLiteral("1|%1|%2|%3|").arg(id).arg(m_t.area).arg(m_t.ctl);
        const QString colDono = QStringLiteral("ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ");
        QCOMPARE(linhas(QStringLiteral("SELECT %1ID_BL, CAST(DET_BLPROCESSO AS CHAR), OK_BLPROCESSO FROM "
                                       "blprocesso WHERE ID_PROCESSO = :P")
                            .arg(colDono),
                        {{QStringLiteral("P"), id}}),
                 QStringList{dono + QStringLiteral("%1|Termo assinado|0").arg(consent)});
        QCOMPARE(linhas(QStringLiteral("SELECT %1ID_MS, CAST(DET_MSPROCESSO AS CHAR), OK_MSPROCESSO FROM "
                                       "msprocesso WHERE ID_PROCESSO = :P")
                            .arg(colDono),
                        {{QStringLiteral("P"), id}}),
                 QStringList{dono + QStringLiteral("%1|Cifrar|0").arg(cripto)});
        QCOMPARE(linhas(QStringLiteral("SELECT %1ORG_COMPROCESSO FROM comprocesso WHERE ID_PROCESSO = :P")
                            .arg(colDono),
                        {{QStringLiteral("P"), id}}),
                 QStringList{dono + org120.left(100)});
        // R29 and R30 both name the same organisation and both are kept, with LGPD 0.
        QCOMPARE(
            linhas(QStringLiteral(
                       "SELECT %1ORG_TERPROCESSO, LGPD_TERPROCESSO FROM terprocesso WHERE ID_PROCESSO = :P")
                       .arg(colDono),
                   {{QStringLiteral("P"), id}}),
            QStringList(2, dono + QStringLiteral("Contabilidade Ltda|0")));
        QCOMPARE(linhas(QStringLiteral(
                            "SELECT %1ORGANIZACAO_GT, OK_GTPROCESSO FROM gtprocesso WHERE ID_PROCESSO = :P")
                            .arg(colDono),
                        {{QStringLiteral("P"), id}}),
                 QStringList{dono + QStringLiteral("Nuvem EUA|0")});
        QCOMPARE(
            linhas(QStringLiteral("SELECT %1ID_ACESSO FROM acprocesso WHERE ID_PROCESSO = :P").arg(colDono),
                   {{QStringLiteral("P"), id}}),
            QStringList{dono + QString::number(leitura)});
        // Vazamento appears twice and both rows carry its catalogue detail. Perda has no detail,
        // so NULL. Row 4's unrecognised "alta" leaves PROB NULL, and RISCO is MUITO BAIXO although
        // AM43 says MUITO ALTO.
        QCOMPARE(linhas(QStringLiteral(
                            "SELECT %1ID_RP, CAST(DET_RPPROCESSO AS CHAR), OK_RPPROCESSO, PROB_RPPROCESSO, "
                            "IMPAC_RPPROCESSO, RISCO_RPPROCESSO FROM rpprocesso WHERE ID_PROCESSO = :P ORDER "
                            "BY ID_RPPROCESSO")
                            .arg(colDono),
                        {{QStringLiteral("P"), id}}),
                 (QStringList{dono + QStringLiteral("%1|Exposição|0|4|3|MODERADO").arg(vaz),
                              dono + QStringLiteral("%1|Exposição|0|5|5|MUITO ALTO").arg(vaz),
                              dono + QStringLiteral("%1|NULL|0|3|1|MUITO BAIXO").arg(perda),
                              dono + QStringLiteral("%1|NULL|0|NULL|5|MUITO BAIXO").arg(perda)}));
    }

    // Columns count characters, an emoji being one: cells of exactly their
    // column's width are stored whole and not told cut; a longer one is cut
    // with the emoji at the cut kept whole, never half of it.
    void cellsCountCharacters()
    {
        // This emoji is one character but two UTF-16 units in a QString. The widths below count
        // characters.
        const QString emoji = QStringLiteral("😀");
        // 59 + 1 = 60 characters, exactly F4's width, so it is stored whole and not reported.
        const QString titulo60 = QString(59, u't') + emoji;      // F4, 60 characters
        const QString org100 = QString(99, u'o') + emoji;        // N29, 100 characters
        // 99 + 1 + 1 = 101 characters in 102 UTF-16 units. The cut to 100 keeps "99 r + emoji" and
        // drops only the "x". A cut by units at 100 would split the emoji.
        const QString org101 = QString(99, u'r') + emoji + u'x'; // R29, 101 characters
        Aba a = PlanilhaTeste::atividade(titulo60,
                                         {{QStringLiteral("N29"), org100}, {QStringLiteral("R29"), org101}});
        a.nome = QStringLiteral("Emoji");
        const QString arquivo = caminho(QStringLiteral("emoji.xlsx"));
        QVERIFY(PlanilhaTeste::gravar(arquivo, {a, PlanilhaTeste::instrucoes()}));
        TfrmImportarExcel *f = abre();
        importa(f, arquivo, {0});
        // Only R29 is reported. F4 and N29 fit their widths exactly.
        QCOMPARE(m_t.m_r->texts(),
                 (QStringList{QStringLiteral("Abrir"),
                              QStringLiteral("Importação concluída\n\nAba 0001: Texto de R29 cortado em 100 "
                                             "caracteres: %1")
                                  .arg(org101)}));
        const int id = m_t.base.conta(QStringLiteral("SELECT MAX(ID_PROCESSO) FROM loteprocesso"));
        const QVariantMap p{{QStringLiteral("P"), id}};
        QCOMPARE(linhas(QStringLiteral("SELECT TITULO_PROCESSO FROM loteprocesso WHERE ID_PROCESSO = :P"), p),
                 QStringList{titulo60});
        QCOMPARE(linhas(QStringLiteral("SELECT ORG_COMPROCESSO FROM comprocesso WHERE ID_PROCESSO = :P"), p),
                 QStringList{org100});
        QCOMPARE(linhas(QStringLiteral("SELECT ORG_TERPROCESSO FROM terprocesso WHERE ID_PROCESSO = :P"), p),
                 QStringList{QString(99, u'r') + emoji});
    }

    // An unaccented B3 is skipped, a blank A4 stops the import there; the
    // sheets before the stop stay imported.
    void skippedAndStopped()
    {
        // "AREA DE NEGOCIO" without accents makes this sheet skip silently. Removing A4 from the
        // next sheet stops the import there.
        Aba semAcento = PlanilhaTeste::atividade(QStringLiteral("Sem acento"));
        semAcento.celulas.insert(QStringLiteral("B3"), QStringLiteral("AREA DE NEGOCIO"));
        Aba semMarca = PlanilhaTeste::atividade(QStringLiteral("Sem marca"));
        semMarca.celulas.remove(QStringLiteral("A4"));
        const QString arquivo = caminho(QStringLiteral("paradas.xlsx"));
        QVERIFY(PlanilhaTeste::gravar(
            arquivo, {PlanilhaTeste::atividade(QStringLiteral("Primeira")), semAcento, semMarca,
                      PlanilhaTeste::atividade(QStringLiteral("Quarta")), PlanilhaTeste::instrucoes()}));
        TfrmImportarExcel *f = abre();
        // All four sheets are selected. Quarta comes after the stop and is never reached.
        importa(f, arquivo, {0, 1, 2, 3});
        // The stop names the sheet by its position, 0003, with the same marker message as opening
        // a workbook without one.
        QCOMPARE(m_t.m_r->texts().last(),
                 QStringLiteral(
                     "Importação interrompida na aba 0003: Esta planilha não faz parte do sistema PRIVANTO"));
        // A stopped import keeps the window open with Save disabled. Only Primeira is stored, at
        // ORDEM 1; the skipped sheet takes no order number.
        QVERIFY(f->isVisible());
        QVERIFY(!w<QPushButton>(f, "btnSalvar")->isEnabled());
        QCOMPARE(
            linhas(QStringLiteral("SELECT TITULO_PROCESSO, ORDEM FROM loteprocesso WHERE ID_LOTEMAP = :A"),
                   {{QStringLiteral("A"), m_t.area}}),
            QStringList{QStringLiteral("Primeira|1")});
        f->close();
    }

    // The database refuses a row of the second sheet: the first sheet stays,
    // nothing of the second lands, the message says where it stopped.
    void refusalOnSecondSheet()
    {
        auto &b = m_t.base;
        // The Nome item lets each sheet's B10 produce a mapping row, which is the insert the
        // trigger refuses.
        b.item(1, QStringLiteral("Nome"));
        // Dropping first lets the CREATE below succeed even if a trigger of that name already
        // exists.
        QVERIFY(b.org->execRaw(QStringLiteral("DROP TRIGGER IF EXISTS tst_recusa_mapa")));
        // A MySQL-style trigger that raises an error only for mapping rows whose activity is
        // titled 'Segunda'. That sheet fails after its activity row was written, so its absence
        // below shows the sheet's earlier writes are undone.
        QVERIFY2(
            b.org->execRaw(QStringLiteral(
                "CREATE TRIGGER tst_recusa_mapa BEFORE INSERT ON mapeamentodados FOR EACH ROW "
                "BEGIN IF (SELECT TITULO_PROCESSO FROM loteprocesso WHERE ID_PROCESSO = NEW.ID_PROCESSO) = "
                "'Segunda' "
                "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'mapeamento recusado'; END IF; END")),
            qPrintable(b.org->lastError()));
        const QVariantMap comItem{{QStringLiteral("B10"), QStringLiteral("Nome")},
                                  {QStringLiteral("N29"), QStringLiteral("Parceiro")}};
        const QString arquivo = caminho(QStringLiteral("recusa.xlsx"));
        QVERIFY(PlanilhaTeste::gravar(arquivo, {PlanilhaTeste::atividade(QStringLiteral("Primeira"), comItem),
                                                PlanilhaTeste::atividade(QStringLiteral("Segunda"), comItem),
                                                PlanilhaTeste::atividade(QStringLiteral("Terceira"), comItem),
                                                PlanilhaTeste::instrucoes()}));
        TfrmImportarExcel *f = abre();
        importa(f, arquivo, {0, 1, 2});
        // The trigger is dropped before any check, because a failing QVERIFY returns from the slot
        // and would otherwise leave it in place.
        QVERIFY(b.org->execRaw(QStringLiteral("DROP TRIGGER tst_recusa_mapa")));
        QVERIFY2(m_t.m_r->texts().last().startsWith(
                     QStringLiteral("Importação interrompida na aba 0002: Erro ao gravar o "
                                    "mapeamento: ")),
                 qPrintable(m_t.m_r->texts().last()));
        QVERIFY(m_t.m_r->texts().last().contains(QStringLiteral("mapeamento recusado")));
        QVERIFY(w<QPlainTextEdit>(f, "mmLog")->toPlainText().contains(QStringLiteral("mapeamento recusado")));
        const QVariantMap pa{{QStringLiteral("A"), m_t.area}};
        // Primeira stays. Segunda is undone and Terceira is never attempted.
        QCOMPARE(linhas(QStringLiteral("SELECT TITULO_PROCESSO FROM loteprocesso WHERE ID_LOTEMAP = :A"), pa),
                 QStringList{"Primeira"});
        // One comprocesso row in the area, Primeira's N29.
        QCOMPARE(b.conta(QStringLiteral("SELECT COUNT(*) FROM comprocesso WHERE ID_LOTEMAP = :A"), pa), 1);
        // A single group 3 item, Primeira's; Segunda's went with the rest of its sheet.
        QCOMPARE(b.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h WHERE ID_GRUPO5W2H = 3")), 1);
        // One mapping row in the area, Primeira's Nome.
        QCOMPARE(b.conta(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados MD JOIN loteprocesso P ON "
                                        "P.ID_PROCESSO = MD.ID_PROCESSO WHERE P.ID_LOTEMAP = :A"),
                         pa),
                 1);
        f->close();
    }
};

// QTEST_MAIN builds the application and runs each private slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestImportarExcel)
#include "tst_importarexcel.moc"
