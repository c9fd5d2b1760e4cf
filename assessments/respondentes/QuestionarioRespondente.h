#pragma once
// The questionnaire page a respondent answers in a browser, and the answer file
// that page saves. Both leave the organisation and the file comes back as
// outside input, so the writer escapes everything it inserts and the reader
// checks the whole file before anything is stored. Pure functions: no SQL, no
// widgets, no files.
//
//   const QByteArray pagina = EscreverPaginaQuestionario(dados);
//   const LeituraQuestionario r = LerArquivoQuestionario(bytes, esperado, itens.size());
//   if (!r.ok()) mostrar(r.mensagem()); else gravar(r.respostas);

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One question of the page, in the run's order.
struct ItemQuestionario
{
    QString grupo;      // DESC_SUBGRUDIAGNOSTICO
    QString pergunta;   // ITEM_DIAGNOSTICO
    QString explicacao; // DESCSUG_DIAGNOSTICO
};

struct DadosQuestionario
{
    QString agente;     // the open controller's label
    QString titulo;     // TITULO_LOTEDIAGNOSTICO
    QString nome;       // NME_GRUPOAPOIO
    QString email;      // EMAIL_GRUPOAPOIO
    QString setor;      // FUNCAO_GRUPOAPOIO
    QDate prazo;        // DTALIM_TABDIAGNOSTICO
    QByteArray logo;    // PNG of the logo, inlined; none when empty
    QString linkLogo;   // address the logo links to; no link when empty
    QByteArray grafico; // the chart library, inlined as it is; none when empty
    QList<ItemQuestionario> itens;
};

// The page: UTF-8 with a byte-order mark, CR LF line ends.
QByteArray EscreverPaginaQuestionario(const DadosQuestionario &dados);

// A text of the question array as the page writes it inside its quotes:
// apostrophes and double quotes become blanks, trailing blanks go, and the
// rest is escaped for a single-quoted script literal.
QString LiteralQuestionario(const QString &texto);

// Largest answer file read (bytes).
inline constexpr qsizetype TAMANHO_MAXIMO_RESPOSTA = 8 * 1024 * 1024;
// Observation kept per answer (OBS_RESPDIANOSTICO).
inline constexpr int TAMANHO_OBSERVACAO = 300;

// One answer of the file: the item of the page it stands for (0-based, by line
// order) with its level and observation.
struct RespostaQuestionario
{
    int item = 0;
    int nivel = 9;
    QString observacao; // at most TAMANHO_OBSERVACAO characters
    bool operator==(const RespostaQuestionario &) const = default;
};

struct LeituraQuestionario
{
    QList<RespostaQuestionario> respostas; // in line order
    int linha = 0;                         // the line of the fault (1-based), 0 when none
    QString falha;                         // empty when the file was read whole
    QStringList cortadas;                  // "linha n: ..." per observation cut to its column
    bool ok() const { return falha.isEmpty(); }
    // "linha " + n + ": " + the fault.
    QString mensagem() const;
};

// Reads an answer file for a respondent whose page listed `itens` questions.
// `email` is the respondent's address: the file must carry it (the page writes
// it read-only), so that one respondent's file is not stored on another.
// The n-th question line stands for the n-th item of the page; fewer lines
// leave the other items out of the result; more are refused, as is a file
// that is too big, that Cp1252::decodeImported refuses (it is read as UTF-8
// or Windows-1252 by that rule), without a question line, with a question line
// not written "Pergunta " + four digits + ": " + one of the seven words, or of
// another respondent. An observation is kept without the line ends that
// close it (empty stays empty); one longer than its column (in characters,
// an emoji being one) is kept cut, never inside a character, and named in
// cortadas.
LeituraQuestionario LerArquivoQuestionario(const QByteArray &bytes, const QString &email, int itens);
