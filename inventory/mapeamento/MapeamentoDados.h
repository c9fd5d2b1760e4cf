#pragma once
// The data mapping of an activity, one 5W2H pillar at a time: the pillar's
// catalogue (every item5w2h row of the pillar, of all its subgroups, in ORDEM
// order), the activity's mapping rows of the pillar (DadosAtividade::pilar),
// adding catalogue items to the mapping, the catalogue's display order, new
// catalogue items, the pillar's question and the assistant's prompt.
//
// Pillar 3 (WHY) is the business area itself and is not mapped here; the
// mapped pillars are 1, 2, 4, 5, 6 and 7.

#include <QList>
#include <QString>

#include <optional>

class Connection;
class Dataset;
class InsercaoIncerta;
struct EscopoOrdem;

namespace TextosMapeamento {
inline const QString TITULO = QStringLiteral("Inventário das Atividades de Tratamento: MAPEAMENTO DE DADOS");
inline const QString CABECALHO = QStringLiteral("MAPEAMENTO DE DADOS");
inline const QString PERGUNTA_PADRAO = QStringLiteral("CLASSIFICAÇÃO DO DADO");
inline const QString NOME_ITEM_OBRIGATORIO = QStringLiteral("Você precisa preencher o nome do item");
inline const QString SUBGRUPO_OBRIGATORIO = QStringLiteral("Selecione a Classificação do Item");
inline const QString ERRO_INCLUIR = QStringLiteral("Erro ao Incluir Item no Mapeamento: ");
inline const QString ERRO_REMOVER = QStringLiteral("Erro ao Remover Item do Mapeamento: ");
inline const QString ERRO_SALVAR_DETALHE = QStringLiteral("Erro ao Salvar o Detalhamento do Item: ");
inline const QString ERRO_SALVAR_ITEM = QStringLiteral("Erro ao Salvar Item 5W2H: ");
inline const QString ERRO_ORDEM = QStringLiteral("Erro ao Reordenar os Itens 5W2H: ");
inline const QString TITULO_CONSULTA = QStringLiteral("ATIVIDADE : ");
inline constexpr int LIMITE_DETALHE_ITEM = 200;
} // namespace TextosMapeamento

// Whether a pillar is mapped by the editor (1, 2, 4, 5, 6, 7).
bool PilarMapeavel(int pilar);

// The pillar's question ("QUAIS SÃO OS DADOS?"...); the default label text for
// another number.
QString PerguntaPilar(int pilar);

// The assistant's prompt for the pillar: the lines joined by CR LF.
QString PromptMapeamento(int pilar, const QString &segmento, const QString &areaFuncional,
                         const QString &atividade);

// qryITEM: every item5w2h row of the pillar :PARAM0, by ORDEM (then key);
// cached updates into item5w2h (new items).
void ConfigurarItensPilar(Dataset &qryITEM);
// qrySUB5W2H: the pillar's subgroups (:PARAM0), by ORDEM.
void ConfigurarSubgruposPilar(Dataset &qrySUB5W2H);
bool AbrirPilar(Dataset &ds, int pilar);

// The pillar's catalogue in display order.
EscopoOrdem EscopoItensPilar(int pilar);
// The items of one subgroup of the pillar (an empty subgroup: the items without
// one): ORDEM numbers the items within their subgroup, so a move of the pillar's
// list exchanges an item with another of its subgroup and renumbers no other.
EscopoOrdem EscopoItensSubgrupo(int pilar, const QVariant &subgrupo);

// Maps the items (in the order given) to the activity: one mapping row each
// with the item's pillar, subgroup and key, its detail text as DET_MD and no
// attention point, in one transaction. An item that is not of the pillar adds
// nothing and fails the whole. The rows added, or -1 with erro. With lote, a
// batch whose outcome was left unknown is looked up first by its first row:
// found stored, nothing is written again and 0 is returned.
int IncluirItens(Connection &conexao, int idProcesso, int pilar, const QList<int> &itens,
                 QString *erro = nullptr, InsercaoIncerta *lote = nullptr);

// "Novo Item": appends to qryITEM (open on the pillar) an item of the tenant and
// the pillar numbered after the last row listed (an active search narrows the
// list).
bool NovoItem(Dataset &qryITEM, int pilar, QString *erro = nullptr);

// The check of a new item: its name, then a subgroup of the same pillar.
std::optional<QString> ValidarNovoItem(const Dataset &qryITEM, const Dataset &qrySUB5W2H);
