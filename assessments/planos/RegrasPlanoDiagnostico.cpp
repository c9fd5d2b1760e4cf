/*
 * Holds the action-plan rules of a diagnostic control that the plan dialog and the monitor share.
 * These are the status list, the responses of a run's strategy, the save check, the monitor's two
 * statements and the texts built from its counters. ChecarPlano first runs the shared
 * PlanoAcao::ChecarAcao on the typed dates alone, then applies the person and date rules of its
 * Regra. The statements come back as SQL with named parameters in a PlanoAcao::Consulta. The
 * caller opens them and fills Contadores from the counter row, and doFiltro then picks the number
 * that LinhaCriterio prints.
 */
#include "RegrasPlanoDiagnostico.h"

#include "FuncoesBase.h"
#include "TextosPlanoDiagnostico.h"
#include "TextosPlanos.h"

namespace PlanoDiagnostico {

using PlanoAcao::CampoAcao;
namespace T = TextosPlanoDiagnostico;

const QStringList &Situacoes()
{
    // Built once on the first call, so the returned reference stays valid for every later caller.
    static const QStringList s{T::ABERTO, T::ANDAMENTO, T::CONCLUIDO};
    return s;
}

QList<Resposta> Respostas(int estrategia)
{
    // Only 1 takes the short list; "ELIMINAR / RESOLVER" stores ID_ACAO 3, the same id as
    // "ELIMINAR" in the full list, so rows saved under either strategy read alike.
    if (estrategia == 1)
        return {{QStringLiteral("ACEITAR"), 1},
                {QStringLiteral("ELIMINAR / RESOLVER"), 3},
                {T::INDEFINIDO, AcaoIndefinida}};
    return {{QStringLiteral("ACEITAR"), 1},
            {QStringLiteral("MITIGAR"), 2},
            {QStringLiteral("ELIMINAR"), 3},
            {QStringLiteral("TRANSFERIR"), 4},
            {T::INDEFINIDO, AcaoIndefinida}};
}

ChecagemPlano ChecarPlano(const PlanoDigitado &p, Regra regra, const QDate &hoje)
{
    // Every failure goes through here, so datasDeHoje stays false whenever mensagem is set.
    const auto falha = [](const QString &mensagem, CampoAcao campo) {
        ChecagemPlano c;
        c.mensagem = mensagem;
        c.campo = campo;
        return c;
    };
    // A date box that holds no date, whatever the plan: the shared check of typed dates
    // (no status given, so none of the inventory's status rules applies).
    const PlanoAcao::ChecagemAcao datas =
        PlanoAcao::ChecarAcao({QString(), false, p.inicio, p.limite, p.conclusao}, QString());
    if (!datas.ok())
        return falha(datas.mensagem, datas.campo);

    // A "free" plan skips every later rule. In the dialog, response 5 with status "CONCLUÍDO" and
    // no completion date still passes. In the monitor, status "ABERTO" passes whatever the
    // response, even with no person.
    const bool livre = regra == Regra::Dialogo ? p.acao == AcaoIndefinida : p.status == T::ABERTO;
    if (livre)
        return {};
    if (!p.temResponsavel)
        return falha(regra == Regra::Dialogo ? TextosPlanos::SEM_RESPONSAVEL_PLANO
                                             : TextosPlanos::SEM_RESPONSAVEL_MONITOR,
                     CampoAcao::Responsavel);
    ChecagemPlano ok;
    // When the start is empty, today stands in for it in the completion comparison. Example: hoje
    // is the 10th, the start is empty, the status is "CONCLUÍDO" and the completion is the 9th, so
    // the check fails with CONCLUSAO_ANTES_INICIO.
    QDate inicio = p.inicio.data;
    if (p.inicio.vazia) {
        ok.datasDeHoje = true;
        inicio = hoje;
    } else if (regra == Regra::Monitor && !p.limite.vazia && p.limite.data < inicio) {
        return falha(T::LIMITE_ANTES_INICIO, CampoAcao::Limite);
    }
    // The status is matched against the accented "CONCLUÍDO" text, so it must be stored with the
    // same spelling.
    if (p.status == T::CONCLUIDO) {
        if (p.conclusao.vazia)
            return falha(TextosPlanos::SEM_CONCLUSAO, CampoAcao::Conclusao);
        if (p.conclusao.data < inicio)
            return falha(TextosPlanos::CONCLUSAO_ANTES_INICIO, CampoAcao::Conclusao);
    }
    // Returned with an empty message, so ok() is true; datasDeHoje tells the caller to store today
    // in start and deadline.
    return ok;
}

// ---- the monitor ------------------------------------------------------------------

namespace {

// These keys carry no colon: they are parameter-map keys, while the SQL writes them as :LIC, :LOTE
// and :PESSOA.
const QString kLicPlanoDiag = QStringLiteral("LIC");
const QString kLotePlanoDiag = QStringLiteral("LOTE");
const QString kPessoaPlanoDiag = QStringLiteral("PESSOA");

// The late rule of the counters and of "ATRASADAS"; binds :HOJE.
const QString kAtrasadaPlanoDiag =
    QStringLiteral("I.STATUS_DIAGNOSTICO <> 'CONCLUÍDO' AND I.FIMACAO_DIAGNOSTICO < :HOJE");

} // namespace

PlanoAcao::Consulta ConsultaContadores(int lote, std::optional<int> pessoa, const QDate &hoje)
{
    PlanoAcao::Consulta c;
    // COUNT skips rows whose status is NULL. Each SUM adds the 1 or 0 a comparison yields, and
    // COALESCE turns the NULL sum of an empty run into 0. %1 splices in the same late condition
    // the "ATRASADAS" list uses, which is why :HOJE is bound below.
    c.sql = QStringLiteral(
                "SELECT COUNT(I.STATUS_DIAGNOSTICO) AS TOTAL, "
                "COALESCE(SUM(I.STATUS_DIAGNOSTICO = 'ABERTO'), 0) AS ABERTO, "
                "COALESCE(SUM(I.STATUS_DIAGNOSTICO = 'ANDAMENTO'), 0) AS ANDAMENTO, "
                "COALESCE(SUM(%1), 0) AS ATRASADA, "
                "COALESCE(SUM(I.STATUS_DIAGNOSTICO = 'CONCLUÍDO'), 0) AS CONCLUIDO "
                "FROM itemdiagnostico I WHERE I.ID_LICENCIADO = :LIC AND I.ID_LOTEDIAGNOSTICO = :LOTE AND "
                "I.ID_MATURIDADE < 6")
                .arg(kAtrasadaPlanoDiag);
    c.params = {{kLicPlanoDiag, nID_Licenciado}, {kLotePlanoDiag, lote}, {PlanoAcao::PARAM_HOJE, hoje}};
    // Appended after the WHERE clause, so the extra AND narrows the same row set every counter
    // reads.
    if (pessoa) {
        c.sql += QStringLiteral(" AND I.ID_GRUPOAPOIO = :PESSOA");
        c.params.insert(kPessoaPlanoDiag, *pessoa);
    }
    return c;
}

PlanoAcao::Consulta ConsultaLista(int lote, Filtro filtro, std::optional<int> pessoa, const QDate &hoje)
{
    PlanoAcao::Consulta c;
    c.sql = QStringLiteral("SELECT I.* FROM itemdiagnostico I WHERE I.ID_LICENCIADO = :LIC AND "
                           "I.ID_LOTEDIAGNOSTICO = :LOTE");
    c.params = {{kLicPlanoDiag, nID_Licenciado}, {kLotePlanoDiag, lote}};
    // Without a person, only Todas keeps the level below 6, so the status and late entries also
    // list unrated controls. With a person, the level condition is added after the switch for
    // every entry.
    switch (filtro) {
    case Filtro::Todas:
        if (!pessoa)
            c.sql += QStringLiteral(" AND I.ID_MATURIDADE < 6");
        break;
    case Filtro::Aberto:
    case Filtro::Andamento:
    case Filtro::Concluidas:
        c.sql += QStringLiteral(" AND I.STATUS_DIAGNOSTICO = :STATUS");
        // The status is bound as a parameter, not spliced into the text.
        c.params.insert(QStringLiteral("STATUS"), filtro == Filtro::Aberto      ? T::ABERTO
                                                  : filtro == Filtro::Andamento ? T::ANDAMENTO
                                                                                : T::CONCLUIDO);
        break;
    case Filtro::Atrasadas:
        c.sql += QStringLiteral(" AND ") + kAtrasadaPlanoDiag;
        // Only this branch's SQL holds :HOJE, so the date is bound just here.
        c.params.insert(PlanoAcao::PARAM_HOJE, hoje);
        break;
    }
    if (pessoa) {
        c.sql += QStringLiteral(" AND I.ID_MATURIDADE < 6 AND I.ID_GRUPOAPOIO = :PESSOA");
        c.params.insert(kPessoaPlanoDiag, *pessoa);
    }
    // Orders the rows by area, then ORDEM, then key, which gives a stable order among equal ORDEM
    // values.
    c.sql += QStringLiteral(" ORDER BY I.ID_SUBGRUDIAGNOSTICO, I.ORDEM, I.ID_CHAVEDIAGNOSTICO");
    return c;
}

int Contadores::doFiltro(Filtro filtro) const
{
    switch (filtro) {
    case Filtro::Todas:
        return total;
    case Filtro::Aberto:
        return aberto;
    case Filtro::Andamento:
        return andamento;
    case Filtro::Atrasadas:
        return atrasada;
    case Filtro::Concluidas:
        return concluido;
    }
    // Reached only for a value outside the five enumerators, which yields 0.
    return 0;
}

QString LinhaCriterio(Filtro filtro, const Contadores &contadores)
{
    QString texto;
    switch (filtro) {
    case Filtro::Todas:
        texto = QStringLiteral("TOTAL DE AÇÕES:   ");
        break;
    case Filtro::Aberto:
        texto = QStringLiteral("TOTAL DE AÇÕES EM ABERTO:   ");
        break;
    case Filtro::Andamento:
        texto = QStringLiteral("TOTAL DE AÇÕES EM ANDAMENTO:   ");
        break;
    case Filtro::Atrasadas:
        texto = QStringLiteral("TOTAL DE AÇÕES ATRASADAS:   ");
        break;
    case Filtro::Concluidas:
        texto = QStringLiteral("TOTAL DE AÇÕES CONCLUÍDAS:   ");
        break;
    }
    // StrZero pads the counter to three digits: with aberto 3 and Filtro::Aberto the line ends in
    // "003".
    return texto + StrZero(contadores.doFiltro(filtro), 3);
}

QString LinhaFiltroEmail(Filtro filtro)
{
    // Passes the diagnostic wording to the shared builder, which composes the line for the filter.
    return PlanoAcao::LinhaFiltroEmail(
        filtro,
        QStringLiteral("Você está recebendo uma relação de todas as suas Atividades de Plano de Ação"),
        QStringLiteral(" do Plano de Ação"));
}

QString TextoAtrasoLista(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                         const QDate &hoje)
{
    // Only the missing deadline is answered here; every other case, including the "-" ones, is
    // left to TextoAtrasoMonitor.
    if (DataDigitada::de(limite).vazia)
        return QStringLiteral("-");
    return PlanoAcao::TextoAtrasoMonitor(inicio, limite, conclusao, hoje);
}

QString TextoAtrasoRelatorio(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                             const QDate &hoje)
{
    // Same guard before the shared report rule, which has no deadline case of its own here.
    if (DataDigitada::de(limite).vazia)
        return QStringLiteral("-");
    return PlanoAcao::TextoAtrasoConclusao(inicio, limite, conclusao, hoje);
}

} // namespace PlanoDiagnostico
