/*
 * Sets up an installation on a database server and stores the assistant settings of an
 * organisation. Provisionar creates the central and organisation databases from bundled scripts,
 * registers the organisation in the central cliente table, then inserts the first global
 * administrator into both databases inside one transaction. Every step looks first and writes only
 * what is missing, so running it again finishes an interrupted run. criaBanco reports that it
 * created something by adding to ResultadoProvisao::feitos, and Provisionar compares that list's
 * size before and after each call. GravarAssistente checks each requested field before writing any
 * of them, then updates the cliente row that the same lookup finds.
 */
#include "Provisionamento.h"

#include "Clock.h"
#include "Connection.h"
#include "FuncoesBase.h"
#include "Senha.h"
#include "Sigilo.h"
#include "SqlRecursos.h"
#include "SqlText.h"

#include <QUrl>

#ifndef PRIVANTO_VERSAO
// When the build does not define the version, an empty text is published.
#define PRIVANTO_VERSAO ""
#endif

namespace {

bool existeBanco(Connection &c, const QString &nome)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = :N"),
                    {{QStringLiteral("N"), nome}})
               .toInt() > 0;
}

bool existeTabela(Connection &c, const QString &banco, const QString &tabela)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                                   "WHERE TABLE_SCHEMA = :B AND TABLE_NAME = :T"),
                    {{QStringLiteral("B"), banco}, {QStringLiteral("T"), tabela}})
               .toInt() > 0;
}

// Creates the database (when missing) and its tables from a script; a failure
// drops what this run created so that the next run starts clean.
bool criaBanco(Connection &c, const QString &nome, const QStringList &scripts, const QString &tabelaMarca,
               ResultadoProvisao &r)
{
    const bool existia = existeBanco(c, nome);
    // With both the database and its marker table present nothing runs and nothing is added to
    // feitos, which is how the caller tells that nothing was created.
    if (existia && existeTabela(c, nome, tabelaMarca))
        return true;
    // A database that exists without its marker table gets the scripts run into it, with no
    // CREATE.
    if (!existia &&
        !c.execRaw(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci")
                       .arg(quoteIdentifier(nome)))) {
        r.erro = QStringLiteral("Não foi possível criar o banco %1: %2").arg(nome, c.lastError());
        return false;
    }
    // USE makes the scripts' unqualified statements land in this database; the connection stays on
    // it afterwards.
    if (!c.execRaw(QStringLiteral("USE %1").arg(quoteIdentifier(nome)))) {
        r.erro = c.lastError();
        return false;
    }
    for (const QString &script : scripts) {
        // The statements of each script run in order; the first failure stops everything.
        for (const QString &comando : SqlRecursos::comandos(script)) {
            if (!c.execRaw(comando)) {
                // The message quotes at most the first 200 characters of the failing statement.
                r.erro = QStringLiteral("Erro ao criar as tabelas de %1: %2\n[%3]")
                             .arg(nome, c.lastError(), comando.left(200));
                // Only a database created by this call is dropped; one that already existed keeps
                // whatever tables the scripts made before the failure.
                if (!existia)
                    c.execRaw(QStringLiteral("DROP DATABASE %1").arg(quoteIdentifier(nome)));
                return false;
            }
        }
    }
    r.feitos << QStringLiteral("banco %1 criado").arg(nome);
    return true;
}

} // namespace

ResultadoProvisao Provisionar(Connection &servidor, const PedidoProvisao &pedido)
{
    // Databases made (their statements commit on their own), then each row
    // looked up first and written only when missing, so a second run finishes the first.
    EscritasPorEtapas etapas(servidor);
    ResultadoProvisao r;
    if (!servidor.isOpen()) {
        r.erro = QStringLiteral("Sem conexão com o servidor de banco de dados");
        return r;
    }
    // These three names are required because every later step is keyed on them.
    if (pedido.bancoCentral.isEmpty() || pedido.bancoOrganizacao.isEmpty() || pedido.loginAdmin.isEmpty()) {
        r.erro = QStringLiteral("Informe o banco central, o banco da organização e o login do administrador");
        return r;
    }
    if (!ValidEmail(pedido.loginAdmin)) {
        r.erro =
            QStringLiteral("O login do administrador deve ser um e-mail válido: %1").arg(pedido.loginAdmin);
        return r;
    }
    // r is new here, so this is 0; only growth after criaBanco means the central database was
    // created now.
    const int feitosAntes = int(r.feitos.size());
    if (!criaBanco(servidor, pedido.bancoCentral, {QStringLiteral("privantogestor.sql")},
                   QStringLiteral("cliente"), r))
        return r;
    // A new central directory publishes the version being installed, so the
    // first start offers no update.
    if (r.feitos.size() > feitosAntes)
        servidor.exec(QStringLiteral("INSERT INTO %1.versao (versao) VALUES (:V)")
                          .arg(quoteIdentifier(pedido.bancoCentral)),
                      {{QStringLiteral("V"), QStringLiteral(PRIVANTO_VERSAO)}});
    const int feitosAntesOrg = int(r.feitos.size());
    if (!criaBanco(servidor, pedido.bancoOrganizacao,
                   {QStringLiteral("organizacao.sql"), QStringLiteral("registroatualizacao.sql"),
                    QStringLiteral("pisoatualizacaodb.sql"), QStringLiteral("paises.sql"),
                    QStringLiteral("statusdsar.sql")},
                   QStringLiteral("usuario"), r))
        return r;
    // A new organisation database has the template's shape: every upgrade
    // statement is recorded as taken, so the first login sends none, and so is
    // every floor those steps record, so that a release below one does not
    // write to it.
    if (r.feitos.size() > feitosAntesOrg) {
        // Steps are numbered 1 to the count, in list order, and all their floors are gathered into
        // one list.
        const QList<SqlRecursos::PassoAtualizacao> passos =
            SqlRecursos::passosAtualizacao(pedido.bancoOrganizacao);
        QList<int> todos, pisos;
        for (int n = 1; n <= passos.size(); ++n) {
            todos << n;
            pisos << passos.at(n - 1).pisos;
        }
        if (!servidor.execRaw(SqlRecursos::registroAtualizacao(todos)) ||
            (!pisos.isEmpty() && !servidor.execRaw(SqlRecursos::registroPiso(pisos)))) {
            r.erro = QStringLiteral("Erro ao criar as tabelas de %1: %2")
                         .arg(pedido.bancoOrganizacao, servidor.lastError());
            return r;
        }
    }

    // Database names are quoted as identifiers before they are placed into the SQL text; every
    // value is bound as a parameter.
    const QString central = quoteIdentifier(pedido.bancoCentral);
    const QString org = quoteIdentifier(pedido.bancoOrganizacao);
    // Without a host in the request, the host of the server connection is recorded.
    const QString host = pedido.hostOrganizacao.isEmpty() ? servidor.params().host : pedido.hostOrganizacao;

    // The organisation account in the central directory.
    QVariant id =
        servidor.scalar(QStringLiteral("SELECT ID_CLIENTE FROM %1.cliente WHERE NMEBANCO_CLIENTE = :B "
                                       "ORDER BY ID_CLIENTE LIMIT 1")
                            .arg(central),
                        {{QStringLiteral("B"), pedido.bancoOrganizacao}});
    // An invalid id with an error text counts as a failed query; an invalid id without one means
    // no row, which leads to the insert below.
    if (!id.isValid() && !servidor.lastError().isEmpty()) {
        r.erro = servidor.lastError();
        return r;
    }
    if (!id.isValid()) {
        if (!servidor.exec(
                QStringLiteral("INSERT INTO %1.cliente (NME_CLIENTE, CNPJCPF_CLIENTE, NMEBANCO_CLIENTE, "
                               "LOCALBANCO_CLIENTE) VALUES (:NOME, :CNPJ, :BANCO, :HOST)")
                    .arg(central),
                {{QStringLiteral("NOME"), pedido.nomeOrganizacao},
                 {QStringLiteral("CNPJ"), pedido.cnpjcpf},
                 {QStringLiteral("BANCO"), pedido.bancoOrganizacao},
                 {QStringLiteral("HOST"), host}})) {
            r.erro = QStringLiteral("Erro ao registrar a organização: %1").arg(servidor.lastError());
            return r;
        }
        id = servidor.lastInsertId();
        r.feitos << QStringLiteral("organização %1 registrada").arg(pedido.nomeOrganizacao);
    }
    r.idCliente = id.toInt();

    // The first global administrator, in the organisation and in the central directory.
    const bool semUsuarioLocal =
        servidor.scalar(QStringLiteral("SELECT COUNT(*) FROM %1.usuario").arg(org)).toInt() == 0;
    // The central count is restricted to this organisation and this login.
    const bool semUsuarioCentral =
        servidor
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE ID_CLIENTE = :C AND LOGIN_USUARIO = :L")
                    .arg(central),
                {{QStringLiteral("C"), r.idCliente}, {QStringLiteral("L"), pedido.loginAdmin}})
            .toInt() == 0;
    // Both rows present: success with nothing written and no password generated.
    if (!semUsuarioLocal && !semUsuarioCentral) {
        r.ok = true;
        return r;
    }
    // When one of the two rows already exists, the other takes its password:
    // the central row of this organisation's, never another organisation's
    // user who has the same login.
    QString hash;
    // A password is copied only when none was given and exactly one of the two rows is missing.
    if (pedido.senhaAdmin.isEmpty() && semUsuarioLocal != semUsuarioCentral) {
        hash = servidor
                   .scalar(semUsuarioLocal ? QStringLiteral("SELECT PSW_USUARIO FROM %1.usuario WHERE "
                                                            "ID_CLIENTE = :C AND LOGIN_USUARIO = :L LIMIT 1")
                                                 .arg(central)
                                           : QStringLiteral("SELECT PSW_USUARIO FROM %1.usuario WHERE "
                                                            "LOGIN_USUARIO = :L LIMIT 1")
                                                 .arg(org),
                           {{QStringLiteral("C"), r.idCliente}, {QStringLiteral("L"), pedido.loginAdmin}})
                   .toString();
    }
    // No given password and nothing copied (for example, the organisation has users but none with
    // this login) leads to a generated password.
    if (hash.isEmpty()) {
        QString senha = pedido.senhaAdmin;
        if (senha.isEmpty()) {
            senha = Senha::generate(12);
            // senhaGerada is set only for a generated password, so the caller can show it once.
            r.senhaGerada = senha;
        }
        hash = Senha::hash(senha);
    }
    // One map serves both inserts; the login also fills the e-mail column.
    const QVariantMap valores{{QStringLiteral("NOME"), pedido.nomeAdmin},
                              {QStringLiteral("LOGIN"), pedido.loginAdmin},
                              {QStringLiteral("PSW"), hash},
                              {QStringLiteral("HOJE"), Clock::today()},
                              {QStringLiteral("CLIENTE"), r.idCliente}};
    QString erro;
    // the administrator is inserted only when looked up missing (semUsuarioLocal, semUsuarioCentral)
    SemGemeos regra(servidor);
    if (!servidor.runInTransaction(
            [&] {
                if (semUsuarioLocal) {
                    QStringList mods, uns;
                    // Ten module columns, MOD1_USU to MOD10_USU, all set to 1.
                    for (int i = 1; i <= 10; ++i) {
                        mods << QStringLiteral("MOD%1_USU").arg(i);
                        uns << QStringLiteral("1");
                    }
                    // The row gets ID_LICENCIADO 1, STATUS_USUARIO 0 and NIVEL_USUARIO 0.
                    if (!servidor.exec(
                            QStringLiteral(
                                "INSERT INTO %1.usuario (ID_LICENCIADO, NOME_USUARIO, LOGIN_USUARIO, "
                                "PSW_USUARIO, EMAIL_USUARIO, DTACADASTRO_USUARIO, STATUS_USUARIO, "
                                "NIVEL_USUARIO, %2) VALUES (1, :NOME, :LOGIN, :PSW, :LOGIN, :HOJE, 0, 0, %3)")
                                .arg(org, mods.join(QStringLiteral(", ")), uns.join(QStringLiteral(", "))),
                            valores)) {
                        r.erro =
                            QStringLiteral("Erro ao criar o administrador: %1").arg(servidor.lastError());
                        return false;
                    }
                }
                if (semUsuarioCentral) {
                    if (!servidor.exec(
                            QStringLiteral(
                                "INSERT INTO %1.usuario (ID_CLIENTE, NOME_USUARIO, LOGIN_USUARIO, "
                                "PSW_USUARIO, EMAIL_USUARIO, DTACADASTRO_USUARIO, STATUS_USUARIO, "
                                "NIVEL_USUARIO) VALUES (:CLIENTE, :NOME, :LOGIN, :PSW, :LOGIN, :HOJE, 0, 0)")
                                .arg(central),
                            valores)) {
                        r.erro = QStringLiteral("Erro ao criar o login central do administrador: %1")
                                     .arg(servidor.lastError());
                        return false;
                    }
                }
                return true;
            },
            &erro)) {
        // The lambda's own message wins; otherwise the text runInTransaction put into erro is
        // used.
        if (r.erro.isEmpty())
            r.erro = erro;
        return r;
    }
    // Reported even when only one of the two rows had to be created.
    r.feitos << QStringLiteral("administrador %1 criado").arg(pedido.loginAdmin);
    r.ok = true;
    return r;
}

ResultadoAssistente GravarAssistente(Connection &servidor, const PedidoAssistente &pedido)
{
    ResultadoAssistente r;
    if (!servidor.isOpen()) {
        r.erro = QStringLiteral("Sem conexão com o servidor de banco de dados");
        return r;
    }
    // Column sizes of the organisation account.
    constexpr int kTamanhoTexto = 100;
    constexpr int kTamanhoChave = 255;

    QStringList campos;
    QVariantMap valores;
    QStringList feitos;
    // An absent field keeps its column as it is; a present one is written even when empty.
    if (pedido.endereco) {
        const QString endereco = pedido.endereco->trimmed();
        const QUrl url(endereco, QUrl::StrictMode);
        const QString esquema = url.scheme().toLower();
        // An empty address passes and is stored empty; any other must parse strictly, have a host
        // and use http or https.
        if (!endereco.isEmpty() &&
            (!url.isValid() || url.host().isEmpty() ||
             (esquema != QLatin1String("http") && esquema != QLatin1String("https")))) {
            r.erro = QStringLiteral("O endereço do assistente deve ser um endereço http ou https: %1")
                         .arg(endereco);
            return r;
        }
        // The length is checked on the trimmed text, after the URL check.
        if (endereco.size() > kTamanhoTexto) {
            r.erro = QStringLiteral("O endereço do assistente passa de %1 caracteres").arg(kTamanhoTexto);
            return r;
        }
        campos << QStringLiteral("BASEURLAPI_CLIENTE = :ENDERECO");
        valores.insert(QStringLiteral("ENDERECO"), endereco);
        feitos << QStringLiteral("endereço do assistente: %1").arg(endereco);
    }
    if (pedido.modelo) {
        const QString modelo = pedido.modelo->trimmed();
        if (modelo.size() > kTamanhoTexto) {
            r.erro = QStringLiteral("O modelo do assistente passa de %1 caracteres").arg(kTamanhoTexto);
            return r;
        }
        campos << QStringLiteral("MODELOAPI_CLIENTE = :MODELO");
        valores.insert(QStringLiteral("MODELO"), modelo);
        feitos << QStringLiteral("modelo do assistente: %1").arg(modelo);
    }
    if (pedido.chave) {
        const QString chave = pedido.chave->trimmed();
        // Unlike the address and the model, an empty key is refused.
        if (chave.isEmpty()) {
            r.erro = QStringLiteral("A chave do assistente está vazia");
            return r;
        }
        if (pedido.chaveSigilo.isEmpty()) {
            r.erro =
                QStringLiteral("Falta a chave de sigilo da instalação para guardar a chave do assistente");
            return r;
        }
        const QString selada = Sigilo::seal(chave, pedido.chaveSigilo);
        // The limit applies to the sealed text, not the plain key, because the sealed text is what
        // goes into the column.
        if (selada.size() > kTamanhoChave) {
            r.erro = QStringLiteral("A chave do assistente é longa demais para ser guardada selada "
                                    "(%1 caracteres selados; o limite é %2)")
                         .arg(selada.size())
                         .arg(kTamanhoChave);
            return r;
        }
        campos << QStringLiteral("CHAVEAPI_CLIENTE = :CHAVE");
        valores.insert(QStringLiteral("CHAVE"), selada);
        feitos << QStringLiteral("chave do assistente gravada selada");
    }
    // With nothing requested the result is success and no query runs.
    if (campos.isEmpty()) {
        r.ok = true;
        return r;
    }

    const QString central = quoteIdentifier(pedido.bancoCentral);
    const QVariant id =
        servidor.scalar(QStringLiteral("SELECT ID_CLIENTE FROM %1.cliente WHERE NMEBANCO_CLIENTE = :B "
                                       "ORDER BY ID_CLIENTE LIMIT 1")
                            .arg(central),
                        {{QStringLiteral("B"), pedido.bancoOrganizacao}});
    if (!id.isValid()) {
        // With no error text the organisation is simply not registered; otherwise the lookup's
        // error is reported.
        r.erro = servidor.lastError().isEmpty()
                     ? QStringLiteral("A organização do banco %1 não está registrada em %2")
                           .arg(pedido.bancoOrganizacao, pedido.bancoCentral)
                     : servidor.lastError();
        return r;
    }
    valores.insert(QStringLiteral("ID"), id);
    // A single UPDATE sets every requested column together.
    if (!servidor.execOne(QStringLiteral("UPDATE %1.cliente SET %2 WHERE ID_CLIENTE = :ID")
                              .arg(central, campos.join(QStringLiteral(", "))),
                          valores)) {
        r.erro = QStringLiteral("Erro ao gravar o assistente da organização: %1").arg(servidor.lastError());
        return r;
    }
    // feitos is filled only after the update succeeded.
    r.feitos = feitos;
    r.ok = true;
    return r;
}
