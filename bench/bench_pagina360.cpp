// The 360 chart pages of a controller with 10,000 activities: the rows of each
// diagram are made in memory (as many as such a controller gives), and each
// page is written (rows -> bytes) and saved. Prints rows, bytes and the median
// time of five rounds per diagram.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Pagina360.h"

#include "BenchServidor.h"

namespace {
// Generates in-memory rows for each of the eight 360 diagram kinds, as many as Atividades
// activities yield. For each kind it times EscreverPagina360 (rows to bytes) and GravarPagina360
// (saving those bytes) over Rodadas rounds. A fresh Pagina360 is filled per diagram, and the
// printed bytes are those of its last round. PRIVANTO_DATA_DIR points at a temporary directory
// before any page is saved. The sum of the per-diagram medians is reported against a 1,000 ms
// ceiling.
constexpr int Atividades = 10000;
// Area names repeat every Areas activities; for example, activities 50 and 250 share area 50.
constexpr int Areas = 200;
constexpr int Rodadas = 5;

QString area(int i)
{
    // Area names carry accented letters and an apostrophe.
    return QStringLiteral("Área de negócio %1 - Gestão d'Água").arg(i % Areas);
}

QString atividade(int i)
{
    // Every activity name ends in a closing script tag, so pages are written from text containing
    // markup.
    return QStringLiteral("Atividade de tratamento nº %1 </script>").arg(i);
}

// Rows per activity: mapping 5, legal bases 2, risks 3 (2 measures each),
// transfers 1 in 2, third parties 1, sharing 1.
QVector<Ligacao360> linhas(Diagrama360 d)
{
    // Row counts for 10,000 activities: Fluxo 50,000, Rastreabilidade 10,000, BasesLegais 20,000,
    // RiscosAtividades 30,000, AvaliacaoRiscos 60,000, Transferencias 5,000, and Terceiros and
    // Compartilhamentos 10,000 each.
    QVector<Ligacao360> r;
    for (int i = 0; i < Atividades; ++i) {
        switch (d) {
        case Diagrama360::Fluxo:
            for (int k = 0; k < 5; ++k)
                r.append({QStringLiteral("Classificação %1").arg(k), area(i), 0});
            break;
        case Diagrama360::Rastreabilidade:
            r.append({area(i), atividade(i), 0});
            break;
        case Diagrama360::BasesLegais:
            for (int k = 0; k < 2; ++k)
                r.append({QStringLiteral("Base legal %1").arg((i + k) % 10), atividade(i), i + 1});
            break;
        case Diagrama360::RiscosAtividades:
            for (int k = 0; k < 3; ++k)
                r.append({QStringLiteral("MODERADO"), area(i), 0});
            break;
        case Diagrama360::AvaliacaoRiscos:
            for (int k = 0; k < 6; ++k)
                r.append({QStringLiteral("ALTO"), QStringLiteral("Risco à privacidade %1").arg(k), 0});
            break;
        case Diagrama360::Transferencias:
            if (i % 2 == 0)
                r.append({QStringLiteral("GERMANY"), {}, 0});
            break;
        case Diagrama360::Terceiros:
        case Diagrama360::Compartilhamentos:
            r.append({area(i), QStringLiteral("Organização %1 & Cia.").arg(i), 0});
            break;
        }
    }
    return r;
}
} // namespace

int main(int argc, char **argv)
{
    AplicacaoBench<QCoreApplication> app(argc, argv);
    QTemporaryDir pasta;
    qputenv("PRIVANTO_DATA_DIR", pasta.path().toUtf8());
    const struct
    {
        Diagrama360 d;
        const char *nome;
    } diagramas[] = {
        {Diagrama360::Fluxo, "fluxo (pilar)"},
        {Diagrama360::Rastreabilidade, "rastreabilidade"},
        {Diagrama360::BasesLegais, "bases legais"},
        {Diagrama360::RiscosAtividades, "riscos x atividades"},
        {Diagrama360::AvaliacaoRiscos, "avaliação de riscos"},
        {Diagrama360::Transferencias, "transferências"},
        {Diagrama360::Terceiros, "terceiros"},
        {Diagrama360::Compartilhamentos, "compartilhamentos"},
    };
    // The columns are sized to match the per-diagram printf below.
    std::printf("%-22s %8s %10s %12s %12s\n", "diagrama", "linhas", "bytes", "escrever ms", "gravar ms");
    double total = 0;
    for (const auto &d : diagramas) {
        Pagina360 p;
        p.diagrama = d.d;
        p.linhas = linhas(d.d);
        p.item = QStringLiteral("Nome");
        p.licenciado = QStringLiteral("Organização");
        p.carregador = QStringLiteral("https://www.gstatic.com/charts/loader.js");
        std::vector<double> escrever, gravar;
        QByteArray bytes;
        for (int r = 0; r < Rodadas; ++r) {
            QElapsedTimer t;
            t.start();
            bytes = EscreverPagina360(p);
            escrever.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            if (!GravarPagina360(bytes, QStringLiteral("Controlador de 10.000 atividades"))) {
                std::fprintf(stderr, "page not saved\n");
                return 1;
            }
            gravar.push_back(t.nsecsElapsed() / 1e6);
        }
        // Medians are summed, not per-round totals, so the figure can combine rounds that never
        // ran together.
        total += mediana(escrever) + mediana(gravar);
        std::printf("%-22s %8lld %10lld %12.1f %12.1f\n", d.nome, qlonglong(p.linhas.size()),
                    qlonglong(bytes.size()), mediana(escrever), mediana(gravar));
    }
    relatar("eight 360 pages, up to 60,000 rows", total, "ms", Alvo::ate(1000));
    return 0;
}
