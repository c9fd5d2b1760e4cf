#pragma once
// The diagnostic runs of a controller (lotediagnostico) and what is done to
// them outside any screen: the checks of a new run, the copy of a model into a
// run, the answers given to a run's controls and the order of those controls.
// Every statement is the tenant's (ID_LICENCIADO = nID_Licenciado) and runs on
// the connection it is given; a change of more than one row runs in one
// transaction.
//
//   const Diagnosticos::ChecagemCenario c = Diagnosticos::ChecarNovoCenario(novo, Clock::today());
//   if (!c.ok()) { mostrar(c.mensagem); focar(c.campo); return; }
//   const int cenario = Diagnosticos::CriarCenario(conexao, novo, nID_Controlador, progresso, &erro);

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>

#include "OrdemExibicao.h"

class Connection;
class InsercaoIncerta;
class Dataset;

namespace Diagnosticos {

// ---------------------------------------------------------------- the lists

// qryCenario: every column of the controller's runs by ID_LOTEDIAGNOSTICO with
// TOTALRESP (respondents), TOTATRASADO (respondents still answering past their
// deadline, before hoje) and TOTCONCLUIDO (respondents finalised), and the
// calculated STATUS ("CONCLUÍDO" when OK_LOTEDIAGNOSTICO is 1, else "ABERTO").
// Writes lotediagnostico by its key with cached updates.
void ConfigurarCenarios(Dataset &qryCenario);
bool AbrirCenarios(Dataset &qryCenario, int idControlador, const QDate &hoje);
// qryMaturidade: per run of the controller, NAORESP (items at level 9) and
// RESP (items below 9); a run without items has no row.
bool AbrirMaturidade(Dataset &qryMaturidade, int idControlador);
// qryStatusAcao: per run of the controller, over its items below level 6:
// TOTALACAO, NAOAPLICAVEL, NAORESPONDIDO, ABERTO, ANDAMENTO, ATRASADA (not
// "CONCLUÍDO" and past FIMACAO_DIAGNOSTICO before hoje), CONCLUIDO.
bool AbrirStatusAcao(Dataset &qryStatusAcao, int idControlador, const QDate &hoje);
// qryAREADIAG: the areas of one run by ORDEM.
bool AbrirAreasCenario(Dataset &qryAREADIAG, int idCenario);

// The width of the answered part of the 200-pixel bar of a run:
// Trunc(resp x 200 / (naoResp + resp)), 0 for a run without counted items.
int LarguraBarraRespostas(int resp, int naoResp);

// ---------------------------------------------------------------- a new run

// What the new-run dialog holds when "Salvar" is pressed.
struct NovoCenario
{
    int idModelo = 0; // the model chosen in the grid; 0: none
    QString titulo;
    QString respEdicao;
    QString respValidacao;
    QString dataLimite;     // as typed, dd/mm/yyyy
    bool gerarPlano = true; // "Gerar Plano de Ação?" SIM
};

// The field a failed check puts the focus on.
enum class CampoCenario
{
    Nenhum,
    Titulo,
    RespEdicao,
    RespValidacao,
    DataLimite,
    Modelo
};

struct ChecagemCenario
{
    QString mensagem; // empty when the run may be created
    CampoCenario campo = CampoCenario::Nenhum;
    bool ok() const { return mensagem.isEmpty(); }
};

// The checks in order: title, responsible for the edition, responsible for the
// validation (blank text counts as empty), a whole and possible deadline, not
// before hoje (hoje itself is accepted), and a model chosen.
ChecagemCenario ChecarNovoCenario(const NovoCenario &novo, const QDate &hoje);

// ---------------------------------------------------------------- the copy

// Where a model is copied to: one statement per level, each an INSERT ... SELECT
// of the destination columns from the source rows. Source expressions may use
// :CENARIO (the new run), :MODELO, :CONTROLADOR and :LIC. The diagnostic runs
// use MapaDiagnostico(); the supplier due diligence copies its own models into
// its own run tables with another mapping through the same service.
struct NivelCopia
{
    QString destino;                            // table written
    QString origem;                             // table read
    QString filtro;                             // WHERE of the source rows
    QString ordem;                              // ORDER BY of the source rows
    QList<std::pair<QString, QString>> colunas; // destination column, source expression
};

struct MapaCopia
{
    QString tabelaCenario; // the run table; its auto-increment key is the new run
    QString modelo;        // SELECT of the model's row by :MODELO and :LIC, read before the copy
    QList<NivelCopia> niveis;
};

// The levels of a copy read from the model :MODELO of the tenant :LIC, in
// the model's order, into destino (the kind gives the columns): its areas
// (grupomaturidade) and its controls (itemmaturidade).
NivelCopia AreasDoModelo(const QString &destino);
NivelCopia ControlesDoModelo(const QString &destino);
// A model text column without its trailing blanks (spaces, tabs, line
// breaks), as a source expression of a copy.
QString SemBrancosFinais(const QString &coluna);

// The model -> run mapping of the maturity diagnostics: areas into
// subgrupodiagnostico (description cut to 100), controls into itemdiagnostico
// (texts without trailing blanks, level 9, response 5, no status, the model's
// probability, impact, risk, article and plan).
const MapaCopia &MapaDiagnostico();

// The run row (column -> value, into mapa.tabelaCenario), then each level of the
// mapping, all in one transaction: a refusal leaves nothing. progresso (may be
// empty) is told each step as it starts: 30 for the first level, 80 for the
// second, 100 when done. Returns the new run's id, or 0 with erro.
int CopiarModelo(Connection &conexao, const MapaCopia &mapa, int idModelo, int idControlador,
                 const QVariantMap &linhaCenario, const std::function<void(int)> &progresso = {},
                 QString *erro = nullptr);

// A new diagnostic run of the model novo.idModelo for the controller: the run
// row (created and edited today, the deadline, the plan choice, the model and
// its response strategy) and the copy of the model, in one transaction.
// Checks nothing of ChecarNovoCenario. Returns the run's id, or 0 with erro.
int CriarCenario(Connection &conexao, const NovoCenario &novo, int idControlador, const QDate &hoje,
                 const std::function<void(int)> &progresso = {}, QString *erro = nullptr);

// Deletes a run of the controller (its areas, items, respondents, answers and
// evidence go with it by the schema's keys). False with erro when it is not there.
bool ExcluirCenario(Connection &conexao, int idCenario, int idControlador, QString *erro = nullptr);

// ---------------------------------------------------------------- answers

// The response factor of an acao row of the tenant; 1 when there is no such row.
double FatorAcao(Connection &conexao, const QVariant &idAcao);

// Records the consultant's answer nivel (1..6) on the run item idChave: the
// level, the probability, the risk (with the item's impact) and the residual
// risk (with its response's factor, 1 without an acao row), as
// Pontuacao::pontuarResposta. Any other level writes nothing and fails.
bool Responder(Connection &conexao, int idChave, int nivel, QString *erro = nullptr);

// The answered-items gauge of a run: items below level 9 and all items.
struct Progresso
{
    int respondidos = 0;
    int total = 0;
};
Progresso ProgressoCenario(Connection &conexao, int idCenario);

// The controls of one area of a run, kept 1..n in ORDEM.
EscopoOrdem EscopoItens(int idCenario, int idArea);

// qryITEMDIAG: every column of the controls of one area of a run with
// DESC_MATURIDADE, by ORDEM; writes itemdiagnostico by its key with cached updates.
void ConfigurarItens(Dataset &qryITEMDIAG);
bool AbrirItens(Dataset &qryITEMDIAG, int idCenario, int idArea);

// Removes the control (when excluir) and numbers the area's controls 1..n, in
// one transaction; its respondents' answers and evidence go with it.
bool RemoverControle(Connection &conexao, int idCenario, int idArea, int idChave, bool excluir,
                     QString *erro = nullptr);

// ---------------------------------------------------------------- item tools

// qryControleAberto: every column of the run's controls at level 9, by area and
// ORDEM; writes itemdiagnostico by its key with cached updates.
void ConfigurarNaoRespondidos(Dataset &qryControleAberto);
bool AbrirNaoRespondidos(Dataset &qryControleAberto, int idCenario);

// An answer picked in a control's detail (the row of ds being edited): at level
// 9 the plan starts over (no deadline, completion or person in charge, response
// 5, "ABERTO"; the start date stays); the risk is the stored probability times
// the impact, the residual that risk times the response's factor (1 without an
// acao row). The probability is left as it is, with two exceptions that follow
// the answer panels (Pontuacao::pontuarResposta): level 6 gives probability,
// risk and residual 0, and a level 1 to 5 on a control without a probability
// of 1 to 5 (a model built in the program's editor gives none) takes 6 - level.
void FigurasDoDetalhe(Connection &conexao, Dataset &ds);
// An answer picked in the list of unanswered controls: the risk is the stored
// probability times the impact and the residual is left alone, with the two
// exceptions of FigurasDoDetalhe (then the residual is written too).
void FigurasDaLista(Connection &conexao, Dataset &ds);
// The risk of a row being edited: the stored probability times the impact.
void RiscoDoControle(Dataset &ds);

// The values a control typed into an area of a run starts with: level 1,
// "ABERTO", response 5, probability 5, impact 4, the run's controller, the
// area's model, the next ORDEM of the area and ID_ITEMDIAGNOSTICO one above the
// last row's. Nothing and erro when the area is not one of the run's.
std::optional<QVariantMap> NovoControle(Connection &conexao, int idCenario, int idArea,
                                        QString *erro = nullptr);

// Copies the model control idOrigem (itemmaturidade) to the end of an area of a
// run, unanswered (level 9, response 5, "ABERTO"): question, explanation,
// suggestion, article, probability, impact, risk and plan; stored at once.
// Returns the new key, or 0 with erro.
int ImportarControle(Connection &conexao, int idOrigem, int idCenario, int idArea, QString *erro = nullptr,
                     InsercaoIncerta *lote = nullptr);

// The evidence rows of a control (evdiagnostico by ID_CHAVEDIAGNOSTICO);
// writes evdiagnostico by its key with cached updates.
void ConfigurarEvidencias(Dataset &qryEvidencias);
bool AbrirEvidencias(Dataset &qryEvidencias, int idChave);
int ContarEvidencias(Connection &conexao, int idChave);

// The respondents' answers to a control: NME_GRUPOAPOIO, DESC_MATURIDADE and
// OBS_RESPDIANOSTICO of each respdiagnostico row.
bool AbrirRespostasRespondentes(Dataset &qryRespondentes, int idChave);

} // namespace Diagnosticos
