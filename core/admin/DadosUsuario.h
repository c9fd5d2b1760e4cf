#pragma once
// The data rules of the organisation's users: a login belongs to one user,
// and every user saved in the organisation's database is mirrored into the
// central directory, in the row of the organisation's account that holds its
// login.

#include <QString>
#include <QVariant>

class Dataset;

// Whether another user of the organisation's database (one whose id is not
// idUsuario) has this login.
bool LoginEmUso(const QString &login, const QVariant &idUsuario);

// Writes the current row of usuario (the organisation's users, just stored)
// into the central directory: a new row for a new user, else the row of this
// organisation's account found by the login the user had when editing began
// (loginAnterior; nothing is written without it). hashNovo replaces the
// stored password when not empty. A failure is shown ("Erro ao Cadastrar Novo
// Usuario no Módulo Gestor: " or "Erro ao Atualizar Usuario no Módulo Gestor: "
// and the reason) and returns false.
bool EspelharUsuarioCentral(Dataset *usuario, bool novo, const QString &loginAnterior,
                            const QString &hashNovo);
