// A diagnostic model of 6 areas x 200 controls with 600-character texts and
// 4 KB plans on a controller that holds 50 runs of it: the copy of the model
// into a new run (one transaction), an area of 200 controls shown in the
// answering workspace, and 100 answers in a row, each with its gauge. Prints
// the medians of 5 rounds; asserts nothing (targets: the copy under 2 s, the
// area under 0.5 s, one answer under 50 ms).

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "FuncoesBase.h"
#include "ModeloBench.h"
#include "Resultado.h"
#include "Servicos.h"
#include "uResponderDiagnostico.h"

namespace {

constexpr int Areas = 6;
constexpr int ControlesPorArea = 200;
constexpr int Cenarios = 50;
constexpr int Rounds = 5;

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_diagnosticos"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    bool ok =
        c.exec(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR, ID_LICENCIADO) "
                              "VALUES (1, 'Controlador', 1)")) &&
        c.exec(QStringLiteral("INSERT INTO modelomaturidade (ID_MODMATURIDADE, DESC_MODMATURIDADE, ORDEM, "
                              "ID_LICENCIADO) VALUES (1, 'Modelo', 1, 1)"));
    ok = ok && InserirAreasEControles(c, Areas, ControlesPorArea);
    if (!ok)
        return 1;

    nID_Licenciado = 1;
    nID_Controlador = 1;
    Servicos::definirConexoes(&c, nullptr);
    DiagnosticoAtual::instancia().setConnection(&c);
    const Diagnosticos::NovoCenario novo{1, QStringLiteral("Diagnóstico"), QStringLiteral("E"),
                                         QStringLiteral("V"), QStringLiteral("10/03/2026")};
    const QDate hoje(2026, 3, 10);

    std::vector<double> copia;
    int cenario = 0;
    for (int i = 0; i < Cenarios; ++i) {
        QElapsedTimer t;
        t.start();
        QString erro;
        cenario = Diagnosticos::CriarCenario(c, novo, 1, hoje, {}, &erro);
        if (cenario <= 0) {
            std::fprintf(stderr, "bench_diagnosticos: %s\n", qPrintable(erro));
            return 1;
        }
        if (i >= Cenarios - Rounds)
            copia.push_back(t.nsecsElapsed() / 1e6);
    }
    const double msCopia = mediana(copia);
    std::printf("copy of a model of %d controls into a run: median %.1f ms\n", Areas * ControlesPorArea,
                msCopia);
    relatar("copy of a 1,200-control model", msCopia, "ms", Alvo::ate(2000));

    DiagnosticoAtual::instancia().abrirCenario(cenario);
    DiagnosticoAtual::instancia().definirAreaCenario(1);
    TfrmResponderDiagnostico area;
    area.resize(1100, 660);
    std::vector<double> abertura;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        area.show();
        QCoreApplication::processEvents();
        abertura.push_back(t.nsecsElapsed() / 1e6);
        area.hide();
    }
    const double msArea = mediana(abertura);
    std::printf("an area of %d controls shown: median %.1f ms\n", ControlesPorArea, msArea);
    relatar("area of 200 controls shown", msArea, "ms", Alvo::ate(500));

    area.show();
    QCoreApplication::processEvents();
    std::vector<double> respostas;
    for (int i = 0; i < 100; ++i) {
        const int id =
            area.qryITEMDIAG->rowValue(i, area.qryITEMDIAG->fieldIndex(QStringLiteral("ID_CHAVEDIAGNOSTICO")))
                .toInt();
        QElapsedTimer t;
        t.start();
        area.Responder(id, 1 + i % 6);
        QCoreApplication::processEvents();
        respostas.push_back(t.nsecsElapsed() / 1e6);
    }
    const double msResposta = mediana(respostas);
    std::printf("one answer with its gauge (100 in a row): median %.1f ms\n", msResposta);
    relatar("one answer with its gauge", msResposta, "ms", Alvo::ate(50));
    return 0;
}
