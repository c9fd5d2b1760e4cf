/*
 * Builds ConnectionParams from the deployment settings. organizacao reads the organisation
 * server's settings, and central prefers the central ones, taking the organisation's field by
 * field where a central one is empty. Both pass through socketPrimeiro last, so a socket setting
 * wins over any host. erroConfiguracao checks both host lists with serverList before anything
 * connects.
 */
#include "ParametrosConexao.h"

#include "Configuracao.h"

namespace {
// The client library takes the socket only for the host "localhost": a socket
// set is the way to the server, whatever the host setting says.
void socketPrimeiro(ConnectionParams &p)
{
    if (!p.socket.isEmpty())
        p.host = QStringLiteral("localhost");
}
} // namespace

ConnectionParams ParametrosConexao::central()
{
    ConnectionParams p;
    p.host = Configuracao::valor(Configuracao::CentralHost);
    if (p.host.isEmpty())
        p.host = Configuracao::valor(Configuracao::DbHost);
    const QString porta = Configuracao::valor(Configuracao::CentralPorta);
    // An empty central port takes the organisation port, while a central port that is set is read
    // as given.
    p.port = porta.isEmpty() ? Configuracao::valorInt(Configuracao::DbPorta) : porta.toInt();
    p.socket = Configuracao::valor(Configuracao::CentralSocket);
    // The organisation socket is borrowed only when no central host is set, so a central server
    // named on its own is never replaced by the organisation's local socket.
    if (p.socket.isEmpty() && Configuracao::valor(Configuracao::CentralHost).isEmpty())
        p.socket = Configuracao::valor(Configuracao::DbSocket);
    p.user = Configuracao::valor(Configuracao::DbUsuario);
    p.password = Configuracao::valor(Configuracao::DbSenha);
    p.database = Configuracao::valor(Configuracao::CentralBanco);
    socketPrimeiro(p);
    return p;
}

ConnectionParams ParametrosConexao::organizacao(const QString &banco)
{
    ConnectionParams p;
    p.host = Configuracao::valor(Configuracao::DbHost);
    p.port = Configuracao::valorInt(Configuracao::DbPorta);
    p.socket = Configuracao::valor(Configuracao::DbSocket);
    p.user = Configuracao::valor(Configuracao::DbUsuario);
    p.password = Configuracao::valor(Configuracao::DbSenha);
    p.database = banco.isEmpty() ? Configuracao::valor(Configuracao::DbBanco) : banco;
    socketPrimeiro(p);
    return p;
}

QString ParametrosConexao::erroConfiguracao()
{
    for (const Configuracao::Chave *chave : {&Configuracao::DbHost, &Configuracao::CentralHost}) {
        QString erro;
        // 3306 only fills entries without a port. An entry's own port is still checked, and an
        // empty setting passes because serverList gives it one default server.
        if (serverList(Configuracao::valor(*chave), 3306, &erro).isEmpty())
            return QStringLiteral("Erro: a configuração %1 (variável %2, arquivo %3) não pode ser usada: %4")
                .arg(QLatin1String(chave->ini), QLatin1String(chave->env), Configuracao::arquivo(), erro);
    }
    return {};
}
