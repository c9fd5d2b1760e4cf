#pragma once
// The page check: a prepared report written to PDF and read back word by word
// with pdftotext -bbox-layout (where each word really lands, whatever drew
// it: a text cell, rich text, a chart's labels), and its pages as the engine
// laid them out (the cells, and which band each item came from). One line per
// fault, naming the report, the page and what is wrong:
//   - two words that print over each other;
//   - a word or a drawing outside the page's printable area;
//   - a value cut at its cell's edge (a clipped cell narrower or shorter than
//     its text);
//   - a page without its header or its footer, a page with nothing but them;
//   - a word cut short with an ellipsis (a chart's legend or axis);
//   - words of two cells on one line closer than a point (they read as one);
//   - a page whose body is only a heading (bold lines, with no text or
//     picture of its own).
//   - a heading (bold lines, or a line of column headings) ending a page
//     while what it heads starts the next (past column headings repeated
//     there, and the rest of a heading cut between the pages); a heading
//     whose record ends on its page heads nothing of the next;
//   - a heading's text cut between pages, its first lines ending one and the
//     rest opening the next;
//   - a heading of a record begun on the page before opening a page with
//     nothing of its record under it, over another record's lines (it reads
//     as theirs);
//   - rows of a table going on at the top of a page without the column
//     headings they stood under on the page before;
//   - a cell of a row of a few lines (a title) cut between pages, its rest
//     going on alone at the top of the next;
//   - a record (a row with what its sub-details print under it: an action's
//     line of one-line cells, its title and its detail; a row of cells)
//     parted between two pages though it is no taller than half a page;
//   - a rule or a frame's edge drawn through a word;
//   - a word in the PDF that no item shows (hidden under a clip: search, copy
//     and screen readers still meet it).
// The first page is written as a picture beside the test, for a person to look
// at, with the PDF and a dump of every page.

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLineF>
#include <QProcess>
#include <QRectF>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

#include "Report.h"
#include "ReportDocument.h"
#include "ReportInternal.h"

namespace ExamePaginas {

struct Palavra
{
    QString texto;
    QRectF caixa; // points from the page's top-left corner
};

// Printers leave about 5 mm at each edge unprinted.
constexpr double AreaImprimivel = 72.0 * 5 / 25.4;

// The words of each page of a PDF, as pdftotext places them.
inline QVector<QVector<Palavra>> palavras(const QString &pdf, QString *erro)
{
    QVector<QVector<Palavra>> paginas;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        *erro = QStringLiteral("pdftotext missing");
        return paginas;
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-bbox-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                   QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *erro = QStringLiteral("pdftotext failed: ") + QString::fromUtf8(p.readAllStandardError());
        return paginas;
    }
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            paginas.append(QVector<Palavra>());
        } else if (xml.name() == QLatin1String("word") && !paginas.isEmpty()) {
            const auto a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble();
            const double x1 = a.value(QLatin1String("xMax")).toDouble();
            const double y1 = a.value(QLatin1String("yMax")).toDouble();
            paginas.last().append({xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        }
    }
    if (xml.hasError())
        *erro = QStringLiteral("pdftotext output unreadable: ") + xml.errorString();
    return paginas;
}

// Two words print over each other: their boxes share more than a sliver
// (neighbours on a line touch, lines may graze by a fraction of a point).
inline bool sobrepoe(const QRectF &a, const QRectF &b)
{
    const QRectF c = a.intersected(b);
    if (c.isEmpty())
        return false;
    const double altura = std::min(a.height(), b.height());
    return c.width() > 1.0 && c.height() > std::max(1.0, altura * 0.3);
}

// A clipped cell whose text needs more room than it has: what it shows, and how much it needs.
inline QString cortado(const ReportItem &i)
{
    if (!i.clip || i.text.trimmed().isEmpty())
        return {};
    if (i.kind == ReportItem::Text) {
        const ReportText_::Measure m =
            ReportText_::measure(i.text, i.font, i.rect.width(), i.wordWrap, i.alignment);
        if (m.naturalWidth > i.rect.width() + 0.5)
            return QStringLiteral("needs %1 pt wide, has %2")
                .arg(qRound(m.naturalWidth))
                .arg(qRound(i.rect.width()));
        if (m.height > i.rect.height() + 1.0)
            return QStringLiteral("needs %1 pt high, has %2")
                .arg(qRound(m.height))
                .arg(qRound(i.rect.height()));
    } else if (i.kind == ReportItem::RichText && i.document) {
        const double altura = i.document->size().height() * PointsPerPixel - i.documentTop;
        if (altura > i.rect.height() + 1.0)
            return QStringLiteral("needs %1 pt high, has %2")
                .arg(qRound(altura))
                .arg(qRound(i.rect.height()));
    }
    return {};
}

// Inside, edges included (a rule has no height, and a zero-height rectangle is
// never "contained" by QRectF).
inline bool dentro(const QRectF &area, const QRectF &r, double folga = 0.5)
{
    return r.left() >= area.left() - folga && r.right() <= area.right() + folga &&
           r.top() >= area.top() - folga && r.bottom() <= area.bottom() + folga;
}

inline QString curto(QString t)
{
    t.replace(QChar::LineSeparator, u' ');
    t = t.simplified();
    return t.size() > 60 ? t.left(57) + QStringLiteral("...") : t;
}

// Where the lines of a text item print their words: the box each line's
// text takes (no trailing spaces), laid out as the item is painted.
inline QVector<QRectF> linhasImpressas(const ReportItem &i)
{
    QVector<QRectF> linhas;
    if (i.kind != ReportItem::Text || i.text.trimmed().isEmpty())
        return linhas;
    QTextLayout layout(i.text, i.font, const_cast<QPaintDevice *>(ReportText_::points()));
    QTextOption opcao(i.alignment & Qt::AlignHorizontal_Mask);
    opcao.setWrapMode(i.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    opcao.setUseDesignMetrics(true);
    layout.setTextOption(opcao);
    layout.beginLayout();
    double altura = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(std::max(1.0, i.rect.width()));
        l.setPosition(QPointF(0, altura));
        altura += l.height();
    }
    layout.endLayout();
    double desvio = 0;
    if (altura < i.rect.height()) {
        if (i.alignment & Qt::AlignVCenter)
            desvio = (i.rect.height() - altura) / 2;
        else if (i.alignment & Qt::AlignBottom)
            desvio = i.rect.height() - altura;
    }
    for (int n = 0; n < layout.lineCount(); ++n) {
        const QTextLine l = layout.lineAt(n);
        if (i.text.mid(l.textStart(), l.textLength()).trimmed().isEmpty())
            continue;
        QRectF r = l.naturalTextRect().translated(i.rect.topLeft() + QPointF(0, desvio));
        if (i.clip)
            r = r.intersected(i.rect);
        if (!r.isEmpty())
            linhas.append(r);
    }
    return linhas;
}

// Words of two cells that stand on one line closer than a point: a reader
// takes them for one word ("físic" + "Ação"). Words printed over each other are
// the overlap rule's.
inline QStringList colados(const ReportPage &pagina)
{
    constexpr double Calha = 1.0;
    struct Linha
    {
        int item;
        QRectF caixa;
    };
    QVector<Linha> linhas;
    for (int i = 0; i < pagina.items.size(); ++i)
        for (const QRectF &r : linhasImpressas(pagina.items.at(i)))
            linhas.append({i, r});
    QStringList falhas;
    QSet<QPair<int, int>> vistos;
    for (const Linha &a : std::as_const(linhas))
        for (const Linha &b : std::as_const(linhas)) {
            if (a.item == b.item || a.caixa.left() >= b.caixa.left() || a.caixa.right() >= b.caixa.right())
                continue;
            const double comum =
                std::min(a.caixa.bottom(), b.caixa.bottom()) - std::max(a.caixa.top(), b.caixa.top());
            if (comum < 0.5 * std::min(a.caixa.height(), b.caixa.height()))
                continue;
            const double vao = b.caixa.left() - a.caixa.right();
            if (vao >= Calha || vao <= -2 || vistos.contains({a.item, b.item}))
                continue;
            vistos.insert({a.item, b.item});
            const ReportItem &ia = pagina.items.at(a.item);
            const ReportItem &ib = pagina.items.at(b.item);
            falhas << QStringLiteral("\"%1\" runs into \"%2\" (%3 pt apart; %4/%5, %6/%7)")
                          .arg(curto(ia.text), curto(ib.text))
                          .arg(vao, 0, 'f', 1)
                          .arg(ia.band, ia.name, ib.band, ib.name);
        }
    return falhas;
}

// The page's body holds nothing but a heading: the bold lines of one band
// printed once, without a text, a picture or a drawing of their own (the
// header's and the footer's items, first and last on the page, are left out;
// rows of bold values are rows, not a heading). The heading, or one line of it.
inline QString soTitulo(const ReportPage &pagina)
{
    int de = 0;
    for (int contados = 0; de < pagina.items.size() && contados < pagina.headerItems; ++de)
        if (pagina.items.at(de).name != QLatin1String("background"))
            ++contados;
    int ate = int(pagina.items.size());
    for (int contados = 0; ate > de && contados < pagina.footerItems; --ate)
        if (pagina.items.at(ate - 1).name != QLatin1String("background"))
            ++contados;
    QString titulo, banda;
    QSet<QString> elementos;
    for (int n = de; n < ate; ++n) {
        const ReportItem &i = pagina.items.at(n);
        switch (i.kind) {
        case ReportItem::Text:
            if (i.text.trimmed().isEmpty())
                break;
            if (i.font.weight() < QFont::DemiBold || (!banda.isEmpty() && i.band != banda) ||
                elementos.contains(i.name))
                return {};
            banda = i.band;
            elementos.insert(i.name);
            if (titulo.isEmpty())
                titulo = curto(i.text);
            break;
        case ReportItem::RichText:
        case ReportItem::Image:
        case ReportItem::Painting:
            return {};
        default: // rules, frames and shading
            break;
        }
    }
    return titulo;
}

// What a reader reads on the page: texts, pictures and drawings.
inline bool conteudo(const ReportItem &i)
{
    switch (i.kind) {
    case ReportItem::Text:
    case ReportItem::RichText:
        return !i.text.trimmed().isEmpty();
    case ReportItem::Image:
        return !i.image.isNull();
    case ReportItem::Painting:
        return true;
    default:
        return false;
    }
}

// A heading: bold text, on one line or several (a title that wraps).
inline bool titulo(const ReportItem &i)
{
    return i.kind == ReportItem::Text && i.font.bold() && !i.text.trimmed().isEmpty();
}

// Bold text on one line.
inline bool tituloDeUmaLinha(const ReportItem &i)
{
    if (!titulo(i) || i.text.contains(QChar::LineSeparator) || i.text.contains(u'\n'))
        return false;
    const ReportText_::Measure m =
        ReportText_::measure(i.text, i.font, i.rect.width(), i.wordWrap, i.alignment);
    return m.lines.size() <= 1;
}

// A line of column headings: two or more bold one-line texts of one band side
// by side, with nothing else of that band on the line, and the captions
// right over them.
struct LinhaColunas
{
    QString banda;
    QStringList textos; // left to right
    QRectF caixa;
    QSet<const ReportItem *> itens;
};

inline bool naLinha(const QRectF &a, const QRectF &b)
{
    return a.top() < b.bottom() - 0.5 && a.bottom() > b.top() + 0.5;
}

inline QVector<LinhaColunas> linhasDeColunas(const ReportPage &pagina)
{
    QVector<LinhaColunas> linhas;
    QSet<const ReportItem *> vistos;
    for (const ReportItem &i : pagina.items) {
        if (vistos.contains(&i) || !tituloDeUmaLinha(i))
            continue;
        QVector<const ReportItem *> lado;
        bool so = true;
        for (const ReportItem &o : pagina.items) {
            if (o.band != i.band || o.pageFrame != i.pageFrame || !conteudo(o) || !naLinha(o.rect, i.rect))
                continue;
            if (!tituloDeUmaLinha(o)) {
                so = false;
                break;
            }
            lado << &o;
        }
        if (!so || lado.size() < 2)
            continue;
        std::sort(lado.begin(), lado.end(),
                  [](const ReportItem *a, const ReportItem *b) { return a->rect.left() < b->rect.left(); });
        LinhaColunas l;
        l.banda = i.band;
        for (const ReportItem *o : lado) {
            vistos.insert(o);
            l.itens.insert(o);
            l.textos << o->text.simplified();
            l.caixa = l.caixa.isNull() ? o->rect : l.caixa.united(o->rect);
        }
        // a caption over some of the columns ("RISCO DE CONFORMIDADE" over three)
        for (const ReportItem &o : pagina.items)
            if (o.band == i.band && o.pageFrame == i.pageFrame && tituloDeUmaLinha(o) &&
                !l.itens.contains(&o) && o.rect.bottom() <= l.caixa.top() + 0.5 &&
                o.rect.bottom() >= l.caixa.top() - 4) {
                vistos.insert(&o);
                l.itens.insert(&o);
            }
        linhas << l;
    }
    return linhas;
}

// Headings of the page's body that end it: nothing under them, nothing but
// headings beside them, and the page after goes on with the same report and,
// past the rest of a heading cut there and lines of column headings, opens
// with text or rows (not with a heading of their own).
inline QVector<const ReportItem *> titulosNoPe(const ReportDocument &doc, int p)
{
    QVector<const ReportItem *> pe;
    if (p + 1 >= doc.pageCount() || doc.pages.at(p + 1).report != doc.pages.at(p).report)
        return pe;
    const ReportPage &pagina = doc.pages.at(p);
    for (const ReportItem &h : pagina.items) {
        if (h.pageFrame || !titulo(h))
            continue;
        bool sozinho = true;
        for (const ReportItem &o : pagina.items) {
            if (&o == &h || o.pageFrame || !conteudo(o))
                continue;
            const bool ao_lado = naLinha(o.rect, h.rect);
            // a mark beside a heading (an attention icon) is no text of its own
            const bool marca =
                o.kind == ReportItem::Image && o.rect.height() <= std::min(h.rect.height(), 16.0) + 2;
            if (o.rect.bottom() > h.rect.bottom() + 2 || (ao_lado && !titulo(o) && !marca)) {
                sozinho = false;
                break;
            }
        }
        if (sozinho)
            pe << &h;
    }
    if (pe.isEmpty())
        return pe;
    const ReportPage &seguinte = doc.pages.at(p + 1);
    QSet<const ReportItem *> colunas; // column headings the next page repeats before its rows
    for (const LinhaColunas &l : linhasDeColunas(seguinte))
        colunas.unite(l.itens);
    const auto resto = [&](const ReportItem &i) { // what is left of a heading of the foot
        return titulo(i) && std::any_of(pe.cbegin(), pe.cend(), [&](const ReportItem *h) {
                   return h->band == i.band && h->name == i.name;
               });
    };
    const ReportItem *abre = nullptr; // the first thing the next page's body shows
    for (const ReportItem &i : seguinte.items)
        if (!i.pageFrame && conteudo(i) && !colunas.contains(&i) && !resto(i) &&
            (!abre || i.rect.top() < abre->rect.top() - 0.5 ||
             (i.rect.top() < abre->rect.top() + 0.5 && !titulo(i))))
            abre = &i;
    if (!abre || titulo(*abre))
        pe.clear();
    // a heading of a record that ends on this page (a table's headings over no
    // row) heads nothing of another record opening the next
    pe.removeIf([abre](const ReportItem *h) {
        return !h->records.isEmpty() && !abre->records.contains(h->records.last());
    });
    return pe;
}

// The body's items of a page above (or below) a point.
inline bool corpoAcima(const ReportPage &pagina, double y, const QString &excetoBanda = {})
{
    return std::any_of(pagina.items.cbegin(), pagina.items.cend(), [&](const ReportItem &i) {
        return !i.pageFrame && conteudo(i) && i.band != excetoBanda && i.rect.top() < y - 0.5;
    });
}
inline bool corpoAbaixo(const ReportPage &pagina, double y, const QString &excetoBanda = {})
{
    return std::any_of(pagina.items.cbegin(), pagina.items.cend(), [&](const ReportItem &i) {
        return !i.pageFrame && conteudo(i) && i.band != excetoBanda && i.rect.top() >= y - 0.5;
    });
}

// A heading's text cut between pages: the first lines of a bold text ending
// page p, the rest of it (the same element of the same record) opening page
// p + 1. The heading as it reads whole.
inline QStringList titulosPartidos(const ReportDocument &doc, int p)
{
    QStringList falhas;
    if (p + 1 >= doc.pageCount() || doc.pages.at(p + 1).report != doc.pages.at(p).report)
        return falhas;
    const ReportPage &pagina = doc.pages.at(p);
    const ReportPage &seguinte = doc.pages.at(p + 1);
    for (const ReportItem &inicio : pagina.items) {
        if (inicio.pageFrame || !titulo(inicio) || corpoAbaixo(pagina, inicio.rect.bottom(), inicio.band))
            continue;
        for (const ReportItem &resto : seguinte.items)
            if (!resto.pageFrame && titulo(resto) && resto.band == inicio.band && resto.name == inicio.name &&
                resto.records == inicio.records && resto.text != inicio.text &&
                !corpoAcima(seguinte, resto.rect.top(), resto.band))
                falhas << QStringLiteral(
                              "heading \"%1\" is cut between pages, \"%2\" opening the next (%3/%4)")
                              .arg(curto(inicio.text + u' ' + resto.text), curto(resto.text), resto.band,
                                   resto.name);
    }
    return falhas;
}

// Headings of a record whose lines began on the page before that open page
// p with nothing of their record under them, over another record's lines:
// they read as that one's. One per band.
inline QVector<const ReportItem *> titulosForaDoRegistro(const ReportDocument &doc, int p)
{
    QVector<const ReportItem *> fora;
    if (p == 0 || doc.pages.at(p - 1).report != doc.pages.at(p).report)
        return fora;
    const ReportPage &antes = doc.pages.at(p - 1);
    const ReportPage &pagina = doc.pages.at(p);
    QSet<QString> bandas;
    for (const ReportItem &h : pagina.items) {
        if (h.pageFrame || !titulo(h) || h.records.isEmpty() || bandas.contains(h.band) ||
            corpoAcima(pagina, h.rect.top(), h.band))
            continue;
        const int n = h.records.last();
        const auto doRegistro = [n](const ReportItem &i) {
            return !i.pageFrame && conteudo(i) && i.records.contains(n);
        };
        if (!std::any_of(antes.items.cbegin(), antes.items.cend(), doRegistro))
            continue;
        bool seu = false;
        bool outro = false;
        for (const ReportItem &o : pagina.items) {
            if (o.pageFrame || !conteudo(o) || o.band == h.band || o.rect.top() < h.rect.bottom() - 0.5)
                continue;
            (doRegistro(o) ? seu : outro) = true;
        }
        if (!seu && outro) {
            bandas.insert(h.band);
            fora << &h;
        }
    }
    return fora;
}

// Rows of a table that go on at the top of the next page without the column
// headings they stood under: a line of column headings (of a band of its
// own) with rows of one band right under it down to the page's end, and the
// next page opening with a row of that band without that line above it.
inline QString semSuasColunas(const ReportDocument &doc, int p)
{
    if (p + 1 >= doc.pageCount() || doc.pages.at(p + 1).report != doc.pages.at(p).report)
        return {};
    const ReportPage &pagina = doc.pages.at(p);
    const ReportItem *ultimo = nullptr;
    for (const ReportItem &i : pagina.items)
        if (!i.pageFrame && conteudo(i) && (!ultimo || i.rect.bottom() > ultimo->rect.bottom()))
            ultimo = &i;
    if (!ultimo)
        return {};
    const LinhaColunas *sobre = nullptr; // the lowest line of column headings above the last row
    const QVector<LinhaColunas> linhas = linhasDeColunas(pagina);
    for (const LinhaColunas &l : linhas)
        if (l.banda != ultimo->band && l.caixa.bottom() <= ultimo->rect.top() + 0.5 &&
            (!sobre || l.caixa.top() > sobre->caixa.top()))
            sobre = &l;
    if (!sobre)
        return {};
    // a table: the rows right under the line are of the last row's band
    const ReportItem *primeira = nullptr;
    for (const ReportItem &i : pagina.items)
        if (!i.pageFrame && conteudo(i) && !sobre->itens.contains(&i) &&
            i.rect.top() >= sobre->caixa.bottom() - 0.5 && (!primeira || i.rect.top() < primeira->rect.top()))
            primeira = &i;
    if (!primeira || primeira->band != ultimo->band)
        return {};
    const ReportPage &seguinte = doc.pages.at(p + 1);
    const ReportItem *abre = nullptr;
    for (const ReportItem &i : seguinte.items)
        if (!i.pageFrame && conteudo(i) && (!abre || i.rect.top() < abre->rect.top()))
            abre = &i;
    if (!abre || abre->band != ultimo->band)
        return {};
    for (const LinhaColunas &l : linhasDeColunas(seguinte))
        if (l.textos == sobre->textos && l.caixa.top() < abre->rect.top())
            return {};
    return QStringLiteral("%1 goes on without its column headings \"%2\"")
        .arg(abre->band, curto(sobre->textos.join(u' ')));
}

// A row's cell of a few lines (a title, a name) cut between two pages: its
// first lines at the foot of page p beside the row's other cells, the rest
// opening page p + 1 alone, the whole cell four lines at most and shorter than
// a quarter of the page.
// A long text parts; a title or a name never needs to. The cell and how its
// lines were shared.
inline QString celulaPartida(const ReportDocument &doc, int p)
{
    if (p + 1 >= doc.pageCount() || doc.pages.at(p + 1).report != doc.pages.at(p).report)
        return {};
    const ReportPage &pagina = doc.pages.at(p);
    const ReportPage &seguinte = doc.pages.at(p + 1);
    const auto corpo = [](const ReportItem &i) { return !i.pageFrame && conteudo(i); };
    double pe = 0; // where the page's body ends
    for (const ReportItem &i : pagina.items)
        if (corpo(i))
            pe = std::max(pe, i.rect.bottom());
    const ReportItem *abre = nullptr; // what opens the next page's body
    for (const ReportItem &i : seguinte.items)
        if (corpo(i) && (!abre || i.rect.top() < abre->rect.top()))
            abre = &i;
    if (!abre)
        return {};
    const auto linhas = [](const ReportItem &i) {
        return int(
            ReportText_::measure(i.text, i.font, i.rect.width(), i.wordWrap, i.alignment).lines.size());
    };
    const auto aoLado = [](const ReportPage &pg, const ReportItem &i) {
        return std::any_of(pg.items.cbegin(), pg.items.cend(), [&](const ReportItem &o) {
            return &o != &i && !o.pageFrame && conteudo(o) && o.band == i.band && naLinha(o.rect, i.rect);
        });
    };
    for (const ReportItem &resto : seguinte.items) {
        if (!corpo(resto) || resto.kind != ReportItem::Text || resto.rect.top() > abre->rect.top() + 1 ||
            aoLado(seguinte, resto))
            continue;
        for (const ReportItem &inicio : pagina.items) {
            if (!corpo(inicio) || inicio.kind != ReportItem::Text || inicio.band != resto.band ||
                inicio.name != resto.name || inicio.rect.bottom() < pe - 2 || !aoLado(pagina, inicio))
                continue;
            const int antes = linhas(inicio);
            const int depois = linhas(resto);
            if (antes + depois <= 4 && inicio.rect.height() + resto.rect.height() <= pagina.size.height() / 4)
                return QStringLiteral(
                           "\"%1\" is cut between pages, %2 of its %3 lines going on alone (%4/%5)")
                    .arg(curto(inicio.text + u' ' + resto.text))
                    .arg(depois)
                    .arg(antes + depois)
                    .arg(resto.band, resto.name);
        }
    }
    return {};
}

// Records (a row and what its sub-details print under it, as the engine
// numbers them on each item) parted between page p and the next though the
// whole record, its lines on every page put together, is no taller than
// half the next page's body (a taller one may part inside a long text
// rather than leave most of a page blank): the outermost of them, with
// where its lines went.
inline QStringList registrosPartidos(const ReportDocument &doc, int p)
{
    // lines printed a little apart at a cut take a few points less than in one piece
    constexpr double Folga = 12;
    if (p + 1 >= doc.pageCount() || doc.pages.at(p + 1).report != doc.pages.at(p).report)
        return {};
    const ReportPage &pagina = doc.pages.at(p);
    const ReportPage &seguinte = doc.pages.at(p + 1);
    const double corpo = seguinte.bodyBottom - seguinte.bodyTop;
    if (corpo <= 0)
        return {};
    const auto registros = [](const ReportPage &pg) {
        QSet<int> r;
        for (const ReportItem &i : pg.items)
            if (!i.pageFrame && conteudo(i))
                for (int n : i.records)
                    r.insert(n);
        return r;
    };
    QSet<int> partidos = registros(pagina);
    partidos.intersect(registros(seguinte));
    if (partidos.isEmpty())
        return {};
    // each one's height: what it holds on each page, top to bottom, put together
    QMap<int, double> altura;
    QMap<int, int> pai;
    for (const ReportPage &pg : doc.pages) {
        QMap<int, QPair<double, double>> extensao;
        for (const ReportItem &i : pg.items) {
            if (i.pageFrame)
                continue;
            for (int k = 0; k < i.records.size(); ++k) {
                const int n = i.records.at(k);
                if (!partidos.contains(n))
                    continue;
                if (k > 0)
                    pai[n] = i.records.at(k - 1);
                auto it = extensao.find(n);
                if (it == extensao.end())
                    extensao.insert(n, {i.rect.top(), i.rect.bottom()});
                else
                    *it = {std::min(it->first, i.rect.top()), std::max(it->second, i.rect.bottom())};
            }
        }
        for (auto it = extensao.cbegin(); it != extensao.cend(); ++it)
            altura[it.key()] += it->second - it->first;
    }
    QSet<int> cabem;
    for (int n : std::as_const(partidos))
        if (altura.value(n) + Folga <= corpo / 2)
            cabem.insert(n);
    const auto descreve = [](const ReportPage &pg, int n, QString *texto) {
        QStringList bandas;
        const ReportItem *primeiro = nullptr;
        for (const ReportItem &i : pg.items)
            if (!i.pageFrame && conteudo(i) && i.records.contains(n)) {
                if (!bandas.contains(i.band))
                    bandas << i.band;
                if (i.kind == ReportItem::Text &&
                    (!primeiro || i.rect.top() < primeiro->rect.top() - 0.5 ||
                     (i.rect.top() < primeiro->rect.top() + 0.5 && i.rect.left() < primeiro->rect.left())))
                    primeiro = &i;
            }
        if (texto && primeiro)
            *texto = curto(primeiro->text);
        return bandas.join(QStringLiteral(", "));
    };
    QStringList falhas;
    QList<int> ordem = cabem.values();
    std::sort(ordem.begin(), ordem.end());
    for (int n : std::as_const(ordem)) {
        if (cabem.contains(pai.value(n, 0)))
            continue; // its record is parted as a whole
        QString aqui, ali;
        const QString bandasAqui = descreve(pagina, n, &aqui);
        const QString bandasAli = descreve(seguinte, n, &ali);
        falhas << QStringLiteral("a record of %1 pt is parted between pages though half a page holds %2: "
                                 "\"%3\" (%4) at the foot, \"%5\" (%6) opening the next")
                      .arg(qRound(altura.value(n)))
                      .arg(qRound(corpo / 2))
                      .arg(aqui, bandasAqui, ali, bandasAli);
    }
    return falhas;
}

// The page breaks of the document: a page whose report goes on to the next
// page (the next report of a chain starting a page of its own is none).
inline int quebras(const ReportDocument &doc)
{
    int n = 0;
    for (int p = 0; p + 1 < doc.pageCount(); ++p)
        n += doc.pages.at(p + 1).report == doc.pages.at(p).report;
    return n;
}

// The straight edges an item draws: a rule, a frame's four sides.
inline QVector<QLineF> bordas(const ReportItem &i)
{
    if (i.kind == ReportItem::Line)
        return i.pen.style() == Qt::NoPen ? QVector<QLineF>{} : QVector<QLineF>{i.line};
    const bool moldura =
        i.pen.style() != Qt::NoPen &&
        (i.kind == ReportItem::Box || i.kind == ReportItem::Text || i.kind == ReportItem::Image);
    if (!moldura)
        return {};
    const QRectF r = i.rect;
    return {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
            QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())};
}

// A straight edge through a word's letters (between the tops of its capitals
// and its baseline; across, inside its first and last letter).
inline bool atravessa(const QLineF &l, const QRectF &w)
{
    if (l.dy() == 0) {
        const double y = l.y1();
        const double sobre =
            std::min(std::max(l.x1(), l.x2()), w.right()) - std::max(std::min(l.x1(), l.x2()), w.left());
        return sobre > 1 && y > w.top() + w.height() * 0.2 && y < w.bottom() - w.height() * 0.25;
    }
    if (l.dx() == 0) {
        const double x = l.x1();
        const double sobre =
            std::min(std::max(l.y1(), l.y2()), w.bottom()) - std::max(std::min(l.y1(), l.y2()), w.top());
        return sobre > w.height() * 0.5 && x > w.left() + 1 && x < w.right() - 1;
    }
    return false;
}

// The headings parted from what they head, read from the pages as the
// engine laid them out (no PDF): one line per fault, as examinar lists them.
inline QStringList titulosSoltos(const ReportDocument &doc, const QString &relatorio)
{
    QStringList falhas;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QString onde =
            QStringLiteral("%1 page %2 (%3): ").arg(relatorio).arg(p + 1).arg(doc.pages.at(p).report);
        for (const ReportItem *h : titulosNoPe(doc, p))
            falhas << onde + QStringLiteral(
                                 "heading \"%1\" ends the page, what it heads starts the next (%2/%3)")
                                 .arg(curto(h->text), h->band, h->name);
        for (const QString &t : titulosPartidos(doc, p))
            falhas << onde + t;
        for (const ReportItem *h : titulosForaDoRegistro(doc, p))
            falhas << onde +
                          QStringLiteral("heading \"%1\" opens the page away from its record, over another's "
                                         "lines (%2/%3)")
                              .arg(curto(h->text), h->band, h->name);
    }
    return falhas;
}

// What is wrong with the document's pages, one line per fault; the first
// page goes to pasta as relatorio + ".png". A cover (the first page of a
// document that opens with one) carries its own heading instead of the page header.
inline QStringList examinar(const ReportDocument &doc, const QString &relatorio, const QString &pasta = {},
                            bool capa = false)
{
    QStringList falhas;
    auto falha = [&](int pagina, const QString &o) {
        const QString parte = doc.pages.at(pagina).report;
        falhas << QStringLiteral("%1 page %2%3: %4")
                      .arg(relatorio)
                      .arg(pagina + 1)
                      .arg(doc.pageCount() > 1 && !parte.isEmpty() ? QStringLiteral(" (%1)").arg(parte)
                                                                   : QString())
                      .arg(o);
    };
    if (doc.pageCount() == 0) {
        falhas << relatorio + QStringLiteral(": no pages");
        return falhas;
    }
    // "Salvar PDF" proposes the paper's own name, not a print job's stock title.
    if (const QString arquivo = doc.suggestedFileName();
        arquivo.startsWith(QLatin1String("LISTAGEM_GERAL")) || arquivo == QLatin1String("relatorio.pdf"))
        falhas << relatorio + QStringLiteral(": proposes the file name ") + arquivo;
    if (!pasta.isEmpty()) {
        doc.renderPage(0, 100.0 / 72).save(QDir(pasta).filePath(relatorio + QStringLiteral(".png")));
        QFile dump(QDir(pasta).filePath(relatorio + QStringLiteral(".txt"))); // every page, item by item
        if (dump.open(QIODevice::WriteOnly | QIODevice::Truncate))
            dump.write(doc.dump().toUtf8());
    }

    QTemporaryDir tmp;
    const QString pdf = pasta.isEmpty() ? tmp.filePath(QStringLiteral("pagina.pdf"))
                                        : QDir(pasta).filePath(relatorio + QStringLiteral(".pdf"));
    QString erro;
    if (!doc.savePdf(pdf, &erro)) {
        falhas << relatorio + QStringLiteral(": ") + erro;
        return falhas;
    }
    const QVector<QVector<Palavra>> lidas = palavras(pdf, &erro);
    if (!erro.isEmpty() || lidas.size() != doc.pageCount()) {
        falhas << QStringLiteral("%1: %2 pages read back of %3 %4")
                      .arg(relatorio)
                      .arg(lidas.size())
                      .arg(doc.pageCount())
                      .arg(erro);
        return falhas;
    }

    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage &pagina = doc.pages.at(p);
        const QRectF imprimivel =
            QRectF(QPointF(0, 0), pagina.size)
                .adjusted(AreaImprimivel, AreaImprimivel, -AreaImprimivel, -AreaImprimivel);
        const QVector<Palavra> &ws = lidas.at(p);
        for (int i = 0; i < ws.size(); ++i) {
            if (!dentro(imprimivel, ws.at(i).caixa))
                falha(p, QStringLiteral("\"%1\" lies outside the printable area").arg(ws.at(i).texto));
            if (ws.at(i).texto.contains(QChar(0x2026)) ||
                ws.at(i).texto.endsWith(QLatin1String("..."))) // a name a chart's legend or axis elided
                falha(p, QStringLiteral("\"%1\" is cut short").arg(ws.at(i).texto));
            for (int j = i + 1; j < ws.size(); ++j)
                if (sobrepoe(ws.at(i).caixa, ws.at(j).caixa))
                    falha(p, QStringLiteral("\"%1\" overlaps \"%2\"").arg(ws.at(i).texto, ws.at(j).texto));
        }
        for (const ReportItem &item : pagina.items) {
            QRectF r = item.kind == ReportItem::Line ? QRectF(item.line.p1(), item.line.p2()).normalized()
                                                     : item.rect;
            if (!dentro(imprimivel, r))
                falha(p, QStringLiteral("%1/%2 lies outside the printable area").arg(item.band, item.name));
            if (const QString c = cortado(item); !c.isEmpty())
                falha(p, QStringLiteral("\"%1\" is cut at its cell (%2/%3 %4)")
                             .arg(curto(item.text), item.band, item.name, c));
        }
        for (const ReportItem *h : titulosNoPe(doc, p))
            falha(p, QStringLiteral("heading \"%1\" ends the page, what it heads starts the next (%2/%3)")
                         .arg(curto(h->text), h->band, h->name));
        for (const QString &t : titulosPartidos(doc, p))
            falha(p, t);
        for (const ReportItem *h : titulosForaDoRegistro(doc, p))
            falha(p, QStringLiteral("heading \"%1\" opens the page away from its record, over another's "
                                    "lines (%2/%3)")
                         .arg(curto(h->text), h->band, h->name));
        if (const QString t = semSuasColunas(doc, p); !t.isEmpty())
            falha(p + 1, t);
        if (const QString t = celulaPartida(doc, p); !t.isEmpty())
            falha(p, t);
        for (const QString &t : registrosPartidos(doc, p))
            falha(p, t);
        for (const ReportItem &item : pagina.items) {
            const QVector<QLineF> linhas = bordas(item);
            QStringList riscadas; // the words its rules or edges strike through
            for (const Palavra &w : ws)
                if (std::ranges::any_of(linhas, [&](const QLineF &l) { return atravessa(l, w.caixa); }))
                    riscadas << w.texto;
            if (!riscadas.isEmpty())
                falha(p, QStringLiteral("%1/%2 draws a line through \"%3\"")
                             .arg(item.band, item.name, curto(riscadas.join(u' '))));
        }
        QStringList ocultas; // words the PDF holds where no item shows text
        for (const Palavra &w : ws) {
            const QPointF centro = w.caixa.center();
            const bool mostrada =
                std::any_of(pagina.items.cbegin(), pagina.items.cend(), [&](const ReportItem &i) {
                    return (i.kind == ReportItem::Text || i.kind == ReportItem::RichText ||
                            i.kind == ReportItem::Painting) &&
                           i.rect.adjusted(-1.5, -1.5, 1.5, 1.5).contains(centro);
                });
            if (!mostrada)
                ocultas << w.texto;
        }
        if (!ocultas.isEmpty())
            falha(p, QStringLiteral("%1 words in the PDF hidden under a clip: \"%2\"")
                         .arg(ocultas.size())
                         .arg(curto(ocultas.join(u' '))));
        if (pagina.headerItems == 0 && !(capa && p == 0))
            falha(p, QStringLiteral("no page header"));
        if (pagina.footerItems == 0)
            falha(p, QStringLiteral("no page footer"));
        if (pagina.bodyItems == 0)
            falha(p, QStringLiteral("nothing but the header and footer (an empty page)"));
        else if (const QString t = soTitulo(pagina); !t.isEmpty())
            falha(p, QStringLiteral("nothing but the heading \"%1\"").arg(t));
        for (const QString &c : colados(pagina))
            falha(p, c);
    }
    return falhas;
}

} // namespace ExamePaginas
