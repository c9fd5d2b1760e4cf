#pragma once
// "Mapear": gives an activity the 5W2H mapping and the governance rows its
// business area already uses, appended to what it has, in one transaction
// (all or nothing). There is no undo: the way back is to delete the activity.
//
// What is copied, from the rows of the area (the activity's own included):
// - each distinct pair of pillar and 5W2H item once (an item used in two
//   pillars is copied to both), with the subgroup, detail and attention flag of
//   the first row that mapped it;
// - each distinct legal basis (by description) once, with its detail and
//   complementary law, always marked not confirmed (an attention point);
// - each distinct pair of security measure and detail once, not checked;
// - each distinct processor, international transfer and sharing party (by
//   name) and access group once, with the columns of the first row.
// Where rows are grouped, the values come from the row with the lowest key.
// Risks, principles, rights, flow, evidence, plan items and versions are not
// copied; no audit entry and no plan item is written.

#include <QString>

#include <functional>

class Connection;
class InsercaoIncerta;

struct ResultadoCopiaMapeamento
{
    bool ok = false;
    QString erro;
    int mapeamentos = 0; // 5W2H rows added
    int governanca = 0;  // governance rows added
};

// progresso receives the gauge's steps: 30 before the 5W2H rows, 40, 50, 60,
// 70, 80 and 90 before the legal bases, measures, processors, transfers,
// sharing and access, and 100 at the end. With lote, a copy whose outcome was
// left unknown is looked up first by its first row (InsercaoIncerta): found
// stored, nothing is copied again.
ResultadoCopiaMapeamento CopiarMapeamentoArea(Connection &conexao, int idProcesso,
                                              const std::function<void(int)> &progresso = {},
                                              InsercaoIncerta *lote = nullptr);
