/*
 * Builds the HTML of a 360 chart page as a list of lines, then joins them with CR LF and encodes
 * them as Windows-1252. The page loads the chart library from pagina.carregador and draws a Sankey
 * diagram, or a GeoChart world map for Transferencias. A per-diagram table (sankey) sets the link
 * weight, the third column's label, the target div id and the palette. linhaSankey or linhaMapa
 * then turns each Ligacao360 into one JavaScript array row. GravarPagina360 stores the finished
 * bytes and records the written path in the shared cArqhtml.
 */
#include "Pagina360.h"

#include "AppPaths.h"
#include "Cp1252.h"
#include "TextoWeb.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>

// Set only by GravarPagina360 after a successful commit, and empty until the first page is saved.
QString cArqhtml;

namespace {

// How each Sankey row's numeric weight is written: a fixed tenth, a fixed five, or the link's
// activity id.
enum class Peso
{
    PontoUm,
    Cinco,
    IdAtividade
};
// The Sankey palette: the eight-colour list, or one grey for every node and link.
enum class Cores
{
    Oito,
    Cinza
};

// The per-diagram settings that EscreverPagina360 reads before it writes the rows.
struct Sankey
{
    Peso peso;
    const char16_t *rotulo; // third column label
    // Id of the div the Sankey draws into; the world map ignores it and uses regions_div.
    const char16_t *elemento;
    Cores cores;
};

// Fluxo and Rastreabilidade draw equal links with an empty value label, BasesLegais weights each
// link by its activity id, and the two risk diagrams use weight 5 in grey. The other three break
// out to the common return. For Transferencias, EscreverPagina360 takes the map branch and uses
// none of these settings.
Sankey sankey(Diagrama360 d)
{
    switch (d) {
    case Diagrama360::Fluxo:
    case Diagrama360::Rastreabilidade:
        return {Peso::PontoUm, u"", u"DiagramaFluxo", Cores::Oito};
    case Diagrama360::BasesLegais:
        return {Peso::IdAtividade, u"ID ATIVIDADE:", u"sankey_basic", Cores::Oito};
    case Diagrama360::RiscosAtividades:
    case Diagrama360::AvaliacaoRiscos:
        return {Peso::Cinco, u"Quantidade:", u"sankey_basic", Cores::Cinza};
    case Diagrama360::Terceiros:
    case Diagrama360::Compartilhamentos:
    case Diagrama360::Transferencias:
        break;
    }
    // Terceiros, Compartilhamentos and Transferencias end here: weight 5 on the eight-colour
    // palette.
    return {Peso::Cinco, u"Quantidade:", u"sankey_basic", Cores::Oito};
}

// Turns a UTF-16 literal from the tables above into a QString.
QString q(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// One addRows entry, with both names escaped for a single-quoted JavaScript string. With Cinco, de
// "RH" and para "Folha" it gives [ 'RH', 'Folha', 5 ], and with IdAtividade and idAtividade 42 the
// weight is written as 42.
QString linhaSankey(const Ligacao360 &l, Peso peso)
{
    QString peca;
    switch (peso) {
    case Peso::PontoUm:
        peca = QStringLiteral("  .1");
        break;
    case Peso::Cinco:
        peca = QStringLiteral(" 5 ");
        break;
    case Peso::IdAtividade:
        peca = QString::number(l.idAtividade);
        break;
    }
    return QStringLiteral("       [ '") + TextoWeb::js(l.de) + QStringLiteral("', '") + TextoWeb::js(l.para) +
           QStringLiteral("',") + peca + QStringLiteral("], ");
}

// One map row: the country name, escaped for JavaScript, with the string '1' as its total. para
// and idAtividade are not used here.
QString linhaMapa(const Ligacao360 &l)
{
    return QStringLiteral("       [ '") + TextoWeb::js(l.de) + QStringLiteral("', '1',], ");
}

// Appends a one-cell table holding the button that calls window.print(), wrapped in a font tag of
// colour corFonte.
void tabelaImpressao(QStringList &p, const char16_t *corFonte)
{
    p << QStringLiteral("    <table border=\"0\" cellspacing=\"2\">") << QStringLiteral("      <tr>")
      << QStringLiteral("        <td><font face=\"Arial\" size=\"1\" color=\"") + q(corFonte) +
             QStringLiteral("\"><input type=\"button\" value=\"Imprimir ou Salvar em PDF\" "
                            "onclick=\"window.print()\"></font></td>")
      << QStringLiteral("      </tr>") << QStringLiteral("    </table>");
}

// Appends the two-line footer; licenciado comes from data, so it is HTML-escaped.
void rodape(QStringList &p, const QString &licenciado)
{
    p << QStringLiteral("    <p><font face=\"Arial\" size=\"1\" color=\"#808080\">PRIVANTO (R)</font><br>")
      << QStringLiteral("    <font face=\"Arial\" size=\"1\" color=\"#808080\">Licenciado: ") +
             TextoWeb::html(licenciado) + QStringLiteral("</font></p>");
}

} // namespace

// Each enumerator has its own heading ending in a space, and only Rastreabilidade adds item. item
// is not escaped here because EscreverPagina360 escapes the whole title. The empty return is
// reached only for a value outside the enumeration.
QString TituloDiagrama360(Diagrama360 diagrama, const QString &item)
{
    switch (diagrama) {
    case Diagrama360::Fluxo:
        return QStringLiteral("DIAGRAMA GERAL DOS PROJETOS ");
    case Diagrama360::Rastreabilidade:
        return QStringLiteral("RASTREABILIDADE DO DADO MAPEADO: ") + item + QStringLiteral(" ");
    case Diagrama360::BasesLegais:
        return QStringLiteral("DIAGRAMA GERAL DOS PROJETOS: BASES LEGAIS ");
    case Diagrama360::RiscosAtividades:
        return QStringLiteral("DIAGRAMA GERAL DOS RISCOS À PRIVACIDADE POR PROJETOS / ÁREAS DE NEGÓCIOS ");
    case Diagrama360::AvaliacaoRiscos:
        return QStringLiteral("DIAGRAMA GERAL DOS RISCOS À PRIVACIDADE IDENTIFICADOS ");
    case Diagrama360::Transferencias:
        return QStringLiteral("DIAGRAMA GERAL DAS TRANSFERÊNCIAS INTERNACIONAIS ");
    case Diagrama360::Terceiros:
        return QStringLiteral("DIAGRAMA GERAL DOS PROJETOS: CONTRATOS COM TERCEIROS ");
    case Diagrama360::Compartilhamentos:
        return QStringLiteral("DIAGRAMA GERAL DOS PROJETOS: COMPARTILHAMENTOS ");
    }
    return {};
}

QByteArray EscreverPagina360(const Pagina360 &pagina)
{
    // mapa switches the whole script to the GeoChart branch, while fluxo only changes the order
    // and colour of the footer parts.
    const bool mapa = pagina.diagrama == Diagrama360::Transferencias;
    const bool fluxo = pagina.diagrama == Diagrama360::Fluxo;
    const Sankey s = sankey(pagina.diagrama);
    // This same id is written as the div's id in the body, so getElementById in the script finds
    // its target.
    const QString elemento = mapa ? QStringLiteral("regions_div") : q(s.elemento);

    QStringList p;
    // Reserves room for one line per link plus the fixed lines around them.
    p.reserve(pagina.linhas.size() + 48);
    p << QStringLiteral("<html> ") << QStringLiteral("  <head> ");
    // The loader address comes from configuration, so it is escaped as an attribute value.
    p << QStringLiteral("    <script type=\"text/javascript\" src=\"") + TextoWeb::html(pagina.carregador) +
             QStringLiteral("\"></script>");
    p << QStringLiteral("    <script type=\"text/javascript\">");
    if (mapa) {
        p << QStringLiteral("      google.charts.load('current', {'packages':['geochart']});")
          << QStringLiteral("      google.charts.setOnLoadCallback(drawRegionsMap);")
          << QStringLiteral("      function drawRegionsMap() {")
          << QStringLiteral("        var data = google.visualization.arrayToDataTable([")
          << QStringLiteral("          [\"País\", \"Total\"],");
        // With no links the table still holds its header row, and the map draws empty.
        for (const Ligacao360 &l : pagina.linhas)
            p << linhaMapa(l);
        p << QStringLiteral("        ]);") << QStringLiteral("        var options = {};")
          << QStringLiteral(
                 "        var chart = new google.visualization.GeoChart(document.getElementById('") +
                 elemento + QStringLiteral("'));");
    } else {
        p << QStringLiteral("      google.charts.load('current', {'packages':['sankey']});")
          << QStringLiteral("      google.charts.setOnLoadCallback(drawChart);")
          << QStringLiteral("      function drawChart() {")
          << QStringLiteral("        var data = new google.visualization.DataTable();")
          << QStringLiteral("        data.addColumn('string', 'From');")
          << QStringLiteral("        data.addColumn('string', 'To');")
          << QStringLiteral("        data.addColumn('number', '") + q(s.rotulo) + QStringLiteral("');")
          << QStringLiteral("        data.addRows([");
        // Rows keep the order of pagina.linhas, which is the order the diagram draws.
        for (const Ligacao360 &l : pagina.linhas)
            p << linhaSankey(l, s.peso);
        p << QStringLiteral("        ]);");
        // The risk diagrams (Cores::Cinza) get a single grey for all nodes and links.
        if (s.cores == Cores::Oito)
            p << QStringLiteral(
                "        var colors = ['#a6cee3', '#b2df8a', '#fb9a99', '#a6cee3', '#cab2d6', "
                "'#ffff99', '#1f78b4', '#33a02c'];");
        else
            p << QStringLiteral("        var colors = ['#808080'];");
        p << QStringLiteral("        var options = {") << QStringLiteral("          width: 1600,")
          << QStringLiteral("          height: 800,") << QStringLiteral("          sankey: {")
          << QStringLiteral("            node: { colors: colors },")
          << QStringLiteral("            link: { colorMode: 'gradient', colors: colors }")
          << QStringLiteral("          }") << QStringLiteral("        };")
          << QStringLiteral("        var chart = new google.visualization.Sankey(document.getElementById('") +
                 elemento + QStringLiteral("'));");
    }
    p << QStringLiteral("        chart.draw(data, options);") << QStringLiteral("      }")
      << QStringLiteral("    </script>") << QStringLiteral("  </head>");
    // The heading sits between head and body, and its text, including a Rastreabilidade item, is
    // HTML-escaped.
    p << QStringLiteral("  <font color=\"#990000\" face=\"Segoe UI\" size=\"1\">")
      << QStringLiteral("  <h2>") + TextoWeb::html(TituloDiagrama360(pagina.diagrama, pagina.item)) +
             QStringLiteral("</h2>")
      << QStringLiteral("  </font>");
    // The map gets a fixed 1600 by 800 box, while the Sankey takes its size from the options
    // written above.
    p << QStringLiteral("  <body>") << QStringLiteral("    <table class=\"columns\">")
      << QStringLiteral("      <tr>")
      << QStringLiteral("        <td><div id=\"") + elemento + QStringLiteral("\" style=\"") +
             (mapa ? QStringLiteral("width: 1600px; height: 800px;")
                   : QStringLiteral("border: 1px solid #ccc")) +
             QStringLiteral("\"></div></td>")
      << QStringLiteral("      </tr>") << QStringLiteral("    </table>");
    // Fluxo puts a break, the footer, then an orange print button; every other page puts a light
    // blue print button before the footer.
    if (fluxo) {
        p << QStringLiteral("    <br>");
        rodape(p, pagina.licenciado);
        tabelaImpressao(p, u"#FF7F24");
    } else {
        tabelaImpressao(p, u"#B0E0E6");
        rodape(p, pagina.licenciado);
    }
    p << QStringLiteral("  </body>") << QStringLiteral("</html>");

    // A CR LF is also added after the last line, so </html> ends like every other line.
    return Cp1252::encode(p.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// One fixed name per controller, so a later page for the same controller replaces the earlier
// file.
QString NomeArquivoPagina360(const QString &controlador)
{
    return QStringLiteral("Privanto_tmp_") + AppPaths::nomeArquivoSeguro(controlador) +
           QStringLiteral(".html");
}

QString CaminhoPagina360(const QString &controlador)
{
    return AppPaths::dataFolder() + QLatin1Char('/') + NomeArquivoPagina360(controlador);
}

// QSaveFile writes to a temporary file and replaces the target only on commit. A failed open, a
// short write or a failed commit therefore leaves any earlier page untouched.
bool GravarPagina360(const QByteArray &bytes, const QString &controlador, QString *erro)
{
    const QString caminho = CaminhoPagina360(controlador);
    QSaveFile arquivo(caminho);
    // The checks short-circuit: a failed open skips the write, and a short write skips the commit.
    // An uncommitted QSaveFile discards its temporary file when it is destroyed.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar a página %1: %2")
                        .arg(QDir::toNativeSeparators(caminho), arquivo.errorString());
        return false;
    }
    // Updated only here, after the commit, so cArqhtml names the last page written in full.
    cArqhtml = caminho;
    return true;
}
