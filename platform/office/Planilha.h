#pragma once
// A workbook opened for reading: its sheets and the text each cell shows.
//
// Reads .xlsx and .ods (through liborcus) and legacy .xls (through libfreexl);
// the kind is told by the file's content, not by its extension. The whole
// workbook is read by abrir(); afterwards every call is a lookup.
//
// Sheets are addressed by their 1-based position or by name (case ignored),
// rows are 1-based and columns are letters ("A", "Z", "AG"). A cell's text is
// its value as text, the way the program shows values elsewhere:
//   - text verbatim (UTF-8, accents kept), rich-text runs joined;
//   - numbers: integers without decimals ("5"), others with up to 15
//     significant digits and a decimal comma ("3,5");
//   - dates "dd/mm/yyyy", with " hh:mm:ss" when the time of day is not
//     midnight; a time of day alone "hh:mm:ss";
//   - booleans "VERDADEIRO" / "FALSO";
//   - formulas give their last computed result as stored in the file
//     (nothing is recalculated: a formula saved without a result reads "");
//   - empty cells, and cells outside the workbook, give "".
// liborcus 0.17 skips boolean cells of .ods files: they read as "".
//
//   Planilha p;
//   QString erro;
//   if (!p.abrir(caminho, &erro))
//       dialogs.message(erro);
//   else if (p.celula(1, 4, "A") == "PRIVANTO") ...

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Planilha
{
public:
    Planilha();
    ~Planilha();
    Planilha(const Planilha &) = delete;
    Planilha &operator=(const Planilha &) = delete;

    // Reads the workbook at caminho. On failure (missing or unreadable file,
    // not a workbook, damaged or truncated, protected by a password) returns
    // false with a Portuguese message in *erro and leaves the object empty.
    bool abrir(const QString &caminho, QString *erro = nullptr);
    void fechar();
    bool aberta() const;
    QString caminho() const;

    int quantidadeAbas() const;
    QStringList nomesAbas() const;
    // 1-based position of the sheet with this name (case ignored), 0 if none.
    int indiceAba(const QString &nome) const;

    QString celula(int aba, int linha, const QString &coluna) const;
    QString celula(const QString &aba, int linha, const QString &coluna) const;

    // The non-empty cells of a sheet (1-based position), row after row and
    // left to right in each row, wherever its used range starts.
    struct Celula
    {
        int linha = 0;  // 1-based
        int coluna = 0; // 1-based
        QString texto;
    };
    QList<Celula> celulasPreenchidas(int aba) const;

    // "A" -> 1, "Z" -> 26, "AG" -> 33 (case ignored); 0 for anything that is
    // not a column of a worksheet (empty, other characters, past "XFD").
    static int numeroColuna(const QString &letras);

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};
