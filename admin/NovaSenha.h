#pragma once
// A new password for a login whose password was lost (privanto-admin --reset-password).

#include <QString>

class Connection;

struct ResultadoNovaSenha
{
    bool ok = false;
    QString erro;
    QString senha; // the new password, to be shown once
};

// Gives the login of the organisation whose database is bancoOrganizacao a new
// random password. Its hash goes to the login's central row of that
// organisation and to the organisation's copy of the user, both or neither.
ResultadoNovaSenha NovaSenha(Connection &servidor, const QString &bancoCentral,
                             const QString &bancoOrganizacao, const QString &login);
