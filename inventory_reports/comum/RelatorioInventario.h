#pragma once
// What every inventory report shares: the texts of the printing (organisation,
// user, open controller, current business area and activity) read when it
// prints, the A4 page, the header of the activity chain pages, the two footer
// forms, growing texts, the risk level words with their colours and the
// attention mark of the governance sections.
//
//   Report r(QStringLiteral("rptGeral"));
//   const DadosRelatorio d = DadosRelatorio::atuais();   // read now, for this printing
//   RelatorioInventario::pagina(r);                       // A4 portrait
//   RelatorioInventario::cabecalhoCadeia(r, d, QStringLiteral("RELATÓRIO DE ..."));
//   RelatorioInventario::rodape(r, d, QStringLiteral("PÁG: "));
//   ReportBand *det = r.body()->addDetail(14);
//   RelatorioInventario::textoCrescente(det, {0, 0, r.contentWidth(), 12}, QStringLiteral("DET_MD"));
//
// A report never moves a row another window shows: it takes the ids of the
// current rows (InventarioAtual) and runs its own queries with them.

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QVariant>

class Connection;
class Report;
class ReportBand;
class ReportText;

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
    // the current business area and activity (0: none)
    int idArea = 0;
    QString tituloArea; // TITULO_LOTEMAP
    QString obsArea;    // OBS_LOTEMAP, the purpose of processing in the area
    int idAtividade = 0;
    QString tituloAtividade;

    // Everything as it is now: the main window's login rows, the current
    // controller record and the inventory's current rows (InventarioAtual).
    static DadosRelatorio atuais(Connection *conexao = nullptr);
    // The same for another activity of the open controller (area read from it).
    static DadosRelatorio daAtividade(int idProcesso, Connection *conexao = nullptr);
};

namespace RelatorioInventario {

// The first section of an activity's pages, in the chain and in the flow report.
inline const QString SECAO_IDENTIFICACAO =
    QStringLiteral("1 - IDENTIFICAÇÃO DA ATIVIDADE DE TRATAMENTO DE DADOS PESSOAIS");

// A4 in the orientation, 10 mm margins.
void pagina(Report &report, QPageLayout::Orientation orientacao = QPageLayout::Portrait);

// Header of the chain pages after the cover ("bndCabecalho", 62 points): the
// controller's logo, "AGENTE:" and its name, "DPO:" and its DPO, the page title
// ("lblTitulo") and the business area's title ("txtArea").
ReportBand *cabecalhoCadeia(Report &report, const DadosRelatorio &dados, const QString &titulo);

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

// A caption ("lbl...", bold, given the width of its text) or, plain, a value
// beside it: fixed text that is fitted to its box like a field's value.
ReportText *rotulo(ReportBand *band, const QRectF &rect, const QString &texto, bool negrito = true);
// A field of the band's row that wraps and grows its band (long texts:
// purposes, details, opinions; BLOB texts are read as UTF-8).
ReportText *textoCrescente(ReportBand *band, const QRectF &rect, const QString &campo,
                           const QString &nome = {});
// A field on one line (dates dd/mm/yyyy, BLOB texts as UTF-8).
ReportText *campo(ReportBand *band, const QRectF &rect, const QString &campo, const QString &nome = {});
// A value as the reports print it.
QString texto(const QVariant &valor);

// The role of the controller in an activity from ID_AGENTE: 0 "CONTROLADOR",
// 1 "OPERADOR", 2 "SUBOPERADOR", 3 "CONTROLADOR CONJUNTO" (abreviado: "CONT
// CONJUN", for 12-character fields); empty counts as 0, anything else is empty.
QString textoPapel(const QVariant &idAgente, bool abreviado = false);

// The level word of a risk from probability x impact: 3 or less "MUITO BAIXO",
// 4 to 8 "BAIXO", 9 to 16 "MODERADO", 17 to 20 "ALTO", 21 or more
// "MUITO ALTO" (empty values count as 0).
QString palavraRisco(const QVariant &probabilidade, const QVariant &impacto);
// The background of a level word; white for any other text.
QColor corRisco(const QString &palavra);

// The governance sections that carry the attention mark.
enum class SecaoAtencao
{
    BasesLegais,      // OK_BLPROCESSO, conformity confirmed
    Principios,       // OK_PTPROCESSO
    Direitos,         // OK_DTPROCESSO
    Transferencia,    // OK_GTPROCESSO, guarantee meets the law
    Terceiros,        // LGPD_TERPROCESSO, contract reviewed
    Medidas,          // OK_MSPROCESSO, point of attention
    Compartilhamento, // OK_COMPROCESSO, point of attention
    Acesso,           // OK_ACPROCESSO, point of attention
};
// Whether the entry shows the mark: the confirmation flags mark when clear,
// the point-of-attention flags when set.
bool mostraAtencao(SecaoAtencao secao, const QVariant &flag);
// The flag column of the section.
QString campoAtencao(SecaoAtencao secao);

// The warning icon, the cover's banner and the footer's small picture.
QImage iconeAtencao();
QImage faixaCapa();
QImage marcaRodape();

} // namespace RelatorioInventario
