// The detailed request listing of 2,000 requests, each with a 30-line log,
// laid out and written to PDF from the request manager's list. Prints the
// median of 3 rounds after a warm-up round as pages per second; asserts
// nothing (target: at least 20 pages per second).

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "Dataset.h"
#include "ReportDocument.h"
#include "Resultado.h"
#include "SolicitacoesBench.h"
#include "uFuncoes.h"
#include "uRelatorioDSARDetalhado.h"
#include "uRequisicaoTitular.h"

namespace {

// Seeds requests whose log column holds a LinhasLog-line text, and opens the request manager so
// its list query loads them. It then times the detailed listing built from that list and saved as
// PDF. main inserts one controller, one direitostitular row and one item5w2h row with foreign-key
// checks off, then the requests in batches. medirListagem hands gestor.qryCadST to the report,
// runs Rounds + 1 rounds and returns the median pages per second. The run fails when the manager
// lists other than Solicitacoes rows or the listing yields no rate.
constexpr int Solicitacoes = 2000;
constexpr int LinhasLog = 30;
constexpr int Rounds = 3;
const QDate Hoje(2025, 6, 30);

// A log of LinhasLog lines as the request steps write them (Windows-1252, CR-ended).
QString logBench()
{
    QString log;
    // Lines are numbered from 1 and end with \r alone. main builds the text once and stores it in
    // every row, so all 2,000 rows carry the same log.
    for (int i = 0; i < LinhasLog; ++i)
        log +=
            QStringLiteral("30/06/2025 09:00:00 -> PASSO %1 DO ATENDIMENTO REGISTRADO PELO DPO\r").arg(i + 1);
    return log;
}

// Returns 0 on the first failure to prepare or save. main treats any rate that is not positive as
// failure.
double medirListagem(TfrmRequisicaoTitular &gestor, int *paginas)
{
    TfrmRelatorioDSARDetalhado relatorio;
    // The report reads the manager's open query, so the manager must already have loaded its list.
    relatorio.setLista(gestor.qryCadST);
    QTemporaryDir pasta;
    std::vector<double> taxas;
    for (int i = 0; i <= Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        QString erro;
        // Each round lays out and saves the document again into the same file, so the time covers
        // both steps.
        const std::shared_ptr<ReportDocument> doc = relatorio.Preparar(&erro);
        if (!doc || !doc->savePdf(pasta.filePath(QStringLiteral("listagem.pdf")), &erro)) {
            std::fprintf(stderr, "bench: %s\n", qPrintable(erro));
            return 0;
        }
        const double s = t.nsecsElapsed() / 1e9;
        *paginas = doc->pageCount();
        if (i > 0) // the first round warms up
            taxas.push_back(*paginas / s);
    }
    return mediana(taxas);
}

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_solicitacoes_listagem"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    const QString log = logBench();
    bool ok = c.execRaw(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    ok = ok &&
         c.execRaw(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                                  "VALUES (1, 1, 'CONTROLADOR DO BENCH')"));
    ok = ok &&
         c.execRaw(QStringLiteral("INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT, PRAZO_DT) "
                                  "VALUES (1, 1, 'ACESSO AOS DADOS', 15)"));
    ok = ok && c.execRaw(QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                                        "DESC_ITEM5W2H) VALUES (1, 1, 2, 'EMPREGADOS')"));
    ok = ok &&
         inserirEmLotes(
             c,
             QStringLiteral(
                 "INSERT INTO solicitacaotitular (ID_CONTROLADOR, ID_LICENCIADO, "
                 "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, DTAENC_SOLICITACAO, PROTOCOLO_SOLICITACAO, "
                 "NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, EMAIL_SOLICITACAO, ID_DT, ID_TITULAR, "
                 "STATUS_SOLICITACAO, RESP_SOLICITACAO, OBS_SOLICITACAO, JUSTIFICA_SOLICITACAO, "
                 "LOG_SOLICITACAO) VALUES "),
             Solicitacoes, [&log](int i) {
                 // Request dates wrap over 365 days. As in the other seeds, statuses 3 and 5 get a
                 // closing date i % 30 days after the request.
                 const QDate pedido = Hoje.addDays(-(i % 365));
                 const int status = i % 5 + 1;
                 const QString encerrado =
                     status == 3 || status == 5
                         ? QStringLiteral("'%1'").arg(pedido.addDays(i % 30).toString(Qt::ISODate))
                         : QStringLiteral("NULL");
                 // Every request points at controller 1, right 1 and holder 1. The responsible
                 // name cycles through seven values, and OBS and JUSTIFICA come from
                 // TextoRepetido(180) and TextoRepetido(120).
                 return QStringLiteral(
                            "(1, 1, '%1', '%2', %3, '%4', 'NOME %5', 'SOBRENOME %5', "
                            "'titular%5@exemplo.test', 1, 1, %6, 'RESPONSAVEL %7', '%8', '%9', '%10')")
                     .arg(pedido.toString(Qt::ISODate), pedido.addDays(15).toString(Qt::ISODate), encerrado)
                     .arg(i + 1)
                     .arg(i)
                     .arg(status)
                     .arg(i % 7)
                     .arg(TextoRepetido(180), TextoRepetido(120), log);
             });
    ok = ok && c.execRaw(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    if (!ok)
        return 1;

    ProgramaSolicitacoesBench(c, Hoje);

    TfrmRequisicaoTitular gestor;
    gestor.show();
    QCoreApplication::processEvents();
    // Aborts before any timing unless the manager lists every seeded request.
    if (gestor.qryCadST->recordCount() != Solicitacoes)
        return 1;
    int paginas = 0;
    const double taxa = medirListagem(gestor, &paginas);
    std::printf("detailed request listing: %d requests with %d-line logs, %d pages\n", Solicitacoes,
                LinhasLog, paginas);
    relatar("detailed request listing to PDF (2,000 requests, 30-line logs)", taxa, "pages/s",
            Alvo::minimo(20));
    return taxa > 0 ? 0 : 1;
}
