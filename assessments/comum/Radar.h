#pragma once
// The maturity radar and its qualitative table, drawn by hand on pictures (no
// widgets): rings for every tenth of the scale, one spoke per row, the data
// polygon and a thick line from the centre to each value, then the labels in
// Roboto. The results dashboard of a run, the overview of all runs, the summary
// page of the result report and the due-diligence twins all draw through here;
// what differs between them is a VarianteRadar.
//
//   QList<LinhaRadar> linhas;                       // one per area (or run), in the caller's order
//   linhas << LinhaRadar{feito / 100, nome.left(20), {abreviado, nome, TextoPercentual(feito)}};
//   const VarianteRadar v = VarianteRadar::cenario();
//   imgRadar->setPixmap(QPixmap::fromImage(DesenharRadar(linhas, titulo, v)));
//   imgTabela->setPixmap(QPixmap::fromImage(DesenharTabelaRadar(linhas, imgTabela->size(), v)));

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// One spoke and its line of the table.
struct LinhaRadar
{
    double valor = 0;   // a fraction of 1: 0 at the centre, 1 on the outer ring
    QString rotulo;     // written beside the spoke's outer end
    QStringList textos; // the table line, one text per column of the variant
};

// Where the picture and the table differ between the screens that draw them.
struct VarianteRadar
{
    int tamanho = 600; // the radar picture is tamanho x tamanho pixels
    int centro = 300;  // the centre is (centro, centro)
    QString tituloTabela;
    bool tituloNoQuartoDaLargura = true; // the table title at x = W/2/2, else at x 10
    QStringList cabecalhos;              // the column heads (y 28)
    QList<int> xCabecalhos;
    QList<int> xColunas; // where each text of a table line starts

    // The dashboard of a run, and the due-diligence dashboard: initials at 10,
    // area name at 90, percentage at 500.
    static VarianteRadar cenario();
    // The overview of all runs: run title at 90, percentage at 500.
    static VarianteRadar geral();
    // The summary page of a result report (550 x 550, centre 270): SIGLA at 10,
    // the first 30 characters of the area name at 50, percentage at 230.
    static VarianteRadar resumo();
};

// The fixed radius of the outer ring, in pixels.
inline constexpr int RAIO_RADAR = 200;

// The point of value x on spoke i of n: angle 2πi/n counter-clockwise from the
// right-hand horizontal, offsets rounded to the nearest pixel, halves to even.
QPoint PontoRadar(int centro, int i, int n, double valor);

// The radar picture: white, rings 1.0 (#00F47A, width 2) and 0.9 to 0.0
// (#EEEEEE, width 1), the data polygon (#FF8080, width 2), each spoke from the
// outer ring to the centre (#95DDFF, width 1) and its value line from the
// centre (#FF8080, width 4); the title in Roboto 10 at (15, 15); each spoke's
// label and its value ("50,00%") in grey Roboto 7, 7 pixels right of and 15
// above the outer-ring point and the data point. A label too long for the room
// to the right-hand edge, or one that would run over its spoke's value, is
// broken between words onto two lines there; one that still does not fit is
// moved in to end at the edge: every label shows whole. Without rows: the
// title only.
QImage DesenharRadar(const QList<LinhaRadar> &linhas, const QString &titulo, const VarianteRadar &variante);

// The qualitative table picture of the given size: white; the variant's title
// in red bold Roboto 7 at y 10, the heads in green bold at y 28, then one line
// per row in grey from y 55, 12 pixels apart.
QImage DesenharTabelaRadar(const QList<LinhaRadar> &linhas, const QSize &tamanho,
                           const VarianteRadar &variante);

// Placing the pictures at a readable size (the drawing itself stays as above).
//
// The part of the radar picture that holds its drawing: the whole width (a
// label may run to the right-hand edge) and from the top down to just below
// the outer ring, or below the farthest value when one lies beyond it; labels
// are written above their points, so below that the picture is blank.
QRect AreaDesenhadaRadar(const QList<LinhaRadar> &linhas, const VarianteRadar &variante);

// The smallest table picture that shows every text whole: as wide as the title
// (at a quarter of the width when the variant puts it there), the heads and
// the last column need, as tall as the rows need.
QSize TamanhoMinimoTabelaRadar(const QList<LinhaRadar> &linhas, const VarianteRadar &variante);

// The size to draw the table at for a box: the box's own size when the table
// fits it, else the box's proportions enlarged until it does (the picture is
// then shown scaled down into the box).
QSize TamanhoTabelaRadarPara(const QSize &caixa, const QList<LinhaRadar> &linhas,
                             const VarianteRadar &variante);

// A percentage as the results print it: two decimals in the Brazilian number
// format whatever the computer's settings, no thousands separator, and "%"
// ("37,50%").
QString TextoPercentual(double percentual);
