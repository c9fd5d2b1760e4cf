// The supplier register of a controller with 10,000 suppliers and 30,000
// contracts: the register shown, one "Pesquisar" keystroke, the 360 panel and
// the listing to PDF; and a due-diligence run copied from a 1,200-control
// model. Medians of 5 rounds, each beside a bare SELECT of the same rows in the
// same run (the machine is shared). Asserts nothing (targets: shown and 360
// under 0.5 s, a keystroke under 0.1 s, the listing at least 20 pages per
// second, the copy under 2 s).

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Diligencias.h"
#include "FuncoesBase.h"
#include "ModeloBench.h"
#include "ReportDocument.h"
#include "Resultado.h"
#include "Servicos.h"
#include "uCadFornecedor.h"
#include "uRelatorioFornecedor.h"

namespace {

// Suppliers have ids 1 to 10,000.
constexpr int QtdFornecedores = 10000;
// Three contracts per supplier give 30,000 contracts.
constexpr int ContratosPorFornecedor = 3;
constexpr int Rounds = 5;

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_fornecedores"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    // Every supplier gets this same observation text.
    const QString obs = TextoRepetido(300);
    bool ok =
        c.exec(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR, ID_LICENCIADO) "
                              "VALUES (1, 'Controlador', 1)")) &&
        inserirEmLotes(
            c,
            QStringLiteral("INSERT INTO fornecedor (ID_FORNECEDOR, ID_CONTROLADOR, ID_LICENCIADO, "
                           "NME_FORNECEDOR, CPFCNPJ_FORNECEDOR, DTACAD_FORNECEDOR, DTAEDI_FORNECEDOR, "
                           "RESP_FORNECEDOR, EMAILRESP_FORNECEDOR, STATUS_FORNECEDOR, OBS_FORNECEDOR) "
                           "VALUES "),
            QtdFornecedores,
            [&](int i) {
                // Supplier i gets id i + 1 and a name with i padded to five digits (i = 7 gives
                // 'EMPRESA 00007'). Its edit date is 2025-06-01 plus i%400 days, and its status is
                // i%6.
                return QStringLiteral("(%1, 1, 1, 'EMPRESA %2 SERVIÇOS DE TECNOLOGIA', '11222333000181', "
                                      "'2025-01-10', DATE_ADD('2025-06-01', INTERVAL %3 DAY), "
                                      "'RESPONSÁVEL %1', 'resp%1@empresa.com.br', %4, '%5')")
                    .arg(i + 1)
                    .arg(i, 5, 10, QLatin1Char('0'))
                    .arg(i % 400)
                    .arg(i % 6)
                    .arg(obs);
            }) &&
        inserirEmLotes(
            c,
            QStringLiteral(
                "INSERT INTO contratofornecedor (ID_FORNECEDOR, DTACAD_CONTRATOFOR, DTAINI_CONTRATOFOR, "
                "DTAFIM_CONTRATOFOR, TITULO_CONTRATOFOR, ESCOPO_CONTRATOFOR, RESPONSAVEL_CONTRATOFOR, "
                "STATUS_CONTRATOFOR, NUMERO_CONTRATOFOR) VALUES "),
            QtdFornecedores * ContratosPorFornecedor,
            [&](int i) {
                // Contract i belongs to supplier i/3 + 1. Its end date is 2025-12-01 plus i%300
                // days, its status is i%6, and a fresh scope text is built for every row.
                return QStringLiteral(
                           "(%1, '2025-01-10', '2025-02-01', DATE_ADD('2025-12-01', INTERVAL %2 DAY), "
                           "'CONTRATO %3 DE PRESTAÇÃO DE SERVIÇOS', '%4', 'GESTOR %3', %5, '%3')")
                    .arg(i / ContratosPorFornecedor + 1)
                    .arg(i % 300)
                    .arg(i)
                    .arg(TextoRepetido(200))
                    .arg(i % 6);
            }) &&
        c.exec(QStringLiteral("INSERT INTO modelomaturidade (ID_MODMATURIDADE, DESC_MODMATURIDADE, ORDEM, "
                              "ID_LICENCIADO) VALUES (1, 'Modelo', 1, 1)")) &&
        InserirAreasEControles(c, 6, 200);
    // A failed seed stops the bench before any window is built.
    if (!ok)
        return 1;

    nID_Licenciado = 1;
    nID_Controlador = 1;
    Servicos::definirConexoes(&c, nullptr);
    // The globals and connections are set before the register and listing windows are constructed.
    DiagnosticoAtual::instancia().setConnection(&c);

    TfrmCadFornecedor registro;
    TfrmRelatorioFornecedor listagem;
    registro.resize(1366, 700);
    // The second lambda hides the register again, so each timed round shows it from hidden.
    const double msAbrir = medianaMs(
        Rounds,
        [&] {
            registro.show();
            QCoreApplication::processEvents();
        },
        [&] { registro.hide(); });
    // The bare select reads the same rows in the same order; since the machine is shared,
    // comparing it with the window times within one run means more than either figure alone.
    const double bareAbrir =
        selectMs(c, Rounds,
                 QStringLiteral("SELECT * FROM fornecedor WHERE ID_CONTROLADOR = 1 ORDER BY NME_FORNECEDOR"));
    std::printf("register of %d suppliers shown: median %.1f ms (bare select %.1f ms)\n",
                registro.qryFornecedor->recordCount(), msAbrir, bareAbrir);
    relatar("supplier register of 10,000 shown", msAbrir, "ms", Alvo::ate(500), bareAbrir);

    auto *pesquisar = registro.findChild<QLineEdit *>(QStringLiteral("edtPesquisar"));
    if (!pesquisar)
        return 1;
    // The reset text 'EMPRESA 0' means each timed keystroke turns the filter into 'EMPRESA 07',
    // the same filter the bare select repeats.
    const double msTecla = medianaMs(
        Rounds,
        [&] {
            pesquisar->insert(QStringLiteral("7"));
            QCoreApplication::processEvents();
        },
        [&] {
            pesquisar->setText(QStringLiteral("EMPRESA 0"));
            QCoreApplication::processEvents();
        });
    // Because the names are zero-padded, this LIKE matches the 1,000 names 'EMPRESA 07000' to
    // 'EMPRESA 07999'.
    const double bareTecla = selectMs(
        c, Rounds,
        QStringLiteral(
            "SELECT * FROM fornecedor WHERE ID_CONTROLADOR = 1 AND NME_FORNECEDOR LIKE '%EMPRESA 07%'"));
    std::printf("one \"Pesquisar\" keystroke over %d suppliers: median %.2f ms (bare select %.1f ms)\n",
                QtdFornecedores, msTecla, bareTecla);
    relatar("one \"Pesquisar\" keystroke", msTecla, "ms", Alvo::ate(100), bareTecla);
    // The filter is cleared, so the 360 panel and the listing work on the whole register.
    pesquisar->clear();
    QCoreApplication::processEvents();

    const double ms360 = medianaMs(
        Rounds,
        [&] {
            registro.spbVisaoClick(); // shows the panel and fills it
            QCoreApplication::processEvents();
        },
        [&] {
            registro.spbVisaoClick(); // hides it
        });
    // The bare comparison reads every contract of controller 1's suppliers.
    const double bare360 =
        selectMs(c, Rounds,
                 QStringLiteral("SELECT C.* FROM contratofornecedor C JOIN fornecedor F ON F.ID_FORNECEDOR = "
                                "C.ID_FORNECEDOR WHERE F.ID_CONTROLADOR = 1"));
    std::printf("the 360 panel over %d contracts: median %.1f ms (bare select %.1f ms)\n",
                QtdFornecedores * ContratosPorFornecedor, ms360, bare360);
    relatar("supplier 360 panel", ms360, "ms", Alvo::ate(500), bare360);

    QTemporaryDir dir;
    int paginas = 0;
    // The listing is built from the register's own dataset and its display text. On any error, the
    // message is printed and paginas keeps its last value.
    const double msLista = medianaMs(Rounds, [&] {
        listagem.setFornecedores(registro.qryFornecedor, registro.textoExibir());
        QString erro;
        const std::shared_ptr<ReportDocument> doc = listagem.Preparar(&erro);
        if (!doc || !doc->savePdf(dir.filePath(QStringLiteral("fornecedores.pdf")), &erro)) {
            std::fprintf(stderr, "bench_fornecedores: %s\n", qPrintable(erro));
            return;
        }
        paginas = doc->pageCount();
    });
    // Pages per second is pages × 1000 / ms, for example 200 pages in 4,000 ms gives 50. A zero
    // median gives 0 rather than dividing by zero.
    const double porSegundo = msLista > 0 ? paginas * 1000.0 / msLista : 0;
    std::printf("listing of %d suppliers with their contracts: %d pages, median %.1f ms, %.1f pages/s\n",
                QtdFornecedores, paginas, msLista, porSegundo);
    // This target is a minimum, 20 pages per second.
    relatar("supplier listing to PDF", porSegundo, "pages/s", Alvo::minimo(20));

    const Diligencias::NovaDiligencia nova{1, QStringLiteral("Due diligence"), QStringLiteral("E"),
                                           QStringLiteral("V")};
    // Each round creates a new due-diligence run. A failure is printed, but its time still counts
    // toward the median.
    const double msCopia = medianaMs(Rounds, [&] {
        QString erro;
        if (Diligencias::CriarDiligencia(c, nova, 1, QDate(2026, 3, 10), {}, &erro) <= 0)
            std::fprintf(stderr, "bench_fornecedores: %s\n", qPrintable(erro));
    });
    // The bare comparison reads the model's controls.
    const double bareCopia =
        selectMs(c, Rounds, QStringLiteral("SELECT * FROM itemmaturidade WHERE ID_MODMATURIDADE = 1"));
    std::printf(
        "due-diligence run copied from a model of 1,200 controls: median %.1f ms (bare select %.1f ms)\n",
        msCopia, bareCopia);
    relatar("due-diligence copy of a 1,200-control model", msCopia, "ms", Alvo::ate(2000), bareCopia);
    return 0;
}
