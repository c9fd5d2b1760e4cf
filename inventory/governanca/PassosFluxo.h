#pragma once
// The ordered steps of an activity's process flow (fluxoprocesso) as data:
// the number of a new step, deleting a step with the others renumbered, and
// moving a step past its neighbour. Each runs in one transaction and either
// completes or changes nothing; the flow window refreshes its list afterwards.

#include <QString>

class Connection;

// The ORDEM of a new step: one past the last step of the activity (1 for the first).
int ProximaOrdemFluxo(Connection &conexao, int idProcesso, QString *erro = nullptr);

// Deletes the step and numbers the activity's remaining steps 1, 2, 3... in
// their order. False and the error's text when refused (a step another user
// deleted meanwhile included).
bool ExcluirPassoFluxo(Connection &conexao, int idFluxo, QString *erro);

enum class SentidoFluxo
{
    Acima,
    Abaixo
};

// Swaps the step's place with the previous (Acima) or the next (Abaixo) step
// of its activity. The first step moved up, or the last moved down, stays
// where it is. Steps that share one number are numbered 1..n first, so the
// move always shows. False and the error's text when refused.
bool MoverPassoFluxo(Connection &conexao, int idFluxo, SentidoFluxo sentido, QString *erro);
