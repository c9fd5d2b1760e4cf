#pragma once
// Databases for one test program: a central and an organisation database named
// after a prefix, provisioned with the program's own code. The caller drops them.

#include "Provisionamento.h"
#include "TestDb.h"

inline ResultadoProvisao ProvisionaTeste(Connection &servidor, PedidoProvisao &pedido, const QString &prefixo)
{
    const QString base = TestDb::createDatabase(prefixo);
    TestDb::dropDatabase(base);
    pedido.bancoCentral = base + QStringLiteral("_c");
    pedido.bancoOrganizacao = base + QStringLiteral("_o");
    return Provisionar(servidor, pedido);
}
