#pragma once
// The data rules of the organisation's users. A login belongs to one user,
// and every user exists twice: in the organisation's database (the row the
// users window lists, read at login for the level and the rights) and in the
// central directory (the row of the organisation's account that the login is
// looked up by, with its password). The two databases share no transaction:
// a save writes the central row first and the organisation's row second, and
// the next save of the same edit finds the central one by the key it holds
// (see TfrmUsuario::gravar).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class Connection;
class Dataset;

// Whether another user of the organisation's database (one whose id is not
// idUsuario) has this login. A new user whose earlier save may have stored
// its row, the outcome unknown, is not another user: that row holds one of
// the password hashes that save sent (hashesIncertos).
bool LoginEmUso(const QString &login, const QVariant &idUsuario, const QStringList &hashesIncertos = {});

// The central row of the user a window edits, known by its key alone (a
// login can be typed by another user meanwhile): read when the edit of a
// stored user begins (LerLoginCentral), or the row a save of the edit
// inserted, its key taken before the COMMIT.
struct LoginCentral
{
    QVariant id;           // invalid: none known (a new user, or a stored one without a central row)
    bool inserido = false; // inserted by a save of this edit
    bool incerto = false;  // a save of this edit wrote it with its outcome unknown
};

// The key of the central row of the organisation's account (cliente) at
// login into *id (invalid when there is none). False with erro when it
// cannot be read.
bool LerLoginCentral(Connection &central, const QVariant &cliente, const QString &login, QVariant *id,
                     QString *erro);

// The text of a login that another user of the organisation already has.
QString TextoLoginEmUso();

// The central row written by the first step of a user's save, as it was
// before: what puts it back when the organisation's row is then refused.
struct LoginCentralGravado
{
    QVariant id;           // the central row written; invalid when none
    bool inserido = false; // inserted by this save
    QVariantMap antes;     // an updated row's columns as they were
};

// The first step of a user's save: the user being saved (usuario, its row in
// edit) written into the central directory in one transaction, on the row of
// the organisation's account (cliente) that the edit holds (proprio->id, when
// it is still there), else on a new one, whose key proprio keeps at once: a
// retry never makes a second row, and never writes a row the edit did not
// read or write. A login another central row of the account has is refused
// (TextoLoginEmUso). hashNovo replaces the password when not empty; a new
// central row without one takes the organisation's stored hash. False with
// the reason in erro when nothing was written, or when that cannot be told
// (textoNaoConfirmado(): proprio->incerto, and proprio->id the row it wrote);
// a refused save changes nothing in proprio.
bool GravarLoginCentral(Connection &central, const QVariant &cliente, const Dataset &usuario,
                        const QString &hashNovo, LoginCentral *proprio, LoginCentralGravado *gravado,
                        QString *erro);

// Puts back the central row GravarLoginCentral wrote as it was (the row it
// inserted is deleted): the organisation's row was refused. False when the
// central database did not take it; the next save completes it.
bool DesfazerLoginCentral(Connection &central, const LoginCentralGravado &gravado);

// Settles, in one transaction, the central row an edit's saves left with
// their outcome unknown (proprio), once the edit is dropped: made to match
// the organisation's row of the user as stored (usuario, its columns by
// name), or deleted when there is none (a new user that was never stored).
// No other row is looked at. False with the reason in erro when the central
// database did not take it.
bool AcertarLoginCentral(Connection &central, const QVariant &cliente, const LoginCentral &proprio,
                         const QVariantMap &usuario, QString *erro);
