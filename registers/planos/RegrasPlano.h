#pragma once
// The rules of inventory actions (table planoacaoinventario): the checks of a
// save, the two lateness rules and the statements of the business-area monitor.
// No widgets here: the plan window, the monitor, the action dialog and the
// reports call these.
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

namespace PlanoAcao {

// "A FAZER", "FAZENDO", "CONCLUIDO", in the order the status lists show them.
const QStringList &Situacoes();

// A date box typed as dd/mm/yyyy: empty (no digit), a whole possible date, or
// something else (malformed).
struct DataDigitada
{
    QString texto; // what the box shows
    QDate data;    // set when a whole, possible date was typed
    bool vazia = true;
    bool valida() const { return vazia || data.isValid(); }
    // The value to store: the date, or null when empty.
    QVariant valor() const { return data.isValid() ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate)); }

    static DataDigitada ler(const QString &texto);
    static DataDigitada de(const QVariant &valor);
};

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

// A statement and its parameters.
struct Consulta
{
    QString sql;
    QVariantMap params;
};

// The actions of the area (activity of the controller), with TITULO_PROCESSO,
// TITULO_LOTEMAP and every planoacaoinventario column, filtered by status and,
// when given, by the person (ID_GRUPOAPOIO); by limit date, empty first.
Consulta ConsultaAcoes(int controlador, int area, Filtro filtro, std::optional<int> responsavel,
                       const QDate &hoje);
// The actions of the area whose title or activity title contains the text,
// matched literally (a typed "%" or "_" is just a character), any case.
Consulta ConsultaPalavraChave(int area, const QString &texto);
// One row: TOTPLAN, TOTAFAZER, TOTFAZENDO, TOTCONCLUIDO, TOTATRASADO of the
// area's actions (of the person when given). Every action counts in the total,
// titled or not.
Consulta ConsultaTotais(int controlador, int area, std::optional<int> responsavel, const QDate &hoje);

} // namespace PlanoAcao
