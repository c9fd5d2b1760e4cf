#pragma once
// The 360 chart pages: flow diagrams (Sankey) and the world map of the
// international transfers, each an HTML page that draws itself in the browser
// with the chart loader; the program only writes the rows into it.
//
// EscreverPagina360 is a pure function from rows to the file's bytes: lines
// ended by CR LF, Windows-1252 without byte-order mark, every text from data
// escaped for where it goes (TextoWeb), so an apostrophe or a "</script>" in a
// name is drawn as written and never runs. GravarPagina360 puts the bytes in
// the per-user data folder under "Privanto_tmp_<controller>.html".
//
//   Pagina360 p;
//   p.diagrama = Diagrama360::BasesLegais;
//   p.linhas = LinhasDiagrama360(Diagrama360::BasesLegais, {nID_Controlador}).linhas;
//   p.licenciado = cNomeLicenciado;
//   p.carregador = Configuracao::valor(Configuracao::CarregadorGraficos);
//   QString erro;
//   if (!GravarPagina360(EscreverPagina360(p), nomeControlador, &erro)) ...

#include <QByteArray>
#include <QString>
#include <QVector>

enum class Diagrama360
{
    Fluxo,             // "Diagramas de Fluxo": the mapping of one 5W2H pillar, subgroup -> area
    Rastreabilidade,   // one catalogue item traced: area -> activity
    BasesLegais,       // legal basis -> activity, weighted by the activity's id
    RiscosAtividades,  // risk level -> area
    AvaliacaoRiscos,   // risk level -> catalogue risk, one link per measure
    Transferencias,    // world map: one line per international transfer
    Terceiros,         // area -> third party
    Compartilhamentos, // area -> sharing recipient
};

// One link of a flow diagram; on the world map `de` is the English country name.
struct Ligacao360
{
    QString de;
    QString para;
    qint64 idAtividade = 0; // the weight of BasesLegais links

    bool operator==(const Ligacao360 &o) const = default;
};

struct Pagina360
{
    Diagrama360 diagrama = Diagrama360::Fluxo;
    QVector<Ligacao360> linhas;
    QString item;       // Rastreabilidade: the traced item's description (the heading)
    QString licenciado; // the organisation's name, on the footer's last line
    QString carregador; // address of the chart loader script
};

// The page's bytes.
QByteArray EscreverPagina360(const Pagina360 &pagina);

// The heading (h2 text) of a diagram; item only counts for Rastreabilidade.
QString TituloDiagrama360(Diagrama360 diagrama, const QString &item = {});

// "Privanto_tmp_" + the controller's name made safe for a file name + ".html".
QString NomeArquivoPagina360(const QString &controlador);
// That name in the per-user data folder.
QString CaminhoPagina360(const QString &controlador);

// The last page written (its full path).
extern QString cArqhtml;

// Saves the bytes as the controller's page, replacing an earlier one, and
// remembers its path in cArqhtml. False with the reason in *erro when the file
// cannot be written (cArqhtml unchanged).
bool GravarPagina360(const QByteArray &bytes, const QString &controlador, QString *erro = nullptr);
