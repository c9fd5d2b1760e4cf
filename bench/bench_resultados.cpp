// The results of the diagnostics on realistic volumes: the dashboard of a run
// of 2,000 controls in 40 areas, the overview of a controller with 50 runs of
// 500 controls, and the complete result chain of a 500-control run to PDF.
// Each figure is the median of 5 rounds next to a bare SELECT of the same rows
// in the same run (the machine is shared); the chain is given in pages per
// second, to be read beside bench_cadeia's. Asserts nothing (targets: each
// dashboard shown under 1 s, the chain at least 20 pages per second).

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "FuncoesBase.h"
#include "ModeloBench.h"
#include "RelatoriosDiagnostico.h"
#include "ReportDocument.h"
#include "Resultado.h"
#include "Servicos.h"
#include "uVisaoCenarioDiagnostico.h"

namespace {

constexpr int Rounds = 5;

double mostrarMs(QWidget &w)
{
    return medianaMs(Rounds, [&] {
        w.show();
        QCoreApplication::processEvents();
        w.hide();
    });
}

// Answers spread over every level, plans in every status, late deadlines.
bool responder(Connection &c)
{
    return c.execRaw(QStringLiteral(
        "UPDATE itemdiagnostico SET ID_MATURIDADE = ELT(1 + ID_CHAVEDIAGNOSTICO % 8, 1, 2, 3, 4, 5, 6, 9, "
        "3), "
        "STATUS_DIAGNOSTICO = ELT(1 + ID_CHAVEDIAGNOSTICO % 4, 'ABERTO', 'ANDAMENTO', 'CONCLUÍDO', NULL), "
        "FIMACAO_DIAGNOSTICO = '2026-03-01', ID_ACAO = 1 + ID_CHAVEDIAGNOSTICO % 4, RESIDUAL_ACAO = 2.5, "
        "ID_ITEMESCOPOLGPD = 1 + ID_CHAVEDIAGNOSTICO % 5"));
}

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_resultados"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    // model 1: 40 areas of 50 controls; model 2: its first 10 areas (500 controls)
    bool ok =
        c.exec(
            QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR, ID_LICENCIADO) VALUES "
                           "(1, 'Controlador grande', 1), (2, 'Controlador de 50 diagnósticos', 1)")) &&
        c.exec(QStringLiteral("INSERT INTO modelomaturidade (ID_MODMATURIDADE, DESC_MODMATURIDADE, ORDEM, "
                              "ID_LICENCIADO) VALUES (1, 'Modelo 2000', 1, 1), (2, 'Modelo 500', 2, 1)")) &&
        InserirAreasEControles(c, 40, 50) &&
        c.execRaw(
            QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, "
                           "DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) SELECT 2, DESC_GRUMATURIDADE, "
                           "DET_GRUMATURIDADE, ORDEM, 1 FROM grupomaturidade WHERE ID_MODMATURIDADE = 1 "
                           "AND ORDEM <= 10")) &&
        c.execRaw(QStringLiteral(
            "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, DESC_ITEMMATURIDADE, "
            "DET_ITEMMATURIDADE, CONSEQ_ITEMMATURIDADE, SUGEST_ITEMMATURIDADE, PLANO_ITEMMATURIDADE, "
            "PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, ORDEM, ID_LICENCIADO) "
            "SELECT 2, G2.ID_GRUMATURIDADE, I.DESC_ITEMMATURIDADE, I.DET_ITEMMATURIDADE, "
            "I.CONSEQ_ITEMMATURIDADE, I.SUGEST_ITEMMATURIDADE, I.PLANO_ITEMMATURIDADE, "
            "I.PROB_ITEMMATURIDADE, "
            "I.IMPAC_ITEMMATURIDADE, I.RISCO_ITEMMATURIDADE, I.ORDEM, 1 FROM itemmaturidade I "
            "JOIN grupomaturidade G1 ON G1.ID_GRUMATURIDADE = I.ID_GRUMATURIDADE "
            "JOIN grupomaturidade G2 ON G2.ID_MODMATURIDADE = 2 AND G2.ORDEM = G1.ORDEM "
            "WHERE I.ID_MODMATURIDADE = 1 AND G1.ORDEM <= 10"));
    if (!ok)
        return 1;

    nID_Licenciado = 1;
    Servicos::definirConexoes(&c, nullptr);
    DiagnosticoAtual::instancia().setConnection(&c);
    const QDate hoje(2026, 3, 10);
    const auto criar = [&](int modelo, int controlador) {
        QString erro;
        const Diagnosticos::NovoCenario novo{modelo, QStringLiteral("Diagnóstico de maturidade"),
                                             QStringLiteral("E"), QStringLiteral("V"),
                                             QStringLiteral("10/03/2026")};
        const int id = Diagnosticos::CriarCenario(c, novo, controlador, hoje, {}, &erro);
        if (id <= 0)
            std::fprintf(stderr, "bench_resultados: %s\n", qPrintable(erro));
        return id;
    };
    const int grande = criar(1, 1);
    int ultimo = 0;
    for (int i = 0; i < 50 && grande > 0; ++i)
        if ((ultimo = criar(2, 2)) <= 0)
            return 1;
    if (grande <= 0 || !responder(c))
        return 1;

    // the dashboard of the 2,000-control run
    nID_Controlador = 1;
    DiagnosticoAtual::instancia().abrirCenario(grande);
    {
        TfrmVisaoCenarioDiagnostico v;
        v.resize(1366, 700);
        const double ms = mostrarMs(v);
        const double bare = selectMs(
            c, Rounds,
            QStringLiteral("SELECT * FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = %1").arg(grande));
        std::printf("dashboard of a run of %d controls in 40 areas: median %.1f ms (bare select %.1f ms)\n",
                    int(v.painel().respostas.total), ms, bare);
        relatar("dashboard of a 2,000-control run", ms, "ms", Alvo::ate(1000), bare);
    }

    // the overview of the controller with 50 runs of 500 controls
    nID_Controlador = 2;
    DiagnosticoAtual::instancia().abrirCenario(ultimo);
    {
        TfrmVisaoGeralDiagnostico v;
        v.resize(1366, 700);
        const double ms = mostrarMs(v);
        const double bare =
            selectMs(c, Rounds, QStringLiteral("SELECT * FROM itemdiagnostico WHERE ID_CONTROLADOR = 2"));
        std::printf("overview of 50 runs, %d controls: median %.1f ms (bare select %.1f ms)\n",
                    int(v.painel().respostas.total), ms, bare);
        relatar("overview of 50 runs of 500 controls", ms, "ms", Alvo::ate(1000), bare);
    }

    // the complete chain of a 500-control run to PDF, read from the database each round
    QTemporaryDir dir;
    int paginas = 0;
    const double msCadeia = medianaMs(Rounds, [&] {
        ContextoRelatorioDiagnostico ctx;
        QString erro;
        std::shared_ptr<ReportDocument> doc;
        if (ContextoRelatorioDiagnostico::carregar(ctx, &erro))
            doc = RelatoriosDiagnostico::PrepararResultado(ctx, true, &erro);
        if (!doc || !doc->savePdf(dir.filePath(QStringLiteral("cadeia.pdf")), &erro)) {
            std::fprintf(stderr, "bench_resultados: %s\n", qPrintable(erro));
            return;
        }
        paginas = doc->pageCount();
    });
    const double porSegundo = msCadeia > 0 ? paginas * 1000.0 / msCadeia : 0;
    std::printf("complete result chain of a 500-control run: %d pages, median %.1f ms, %.1f pages/s\n",
                paginas, msCadeia, porSegundo);
    relatar("result chain of a 500-control run to PDF", porSegundo, "pages/s", Alvo::minimo(20));
    return 0;
}
