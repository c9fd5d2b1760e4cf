// The papers of a diagnostic run saved to PDF and read back: the result chain
// in its two forms, the compliance-risk and action-plan reports and the answer
// sheet; and the papers of a supplier's due-diligence run: its result chain
// (cover, summary, risk listing) and its answer sheet.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "../resultados/FixturaResultados.h"
#include "Fontes.h"
#include "RelatoriosDiagnostico.h"
#include "ReportDocument.h"

using namespace RelatoriosDiagnostico;

namespace {

// The fixed "today" of both contexts, so delays and the late plan item do not depend on the run
// date.
const QDate HOJE(2026, 3, 10);

// Runs pdftotext with -layout, writing to standard output, and returns what it printed. Layout
// mode keeps the table columns aligned, which riscosLegais relies on. If the tool is missing or
// fails, the text is empty and the contains checks fail.
QString pdfTexto(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page of the PDF as a picture at 40 dpi.
QImage pdfPagina(const QString &pdf, int pagina)
{
    // With -singlefile, pdftoppm writes exactly base + ".png" for the one page chosen by -f and
    // -l. A failed run leaves a null image.
    QProcess p;
    const QString base = pdf + QStringLiteral("-p");
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QString::number(pagina),
             QStringLiteral("-l"), QString::number(pagina), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), pdf, base});
    p.waitForFinished(30000);
    return QImage(base + QStringLiteral(".png"));
}

// Looks for an exact colour match in every pixel, so only a flat filled area survives the low
// resolution. Returns false on a null image.
bool temCor(const QImage &img, const QColor &cor)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == cor)
                return true;
    return false;
}

// The line of the text that holds marca, blanks collapsed.
QString linhaCom(const QString &texto, const QString &marca)
{
    for (const QString &l : texto.split(u'\n'))
        if (l.contains(marca))
            return l.simplified();
    return {};
}

// The metadata block pdfinfo prints; the tests search it for the page size and orientation and for
// a metadata text.
QString pdfInfo(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// QtTest runs initTestCase first, then the test slots in declaration order, then cleanupTestCase.
// Every test reads the fixture data and the two contexts that initTestCase builds.
class TestRelatoriosDiagnostico : public QObject
{
    Q_OBJECT

    FixturaResultados m_f;
    // All PDFs of the run go here and are removed with the directory when the object is destroyed.
    QTemporaryDir m_dir;
    // The diagnostic run's context; its source is loaded once, after all fixture rows exist.
    ContextoRelatorioDiagnostico m_ctx;
    ContextoRelatorioDiagnostico m_dil; // a due-diligence run
    // The fixture's scenario id, also stored in m_ctx.cenario.
    int m_cenario = 0;

    // Returns the saved path, or an empty string when the document is null or savePdf fails;
    // callers check the empty path and report the error text from the Preparar call.
    QString salvar(const std::shared_ptr<ReportDocument> &doc, const QString &nome)
    {
        const QString caminho = m_dir.filePath(nome + QStringLiteral(".pdf"));
        // Short-circuit order: the null test comes first, so a failed Preparar is never
        // dereferenced.
        if (!doc || !doc->savePdf(caminho))
            return {};
        // a copy to look at when PRIVANTO_CAPTURAS names a folder
        const QString pasta = qEnvironmentVariable("PRIVANTO_CAPTURAS");
        // The copy is best-effort, and its result is ignored.
        if (!pasta.isEmpty())
            QFile::copy(caminho,
                        QDir(pasta).filePath(QStringLiteral("c36-") + nome + QStringLiteral(".pdf")));
        return caminho;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_f.preparar(QStringLiteral("relatoriosdiag")));
        m_cenario = m_f.cenario(QStringLiteral("DIAGNÓSTICO 2026"));
        // Two areas; the second holds only level 6 and 9 controls, and its name carries quotes and
        // an ampersand so that text escaping is exercised.
        m_f.area(m_cenario, 11, QStringLiteral("gestão de dados pessoais"), 1);
        m_f.area(m_cenario, 12, QStringLiteral("ÁREA SÓ 6 E 9 & \"ASPAS\""), 2);
        // A level 2 control in progress whose deadline of 01/03 has passed by HOJE; its residual
        // of 5.5 reads as MÉDIO under FINAL in the risk report.
        FixturaResultados::Item i = FixturaResultados::nivel(2, QStringLiteral("ANDAMENTO"));
        i.inicio = QDate(2026, 2, 1);
        i.limite = QDate(2026, 3, 1);
        i.residual = 5.5;
        // The returned key ties the evidence row below to this control.
        const int com = m_f.item(m_cenario, 11, 1, QStringLiteral("CONTROLE COM EVIDENCIA"), i);
        QVERIFY(m_f.exec(QStringLiteral("INSERT INTO evdiagnostico (ID_CHAVEDIAGNOSTICO, TIT_EVDIAGNOSTICO, "
                                        "PATH_EVDIAGNOSTICO, LNK_EVDIAGNOSTICO) VALUES (:K, 'POLITICA', "
                                        "'/docs/p.pdf', 'http://x')"),
                         {{QStringLiteral("K"), com}}));
        // A concluded level 4 control; its residual of 10.01 reads as ALTO under FINAL.
        FixturaResultados::Item b = FixturaResultados::nivel(4, QStringLiteral("CONCLUÍDO"));
        b.residual = 10.01;
        b.acao = 99; // a response without an acao row: left out of the plan report
        m_f.item(m_cenario, 11, 2, QStringLiteral("CONTROLE SEM ACAO"), b);
        // Levels 6 and 9 print as NÃO APLICÁVEL and NÃO RESPONDIDO in the risk report and stay out
        // of the plan report.
        m_f.item(m_cenario, 12, 3, QStringLiteral("CONTROLE NAO APLICAVEL"), FixturaResultados::nivel(6));
        m_f.item(m_cenario, 12, 4, QStringLiteral("CONTROLE NAO RESPONDIDO"), FixturaResultados::nivel(9));

        // The source is read from the database once, so every fixture row above must already
        // exist.
        QVERIFY(CarregarFonteDiagnostico(*m_f.org, EscopoFonte::cenarioUnico(1, m_f.controlador, m_cenario),
                                         m_ctx.fonte));
        m_ctx.cenario = m_cenario;
        m_ctx.hoje = HOJE;
        // The controller's name also carries an ampersand and quotes, for escaping on the cover.
        m_ctx.dados.controlador = QStringLiteral("ACME & FILHOS \"LTDA\"");
        m_ctx.dados.licenciado = QStringLiteral("ORGANIZACAO TESTE");
        m_ctx.dados.usuario = QStringLiteral("USUARIA TESTE");
        m_ctx.dados.responsavel = QStringLiteral("ANA REPRESENTANTE");
        m_ctx.dados.dpo = QStringLiteral("DORA DPO");

        // The due-diligence lot of a supplier, built in the same fixture and loaded into its own
        // context.
        const int lote = m_f.diligencia(m_f.fornecedor(QStringLiteral("FORNECEDOR & CIA")),
                                        QStringLiteral("DD FORNECEDOR 2026"));
        m_f.areaDiligencia(lote, 21, QStringLiteral("SEGURANÇA DA INFORMAÇÃO"), 1);
        m_f.areaDiligencia(lote, 22, QStringLiteral("SÓ NÃO APLICÁVEL"), 2);
        m_f.itemDiligencia(lote, 21, 1, QStringLiteral("CONTROLE NIVEL UM"), 1, 3);
        m_f.itemDiligencia(lote, 21, 2, QStringLiteral("CONTROLE NIVEL QUATRO"), 4, 3);
        m_f.itemDiligencia(lote, 21, 3, QStringLiteral("CONTROLE NIVEL CINCO"), 5, 5);
        m_f.itemDiligencia(lote, 22, 1, QStringLiteral("CONTROLE NA"), 6, 4);
        m_f.itemDiligencia(lote, 22, 2, QStringLiteral("CONTROLE SEM RESPOSTA"), 9, 4);
        QVERIFY(CarregarFonteDiligencia(*m_f.org, 1, lote, m_dil.fonte));
        // In this context cenario holds the lot id, and the flag switches the Preparar functions
        // to the due-diligence papers.
        m_dil.diligencia = true;
        m_dil.cenario = lote;
        m_dil.hoje = HOJE;
        // The same people and licensee as the diagnostic run.
        m_dil.dados = m_ctx.dados;
    }
    void cleanupTestCase() { m_f.descartar(); }

    // Saves the complete and the summary result and checks the text they share, then what only the
    // complete one has.
    void cadeiaDeResultado()
    {
        QString erro;
        const QString completo = salvar(PrepararResultado(m_ctx, true, &erro), QStringLiteral("completo"));
        QVERIFY2(!completo.isEmpty(), qPrintable(erro));
        const QString resumido = salvar(PrepararResultado(m_ctx, false, &erro), QStringLiteral("resumido"));
        QVERIFY2(!resumido.isEmpty(), qPrintable(erro));
        const QString c = pdfTexto(completo);
        const QString r = pdfTexto(resumido);
        // 595 x 842 points is portrait A4.
        QVERIFY(pdfInfo(completo).contains(QStringLiteral("595 x 842 pts (A4)")));
        QVERIFY(pdfInfo(completo).contains(QStringLiteral("LISTAGEM GERAL")));
        for (const QString &t : {c, r}) {
            QVERIFY(t.contains(QStringLiteral("Diagnóstico de Maturidade")));
            QVERIFY(t.contains(QStringLiteral("TOTAL DE CONTROLES")));
            QVERIFY(t.contains(QStringLiteral("RELATÓRIO DE DIAGNOSTICO")));
            QVERIFY(t.contains(QStringLiteral("RELATÓRIO AGRUPADO POR NÍVEL DE MATURIDADE")));
            QVERIFY(t.contains(QStringLiteral("- POLITICA: /docs/p.pdf; http://x")));
            QVERIFY(t.contains(QStringLiteral("CONTROLE NAO APLICAVEL"))); // all-6/9 area in the detail
            // At least four, since the heading appears under each of the four controls, even those
            // with no evidence.
            QVERIFY(t.count(QStringLiteral("REGISTRO DE EVIDÊNCIAS")) >=
                    4); // also under controls without any
            QVERIFY(t.contains(QStringLiteral("LICENCIADO:")));
            QVERIFY(t.contains(QStringLiteral("USUÁRIO:")));
            QVERIFY(t.contains(QStringLiteral("GDDP")));
            // M = (1 + 3) / 8: 50,00%, Brazilian whatever the locale; four controls counted
            QVERIFY(t.contains(QStringLiteral("50,00%")));
            QVERIFY(t.contains(QStringLiteral("INTERMEDIÁRIO")));
        }
        QVERIFY(c.contains(QStringLiteral("EXPLICA CONTROLE COM EVIDENCIA")));
        QVERIFY(c.contains(QStringLiteral("OBSERVAÇÕES")));
        QVERIFY(c.contains(QStringLiteral("SUGESTÃO")));
        QVERIFY(!r.contains(QStringLiteral("EXPLICA CONTROLE COM EVIDENCIA")));
        QVERIFY(!r.contains(QStringLiteral("OBSERVAÇÕES")));
        // the complete form again after the summary one
        const QString deNovo = salvar(PrepararResultado(m_ctx, true, &erro), QStringLiteral("denovo"));
        QVERIFY(pdfTexto(deNovo).contains(QStringLiteral("OBSERVAÇÕES")));
    }

    // The whole result and the summary share their cover, the two action
    // plans their heading: "Salvar PDF" proposes each its own name, as the
    // workspace's menu names it.
    void papeisComNomesProprios()
    {
        const auto completo = PrepararResultado(m_ctx, true);
        const auto resumido = PrepararResultado(m_ctx, false);
        QVERIFY(completo && resumido);
        const QString titulo = m_ctx.run().titulo;
        QVERIFY(!titulo.isEmpty());
        QCOMPARE(completo->displayName(),
                 QStringLiteral("Diagnóstico de Maturidade - Resultado Completo - ") + titulo);
        QCOMPARE(resumido->displayName(),
                 QStringLiteral("Diagnóstico de Maturidade - Resultado Resumido - ") + titulo);
        // Same cover, yet the proposed file names must differ.
        QVERIFY(completo->suggestedFileName() != resumido->suggestedFileName());
        const auto detalhado = PrepararPlanoAcao(m_ctx, true);
        const auto resumo = PrepararPlanoAcao(m_ctx, false);
        QVERIFY(detalhado && resumo);
        QCOMPARE(detalhado->displayName(),
                 QStringLiteral("RELATÓRIO DETALHADO DO PLANO DE AÇÃO - ") + titulo);
        QCOMPARE(resumo->displayName(), QStringLiteral("RELATÓRIO RESUMIDO DO PLANO DE AÇÃO - ") + titulo);
        // a due-diligence run's result keeps its cover's name
        const auto diligencia = PrepararResultado(m_dil, true);
        QVERIFY(diligencia);
        QCOMPARE(diligencia->displayName(),
                 QStringLiteral("Questionário de Avaliação - ") + m_dil.run().titulo);
    }

    // The summary page: the radar's outer ring some 8 cm across, the table at
    // 7 points a 9-pixel letter, side by side, above the pie and the criteria.
    void resumoComRadarLegivel()
    {
        const std::shared_ptr<ReportDocument> doc = PrepararResultado(m_ctx, false);
        QVERIFY(doc);
        // The pointer refers into the page's item list and stays valid while doc lives.
        const auto achar = [](const ReportPage &p, const auto &criterio) -> const ReportItem * {
            const auto it = std::find_if(p.items.cbegin(), p.items.cend(), criterio);
            return it == p.items.cend() ? nullptr : &*it;
        };
        // Builds a predicate that matches an item by its name.
        const auto nome = [](const QString &n) { return [n](const ReportItem &i) { return i.name == n; }; };
        const auto pagina = std::find_if(doc->pages.cbegin(), doc->pages.cend(), [&](const ReportPage &p) {
            return achar(p, nome(QStringLiteral("imgRadar"))) != nullptr;
        });
        QVERIFY(pagina != doc->pages.cend());
        const ReportItem *radar = achar(*pagina, nome(QStringLiteral("imgRadar")));
        const ReportItem *tabela = achar(*pagina, nome(QStringLiteral("imgTabela")));
        QVERIFY(tabela);
        // Converts 400 image pixels, twice 200, into page points by the ratio of drawn width to
        // image width; 220 points is about 7.8 cm.
        const double anel = radar->imageRect.width() * 2 * 200 / radar->image.width();
        QVERIFY2(anel >= 220, qPrintable(QString::number(anel)));
        // Points per image pixel; 7/9 means a letter 9 pixels high prints at 7 points.
        const double escala = tabela->imageRect.width() / tabela->image.width();
        QVERIFY2(qAbs(escala - 7.0 / 9.0) < 0.01, qPrintable(QString::number(escala)));
        // The table ends before the radar begins, so the two sit side by side.
        QVERIFY(tabela->imageRect.right() <= radar->imageRect.left());
        // The pie is found by its name and the criteria heading by its text; both must start below
        // the bottom of the radar and of the table.
        for (const ReportItem *abaixo : {achar(*pagina, nome(QStringLiteral("chtTotalizadores"))),
                                         achar(*pagina, [](const ReportItem &i) {
                                             return i.text ==
                                                    QStringLiteral("CRITÉRIOS AVALIATIVOS DA MATURIDADE");
                                         })}) {
            QVERIFY(abaixo);
            QVERIFY(radar->imageRect.bottom() <= abaixo->rect.top());
            QVERIFY(tabela->imageRect.bottom() <= abaixo->rect.top());
        }
    }

    void riscosLegais()
    {
        QString erro;
        const QString pdf = salvar(PrepararRiscosLegais(m_ctx, &erro), QStringLiteral("riscos"));
        QVERIFY2(!pdf.isEmpty(), qPrintable(erro));
        // 842 x 595 points is landscape A4.
        QVERIFY(pdfInfo(pdf).contains(QStringLiteral("842 x 595 pts (A4)")));
        const QString t = pdfTexto(pdf);
        QVERIFY(t.contains(QStringLiteral("RELATÓRIO RISCOS DE CONFORMIDADE")));
        // Every control on its line, the classes under their heads: the inherent
        // class under "INICIAL", the residual class under "FINAL".
        const QStringList linhas = t.split(u'\n');
        // Column positions are read from the header line and then used on every control line,
        // which works only because -layout keeps the columns aligned.
        const auto cabecalho = std::find_if(linhas.cbegin(), linhas.cend(), [](const QString &l) {
            return l.contains(QStringLiteral("INICIAL")) && l.contains(QStringLiteral("FINAL"));
        });
        QVERIFY(cabecalho != linhas.cend());
        const qsizetype inicial = cabecalho->indexOf(QStringLiteral("INICIAL"));
        const qsizetype final_ = cabecalho->indexOf(QStringLiteral("FINAL"));
        // The word that starts at the header's column, up to the next blank.
        const auto palavraEm = [](const QString &linha, qsizetype coluna) {
            return linha.mid(coluna).section(u' ', 0, 0);
        };
        const struct
        {
            QString questao, fim, inicial, final_;
        } casos[] = {
            // risk 12, residual 5.50
            {QStringLiteral("CONTROLE COM EVIDENCIA"),
             QStringLiteral("INFORMAL ALTA MODERADO ALTO MITIGAR MÉDIO"), QStringLiteral("ALTO"),
             QStringLiteral("MÉDIO")},
            // risk 6, residual 10.01, a response without its row
            {QStringLiteral("CONTROLE SEM ACAO"), QStringLiteral("MENSURÁVEL BAIXA MODERADO MÉDIO ALTO"),
             QStringLiteral("MÉDIO"), QStringLiteral("ALTO")},
            {QStringLiteral("CONTROLE NAO APLICAVEL"), QStringLiteral("NÃO APLICÁVEL MODERADO - MITIGAR -"),
             QStringLiteral("-"), QStringLiteral("-")},
            {QStringLiteral("CONTROLE NAO RESPONDIDO"), QStringLiteral("NÃO RESPONDIDO MODERADO - MITIGAR -"),
             QStringLiteral("-"), QStringLiteral("-")},
        };
        for (const auto &c : casos) {
            const auto linha = std::find_if(linhas.cbegin(), linhas.cend(),
                                            [&c](const QString &l) { return l.contains(c.questao); });
            QVERIFY2(linha != linhas.cend(), qPrintable(c.questao));
            QVERIFY2(linha->simplified().endsWith(c.fim), qPrintable(*linha));
            QCOMPARE(palavraEm(*linha, inicial), c.inicial);
            QCOMPARE(palavraEm(*linha, final_), c.final_);
        }
        // Counts are of substrings in the whole text: each of the first two expected endings holds
        // ALTO once and MÉDIO once, and ALTA does not count. So a total of 2 means neither word
        // appears anywhere else, headers and legend included.
        QCOMPARE(t.count(QStringLiteral("ALTO")), 2);
        QCOMPARE(t.count(QStringLiteral("MÉDIO")), 2);
    }

    // Only the control with an action row may appear: the one pointing to action 99 and the level
    // 6 and 9 ones are left out.
    void planoDeAcao()
    {
        QString erro;
        const QString det = salvar(PrepararPlanoAcao(m_ctx, true, &erro), QStringLiteral("plano"));
        QVERIFY2(!det.isEmpty(), qPrintable(erro));
        const QString t = pdfTexto(det);
        QVERIFY(t.contains(QStringLiteral("RELATÓRIO GERAL DO PLANO DE AÇÃO")));
        QVERIFY(t.contains(QStringLiteral("CONTROLE COM EVIDENCIA")));
        QVERIFY(!t.contains(QStringLiteral("CONTROLE SEM ACAO")));
        QVERIFY(!t.contains(QStringLiteral("CONTROLE NAO APLICAVEL")));
        QVERIFY(!t.contains(QStringLiteral("CONTROLE NAO RESPONDIDO")));
        QVERIFY(t.contains(QStringLiteral("ANOTAÇÕES DO PLANO DE AÇÃO")));
        QVERIFY(t.contains(QStringLiteral("ANDAMENTO")));
        // The summary plan leaves out the notes section.
        const QString res =
            pdfTexto(salvar(PrepararPlanoAcao(m_ctx, false, &erro), QStringLiteral("planor")));
        QVERIFY(!res.contains(QStringLiteral("ANOTAÇÕES DO PLANO DE AÇÃO")));
    }

    // The answer sheet of the diagnostic run.
    void folhaResposta()
    {
        QString erro;
        const QString pdf = salvar(PrepararFolhaResposta(m_ctx, &erro), QStringLiteral("folha"));
        QVERIFY2(!pdf.isEmpty(), qPrintable(erro));
        const QString t = pdfTexto(pdf);
        QVERIFY(t.contains(QStringLiteral("Folha de Resposta")));
        QVERIFY(t.contains(QStringLiteral("NA - NÃO APLICÁVEL")));
        QVERIFY(t.contains(QStringLiteral("RESPONDENTE")));
        QVERIFY(t.contains(QStringLiteral("FOLHA DE RESPOSTA DO DIAGNÓSTICO")));
        // answered and unanswered controls alike: one row of boxes per control (pdftotext
        // gives the double spaces between the boxes as one)
        QCOMPARE(t.simplified().count(QStringLiteral("[ 1 ] [ 2 ] [ 3 ] [ 4 ] [ 5 ] [NA]")), 4);
    }

    void diligenciaResultado()
    {
        QString erro;
        const QString pdf = salvar(PrepararResultado(m_dil, true, &erro), QStringLiteral("dil-resultado"));
        QVERIFY2(!pdf.isEmpty(), qPrintable(erro));
        QVERIFY(pdfInfo(pdf).contains(QStringLiteral("595 x 842 pts (A4)")));
        // Exactly three pages: the cover, the summary and the risk listing.
        QVERIFY(pdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
        const QString t = pdfTexto(pdf);
        // Cover, summary and risk texts, including the lot's dates and people from the fixture,
        // must appear as printed.
        for (const char *texto : {"Questionário de Avaliação",
                                  "PRESTADOR DE SERVIÇOS / FORNECEDOR",
                                  "FORNECEDOR & CIA",
                                  "(OPERADOR)",
                                  "Data de Criação",
                                  "05/01/2026",
                                  "Última Revisão",
                                  "10/02/2026",
                                  "Edição",
                                  "EDITORA DD",
                                  "Validação",
                                  "VALIDADOR DD",
                                  "FORNECEDOR:",
                                  "MODELO:",
                                  "ANÁLISE DA MATURIDADE",
                                  "TOTAL DE CONTROLES",
                                  "TOTALIZADORES DA MATURIDADE",
                                  "CRITÉRIOS AVALIATIVOS DA MATURIDADE",
                                  "RELATÓRIO RISCOS DO DUE DILIGENCE",
                                  "IDENTIFICAÇÃO DO FORNECEDOR / OPERDOR",
                                  "MODELO APLICADO",
                                  "OPERADOR / TERCEIRO",
                                  "RISCO DE CONFORMIDADE",
                                  "EXPLICA CONTROLE NIVEL UM",
                                  "OBSERVA CONTROLE NA",
                                  "CONTROLE SEM RESPOSTA",
                                  "LICENCIADO:",
                                  "USUÁRIO:"})
            QVERIFY2(t.contains(QString::fromUtf8(texto)), texto);
        // None of the diagnostic run's titles, and no FINAL column.
        for (const char *texto : {"Diagnóstico de Maturidade", "RELATÓRIO DE DIAGNOSTICO", "FINAL"})
            QVERIFY2(!t.contains(QString::fromUtf8(texto)), texto);
        // the risk class of each control's own risk; "-" three times when not applicable
        const QList<QPair<QString, QString>> linhas{
            {QStringLiteral("CONTROLE NIVEL UM"),
             QStringLiteral("NÃO IMPLEMENTADO MUITO ALTA MODERADO ALTO")},
            {QStringLiteral("CONTROLE NIVEL QUATRO"), QStringLiteral("MENSURÁVEL BAIXA MODERADO MÉDIO")},
            {QStringLiteral("CONTROLE NIVEL CINCO"),
             QStringLiteral("OTIMIZADO MUITO BAIXA MUITO ALTO BAIXO")},
            {QStringLiteral("CONTROLE NA"), QStringLiteral("NÃO APLICÁVEL - - -")}};
        for (const auto &[questao, fim] : linhas) {
            // The trailing space makes the name end at a word boundary, so one control's name does
            // not match a longer one.
            const QString l = linhaCom(t, questao + QStringLiteral(" "));
            QVERIFY2(l.endsWith(fim), qPrintable(l));
        }
        // M = (0 + 3 + 4) / 12 over the three rated controls
        QVERIFY(t.contains(QStringLiteral("58,33%")));
        // the control bands and the area bands in their colours
        const QImage riscos = pdfPagina(pdf, 3);
        QVERIFY(temCor(riscos, QColor(0xE6, 0xF2, 0xFF)));
        QVERIFY(temCor(riscos, QColor(0x42, 0xA0, 0xFF)));
    }

    void diligenciaFolha()
    {
        QString erro;
        const QString pdf = salvar(PrepararFolhaResposta(m_dil, &erro), QStringLiteral("dil-folha"));
        QVERIFY2(!pdf.isEmpty(), qPrintable(erro));
        const QString t = pdfTexto(pdf);
        // The sheet's own header texts are matched as they print.
        for (const char *texto :
             {"Questionário de Avaliação", "FORNECEDOR & CIA", "FOLHA DE REPOSTAS", "RESPONDENTE",
              "DATA DA RESPOSTA", "CRITÉRIOS AVALIATIVOS DA MATURIDADE", "NA - NÃO APLICÁVEL",
              "DUE DILIGENCE DE TERCEIROS", "IDENTIFICAÇÃO DO FORNECEDOR / OPERDOR", "GRAU DE MATURIDADE",
              "Sobre SÓ NÃO APLICÁVEL", "EXPLICA CONTROLE NA"})
            QVERIFY2(t.contains(QString::fromUtf8(texto)), texto);
        // The cover's "(OPERADOR)" and the diagnostic sheet's title must not appear.
        QVERIFY(!t.contains(QStringLiteral("(OPERADOR)")));
        QVERIFY(!t.contains(QStringLiteral("Folha de Resposta")));
        // the same boxes whatever was answered
        QCOMPARE(t.simplified().count(QStringLiteral("[ 1 ] [ 2 ] [ 3 ] [ 4 ] [ 5 ] [NA]")), 5);
    }
};

// Creates the application object and runs the slots in the order described above.
QTEST_MAIN(TestRelatoriosDiagnostico)
#include "tst_relatoriosdiagnostico.moc"
