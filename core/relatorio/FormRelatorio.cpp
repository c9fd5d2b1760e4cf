/*
 * Holds the base of the stand-alone reports and the blocks their sections are built from. A
 * derived form registers its queries through consulta and calls conectar before reading them in
 * Preparar. Visualizar turns Preparar's document into a preview or an error message. The
 * SecoesRelatorio helpers add headers and in-memory row sections, suffixing element names with the
 * section's name.
 */
#include "FormRelatorio.h"

#include "BlocosRelatorio.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportPreview.h"
#include "ReportSource.h"
#include "Servicos.h"

#include <QPainter>

#include <utility>

FormRelatorio::FormRelatorio(const QString &nome, QWidget *parent) : QWidget(parent)
{
    setObjectName(nome);
    // The form is created hidden, since it carries the report's queries rather than a visible
    // window.
    hide();
}

bool FormRelatorio::Visualizar(QWidget *parent)
{
    QString erro;
    const std::shared_ptr<ReportDocument> doc = Preparar(&erro);
    // A null document means Preparar failed, and the reason it wrote into erro follows the fixed
    // prefix in the message.
    if (!doc) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}

Dataset *FormRelatorio::consulta(const QString &nome, const QString &sql)
{
    // Each query is kept in m_consultas so conectar can close it before every printing.
    auto *ds = Servicos::novoDataset(this);
    ds->setObjectName(nome);
    ds->setSql(sql);
    m_consultas << ds;
    return ds;
}

void FormRelatorio::conectar()
{
    for (Dataset *ds : std::as_const(m_consultas)) {
        ds->close();
    }
}

namespace SecoesRelatorio {

// Painted anew on each call: a blue rounded square with a white dot centred at 16,16.
QImage iconeSecao()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x4E, 0x79));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(11, 11, 10, 10));
    return img;
}

ReportBand *cabecalhoListagem(Report &r, const QImage &logo, const QString &titulo,
                              const QString &controlador, const QString &subtitulo)
{
    const double w = r.contentWidth();
    ReportBand *b = r.addPageHeader(54, QStringLiteral("bndCabecalho"));
    // The logo is shrunk into its 70 by 46 box, and the texts start at x 78, leaving 8 points
    // after it.
    b->addImage({0, 0, 70, 46}, logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    const double x = 78;
    ReportText *t = b->addText({x, 0, w - x, 16}, titulo, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    BlocosRelatorio::rotulo(b, {x, 18, w - x, 12}, controlador)->setName(QStringLiteral("txtAgente"));
    // Only the subtitle is skipped when empty; the controller's line is added whatever its text.
    if (!subtitulo.isEmpty())
        BlocosRelatorio::rotulo(b, {x, 32, w - x, 12}, subtitulo)->setName(QStringLiteral("lblSubtitulo"));
    b->addLine({0, 50}, {w, 50}, QPen(Qt::black, 1));
    return b;
}

ReportText *legenda(ReportBand *band, const QRectF &rect, const QString &texto)
{
    ReportText *t = BlocosRelatorio::rotulo(band, rect, texto);
    t->setFontSize(7);
    return t;
}

ReportBand *cabecalhoSecao(ReportSection *secao, const QString &nome, const QString &titulo, double largura)
{
    // The suffix keeps band and element names distinct when one report holds several sections.
    ReportBand *b = secao->addHeader(22, QStringLiteral("bndTitulo") + nome);
    b->addImage({0, 6, 12, 12}, iconeSecao(), QStringLiteral("imgIcone") + nome);
    ReportText *t = b->addText({16, 6, largura - 16, 13}, titulo, QStringLiteral("lblTitulo") + nome);
    t->setBold(true);
    t->setFontSize(9);
    b->addLine({0, 20}, {largura, 20}, QPen(Qt::gray, 0.5));
    return b;
}

ReportSection *secaoLista(ReportSection *pai, const QString &nome, const QString &titulo, double largura,
                          std::unique_ptr<TableSource> linhas, bool comDetalhe)
{
    ReportSection *s = pai->addSubDetail(QStringLiteral("sec") + nome);
    s->setSource(std::move(linhas));
    s->setPrintIfEmpty(true);
    cabecalhoSecao(s, nome, titulo, largura);
    // 13 points fit one line; 26 fit the name line plus the detail starting at y 13.
    ReportBand *d = s->addDetail(comDetalhe ? 26 : 13, QStringLiteral("bnd") + nome);
    if (!comDetalhe) {
        BlocosRelatorio::textoCrescente(d, {16, 1, largura - 16, 11}, QStringLiteral("NOME"),
                                        QStringLiteral("txtNome") + nome);
        return s;
    }
    // The name on its line, the detail growing below it.
    BlocosRelatorio::campo(d, {16, 1, largura - 16, 11}, QStringLiteral("NOME"),
                           QStringLiteral("txtNome") + nome)
        ->setBold(true);
    BlocosRelatorio::textoCrescente(d, {28, 13, largura - 28, 11}, QStringLiteral("DETALHE"),
                                    QStringLiteral("txtDetalhe") + nome);
    return s;
}

std::unique_ptr<TableSource> fonteRegistro(const QVariantMap &valores)
{
    auto t = std::make_unique<TableSource>();
    t->setColumns(valores.keys());
    // QVariantMap gives keys and values in the same key order, so the single row lines up with its
    // columns. An empty map gives a source with no columns and no rows.
    if (!valores.isEmpty())
        t->addRow(valores.values());
    return t;
}

} // namespace SecoesRelatorio
