// Opens a 100-sheet inventory workbook (each sheet 30 rows x 26 columns filled
// in the import's layout) and prints sheets per second: as the spreadsheet
// program writes .xlsx (shared strings), as other generators write it (inline
// strings, absolute part names: the package is patched before reading), and
// as legacy .xls. "abrir" is the open alone; "abrir+ler" adds reading the
// cells the import reads from every sheet.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Planilha.h"

#include "BenchServidor.h"

namespace {
// Builds three workbooks with the same cell rule: Abas activity sheets plus one trailing
// "Instruções" sheet. An embedded Python script (openpyxl and xlwt) writes gerador.xlsx and
// legado.xls, and libxlsxwriter writes programa.xlsx. For each file, medir opens it with Planilha
// Rodadas times, timing the open alone and the open plus reading the cells the import reads, and
// prints sheets per second. Under the rule, fixed texts sit at A4, B3 and F4 and a date at F6,
// texts fill Z5 to Z25, every fifth column holds a number, and every other cell holds "Item l-c da
// aba a".
constexpr int Abas = 100;
constexpr int Linhas = 30;
// Linhas and Colunas also reach the Python script as command-line arguments, so both generators
// fill the same area.
constexpr int Colunas = 26;
constexpr int Rodadas = 5;

// The same content from Python (openpyxl and xlwt) and from libxlsxwriter.
const char *const Gerador = R"PY(
import datetime, sys, openpyxl, xlwt
ABAS, LINHAS, COLUNAS = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])

def valor(aba, l, c):
    if (l, c) == (4, 1): return "PRIVANTO"
    if (l, c) == (3, 2): return "ÁREA DE NEGÓCIO"
    if (l, c) == (4, 6): return "Atividade de tratamento %d" % aba
    if (l, c) == (6, 6): return datetime.date(2024, 1, 1) + datetime.timedelta(days=aba)
    if c == 26 and 5 <= l <= 25: return "Linha %d do ciclo de vida dos dados" % l
    if c % 5 == 0: return l * c + aba
    return "Item %d-%d da aba %d" % (l, c, aba)

wb = openpyxl.Workbook()
wb.remove(wb.active)
xl = xlwt.Workbook(encoding="utf-8")
data = xlwt.easyxf(num_format_str="DD/MM/YYYY")
for a in range(1, ABAS + 1):
    ws = wb.create_sheet("Atividade %d" % a)
    xs = xl.add_sheet("Atividade %d" % a)
    for l in range(1, LINHAS + 1):
        for c in range(1, COLUNAS + 1):
            v = valor(a, l, c)
            ws.cell(row=l, column=c, value=v)
            if isinstance(v, datetime.date):
                xs.write(l - 1, c - 1, v, data)
            else:
                xs.write(l - 1, c - 1, v)
wb.create_sheet("Instruções")
xl.add_sheet("Instruções")
wb.save(sys.argv[1] + "/gerador.xlsx")
xl.save(sys.argv[1] + "/legado.xls")
)PY";

// Mirrors valor() from the Python script cell by cell. It returns false if the workbook cannot be
// created, or if workbook_close, which is where libxlsxwriter writes the file, reports an error.
bool gravarComoOPrograma(const QString &caminho)
{
    lxw_workbook *wb = workbook_new(caminho.toLocal8Bit().constData());
    if (!wb)
        return false;
    lxw_format *data = workbook_add_format(wb);
    // The only format in the workbook; it is applied just to the number at F6, where the Python
    // script writes a date.
    format_set_num_format_index(data, 14);
    for (int a = 1; a <= Abas; ++a) {
        lxw_worksheet *ws =
            workbook_add_worksheet(wb, QStringLiteral("Atividade %1").arg(a).toUtf8().constData());
        for (int l = 1; l <= Linhas; ++l) {
            for (int c = 1; c <= Colunas; ++c) {
                // The loops count rows and columns from 1, as the Python script does; lxw rows and
                // columns are 0-based.
                const lxw_row_t r = lxw_row_t(l - 1);
                const lxw_col_t k = lxw_col_t(c - 1);
                if (l == 4 && c == 1)
                    worksheet_write_string(ws, r, k, "PRIVANTO", nullptr);
                else if (l == 3 && c == 2)
                    worksheet_write_string(ws, r, k, "ÁREA DE NEGÓCIO", nullptr);
                else if (l == 4 && c == 6)
                    worksheet_write_string(
                        ws, r, k, QStringLiteral("Atividade de tratamento %1").arg(a).toUtf8().constData(),
                        nullptr);
                else if (l == 6 && c == 6)
                    worksheet_write_number(ws, r, k, 45292 + a, data);
                else if (c == 26 && l >= 5 && l <= 25)
                    worksheet_write_string(
                        ws, r, k,
                        QStringLiteral("Linha %1 do ciclo de vida dos dados").arg(l).toUtf8().constData(),
                        nullptr);
                else if (c % 5 == 0)
                    worksheet_write_number(ws, r, k, l * c + a, nullptr);
                else
                    worksheet_write_string(
                        ws, r, k,
                        QStringLiteral("Item %1-%2 da aba %3").arg(l).arg(c).arg(a).toUtf8().constData(),
                        nullptr);
            }
        }
    }
    // The trailing sheet matches the one the Python script adds after the activity sheets.
    workbook_add_worksheet(wb, "Instruções");
    return workbook_close(wb) == LXW_NO_ERROR;
}

// The cells the import reads from one activity sheet.
qint64 lerComoAImportacao(const Planilha &p, int aba)
{
    // Sums the lengths of the cell strings so the reads leave a result. Each ler call covers rows
    // de to ate inclusive in one column; for example, ler("F", 3, 6) reads F3 to F6, four cells.
    // Several ranges (rows past 30, and columns AG, AJ and AM) lie outside the 30 x 26 area
    // written here.
    qint64 n = 0;
    // The lambda adds into n by reference.
    const auto ler = [&](const char *col, int de, int ate) {
        const QString c = QString::fromLatin1(col);
        for (int l = de; l <= ate; ++l)
            n += p.celula(aba, l, c).size();
    };
    ler("A", 4, 4);
    ler("B", 3, 3);
    ler("F", 3, 6);
    ler("S", 4, 4);
    ler("Z", 5, 25);
    ler("B", 10, 43);
    for (const char *c : {"F", "J", "N", "R", "V"})
        ler(c, 10, 25);
    ler("Z", 29, 34);
    ler("AG", 29, 34);
    for (const char *c : {"J", "N", "R", "V"})
        ler(c, 29, 43);
    ler("F", 29, 31);
    ler("Z", 40, 57);
    ler("AJ", 40, 57);
    ler("AM", 40, 57);
    return n;
}

void medir(const char *rotulo, const QString &caminho)
{
    std::vector<double> soAbrir, abrirLer;
    qint64 lidos = 0;
    for (int i = 0; i < Rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        // A new Planilha each round puts the whole open inside every measurement.
        Planilha p;
        QString erro;
        // A failed open prints the error and skips this workbook only; main goes on to the next
        // one.
        if (!p.abrir(caminho, &erro)) {
            std::printf("%s: %s\n", rotulo, qPrintable(erro));
            return;
        }
        soAbrir.push_back(double(t.nsecsElapsed()) / 1e9);
        // Reads indices 1 up to quantidadeAbas() - 1 of the opened workbook.
        for (int a = 1; a < p.quantidadeAbas(); ++a)
            lidos += lerComoAImportacao(p, a);
        // The same timer keeps running, so abrir+ler includes the open.
        abrirLer.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    const double a = mediana(soAbrir), b = mediana(abrirLer);
    std::printf("%-34s abrir %7.3f s  %8.1f abas/s   abrir+ler %7.3f s  %8.1f abas/s  (%lld caracteres)\n",
                rotulo, a, Abas / a, b, Abas / b, lidos / Rodadas);
    // Only the open-plus-read rate is reported, against a floor of 20 sheets per second.
    relatar(qPrintable(QStringLiteral("workbook read, %1").arg(QString::fromUtf8(rotulo))), Abas / b,
            "sheets/s", Alvo::minimo(20));
}
} // namespace

int main(int argc, char **argv)
{
    AplicacaoBench<QCoreApplication> app(argc, argv);
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return 1;

    QProcess python;
    // Python's output and errors go straight to this process's console.
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    // With -c, the script sees the folder as sys.argv[1] and the three sizes as sys.argv[2] to
    // sys.argv[4].
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(Gerador), pasta.path(), QString::number(Abas),
                  QString::number(Linhas), QString::number(Colunas)});
    // Waits up to 300,000 ms. A timeout, a process that did not start, or a nonzero exit code all
    // end the run.
    if (!python.waitForFinished(300000) || python.exitCode() != 0) {
        std::printf("falha ao gerar as planilhas com /usr/bin/python3\n");
        return 1;
    }
    if (!gravarComoOPrograma(pasta.filePath(QStringLiteral("programa.xlsx")))) {
        std::printf("falha ao gerar a planilha com libxlsxwriter\n");
        return 1;
    }

    std::printf("%d abas de %d linhas x %d colunas, mediana de %d rodadas\n", Abas, Linhas, Colunas, Rodadas);
    medir(".xlsx do programa de planilhas", pasta.filePath(QStringLiteral("programa.xlsx")));
    medir(".xlsx de outros geradores", pasta.filePath(QStringLiteral("gerador.xlsx")));
    medir(".xls legado", pasta.filePath(QStringLiteral("legado.xls")));
    return 0;
}
