/*
 * Builds data-mapping reports in three variants of one form class, differing only in the Tipo each
 * concrete form passes. The Tipo fixes the MapeamentoTresNiveis options at construction and sets
 * the header layout. It also picks the key handed to the mapping: the controller's id for Global,
 * the business area's id otherwise. montar is public so another report can build this one into a
 * Report of its own and chain it; Preparar only connects and calls montar on a new report.
 */
#include "uRelMDProjetos.h"

#include "MapeamentoTresNiveis.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "Servicos.h"

TfrmRelMDProjetos *frmRelMDProjetos = nullptr;
TfrmRelMDGlobal *frmRelMDGlobal = nullptr;
TfrmRelMDTratamentoDados *frmRelMDTratamentoDados = nullptr;

using BlocosRelatorio::rotulo;

namespace {

// Global maps the whole controller, while the other two each map one business area. Only
// Tratamento narrows the pillars to 1, 2, 5 and 7 and sets the marker text; the others keep the
// default Opcoes values.
MapeamentoTresNiveis::Opcoes opcoes(RelatorioMapeamentoEscopo::Tipo tipo)
{
    MapeamentoTresNiveis::Opcoes o;
    o.escopo = tipo == RelatorioMapeamentoEscopo::Global ? MapeamentoTresNiveis::Controlador
                                                         : MapeamentoTresNiveis::AreaNegocio;
    o.itens = MapeamentoTresNiveis::ItemCatalogo;
    if (tipo == RelatorioMapeamentoEscopo::Tratamento) {
        o.pilares = {1, 2, 5, 7};
        o.marca = QStringLiteral("ATENÇÃO");
    }
    return o;
}

} // namespace

RelatorioMapeamentoEscopo::RelatorioMapeamentoEscopo(Tipo tipo, const QString &nome, QWidget *parent)
    : FormRelatorioInventario(nome, parent), m_tipo(tipo), m_md(new MapeamentoTresNiveis(opcoes(tipo), this))
{
}

void RelatorioMapeamentoEscopo::montar(Report &r, const DadosRelatorioInventario &d)
{
    BlocosRelatorio::pagina(r);
    const double w = r.contentWidth();
    // Tratamento needs 66 points for four lines (agent, title, law, then the area line ending at
    // 53); the others need 54, with the area line ending at 40.
    ReportBand *cab = r.addPageHeader(m_tipo == Tratamento ? 66 : 54, QStringLiteral("bndCabecalho"));
    cab->addImage({0, 0, 70, 48}, d.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    const double x = 78;
    const auto titulo = [&](double y, const QString &texto) {
        ReportText *t = cab->addText({x, y, w - x, 15}, texto, QStringLiteral("lblTitulo"));
        t->setBold(true);
        t->setFontSize(11);
    };
    double y = 0;
    if (m_tipo == Tratamento) {
        rotulo(cab, {x, 0, 50, 11}, QStringLiteral("AGENTE:"))->setName(QStringLiteral("lblAgente"));
        rotulo(cab, {x + 50, 0, w - x - 50, 11}, d.controlador, false)->setName(QStringLiteral("txtAgente"));
        titulo(13, QStringLiteral("RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS"));
        rotulo(cab, {x, 30, w - x, 11}, QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"))
            ->setName(QStringLiteral("lblLei"));
        y = 42;
    } else {
        titulo(0, m_tipo == Area ? QStringLiteral("MAPEAMENTO DE DADOS DA ÁREA DE NEGÓCIO")
                                 : QStringLiteral("MAPEAMENTO DE DADOS GLOBAL"));
        rotulo(cab, {x, 17, w - x, 11}, d.controlador, false)->setName(QStringLiteral("txtAgente"));
        y = 29;
    }
    // Global has no single area, so it prints no area line, though its header keeps the 54-point
    // height.
    if (m_tipo != Global)
        rotulo(cab, {x, y, w - x, 11}, d.tituloArea, false)->setName(QStringLiteral("txtArea"));
    // The rule sits 2 points above the band's bottom, at 64 or 52.
    cab->addLine({0, cab->height() - 2}, {w, cab->height() - 2}, QPen(Qt::black, 1));
    ReportBand *faixa = r.addColumnHeader(18, QStringLiteral("bndMapeamento"));
    faixa->setBackground(QColor(0xD9, 0xE2, 0xF3));
    ReportText *t = faixa->addText({4, 3, w - 8, 12}, QStringLiteral("MAPEAMENTO DOS DADOS"),
                                   QStringLiteral("lblMapeamento"));
    t->setBold(true);
    t->setFontSize(9);
    MolduraRelatorio::rodape(r, d);

    // The lambda captures the key by value, so the mapping uses the ids as they were read for this
    // run.
    const int chave = m_tipo == Global ? d.idControlador : d.idArea;
    // The mapping gets the current connection before it builds its sections into the body.
    m_md->setConnection(Servicos::conexao());
    m_md->montar(r.body(), [chave] { return QVariant(chave); });
}

std::shared_ptr<ReportDocument> RelatorioMapeamentoEscopo::Preparar(QString *erro)
{
    conectar();
    // Named rptMD, the same name the processing report uses for the Report it builds this mapping
    // into.
    Report r(QStringLiteral("rptMD"));
    r.setTitle(m_tipo == Global ? QStringLiteral("MAPEAMENTO DE DADOS GLOBAL")
                                : QStringLiteral("MAPEAMENTO DE DADOS DA ÁREA DE NEGÓCIO"));
    montar(r, dados(Servicos::conexao()));
    return r.prepare(erro);
}

TfrmRelMDProjetos::TfrmRelMDProjetos(QWidget *parent)
    : RelatorioMapeamentoEscopo(Area, QStringLiteral("frmRelMDProjetos"), parent)
{
    m_instancia.registrar(frmRelMDProjetos, this);
}

TfrmRelMDProjetos::~TfrmRelMDProjetos() = default;

TfrmRelMDGlobal::TfrmRelMDGlobal(QWidget *parent)
    : RelatorioMapeamentoEscopo(Global, QStringLiteral("frmRelMDGlobal"), parent)
{
    m_instancia.registrar(frmRelMDGlobal, this);
}

TfrmRelMDGlobal::~TfrmRelMDGlobal() = default;

TfrmRelMDTratamentoDados::TfrmRelMDTratamentoDados(QWidget *parent)
    : RelatorioMapeamentoEscopo(Tratamento, QStringLiteral("frmRelMDTratamentoDados"), parent)
{
    m_instancia.registrar(frmRelMDTratamentoDados, this);
}

TfrmRelMDTratamentoDados::~TfrmRelMDTratamentoDados() = default;
