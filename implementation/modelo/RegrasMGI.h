#pragma once
// The rules the implementation model and a journey's plan share: the next
// task and action numbers, the count of a task's rows, the deletion of a row
// with the renumbering of its task's actions, the exchange of two actions'
// contents, and the hour sums and shares. Both tables hold the same columns
// under their own tag (CODIGO_SGPD in the model, CODIGO_DETMGI in the plan);
// a plan's rules see only the rows of its journey.
//
//   const TabelaMGI t = TabelaMGI::Modelo();
//   QString erro;
//   const QString codigo = ProximaTarefaMGI(*conexao, t, 1, &erro); // empty: erro says why
//   if (!ExcluirItemMGI(*conexao, t, id, QStringLiteral("101003"), &erro)) ...
//
// Multi-row work runs in one transaction: all of it or nothing.

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <array>

class Connection;

struct TabelaMGI
{
    QString tabela; // "sgpd", "detjornadamgi"
    QString tag;    // "SGPD", "DETMGI"
    int idJornada = 0;

    static TabelaMGI Modelo();
    static TabelaMGI Plano(int idJornada);

    bool plano() const { return tag != QLatin1String("SGPD"); }
    // The column of a field word: coluna("CODIGO") is "CODIGO_SGPD".
    QString coluna(const QString &campo) const { return campo + u'_' + tag; }
    QString chave() const { return QStringLiteral("ID_") + tag; }
    // " AND ID_MGI = :ID_MGI" for a plan, nothing for the model; params() binds it.
    QString restricao() const;
    QVariantMap params(QVariantMap outros = {}) const;
};

// The texts of the rules (also shown by the screens that use them).
extern const QString kMaisTarefasMGI;    // "Não é possível criar mais TAREFAS nesta FASE."
extern const QString kMaisAcoesMGI;      // "Não é possível criar mais AÇÕES nesta TAREFA."
extern const QString kTarefaComAcoesMGI; // "Não é possível excluir um grupo de TAREFAS enquanto ..."

// The code of a new task of the phase: the task after the highest one present
// (gaps are not filled). Empty, with erro, when the phase has task 99 or the
// rows cannot be read.
QString ProximaTarefaMGI(Connection &c, const TabelaMGI &t, int fase, QString *erro);
// The code of a new action of the task (the first three digits): after the
// highest action present, 001 when it has none. Empty, with erro, after 999.
QString ProximaAcaoMGI(Connection &c, const TabelaMGI &t, const QString &prefixoTarefa, QString *erro);
// The rows whose code begins with the task's first three digits (the task row
// and its actions); -1 when they cannot be read.
int LinhasDaTarefaMGI(Connection &c, const TabelaMGI &t, const QString &prefixoTarefa);

// Deletes the row (by its key, still under the code it was shown with) and
// renumbers the remaining actions of its task 001, 002, ... in code order, in
// one transaction. A row deleted or renumbered meanwhile refuses the whole.
bool ExcluirItemMGI(Connection &c, const TabelaMGI &t, int id, const QString &codigo, QString *erro);

// Exchanges the description, the detail, the hours and the stored how-to
// answer of two rows (each by its key and the code it was shown with), in one
// transaction; codes, parents and the rest stay.
bool TrocarConteudoMGI(Connection &c, const TabelaMGI &t, int idA, const QString &codigoA, int idB,
                       const QString &codigoB, QString *erro);

// The planned hours of each phase (index 0 is phase 1); false with erro when
// they cannot be read.
bool HorasPorFaseMGI(Connection &c, const TabelaMGI &t, std::array<qint64, 5> *horas, QString *erro);
// The planned hours of each task of a phase by its first three digits.
QHash<QString, qint64> HorasPorTarefaMGI(Connection &c, const TabelaMGI &t, int fase);

// The share of parte in total as "12%" (a half to the even neighbour: 12.5 gives
// 12, 13.5 gives 14), or "-" when the total is not above 0.
QString PercentualMGI(qint64 parte, qint64 total);
