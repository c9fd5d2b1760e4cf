/*
 * Builds the business area's processing report in one pass. It first reads six governance lists
 * for the area's scope. It then lays out a page header, a one-time identification block for the
 * controller, the area's activities with their purposes, and one section per list. Finally it
 * chains the area mapping, built by the live frmRelMDTratamentoDados form, as the next report. A
 * list that fails to load stops the run before any layout, returning that list's message.
 */
#include "uRelPropriedadesGeral.h"

#include "ConsultasListagens.h"
#include "ControladorAtual.h"
#include "Dataset.h"
#include "EscopoRelatorio.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"
#include "uRelMDProjetos.h"

TfrmRelPropriedadesGeral *frmRelPropriedadesGeral = nullptr;

using namespace SecoesRelatorio;
using BlocosRelatorio::rotulo;

TfrmRelPropriedadesGeral::TfrmRelPropriedadesGeral(QWidget *parent)
    : FormRelatorioInventario(QStringLiteral("frmRelPropriedadesGeral"), parent)
{
    qryAtividade = consulta(QStringLiteral("qryAtividade"), ConsultasListagens::SqlAtividadesDaArea());
    m_instancia.registrar(frmRelPropriedadesGeral, this);
}

TfrmRelPropriedadesGeral::~TfrmRelPropriedadesGeral() = default;

std::shared_ptr<ReportDocument> TfrmRelPropriedadesGeral::Preparar(QString *erro)
{
    Connection *c = Servicos::conexao();
    // The chained mapping is built by the other form's montar, so that form must exist as well as
    // the connection.
    if (!c || !frmRelMDTratamentoDados) {
        if (erro)
            *erro = QStringLiteral("Sem conexão com o banco de dados");
        return {};
    }
    conectar();
    const DadosRelatorioInventario d = dados(c);
    // The scope limits every governance list to this controller and business area.
    const EscopoRelatorio e = EscopoRelatorio::porAreaNegocio(d.idControlador, d.idArea);

    struct Lista
    {
        ListaGovernanca lista;
        const char *nome;
        const char *titulo;
        // True for the three lists whose items come in pairs; the flag goes to both
        // LerListaGovernanca and secaoLista.
        bool pares;
    };
    const Lista listas[] = {
        {ListaGovernanca::BasesLegais, "BasesLegais", "HIPÓTESES DE TRATAMENTO - BASES LEGAIS", false},
        {ListaGovernanca::Medidas, "Medidas", "MEDIDAS DE SEGURANÇA TÉCNICAS E ADMINISTRATIVAS EM USO",
         false},
        {ListaGovernanca::Transferencias, "Transferencias", "TRANSFERÊNCIA INTERNACIONAL DE DADOS", true},
        {ListaGovernanca::Compartilhamentos, "Compartilhamentos", "COMPARTILHAMENTO DE DADOS", true},
        {ListaGovernanca::Terceiros, "Terceiros", "CONTRATO COM TERCEIROS ", true},
        {ListaGovernanca::Acessos, "Acessos", "QUEM ACESSA OS DADOS", false},
    };
    // Filled in the order of listas, so valores.at(i) belongs to listas[i] when the sections are
    // added below.
    QVector<QVector<ItemGovernanca>> valores;
    for (const Lista &l : listas) {
        QString falha;
        const auto v = LerListaGovernanca(*c, l.lista, e, l.pares, &falha);
        if (!v) {
            if (erro)
                *erro = falha;
            return {};
        }
        valores << *v;
    }

    Report r(QStringLiteral("rptPropriedades"));
    r.setTitle(QStringLiteral("RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS"));
    BlocosRelatorio::pagina(r);
    const double w = r.contentWidth();
    const ControladorAtual &ctl = ControladorAtual::instancia();

    ReportBand *cab = r.addPageHeader(40, QStringLiteral("bndCabecalho"));
    cab->addImage({0, 0, 50, 34}, d.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    ReportText *t =
        cab->addText({58, 0, w - 58, 16}, QStringLiteral("RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS"),
                     QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    rotulo(cab, {58, 19, w - 58, 11}, d.tituloArea, false)->setName(QStringLiteral("txtArea"));
    cab->addLine({0, 38}, {w, 38}, QPen(Qt::black, 1));

    // The controller's identification, once, at the top.
    ReportBand *id = r.addTitle(82, QStringLiteral("bndIdentificacao"));
    // The band is 82 high: this caption at y 2, then pair rows every 13 points from 18 to 70, the
    // last ending at 81.
    ReportText *bloco = id->addText({0, 2, w, 13}, QStringLiteral("IDENTIFICAÇÃO DO AGENTE DE TRATAMENTO"),
                                    QStringLiteral("lblIdentificacao"));
    bloco->setBold(true);
    bloco->setFontSize(9);
    // The caption is 120 wide and the value follows it with width largura - 126, leaving 6 points
    // before the next pair. A right-hand half-width pair starts at x = w / 2.
    const auto par = [&](double x, double y, double largura, const QString &rot, const QString &valor,
                         const QString &nome) {
        rotulo(id, {x, y, 120, 11}, rot)->setName(QStringLiteral("lbl") + nome);
        // a gutter before the next pair's caption on the same line
        rotulo(id, {x + 120, y, largura - 126, 11}, valor, false)->setName(QStringLiteral("txt") + nome);
    };
    // The phone numbers are read from the current controller by field name.
    const auto dado = [&ctl](const char *campo) { return ctl.texto(QString::fromLatin1(campo)); };
    par(0, 18, w, QStringLiteral("AGENTE DE TRATAMENTO"), d.controlador, QStringLiteral("Agente"));
    par(0, 31, w / 2, QStringLiteral("RESPONSÁVEL LEGAL:"), d.responsavel, QStringLiteral("Responsavel"));
    par(w / 2, 31, w / 2, QStringLiteral("TELEFONE:"), dado("FNERESP_CONTROLADOR"),
        QStringLiteral("FoneResp"));
    par(0, 44, w, QStringLiteral("E-MAIL:"), d.emailResponsavel, QStringLiteral("EmailResp"));
    par(0, 57, w / 2, QStringLiteral("ENCARREGADO:"), d.dpo, QStringLiteral("DPO"));
    par(w / 2, 57, w / 2, QStringLiteral("TELEFONE:"), dado("FNEDPO_CONTROLADOR"), QStringLiteral("FoneDPO"));
    par(0, 70, w, QStringLiteral("E-MAIL:"), d.emailDpo, QStringLiteral("EmailDPO"));
    MolduraRelatorio::rodape(r, d);

    // Zero height, so the body's own row prints nothing; the activity and list sections are added
    // after it as sub-details.
    r.body()->addDetail(0, QStringLiteral("bndCorpo"));
    ReportSection *atv = r.body()->addSubDetail(QStringLiteral("secAtividades"));
    // Bound here to the area id rather than through linkToParent, so this section does not depend
    // on a parent row.
    qryAtividade->setParam(QStringLiteral("PARAM"), d.idArea);
    atv->setDataset(qryAtividade, true);
    // The section and its caption print even when the area has no activities.
    atv->setPrintIfEmpty(true);
    cabecalhoSecao(atv, QStringLiteral("Atividades"),
                   QStringLiteral("ATIVIDADES DE TRATAMENTO - PORQUE TRATAMOS OS SEUS DADOS"), w);
    ReportBand *linha = atv->addDetail(26, QStringLiteral("bndAtividade"));
    BlocosRelatorio::campo(linha, {16, 1, w - 16, 11}, QStringLiteral("TITULO_PROCESSO"),
                           QStringLiteral("txtAtividade"))
        ->setBold(true);
    BlocosRelatorio::textoCrescente(linha, {28, 13, w - 28, 11}, QStringLiteral("FINALIDADE_PROCESSO"),
                                    QStringLiteral("txtFinalidade"));
    // std::size ties the loop to listas; each section reads its already-loaded items through
    // fonteLista.
    for (int i = 0; i < int(std::size(listas)); ++i)
        secaoLista(r.body(), QString::fromLatin1(listas[i].nome), QString::fromUtf8(listas[i].titulo), w,
                   fonteLista(valores.at(i)), listas[i].pares);

    // md is a local that prepare reads while it is still in scope; r chains to it as its next
    // report.
    Report md(QStringLiteral("rptMD"));
    frmRelMDTratamentoDados->montar(md, d);
    r.setNextReport(&md);
    return r.prepare(erro);
}
