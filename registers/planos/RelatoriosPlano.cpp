/*
 * Builds the parts the plan reports share: the page header band, a one-row sub-section printed
 * under each row and the computed delay field. Each part is placed on the band or section the
 * caller passes and reads the row being printed.
 */
#include "RelatoriosPlano.h"

#include "BlocosRelatorio.h"
#include "Clock.h"
#include "MolduraRelatorio.h"
#include "RegrasPlano.h"
#include "Report.h"
#include "ReportElements.h"
#include "ReportSource.h"

namespace RelatoriosPlano {

ReportBand *cabecalho(Report &report, const DadosRelatorio &dados, const QString &titulo, const QString &nome,
                      const QString &rotuloAgente, const QList<Titulo> &colunas)
{
    // The header is 82 high: law line at 0, title at 15, name at 29, the controller caption (130
    // wide) and its value (from 132) at 42, and the column headings at 62 between the rules at 58
    // and 78.
    const double w = report.contentWidth();
    ReportBand *cab = report.addPageHeader(82, QStringLiteral("bndCabecalho"));
    ReportText *lei = cab->addText({0, 0, w, 14}, QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"),
                                   QStringLiteral("lblLei"));
    lei->setBold(true);
    lei->setFontSize(11);
    ReportText *t = cab->addText({0, 15, w, 13}, titulo, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(10);
    cab->addText({0, 29, w, 12}, nome, QStringLiteral("lblNome"))->setFontSize(9);
    BlocosRelatorio::rotulo(cab, {0, 42, 130, 12}, rotuloAgente)->setName(QStringLiteral("lblAgente"));
    BlocosRelatorio::rotulo(cab, {132, 42, w - 132, 12}, dados.controlador, false)
        ->setName(QStringLiteral("txtAgente"));
    cab->addLine({0, 58}, {w, 58});
    for (const Titulo &c : colunas)
        BlocosRelatorio::rotulo(cab, {c.x, 62, c.largura, 12}, c.texto);
    cab->addLine({0, 78}, {w, 78});
    return cab;
}

ReportBand *linhaSob(ReportSection *secao, double altura, const QString &nome)
{
    ReportSection *linha = secao->addSubDetail(nome);
    // A one-column, one-row source, so the sub-detail prints exactly once per master row.
    linha->setSource(
        std::make_unique<TableSource>(QStringList{QStringLiteral("LINHA")}, QVector<QVariantList>{{1}}));
    // Band name derived from the section name without its first three characters, e.g. "secObs"
    // gives "bndObs".
    return linha->addDetail(altura, QStringLiteral("bnd") + nome.mid(3));
}

void atrasoAoImprimir(ReportBand *detalhe, ReportText *atraso)
{
    // Captures the band, not values: the expression is evaluated at print time, so it reads the
    // current row and today from Clock at that moment.
    atraso->setExpression([detalhe] {
        return PlanoAcao::TextoAtrasoRelatorio(detalhe->value(QStringLiteral("DTAINI_PLANOINV")),
                                               detalhe->value(QStringLiteral("DTALIM_PLANOINV")),
                                               detalhe->value(QStringLiteral("DTACON_PLANOINV")),
                                               Clock::today());
    });
}

} // namespace RelatoriosPlano
