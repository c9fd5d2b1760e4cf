#pragma once
// The inventory workbook: one processing activity per sheet, in a fixed layout,
// turned into an activity of a business area with its WHY item, its governance
// rows and its 5W2H mapping.
//
//   Planilha p;
//   p.abrir(caminho);
//   const AbaAtividade aba = LerAbaAtividade(p, 2);
//   CatalogosImportacao catalogos;
//   catalogos.carregar(conexao);
//   const ResultadoImportacaoAba r = ImportarAbaAtividade(conexao, aba, destino, catalogos);
//
// A sheet lands whole or not at all (one transaction). Lists are read from
// their first row down and end at the first empty cell or after their last
// row. Catalogue values are matched by the whole text, case and blanks
// included; sharing, processor and transfer cells are stored as typed.

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class Connection;
class InsercaoIncerta;
class Planilha;

namespace ImportacaoPlanilha {
// A4 of every sheet of the workbook.
inline const QString MARCA = QStringLiteral("PRIVANTO");
// B3 of an activity sheet.
inline const QString AREA_NEGOCIO = QStringLiteral("ÁREA DE NEGÓCIO");

// "0003: name": the sheet's position with four digits and its F4.
QString EntradaAba(int posicao, const QString &titulo);
// The position back from an entry's first four characters (0 when none).
int PosicaoEntrada(const QString &entrada);

// A list of one column from row de to row ate, ending at the first empty cell.
QStringList LerLista(const Planilha &p, int aba, const QString &coluna, int de, int ate);

// The entries of the candidate sheets: every sheet but the last.
QStringList EntradasAbas(const Planilha &p);
} // namespace ImportacaoPlanilha

struct RiscoPlanilha
{
    QString risco;         // Z
    QString probabilidade; // AJ
    QString impacto;       // AM
};

struct BaseLegalPlanilha
{
    QString base;    // Z
    QString detalhe; // AG
};

// What the import reads from one sheet.
struct AbaAtividade
{
    int posicao = 0;
    QString marca;            // A4
    QString tipo;             // B3
    QString area;             // F3, shown only
    QString titulo;           // F4
    QString finalidade;       // F5
    QString responsavel;      // S4
    QString data;             // F6, shown only
    QStringList linhasCiclo;  // Z5..Z25
    QStringList linhasCiclo2; // Z38..Z55, shown only
    // The mapping lists by pillar (1, 2, 4, 5, 6, 7).
    QList<QPair<int, QStringList>> pilares;
    QList<BaseLegalPlanilha> basesLegais; // Z29..Z34 with AG
    QStringList medidas;                  // J29..J43
    QStringList compartilhamentos;        // N29..N43
    QStringList terceiros;                // R29..R43
    QStringList transferencias;           // V29..V43
    QStringList acessos;                  // F29..F31
    QList<RiscoPlanilha> riscos;          // Z40..Z57 with AJ and AM

    bool temMarca() const { return marca == ImportacaoPlanilha::MARCA; }
    bool ehAtividade() const { return tipo == ImportacaoPlanilha::AREA_NEGOCIO; }
    // Z5..Z25 joined, each line followed by a carriage return.
    QString textoCiclo() const;
};

AbaAtividade LerAbaAtividade(const Planilha &p, int aba);

// The catalogues the cells are matched against, read once per import: the
// first row of each text wins.
struct CatalogosImportacao
{
    struct Item
    {
        int id = 0;
        QVariant subgrupo;
        QVariant detalhe;
    };
    struct Descrito
    {
        int id = 0;
        QVariant detalhe;
    };
    QHash<int, QHash<QString, Item>> itens; // pillar -> item name -> item
    QHash<QString, int> basesLegais;        // DESC_BL
    QHash<QString, Descrito> medidas;       // DESC_MS -> DET_MS
    QHash<QString, int> acessos;            // DESC_ACESSO
    QHash<QString, Descrito> riscos;        // DESC_RP -> DET_RP
    QHash<QString, int> probabilidades;     // DESC_PROBABILIDADE
    QHash<QString, int> impactos;           // DESC_IMPACTO

    bool carregar(Connection &conexao, QString *erro);
};

// Where the sheets go.
struct DestinoImportacao
{
    int idLotemap = 0;
    int idControlador = 0;
    int idLicenciado = 1;
    QDate hoje;
};

struct ResultadoImportacaoAba
{
    QString erro;                  // empty when the sheet landed
    int idProcesso = 0;            // the new activity
    QStringList avisos;            // texts cut to their column, cells that matched nothing
    QStringList riscosSemCatalogo; // risk cells not in the catalogue
    bool ok() const { return erro.isEmpty(); }
};

// Writes the activity of one sheet and everything it names, in one
// transaction. ORDEM is the area's highest plus one, read in that transaction.
// With lote, a sheet whose outcome was left unknown is looked up first by its
// first row (InsercaoIncerta): found stored, nothing is written again
// (idProcesso then 0).
ResultadoImportacaoAba ImportarAbaAtividade(Connection &conexao, const AbaAtividade &aba,
                                            const DestinoImportacao &destino, const CatalogosImportacao &cat,
                                            InsercaoIncerta *lote = nullptr);
