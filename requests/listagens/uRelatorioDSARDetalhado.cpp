/*
 * Builds the detailed listing: the shared request layout from ListagemSolicitacoes, without the
 * requester heading, plus a sub-section under every request that holds its log.
 */
#include "uRelatorioDSARDetalhado.h"

#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"

TfrmRelatorioDSARDetalhado *frmRelatorioDSARDetalhado = nullptr;

TfrmRelatorioDSARDetalhado::TfrmRelatorioDSARDetalhado(QWidget *parent)
    : RelatorioSolicitacoes(QStringLiteral("frmRelatorioDSARDetalhado"), parent)
{
    m_instancia.registrar(frmRelatorioDSARDetalhado, this);
}

TfrmRelatorioDSARDetalhado::~TfrmRelatorioDSARDetalhado() = default;

std::shared_ptr<ReportDocument> TfrmRelatorioDSARDetalhado::Preparar(QString *erro)
{
    // Without an open list, erro already holds the reason and nothing is prepared.
    Dataset *lista = listaAberta(erro);
    if (!lista)
        return {};
    Report r(QStringLiteral("rptDSARDetalhado"));
    ReportSection *corpo =
        ListagemSolicitacoes::Montar(r, QStringLiteral("LISTAGEM DETALHADA DAS REQUISIÇÕES"), lista, false);
    const double w = r.contentWidth();
    // the log under each request, growing over the pages it needs
    ReportBand *b =
        corpo->addSubDetail(QStringLiteral("secHistorico"))->addDetail(30, QStringLiteral("bndHistorico"));
    ReportText *t = b->addText({0, 2, 200, 10}, QStringLiteral("HISTÓRICO DO ATENDIMENTO"),
                               QStringLiteral("lblHistorico"));
    t->setBold(true);
    t->setFontSize(7.5);
    // Full width under the heading at y 2: the band is 30 tall, and the log starts at 13 and grows
    // as its text needs.
    ListagemSolicitacoes::textoLongo(b, {0, 13, w, 11}, QStringLiteral("LOG_SOLICITACAO"),
                                     QStringLiteral("txtHistorico"));
    return r.prepare(erro);
}
