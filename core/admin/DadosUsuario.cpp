/*
 * Writes each user's row in the central directory as the first step of a save, and puts it back or
 * settles it when the second step, the organisation's row, fails or ends with its outcome unknown.
 * GravarLoginCentral returns, in LoginCentralGravado, the key it wrote and the columns as they
 * were. DesfazerLoginCentral uses that record to restore the row or delete it. The caller keeps
 * LoginCentral across saves, so a retry or AcertarLoginCentral works on the same row by its key
 * and never finds one by login. LoginEmUso and LerLoginCentral are the lookups made before an edit
 * and a save.
 */
#include "DadosUsuario.h"

#include "Clock.h"
#include "Connection.h"
#include "Dataset.h"
#include "MenuLateral.h"
#include "Servicos.h"

namespace {

// The columns of the central row that a user's save writes.
const QStringList &colunasCentrais()
{
    // Built once and shared by three uses: the SELECT that snapshots an edited row, the copy kept
    // in LoginCentralGravado::antes for undoing, and AcertarLoginCentral's update, which leaves
    // out the date.
    static const QStringList colunas{QStringLiteral("NOME_USUARIO"),        QStringLiteral("LOGIN_USUARIO"),
                                     QStringLiteral("PSW_USUARIO"),         QStringLiteral("EMAIL_USUARIO"),
                                     QStringLiteral("DTACADASTRO_USUARIO"), QStringLiteral("STATUS_USUARIO"),
                                     QStringLiteral("NIVEL_USUARIO")};
    return colunas;
}

// "A = :A, B = :B" of the columns of valores.
QString atribuicoes(const QVariantMap &valores)
{
    // Keys come in QVariantMap order, so {STATUS_USUARIO, NOME_USUARIO} gives "NOME_USUARIO =
    // :NOME_USUARIO, STATUS_USUARIO = :STATUS_USUARIO". An empty map gives an empty string.
    QStringList sets;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        sets << it.key() + QStringLiteral(" = :") + it.key();
    return sets.join(QStringLiteral(", "));
}

} // namespace

bool LoginEmUso(const QString &login, const QVariant &idUsuario, const QStringList &hashesIncertos)
{
    // Without a main window the login counts as free.
    if (!JanelaPrincipal())
        return false;
    // A null id becomes 0, so for a new user every row with the login counts, unless it is a row
    // with key 0.
    QVariantMap p{{QStringLiteral("PARAM0"), login},
                  {QStringLiteral("PARAM1"), idUsuario.isNull() ? 0 : idUsuario.toInt()}};
    QStringList hashes;
    for (int i = 0; i < hashesIncertos.size(); ++i) {
        hashes << QStringLiteral(":H%1").arg(i);
        p.insert(QStringLiteral("H%1").arg(i), hashesIncertos.at(i));
    }
    // With two uncertain hashes this adds " AND COALESCE(PSW_USUARIO, '') NOT IN (:H0, :H1)".
    // COALESCE keeps a row with a NULL password in the count, since NULL NOT IN (...) is never
    // true.
    const QString naoIncerto = hashes.isEmpty() ? QString()
                                                : QStringLiteral(" AND COALESCE(PSW_USUARIO, '') NOT IN (%1)")
                                                      .arg(hashes.join(QStringLiteral(", ")));
    return Servicos::conexao()
               ->scalar(QStringLiteral("SELECT COUNT(*) FROM usuario WHERE LOGIN_USUARIO = :PARAM0 "
                                       "AND ID_USUARIO <> :PARAM1") +
                            naoIncerto,
                        p)
               .toInt() > 0;
}

bool LerLoginCentral(Connection &central, const QVariant &cliente, const QString &login, QVariant *id,
                     QString *erro)
{
    *id = QVariant();
    // With several rows at the login, the lowest key is taken. No row still returns true, with *id
    // left invalid.
    const std::optional<SqlRow> linha = central.row(
        QStringLiteral("SELECT ID_USUARIO FROM usuario WHERE ID_CLIENTE = :C AND LOGIN_USUARIO = :L "
                       "ORDER BY ID_USUARIO LIMIT 1"),
        {{QStringLiteral("C"), cliente}, {QStringLiteral("L"), login}});
    // An absent optional is a failed query; an empty row is only "not found".
    if (!linha) {
        *erro = central.lastError();
        return false;
    }
    if (!linha->isEmpty())
        *id = linha->value(QStringLiteral("ID_USUARIO"));
    return true;
}

QString TextoLoginEmUso()
{
    return QStringLiteral("ATENÇÃO! \rEste E-mail já é o Login de Acesso de outro usuário");
}

bool GravarLoginCentral(Connection &central, const QVariant &cliente, const Dataset &usuario,
                        const QString &hashNovo, LoginCentral *proprio, LoginCentralGravado *gravado,
                        QString *erro)
{
    *gravado = {};
    const QString login = usuario.value(QStringLiteral("LOGIN_USUARIO")).toString();
    QVariantMap valores{{QStringLiteral("NOME_USUARIO"), usuario.value(QStringLiteral("NOME_USUARIO"))},
                        {QStringLiteral("LOGIN_USUARIO"), login},
                        {QStringLiteral("EMAIL_USUARIO"), usuario.value(QStringLiteral("EMAIL_USUARIO"))},
                        // the central copy's registration date is the day of each save
                        {QStringLiteral("DTACADASTRO_USUARIO"), Clock::today()},
                        {QStringLiteral("STATUS_USUARIO"), usuario.value(QStringLiteral("STATUS_USUARIO"))},
                        {QStringLiteral("NIVEL_USUARIO"), usuario.value(QStringLiteral("NIVEL_USUARIO"))}};
    // An empty hashNovo leaves PSW_USUARIO out of valores, so an update keeps the central
    // password.
    if (!hashNovo.isEmpty())
        valores.insert(QStringLiteral("PSW_USUARIO"), hashNovo);
    // Filled inside the transaction but copied to *gravado only on success, so a failed save
    // leaves *gravado empty.
    LoginCentralGravado feito;
    // Only the row the edit holds, looked up by its key and not found, is inserted.
    SemGemeos regra(central);
    const bool gravou = central.runInTransaction(
        [&] {
            // The same login may belong to other organisations: only this
            // account's rows are looked at. One of them at the login that is
            // not the edit's own is another user's.
            const std::optional<SqlRow> outro = central.row(
                QStringLiteral("SELECT ID_USUARIO FROM usuario WHERE ID_CLIENTE = :C AND LOGIN_USUARIO = :L "
                               "AND ID_USUARIO <> :ID LIMIT 1 FOR UPDATE"),
                {{QStringLiteral("C"), cliente},
                 {QStringLiteral("L"), login},
                 {QStringLiteral("ID"), proprio->id.isValid() ? proprio->id : QVariant(0)}});
            if (!outro)
                return false;
            if (!outro->isEmpty()) {
                // Sets the refusal text as the connection's last error, so it reaches erro when
                // the lambda returns false.
                central.setLastError(TextoLoginEmUso());
                return false;
            }
            SqlRow linha;
            // Only a known key is read. If that row was deleted meanwhile, linha stays empty and
            // the save inserts a new row.
            if (proprio->id.isValid()) {
                const std::optional<SqlRow> lida =
                    central.row(QStringLiteral("SELECT ID_USUARIO, %1 FROM usuario WHERE ID_USUARIO = :ID "
                                               "AND ID_CLIENTE = :C FOR UPDATE")
                                    .arg(colunasCentrais().join(QStringLiteral(", "))),
                                {{QStringLiteral("C"), cliente}, {QStringLiteral("ID"), proprio->id}});
                if (!lida)
                    return false;
                linha = *lida;
            }
            if (!linha.isEmpty()) {
                // The old values are kept before the UPDATE so DesfazerLoginCentral can write them
                // back.
                feito.id = linha.value(QStringLiteral("ID_USUARIO"));
                for (const QString &c : colunasCentrais())
                    feito.antes.insert(c, linha.value(c));
                // ID goes only into the parameters; the SET list comes from valores, so the key is
                // never assigned.
                QVariantMap p = valores;
                const QString sets = atribuicoes(valores);
                p.insert(QStringLiteral("ID"), feito.id);
                return central.execOne(
                    QStringLiteral("UPDATE usuario SET %1 WHERE ID_USUARIO = :ID").arg(sets), p);
            }
            // A new central row always gets a password: the new hash, or the hash the
            // organisation's row holds.
            valores.insert(QStringLiteral("PSW_USUARIO"), hashNovo.isEmpty()
                                                              ? usuario.value(QStringLiteral("PSW_USUARIO"))
                                                              : QVariant(hashNovo));
            valores.insert(QStringLiteral("ID_CLIENTE"), cliente);
            // One key list feeds both joins, so columns and placeholders match, e.g. (A, B) VALUES
            // (:A, :B).
            const QStringList colunas = valores.keys();
            if (!central.exec(
                    QStringLiteral("INSERT INTO usuario (%1) VALUES (:%2)")
                        .arg(colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :"))),
                    valores))
                return false;
            // the key kept before the COMMIT: a lost reply leaves it known
            feito.id = central.lastInsertId();
            feito.inserido = true;
            return true;
        },
        erro);
    if (gravou) {
        *gravado = feito;
        proprio->id = feito.id;
        // The flag is sticky: a later save that only updates does not hide that an earlier save of
        // the edit inserted the row.
        proprio->inserido = proprio->inserido || feito.inserido;
    } else if (central.lastFailure() == Connection::Failure::UnknownOutcome) {
        // the COMMIT's reply lost: the row it wrote may hold what was sent
        proprio->incerto = true;
        // Only the insert path sets feito before the COMMIT, so only then is a new key carried
        // into proprio.
        if (feito.inserido) {
            proprio->id = feito.id;
            proprio->inserido = true;
        }
    }
    return gravou;
}

bool DesfazerLoginCentral(Connection &central, const LoginCentralGravado &gravado)
{
    // Nothing was written, so there is nothing to undo.
    if (!gravado.id.isValid())
        return true;
    if (gravado.inserido)
        return central.execOne(QStringLiteral("DELETE FROM usuario WHERE ID_USUARIO = :ID"),
                               {{QStringLiteral("ID"), gravado.id}});
    // Restores exactly the columns captured in antes, with the key passed only as a parameter.
    QVariantMap p = gravado.antes;
    p.insert(QStringLiteral("ID"), gravado.id);
    return central.execOne(
        QStringLiteral("UPDATE usuario SET %1 WHERE ID_USUARIO = :ID").arg(atribuicoes(gravado.antes)), p);
}

bool AcertarLoginCentral(Connection &central, const QVariant &cliente, const LoginCentral &proprio,
                         const QVariantMap &usuario, QString *erro)
{
    // An edit with no known central row has nothing to settle.
    if (!proprio.id.isValid())
        return true;
    const QVariantMap chave{{QStringLiteral("C"), cliente}, {QStringLiteral("ID"), proprio.id}};
    return central.runInTransaction(
        [&] {
            const std::optional<SqlRow> linha = central.row(
                QStringLiteral("SELECT ID_USUARIO FROM usuario WHERE ID_USUARIO = :ID AND ID_CLIENTE = :C "
                               "FOR UPDATE"),
                chave);
            if (!linha)
                return false;
            // If the row is already gone, there is nothing to fix.
            if (linha->isEmpty())
                return true; // never stored
            // An empty map means the organisation has no such user, so the central row is removed.
            if (usuario.isEmpty())
                return central.execOne(QStringLiteral("DELETE FROM usuario WHERE ID_USUARIO = :ID"),
                                       {{QStringLiteral("ID"), proprio.id}});
            // as the organisation's row holds the user (its registration day is the central one's own)
            QVariantMap valores;
            for (const QString &c : colunasCentrais())
                if (c != QLatin1String("DTACADASTRO_USUARIO"))
                    valores.insert(c, usuario.value(c));
            QVariantMap q = valores;
            q.insert(QStringLiteral("ID"), proprio.id);
            return central.exec(
                QStringLiteral("UPDATE usuario SET %1 WHERE ID_USUARIO = :ID").arg(atribuicoes(valores)), q);
        },
        erro);
}
