#pragma once
// The rules of action-plan actions (the fields of planoacaoinventario): the
// statuses, the checks of a save, the two lateness rules and the status filter
// of a monitor. No widgets here: the plan windows, the monitors, the action
// dialogs and the reports call these; the inventory monitor's statements are
// in ConsultasPlano.
//
// Two lateness rules are in use and they differ on purpose:
//   - the summary rule (counters, dashboards, the "ATRASADAS" filter), in SQL:
//     an action "FAZENDO" whose limit date is before today (CondicaoAtrasada);
//   - the delay shown per action (Atraso): started, not completed and past its
//     limit date, whatever its status.
// "Today" is Clock::today() in both, the SQL rule through the bound :HOJE.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

#include "DataDigitada.h"

namespace PlanoAcao {

// "A FAZER", "FAZENDO", "CONCLUIDO", in the order the status lists show them.
const QStringList &Situacoes();

// A date box typed as dd/mm/yyyy (the shared date binding's reading).
using DataDigitada = ::DataDigitada;

// The field a failed check puts the focus on.
enum class CampoAcao
{
    Nenhum,
    Atividade,
    Responsavel,
    Inicio,
    Limite,
    Conclusao
};

// What the checks read of the action being saved.
struct DadosAcao
{
    QString status;
    bool temResponsavel = false;
    DataDigitada inicio;
    DataDigitada limite;
    DataDigitada conclusao;
};

struct ChecagemAcao
{
    QString mensagem; // empty when the action may be saved
    CampoAcao campo = CampoAcao::Nenhum;
    bool ok() const { return mensagem.isEmpty(); }
};

// The checks of "Salvar", first failure wins: a date box that holds no date
// (start, limit, completion); then, for "FAZENDO", the responsible person
// (semResponsavel: each window has its wording), the start date, the limit date
// and the limit not before the start; for "CONCLUIDO", the completion date and
// the completion not before the start when there is one. Equal dates pass.
ChecagemAcao ChecarAcao(const DadosAcao &acao, const QString &semResponsavel);

// The delay of an action in whole days: none without a start date, with a
// completion date, or when the limit date is missing or not before today.
std::optional<int> Atraso(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                          const QDate &hoje);
// The reports' "ATRASO": the days, or "-".
QString TextoAtrasoRelatorio(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                             const QDate &hoje);
// The monitor's "ATRASO": "-" without a start date or with a completion date,
// else the days, or "0" when the limit is not past.
QString TextoAtrasoMonitor(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                           const QDate &hoje);

// The day columns of a plan report, in whole days, always positive:
//   "DIAS" under "PREVISÃO": from the start date to the limit date;
//   "ATRASO": with a completion date, 0 or the days from the limit to the
//     completion when it came after the limit; without one but with a start
//     date, 0 or the days from the limit to today when today is after it;
//     otherwise "-";
//   "DIAS" under "REALIZADO": from the start date to the completion date.
// "-" wherever a date the count needs is missing (an empty limit counts as
// not passed: "ATRASO" 0).
QString TextoDiasPrevisao(const QVariant &inicio, const QVariant &limite);
QString TextoAtrasoConclusao(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                             const QDate &hoje);
QString TextoDiasRealizado(const QVariant &inicio, const QVariant &conclusao);

// The summary rule on planoacaoinventario aliased PL; binds :HOJE.
QString CondicaoAtrasada();
inline const QString PARAM_HOJE = QStringLiteral("HOJE");

// ---- the monitor of a business area -------------------------------------------

// The status filter of the monitor, in the order of its list.
enum class Filtro
{
    Todas,
    Aberto,
    Andamento,
    Atrasadas,
    Concluidas
};
// "TODAS AS AÇÕES", "ABERTO", "ANDAMENTO", "ATRASADAS", "CONCLUÍDAS".
const QStringList &NomesFiltro();
// The line of the e-mail that tells which actions the list holds.
QString LinhaFiltroEmail(Filtro filtro);
// The same for a plan of another subsystem: the line of "all of them" and the
// end of the others' lines are its own.
QString LinhaFiltroEmail(Filtro filtro, const QString &todas, const QString &fim);

} // namespace PlanoAcao
