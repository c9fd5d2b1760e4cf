#pragma once
// The due-diligence runs of a supplier (lotediligence) and what is done to
// them outside any screen: the checks of a new run, the copy of a model into
// a run (the diagnostics' copy service with the due-diligence mapping), the
// answers given to its controls and the counts of its answers.
//
//   const Diligencias::Checagem c = Diligencias::ChecarNova(nova);
//   if (!c.ok()) { mostrar(c.mensagem); focar(c.campo); return; }
//   const int lote = Diligencias::CriarDiligencia(conexao, nova, idFornecedor, hoje, progresso, &erro);

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

#include "Diagnosticos.h"

class Connection;
class Dataset;

namespace Diligencias {

// STATUS_LOTEDIL: 0 "EM ANÁLISE", 1 "REPROVADO", 2 "APROVADO SEM RESTRIÇÕES",
// 3 "APROVADO COM RESTRIÇÕES"; empty for NULL or any other code.
QString StatusTexto(const QVariant &codigo);

// ---------------------------------------------------------------- the lists

// qryCenario: the supplier's runs by key, with STATUS; writes lotediligence
// by its key with cached updates.
void ConfigurarCenarios(Dataset &qryCenario);
bool AbrirCenarios(Dataset &qryCenario, int idFornecedor);
// qryMaturidade: per run of the supplier, NAORESP (controls at 9) and RESP
// (controls below 9); a run without controls has no row.
bool AbrirRespostas(Dataset &qryMaturidade, int idFornecedor);
// qryAREADIAG: the areas of one run by ORDEM.
bool AbrirAreas(Dataset &qryAREADIAG, int idLote);
// qryITEMDIAG: the controls of one area of a run with DESC_MATURIDADE, by
// ORDEM (a control whose level has no maturidade row is not listed); writes
// itemdiligence by its key with cached updates.
bool AbrirItens(Dataset &qryITEMDIAG, int idLote, int idArea);
// qryControleAberto: the run's controls at 9 with DESC_MATURIDADE, by text;
// writes itemdiligence by its key with cached updates.
bool AbrirNaoRespondidos(Dataset &qryControleAberto, int idLote);

// ---------------------------------------------------------------- a new run

struct NovaDiligencia
{
    int idModelo = 0; // the model chosen in the grid; 0: none
    QString titulo;
    QString respEdicao;
    QString respValidacao;
};

// The checks answer as the diagnostics' do (the same fields, without the
// deadline), so one new-run dialog focuses the field either refuses.
using Campo = Diagnosticos::CampoCenario;
using Checagem = Diagnosticos::ChecagemCenario;

// The checks in order: title, edition responsible, validation responsible
// (blank text counts as empty), then a model chosen.
Checagem ChecarNova(const NovaDiligencia &nova);

// The model -> run mapping: areas into subgrupodiligence (name cut to 60,
// description to 100), controls into itemdiligence (texts without trailing
// blanks, level 9, the model's probability, impact, risk and plan, the
// observation one blank); no tenant or controller columns.
const Diagnosticos::MapaCopia &MapaDiligencia();

// The run row of the supplier (created and edited hoje, status 0, the title
// and the two responsible persons) and the copy of the model, in one
// transaction: a refusal leaves nothing. progresso (may be empty) is told 30,
// 80 and 100. Returns the run's id, or 0 with erro.
int CriarDiligencia(Connection &conexao, const NovaDiligencia &nova, int idFornecedor, const QDate &hoje,
                    const std::function<void(int)> &progresso = {}, QString *erro = nullptr);

// ---------------------------------------------------------------- answers

// A click on an answer box (1..6) of the control idChave: the level, the
// probability and the risk by the model's impact (6: 0 and 0). Any other
// level writes nothing and fails.
bool Responder(Connection &conexao, int idChave, int nivel, QString *erro = nullptr);

// The answer counts of a run: TOTSIM (below 9, so "not applicable" counts as
// answered) and TOTNAO (at 9).
struct Respostas
{
    int sim = 0;
    int nao = 0;
    int total() const { return sim + nao; }
};
Respostas ContarRespostas(Connection &conexao, int idLote);

} // namespace Diligencias
