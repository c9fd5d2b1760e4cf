// privanto-admin: creates the central directory database and an organisation
// database with its first global administrator on a database server; fills the
// demonstration organisation's catalogues; gives a login a new password; makes
// the release signing keys and signs release files.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <optional>

#include "Assinatura.h"
#include "CatalogosDemo.h"
#include "Connection.h"
#include "CorreioDemo.h"
#include "NovaSenha.h"
#include "Provisionamento.h"
#include "SqlText.h"

namespace {
void say(const QString &text)
{
    std::fprintf(stdout, "%s\n", qPrintable(text));
}
// Errors go to stderr with the program's name in front, which keeps them apart from the passwords
// and keys that say prints on stdout.
void complain(const QString &text)
{
    std::fprintf(stderr, "privanto-admin: %s\n", qPrintable(text));
}
// Writes a file that only its owner may read.
bool writePrivate(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // NewOnly makes the open fail if the file already exists, so an existing key is never
    // overwritten.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // Permissions are narrowed right after the file is created and before any key byte is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write or a failed flush counts as failure.
    return f.write(text) == text.size() && f.flush();
}

int newKeys(const QString &prefix)
{
    // The pair is generated before the existence checks, but nothing is written unless neither
    // file exists.
    const Assinatura::ParDeChaves par = Assinatura::gerarChaves();
    const QString secret = prefix + QStringLiteral(".key");
    const QString pub = prefix + QStringLiteral(".pub");
    if (QFile::exists(secret) || QFile::exists(pub)) {
        complain(QStringLiteral("%1 ou %2 já existe; nada foi gravado").arg(secret, pub));
        return 1;
    }
    // The secret key is written first, through writePrivate, with a trailing newline. Readers take
    // its first line trimmed, as signFile does.
    if (!writePrivate(secret, par.secreta + '\n')) {
        complain(QStringLiteral("não foi possível gravar %1").arg(secret));
        return 1;
    }
    QFile f(pub);
    // The public key goes to an ordinary file. The write must return the key's size plus one for
    // the newline.
    if (!f.open(QIODevice::WriteOnly) || f.write(par.publica + '\n') != par.publica.size() + 1) {
        complain(QStringLiteral("não foi possível gravar %1").arg(pub));
        return 1;
    }
    // Only the public key is printed, so it can be copied into the setting named; the secret key
    // never reaches the output.
    say(QStringLiteral("Chave pública (atualizacao/chave_publica): %1")
            .arg(QString::fromLatin1(par.publica)));
    return 0;
}

int signFile(const QString &path, const QString &keyFile)
{
    QFile key(keyFile);
    if (!key.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("não foi possível ler %1").arg(keyFile));
        // Unreadable inputs exit with 2, while a failed write of the signature exits with 1.
        return 2;
    }
    // Only the first line of the key file is used, with surrounding whitespace removed.
    QByteArray secret = key.readLine().trimmed();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("não foi possível ler %1").arg(path));
        return 2;
    }
    QString error;
    const QByteArray signature = Assinatura::assinar(file.readAll(), secret, &error);
    // The key bytes held in this buffer are overwritten as soon as signing ends, whether or not it
    // succeeded.
    secret.fill('\0');
    // An empty signature is taken as failure, with the reason in error.
    if (signature.isEmpty()) {
        complain(error);
        return 2;
    }
    // QSaveFile writes to a temporary file and replaces <path>.sig only on commit, so a failed run
    // leaves any earlier signature in place.
    QSaveFile out(path + QStringLiteral(".sig"));
    if (!out.open(QIODevice::WriteOnly) || out.write(signature + '\n') != signature.size() + 1 ||
        !out.commit()) {
        complain(QStringLiteral("não foi possível gravar %1.sig").arg(path));
        return 1;
    }
    say(QStringLiteral("Assinatura gravada em %1.sig").arg(path));
    return 0;
}

// The command line, one option a member.
struct Options
{
    // The server options take their defaults from the PRIVANTO_DB_* environment variables, falling
    // back to the literal given. A value on the command line overrides both.
    const QCommandLineOption host{QStringLiteral("host"), QStringLiteral("Servidor (padrão 127.0.0.1)."),
                                  QStringLiteral("host"),
                                  qEnvironmentVariable("PRIVANTO_DB_HOST", QStringLiteral("127.0.0.1"))};
    const QCommandLineOption port{QStringLiteral("port"), QStringLiteral("Porta (padrão 3306)."),
                                  QStringLiteral("porta"),
                                  qEnvironmentVariable("PRIVANTO_DB_PORT", QStringLiteral("3306"))};
    // Without PRIVANTO_DB_SOCKET the default is empty, which readServer takes to mean TCP.
    const QCommandLineOption socket{QStringLiteral("socket"), QStringLiteral("Socket local em vez de TCP."),
                                    QStringLiteral("arquivo"), qEnvironmentVariable("PRIVANTO_DB_SOCKET")};
    const QCommandLineOption user{QStringLiteral("user"), QStringLiteral("Conta do servidor."),
                                  QStringLiteral("conta"),
                                  qEnvironmentVariable("PRIVANTO_DB_USER", QStringLiteral("root"))};
    const QCommandLineOption passwordFile{QStringLiteral("password-file"),
                                          QStringLiteral("Arquivo cuja primeira linha é a senha da conta."),
                                          QStringLiteral("arquivo")};
    const QCommandLineOption central{QStringLiteral("central"),
                                     QStringLiteral("Banco central (padrão privantogestor)."),
                                     QStringLiteral("banco"), QStringLiteral("privantogestor")};
    const QCommandLineOption orgDb{QStringLiteral("org-db"),
                                   QStringLiteral("Banco da organização (padrão privanto_demo)."),
                                   QStringLiteral("banco"), QStringLiteral("privanto_demo")};
    // The default name and, below, the default admin login come from a default-built
    // PedidoProvisao, so they follow its initial values.
    const QCommandLineOption orgName{QStringLiteral("org-name"), QStringLiteral("Nome da organização."),
                                     QStringLiteral("nome"), PedidoProvisao().nomeOrganizacao};
    const QCommandLineOption cnpj{QStringLiteral("cnpj"), QStringLiteral("CNPJ ou CPF da organização."),
                                  QStringLiteral("numero")};
    // This option has no default. readRequest falls back to --host when it is not set, and main
    // passes whether it was set as the permission to change an existing registered server.
    const QCommandLineOption orgHost{
        QStringLiteral("org-host"),
        QStringLiteral("Servidor registrado para o banco da organização (padrão: --host): um servidor ou "
                       "uma lista separada por vírgulas (db1,db2:3307,db3), como banco/host; numa "
                       "organização já provisionada, troca o servidor registrado."),
        QStringLiteral("host")};
    const QCommandLineOption adminLogin{
        QStringLiteral("admin-login"),
        QStringLiteral("E-mail do primeiro administrador (padrão admin@privanto.local)."),
        QStringLiteral("email"), PedidoProvisao().loginAdmin};
    const QCommandLineOption adminPasswordFile{
        QStringLiteral("admin-password-file"),
        QStringLiteral(
            "Arquivo com a senha do administrador; sem ele uma senha é gerada e mostrada uma vez."),
        QStringLiteral("arquivo")};
    const QCommandLineOption assistantEndpoint{
        QStringLiteral("assistant-endpoint"), QStringLiteral("Endereço da API do assistente da organização."),
        QStringLiteral("url")};
    const QCommandLineOption assistantModel{QStringLiteral("assistant-model"),
                                            QStringLiteral("Modelo do assistente da organização."),
                                            QStringLiteral("nome")};
    const QCommandLineOption assistantKeyFile{
        QStringLiteral("assistant-key-file"),
        QStringLiteral(
            "Arquivo cuja primeira linha é a chave da API do assistente; é gravada selada com a chave de "
            "sigilo de --seal-key-file ou de PRIVANTO_SEAL_KEY."),
        QStringLiteral("arquivo")};
    const QCommandLineOption sealKeyFile{
        QStringLiteral("seal-key-file"),
        QStringLiteral("Arquivo cuja primeira linha é a chave de sigilo da instalação."),
        QStringLiteral("arquivo")};
    // This is a flag with no value; only whether it is set is ever read.
    const QCommandLineOption demo{
        QStringLiteral("demo"),
        QStringLiteral(
            "Organização de demonstração: preenche as bases legais (arts. 7º e 11), os princípios (art. 6º) "
            "e os direitos dos titulares (art. 18) da LGPD quando os três catálogos estão vazios.")};
    const QCommandLineOption demoMailPort{
        QStringLiteral("demo-mail-port"),
        QStringLiteral(
            "Com --demo: porta do servidor SMTP local (127.0.0.1) por onde sai todo o correio da "
            "demonstração; as contas de e-mail ainda vazias (central, dos controladores e da caixa "
            "do titular) passam a usá-lo."),
        QStringLiteral("porta")};
    const QCommandLineOption demoMailUser{QStringLiteral("demo-mail-user"),
                                          QStringLiteral("Conta (e remetente) do correio da demonstração."),
                                          QStringLiteral("email")};
    const QCommandLineOption demoMailPasswordFile{
        QStringLiteral("demo-mail-password-file"),
        QStringLiteral("Arquivo cuja primeira linha é a senha do correio da demonstração; é gravada selada "
                       "com a chave de sigilo de --seal-key-file ou de PRIVANTO_SEAL_KEY."),
        QStringLiteral("arquivo")};
    const QCommandLineOption resetPassword{
        QStringLiteral("reset-password"),
        QStringLiteral(
            "Dá ao login (e-mail) da organização de --org-db uma nova senha aleatória, gravada no banco "
            "central e no da organização e mostrada uma vez; nada mais é feito."),
        QStringLiteral("email")};
    const QCommandLineOption signRelease{
        QStringLiteral("sign-release"),
        QStringLiteral("Assina um arquivo de versão (PRIVANTO, PRIVANTO_UPDATE) com a chave secreta de "
                       "--release-key-file e grava a assinatura em <arquivo>.sig; não usa o servidor."),
        QStringLiteral("arquivo")};
    const QCommandLineOption releaseKeyFile{QStringLiteral("release-key-file"),
                                            QStringLiteral("Arquivo cuja primeira linha é a chave secreta de "
                                                           "assinatura de versões."),
                                            QStringLiteral("arquivo")};
    const QCommandLineOption newReleaseKeys{
        QStringLiteral("new-release-keys"),
        QStringLiteral(
            "Cria um par de chaves de assinatura de versões: <prefixo>.key (secreta, só para o dono) e "
            "<prefixo>.pub (o valor de atualizacao/chave_publica); não usa o servidor."),
        QStringLiteral("prefixo")};
};

// Every member of Options must be listed here for the parser to accept it on the command line.
void declare(QCommandLineParser &p, const Options &o)
{
    p.setApplicationDescription(QStringLiteral(
        "Cria no servidor o banco central e o banco de uma organização com o seu primeiro administrador.\n"
        "Uma segunda execução no mesmo servidor não altera nada, salvo o servidor registrado quando "
        "--org-host o troca.\n"
        "Com --reset-password, apenas dá uma nova senha ao login informado.\n"
        "A senha da conta do servidor vem de PRIVANTO_DB_PASSWORD ou de --password-file.\n"
        "Com --new-release-keys ou --sign-release prepara as chaves e as assinaturas das versões do "
        "programa."));
    p.addHelpOption();
    p.addOptions({o.host,
                  o.port,
                  o.socket,
                  o.user,
                  o.passwordFile,
                  o.central,
                  o.orgDb,
                  o.orgName,
                  o.cnpj,
                  o.orgHost,
                  o.adminLogin,
                  o.adminPasswordFile,
                  o.assistantEndpoint,
                  o.assistantModel,
                  o.assistantKeyFile,
                  o.sealKeyFile,
                  o.demo,
                  o.demoMailPort,
                  o.demoMailUser,
                  o.demoMailPasswordFile,
                  o.resetPassword,
                  o.signRelease,
                  o.releaseKeyFile,
                  o.newReleaseKeys});
}

// Reads only the first line, as UTF-8 and trimmed. An empty file gives an empty string and still
// returns true.
bool readFirstLine(const QString &path, QString *out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *out = QString::fromUtf8(f.readLine()).trimmed();
    return true;
}

// The first line of the file an option names into *out; false, said, when it cannot be read.
bool readOptionFile(const QCommandLineParser &p, const QCommandLineOption &option, QString *out)
{
    // An unset option leaves *out untouched, so a value set beforehand stays. For example,
    // PRIVANTO_DB_PASSWORD is kept unless --password-file is given, in which case the file's first
    // line replaces it.
    if (!p.isSet(option) || readFirstLine(p.value(option), out))
        return true;
    complain(QStringLiteral("não foi possível ler %1").arg(p.value(option)));
    return false;
}

// The server account to work with; false, said, on a bad port or an unreadable password file.
bool readServer(const QCommandLineParser &p, const Options &o, ConnectionParams *cp)
{
    cp->host = p.value(o.host);
    bool portOk = false;
    // toInt fails on non-digits, and the range check does the rest: "0", "abc" and "70000" are all
    // rejected.
    cp->port = p.value(o.port).toInt(&portOk);
    if (!portOk || cp->port <= 0 || cp->port > 65535) {
        complain(QStringLiteral("porta inválida: %1").arg(p.value(o.port)));
        return false;
    }
    cp->socket = p.value(o.socket);
    // The client library takes the socket only for the host "localhost": a
    // socket given is the way to the server, whatever --host says.
    if (!cp->socket.isEmpty())
        cp->host = QStringLiteral("localhost");
    cp->user = p.value(o.user);
    cp->password = qEnvironmentVariable("PRIVANTO_DB_PASSWORD");
    return readOptionFile(p, o.passwordFile, &cp->password);
}

// The width of the central directory's column of the registered server.
constexpr int kTamanhoServidorRegistrado = 100;

// Fills the provisioning request from the options. Returns false, after saying why, when the
// registered server is one the program would not accept or does not fit its column.
bool readRequest(const QCommandLineParser &p, const Options &o, PedidoProvisao *pedido)
{
    pedido->bancoCentral = p.value(o.central);
    pedido->bancoOrganizacao = p.value(o.orgDb);
    pedido->nomeOrganizacao = p.value(o.orgName);
    pedido->cnpjcpf = p.value(o.cnpj);
    // the server as named by --host (not "localhost" of a socket) unless --org-host names another;
    // a list of servers is registered as it was given
    pedido->hostOrganizacao = (p.isSet(o.orgHost) ? p.value(o.orgHost) : p.value(o.host)).trimmed();
    // read by every login as banco/host is: what the program would refuse is not registered
    QString erroLista;
    // A serverList with no entries is treated as a refusal, with erroLista giving the reason. The
    // complaint names whichever option supplied the value.
    if (serverList(pedido->hostOrganizacao, 3306, &erroLista).isEmpty()) {
        complain(QStringLiteral("%1: %2").arg(
            p.isSet(o.orgHost) ? QStringLiteral("--org-host") : QStringLiteral("--host"), erroLista));
        return false;
    }
    // The size is counted in characters of the trimmed text; "db1,db2:3307,db3", for example, has
    // 16.
    if (pedido->hostOrganizacao.size() > kTamanhoServidorRegistrado) {
        complain(QStringLiteral("o servidor registrado tem mais de %1 caracteres: %2")
                     .arg(kTamanhoServidorRegistrado)
                     .arg(pedido->hostOrganizacao));
        return false;
    }
    pedido->loginAdmin = p.value(o.adminLogin);
    // Without --admin-password-file, senhaAdmin is left as PedidoProvisao set it.
    return readOptionFile(p, o.adminPasswordFile, &pedido->senhaAdmin);
}

// The organisation's assistant, when asked for; its key is sealed with the installation's key.
bool readAssistant(const QCommandLineParser &p, const Options &o, const PedidoProvisao &pedido,
                   PedidoAssistente *assistente)
{
    // The databases are copied from the request, so the assistant is written for that same
    // organisation.
    assistente->bancoCentral = pedido.bancoCentral;
    assistente->bancoOrganizacao = pedido.bancoOrganizacao;
    // Endpoint and model are assigned only when given, so unset ones keep their initial state.
    // provision tests that state to tell whether the assistant was asked for.
    if (p.isSet(o.assistantEndpoint))
        assistente->endereco = p.value(o.assistantEndpoint);
    if (p.isSet(o.assistantModel))
        assistente->modelo = p.value(o.assistantModel);
    // Without a key file the seal key is not needed, so it is neither read nor required.
    if (!p.isSet(o.assistantKeyFile))
        return true;
    QString chave;
    if (!readOptionFile(p, o.assistantKeyFile, &chave))
        return false;
    // An empty first line is refused rather than stored as an empty key.
    if (chave.isEmpty()) {
        complain(QStringLiteral("a chave do assistente em %1 está vazia").arg(p.value(o.assistantKeyFile)));
        return false;
    }
    // The environment variable is the fallback; --seal-key-file, when given, replaces it.
    QString sigilo = qEnvironmentVariable("PRIVANTO_SEAL_KEY");
    if (!readOptionFile(p, o.sealKeyFile, &sigilo))
        return false;
    if (sigilo.isEmpty()) {
        complain(
            QStringLiteral("informe a chave de sigilo (--seal-key-file ou PRIVANTO_SEAL_KEY) para selar a "
                           "chave do assistente"));
        return false;
    }
    assistente->chave = chave;
    assistente->chaveSigilo = sigilo.toUtf8();
    return true;
}

// The demonstration's mail server, when asked for; its password is sealed with the installation's key.
bool readDemoMail(const QCommandLineParser &p, const Options &o, const PedidoProvisao &pedido,
                  std::optional<PedidoCorreioDemo> *correio)
{
    // Without --demo-mail-port the optional stays empty and no mail is set up, whatever the other
    // mail options say.
    if (!p.isSet(o.demoMailPort))
        return true;
    if (!p.isSet(o.demo)) {
        complain(QStringLiteral("--demo-mail-port só vale com --demo"));
        return false;
    }
    PedidoCorreioDemo c;
    c.bancoCentral = pedido.bancoCentral;
    c.bancoOrganizacao = pedido.bancoOrganizacao;
    bool portOk = false;
    c.porta = p.value(o.demoMailPort).toInt(&portOk);
    if (!portOk || c.porta <= 0 || c.porta > 65535) {
        complain(QStringLiteral("porta inválida: %1").arg(p.value(o.demoMailPort)));
        return false;
    }
    c.usuario = p.value(o.demoMailUser).trimmed();
    if (c.usuario.isEmpty()) {
        complain(QStringLiteral("informe a conta do correio com --demo-mail-user"));
        return false;
    }
    // The password file is optional; without it the password stays empty and is sealed as it is.
    if (!readOptionFile(p, o.demoMailPasswordFile, &c.senha))
        return false;
    QString sigilo = qEnvironmentVariable("PRIVANTO_SEAL_KEY");
    if (!readOptionFile(p, o.sealKeyFile, &sigilo))
        return false;
    if (sigilo.isEmpty()) {
        complain(
            QStringLiteral("informe a chave de sigilo (--seal-key-file ou PRIVANTO_SEAL_KEY) para selar a "
                           "senha do correio"));
        return false;
    }
    c.chaveSigilo = sigilo.toUtf8();
    *correio = c;
    return true;
}

// Prints the new password once on stdout and exits with 1 when NovaSenha fails.
int resetPassword(Connection &server, const PedidoProvisao &pedido, const QString &login)
{
    const ResultadoNovaSenha rs = NovaSenha(server, pedido.bancoCentral, pedido.bancoOrganizacao, login);
    if (!rs.ok) {
        complain(rs.erro);
        return 1;
    }
    say(QStringLiteral("Login: %1\nNova senha (anote; não será mostrada de novo): %2")
            .arg(login.trimmed(), rs.senha));
    return 0;
}

// The server registered for an organisation provisioned before, when --org-host
// names another (a server moved, the nodes of a cluster listed).
bool changeRegisteredServer(Connection &server, const PedidoProvisao &pedido, int idCliente,
                            QStringList *feitos)
{
    const QString central = quoteIdentifier(pedido.bancoCentral);
    const QVariantMap id{{QStringLiteral("ID"), idCliente}};
    // An invalid value is taken as a failed read.
    const QVariant atual = server.scalar(
        QStringLiteral("SELECT LOCALBANCO_CLIENTE FROM %1.cliente WHERE ID_CLIENTE = :ID").arg(central), id);
    if (!atual.isValid()) {
        complain(QStringLiteral("Erro ao ler o servidor registrado: %1").arg(server.lastError()));
        return false;
    }
    // Equal text means there is nothing to change, so a rerun with the same --org-host adds no
    // message.
    if (atual.toString() == pedido.hostOrganizacao)
        return true;
    QVariantMap p = id;
    p.insert(QStringLiteral("HOST"), pedido.hostOrganizacao);
    if (!server.execOne(
            QStringLiteral("UPDATE %1.cliente SET LOCALBANCO_CLIENTE = :HOST WHERE ID_CLIENTE = :ID")
                .arg(central),
            p)) {
        complain(QStringLiteral("Erro ao registrar o servidor da organização: %1").arg(server.lastError()));
        return false;
    }
    *feitos << QStringLiteral("servidor de %1 registrado: %2 (era %3)")
                   .arg(pedido.bancoOrganizacao, pedido.hostOrganizacao, atual.toString());
    return true;
}

// Provisions the two databases, the demonstration catalogues when asked, then the assistant.
int provision(Connection &server, const PedidoProvisao &pedido, const PedidoAssistente &assistente, bool demo,
              const std::optional<PedidoCorreioDemo> &correio, bool trocaServidor)
{
    // Provisionar runs first because it yields the client id used by changeRegisteredServer and
    // the organisation database that the later steps write into.
    const ResultadoProvisao r = Provisionar(server, pedido);
    if (!r.ok) {
        complain(r.erro);
        return 1;
    }
    QStringList feitos = r.feitos;
    if (trocaServidor && !changeRegisteredServer(server, pedido, r.idCliente, &feitos))
        return 1;
    // Mail is written after the catalogues because its controller updates change rows of the
    // controlador table, and the demonstration controller comes from the catalogue script.
    if (demo) {
        const ResultadoCatalogosDemo rd = PreencherCatalogosDemo(server, pedido.bancoOrganizacao);
        if (!rd.ok) {
            complain(rd.erro);
            return 1;
        }
        if (rd.preenchidos)
            feitos << QStringLiteral("catálogos da LGPD preenchidos em %1").arg(pedido.bancoOrganizacao);
        if (correio) {
            const ResultadoCorreioDemo rc = GravarCorreioDemo(server, *correio);
            if (!rc.ok) {
                complain(rc.erro);
                return 1;
            }
            feitos << rc.feitos;
        }
    }
    // The assistant counts as requested when any of endpoint, model or key was given.
    const bool comAssistente = assistente.endereco || assistente.modelo || assistente.chave;
    // Nothing is reported as done only when no step changed anything and no assistant was asked
    // for.
    if (feitos.isEmpty() && !comAssistente) {
        say(QStringLiteral("Nada a fazer: %1 e %2 já estão provisionados.")
                .arg(pedido.bancoCentral, pedido.bancoOrganizacao));
        return 0;
    }
    for (const QString &f : feitos)
        say(QStringLiteral("- ") + f);
    // A password is printed only when Provisionar returned a generated one.
    if (!r.senhaGerada.isEmpty())
        say(QStringLiteral("Login do administrador: %1\nSenha (anote; não será mostrada de novo): %2")
                .arg(pedido.loginAdmin, r.senhaGerada));
    // The assistant is written after the list has been printed. If it then fails, the earlier
    // lines have already been shown and the exit code is still 1.
    if (comAssistente) {
        const ResultadoAssistente ra = GravarAssistente(server, assistente);
        if (!ra.ok) {
            complain(ra.erro);
            return 1;
        }
        for (const QString &f : ra.feitos)
            say(QStringLiteral("- ") + f);
    }
    return 0;
}

} // namespace

// Exits with 2 mostly for bad arguments and unreadable files, with 1 for failures once work has
// started, and with 0 on success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("privanto-admin"));
    QCommandLineParser p;
    const Options o;
    declare(p, o);
    // process exits by itself on --help or on an unknown option.
    p.process(app);
    if (!p.positionalArguments().isEmpty()) {
        complain(
            QStringLiteral("argumento inesperado: %1 (veja --help)").arg(p.positionalArguments().first()));
        return 2;
    }
    // The key and signing commands are handled before any server option is read or checked, so
    // they work without a server. --new-release-keys wins if both are given.
    if (p.isSet(o.newReleaseKeys))
        return newKeys(p.value(o.newReleaseKeys));
    if (p.isSet(o.signRelease)) {
        if (!p.isSet(o.releaseKeyFile)) {
            complain(QStringLiteral("informe a chave secreta com --release-key-file"));
            return 2;
        }
        return signFile(p.value(o.signRelease), p.value(o.releaseKeyFile));
    }

    ConnectionParams cp;
    PedidoProvisao pedido;
    PedidoAssistente assistente;
    std::optional<PedidoCorreioDemo> correio;
    // Each reader stops the chain at its first failure, having already said why. All of them run
    // even for --reset-password, so a rejected --org-host also blocks a reset.
    if (!readServer(p, o, &cp) || !readRequest(p, o, &pedido) || !readAssistant(p, o, pedido, &assistente) ||
        !readDemoMail(p, o, pedido, &correio))
        return 2;

    Connection server(QStringLiteral("privanto-admin"));
    if (!server.open(cp)) {
        complain(QStringLiteral("não foi possível conectar a %1: %2")
                     .arg(cp.socket.isEmpty() ? QStringLiteral("%1:%2").arg(cp.host).arg(cp.port) : cp.socket,
                          server.lastError()));
        return 1;
    }
    // With --reset-password nothing is provisioned; only the password is changed.
    if (p.isSet(o.resetPassword))
        return resetPassword(server, pedido, p.value(o.resetPassword));
    // Whether --org-host was given decides if an existing organisation's registered server may be
    // changed.
    return provision(server, pedido, assistente, p.isSet(o.demo), correio, p.isSet(o.orgHost));
}
