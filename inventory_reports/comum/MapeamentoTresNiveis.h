#pragma once
// The data mapping printed in three nested levels, shared by every inventory
// report that prints it (the activity chain, the activity's mapping report, the
// area and controller mapping reports): the pillars present in the scope's
// mapping rows (by pillar id), inside each its subgroups present (by subgroup
// id), inside each subgroup its entries. The scope's rows are read in one
// statement when the pillars open (the scope's key is asked for then), and the
// three levels are walked from them, whatever the number of pillars and
// subgroups.
//
//   MapeamentoTresNiveis::Opcoes o;
//   o.escopo = MapeamentoTresNiveis::AreaNegocio;
//   o.itens = MapeamentoTresNiveis::ItemCatalogo;
//   o.pilares = {1, 2, 5, 7};                       // empty: every pillar
//   o.marca = QStringLiteral("ATENÇÃO");
//   m_md = new MapeamentoTresNiveis(o, this);        // owns its three datasets
//   ...                                             // when the report is built:
//   m_md->montar(r.body(), [area] { return area; }); // adds the sections under the body
//
// Bands (for hooks and dumps): "bndPilar" (DESC_GRUPO5W2H and the column
// caption "lblLegenda"), "bndSubgrupo" (DESC_SUBGRUPO5W2H), "bndItem" (the item
// name "txtItem", red with the mark "txtMarca" when CHK_MD is set, and the text
// "txtDetalhe" growing as needed).

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class Connection;
class Dataset;
class ReportSection;

class MapeamentoTresNiveis : public QObject
{
    Q_OBJECT
public:
    enum Escopo
    {
        Atividade,   // mapeamentodados.ID_PROCESSO
        AreaNegocio, // the activities of loteprocesso.ID_LOTEMAP
        Controlador  // the activities of loteprocesso.ID_CONTROLADOR
    };
    enum Itens
    {
        CadaLinha,    // every mapping row: item name and the row's DET_MD
        ItemDistinto, // one entry per item name (by the item's ORDEM) with DET_MD
        ItemCatalogo  // one entry per item name and catalogue text DET_ITEM5W2H (by ORDEM)
    };
    struct Opcoes
    {
        Escopo escopo = Atividade;
        Itens itens = CadaLinha;
        QList<int> pilares; // empty: every pillar
        QString legenda = QStringLiteral("DESCRIÇÃO DO ITEM");
        QString marca = QStringLiteral("X");
    };

    explicit MapeamentoTresNiveis(const Opcoes &opcoes, QObject *parent = nullptr);
    // nullptr: Servicos::conexao() at each printing.
    void setConnection(Connection *conexao) { m_conexao = conexao; }

    // Adds the three levels as a sub-detail of onde; chave gives the scope's key
    // (activity, area or controller id) each time the pillars are read.
    // Returns the pillars' section.
    ReportSection *montar(ReportSection *onde, std::function<QVariant()> chave);

    // :CHAVE; one row per entry with its pillar and subgroup (ID_GRUPO5W2H,
    // DESC_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_SUBGRUPO5W2H, DESC_ITEM5W2H, DETALHE,
    // CHK_MD), by pillar, subgroup and the entry's order.
    Dataset *qryMapeamento = nullptr;

private:
    Opcoes m_opcoes;
    Connection *m_conexao = nullptr;
};
