// The request manager on a controller with 10,000 requests: the form shown
// (the list with its computed and lookup columns, the eight counters), then a
// status filter ("ATRASADAS") and a sort on a column title. Prints the medians
// of 5 rounds after a warm-up round; asserts nothing (targets: under 1 s to
// show, under 0.2 s for the filter or the sort).

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Resultado.h"
#include "SolicitacoesBench.h"
#include "uFuncoes.h"
#include "uRequisicaoTitular.h"

namespace {

constexpr int Solicitacoes = 10000;
constexpr int Rounds = 5;
const QDate Hoje(2025, 6, 30);

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_solicitacoes"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    bool ok = BaseSolicitacoesBench(c);
    // Spread over two years, every status, a third of them late, some closed late.
    ok = ok &&
         inserirEmLotes(
             c,
             QStringLiteral("INSERT INTO solicitacaotitular (ID_CONTROLADOR, ID_LICENCIADO, "
                            "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, DTAENC_SOLICITACAO, "
                            "PROTOCOLO_SOLICITACAO, NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, "
                            "EMAIL_SOLICITACAO, ID_DT, ID_TITULAR, STATUS_SOLICITACAO, RESULT_SOLICITACAO, "
                            "ORIGEM_SOLICITACAO, ID_GRUPOAPOIO, PATH_SOLICITACAO, LOG_SOLICITACAO) VALUES "),
             Solicitacoes, [](int i) {
                 const QDate pedido = Hoje.addDays(-(i % 730));
                 const int status = i % 5 + 1;
                 const bool fechado = status == 3 || status == 5;
                 const QString encerrado =
                     fechado ? QStringLiteral("'%1'").arg(pedido.addDays(i % 30).toString(Qt::ISODate))
                             : QStringLiteral("NULL");
                 return QStringLiteral("(1, 1, '%1', '%2', %3, '%4%5', 'NOME %6', 'SOBRENOME %6', "
                                       "'titular%6@exemplo.test', %7, %8, %9, %10, 'E-MAIL', %11, %12, "
                                       "'INICIO DAS TRANSACOES')")
                     .arg(pedido.toString(Qt::ISODate), pedido.addDays(15).toString(Qt::ISODate), encerrado,
                          pedido.toString(QStringLiteral("yyyyMM")))
                     .arg(i + 1, 7, 10, QLatin1Char('0'))
                     .arg(i)
                     .arg(i % 9 + 1)
                     .arg(i % 20 + 1)
                     .arg(status)
                     .arg(status == 5 ? i % 2 : 0)
                     .arg(i % 4)
                     .arg(i % 3 ? QStringLiteral("NULL") : QStringLiteral("'/tmp/pedido.pdf'"));
             });
    ok = ok && c.execRaw(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1")) &&
         c.execRaw(QStringLiteral("ANALYZE TABLE solicitacaotitular"));
    if (!ok)
        return 1;

    ProgramaSolicitacoesBench(c, Hoje);

    TfrmRequisicaoTitular gestor;
    gestor.resize(1366, 700);
    auto *grade = gestor.findChild<QTableView *>(QStringLiteral("dbgCadST"));
    auto *exibir = gestor.findChild<QComboBox *>(QStringLiteral("cbxExibir"));
    auto *modelo = grade ? qobject_cast<DatasetModel *>(grade->model()) : nullptr;
    if (!grade || !exibir || !modelo)
        return 1;
    const int atrasadas = exibir->findText(QStringLiteral("ATRASADAS"));

    std::vector<double> mostrar, filtro, ordem;
    int linhas = 0, linhasFiltro = 0;
    for (int i = 0; i <= Rounds; ++i) {
        gestor.hide();
        QElapsedTimer t;
        t.start();
        gestor.show();
        QCoreApplication::processEvents();
        gestor.repaint();
        linhas = gestor.qryCadST->recordCount();
        const double ms = t.nsecsElapsed() / 1e6;

        t.restart();
        exibir->setCurrentIndex(atrasadas);
        emit exibir->activated(atrasadas);
        QCoreApplication::processEvents();
        grade->viewport()->repaint();
        linhasFiltro = gestor.qryCadST->recordCount();
        const double msFiltro = t.nsecsElapsed() / 1e6;

        // two different sorts, so that each one really reorders the list
        // the grid's columns exist once the list is open
        const int colunaLimite = modelo->columnForField(QStringLiteral("DTALIM_SOLICITACAO"));
        const int colunaProtocolo = modelo->columnForField(QStringLiteral("PROTOCOLO_SOLICITACAO"));
        if (colunaLimite < 0 || colunaProtocolo < 0)
            return 1;
        double msOrdem = 0;
        for (int coluna : {colunaLimite, colunaProtocolo}) {
            t.restart();
            emit grade->horizontalHeader()->sectionClicked(coluna);
            QCoreApplication::processEvents();
            grade->viewport()->repaint(); // the first rows drawn in the new order
            msOrdem = std::max(msOrdem, t.nsecsElapsed() / 1e6);
        }
        if (i > 0) { // the first round warms up
            mostrar.push_back(ms);
            filtro.push_back(msFiltro);
            ordem.push_back(msOrdem);
        }
    }
    std::printf("request manager on %d requests: %d listed, %d late\n", Solicitacoes, linhas, linhasFiltro);
    relatar("request manager shown (10,000 requests, eight counters)", mediana(mostrar), "ms",
            Alvo::ate(1000));
    relatar("request manager filter ATRASADAS", mediana(filtro), "ms", Alvo::ate(200));
    relatar("request manager sort (deadline, then protocol; the slower)", mediana(ordem), "ms",
            Alvo::ate(200));
    return linhas == Solicitacoes ? 0 : 1;
}
