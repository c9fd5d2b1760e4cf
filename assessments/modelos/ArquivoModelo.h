#pragma once
// The model exchange file (".wmq"): a diagnostic model with its areas of
// attention and controls as Windows-1252 text, one record per CR LF line, with
// fixed-width fields padded with blanks:
//
//   0|title(100)|description(300)|strategy
//   1|area name(100)|area description
//   2|question(300)                          } six lines per control,
//   3|explanation(600)                       } in the area's order
//   3|consequence(600)
//   3|suggestion(600)
//   3|art|pro|imp|risk                       (three columns each, 0 for empty)
//   4|PLAN IN UPPER-CASE HEX                 ("4|" alone for no plan)
//   * FIM DO ARQUIVO *
//
// A line break inside a text is written as one blank. The file is written in
// Windows-1252 and read in the code page whose reading its columns fit
// (UTF-8 too, positions counted in characters; see Ler). No SQL and no widgets:
// the file comes from another organisation, so the reader checks it whole and
// returns either every model it holds or the first fault with its line.

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

namespace ArquivoModelo {

struct Controle
{
    QString pergunta;     // DESC_ITEMMATURIDADE (300)
    QString explicacao;   // DET_ITEMMATURIDADE (600)
    QString consequencia; // CONSEQ_ITEMMATURIDADE (600)
    QString sugestao;     // SUGEST_ITEMMATURIDADE (600)
    int escopo = 0;       // ID_ITEMESCOPOLGPD, the article of the law (0: none)
    int probabilidade = 0;
    int impacto = 0;
    int risco = 0;
    QString plano; // PLANO_ITEMMATURIDADE; travels as its bytes in the file's code page
};

struct Area
{
    QString nome;      // DESC_GRUMATURIDADE (100)
    QString descricao; // DET_GRUMATURIDADE (300)
    QList<Controle> controles;
};

struct Modelo
{
    QString titulo;    // DESC_MODMATURIDADE (100)
    QString descricao; // DET_MODMATURIDADE (300)
    int estrategia = 0;
    QList<Area> areas;
};

// Column widths, in characters (one byte each in the file).
inline constexpr int LarguraTitulo = 100;
inline constexpr int LarguraDescricao = 300;
inline constexpr int LarguraPergunta = 300;
inline constexpr int LarguraTextoControle = 600;
inline constexpr int LarguraNumero = 3;    // article, probability, impact
inline constexpr int LarguraPlano = 65535; // bytes of the plan's column

inline const QByteArray FimDoArquivo = QByteArrayLiteral("* FIM DO ARQUIVO *");

// What refused a file or a model, and where.
struct Falha
{
    enum Registro
    {
        DoModelo,   // "0|" or what a model needs
        DaArea,     // "1|" or what an area needs
        DoControle, // "2|" to "4|"
    };
    Registro registro = DoModelo;
    int linha = 0;         // from 1; 0 when not about a line (writing)
    QString motivo;        // Portuguese, for the user
    QString texto() const; // "linha N: motivo" (or the reason alone)
};

// The file of one model, ending with the end line. Every text is composed
// (NFC) first, so a letter typed as its base and a combining accent is the
// code page's one character. A number that does not fit
// its three columns (an article key above 999, say), a text longer than its
// column or a character Windows-1252 has no byte for ("≥", "→", an emoji)
// refuses the model, naming the model, area or control, the field and, for a
// character, the first such one.
std::variant<QByteArray, Falha> Escrever(const Modelo &modelo);

// Every model of a file, or the first fault. The file's code page is decided
// once, for the whole file: of the readings its bytes allow
// (Cp1252::readingsOf), the first whose fixed columns line up in characters,
// the plans' bytes read in that code page; a file no reading fits is refused
// naming the line. Lines with an unknown tag are passed over, and a missing
// end line is accepted. A byte Windows-1252 leaves undefined in a file that
// is not UTF-8 refuses the file (DoModelo, naming its line).
std::variant<QList<Modelo>, Falha> Ler(const QByteArray &arquivo);

} // namespace ArquivoModelo
