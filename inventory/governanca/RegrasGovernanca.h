#pragma once
// The rules of an activity's governance rows that need no database: which
// settings switch lets each editor make action-plan items, when it makes one,
// the attention flag and its polarity, the item's title prefix, and the level
// word of an activity risk.

#include <QString>
#include <QVariant>

// The seven governance tables whose editors make action-plan items.
enum class Governanca
{
    BaseLegal,
    Risco,
    Medida,
    Transferencia,
    Terceiro,
    Compartilhamento,
    Acesso
};

inline constexpr Governanca TodasGovernancas[] = {Governanca::BaseLegal, Governanca::Risco,
                                                  Governanca::Medida,    Governanca::Transferencia,
                                                  Governanca::Terceiro,  Governanca::Compartilhamento,
                                                  Governanca::Acesso};

// When an editor makes its plan item.
enum class GatilhoPlano
{
    SalvarNovo,   // saving a row made by "Novo" that is a point of attention
    SalvarSempre, // every save, new or edited, and the "Plano de Ação" button
    SomenteBotao, // only the "Plano de Ação" button, for a row that is a point of attention
};

struct RegraPlano
{
    Governanca tabela;
    const char *tabelaSql;    // the governance table
    const char *chave;        // its key column
    const char *chavePlano;   // the switch of the settings row (configwmq)
    const char *campoAtencao; // the attention flag; empty for risks, which have none
    int valorAtencao;         // the flag's value that marks a point of attention
    GatilhoPlano gatilho;
    const char *prefixo;   // title prefix, kept byte for byte (leading blanks included)
    const char *campoNome; // the name that follows the prefix
    const char *catalogo;  // catalogue the name is read from; empty when the row holds it
    const char *chaveCatalogo;
    const char *campoDescricao; // the detail text copied into the item
};

const RegraPlano &RegraPlanoDe(Governanca tabela);

// Whether a flag value marks the row as a point of attention. A null flag
// marks none; a risk is always one.
bool EhPontoAtencao(Governanca tabela, const QVariant &flag);

// Whether saving a row makes a plan item: the switch is on, the editor makes
// items on save, and (where the editor asks) the row is new and a point of
// attention.
bool SalvarGeraItem(Governanca tabela, bool chaveLigada, bool novo, const QVariant &flag);

// Whether the editor's "Plano de Ação" button makes an item for the current
// row (risks and security measures; the others have no such button).
bool BotaoGeraItem(Governanca tabela, bool chaveLigada, const QVariant &flag);

// The level word of an activity risk: probability x impact (an empty or
// non-numeric value counts as 0); above 3 "BAIXO", above 8 "MODERADO", above
// 12 "ALTO", above 20 "MUITO ALTO", else "MUITO BAIXO".
QString NivelRiscoAtividade(const QVariant &probabilidade, const QVariant &impacto);

// The title of a plan item: the prefix followed by the name.
QString TituloItemPlano(Governanca tabela, const QString &nome);

// The description of a processor's plan item: the service, a line break ("\r") and
// "VENCIMENTO DO CONTRATO: " with the due date as dd/MM/yyyy (nothing after
// the label when the contract has no due date).
QString DescricaoContrato(const QString &servico, const QVariant &vencimento);
