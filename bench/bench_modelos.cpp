// A diagnostic model of 20 areas x 60 controls with 600-character texts and
// 4 KB plans: the duplication of the model (one transaction), its export to
// the exchange file and the import of that file, and its complete listing
// printed to PDF. Prints the medians of 5 rounds; asserts nothing (targets:
// the duplication, the export and the import under 2 s each, the listing 20
// pages per second or more).

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include "ArquivoModelo.h"
#include "BenchBanco.h"
#include "Connection.h"
#include "DiagnosticoAtual.h"
#include "FuncoesBase.h"
#include "ModeloBench.h"
#include "Modelos.h"
#include "ReportDocument.h"
#include "Resultado.h"
#include "Servicos.h"
#include "uRelListagemModMaturidadePlano.h"

namespace {

// Builds one maturity model (id 1) with Areas x ControlesPorArea controls and times three
// operations on it: duplicating it with Modelos::DuplicarModelo, exporting it to a .wmq file and
// importing that file through ArquivoModelo, and preparing the complete listing and saving it as a
// PDF. Licence id, the Servicos connection and the DiagnosticoAtual connection are set before any
// timed call. The duplication and exchange loops time all Rounds rounds; the listing loop runs one
// extra warm-up round and drops it.
constexpr int Areas = 20;
constexpr int ControlesPorArea = 60;
constexpr int Rounds = 5;

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_modelos"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    // DET_MODMATURIDADE is filled with TextoRepetido(300). The && below skips area and control
    // creation when this insert fails.
    bool ok =
        c.exec(QStringLiteral("INSERT INTO modelomaturidade (ID_MODMATURIDADE, DESC_MODMATURIDADE, "
                              "DET_MODMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (1, 'Modelo', :DET, 1, 1)"),
               {{QStringLiteral("DET"), TextoRepetido(300)}});
    ok = ok && InserirAreasEControles(c, Areas, ControlesPorArea);
    if (!ok)
        return 1;

    nID_Licenciado = 1;
    Servicos::definirConexoes(&c, nullptr);
    DiagnosticoAtual::instancia().setConnection(&c);

    std::vector<double> duplicacao;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        QString erro;
        // Each round copies model 1 itself, never an earlier copy, so every round copies the same
        // amount. A result of 0 or less means failure, with the reason in erro.
        const int copia = Modelos::DuplicarModelo(c, 1, &erro);
        if (copia <= 0) {
            std::fprintf(stderr, "bench_modelos: %s\n", qPrintable(erro));
            return 1;
        }
        duplicacao.push_back(t.nsecsElapsed() / 1e6);
    }
    const double ms = mediana(duplicacao);
    std::printf("duplication of a model of %d areas x %d controls: median %.1f ms\n", Areas, ControlesPorArea,
                ms);
    relatar("duplication of a 20 x 60 model", ms, "ms", Alvo::ate(2000));

    // The exchange file: read and written whole, the file on disk included.
    QTemporaryDir pastaArquivo;
    const QString caminho = pastaArquivo.filePath(QStringLiteral("modelo.wmq"));
    std::vector<double> exportacao;
    std::vector<double> importacao;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        QString erro;
        const std::optional<ArquivoModelo::Modelo> modelo = Modelos::ModeloParaArquivo(c, 1, &erro);
        // The ternary needs one type on both sides. The default-constructed variant only fills
        // that role and is never written, because !modelo is tested first below.
        const auto bytes =
            modelo ? ArquivoModelo::Escrever(*modelo) : std::variant<QByteArray, ArquivoModelo::Falha>();
        QFile saida(caminho);
        if (!modelo || !std::holds_alternative<QByteArray>(bytes) || !saida.open(QIODevice::WriteOnly) ||
            saida.write(std::get<QByteArray>(bytes)) < 0) {
            std::fprintf(stderr, "bench_modelos: export failed %s\n", qPrintable(erro));
            return 1;
        }
        // Closing before the clock is read puts the flush to disk inside the export time.
        saida.close();
        exportacao.push_back(t.nsecsElapsed() / 1e6);

        // Import time covers opening the file, readAll, parsing and ImportarModelos.
        t.restart();
        QFile entrada(caminho);
        if (!entrada.open(QIODevice::ReadOnly))
            return 1;
        const auto lidos = ArquivoModelo::Ler(entrada.readAll());
        // get_if yields a pointer only when the parse returned a Falha.
        if (const auto *f = std::get_if<ArquivoModelo::Falha>(&lidos)) {
            std::fprintf(stderr, "bench_modelos: %s\n", qPrintable(f->texto()));
            return 1;
        }
        const Modelos::ResultadoImportacao r =
            Modelos::ImportarModelos(c, std::get<QList<ArquivoModelo::Modelo>>(lidos));
        if (!r.ok()) {
            std::fprintf(stderr, "bench_modelos: %s\n", qPrintable(r.erro));
            return 1;
        }
        importacao.push_back(t.nsecsElapsed() / 1e6);
    }
    const double mse = mediana(exportacao);
    const double msi = mediana(importacao);
    std::printf("export of the model to its file: median %.1f ms; import of the file: median %.1f ms\n", mse,
                msi);
    relatar("export of a 20 x 60 model", mse, "ms", Alvo::ate(2000));
    relatar("import of a 20 x 60 model", msi, "ms", Alvo::ate(2000));

    // Model 1 is made current before the listing is built.
    DiagnosticoAtual::instancia().definirModelo(1);
    TfrmRelListagemModMaturidadePlano listagem;
    listagem.setCompleta(true);
    QTemporaryDir pasta;
    std::vector<double> impressao;
    int paginas = 0;
    for (int i = 0; i <= Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        QString erro;
        auto doc = listagem.Preparar(&erro);
        // A null document or a failed save ends the run. Each round overwrites the same PDF file.
        if (!doc || !doc->savePdf(pasta.filePath(QStringLiteral("modelo.pdf")), &erro)) {
            std::fprintf(stderr, "bench_modelos: %s\n", qPrintable(erro));
            return 1;
        }
        // The page count is taken from the last round.
        paginas = doc->pageCount();
        if (i > 0)
            impressao.push_back(t.nsecsElapsed() / 1e6);
    }
    const double msl = mediana(impressao);
    std::printf("complete listing of the model: %d pages, median %.1f ms\n", paginas, msl);
    // Converts to pages per second: for example, 40 pages in a median of 1,000 ms gives 40 *
    // 1000.0 / 1000 = 40, checked against a floor of 20.
    relatar("complete listing of a 20 x 60 model", paginas * 1000.0 / msl, "pages/s", Alvo::minimo(20));
    return 0;
}
