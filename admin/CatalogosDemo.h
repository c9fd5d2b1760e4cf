#pragma once
// The catalogues of the demonstration organisation: the LGPD's legal bases,
// principles and rights, 5W2H classifications and items of every pillar, risks
// with their security measures, access types, transfer guarantees and a
// demonstration controller (demo/catalogos_lgpd.sql, carried by privanto-admin only).

#include <QString>

class Connection;

struct ResultadoCatalogosDemo
{
    bool ok = false;
    QString erro;
    bool preenchidos = false; // this run filled them
};

// Fills the organisation database's catalogues section by section, in one
// transaction: a section runs only when every table it fills is empty, so a
// catalogue the organisation has started is left as it is (the legal bases,
// principles and rights go together). Changes the connection's default database.
ResultadoCatalogosDemo PreencherCatalogosDemo(Connection &servidor, const QString &bancoOrganizacao);
