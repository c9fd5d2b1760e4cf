// The spreadsheet import of activities: a 100-sheet inventory workbook, every
// list of every sheet filled with texts the catalogues know, imported into one
// business area (each sheet in its transaction). Prints sheets per second
// (median of the rounds); the target here is at least 20. Asserts nothing.

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "ImportacaoPlanilha.h"
#include "Planilha.h"

namespace {

constexpr int Abas = 100;
constexpr int Rodadas = 3;

// Converts a 1-based sheet row to libxlsxwriter's zero-based row and subtracts 1 from
// Planilha::numeroColuna's result to get a zero-based column; row 4 is written to zero-based row
// 3.
void texto(lxw_worksheet *ws, int linha, const char *coluna, const QString &valor)
{
    const int c = Planilha::numeroColuna(QLatin1String(coluna)) - 1;
    worksheet_write_string(ws, lxw_row_t(linha - 1), lxw_col_t(c), valor.toUtf8().constData(), nullptr);
}

// Writes rows de to ate inclusive and passes the generator an offset from 0. Rows 10 to 43 give 34
// cells with offsets 0 to 33, which matches the 34 items seeded per pillar below.
void lista(lxw_worksheet *ws, const char *coluna, int de, int ate, const std::function<QString(int)> &valor)
{
    for (int l = de; l <= ate; ++l)
        texto(ws, l, coluna, valor(l - de));
}

// Returns false if the workbook cannot be created or closed. Only workbook_close writes the file,
// so a false result means no usable workbook.
bool gravarPasta(const QString &caminho)
{
    lxw_workbook *wb = workbook_new(caminho.toLocal8Bit().constData());
    if (!wb)
        return false;
    for (int a = 1; a <= Abas; ++a) {
        lxw_worksheet *ws =
            workbook_add_worksheet(wb, QStringLiteral("Atividade %1").arg(a).toUtf8().constData());
        texto(ws, 4, "A", QStringLiteral("PRIVANTO"));
        texto(ws, 3, "B", QStringLiteral("ÁREA DE NEGÓCIO"));
        texto(ws, 3, "F", QStringLiteral("FOLHA"));
        texto(ws, 4, "F", QStringLiteral("Atividade de tratamento %1").arg(a));
        texto(ws, 5, "F", QStringLiteral("Finalidade da atividade %1").arg(a));
        texto(ws, 4, "S", QStringLiteral("Responsável %1").arg(a));
        texto(ws, 6, "F", QStringLiteral("01/03/2026"));
        lista(ws, "Z", 5, 25, [](int i) { return QStringLiteral("Linha %1 do ciclo de vida").arg(i); });
        lista(ws, "B", 10, 43, [](int i) { return QStringLiteral("Item %1 do pilar 1").arg(i); });
        // Pillar 3 has no column here, and the catalogue seed below loops over the same six
        // pillars 1, 2, 4, 5, 6 and 7.
        const struct
        {
            const char *coluna;
            int pilar;
        } pilares[] = {{"F", 2}, {"J", 4}, {"N", 5}, {"R", 6}, {"V", 7}};
        for (const auto &p : pilares)
            lista(ws, p.coluna, 10, 25,
                  [&](int i) { return QStringLiteral("Item %1 do pilar %2").arg(i).arg(p.pilar); });
        // Each modulo keeps the text inside the seeded catalogue. The bases give i % 3 (0 to 2),
        // the measures i % 5 (0 to 4) and the risks i % 4 (0 to 3), all within the five of each
        // inserted below.
        lista(ws, "Z", 29, 34, [](int i) { return QStringLiteral("Base legal %1").arg(i % 3); });
        lista(ws, "AG", 29, 34, [](int i) { return QStringLiteral("Detalhe da base %1").arg(i); });
        lista(ws, "J", 29, 43, [](int i) { return QStringLiteral("Medida %1").arg(i % 5); });
        lista(ws, "N", 29, 43, [](int i) { return QStringLiteral("Parceiro %1").arg(i); });
        lista(ws, "R", 29, 43, [](int i) { return QStringLiteral("Operador %1").arg(i); });
        lista(ws, "V", 29, 43, [](int i) { return QStringLiteral("Destino %1").arg(i); });
        lista(ws, "F", 29, 31, [](int i) { return QStringLiteral("Acesso %1").arg(i); });
        lista(ws, "Z", 40, 57, [](int i) { return QStringLiteral("Risco %1").arg(i % 4); });
        lista(ws, "AJ", 40, 57, [](int) { return QStringLiteral("ALTA"); });
        lista(ws, "AM", 40, 57, [](int) { return QStringLiteral("MODERADO"); });
    }
    // Added after the activity sheets, so it is the last sheet of the workbook.
    workbook_add_worksheet(wb, "Instruções");
    return workbook_close(wb) == LXW_NO_ERROR;
}

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QCoreApplication> banco(argc, argv, QStringLiteral("bench_importacao"));
    // The directory and the workbook are removed when dir is destroyed at the end of main, so the
    // file exists for all the rounds.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("inventario.xlsx"));
    if (!gravarPasta(arquivo)) {
        std::fprintf(stderr, "bench_importacao: cannot write the workbook\n");
        return 1;
    }

    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();
    // Seeds controller 1, department 1 and business area 1. These are the ids that destino names,
    // and 'FOLHA' is the title the sheets carry in F3.
    QStringList sql{
        QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                       "VALUES (1, 1, 'BENCH')"),
        QStringLiteral("INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES (1, 1, 'RH')"),
        QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, "
                       "TITULO_LOTEMAP) VALUES (1, 1, 1, 1, 'FOLHA')")};
    for (int pilar : {1, 2, 4, 5, 6, 7}) {
        // Each subgroup takes its pillar's number as its id.
        sql << QStringLiteral("INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                              "DESC_SUBGRUPO5W2H) VALUES (%1, 1, %1, 'PILAR %1')")
                   .arg(pilar);
        QStringList itens;
        // Offsets 0 to 33 cover pillar 1's 34 rows and the other pillars' 16 rows.
        for (int i = 0; i < 34; ++i)
            itens << QStringLiteral("(1, %1, %1, 'Item %2 do pilar %1', 'Detalhe', %2)").arg(pilar).arg(i);
        sql << QStringLiteral(
                   "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, "
                   "DET_ITEM5W2H, ORDEM) VALUES ") +
                   itens.join(u',');
    }
    for (int i = 0; i < 5; ++i)
        sql << QStringLiteral("INSERT INTO medidaseguranca (ID_LICENCIADO, DESC_MS, DET_MS) VALUES (1, "
                              "'Medida %1', 'D')")
                   .arg(i)
            << QStringLiteral("INSERT INTO riscoprivacidade (ID_LICENCIADO, DESC_RP, DET_RP) VALUES (1, "
                              "'Risco %1', 'D')")
                   .arg(i)
            << QStringLiteral("INSERT INTO baseslegais (ID_LICENCIADO, DESC_BL) VALUES (1, 'Base legal %1')")
                   .arg(i)
            << QStringLiteral("INSERT INTO acesso (ID_LICENCIADO, DESC_ACESSO) VALUES (1, 'Acesso %1')")
                   .arg(i);
    // Stops at the first statement that fails and prints the connection's error.
    for (const QString &s : sql)
        if (!c.execRaw(s)) {
            std::fprintf(stderr, "bench_importacao: %s\n", qPrintable(c.lastError()));
            return 1;
        }

    const DestinoImportacao destino{1, 1, 1, QDate(2026, 3, 10)};
    std::vector<double> porSegundo;
    for (int rodada = 0; rodada < Rodadas; ++rodada) {
        QElapsedTimer t;
        // The timer starts before the workbook is opened and the catalogues are loaded, so both
        // count in each round's time.
        t.start();
        Planilha planilha;
        QString erro;
        CatalogosImportacao catalogos;
        if (!planilha.abrir(arquivo, &erro) || !catalogos.carregar(c, &erro)) {
            std::fprintf(stderr, "bench_importacao: %s\n", qPrintable(erro));
            return 1;
        }
        // Each sheet's import is a separate call, so a failing sheet stops the benchmark without
        // undoing the sheets already imported.
        for (int aba = 1; aba < planilha.quantidadeAbas(); ++aba) {
            const ResultadoImportacaoAba ra =
                ImportarAbaAtividade(c, LerAbaAtividade(planilha, aba), destino, catalogos);
            if (!ra.ok()) {
                std::fprintf(stderr, "bench_importacao: sheet %d: %s\n", aba, qPrintable(ra.erro));
                return 1;
            }
        }
        // Uses Abas rather than a count of imported sheets. The max avoids a division by zero when
        // a round takes under 1 ms. For example, 4000 ms gives 100 * 1000 / 4000 = 25 sheets per
        // second.
        porSegundo.push_back(Abas * 1000.0 / std::max<qint64>(1, t.elapsed()));
    }
    // Counted once, after every round has run against the same database.
    const int linhas =
        c.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM mapeamentodados) + "
                                "(SELECT COUNT(*) FROM rpprocesso) + (SELECT COUNT(*) FROM comprocesso)"))
            .toInt();
    std::printf("import of a %d-sheet workbook (open, catalogues, every sheet in its transaction), median "
                "of %d; %d mapping, risk and sharing rows written\n",
                Abas, Rodadas, linhas);
    // With three rounds the median is the middle value, and it is compared with the minimum of 20
    // sheets per second.
    relatar("activity import, 100-sheet workbook", mediana(porSegundo), "sheets/s", Alvo::minimo(20));
    return 0;
}
