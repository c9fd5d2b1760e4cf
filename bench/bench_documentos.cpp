// The document analyser's readers and the how-to windows' conversion: an
// assistant answer of about 4,000 tokens turned into RTF, a 5 MB .docx and a
// 50,000-cell .xlsx loaded as text. Prints the medians of 5 rounds after a
// warm-up round; asserts nothing (targets: conversion under 20 ms, each load
// under 2 s).

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "BenchServidor.h"
#include "LeitoresZIRADoc.h"
#include "MarkdownRTF.h"
#include "Resultado.h"

namespace {

// Each measurement runs Rounds + 1 times, and the first run is left out of the median.
constexpr int Rounds = 5;

// About 4,000 tokens: headings, bullets, numbered steps, emphasis.
QString resposta()
{
    // Each of the 40 sections has 8 lines (heading, blank, paragraph, three steps, bullet, blank),
    // giving 320 lines joined with CRLF.
    QStringList l;
    for (int s = 1; s <= 40; ++s) {
        l << QStringLiteral("### Seção %1: adequação do tratamento").arg(s) << QString();
        // Braces and a backslash are included because RTF gives these characters special meaning.
        l << QStringLiteral("Texto corrido com **negrito** e *itálico* sobre a proteção de dados pessoais, "
                            "com acentuação, símbolos {chaves} e barras \\ no meio.");
        for (int i = 1; i <= 3; ++i)
            l << QStringLiteral("%1. Passo %1 da seção, com uma frase de tamanho comum.").arg(i);
        l << QStringLiteral("- marcador com **destaque** e uma frase final") << QString();
    }
    return l.join(QStringLiteral("\r\n"));
}

bool planilha(const QString &caminho)
{
    // The path goes to the C API as local 8-bit bytes. A null workbook means the file could not be
    // started.
    lxw_workbook *wb = workbook_new(caminho.toLocal8Bit().constData());
    if (!wb)
        return false;
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    // 5,000 rows × 10 columns gives 50,000 cells, the count main checks in the loaded text.
    for (int r = 0; r < 5000; ++r)
        for (int col = 0; col < 10; ++col) {
            // The QByteArray keeps the UTF-8 bytes alive for the whole write call.
            const QByteArray t = QStringLiteral("célula %1-%2").arg(r).arg(col).toUtf8();
            worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(col), t.constData(), nullptr);
        }
    // The file is only complete once workbook_close returns; any other result counts as failure.
    return workbook_close(wb) == LXW_NO_ERROR;
}

bool documento(const QString &caminho)
{
    // The .docx is built with python-docx, and the target path is handed to the script as
    // sys.argv[1].
    QProcess p;
    p.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         // The text, and a picture of noise that brings the file to 5 MB, as
         // the pictures of a real document do (the loader reads only the text).
         QStringLiteral("import docx,io,os,struct,sys,zlib\nd=docx.Document()\nfor i in range(30000):\n"
                        "    p=d.add_paragraph('Parágrafo %d de um documento longo, ' % i)\n"
                        "    p.add_run('com um trecho em negrito').bold=True\n"
                        "    p.add_run('\\tdepois de um tab e um texto de enchimento ' * 3)\n"
                        "w,h=1700,1000\n"
                        "def bloco(t,b): return struct.pack('>I',len(b))+t+b+struct.pack('>I',"
                        "zlib.crc32(t+b))\n"
                        "cru=b''.join(b'\\0'+os.urandom(w*3) for _ in range(h))\n"
                        "png=b'\\x89PNG\\r\\n\\x1a\\n'+bloco(b'IHDR',struct.pack('>IIBBBBB',w,h,8,2,0,0,0))"
                        "+bloco(b'IDAT',zlib.compress(cru,0))+bloco(b'IEND',b'')\n"
                        "d.add_picture(io.BytesIO(png))\n"
                        "d.save(sys.argv[1])\n"),
         caminho});
    // The wait lasts up to 600,000 ms. A timeout or a non-zero exit code both count as failure.
    return p.waitForFinished(600000) && p.exitCode() == 0;
}

// passo is called before *ok is read, so every round runs, and a single failure leaves *ok false
// for good.
double medir(const std::function<bool()> &passo, bool *ok)
{
    std::vector<double> tempos;
    for (int i = 0; i <= Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        *ok = passo() && *ok;
        if (i > 0)
            tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    return mediana(tempos);
}

} // namespace

int main(int argc, char **argv)
{
    AplicacaoBench<QCoreApplication> app(argc, argv);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("celulas.xlsx"));
    const QString docx = dir.filePath(QStringLiteral("longo.docx"));
    // The checks short-circuit, so no fixture is written into an invalid directory.
    if (!dir.isValid() || !planilha(xlsx) || !documento(docx)) {
        std::fprintf(stderr, "bench: the fixtures could not be written\n");
        return 1;
    }
    const QString md = resposta();
    bool ok = true;
    qsizetype tamanhoRtf = 0;
    const double conversao = medir(
        [&] {
            // The size is kept for the summary line, and an empty result counts as failure.
            tamanhoRtf = MarkdownParaRTF(md).size();
            return tamanhoRtf > 0;
        },
        &ok);
    qsizetype linhasPlanilha = 0, caracteresDoc = 0;
    const double msXlsx = medir(
        [&] {
            QString texto, erro;
            const bool lido = LeitoresZIRADoc::planilha(xlsx, &texto, &erro);
            // The line count is the number of newlines plus one, so text with no newline counts as
            // one line.
            linhasPlanilha = texto.count(u'\n') + 1;
            return lido;
        },
        &ok);
    const double msDocx = medir(
        [&] {
            QString texto, erro;
            const bool lido = LeitoresZIRADoc::documento(docx, &texto, &erro);
            caracteresDoc = texto.size();
            return lido;
        },
        &ok);
    std::printf(
        "answer of %lld characters -> %lld bytes of RTF; workbook %lld lines; .docx of %.1f MB -> %lld "
        "characters\n",
        static_cast<long long>(md.size()), static_cast<long long>(tamanhoRtf),
        static_cast<long long>(linhasPlanilha), QFileInfo(docx).size() / 1048576.0,
        static_cast<long long>(caracteresDoc));
    relatar("how-to answer (about 4,000 tokens) converted to RTF", conversao, "ms", Alvo::ate(20));
    relatar("analyser loads a 50,000-cell .xlsx", msXlsx, "ms", Alvo::ate(2000));
    relatar("analyser loads a 5 MB .docx", msDocx, "ms", Alvo::ate(2000));
    // The bench exits with 0 only if every load and conversion succeeded and the workbook text has
    // exactly 50,000 lines.
    return ok && linhasPlanilha == 50000 ? 0 : 1;
}
