#pragma once
// What the consolidated inventory reports read of a group of activities: the
// whole controller, one functional area or one business area. Each query takes
// the group's activities (loteprocesso P with its business area L) and reaches
// the mapping and governance rows through them, so a row counts for the group
// its activity belongs to.
//
//   const EscopoRelatorio e = EscopoRelatorio::areaNegocio(nID_Controlador, idLotemap);
//   const auto pilares = ItensPorPilar(*Servicos::conexao(), e, {}, &erro);
//   for (const PilarItens &p : *pilares)
//       linha = LinhaItens(p.itens); // "CPF;  Endereço;  Nome;  "
//
// Every list comes in a fixed order (names alphabetical, ties by key).

#include "GraficoDados.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <optional>

class Connection;

struct EscopoRelatorio
{
    enum Abrangencia
    {
        Global,        // every activity of the controller
        AreaFuncional, // the activities of the business areas of one functional area
        AreaNegocio,   // the activities of one business area
    };
    Abrangencia abrangencia = Global;
    int controlador = 0;
    int areaFuncional = 0; // departamento.ID_DEP
    int area = 0;          // lotemapeamento.ID_LOTEMAP

    static EscopoRelatorio global(int controlador) { return {Global, controlador, 0, 0}; }
    static EscopoRelatorio porAreaFuncional(int controlador, int idDep)
    {
        return {AreaFuncional, controlador, idDep, 0};
    }
    static EscopoRelatorio porAreaNegocio(int controlador, int idLotemap)
    {
        return {AreaNegocio, controlador, 0, idLotemap};
    }

    // The condition on P (loteprocesso) and L (lotemapeamento) that keeps the
    // group's activities, and its parameters.
    QString condicao() const;
    QVariantMap parametros() const;
    // "FROM loteprocesso P JOIN lotemapeamento L ..." for a table whose rows
    // hang off an activity by ID_PROCESSO (alias X), or the activities alone.
    QString origem(const QString &tabela = {}) const;
};

// The distinct item names of one 5W2H pillar in a group, alphabetical.
struct PilarItens
{
    int pilar = 0;
    QString nome; // DESC_GRUPO5W2H
    QStringList itens;
};

// The names as one line, each followed by ";  " (the last one too).
QString LinhaItens(const QStringList &itens);

// The pillars present in the group's mapping rows, by pillar id (only those of
// somente when it is not empty), each with its distinct item names.
std::optional<QVector<PilarItens>> ItensPorPilar(Connection &conexao, const EscopoRelatorio &escopo,
                                                 const QList<int> &somente, QString *erro);

// The governance lists of a group.
enum class ListaGovernanca
{
    BasesLegais,       // DESC_BL
    Medidas,           // DESC_MS of the measures in use
    Transferencias,    // ORGANIZACAO_GT, with the guarantee DESC_GT
    Compartilhamentos, // ORG_COMPROCESSO, with the purpose FIN_COMPROCESSO
    Terceiros,         // ORG_TERPROCESSO, with the object of the contract OBJ_TERPROCESSO
    Acessos,           // DESC_ACESSO
};

struct ItemGovernanca
{
    QString nome;
    QString detalhe; // the pair's second half; empty for names alone
    bool operator==(const ItemGovernanca &) const = default;
};

// The query of a list: NOME and DETALHE, distinct, by NOME and DETALHE. With
// comDetalhe false only the distinct names (DETALHE empty); rows without a
// name are left out.
QString SqlListaGovernanca(ListaGovernanca lista, const EscopoRelatorio &escopo, bool comDetalhe);
std::optional<QVector<ItemGovernanca>> LerListaGovernanca(Connection &conexao, ListaGovernanca lista,
                                                          const EscopoRelatorio &escopo, bool comDetalhe,
                                                          QString *erro);

// The two classification pies of a group, without slice marks, with a legend:
// "CLASSIFICAÇÃO DOS DADOS PESSOAIS", the pillar-1 mapping rows counted per
// subgroup (DESC_SUBGRUPO5W2H), and "CATEGORIA DOS TITULARES", the pillar-2
// rows counted per item name (DESC_ITEM5W2H); slices alphabetical.
std::optional<GraficoDados> PizzaClassificacao(Connection &conexao, const EscopoRelatorio &escopo,
                                               QString *erro);
std::optional<GraficoDados> PizzaTitulares(Connection &conexao, const EscopoRelatorio &escopo, QString *erro);

// A value kept as text, in a BLOB (UTF-8) or in a text column.
QString TextoRelatorio(const QVariant &valor);
