#include "Servicos.h"

#include "Configuracao.h"
#include "Connection.h"
#include "FuncoesBase.h"
#include "uRepositorio.h"

#include <QPointer>

namespace Servicos {

namespace {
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

void definirConexoes(Connection *organizacao, Connection *central)
{
    g_organizacao = organizacao;
    g_central = central;
}

ConnectionParams parametrosOrganizacao(const QString &banco)
{
    ConnectionParams p;
    p.host = Configuracao::valor(Configuracao::DbHost);
    p.port = Configuracao::valorInt(Configuracao::DbPorta);
    p.socket = Configuracao::valor(Configuracao::DbSocket);
    p.user = Configuracao::valor(Configuracao::DbUsuario);
    p.password = Configuracao::valor(Configuracao::DbSenha);
    p.database = banco.isEmpty() ? Configuracao::valor(Configuracao::DbBanco) : banco;
    return p;
}

ConnectionParams parametrosCentral()
{
    ConnectionParams p = parametrosOrganizacao();
    const QString host = Configuracao::valor(Configuracao::CentralHost);
    if (!host.isEmpty())
        p.host = host;
    const QString porta = Configuracao::valor(Configuracao::CentralPorta);
    if (!porta.isEmpty())
        p.port = porta.toInt();
    // A central server of its own is reached by its own socket (or TCP), never
    // by the organisation server's socket.
    const QString socket = Configuracao::valor(Configuracao::CentralSocket);
    if (!socket.isEmpty() || !host.isEmpty())
        p.socket = socket;
    p.database = Configuracao::valor(Configuracao::CentralBanco);
    return p;
}

} // namespace Servicos

void RegistrarLog(const QString &acao, const QString &detalhe)
{
    if (frmRepositorio)
        frmRepositorio->RegistraLog(nID_Usuario, acao, detalhe);
}
