/*
 * Implements the scale lookups, scoring and classification declared in Pontuacao.h. One table,
 * kEscala, pairs each level id with its picker caption and its questionnaire word, and niveis,
 * legendaNivel, palavraQuestionario and nivelDaPalavra all read that table. Scoring turns a rated
 * level into probability 6 - level and derives risk and residual from it. The percentages, bands
 * and risk classes compare their bounds through zero and ate, so sums of doubles that land a hair
 * off a bound still fall on the bound's side.
 */
#include "Pontuacao.h"

#include "GraficoDados.h"

#include <cmath>

namespace Pontuacao {

namespace {

// Averages come out of sums of doubles; a hair above a bound is still the bound.
constexpr double kFolga = 1e-9;

// True within kFolga of 0 on either side, so an average such as 1e-12 still counts as zero and
// gets "-".
bool zero(double v)
{
    return std::fabs(v) <= kFolga;
}

// The bound is inclusive with tolerance: 10.0000000001 still counts as up to 10 and stays in the
// lower band.
bool ate(double v, double limite)
{
    return v <= limite + kFolga;
}

struct Degrau
{
    int nivel;
    const char *legenda;
    const char *palavra;
};

// The row order is the picker order that niveis returns. Only 6 and 9 differ between caption and
// word. nivelDaPalavra returns the first row whose word matches.
const Degrau kEscala[] = {
    {NaoImplementado, "NÃO IMPLEMENTADO", "NÃO IMPLEMENTADO"},
    {Informal, "INFORMAL", "INFORMAL"},
    {Definido, "DEFINIDO", "DEFINIDO"},
    {Mensuravel, "MENSURÁVEL", "MENSURÁVEL"},
    {Otimizado, "OTIMIZADO", "OTIMIZADO"},
    {NaoAplicavel, "NÃO APLICÁVEL", "NÃO SE APLICA"},
    {NaoRespondido, "NÃO RESPONDIDO", "Sem resposta selecionada"},
};

// A linear search that returns null for an id off the scale. Its callers turn that null into an
// empty string.
const Degrau *degrau(int nivel)
{
    for (const Degrau &d : kEscala)
        if (d.nivel == nivel)
            return &d;
    return nullptr;
}

} // namespace

const QList<int> &niveis()
{
    // Built once, on the first call, from kEscala, and then returned by reference.
    static const QList<int> todos = [] {
        QList<int> l;
        for (const Degrau &d : kEscala)
            l << d.nivel;
        return l;
    }();
    return todos;
}

bool avaliado(int nivel)
{
    return nivel >= NaoImplementado && nivel <= Otimizado;
}

bool respondido(int nivel)
{
    return avaliado(nivel) || nivel == NaoAplicavel;
}

QString legendaNivel(int nivel)
{
    const Degrau *d = degrau(nivel);
    return d ? QString::fromUtf8(d->legenda) : QString();
}

QString palavraQuestionario(int nivel)
{
    const Degrau *d = degrau(nivel);
    return d ? QString::fromUtf8(d->palavra) : QString();
}

// The comparison is exact and case-sensitive, so "não se aplica" gives none.
std::optional<int> nivelDaPalavra(const QString &palavra)
{
    for (const Degrau &d : kEscala)
        if (palavra == QString::fromUtf8(d.palavra))
            return d.nivel;
    return std::nullopt;
}

double residual(int risco, double fatorAcao)
{
    // Fixed point: ten-thousandths first (a half to the even neighbour, as a
    // fixed-point type takes a double; the factor is a double, so 0.3 is a hair
    // under), then hundredths with a half away from zero, as the server rounds a
    // value stored into DECIMAL(4,2).
    const long long dezMilesimos = std::llround(arredondarPar(double(risco) * fatorAcao, 4) * 10000.0);
    // Integer division truncates toward zero, so adding ±50 first rounds halves away from zero:
    // -6250 becomes -6300 / 100 = -63.
    const long long centesimos = (dezMilesimos >= 0 ? dezMilesimos + 50 : dezMilesimos - 50) / 100;
    return double(centesimos) / 100.0;
}

std::optional<Figuras> pontuarResposta(int nivel, int impacto, double fatorAcao)
{
    if (nivel == NaoAplicavel)
        return Figuras{};
    if (!avaliado(nivel))
        return std::nullopt;
    Figuras f;
    // Level 1 gives probability 5 and level 5 gives 1. With impact 4, level 2 gives risk 16.
    f.probabilidade = 6 - nivel;
    f.risco = f.probabilidade * impacto;
    f.residual = residual(f.risco, fatorAcao);
    return f;
}

std::optional<FigurasConsolidadas> pontuarConsolidado(int nivel)
{
    if (nivel == NaoAplicavel)
        return FigurasConsolidadas{};
    if (!avaliado(nivel))
        return std::nullopt;
    FigurasConsolidadas f;
    f.probabilidade = 6 - nivel;
    // The impact is 3 for every rated level, whatever the control held.
    f.impacto = 3;
    f.risco = f.probabilidade * f.impacto;
    return f;
}

std::optional<double> percentualMaturidade(const QList<int> &niveisDoConjunto)
{
    int n = 0, soma = 0;
    for (int nivel : niveisDoConjunto)
        if (avaliado(nivel)) {
            ++n;
            // Subtracting 1 maps levels 1..5 onto 0..4, so 4 × n is the ceiling. For example,
            // levels {1, 3, 5, 6} give n 3 and a sum of 6, so 100 × 6 / 12 = 50.
            soma += nivel - 1;
        }
    if (n == 0)
        return std::nullopt;
    return 100.0 * soma / (4.0 * n);
}

std::optional<double> percentualPonderado(const QList<int> &niveisDoConjunto, const QHash<int, double> &pesos)
{
    int n = 0;
    double soma = 0;
    for (int nivel : niveisDoConjunto)
        if (avaliado(nivel)) {
            ++n;
            // A rated level with no weight in pesos still counts in n, so it pulls the percentage
            // down.
            soma += pesos.value(nivel, 0.0);
        }
    if (n == 0)
        return std::nullopt;
    return 100.0 * soma / (4.0 * n);
}

Faixa faixaMaturidade(double m)
{
    // The bands are checked in ascending order and the first bound met wins: 30 is "BÁSICO", 30.5
    // is "INTERMEDIÁRIO".
    if (ate(m, 10))
        return {QStringLiteral("INICIAL"), QColor(0xD1, 0x26, 0x07)};
    if (ate(m, 30))
        return {QStringLiteral("BÁSICO"), QColor(0xFF, 0x80, 0x80)};
    if (ate(m, 50))
        return {QStringLiteral("INTERMEDIÁRIO"), QColor(0xFF, 0x80, 0x40)};
    if (ate(m, 80))
        return {QStringLiteral("APRIMORANDO"), QColor(0x80, 0xFF, 0x80)};
    return {QStringLiteral("APRIMORADO"), QColor(0x00, 0x80, 0x40)};
}

namespace {

QString classe(double v, double limiteMedio, bool comTraco)
{
    // Without the dash, 0 falls through to "BAIXO". A negative value also lands in "BAIXO".
    if (comTraco && zero(v))
        return QStringLiteral("-");
    if (ate(v, 5))
        return QStringLiteral("BAIXO");
    if (ate(v, limiteMedio))
        return QStringLiteral("MÉDIO");
    return QStringLiteral("ALTO");
}

} // namespace

QString classeRiscoInerente(double valor)
{
    return classe(valor, 10, true);
}

QString classeRiscoResidual(double media)
{
    return classe(media, 8, true);
}

QString classeArtigoInerente(double media)
{
    return classe(media, 10, false);
}

ReferenciasGrafico referenciasGrafico(std::optional<double> percentualGeral)
{
    ReferenciasGrafico r;
    if (percentualGeral)
        r.media = int(std::trunc(*percentualGeral));
    return r;
}

} // namespace Pontuacao
