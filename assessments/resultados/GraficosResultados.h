#pragma once
// The charts and radar rows of the results dashboard, as plain values made
// from a PainelResultados: the screen shows them with Grafico and the radar
// routine, a report page can draw the same values.

#include <QList>

#include "GraficoDados.h"
#include "Radar.h"
#include "Resultados.h"

namespace GraficosResultados {

// A named series in one colour ("#RRGGBB"), drawn as a line over bars when asked.
GraficoSerie serie(const QString &nome, const QList<double> &valores, const QString &cor, bool linha = false);

// "TOTAL DE CONTROLES: 10", slices "REPONDIDO: 4", "NÃO RESPONDIDO: 4" (the
// overview writes "NÃO RESPONDDO: "), "NÃO APLICÁVEL: 2".
GraficoDados respostas(const PainelResultados &p, bool geral);
// "RESUMO DO PLANO POR ÁREAS DE ATENÇÃO" (the overview: "."): CONCLUÍDO,
// ATRASADA, ANDAMENTO, A FAZER, TOTAL.
GraficoDados resumoPlano(const PainelResultados &p, bool geral);
GraficoDados totalizadoresMaturidade(const PainelResultados &p);
GraficoDados maturidadePorArea(const PainelResultados &p);
GraficoDados riscosPorArea(const PainelResultados &p, bool geral);
GraficoDados riscosPorArtigo(const PainelResultados &p);
GraficoDados estrategias(const PainelResultados &p);
GraficoDados totalAcoes(const PainelResultados &p, bool geral);
GraficoDados statusAcoes(const PainelResultados &p);

// One radar row per maturity row: value FEITO / 100, label the first 20
// characters of the name; the table line of the dashboard (initials, name,
// percentage) or of the overview (title, percentage).
QList<LinhaRadar> linhasRadar(const PainelResultados &p, bool geral);

} // namespace GraficosResultados
