#pragma once
// What the three action-plan papers share: their page header (the law line, the
// paper's title, a name line, the controller after its caption and the column
// headings) and the delay printed per action.

#include <QList>
#include <QRectF>
#include <QString>

class Report;
class ReportBand;
class ReportSection;
class ReportText;
struct DadosRelatorio;

namespace RelatoriosPlano {

struct Titulo
{
    QString texto;
    double x = 0;
    double largura = 0;
};

// The page header ("bndCabecalho"): "LEI GERAL DE PROTEÇÃO DE DADOS"
// ("lblLei"), the title ("lblTitulo"), the name line ("lblNome"), rotuloAgente
// with the controller ("lblAgente", "txtAgente") and the column headings.
ReportBand *cabecalho(Report &report, const DadosRelatorio &dados, const QString &titulo, const QString &nome,
                      const QString &rotuloAgente, const QList<Titulo> &colunas);

// A band printed once under each row of the section (a line of its own for a
// text that grows); its fields read the row above.
ReportBand *linhaSob(ReportSection *secao, double altura, const QString &nome);

// The detail band's "txtAtraso": the delay by the reports' rule, today being
// the program's clock, or "-".
void atrasoAoImprimir(ReportBand *detalhe, ReportText *atraso);

} // namespace RelatoriosPlano
