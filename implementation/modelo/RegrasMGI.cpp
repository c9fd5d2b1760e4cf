/*
 * Builds the SQL of the shared MGI rules over either table. TabelaMGI supplies the table name, the
 * tagged column and key names, and, for a plan, the journey clause that every statement appends
 * and binds through params(). Codes are read as text: the first digit is the phase, the next two
 * the task and the last three the action. So LIKE on a prefix selects a phase or a task, and LEFT
 * of 1 or 3 groups by them. Multi-row changes run inside runInTransaction, with a lambda that
 * returns false at the first failed statement.
 */
#include "RegrasMGI.h"

#include "CodigoMGI.h"
#include "Connection.h"
#include "GraficoDados.h"
#include "SqlText.h"

#include <QList>

const QString kMaisTarefasMGI = QStringLiteral("Não é possível criar mais TAREFAS nesta FASE.");
const QString kMaisAcoesMGI = QStringLiteral("Não é possível criar mais AÇÕES nesta TAREFA.");
const QString kTarefaComAcoesMGI =
    QStringLiteral("Não é possível excluir um grupo de TAREFAS enquanto existir AÇÕES vinculadas.");

TabelaMGI TabelaMGI::Modelo()
{
    // An idJornada of 0 and the tag SGPD make plano() false, so restricao() and params() add
    // nothing for the model.
    return {QStringLiteral("sgpd"), QStringLiteral("SGPD"), 0};
}

TabelaMGI TabelaMGI::Plano(int idJornada)
{
    return {QStringLiteral("detjornadamgi"), QStringLiteral("DETMGI"), idJornada};
}

QString TabelaMGI::restricao() const
{
    return plano() ? QStringLiteral(" AND ID_MGI = :ID_MGI") : QString();
}

QVariantMap TabelaMGI::params(QVariantMap outros) const
{
    // ID_MGI is added only in the case where restricao() puts :ID_MGI into the text, so the clause
    // and its value always come together.
    if (plano())
        outros.insert(QStringLiteral("ID_MGI"), idJornada);
    return outros;
}

namespace {

// The highest code that begins with the prefix; empty when none, nullopt on failure.
std::optional<QString> ultimoCodigo(Connection &c, const TabelaMGI &t, const QString &prefixo)
{
    // The prefix goes through escapeLike and gets a trailing %, so the LIKE matches codes
    // beginning with it. No match makes MAX NULL, returned as an empty string, while an invalid
    // result is taken as a failed read.
    const QVariant v = c.scalar(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 LIKE :PARAM%3")
                                    .arg(t.coluna(QStringLiteral("CODIGO")), t.tabela, t.restricao()),
                                t.params({{QStringLiteral("PARAM"), escapeLike(prefixo) + u'%'}}));
    if (!v.isValid())
        return std::nullopt;
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QString ProximaTarefaMGI(Connection &c, const TabelaMGI &t, int fase, QString *erro)
{
    const auto ultimo = ultimoCodigo(c, t, QString::number(fase));
    if (!ultimo) {
        *erro = c.lastError();
        return {};
    }
    // Digits 2 and 3 of the highest code in the phase give its task, whether that code is a task
    // or an action row. A highest of 103005 gives 3, so task 4; an empty result gives 0, so task
    // 1.
    const int proxima = ultimo->mid(1, 2).toInt() + 1;
    if (proxima > CodigoMGI::MaiorTarefa) {
        *erro = kMaisTarefasMGI;
        return {};
    }
    return CodigoMGI::DaTarefa(fase, proxima).texto();
}

QString ProximaAcaoMGI(Connection &c, const TabelaMGI &t, const QString &prefixoTarefa, QString *erro)
{
    const auto ultimo = ultimoCodigo(c, t, prefixoTarefa);
    if (!ultimo) {
        *erro = c.lastError();
        return {};
    }
    // Digits 4 to 6 of the highest code under the task: 103005 gives 5, so action 6. The task row
    // 103000 alone, or no row at all, gives action 1.
    const int proxima = ultimo->mid(3, 3).toInt() + 1;
    if (proxima > CodigoMGI::MaiorAcao) {
        *erro = kMaisAcoesMGI;
        return {};
    }
    const CodigoMGI tarefa(prefixoTarefa + QStringLiteral("000"));
    return CodigoMGI::DaAcao(tarefa.numeroFase(), tarefa.numeroTarefa(), proxima).texto();
}

int LinhasDaTarefaMGI(Connection &c, const TabelaMGI &t, const QString &prefixoTarefa)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %2 WHERE %1 LIKE :PARAM%3")
                                    .arg(t.coluna(QStringLiteral("CODIGO")), t.tabela, t.restricao()),
                                t.params({{QStringLiteral("PARAM"), escapeLike(prefixoTarefa) + u'%'}}));
    // The count includes the task row itself, so a task with no actions counts 1.
    return v.isValid() ? v.toInt() : -1;
}

bool ExcluirItemMGI(Connection &c, const TabelaMGI &t, int id, const QString &codigo, QString *erro)
{
    const QString colCodigo = t.coluna(QStringLiteral("CODIGO"));
    // Renumbering works on the task of the deleted code, whether the deleted row is the task row
    // or one of its actions.
    const QString prefixo = CodigoMGI(codigo).prefixoTarefa();
    return c.runInTransaction(
        [&] {
            if (!c.execOne(QStringLiteral("DELETE FROM %1 WHERE %2 = :ID AND %3 = :COD%4")
                               .arg(t.tabela, t.chave(), colCodigo, t.restricao()),
                           t.params({{QStringLiteral("ID"), id}, {QStringLiteral("COD"), codigo}})))
                return false;
            // The remaining actions of the task take 001, 002, ... in code order;
            // ascending, each new code is free when it is written.
            const auto linhas =
                c.rows(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 LIKE :PARAM%4 ORDER BY %2")
                           .arg(t.chave(), colCodigo, t.tabela, t.restricao()),
                       t.params({{QStringLiteral("PARAM"), escapeLike(prefixo) + u'%'}}));
            if (!linhas)
                return false;
            int numero = 0;
            for (const SqlRow &l : *linhas) {
                const CodigoMGI atual(l.value(1).toString());
                // The task row, or any code that is not an action, keeps its code and takes no
                // number.
                if (!atual.acao())
                    continue;
                const QString novo =
                    CodigoMGI::DaAcao(atual.numeroFase(), atual.numeroTarefa(), ++numero).texto();
                // Actions already in place are not written. After deleting 101002 from
                // 101001–101003, 101001 stays and only 101003 becomes 101002.
                if (novo == atual.texto())
                    continue;
                // The update matches the old code too, so a row whose code changed after the read
                // is not overwritten.
                if (!c.execOne(QStringLiteral("UPDATE %1 SET %2 = :NOVO WHERE %3 = :ID AND %2 = :COD%4")
                                   .arg(t.tabela, colCodigo, t.chave(), t.restricao()),
                               t.params({{QStringLiteral("NOVO"), novo},
                                         {QStringLiteral("ID"), l.value(0)},
                                         {QStringLiteral("COD"), atual.texto()}})))
                    return false;
            }
            return true;
        },
        erro);
}

bool TrocarConteudoMGI(Connection &c, const TabelaMGI &t, int idA, const QString &codigoA, int idB,
                       const QString &codigoB, QString *erro)
{
    const QStringList campos{t.coluna(QStringLiteral("DESC")), t.coluna(QStringLiteral("DETALHE")),
                             t.coluna(QStringLiteral("HORAS")), t.coluna(QStringLiteral("RELATORIO"))};
    const QString colCodigo = t.coluna(QStringLiteral("CODIGO"));
    return c.runInTransaction(
        [&] {
            auto ler = [&](int id, const QString &codigo) {
                // FOR UPDATE locks both rows until the transaction ends, so neither can change
                // between this read and the writes below.
                return c.row(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID AND %4 = :COD%5 FOR UPDATE")
                                 .arg(campos.join(QStringLiteral(", ")), t.tabela, t.chave(), colCodigo,
                                      t.restricao()),
                             t.params({{QStringLiteral("ID"), id}, {QStringLiteral("COD"), codigo}}));
            };
            const auto a = ler(idA, codigoA);
            const auto b = ler(idB, codigoB);
            if (!a || !b)
                return false;
            // An empty row means no row matched that key and code; the zero-rows-affected text
            // becomes the error before the transaction is abandoned.
            if (a->isEmpty() || b->isEmpty()) {
                c.setLastError(textoLinhasAfetadas(0));
                return false;
            }
            QStringList atribuicoes;
            for (const QString &campo : campos)
                atribuicoes << QStringLiteral("%1 = :%1").arg(campo);
            auto gravar = [&](int id, const QString &codigo, const SqlRow &valores) {
                QVariantMap p{{QStringLiteral("ID"), id}, {QStringLiteral("COD"), codigo}};
                for (int i = 0; i < campos.size(); ++i)
                    p.insert(campos.at(i), valores.value(i));
                return c.execOne(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :ID AND %4 = :COD%5")
                                     .arg(t.tabela, atribuicoes.join(QStringLiteral(", ")), t.chave(),
                                          colCodigo, t.restricao()),
                                 t.params(p));
            };
            // A takes B's values, then B takes A's; both were read before either write. A failed
            // first write skips the second.
            return gravar(idA, codigoA, *b) && gravar(idB, codigoB, *a);
        },
        erro);
}

bool HorasPorFaseMGI(Connection &c, const TabelaMGI &t, std::array<qint64, 5> *horas, QString *erro)
{
    // The array is zeroed first, so a phase with no rows, or a failed read, is left at 0.
    horas->fill(0);
    const QString colCodigo = t.coluna(QStringLiteral("CODIGO"));
    // WHERE 1 = 1 gives the plan's leading AND something to attach to. Rows group by the code's
    // first digit, the phase; a phase whose hours are all NULL sums to 0.
    const auto linhas = c.rows(
        QStringLiteral("SELECT LEFT(%1, 1), COALESCE(SUM(%2), 0) FROM %3 WHERE 1 = 1%4 GROUP BY LEFT(%1, 1)")
            .arg(colCodigo, t.coluna(QStringLiteral("HORAS")), t.tabela, t.restricao()),
        t.params());
    if (!linhas) {
        if (erro)
            *erro = c.lastError();
        return false;
    }
    for (const SqlRow &l : *linhas) {
        const int fase = l.value(0).toString().toInt();
        // A first character that is not a phase from 1 to FasesMGI is left out.
        if (fase >= 1 && fase <= FasesMGI)
            (*horas)[fase - 1] = l.value(1).toLongLong();
    }
    return true;
}

QHash<QString, qint64> HorasPorTarefaMGI(Connection &c, const TabelaMGI &t, int fase)
{
    QHash<QString, qint64> horas;
    const QString colCodigo = t.coluna(QStringLiteral("CODIGO"));
    // The key is the first three digits, 103 for task 3 of phase 1, and each sum covers the task
    // row and its actions. A failed read gives an empty hash with no error.
    const auto linhas = c.rows(
        QStringLiteral(
            "SELECT LEFT(%1, 3), COALESCE(SUM(%2), 0) FROM %3 WHERE %1 LIKE :PARAM%4 GROUP BY LEFT(%1, 3)")
            .arg(colCodigo, t.coluna(QStringLiteral("HORAS")), t.tabela, t.restricao()),
        t.params({{QStringLiteral("PARAM"), QString::number(fase) + u'%'}}));
    if (linhas)
        for (const SqlRow &l : *linhas)
            horas.insert(l.value(0).toString(), l.value(1).toLongLong());
    return horas;
}

QString PercentualMGI(qint64 parte, qint64 total)
{
    if (total <= 0)
        return QStringLiteral("-");
    return QString::number(percentualPar(parte, total)) + u'%';
}
