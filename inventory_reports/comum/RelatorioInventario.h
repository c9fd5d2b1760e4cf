#pragma once
// What every inventory report shares on top of the program's report blocks
// (BlocosRelatorio, MolduraRelatorio): the texts of the printing with the
// current business area and activity read when it prints, the header of the
// activity chain pages, the risk level words with their colours, the
// attention mark of the governance sections and the sections of governance
// lists and 5W2H pillars.
//
//   Report r(QStringLiteral("rptGeral"));
//   const DadosRelatorioInventario d = DadosRelatorioInventario::atuais();   // read now
//   BlocosRelatorio::pagina(r);                                              // A4 portrait
//   RelatorioInventario::cabecalhoCadeia(r, d, QStringLiteral("RELATÓRIO DE ..."));
//   MolduraRelatorio::rodape(r, d, QStringLiteral("PÁG: "));
//   ReportBand *det = r.body()->addDetail(14);
//   BlocosRelatorio::textoCrescente(det, {0, 0, r.contentWidth(), 12}, QStringLiteral("DET_MD"));
//
// A report never moves a row another window shows: it takes the ids of the
// rows it is printed for (FormRelatorioInventario: those the asking screen
// chose) and runs its own queries with them.

#include "BlocosRelatorio.h"
#include "MolduraRelatorio.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class Connection;
class Report;
class ReportBand;
class ReportSection;
class ReportText;
class TableSource;
struct ItemGovernanca;
struct PilarItens;
struct SelecaoInventario;

// The texts of a printing (DadosRelatorio) with the inventory's current rows.
struct DadosRelatorioInventario : DadosRelatorio
{
    // the current business area and activity (0: none)
    int idArea = 0;
    QString tituloArea; // TITULO_LOTEMAP
    QString obsArea;    // OBS_LOTEMAP, the purpose of processing in the area
    int idAtividade = 0;
    QString tituloAtividade;

    // Everything as it is now: the main window's login rows, the current
    // controller record and the inventory's current rows (InventarioAtual).
    static DadosRelatorioInventario atuais(Connection *conexao = nullptr);
    // The same for the rows a screen chose (an activity's area read from it).
    static DadosRelatorioInventario da(const SelecaoInventario &selecao, Connection *conexao = nullptr);
    // The same for another activity of the open controller (area read from it).
    static DadosRelatorioInventario daAtividade(int idProcesso, Connection *conexao = nullptr);
};

namespace RelatorioInventario {

// The first section of an activity's pages, in the chain and in the flow report.
inline const QString SECAO_IDENTIFICACAO =
    QStringLiteral("1 - IDENTIFICAÇÃO DA ATIVIDADE DE TRATAMENTO DE DADOS PESSOAIS");

// Header of the chain pages after the cover ("bndCabecalho", 62 points): the
// controller's logo, "AGENTE:" and its name, "DPO:" and its DPO, the page title
// ("lblTitulo") and the business area's title ("txtArea").
ReportBand *cabecalhoCadeia(Report &report, const DadosRelatorioInventario &dados, const QString &titulo);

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

// The warning icon.
QImage iconeAtencao();

} // namespace RelatorioInventario

namespace SecoesRelatorio {

// Rows in memory for a section: NOME and DETALHE of a governance list; PILAR,
// NOME_PILAR and ITENS (the names as one line, LinhaItens) of the pillars.
std::unique_ptr<TableSource> fonteLista(const QVector<ItemGovernanca> &itens);
std::unique_ptr<TableSource> fontePilares(const QVector<PilarItens> &pilares);

// The pillars of a group under the heading: each pillar's name and, below it,
// the line of its item names.
ReportSection *secaoPilares(ReportSection *pai, const QString &titulo, double largura,
                            const QVector<PilarItens> &pilares);

} // namespace SecoesRelatorio
