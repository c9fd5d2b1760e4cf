/*
 * Keeps the steps of an activity's process flow numbered in fluxoprocesso. Each public function
 * does its reads and writes inside one runInTransaction call. The first error goes into a local
 * string, which is copied to the caller's erro only on failure. Deleting and moving both look up
 * the step's activity first. They then read its steps ordered by ORDEM, with ID_FLUXOPROCESSO
 * breaking ties, and rewrite ORDEM only for the steps whose number differs from their place in
 * that list.
 */
#include "PassosFluxo.h"

#include <QList>

#include "Connection.h"

namespace {

// One flow row as read. ORDEM is kept as a QVariant so that a null number stays apart from a
// stored 0.
struct Passo
{
    int id = 0;
    QVariant ordem;
};

// The activity's steps in list order; false on failure.
bool passos(Connection &c, int idProcesso, QList<Passo> *lista, QString *erro)
{
    // The second sort column gives steps that share one ORDEM a fixed order, so renumbering them
    // gives the same result every time.
    const std::optional<SqlRows> linhas =
        c.rows(QStringLiteral("SELECT ID_FLUXOPROCESSO, ORDEM FROM fluxoprocesso WHERE ID_PROCESSO = "
                              ":PROCESSO ORDER BY ORDEM, ID_FLUXOPROCESSO"),
               {{QStringLiteral("PROCESSO"), idProcesso}});
    if (!linhas) {
        *erro = c.lastError();
        return false;
    }
    for (const SqlRow &l : *linhas)
        lista->append({l.value(0).toInt(), l.value(1)});
    return true;
}

bool numera(Connection &c, int idFluxo, int ordem, QString *erro)
{
    if (c.execOne(QStringLiteral("UPDATE fluxoprocesso SET ORDEM = :ORDEM WHERE ID_FLUXOPROCESSO = :ID"),
                  {{QStringLiteral("ORDEM"), ordem}, {QStringLiteral("ID"), idFluxo}}))
        return true;
    *erro = c.lastError();
    return false;
}

// Numbers the steps 1..n in the order of the list, writing only what changes.
bool renumera(Connection &c, const QList<Passo> &lista, QString *erro)
{
    for (int i = 0; i < lista.size(); ++i) {
        const Passo &p = lista.at(i);
        // Example: after the second of four steps is deleted, the numbers 1, 3, 4 remain; the
        // first stays and the other two become 2 and 3, which takes two updates. A null ORDEM is
        // always written.
        if (!p.ordem.isNull() && p.ordem.toInt() == i + 1)
            continue;
        if (!numera(c, p.id, i + 1, erro))
            return false;
    }
    return true;
}

// The activity of a step; 0 and the error when there is no such step.
int atividadeDoPasso(Connection &c, int idFluxo, QString *erro)
{
    const QVariant v =
        c.scalar(QStringLiteral("SELECT ID_PROCESSO FROM fluxoprocesso WHERE ID_FLUXOPROCESSO = :ID"),
                 {{QStringLiteral("ID"), idFluxo}});
    if (!v.isValid() || v.isNull()) {
        *erro = c.lastError().isEmpty() ? textoLinhasAfetadas(0) : c.lastError();
        return 0;
    }
    return v.toInt();
}

} // namespace

int ProximaOrdemFluxo(Connection &conexao, int idProcesso, QString *erro)
{
    const QVariant v = conexao.scalar(
        QStringLiteral("SELECT COALESCE(MAX(ORDEM), 0) + 1 FROM fluxoprocesso WHERE ID_PROCESSO = "
                       ":PROCESSO"),
        {{QStringLiteral("PROCESSO"), idProcesso}});
    if (!v.isValid()) {
        if (erro)
            *erro = conexao.lastError();
        return 1;
    }
    return v.toInt();
}

bool ExcluirPassoFluxo(Connection &conexao, int idFluxo, QString *erro)
{
    // falha collects the error from the helpers and from runInTransaction. A false return from the
    // lambda leaves nothing changed.
    QString falha;
    const bool ok = conexao.runInTransaction(
        [&] {
            const int processo = atividadeDoPasso(conexao, idFluxo, &falha);
            if (processo == 0)
                return false;
            QList<Passo> lista;
            // The delete runs before the list is read, so the deleted step is not among those
            // renumbered. The && chain stops at the first failure.
            return conexao.execOne(QStringLiteral("DELETE FROM fluxoprocesso WHERE ID_FLUXOPROCESSO = :ID"),
                                   {{QStringLiteral("ID"), idFluxo}}) &&
                   passos(conexao, processo, &lista, &falha) && renumera(conexao, lista, &falha);
        },
        &falha);
    if (!ok && erro)
        *erro = falha;
    return ok;
}

bool MoverPassoFluxo(Connection &conexao, int idFluxo, SentidoFluxo sentido, QString *erro)
{
    QString falha;
    const bool ok = conexao.runInTransaction(
        [&] {
            const int processo = atividadeDoPasso(conexao, idFluxo, &falha);
            if (processo == 0)
                return false;
            QList<Passo> lista;
            if (!passos(conexao, processo, &lista, &falha))
                return false;
            // atual stays -1 when the step is not in the list read, and the check below then
            // returns true with nothing moved.
            int atual = -1;
            for (int i = 0; i < lista.size(); ++i)
                if (lista.at(i).id == idFluxo)
                    atual = i;
            // Example: Acima on the step at index 0 gives vizinho -1; Abaixo on the last step
            // gives lista.size(). The check below catches both.
            const int vizinho = sentido == SentidoFluxo::Acima ? atual - 1 : atual + 1;
            if (atual < 0 || vizinho < 0 || vizinho >= lista.size())
                return true; // first up or last down: nothing to move

            const Passo a = lista.at(atual);
            const Passo b = lista.at(vizinho);
            // With two distinct numbers the steps just exchange ORDEM values, and the other steps
            // are untouched. For example, 4 and 7 become 7 and 4.
            if (!a.ordem.isNull() && !b.ordem.isNull() && a.ordem.toInt() != b.ordem.toInt())
                return numera(conexao, a.id, b.ordem.toInt(), &falha) &&
                       numera(conexao, b.id, a.ordem.toInt(), &falha);
            // When a number is null, or both numbers are equal, exchanging them would not show a
            // move. The list order is swapped instead and the whole activity is renumbered 1..n.
            lista.swapItemsAt(atual, vizinho);
            return renumera(conexao, lista, &falha);
        },
        &falha);
    if (!ok && erro)
        *erro = falha;
    return ok;
}
