#pragma once
// The data rules of the organisation's users. A login belongs to one user,
// and every user exists twice: in the organisation's database (the row the
// users window lists, read at login for the level and the rights) and in the
// central directory (the row of the organisation's account that the login is
// looked up by, with its password). The two databases share no transaction:
// a save writes the central row first and the organisation's row second, and
// the next save of the same row finds the central one by its login (see
// TfrmUsuario::gravar).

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
// the organisation's account (cliente) that holds the login being saved (an
// earlier save that stopped half-way wrote it), else on one that holds a login
// an earlier save of this edit sent without knowing whether it was stored
// (loginsEnviados: the e-mail may have been corrected since), else on the one
// that holds loginAnterior (the login when the edit began), else on a new one:
// a retry never makes a second row. hashNovo replaces the password when not empty; a
// new central row without one takes the organisation's stored hash. False
// with the reason in erro when nothing was written, or when that cannot be
// told (textoNaoConfirmado()).
bool GravarLoginCentral(Connection &central, const QVariant &cliente, const Dataset &usuario,
                        const QStringList &loginsEnviados, const QString &loginAnterior,
                        const QString &hashNovo, LoginCentralGravado *gravado, QString *erro);

// Puts back the central row GravarLoginCentral wrote as it was (the row it
// inserted is deleted): the organisation's row was refused. False when the
// central database did not take it; the next save completes it.
bool DesfazerLoginCentral(Connection &central, const LoginCentralGravado &gravado);

// Settles, in one transaction, the central rows of the organisation's account
// (cliente) that the saves of an edit left behind with their outcome unknown
// (at the logins they sent, loginsEnviados) once the edit is dropped: the
// central login is made to match the organisation's row of the user as stored
// (usuario, its columns by name; its login's row kept, or else one of those
// rows), and a row left at a sent login that is not the user's is deleted;
// with no organisation row (a new user that was never stored) every such row
// is deleted. False with the reason in erro when the central database did not
// take it.
bool AcertarLoginCentral(Connection &central, const QVariant &cliente, const QVariantMap &usuario,
                         const QStringList &loginsEnviados, QString *erro);
