// The activity's ROPA/RIPD chain: the sequences the options choose, RoPA and
// RIPD properties, risk words on their colours, attention marks, opinions, the
// PDF read back, and the options window.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include "ControladorAtual.h"
#include "FixturaCadeia.h"
#include "PaginasCadeia.h"
#include "RelatoriosFluxo.h"
#include "ReportPreview.h"
#include "uOpcaoRopa.h"
#include "uRelatorioCapaIDP.h"

namespace {
// Drives the chain of report forms that frmRelatorioCapaIDP->Preparar builds from an OpcoesRopa
// and checks the document it returns: which reports follow the cover, the sections and marks of
// the properties report, the signatures, the opinions, the PDF written from it, and the options
// window that previews it. Each constant is a report's name as FixturaCadeia::relatorios lists
// pages, so a sequence is compared as a list of these strings in page order. initTestCase builds
// every form under one owner widget before any test runs, and cadeia() is the one path the tests
// use to prepare a document. Tests that change shared state (rlLog, the controller's names, the
// window's boxes) set it back before they end.
const QString CAPA = QStringLiteral("frmRelatorioCapaIDP.rptCapaIDP");
const QString DESC = QStringLiteral("frmRelFinalidadeProcesso.rptFinalidade");
const QString MD = QStringLiteral("frmRelMD.rptMD");
const QString PROP = QStringLiteral("frmRelPropriedades.rptPropriedades");
const QString PASSOS = QStringLiteral("frmRelFluxoAnalitico.rptDetalheFluxo");
const QString DIAGRAMA = QStringLiteral("frmRelDiagramaAtividade.rptDiagramaFluxo");
const QString JUR = QStringLiteral("frmRelPareceres.rptFinalidade");
const QString TEC = QStringLiteral("frmRelParecerTecnico.rptFinalidade");

// Runs an external tool and returns its standard output decoded as UTF-8. Standard error and the
// exit code are dropped, so a tool that is missing or fails yields an empty or partial string, and
// the caller's checks on that text then fail.
QString rodar(const QString &programa, const QStringList &args)
{
    QProcess p;
    p.start(programa, args);
    // Waits at most 30 seconds; after a timeout only the output read so far is returned.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

class TestCadeiaRopa : public QObject
{
    Q_OBJECT
    FixturaCadeia f;
    // Parent of every form created in initTestCase; resetting it deletes them all at once.
    std::unique_ptr<QWidget> m_dono;

    // Prepares the chain for one activity id, 0 unless given, passed to Preparar unchanged. On
    // failure it logs Preparar's error text and returns the null pointer, which the caller's
    // QVERIFY(doc) then reports.
    std::shared_ptr<ReportDocument> cadeia(const OpcoesRopa &o, int atv = 0)
    {
        QString erro;
        auto doc = frmRelatorioCapaIDP->Preparar(o, atv, &erro);
        if (!doc)
            qWarning("%s", qPrintable(erro));
        return doc;
    }

private slots:
    void initTestCase()
    {
        // The fixture builds the database under the name "cadeiaropa"; without it there is nothing
        // to report on, so the whole case stops here.
        QVERIFY(f.preparar(QStringLiteral("cadeiaropa")));
        // Created before the forms, since each form takes it as its parent.
        m_dono = std::make_unique<QWidget>();
        // the chain's forms, as the program creates them
        new TfrmRelatorioCapaIDP(m_dono.get());
        // The chain's later reports and the options window must exist before any test runs,
        // because the tests reach them through frmRelatorioCapaIDP and frmOpcaoRopa.
        new TfrmRelFinalidadeProcesso(m_dono.get());
        new TfrmRelMD(m_dono.get());
        new TfrmRelPropriedades(m_dono.get());
        new TfrmRelFluxoAnalitico(m_dono.get());
        new TfrmRelDiagramaAtividade(m_dono.get());
        new TfrmRelPareceres(m_dono.get());
        new TfrmRelParecerTecnico(m_dono.get());
        new TfrmOpcaoRopa(m_dono.get());
    }
    void cleanupTestCase()
    {
        // Deletes the forms before the fixture's database is discarded.
        m_dono.reset();
        f.base.descartar();
    }

    void sequencias_data()
    {
        // The flag picks the activity: true uses f.atv, false f.vazia, so it also decides whether
        // a flow can be printed at all.
        QTest::addColumn<bool>("descricao");
        QTest::addColumn<bool>("fluxo");
        QTest::addColumn<bool>("pareceres");
        QTest::addColumn<QStringList>("paginas");
        QTest::newRow("completa") << true << true << true
                                  << QStringList{CAPA, DESC, MD, PROP, PASSOS, DIAGRAMA, JUR, TEC};
        // With f.vazia the description and the mapping's flow pages drop out: only the cover, the
        // mapping and the properties are left.
        QTest::newRow("sem descrição") << false << false << false << QStringList{CAPA, MD, PROP};
        QTest::newRow("só pareceres") << true << false << true << QStringList{CAPA, DESC, MD, PROP, JUR, TEC};
        // an activity without a flow recorded: no flow pages, whatever the option
        QTest::newRow("só fluxo, nenhum registrado") << false << true << false << QStringList{CAPA, MD, PROP};
    }
    void sequencias()
    {
        QFETCH(bool, descricao);
        QFETCH(bool, fluxo);
        QFETCH(bool, pareceres);
        QFETCH(QStringList, paginas);
        OpcoesRopa o;
        o.fluxo = fluxo;
        o.pareceres = pareceres;
        // Only fluxo and pareceres are set; relatorio keeps its default.
        auto doc = cadeia(o, descricao ? f.atv : f.vazia);
        QVERIFY(doc);
        // Compares the whole ordered list, so an extra, missing or reordered report fails the row.
        QCOMPARE(FixturaCadeia::relatorios(*doc), paginas);
        // page numbers run on across the chain
        const QString ultima = doc->pages.last().items.isEmpty()
                                   ? QString()
                                   : doc->dump().split(u'\n').filter(QStringLiteral("lblPagina")).last();
        // The last "lblPagina" line of the dump must end with the total count in quotes: with the
        // eight reports of "completa" on, say, 12 pages, it must end in "12" in quotes, which
        // holds only if numbering did not restart at each report. A last page with no items leaves
        // ultima empty, which also fails.
        QVERIFY2(
            ultima.endsWith(QStringLiteral("\"") + QString::number(doc->pageCount()) + QStringLiteral("\"")),
            qPrintable(ultima));
    }

    // The second printing follows the new options.
    void opcoesNovasNaSegundaImpressao()
    {
        // One options object is reused for both printings, so the second result can only differ
        // because Preparar reads the options again rather than keeping the first run's choice.
        OpcoesRopa o;
        o.fluxo = true;
        QVERIFY(FixturaCadeia::relatorios(*cadeia(o)).contains(PASSOS));
        o.fluxo = false;
        QVERIFY(!FixturaCadeia::relatorios(*cadeia(o)).contains(PASSOS));
    }

    void secoesRopaERipd()
    {
        const QStringList todas = {QStringLiteral("HIPÓTESES DE TRATAMENTO - BASES LEGAIS"),
                                   QStringLiteral("PRINCÍPIOS"),
                                   QStringLiteral("DIREITOS DOS TITULARES"),
                                   QStringLiteral("INDICADORES DE RISCOS À PRIVACIDADE"),
                                   QStringLiteral("MEDIDAS DE SEGURANÇA TÉCNICAS E ADMINISTRATIVAS EM USO"),
                                   QStringLiteral("TRANSFERÊNCIA INTERNACIONAL DE DADOS"),
                                   QStringLiteral("COMPARTILHAMENTO DE DADOS"),
                                   QStringLiteral("CONTRATO COM TERCEIROS"),
                                   QStringLiteral("QUEM TEM ACESSO AOS DADOS")};
        // 0 prints the RoPA, 1 the RIPD.
        for (int tipo : {0, 1}) {
            OpcoesRopa o;
            o.relatorio = tipo;
            // Texts of the properties pages only, in printed order; only the nine headings are
            // kept from them.
            const QStringList textos = FixturaCadeia::textos(*cadeia(o), PROP);
            QStringList secoes;
            for (const QString &t : textos)
                if (todas.contains(t))
                    secoes << t;
            QStringList esperado = todas;
            // The RoPA keeps six of the nine headings, in the same relative order: legal bases,
            // the measures in use, international transfer, sharing, contracts with third parties
            // and who has access.
            if (tipo == 0)
                esperado = {todas[0], todas[4], todas[5], todas[6], todas[7], todas[8]};
            QCOMPARE(secoes, esperado);
            // The mitigation heading belongs to the RIPD alone; the next line also rules out a
            // repeat under risks that have no measure.
            QCOMPARE(textos.contains(QStringLiteral("SUGESTÕES PARA MITIGAÇÃO DOS RISCOS")), tipo == 1);
            // only the one risk with a measure has the heading: no empty one under the others
            QCOMPARE(textos.count(QStringLiteral("SUGESTÕES PARA MITIGAÇÃO DOS RISCOS")), tipo == 1 ? 1 : 0);
        }
    }

    // The golden layout of the whole RIPD with flow and opinions.
    void layoutCompleto()
    {
        OpcoesRopa o;
        o.relatorio = 1;
        o.fluxo = true;
        o.pareceres = true;
        // rlLog is set on the cover form before preparing, so the log lines, the empty middle one
        // included, are part of the golden dump.
        frmRelatorioCapaIDP->rlLog = QStringList{
            QStringLiteral("Log de Inventário: Versão: 1"), {}, QStringLiteral("Pelo Usuário: Maria")};
        auto doc = cadeia(o);
        // Cleared at once, before any check can fail, so later tests prepare without these lines.
        frmRelatorioCapaIDP->rlLog.clear();
        QVERIFY(doc);
        // Compared against the stored file, so any change in layout, text or order of the full
        // RIPD shows up here.
        COMPARE_GOLDEN(doc->dump(), QStringLiteral("cadeia_ripd.txt"));
    }

    // The cover's signature names print at one size whatever their length: a
    // long one wraps above its line, none shrinks alone.
    void assinaturasNumSoTamanho()
    {
        const QString resp = QStringLiteral("Roberto Representante de Albuquerque Souza e Silva Neto");
        const QString dpo =
            QStringLiteral("Diana Encarregada de Proteção de Dados Pessoais da Alfa S.A. e Filiais");
        // Both names are lengthened in the database for this test only.
        f.base.exec(QStringLiteral("UPDATE controlador SET RESP_CONTROLADOR = :R, DPO_CONTROLADOR = :D WHERE "
                                   "ID_CONTROLADOR = :C"),
                    {{QStringLiteral("R"), resp}, {QStringLiteral("D"), dpo}, {QStringLiteral("C"), f.ctl}});
        // The controller is read again so that ControladorAtual holds the long names when the
        // chain is prepared.
        ControladorAtual::instancia().ler(f.ctl);
        auto doc = cadeia(OpcoesRopa{}, f.atv);
        // The short names are written back and read again before any check, so a failing
        // comparison below cannot leave the long names to later tests.
        f.base.exec(QStringLiteral("UPDATE controlador SET RESP_CONTROLADOR = 'Roberto Representante', "
                                   "DPO_CONTROLADOR = 'Diana Encarregada' WHERE ID_CONTROLADOR = :C"),
                    {{QStringLiteral("C"), f.ctl}});
        ControladorAtual::instancia().ler(f.ctl);
        QVERIFY(doc);
        QMap<QString, double> tamanhos;
        // Looks only at the approval band and keeps each name's point size; a name found on more
        // than one page keeps the last size seen.
        for (const ReportPage &p : doc->pages)
            for (const ReportItem &i : p.items)
                if (i.band == QLatin1String("bndAprovacao") && (i.text == resp || i.text == dpo))
                    tamanhos.insert(i.text, i.font.pointSizeF());
        // Both names must be found, each at 8 points, the long DPO name included.
        QCOMPARE(tamanhos.size(), 2);
        QCOMPARE(tamanhos.value(resp), 8.0);
        QCOMPARE(tamanhos.value(dpo), 8.0);
    }

    // Each entry's warning icon, and the risk words as printed.
    void marcasEPalavras()
    {
        OpcoesRopa o;
        o.relatorio = 1;
        auto doc = cadeia(o);
        QHash<QString, bool> icone;
        QHash<QString, QColor> fundo;
        for (const ReportPage &p : doc->pages) {
            // Only properties pages; other reports may also have items named txtNome.
            if (p.report != PROP)
                continue;
            for (const ReportItem &i : p.items) {
                if (i.name == QLatin1String("txtNome")) {
                    bool tem = false;
                    for (const ReportItem &j : p.items)
                        tem |= j.name == QLatin1String("imgAtencao") && qAbs(j.rect.top() - i.rect.top()) < 3;
                    // Keyed by the printed name: an entry name repeated in another section or page
                    // keeps the answer of the last one seen.
                    icone.insert(i.text, tem);
                }
                // One background per risk word; a word printed many times keeps the colour of its
                // last box.
                if (i.name == QLatin1String("txtRisco"))
                    fundo.insert(i.text, i.background);
            }
        }
        // Every printed entry must appear, with no others, since the hashes are compared whole.
        const QHash<QString, bool> esperado = {
            {QStringLiteral("CUMPRIMENTO DE OBRIGAÇÃO LEGAL"), false}, // confirmed
            {QStringLiteral("EXECUÇÃO DE CONTRATO"), true},
            {QStringLiteral("FINALIDADE"), false},
            {QStringLiteral("ACESSO"), true},
            {QStringLiteral("VAZAMENTO"), false}, // risks carry no mark
            {QStringLiteral("ACESSO INDEVIDO"), false},
            {QStringLiteral("PERDA"), false},
            {QStringLiteral("BACKUP"), false}, // not a point of attention
            {QStringLiteral("NUVEM INC"), false},
            {QStringLiteral("RECEITA FEDERAL"), false},
            {QStringLiteral("SINDICATO"), true},         // point of attention
            {QStringLiteral("CONTABILIDADE XYZ"), true}, // contract not reviewed
            {QStringLiteral("RH"), false},
        };
        // CUMPRIMENTO DE OBRIGAÇÃO LEGAL carries no icon because it is confirmed, while EXECUÇÃO
        // DE CONTRATO, whose confirmation is clear, does.
        QCOMPARE(icone, esperado);
        QCOMPARE(fundo.value(QStringLiteral("MODERADO")).name(), QStringLiteral("#ffae88"));
        QCOMPARE(fundo.value(QStringLiteral("ALTO")).name(), QStringLiteral("#ff8080"));
        QCOMPARE(fundo.value(QStringLiteral("MUITO BAIXO")).name(), QStringLiteral("#4fffa7"));
        QCOMPARE(fundo.size(), 3); // the stored word "BAIXO" is not printed
    }

    // The legal opinion names its member; the technical one's member is not in the group.
    void pareceres()
    {
        OpcoesRopa o;
        o.pareceres = true;
        auto doc = cadeia(o);
        // Texts of the legal opinion's pages only; the technical opinion is read apart below.
        const QStringList jur = FixturaCadeia::textos(*doc, JUR);
        QVERIFY(jur.contains(QStringLiteral("PARECER JURÍDICO")));
        QVERIFY(jur.contains(QStringLiteral("Parecer jurídico favorável")));
        QVERIFY(jur.contains(QStringLiteral("Júlia Jurista")));
        QVERIFY(jur.contains(QStringLiteral("CONTROLADOR: ALFA S.A.")));
        const QStringList tec = FixturaCadeia::textos(*doc, TEC);
        QVERIFY(tec.contains(QStringLiteral("PARECER TÉCNICO")));
        QVERIFY(tec.contains(QStringLiteral("Parecer técnico com ressalvas")));
        // The member named in the legal opinion must not leak onto the technical opinion's pages.
        QVERIFY(!tec.contains(QStringLiteral("Júlia Jurista")));
    }

    // The PDF read back: words of every page, A4 portrait, the risk colours on the rendered page.
    void pdf()
    {
        // pdftoppm stands for the whole package; pdfinfo and pdfimages are assumed installed with
        // it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("poppler-utils missing");
        OpcoesRopa o;
        o.relatorio = 1;
        o.fluxo = true;
        o.pareceres = true;
        auto doc = cadeia(o);
        const QString arquivo = f.pasta.filePath(QStringLiteral("cadeia.pdf"));
        QString erro;
        // Saved in the fixture's folder, so each run writes over the same file.
        QVERIFY2(doc->savePdf(arquivo, &erro), qPrintable(erro));
        const QString texto = ReportTest::pdfText(arquivo);
        for (const char *palavra :
             {"RIPD - RELATÓRIO DE IMPACTO À PROTEÇÃO DE DADOS PESSOAIS", "DESCRIÇÃO DETALHADA DA ATIVIDADE",
              "MAPEAMENTO DE DADOS", "INDICADORES DE RISCOS À PRIVACIDADE", "MODERADO", "PARECER JURÍDICO",
              "PARECER TÉCNICO", "LICENCIADO:", "DPO (Encarreado): Diana Encarregada",
              "CONTROLADOR CONJUNTO"})
            QVERIFY2(texto.contains(QString::fromUtf8(palavra)), palavra);
        // The words of this phrase may be split over lines by text extraction, so they are matched
        // with any whitespace between them.
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("NÃO\\s+HÁ\\s+DIAGRAMA\\s+DE\\s+FLUXO"))));
        // pdfinfo's "Page size" line ends in "(A4)" for A4 pages, and its "Pages:" line must hold
        // the document's own count.
        const QString info = rodar(QStringLiteral("pdfinfo"), {arquivo});
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The newline after the number keeps, for example, 12 from matching a count of 120.
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(doc->pageCount()))));
        QVERIFY(!info.contains(QStringLiteral("landscape")));
        // the warning icon of every marked entry, in every section, is one picture in the file
        const QStringList imagens =
            rodar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), arquivo}).split(QLatin1Char('\n'));
        QSet<QString> icones;
        int desenhos = 0;
        for (const QString &linha : imagens) {
            const QStringList c = linha.simplified().split(QLatin1Char(' '));
            // Rows of "pdfimages -list" with twelve or more columns whose type is "image" and
            // whose size is 48 by 48 are taken as the icon; the header, the separator and masks do
            // not match.
            if (c.size() > 11 && c.at(2) == QLatin1String("image") && c.at(3) == QLatin1String("48") &&
                c.at(4) == QLatin1String("48")) {
                // Column 10 is the image's object number: many drawings of one stored picture
                // share it.
                icones.insert(c.at(10));
                ++desenhos;
            }
        }
        // The icon must be drawn more than once yet stored once, so all the marks reuse a single
        // image.
        QVERIFY2(desenhos > 1, qPrintable(imagens.join(QLatin1Char('\n'))));
        QCOMPARE(icones.size(), 1);
        // the risk words' backgrounds, sampled inside their boxes on the rendered properties page
        int pagina = 0;
        // Finds the first properties page; with none, pagina equals the page count and the single
        // PNG check below fails.
        for (; pagina < doc->pageCount(); ++pagina)
            if (doc->pages[pagina].report == PROP)
                break;
        const QString base = f.pasta.filePath(QStringLiteral("prop"));
        // At 72 dpi one PDF point is one pixel, so report rectangles, given in points (A4 is 595
        // by 842), index the image directly; -f and -l are 1-based, hence pagina + 1.
        rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                           QStringLiteral("-f"), QString::number(pagina + 1),
                                           QStringLiteral("-l"), QString::number(pagina + 1), arquivo, base});
        QDir dir(f.pasta.path());
        // pdftoppm appends the page number to the "prop" prefix, so the file is found by pattern,
        // and exactly one must exist.
        const QStringList pngs = dir.entryList({QStringLiteral("prop*.png")});
        QCOMPARE(pngs.size(), 1);
        const QImage img(dir.filePath(pngs.first()));
        int vistos = 0;
        for (const ReportItem &i : doc->pages[pagina].items) {
            if (i.name != QLatin1String("txtRisco"))
                continue;
            // Two points in from the top-left corner, to sample the fill and not the box's border.
            const QPoint p = (i.rect.topLeft() + QPointF(2, 2)).toPoint();
            QCOMPARE(img.pixelColor(p).name(), i.background.name());
            ++vistos;
        }
        // The three risk words of the properties page are each checked against the rendered
        // colour.
        QCOMPARE(vistos, 3);
    }

    // "Imprimir" previews the chain with the window's options; the openers select RoPA again.
    void janelaOpcoes()
    {
        std::shared_ptr<ReportDocument> visto;
        // The hook receives the previewed document in place of a shown preview window, so the test
        // can read it.
        ReportPreview::setShowHook([&visto](std::shared_ptr<ReportDocument> d) { visto = d; });
        TfrmOpcaoRopa *w = frmOpcaoRopa;
        w->rdbRipd->setChecked(true);
        w->chk6->setChecked(true);
        w->chkParecer->setChecked(true);
        // A stale log line, which printing from the window must clear.
        frmRelatorioCapaIDP->rlLog = QStringList{QStringLiteral("linha antiga")};
        // Prints with the window's current choices: RIPD, chk6 and chkParecer checked.
        w->spbImprimir->click();
        QVERIFY(visto);
        QVERIFY(frmRelatorioCapaIDP->rlLog.isEmpty());
        QCOMPARE(FixturaCadeia::relatorios(*visto).last(), TEC);
        // The cover's RIPD title, trailing space included, shows the radio choice reached the
        // chain.
        QVERIFY(FixturaCadeia::textos(*visto, CAPA)
                    .contains(QStringLiteral("RIPD - RELATÓRIO DE IMPACTO À PROTEÇÃO DE DADOS PESSOAIS ")));
        // Queued for the event loop, which runs while Abrir is showing the window; clicking Voltar
        // closes it so Abrir returns.
        QTimer::singleShot(0, w, [w] { w->spbVoltar->click(); });
        w->Abrir();
        // Opening again puts the radio back on RoPA while leaving both check boxes as they were.
        QVERIFY(w->rdbRopa->isChecked());
        QVERIFY(w->chk6->isChecked());
        QVERIFY(w->chkParecer->isChecked());
        QCOMPARE(w->windowTitle(), QStringLiteral("Impressão do Ropa"));
        // The hook is cleared and the boxes unchecked, so the window starts plain for any later
        // user.
        ReportPreview::setShowHook({});
        w->chk6->setChecked(false);
        w->chkParecer->setChecked(false);
    }
};

QTEST_MAIN(TestCadeiaRopa)
#include "tst_cadeiaropa.moc"
