/*
 * Holds the plan rules with no widgets: the save checks of an action, the per-action delay and its
 * report and monitor texts, the day columns of the plan reports, the SQL lateness condition and
 * the filter names and e-mail lines. Each delay or day count reads its dates through
 * DataDigitada::de, so a QVariant that holds no date counts as missing. Every function is
 * stateless apart from the two static lists, which are built on first call and then shared.
 */
#include "RegrasPlano.h"

#include "TextosPlanos.h"

namespace PlanoAcao {

namespace {

// A non-empty message is what makes ok() false on the returned check.
ChecagemAcao falha(const QString &mensagem, CampoAcao campo)
{
    return {mensagem, campo};
}

} // namespace

const QStringList &Situacoes()
{
    // Built once on the first call; later calls return the same list.
    static const QStringList s{TextosPlanos::A_FAZER, TextosPlanos::FAZENDO, TextosPlanos::CONCLUIDO};
    return s;
}

ChecagemAcao ChecarAcao(const DadosAcao &a, const QString &semResponsavel)
{
    // Holds references into the action, so the table lives only for this call; the loop checks
    // start, limit and completion in that order, whatever the status.
    const struct
    {
        const DataDigitada &data;
        const char *rotulo;
        CampoAcao campo;
    } datas[] = {{a.inicio, "Data de Início", CampoAcao::Inicio},
                 {a.limite, "Data Limite", CampoAcao::Limite},
                 {a.conclusao, "Data da Conclusão", CampoAcao::Conclusao}};
    for (const auto &d : datas)
        if (!d.data.valida())
            return falha(TextosPlanos::dataInvalida(QString::fromUtf8(d.rotulo), d.data.texto.trimmed()),
                         d.campo);

    // Only "FAZENDO" and "CONCLUIDO" get further checks; "A FAZER" and any other text pass once
    // the three boxes are valid.
    if (a.status == TextosPlanos::FAZENDO) {
        if (!a.temResponsavel)
            return falha(semResponsavel, CampoAcao::Responsavel);
        if (a.inicio.vazia)
            return falha(TextosPlanos::SEM_INICIO, CampoAcao::Inicio);
        if (a.limite.vazia)
            return falha(TextosPlanos::SEM_LIMITE, CampoAcao::Limite);
        // Strict comparison, so equal dates pass; e.g. start 05/03 and limit 01/03 fail with the
        // focus on the start box.
        if (a.limite.data < a.inicio.data)
            return falha(TextosPlanos::LIMITE_ANTES_INICIO, CampoAcao::Inicio);
    } else if (a.status == TextosPlanos::CONCLUIDO) {
        if (a.conclusao.vazia)
            return falha(TextosPlanos::SEM_CONCLUSAO, CampoAcao::Conclusao);
        // A completion with no start date is accepted whatever its date.
        if (!a.inicio.vazia && a.conclusao.data < a.inicio.data)
            return falha(TextosPlanos::CONCLUSAO_ANTES_INICIO, CampoAcao::Conclusao);
    }
    return {};
}

std::optional<int> Atraso(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                          const QDate &hoje)
{
    const DataDigitada ini = DataDigitada::de(inicio);
    const DataDigitada lim = DataDigitada::de(limite);
    const DataDigitada con = DataDigitada::de(conclusao);
    // Status is not read. Example: start 01/03, limit 10/03, no completion, today 15/03 gives 5; a
    // limit of 15/03 gives none.
    if (ini.vazia || !con.vazia || lim.vazia || !(lim.data < hoje))
        return std::nullopt;
    return int(lim.data.daysTo(hoje));
}

QString TextoAtrasoRelatorio(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                             const QDate &hoje)
{
    const std::optional<int> dias = Atraso(inicio, limite, conclusao, hoje);
    return dias ? QString::number(*dias) : QStringLiteral("-");
}

QString TextoAtrasoMonitor(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                           const QDate &hoje)
{
    // These two cases give "-", while a started, open action with no limit or a limit not yet past
    // gives "0".
    if (DataDigitada::de(inicio).vazia || !DataDigitada::de(conclusao).vazia)
        return QStringLiteral("-");
    return QString::number(Atraso(inicio, limite, conclusao, hoje).value_or(0));
}

// Whole days between two typed dates, always positive; none when one is missing.
static std::optional<qint64> diasEntre(const QVariant &de, const QVariant &ate)
{
    const DataDigitada a = DataDigitada::de(de);
    const DataDigitada b = DataDigitada::de(ate);
    // Tests isValid() on the date rather than the empty flag, so a box that holds no real date
    // also gives none.
    if (!a.data.isValid() || !b.data.isValid())
        return std::nullopt;
    // qAbs makes the order irrelevant: a limit of 01/03 and a start of 10/03 give 9.
    return qAbs(a.data.daysTo(b.data));
}

static QString textoDias(std::optional<qint64> dias)
{
    return dias ? QString::number(*dias) : QStringLiteral("-");
}

QString TextoDiasPrevisao(const QVariant &inicio, const QVariant &limite)
{
    return textoDias(diasEntre(inicio, limite));
}

QString TextoAtrasoConclusao(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                             const QDate &hoje)
{
    const DataDigitada con = DataDigitada::de(conclusao);
    QDate referencia;
    // The completion date wins; without it, today counts only when a start date exists. Example:
    // limit 10/03 and completion 14/03 give "4".
    if (con.data.isValid())
        referencia = con.data;
    else if (DataDigitada::de(inicio).data.isValid())
        referencia = hoje;
    else
        return QStringLiteral("-");
    const DataDigitada lim = DataDigitada::de(limite);
    // A missing limit, or a limit on or after the reference date, reads as "0" rather than "-".
    if (!lim.data.isValid() || !(lim.data < referencia))
        return QStringLiteral("0");
    return QString::number(lim.data.daysTo(referencia));
}

QString TextoDiasRealizado(const QVariant &inicio, const QVariant &conclusao)
{
    return textoDias(diasEntre(inicio, conclusao));
}

QString CondicaoAtrasada()
{
    // Compares against the same text as TextosPlanos::FAZENDO; the caller binds HOJE (PARAM_HOJE)
    // to today.
    return QStringLiteral("PL.STATUS_PLANOINV = 'FAZENDO' AND PL.DTALIM_PLANOINV < :HOJE");
}

const QStringList &NomesFiltro()
{
    // Listed in the order of the Filtro enumerators.
    static const QStringList s{QStringLiteral("TODAS AS AÇÕES"), QStringLiteral("ABERTO"),
                               QStringLiteral("ANDAMENTO"), QStringLiteral("ATRASADAS"),
                               QStringLiteral("CONCLUÍDAS")};
    return s;
}

QString LinhaFiltroEmail(Filtro filtro)
{
    // The inventory wording: its own line for all the actions and the ending appended to the lines
    // of each status.
    return LinhaFiltroEmail(
        filtro,
        QStringLiteral("Você está recebendo uma relação de todas as suas Atividades de Plano "
                       "de Ação das Atividade de Tratamento"),
        QStringLiteral(" do Plano de Ação das Atividade de Tratamento"));
}

QString LinhaFiltroEmail(Filtro filtro, const QString &todas, const QString &fim)
{
    switch (filtro) {
    case Filtro::Todas:
        // The "all" line is used as given; only the status lines get `fim` appended.
        return todas;
    case Filtro::Aberto:
        return QStringLiteral("Você está recebendo uma relação das suas Atividades EM ABERTO") + fim;
    case Filtro::Andamento:
        return QStringLiteral("Você está recebendo uma relação das suas Atividades EM ANDAMENTO") + fim;
    case Filtro::Atrasadas:
        return QStringLiteral("Você está recebendo uma relação das suas Atividades EM ATRASO") + fim;
    case Filtro::Concluidas:
        return QStringLiteral("Você está recebendo uma relação das suas Atividades CONCLUÍDAS") + fim;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace PlanoAcao
