#pragma once
// The maturity scale and the figures made from it: the probability and risks an
// answer gives a control, the maturity percentages of a set of controls, the
// maturity band and the risk classes. Plain functions over levels and the two
// lookups (maturidade weights, acao factors): no SQL and no widgets. The
// consultant's answering, the consolidation of respondents' answers, the results
// screens and reports, and the due-diligence twins all go through here.
//
//   const auto f = Pontuacao::pontuarResposta(nivel, impacto, fatorAcao);
//   if (f) { PROB = f->probabilidade; RISCO = f->risco; RESIDUAL_ACAO = f->residual; }
//
//   const std::optional<double> m = Pontuacao::percentualMaturidade(niveis);
//   if (m) mostrar(Pontuacao::faixaMaturidade(*m));   // none: no rated control, no band
//
// Colours shared by the screens and reports of the diagnostics are in Paletas.h.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace Pontuacao {

// The fixed ids of the answer scale (maturidade.ID_MATURIDADE). There are no 7 and 8.
enum Nivel
{
    NaoImplementado = 1,
    Informal = 2,
    Definido = 3,
    Mensuravel = 4,
    Otimizado = 5,
    NaoAplicavel = 6,
    NaoRespondido = 9
};

// The ids of the scale in picker order: 1 to 6, then 9.
const QList<int> &niveis();
// Rated: 1 to 5. Answered: 1 to 6.
bool avaliado(int nivel);
bool respondido(int nivel);
// The caption of the answer pickers ("NÃO IMPLEMENTADO" ... "NÃO APLICÁVEL",
// "NÃO RESPONDIDO"); empty for an id off the scale.
QString legendaNivel(int nivel);
// The word of the respondent's questionnaire page and answer file ("NÃO SE APLICA"
// for 6, "Sem resposta selecionada" for 9); empty for an id off the scale.
QString palavraQuestionario(int nivel);
// The level whose questionnaire word this is (exact text), or none.
std::optional<int> nivelDaPalavra(const QString &palavra);

// What one answer writes into a control.
struct Figuras
{
    int probabilidade = 0;
    int risco = 0;       // probability x impact
    double residual = 0; // risk x the response's factor, two decimals
    bool operator==(const Figuras &) const = default;
};

// The consultant's answer: levels 1 to 5 give probability 6 - level, risk =
// probability x the control's impact (unchanged) and the residual risk = risk x
// the factor of the control's response (acao.RESIDUAL_ACAO); level 6 gives 0, 0
// and 0 whatever the impact and response. Any other level is not an answer:
// none, and nothing is written.
std::optional<Figuras> pontuarResposta(int nivel, int impacto, double fatorAcao);

// The residual risk as the DECIMAL(4,2) column keeps it: risk x factor taken
// to four decimals, then to two with a half going away from zero.
double residual(int risco, double fatorAcao);

// What a consolidated answer (the one chosen from the respondents') writes.
struct FigurasConsolidadas
{
    int probabilidade = 0;
    int impacto = 0;
    int risco = 0;
    double residual = 0;
    bool operator==(const FigurasConsolidadas &) const = default;
};

// Levels 1 to 5: probability 6 - level, impact 3 whatever it was, risk =
// probability x 3, residual 0; level 6: all four 0. Level 9 (and any id off
// the scale) gives none: only the level is written, the figures keep their values.
std::optional<FigurasConsolidadas> pontuarConsolidado(int nivel);

// 100 x sum(level - 1) / (4 x n) over the rated levels of the set (6 and 9 left
// out): 0 when all are at 1, 100 when all are at 5; none without a rated level.
std::optional<double> percentualMaturidade(const QList<int> &niveisDoConjunto);
// 100 x sum(weight(level)) / (4 x n) over the rated levels, weights by level id
// (maturidade.PESO_MATURIDADE; a level without a weight counts 0); none without
// a rated level.
std::optional<double> percentualPonderado(const QList<int> &niveisDoConjunto,
                                          const QHash<int, double> &pesos);

// The band of an overall maturity percentage; each bound belongs to the lower
// band: up to 10 "INICIAL", 30 "BÁSICO", 50 "INTERMEDIÁRIO", 80 "APRIMORANDO",
// above "APRIMORADO". The band panel shows the name on the colour.
struct Faixa
{
    QString nome;
    QColor cor;
};
Faixa faixaMaturidade(double percentual);

// Risk classes: "-", "BAIXO", "MÉDIO", "ALTO".
// An average of inherent risks (per area, per run), and one control's own risk,
// inherent or residual: 0 "-", up to 5 "BAIXO", up to 10 "MÉDIO", above "ALTO".
QString classeRiscoInerente(double valor);
// An average of residual risks per area or per run: 0 "-", up to 5 "BAIXO",
// up to 8 "MÉDIO", above "ALTO".
QString classeRiscoResidual(double media);
// The inherent average of an article of the law: as classeRiscoInerente but
// without "-" (0 is "BAIXO").
QString classeArtigoInerente(double media);
// The residual average of an article of the law: the bounds of the inherent class.
inline QString classeArtigoResidual(double media)
{
    return classeRiscoInerente(media);
}

// The reference lines of the maturity charts: maximum 100, expected 50, and the
// overall maturity percentage with its fraction dropped (0 without one).
struct ReferenciasGrafico
{
    int maximo = 100;
    int esperado = 50;
    int media = 0;
};
ReferenciasGrafico referenciasGrafico(std::optional<double> percentualGeral);

} // namespace Pontuacao
