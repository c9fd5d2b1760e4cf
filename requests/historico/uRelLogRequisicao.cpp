/*
 * Builds the log report of one request. Preparar reads the request's detailed row by the id given
 * to setSolicitacao, lays out a page header with the controller's data and the request's fields,
 * and places the three long texts in sub-sections of a single body record. It returns the prepared
 * document, or nothing with the reason in erro. The log dialog previews this report and
 * EmailLogSolicitacao saves it as a PDF. TextoSolicitacao turns the stored CR line ends into
 * newlines for both the report and the dialog.
 */
#include "uRelLogRequisicao.h"

#include "BlocosRelatorio.h"
#include "Connection.h"
#include "ConsultasSolicitacao.h"
#include "MolduraRelatorio.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"

TfrmRelLogRequisicao *frmRelLogRequisicao = nullptr;

using BlocosRelatorio::rotulo;

QString TextoSolicitacao(const QVariant &valor)
{
    // CRLF is replaced before a lone CR; in the other order each CRLF would become two breaks. For
    // example "a\r\nb\rc" gives "a\nb\nc".
    QString t = valor.toString();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

TfrmRelLogRequisicao::TfrmRelLogRequisicao(QWidget *parent)
    : FormRelatorio(QStringLiteral("frmRelLogRequisicao"), parent)
{
    m_instancia.registrar(frmRelLogRequisicao, this);
}

TfrmRelLogRequisicao::~TfrmRelLogRequisicao() = default;

std::shared_ptr<ReportDocument> TfrmRelLogRequisicao::Preparar(QString *erro)
{
    Connection *c = Servicos::conexao();
    const auto linha =
        c ? c->row(Solicitacao::SqlSolicitacaoDetalhada(), {{QStringLiteral("ID"), m_id}}) : std::nullopt;
    // Three cases: no connection, a failed read (reported with the connection's error), and no row
    // for the id (reported as not located).
    if (!linha || linha->isEmpty()) {
        if (erro)
            *erro = !c ? QStringLiteral("Sem conexão com o banco de dados")
                       : (linha ? QStringLiteral("Solicitação não localizada") : c->lastError());
        return {};
    }
    const DadosRelatorio d = DadosRelatorio::atuais();
    auto valor = [&linha](const char *campo) {
        return BlocosRelatorio::texto(linha->value(QString::fromLatin1(campo)));
    };

    Report r(QStringLiteral("rptLogRequisicao"));
    r.setTitle(QStringLiteral("LISTAGEM GERAL TESTES"));
    r.setPaperName(QStringLiteral("DETALHAMENTO DA REQUISIÇÃO DO TITULAR"));
    BlocosRelatorio::pagina(r);
    const double w = r.contentWidth();

    // 228 is only a starting height; setHeight below trims the band to just below the last line
    // drawn.
    ReportBand *cab = r.addPageHeader(228, QStringLiteral("bndCabecalho"));
    cab->addImage({0, 0, 40, 40}, MolduraRelatorio::marcaRodape(), QStringLiteral("imgMarca"));
    cab->addImage({w / 2 - 40, 0, 80, 46}, d.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    cab->addImage({w - 40, 0, 40, 40}, SecoesRelatorio::iconeSecao(), QStringLiteral("imgSecao"));
    // Labels take x 0 to 216 and values run from 220 to the right edge; each pair moves y down by
    // 12.
    const double xv = 220;
    double y = 52;
    auto par = [&](const QString &titulo, const QString &texto, const QString &nome) {
        rotulo(cab, {0, y, xv - 4, 11}, titulo)->setName(QStringLiteral("lbl") + nome);
        rotulo(cab, {xv, y, w - xv, 11}, texto, false)->setName(QStringLiteral("txt") + nome);
        y += 12;
    };
    par(QStringLiteral("AGENTE DE TRATAMENTO"), d.controlador, QStringLiteral("Agente"));
    par(QStringLiteral("ENCARREGADO DE DADOS"), d.dpo, QStringLiteral("Encarregado"));
    par(QStringLiteral("E-MAIL DO ENCARREGADO"), d.emailDpo, QStringLiteral("EmailEncarregado"));
    ReportText *titulo =
        cab->addText({0, y + 4, w, 15}, QStringLiteral("DETALHAMENTO DA REQUISIÇÃO DO TITULAR"),
                     QStringLiteral("lblTitulo"));
    titulo->setBold(true);
    titulo->setFontSize(11);
    titulo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Leaves room for the title, which is drawn at y+4 and is 15 tall. After the three controller
    // pairs y is 88, so the title spans 92 to 107 and y becomes 112.
    y += 24;
    par(QStringLiteral("CATEGORIA DO TITULAR"), valor("CATEGORIA"), QStringLiteral("Categoria"));
    par(QStringLiteral("RESPONSÁVEL PELA OPERACIONALIZACAO"), valor("RESP_SOLICITACAO"),
        QStringLiteral("Responsavel"));
    par(QStringLiteral("SOLICITAÇÃO"), valor("DIREITO"), QStringLiteral("Direito"));
    par(QStringLiteral("E-MAIL DO SOLICITANTE"), valor("EMAIL_SOLICITACAO"), QStringLiteral("Email"));
    par(QStringLiteral("NOME DO SOLICITANTE"), valor("NOME_SOLICITACAO"), QStringLiteral("Nome"));
    par(QStringLiteral("ÚLTIMO NOME DO SOLICITANTE"), valor("SOBRENOME_SOLICITACAO"),
        QStringLiteral("Sobrenome"));
    par(QStringLiteral("DATA DA SOLICITAÇÃO"), valor("DTAPED_SOLICITACAO"), QStringLiteral("DataPedido"));
    par(QStringLiteral("DATA LIMITE"), valor("DTALIM_SOLICITACAO"), QStringLiteral("DataLimite"));
    par(QStringLiteral("DATA DA CONCLUSÃO"), valor("DTAENC_SOLICITACAO"), QStringLiteral("DataConclusao"));
    cab->addLine({0, y + 4}, {w, y + 4});
    // After the eight request pairs y ends at 208, so the rule sits at 212 and the band is 216
    // tall.
    cab->setHeight(y + 8);
    MolduraRelatorio::rodapeFluxo(r, d, QStringLiteral("CONTROLADOR:"));

    // one row; each text under its heading, growing over the pages it needs
    r.body()->setSource(SecoesRelatorio::fonteRegistro({{QStringLiteral("ID"), m_id}}));
    // A band of height 0: the body's one record prints nothing itself and only carries the three
    // sub-sections below.
    r.body()->addDetail(0, QStringLiteral("bndCorpo"));
    auto texto = [&](const QString &nome, const QString &cabecalho, const QString &conteudo) {
        ReportSection *s = r.body()->addSubDetail(QStringLiteral("sec") + nome);
        // the line break that ends the last line opens no page of its own
        QString t = conteudo;
        while (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        // Each sub-section reads its own one-record source that holds the text as TEXTO, the field
        // that textoCrescente shows.
        s->setSource(SecoesRelatorio::fonteRegistro({{QStringLiteral("TEXTO"), t}}));
        // 34 tall: the heading runs from y 6 to 18 and the growing text starts at 20.
        ReportBand *b = s->addDetail(34, QStringLiteral("bnd") + nome);
        b->addText({0, 6, w, 12}, cabecalho, QStringLiteral("lbl") + nome)->setBold(true);
        BlocosRelatorio::textoCrescente(b, {0, 20, w, 12}, QStringLiteral("TEXTO"),
                                        QStringLiteral("txt") + nome);
    };
    texto(QStringLiteral("ObsSolicitante"), QStringLiteral("OBSERVAÇÕES ENVIADAS PELO SOLICITANTE"),
          TextoSolicitacao(linha->value(QStringLiteral("OBS_SOLICITACAO"))));
    texto(QStringLiteral("ObsEncarregado"), QStringLiteral("OBSERVAÇÕES DO ENCARREGADO DE DADOS"),
          TextoSolicitacao(linha->value(QStringLiteral("JUSTIFICA_SOLICITACAO"))));
    texto(QStringLiteral("Historico"), QStringLiteral("HISTÓRICO DO ATENDIMENTO"),
          TextoSolicitacao(linha->value(QStringLiteral("LOG_SOLICITACAO"))));
    return r.prepare(erro);
}
