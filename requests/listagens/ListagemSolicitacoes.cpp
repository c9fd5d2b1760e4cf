/*
 * Builds the parts the request listings share. Montar sets the landscape listing frame, a column
 * header, and a detail band drawn for each row of the given list. It returns the body so each
 * listing can add its own sub-section under every request. The day counts are not columns of the
 * list: each of the three count texts re-runs Contar on the row's values when it prints.
 * textoLongo gives the wrapping note texts. RelatorioSolicitacoes supplies the list only while it
 * still exists and is active.
 */
#include "ListagemSolicitacoes.h"

#include "ListingFrame.h"
#include "RegrasSolicitacao.h"
#include "Report.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Sessao.h"
#include "uRelLogRequisicao.h"

#include <cstdlib>

namespace ListagemSolicitacoes {

namespace {

QDate diaDe(const QVariant &v)
{
    // A date-time column yields its day; anything else goes through toDate, which gives an invalid
    // date for a null.
    return v.toDateTime().isValid() ? v.toDateTime().date() : v.toDate();
}

QString diasSemSinal(qint64 dias)
{
    // -5 and 5 both print as "5".
    return QString::number(std::llabs(dias));
}

// Left edges of the row's columns, in points, and the right edge of the last.
constexpr double X_CATEGORIA = 0, X_DIREITO = 140, X_RESPONSAVEL = 262, X_REGISTRO = 372, X_LIMITE = 426,
                 X_PREVISAO = 480, X_CONCLUSAO = 530, X_ATRASO = 590, X_REALIZADO = 636, X_STATUS = 695;
constexpr double FONTE = 7.5;

ReportText *titulo(ReportBand *band, double x, double y, double largura, const QString &texto,
                   Qt::Alignment alinhamento = Qt::AlignLeft)
{
    ReportText *t = band->addText({x, y, largura, 10}, texto);
    t->setBold(true);
    t->setFontSize(FONTE);
    t->setAlignment(alinhamento | Qt::AlignVCenter);
    return t;
}

ReportText *valor(ReportBand *band, double x, double largura, const QString &campo)
{
    // The field is 4 narrower than its column to leave a gap. SOLICITAÇÃO's column is 262 - 140 =
    // 122 wide, so its text is 118.
    ReportText *t = band->addField({x, 2, largura - 4, 11}, campo);
    t->setFontSize(FONTE);
    return t;
}

ReportText *conta(ReportBand *band, double x, double largura, std::function<QString(const Dias &)> parte)
{
    ReportText *t = band->addText({x, 2, largura - 4, 11}, QString());
    t->setFontSize(FONTE);
    t->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Evaluated per row at print time, reading that row's values through the band; each count
    // column calls Contar on its own and keeps one part of the result.
    t->setExpression([band, parte] {
        return parte(Contar(band->value(QStringLiteral("STATUS_SOLICITACAO")).toInt(),
                            band->value(QStringLiteral("DTAPED_SOLICITACAO")),
                            band->value(QStringLiteral("DTALIM_SOLICITACAO")),
                            band->value(QStringLiteral("DIAS_ATRASO")),
                            band->value(QStringLiteral("DIAS_PARA_RESPONDER"))));
    });
    return t;
}

} // namespace

Dias Contar(int status, const QVariant &pedido, const QVariant &limite, const QVariant &diasAtraso,
            const QVariant &diasResposta)
{
    using namespace Solicitacao;
    Dias d;
    const QDate p = diaDe(pedido);
    const QDate l = diaDe(limite);
    // A request made 15 days before its deadline gives "15", and so does a deadline 15 days before
    // the request. A missing or unreadable date on either side gives "-".
    d.previsao = p.isValid() && l.isValid() ? diasSemSinal(p.daysTo(l)) : QStringLiteral("-");
    // Every status except rejected shows the delay; a null DIAS_ATRASO reads as 0 and shows "0".
    d.atraso = status == Rejeitado ? QStringLiteral("-") : diasSemSinal(diasAtraso.toLongLong());
    // Only a concluded request with a non-null count shows it; every other case is "-".
    d.realizado = status == Concluido && !diasResposta.isNull() ? diasSemSinal(diasResposta.toLongLong())
                                                                : QStringLiteral("-");
    return d;
}

ReportText *textoLongo(ReportBand *band, const QRectF &rect, const QString &campo, const QString &nome)
{
    ReportText *t = ListingFrame::longField(band, rect, campo);
    t->setName(nome);
    t->setFontSize(FONTE);
    // Each value goes through TextoSolicitacao, so stored CR line ends break lines in the printed
    // text.
    t->setFormatter([](const QVariant &v) {
        // the line break that ends the last line opens no line of its own
        QString texto = TextoSolicitacao(v);
        while (texto.endsWith(QLatin1Char('\n')))
            texto.chop(1);
        return texto;
    });
    return t;
}

ReportSection *Montar(Report &r, const QString &tituloListagem, Dataset *lista, bool comSolicitante)
{
    r.setTitle(tituloListagem);
    r.setOrientation(QPageLayout::Landscape);
    ListingFrame::apply(r, tituloListagem, Sessao::nomeOrganizacao(), Sessao::nomeUsuario());
    const double w = r.contentWidth();

    // 26 tall: headings sit on two lines at y 2 and 12, with the rule under them at 24.
    ReportBand *cab = r.addColumnHeader(26, QStringLiteral("bndColunas"));
    titulo(cab, X_CATEGORIA, 2, 110, QStringLiteral("CATEGORIA DO TITULAR"));
    if (comSolicitante)
        titulo(cab, X_CATEGORIA, 12, 110, QStringLiteral("NOME DO SOLICITANTE"));
    titulo(cab, X_DIREITO, 2, 60, QStringLiteral("SOLICITAÇÃO"));
    titulo(cab, X_RESPONSAVEL, 2, 70, QStringLiteral("RESPONSÁVEL"));
    titulo(cab, X_REGISTRO, 2, 50, QStringLiteral("REGISTRO"));
    titulo(cab, X_LIMITE, 2, 50, QStringLiteral("LIMITE"));
    const Qt::Alignment centro = Qt::AlignHCenter;
    // Centred headings are 4 narrower than their column, matching the values below.
    titulo(cab, X_PREVISAO, 2, X_CONCLUSAO - X_PREVISAO - 4, QStringLiteral("PREVISÃO"), centro);
    titulo(cab, X_PREVISAO, 12, X_CONCLUSAO - X_PREVISAO - 4, QStringLiteral("DIAS"), centro);
    titulo(cab, X_CONCLUSAO, 2, X_ATRASO - X_CONCLUSAO - 4, QStringLiteral("CONCLUSÃO"));
    titulo(cab, X_ATRASO, 2, X_REALIZADO - X_ATRASO - 4, QStringLiteral("ATRASO"), centro);
    titulo(cab, X_REALIZADO, 2, X_STATUS - X_REALIZADO - 4, QStringLiteral("REALIZADO"), centro);
    titulo(cab, X_REALIZADO, 12, X_STATUS - X_REALIZADO - 4, QStringLiteral("DIAS"), centro);
    cab->addLine({0, 24}, {w, 24});

    r.body()->setSource(std::make_unique<DatasetRowsSource>(lista));
    ReportBand *det = r.body()->addDetail(58, QStringLiteral("bndSolicitacao"));
    det->setKeepTogether(true);
    det->addLine({0, 0}, {w, 0}, QPen(Qt::gray, 0.5)); // between two requests
    valor(det, X_CATEGORIA, X_DIREITO - X_CATEGORIA, QStringLiteral("CATEGORIA"));
    valor(det, X_DIREITO, X_RESPONSAVEL - X_DIREITO, QStringLiteral("DESCDT"));
    valor(det, X_RESPONSAVEL, X_REGISTRO - X_RESPONSAVEL, QStringLiteral("RESP_SOLICITACAO"));
    valor(det, X_REGISTRO, X_LIMITE - X_REGISTRO, QStringLiteral("DTAPED_SOLICITACAO"));
    valor(det, X_LIMITE, X_PREVISAO - X_LIMITE, QStringLiteral("DTALIM_SOLICITACAO"));
    conta(det, X_PREVISAO, X_CONCLUSAO - X_PREVISAO, [](const Dias &d) {
        return d.previsao;
    })->setName(QStringLiteral("txtPrevisao"));
    valor(det, X_CONCLUSAO, X_ATRASO - X_CONCLUSAO, QStringLiteral("DTAENC_SOLICITACAO"));
    conta(det, X_ATRASO, X_REALIZADO - X_ATRASO, [](const Dias &d) {
        return d.atraso;
    })->setName(QStringLiteral("txtAtraso"));
    conta(det, X_REALIZADO, X_STATUS - X_REALIZADO, [](const Dias &d) {
        return d.realizado;
    })->setName(QStringLiteral("txtRealizado"));
    ReportText *status = det->addField({X_STATUS, 1, w - X_STATUS, 12}, QStringLiteral("STATUSDSAR"),
                                       QStringLiteral("txtStatus"));
    status->setFontSize(FONTE);
    status->setBold(true);
    status->setAlignment(Qt::AlignCenter);
    status->setFrame(QPen(Qt::gray, 0.5));
    // Runs before each row prints. The status box takes the first colour CoresStatus gives for the
    // row's status, or white when that colour is invalid, so one row's colour never carries over
    // to the next.
    det->setBeforePrint([status](ReportBand &band, bool &) {
        const QColor fundo =
            Solicitacao::CoresStatus(band.value(QStringLiteral("STATUS_SOLICITACAO")).toInt()).first;
        status->setBackground(fundo.isValid() ? fundo : QColor(Qt::white));
    });

    ReportText *nome = det->addText({0, 16, w / 2, 11}, QString(), QStringLiteral("txtNome"));
    nome->setFontSize(FONTE);
    // Name and surname are joined by a space; an empty surname leaves a trailing space.
    nome->setExpression([det] {
        return det->value(QStringLiteral("NOME_SOLICITACAO")).toString() + QLatin1Char(' ') +
               det->value(QStringLiteral("SOBRENOME_SOLICITACAO")).toString();
    });
    ReportText *email = det->addField({w / 2, 16, w / 2, 11}, QStringLiteral("EMAIL_SOLICITACAO"),
                                      QStringLiteral("txtEmail"));
    email->setFontSize(FONTE);
    email->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The notes split the width in half: the requester's run from 0 to meio - 8, and the DPO's
    // from meio + 4 to the right edge.
    const double meio = w / 2;
    titulo(det, 0, 32, 100, QStringLiteral("OBSERVAÇÕES"));
    titulo(det, meio + 4, 32, 260, QStringLiteral("ANOTAÇÕES DO DPO - ENCARREGADO DE DADOS"));
    textoLongo(det, {0, 44, meio - 8, 11}, QStringLiteral("OBS_SOLICITACAO"), QStringLiteral("txtObs"));
    textoLongo(det, {meio + 4, 44, meio - 4, 11}, QStringLiteral("JUSTIFICA_SOLICITACAO"),
               QStringLiteral("txtAnotacoes"));
    // Callers add their own sub-section under each request to this body.
    return r.body();
}

} // namespace ListagemSolicitacoes

Dataset *RelatorioSolicitacoes::listaAberta(QString *erro) const
{
    // QPointer turns null when the list is deleted, so a deleted list and a closed list both end
    // here with the reason.
    if (m_lista && m_lista->isActive())
        return m_lista;
    if (erro)
        *erro = QStringLiteral("nenhum registro a imprimir");
    return nullptr;
}
