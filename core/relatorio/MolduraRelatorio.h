#pragma once
// What every report of the program prints around its rows: the texts of the
// printing (organisation, user and the open controller) read when it prints,
// the two footer forms and the cover's, the cover's banner and the footer's
// small picture. The page and the texts of a band are BlocosRelatorio's.
//
//   Report r(QStringLiteral("rptGeral"));
//   const DadosRelatorio d = DadosRelatorio::atuais();   // read now, for this printing
//   BlocosRelatorio::pagina(r);                           // A4 portrait
//   MolduraRelatorio::rodape(r, d, QStringLiteral("PÁG: "));

#include <QImage>
#include <QString>

class Report;
class ReportBand;

// The texts a report prints around its rows, read for one printing.
struct DadosRelatorio
{
    // login: NME_CLIENTE of the organisation, NOME_USUARIO and LOGIN_USUARIO of the user
    QString licenciado;
    QString usuario;
    QString login;
    // the open controller
    int idControlador = 0;
    QString controlador; // NME_CONTROLADOR
    QString dpo;         // DPO_CONTROLADOR
    QString emailDpo;
    QString responsavel; // RESP_CONTROLADOR, the legal representative
    QString emailResponsavel;
    QImage logo;

    // Everything as it is now: the main window's login rows and the current
    // controller record.
    static DadosRelatorio atuais();
};

namespace MolduraRelatorio {

// Footer, first form ("bndRodape"): the print date, the page number (after
// prefixoPagina, e.g. "PÁG: "), "LICENCIADO:" with the organisation,
// "USUÁRIO:" with the user's name and "PRIVANTO (R)".
ReportBand *rodape(Report &report, const DadosRelatorio &dados, const QString &prefixoPagina = {});
// The cover's form of it: "Emitido em" before the date, "Página" before the
// number and a small picture.
ReportBand *rodapeCapa(Report &report, const DadosRelatorio &dados);
// Footer, second form (flow and opinion pages, "bndRodape"): rotuloAgente
// ("AGENTE:" or "CONTROLADOR:") with the controller, "DPO (Encarreado):" with
// its DPO, the print date, the page number and "USUÁRIO" with the login.
ReportBand *rodapeFluxo(Report &report, const DadosRelatorio &dados,
                        const QString &rotuloAgente = QStringLiteral("AGENTE:"));

// The cover's banner and the footer's small picture.
QImage faixaCapa();
QImage marcaRodape();

} // namespace MolduraRelatorio
