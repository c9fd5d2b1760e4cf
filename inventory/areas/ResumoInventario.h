#pragma once
// Mapping indicators of the inventory: one statement, read per functional area
// (the functional-area list and its dashboard), per business area (the
// business-area list) and per activity (the activity list).
//
// An activity is expected to fill six 5W2H pillars (1, 2, 4, 5, 6, 7; a pillar
// counts once when one of its mapping rows has a detail that is not blank) and
// six governance tables (a table counts when it holds a row of the activity).
// Attention points: mapping rows with CHK_MD = 1 and the governance rows whose
// flag marks one. Titles under 10 and purposes under 30 characters (trimmed)
// are short; a null one is not.
//
//   Dataset *qryDEP = new Dataset(Servicos::conexao(), this);
//   ConfigurarResumo(*qryDEP, NivelResumo::AreaFuncional);
//   AbrirResumo(*qryDEP, NivelResumo::AreaFuncional, nID_Controlador);
//
// The statement is deterministic (every grouped column is grouped or
// aggregated), so it runs with ONLY_FULL_GROUP_BY on.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

class Connection;
class Dataset;

enum class NivelResumo
{
    AreaFuncional, // :PARAM = the controller; one row per functional area, by NOME_DEP
    AreaNegocio,   // :PARAM = the functional area (ID_DEP); one row per business area, by TITULO_LOTEMAP
    Atividade,     // :PARAM = the business area (ID_LOTEMAP); one row per activity, by ORDEM
};

// The server the statement is written for. Each activity is counted from its
// rows; for the functional-area list, which reads the whole controller, each
// count by activity is one ordered pass over its index, which MariaDB must be
// kept from splitting into one lookup per activity (a statement of its own
// syntax; MySQL needs nothing).
enum class ServidorResumo
{
    MariaDB,
    Outro,
};

// The server behind the connection, as the connection knew it when it
// connected (MariaDB when it cannot tell); sends nothing.
ServidorResumo ServidorResumoDe(const Connection &conexao);

// How the functional-area statement reaches the rows of the controller's
// activities. One ordered pass over each index reads every activity of the
// database, the other controllers' too, and is the fastest when the controller
// holds most of them; a controller with a small share of the database has each
// of its activities' rows looked up by its key instead, so that its list costs
// what its own rows cost. Both give the same figures.
enum class FormaResumo
{
    Passagem, // one pass over every activity's rows, joined to the controller's
    Consulta, // each of the controller's activities looked up by its key
};

// The form for the controller's share of the database's activities: Consulta
// when the other controllers hold more activities than it does. Two counts of
// index entries, its own activities and the others' up to that number
// (Passagem when they cannot be read).
FormaResumo FormaResumoDe(Connection &conexao, int idControlador);

// The summary statement of the level, with its one parameter :PARAM (for
// MariaDB the functional-area statement in the form Passagem begins with SET
// STATEMENT ... FOR). The form matters to the functional-area statement alone.
//
// AreaFuncional: ID_DEP, NOME_DEP, RESP_DEP, DTACAD_DEP, ROPA_DEP, POLITICA_DEP,
//   TOTAL_LOTEMAP and the counters below.
// AreaNegocio: ID_LOTEMAP, TITULO_LOTEMAP, ID_DEP, OBS_LOTEMAP, RESP_LOTEMAP,
//   DTACRI_LOTEMAP and the counters below.
//   Counters: TOTAL_ATIVIDADES, TOTAL_PILARES_PREVISTOS, TOTAL_PILARES_MAPEADOS,
//   TOTAL_PILARES_GOV_PREVISTOS, TOTAL_PILARES_GOV_MAPEADOS,
//   TOTAL_PONTOS_ATENCAO_5W2H, TOTAL_PONTOS_ATENCAO_GOV, TOTAL_TITULO_CURTO,
//   TOTAL_FINALIDADE_CURTA, LOTEMAPS_SEM_ATIVIDADES (never null) and
//   STATUS_MAPEAMENTO: "Não Mapeado" without activities; "Mapeado" when every
//   expected pillar and table is mapped and there is no attention point;
//   "Parcial" when something is mapped; else "Não Mapeado".
// Atividade: ID_PROCESSO, ORDEM, TITULO_PROCESSO, FINALIDADE_PROCESSO,
//   DTACRI_PROCESSO, DTAEDI_PROCESSO, DTAVAL_PROCESSO, TOTAL_PILARES_5W2H_MAPEADOS,
//   TOTAL_PILARES_5W2H_PREVISTOS (6), TOTAL_PONTOS_ATENCAO_5W2H,
//   TOTAL_PILARES_GOV_MAPEADOS, TOTAL_PILARES_GOV_PREVISTOS (6),
//   TOTAL_PONTOS_ATENCAO_GOV, TOTAL_TITULO_CURTO and TOTAL_FINALIDADE_CURTA (0 or
//   1) and STATUS_MAPEAMENTO, where "Mapeado" also asks for no short text.
QString SqlResumoInventario(NivelResumo nivel, ServidorResumo servidor = ServidorResumo::MariaDB,
                            FormaResumo forma = FormaResumo::Passagem);

// The counters of one summary row, whatever the level.
struct ContadoresMapeamento
{
    qint64 pilaresPrevistos = 0;
    qint64 pilaresMapeados = 0;
    qint64 governancaPrevista = 0;
    qint64 governancaMapeada = 0;
    qint64 atencao5W2H = 0;
    qint64 atencaoGovernanca = 0;
    qint64 tituloCurto = 0;
    qint64 finalidadeCurta = 0;
    qint64 areasSemAtividades = 0; // always 0 for an activity
};

// The figures the lists calculate from the counters.
struct IndicadoresMapeamento
{
    qint64 descCurtas = 0;    // DESC_CURTAS: short titles + short purposes
    qint64 totPendencias = 0; // TOTPENDENCIAS: expected + every pending item
    qint64 pendRestantes = 0; // PEND_RETANTES: what is still to do
    // PERCMAP: mapped pillars and tables over TOTPENDENCIAS, "92,31%"; "-" when
    // nothing is mapped.
    QString percMap;
    // PERCMAPGRAFICO: the same percentage as a number; none when PERCMAP is "-".
    std::optional<double> percMapGrafico;
};

IndicadoresMapeamento CalcularIndicadores(const ContadoresMapeamento &c);

// A percentage with two decimals, the Portuguese decimal comma and "%": "100,00%".
QString FormatarPercentual(double valor);

// The counters of the row a dataset over the level's statement is on (or is
// computing calculated fields for).
ContadoresMapeamento ContadoresDe(const Dataset &ds, NivelResumo nivel);

// Gives the dataset the level's statement (for the server behind its
// connection) and the calculated fields DESC_CURTAS,
// TOTPENDENCIAS, PERCMAP and PEND_RETANTES (and PERCMAPGRAFICO for functional
// areas). Read-only: the lists write nothing through it.
void ConfigurarResumo(Dataset &ds, NivelResumo nivel);
// Opens (or re-opens) a configured dataset for the level's parameter; the
// functional-area dataset first takes the form for the controller's share
// (FormaResumoDe).
bool AbrirResumo(Dataset &ds, NivelResumo nivel, int id);

// One summary row as plain values, for the dashboards and reports.
struct LinhaResumo
{
    int id = 0;            // ID_DEP, ID_LOTEMAP or ID_PROCESSO
    QString nome;          // NOME_DEP, TITULO_LOTEMAP or TITULO_PROCESSO
    qint64 totalAreas = 0; // TOTAL_LOTEMAP (functional areas only)
    qint64 totalAtividades = 0;
    QString status;
    ContadoresMapeamento contadores;
    IndicadoresMapeamento indicadores;
};

// Every row of the level's summary; empty with erro set when it cannot be read.
QVector<LinhaResumo> LerResumo(Connection &conexao, NivelResumo nivel, int id, QString *erro = nullptr);
