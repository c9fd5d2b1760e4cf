#pragma once
// The LGPD catalogues of the demonstration organisation: the legal bases of
// articles 7 and 11, the principles of article 6 and the rights of article 18
// (demo/catalogos_lgpd.sql, carried by privanto-admin only).

#include <QString>

class Connection;

struct ResultadoCatalogosDemo
{
    bool ok = false;
    QString erro;
    bool preenchidos = false; // this run filled them
};

// Fills the three catalogues of the organisation database when all three are
// empty, all at once or not at all; a catalogue the organisation has started
// leaves the three as they are. Changes the connection's default database.
ResultadoCatalogosDemo PreencherCatalogosDemo(Connection &servidor, const QString &bancoOrganizacao);
