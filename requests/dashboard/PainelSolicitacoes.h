#pragma once
// The data of the request dashboard: one year of a controller's requests as
// chart values, read afresh from the organisation database. The window only
// draws what is read here.
//
//   const FiltroPainel f{nID_Controlador, 2025};
//   const PainelLido t = TotaisMensais(*Servicos::conexao(), f);   // the four bar series per month
//   if (!t.ok) Dialogs::error(t.erro);
//   chtTotais->setDados(t.dados);
//
// Months are those of the request date; a month without requests has no bar
// and a month without concluded requests no point on the mean line. A pie
// slice keeps the id it was counted under (chaves), so the drill-down of a
// category finds its mappings by id.

#include <QList>
#include <QString>

#include "GraficoDados.h"

class Connection;

struct FiltroPainel
{
    int controlador = 0;
    int ano = 0;
    int categoria = 0; // > 0: only the requests of this data-subject category (ID_TITULAR)
    int direito = 0;   // > 0: only the requests of this right (ID_DT)
};

struct PainelLido
{
    bool ok = true;
    QString erro;
    GraficoDados dados;
    QList<int> chaves; // per category of the chart: the category or right id (pies)
};

// "JAN" ... "DEZ" for months 1 to 12.
QString NomeMesPainel(int mes);

// The years of the controller's requests, newest first (empty: none, or erro set).
QList<int> AnosPainel(Connection &c, int controlador, QString *erro);

struct ItemPainel
{
    int id = 0;
    QString descricao;
};
// The data-subject categories of any of the controller's requests, by description.
QList<ItemPainel> CategoriasPainel(Connection &c, int controlador, QString *erro);

// Bars per month: "REGISTRADAS" (made), "RESPONDIDAS" (with a closing date),
// "ATENDIDAS" (result 0), "NÃO ATENDIDAS" (result 1, rejections included).
PainelLido TotaisMensais(Connection &c, const FiltroPainel &f);
// "PRAZO MEDIO" per month: the mean days from request to closing of the
// concluded requests (status 5).
PainelLido PrazoMedioMensal(Connection &c, const FiltroPainel &f);
// The year's requests per data-subject category, and per right.
PainelLido TotaisPorCategoria(Connection &c, const FiltroPainel &f);
PainelLido TotaisPorDireito(Connection &c, const FiltroPainel &f);

// The mappings of a data-subject category (by item id) in the controller's
// activities: TITULO_LOTEMAP, TITULO_PROCESSO, DESC_SUBGRUPO5W2H,
// DESC_ITEM5W2H with their ids; parameters :CONTROLADOR and :CATEGORIA.
QString SqlDetalheCategoria();

// The chart titles; "\n" breaks the line before " ANO: ".
namespace TitulosPainel {
QString totais(int ano);
QString prazoMedio(int ano);
QString pizzaCategoria(int ano);
QString totaisCategoria(const QString &categoria, int ano);
QString pizzaDireito(int ano);
QString totaisDireito(const QString &direito, int ano);
} // namespace TitulosPainel
