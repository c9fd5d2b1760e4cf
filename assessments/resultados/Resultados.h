#pragma once
// The figures of the results dashboard of a run and of the overview of all
// runs, computed from a FonteResultados with the scoring rules of Pontuacao:
// the answer counts, the overall maturity and band, one maturity, risk and plan
// row per group (an area of the run, or a run of the controller), the article
// rows, the responses and the plan counters. Pure: no SQL, no widgets.

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

#include "FonteResultados.h"
#include "Pontuacao.h"

// What one row of the dashboard stands for.
enum class AgrupamentoResultados
{
    PorArea,    // the dashboard of a run: one row per area (run, area id)
    PorCenario, // the overview: one row per run
};

struct ContagemRespostas
{
    int total = 0;
    int respondidos = 0; // levels 1 to 5
    int naoRespondidos = 0;
    int naoAplicaveis = 0;
};

struct LinhaMaturidade
{
    int cenario = 0, area = 0;
    QString nome;       // the area's name (or the run's title)
    int quantidade = 0; // QTD_QUESTAO: rated items
    double feito = 0;   // the maturity percentage
    QString perc;       // "37,50%"
    QString abreviado;  // initials, at most 6
    int maximo = 100, media = 50, mediaGeral = 0;
};

struct LinhaNivel
{
    int nivel = 0;
    QString nome;
    int quantidade = 0;
};

struct LinhaRisco
{
    int cenario = 0, area = 0;
    QString nome;
    QString sigla; // initials, at most 4 (the overview has none)
    double media = 0, residual = 0, realizado = 0;
    QString riscoMedio, riscoResidual;
};

struct LinhaArtigo
{
    int artigo = 0, cenario = 0;
    QString capitulo, codigo, descricao;
    double mediaRisco = 0, mediaResidual = 0;
    QString classeRisco, classeResidual;
};

struct LinhaAcao
{
    QString nome;
    int quantidade = 0;
};

struct LinhaPlano
{
    int cenario = 0, area = 0;
    QString nome; // DESCSB: the area's name in its own run (or the run's title)
    StatusPlano status;
};

struct PainelResultados
{
    ContagemRespostas respostas;
    std::optional<double> maturidade; // none without a rated item
    QList<LinhaMaturidade> porMaturidade;
    QList<LinhaNivel> niveis;
    QList<LinhaRisco> riscos;
    QList<LinhaArtigo> artigos;
    QList<LinhaAcao> acoes;
    StatusPlano status;
    QList<LinhaPlano> planos;

    // "37,50%", or "-" without a rated item.
    QString textoMaturidade() const;
    // The band, none without a rated item.
    std::optional<Pontuacao::Faixa> faixa() const;
    // The completion gauge: CONCLUIDO x 100 / TOTALACAO, 0 without actions.
    int conclusao() const;
};

PainelResultados CalcularPainel(const FonteResultados &f, AgrupamentoResultados agrupamento,
                                const QDate &hoje);
