/*
 * Keeps the two connections that definirConexoes sets, and hands out datasets that look them up
 * through the accessors instead of holding one fixed connection.
 */
#include "Servicos.h"

#include "Connection.h"
#include "Dataset.h"
#include "uRepositorio.h"

#include <QPointer>

namespace Servicos {

namespace {
// A QPointer reads as nullptr once its connection object is destroyed.
QPointer<Connection> g_organizacao;
QPointer<Connection> g_central;
} // namespace

Connection *conexao()
{
    return g_organizacao.data();
}

Connection *conexaoCentral()
{
    return g_central.data();
}

Dataset *novoDataset(QObject *parent)
{
    auto *ds = new Dataset(nullptr, parent);
    ds->followConnection(&conexao);
    return ds;
}

Dataset *novoDatasetCentral(QObject *parent)
{
    auto *ds = new Dataset(nullptr, parent);
    ds->followConnection(&conexaoCentral);
    return ds;
}

void definirConexoes(Connection *organizacao, Connection *central)
{
    g_organizacao = organizacao;
    g_central = central;
}

} // namespace Servicos

bool RegistrarLog(const QString &acao, const QString &detalhe, QString *motivo)
{
    // With no repository object there is nowhere to log, so it reports success.
    return !frmRepositorio || frmRepositorio->Registrar(acao, detalhe, motivo);
}
