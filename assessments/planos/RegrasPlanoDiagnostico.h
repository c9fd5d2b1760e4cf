#pragma once
// The rules of the action plan of a diagnostic control (the plan columns of
// itemdiagnostico): the responses a run offers, the checks of a save in the
// plan dialog and in the monitor, the monitor's two statements, its criterion
// and e-mail lines, and the delays it shows. No widgets here.
//
// The dialog and the monitor check differently on purpose: the dialog keys
// its checks on the response ("INDEFINIDO" saves as it is), the monitor on the
// status ("ABERTO" saves as it is) and checks the deadline against the start.
// In both an empty start date makes start and deadline today.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include "ConsultasPlano.h"
#include "DataDigitada.h"
#include "RegrasPlano.h"

namespace PlanoDiagnostico {

// "ABERTO", "ANDAMENTO", "CONCLUÍDO", in the order the status lists show them.
const QStringList &Situacoes();

// The response "INDEFINIDO" (acao.ID_ACAO 5): no plan decided yet.
inline constexpr int AcaoIndefinida = 5;

// A response of the radio group: its caption and the ID_ACAO it stores.
struct Resposta
{
    QString nome;
    int acao = 0;
};
// The responses of a run's plan strategy (PLANORESP_LOTEDIAGNOSTICO): 1 offers
// "ACEITAR", "ELIMINAR / RESOLVER" and "INDEFINIDO"; 0, and any other value,
// the five responses.
QList<Resposta> Respostas(int estrategia);

// Where a save is checked.
enum class Regra
{
    Dialogo, // the plan dialog of one control
    Monitor  // the edit panel of the monitor
};

// What the checks read of the plan being saved: the row's status, response
// and person, the dates as typed.
struct PlanoDigitado
{
    QString status;
    int acao = 0; // ID_ACAO, 0 when none
    bool temResponsavel = false;
    DataDigitada inicio;
    DataDigitada limite;
    DataDigitada conclusao;
};

struct ChecagemPlano
{
    QString mensagem; // empty when the plan may be saved
    PlanoAcao::CampoAcao campo = PlanoAcao::CampoAcao::Nenhum;
    bool datasDeHoje = false; // start and deadline are to be stored as today
    bool ok() const { return mensagem.isEmpty(); }
};

// First failure wins: a date box that holds no date; then, unless the
// response is "INDEFINIDO" (dialog) or the status "ABERTO" (monitor): the
// person in charge; an empty start date makes start and deadline today,
// otherwise (monitor) the deadline not before the start; for "CONCLUÍDO" the
// completion date and the completion not before the start. Equal dates pass.
ChecagemPlano ChecarPlano(const PlanoDigitado &plano, Regra regra, const QDate &hoje);

// ---- the monitor ----------------------------------------------------------------

// The filter list "Exibir": PlanoAcao::NomesFiltro() in the order of PlanoAcao::Filtro.
using PlanoAcao::Filtro;

// The counters of a run (one row: TOTAL, ABERTO, ANDAMENTO, ATRASADA,
// CONCLUIDO) over its rated controls (level below 6), of the person when
// given. TOTAL counts the controls that have a status; ATRASADA those not
// "CONCLUÍDO" whose deadline is before hoje.
PlanoAcao::Consulta ConsultaContadores(int lote, std::optional<int> pessoa, const QDate &hoje);
// The listed controls of a run: every itemdiagnostico column, by area and
// ORDEM, with the filter's condition. Without a person only "TODAS AS AÇÕES"
// keeps to rated controls; with one, every entry does and only the person's
// controls are listed.
PlanoAcao::Consulta ConsultaLista(int lote, Filtro filtro, std::optional<int> pessoa, const QDate &hoje);

struct Contadores
{
    int total = 0;
    int aberto = 0;
    int andamento = 0;
    int atrasada = 0;
    int concluido = 0;
    // The counter that goes with a filter entry.
    int doFiltro(Filtro filtro) const;
};

// The criterion line of the printed list: the entry's text and its counter
// with three digits ("TOTAL DE AÇÕES EM ABERTO:   003").
QString LinhaCriterio(Filtro filtro, const Contadores &contadores);
// The line of the e-mail that tells which actions the list holds.
QString LinhaFiltroEmail(Filtro filtro);

// The list's "Atraso": "-" without a start date, with a completion date or
// without a deadline; else 0, or the days from the deadline to hoje when it
// is past.
QString TextoAtrasoLista(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                         const QDate &hoje);
// The printed list's "ATRASO": as the plan reports count it, "-" for a
// control without a deadline.
QString TextoAtrasoRelatorio(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                             const QDate &hoje);

} // namespace PlanoDiagnostico
