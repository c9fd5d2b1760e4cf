#pragma once
// What the controller's printed terms share: the page header with the term's
// title lines, the controller's name, its legal representative and its logo in
// the terms' palette, and the date and document stamp of the signature block.
// The header reads the controller row the paper prints (NME_CONTROLADOR,
// RESP_CONTROLADOR, LOGOMARCA_CONTROLADOR), read for the printing, so an edit
// nobody saved is never printed.
//
//   Report r(QStringLiteral("rptGeral"));
//   CabecalhoControlador::montar(r, QStringLiteral("TERMO DE ..."), QStringLiteral("..."));
//   r.body()->setDataset(&qryAGENTE);           // "SELECT * FROM controlador WHERE ..."
//   ReportBand *ass = r.body()->addSubDetail()->addDetail(170);
//   CabecalhoControlador::dataECarimbo(ass, 120, r.contentWidth());

#include <QColor>
#include <QDate>
#include <QString>

class Report;
class ReportBand;

namespace CabecalhoControlador {

// The terms' palette.
struct Paleta
{
    QColor faixa{Qt::black};         // the strip along the top
    QColor titulo{0xD9, 0xD9, 0xD9}; // behind the title lines
    QColor agente{0x1F, 0x3A, 0x5F}; // behind the controller and representative
    QColor textoAgente{Qt::white};
    QColor legenda{0x50, 0x50, 0x50}; // captions under signature lines
};
const Paleta &paleta();

// Adds the page header band "bndCabecalho" (100 points, on every page): the
// strip, the title lines on grey, "AGENTE DE TRATAMENTO" and "RESPONSÁVEL
// LEGAL" with the row's values on blue, and the logo on the left. The title
// names the paper (Report::paperName) unless it has a name.
ReportBand *montar(Report &report, const QString &titulo, const QString &subtitulo);

// Adds the print date written out ("txtData") and the document stamp
// ("txtCarimbo", bold) across the band at y, filled just before the band
// prints from the row's CNPJCPF_CONTROLADOR.
void dataECarimbo(ReportBand *band, double y, double largura);

// "sexta-feira, 13 de dezembro de 2024" (Portuguese names, whatever the
// system's locale); empty for an invalid date.
QString dataPorExtenso(const QDate &data);
// MD5Texto of the controller's CNPJ/CPF as stored, immediately followed by the
// printed date text.
QString carimboDocumento(const QString &cnpjcpf, const QString &dataTexto);

} // namespace CabecalhoControlador
