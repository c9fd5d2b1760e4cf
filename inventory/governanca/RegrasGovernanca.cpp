/*
 * Holds one rule line per governance table and the decisions built on those lines alone. These
 * cover lookup by table, whether a flag marks a point of attention, whether a save or the button
 * makes a plan item, the risk level word, the item title and a contract's description. Nothing
 * here touches the database.
 */
#include "RegrasGovernanca.h"

#include <QDate>

namespace {

// One line per editor; prefixes exactly as the editors title their items.
const RegraPlano kRegras[] = {
    {Governanca::BaseLegal, "blprocesso", "ID_BLPROCESSO", "BL_PLANO", "OK_BLPROCESSO", 0,
     GatilhoPlano::SalvarNovo, "DETALHAR ATRIBUIÇÃO DA BASE LEGAL: ", "DESC_BL", "baseslegais", "ID_BL",
     "DET_BLPROCESSO"},
    {Governanca::Risco, "rpprocesso", "ID_RPPROCESSO", "RP_PLANO", "", 0, GatilhoPlano::SalvarSempre,
     "AVALIAR A IMPLEMENTAÇÃO DAS SUGESTÕES SOBRE O RISCO: ", "DESC_RP", "riscoprivacidade", "ID_RP",
     "DET_RPPROCESSO"},
    {Governanca::Medida, "msprocesso", "ID_MSPROCESSO", "MS_PLANO", "OK_MSPROCESSO", 1,
     GatilhoPlano::SomenteBotao, "PONTO DE ATENÇÃO MEDIDA INEFICIENTE: ", "DESC_MS", "medidaseguranca",
     "ID_MS", "DET_MSPROCESSO"},
    {Governanca::Transferencia, "gtprocesso", "ID_GTPROCESSO", "TG_PLANO", "OK_GTPROCESSO", 0,
     GatilhoPlano::SalvarNovo, " AVALIAR OS TERMOS DE GARANTIA DE TRANSFERÊNCIA INTERNACIONAL DE: ",
     "ORGANIZACAO_GT", "", "", "COMPORG_GT"},
    {Governanca::Terceiro, "terprocesso", "ID_TERPROCESSO", "TER_PLANO", "LGPD_TERPROCESSO", 0,
     GatilhoPlano::SalvarNovo, "REVISÃO DE CONTRATO: ", "ORG_TERPROCESSO", "", "", "SERV_TERPROCESSO"},
    {Governanca::Compartilhamento, "comprocesso", "ID_COMPROCESSO", "COM_PLANO", "OK_COMPROCESSO", 1,
     GatilhoPlano::SalvarNovo, " PONTO DE ATENÇÃO DO COMPARTILHAMENTO COM: ", "ORG_COMPROCESSO", "", "",
     "FIN_COMPROCESSO"},
    {Governanca::Acesso, "acprocesso", "ID_ACPROCESSO", "AC_PLANO", "OK_ACPROCESSO", 1,
     GatilhoPlano::SalvarNovo, " PONTO DE ATENÇÃO DE ACESSO: ", "DESC_ACESSO", "acesso", "ID_ACESSO",
     "DET_ACPROCESSO"},
};

// A value that does not convert to an integer, such as an empty or non-numeric string, yields 0.
int inteiro(const QVariant &v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

const RegraPlano &RegraPlanoDe(Governanca tabela)
{
    // A linear search over the seven lines.
    for (const RegraPlano &r : kRegras)
        if (r.tabela == tabela)
            return r;
    return kRegras[0]; // unreachable: every table has its line
}

bool EhPontoAtencao(Governanca tabela, const QVariant &flag)
{
    const RegraPlano &r = RegraPlanoDe(tabela);
    // An empty flag column name means the table has no flag, so every row is a point of attention.
    if (!*r.campoAtencao)
        return true;
    if (flag.isNull() || !flag.isValid())
        return false;
    bool ok = false;
    const int v = flag.toInt(&ok);
    // The flag is reduced to 0 or 1 before the comparison. For Medida (valorAtencao 1), a flag of
    // 2 counts as 1 and marks attention; for BaseLegal (valorAtencao 0), only a flag of 0 does. A
    // non-numeric flag marks none.
    return ok && (v != 0 ? 1 : 0) == r.valorAtencao;
}

bool SalvarGeraItem(Governanca tabela, bool chaveLigada, bool novo, const QVariant &flag)
{
    if (!chaveLigada)
        return false;
    switch (RegraPlanoDe(tabela).gatilho) {
    case GatilhoPlano::SalvarSempre:
        return true;
    case GatilhoPlano::SomenteBotao:
        return false;
    case GatilhoPlano::SalvarNovo:
        return novo && EhPontoAtencao(tabela, flag);
    }
    // Reached only by a value outside the listed enumerators.
    return false;
}

bool BotaoGeraItem(Governanca tabela, bool chaveLigada, const QVariant &flag)
{
    if (!chaveLigada)
        return false;
    switch (RegraPlanoDe(tabela).gatilho) {
    case GatilhoPlano::SalvarSempre:
        return true;
    case GatilhoPlano::SomenteBotao:
        return EhPontoAtencao(tabela, flag);
    case GatilhoPlano::SalvarNovo:
        // Rows whose items are made on save get none from the button.
        return false;
    }
    return false;
}

QString NivelRiscoAtividade(const QVariant &probabilidade, const QVariant &impacto)
{
    // The thresholds are tested in ascending order and each later one overrides the earlier ones.
    // Example: 3 x 4 = 12 is above 8 but not above 12, giving "MODERADO"; 5 x 5 = 25 gives "MUITO
    // ALTO".
    const int produto = inteiro(probabilidade) * inteiro(impacto);
    QString nivel = QStringLiteral("MUITO BAIXO");
    if (produto > 3)
        nivel = QStringLiteral("BAIXO");
    if (produto > 8)
        nivel = QStringLiteral("MODERADO");
    if (produto > 12)
        nivel = QStringLiteral("ALTO");
    if (produto > 20)
        nivel = QStringLiteral("MUITO ALTO");
    return nivel;
}

QString TituloItemPlano(Governanca tabela, const QString &nome)
{
    return QString::fromUtf8(RegraPlanoDe(tabela).prefixo) + nome;
}

QString DescricaoContrato(const QString &servico, const QVariant &vencimento)
{
    // A null or non-date vencimento gives an invalid QDate.
    const QDate d = vencimento.toDate();
    return servico + QLatin1Char('\r') + QStringLiteral("VENCIMENTO DO CONTRATO: ") +
           (d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}
