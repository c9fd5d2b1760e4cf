// The papers of a diagnostic run saved to PDF and read back: the result chain
// in its two forms, the compliance-risk and action-plan reports and the answer
// sheet.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../resultados/FixturaResultados.h"
#include "Fontes.h"
#include "RelatoriosDiagnostico.h"
#include "ReportDocument.h"

using namespace RelatoriosDiagnostico;

namespace {

const QDate HOJE(2026, 3, 10);

QString pdfTexto(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfInfo(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestRelatoriosDiagnostico : public QObject
{
    Q_OBJECT

    FixturaResultados m_f;
    QTemporaryDir m_dir;
    ContextoRelatorioDiagnostico m_ctx;
    int m_cenario = 0;

    QString salvar(const std::shared_ptr<ReportDocument> &doc, const QString &nome)
    {
        const QString caminho = m_dir.filePath(nome + QStringLiteral(".pdf"));
        if (!doc || !doc->savePdf(caminho))
            return {};
        // a copy to look at when PRIVANTO_CAPTURAS names a folder
        const QString pasta = qEnvironmentVariable("PRIVANTO_CAPTURAS");
        if (!pasta.isEmpty())
            QFile::copy(caminho,
                        QDir(pasta).filePath(QStringLiteral("d33-") + nome + QStringLiteral(".pdf")));
        return caminho;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_f.preparar(QStringLiteral("relatoriosdiag")));
        m_cenario = m_f.cenario(QStringLiteral("DIAGNÓSTICO 2026"));
        m_f.area(m_cenario, 11, QStringLiteral("gestão de dados pessoais"), 1);
        m_f.area(m_cenario, 12, QStringLiteral("ÁREA SÓ 6 E 9 & \"ASPAS\""), 2);
        FixturaResultados::Item i = FixturaResultados::nivel(2, QStringLiteral("ANDAMENTO"));
        i.inicio = QDate(2026, 2, 1);
        i.limite = QDate(2026, 3, 1);
        i.residual = 5.5;
        const int com = m_f.item(m_cenario, 11, 1, QStringLiteral("CONTROLE COM EVIDENCIA"), i);
        QVERIFY(m_f.exec(QStringLiteral("INSERT INTO evdiagnostico (ID_CHAVEDIAGNOSTICO, TIT_EVDIAGNOSTICO, "
                                        "PATH_EVDIAGNOSTICO, LNK_EVDIAGNOSTICO) VALUES (:K, 'POLITICA', "
                                        "'/docs/p.pdf', 'http://x')"),
                         {{QStringLiteral("K"), com}}));
        FixturaResultados::Item b = FixturaResultados::nivel(4, QStringLiteral("CONCLUÍDO"));
        b.residual = 10.01;
        b.acao = 99; // a response without an acao row: left out of the plan report
        m_f.item(m_cenario, 11, 2, QStringLiteral("CONTROLE SEM ACAO"), b);
        m_f.item(m_cenario, 12, 3, QStringLiteral("CONTROLE NAO APLICAVEL"), FixturaResultados::nivel(6));
        m_f.item(m_cenario, 12, 4, QStringLiteral("CONTROLE NAO RESPONDIDO"), FixturaResultados::nivel(9));

        QVERIFY(CarregarFonteDiagnostico(*m_f.org, EscopoFonte::cenarioUnico(1, m_f.controlador, m_cenario),
                                         m_ctx.fonte));
        m_ctx.cenario = m_cenario;
        m_ctx.hoje = HOJE;
        m_ctx.dados.controlador = QStringLiteral("ACME & FILHOS \"LTDA\"");
        m_ctx.dados.licenciado = QStringLiteral("ORGANIZACAO TESTE");
        m_ctx.dados.usuario = QStringLiteral("USUARIA TESTE");
        m_ctx.dados.responsavel = QStringLiteral("ANA REPRESENTANTE");
        m_ctx.dados.dpo = QStringLiteral("DORA DPO");
    }
    void cleanupTestCase() { m_f.descartar(); }

    void cadeiaDeResultado()
    {
        QString erro;
        const QString completo = salvar(PrepararResultado(m_ctx, true, &erro), QStringLiteral("completo"));
        QVERIFY2(!completo.isEmpty(), qPrintable(erro));
        const QString resumido = salvar(PrepararResultado(m_ctx, false, &erro), QStringLiteral("resumido"));
        QVERIFY2(!resumido.isEmpty(), qPrintable(erro));
        const QString c = pdfTexto(completo);
        const QString r = pdfTexto(resumido);
        QVERIFY(pdfInfo(completo).contains(QStringLiteral("595 x 842 pts (A4)")));
        QVERIFY(pdfInfo(completo).contains(QStringLiteral("LISTAGEM GERAL")));
        for (const QString &t : {c, r}) {
            QVERIFY(t.contains(QStringLiteral("Diagnóstico de Maturidade")));
            QVERIFY(t.contains(QStringLiteral("TOTAL DE CONTROLES")));
            QVERIFY(t.contains(QStringLiteral("RELATÓRIO DE DIAGNOSTICO")));
            QVERIFY(t.contains(QStringLiteral("RELATÓRIO AGRUPADO POR NÍVEL DE MATURIDADE")));
            QVERIFY(t.contains(QStringLiteral("- POLITICA: /docs/p.pdf; http://x")));
            QVERIFY(t.contains(QStringLiteral("CONTROLE NAO APLICAVEL"))); // all-6/9 area in the detail
            QVERIFY(t.count(QStringLiteral("REGISTRO DE EVIDÊNCIAS")) >=
                    4); // also under controls without any
            QVERIFY(t.contains(QStringLiteral("LICENCIADO:")));
            QVERIFY(t.contains(QStringLiteral("USUÁRIO:")));
            QVERIFY(t.contains(QStringLiteral("GDDP")));
            // M = (1 + 3) / 8: 50,00% or 50.00% by the locale; four controls counted
            QVERIFY(t.contains(QStringLiteral("50.00%")) || t.contains(QStringLiteral("50,00%")));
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

    void riscosLegais()
    {
        QString erro;
        const QString pdf = salvar(PrepararRiscosLegais(m_ctx, &erro), QStringLiteral("riscos"));
        QVERIFY2(!pdf.isEmpty(), qPrintable(erro));
        QVERIFY(pdfInfo(pdf).contains(QStringLiteral("842 x 595 pts (A4)")));
        const QString t = pdfTexto(pdf);
        QVERIFY(t.contains(QStringLiteral("RELATÓRIO RISCOS DE CONFORMIDADE")));
        QVERIFY(t.contains(QStringLiteral("CONTROLE NAO APLICAVEL")));
        QVERIFY(t.contains(QStringLiteral("ALTO")));  // residual 10.01
        QVERIFY(t.contains(QStringLiteral("MÉDIO"))); // residual 5.50
    }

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
        const QString res =
            pdfTexto(salvar(PrepararPlanoAcao(m_ctx, false, &erro), QStringLiteral("planor")));
        QVERIFY(!res.contains(QStringLiteral("ANOTAÇÕES DO PLANO DE AÇÃO")));
    }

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
};

QTEST_MAIN(TestRelatoriosDiagnostico)
#include "tst_relatoriosdiagnostico.moc"
