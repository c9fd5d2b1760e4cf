#pragma once
// A journey's plan: the copy of the implementation model into it and the
// journey the manager and its windows work on.
//
//   QString erro;
//   if (!CriarProjetoMGI(*conexao, idJornada, &erro))
//       Dialogs::error(QStringLiteral("Erro ao Salvar Programa MGI: ") + erro);

#include <QString>

class Connection;

// The question before a journey or an occurrence of its plan is deleted.
inline const QString kPerguntaExclusaoMGI = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão causará a perda "
    "total das lançamentos vinculadss");

// Copies every row of the model into the journey's plan in one transaction:
// description, detail, stored answer, hours and parent (empty on a phase
// row), statuses and hours done 0. False with erro, and no plan row written,
// when any row is refused or the journey already has a plan.
bool CriarProjetoMGI(Connection &c, int idJornada, QString *erro);
// The plan rows of the journey.
int LinhasDoPlanoMGI(Connection &c, int idJornada);

// The journey the user stands on in the journey list (0 when none): the
// manager, the plan-row windows and the dashboard work on it.
class JornadaAtualMGI
{
public:
    static int id();
    static QString titulo();
    static void definir(int id, const QString &titulo);
    static void limpar() { definir(0, {}); }
};
