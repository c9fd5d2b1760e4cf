#pragma once
// Deployment settings: where the databases are, with which account, the
// download and update addresses, the password-recovery mail account, an extra
// CA file, the key that seals stored secrets and the chart loader of web pages.
//
// Read from privanto.conf (INI) — the file named by PRIVANTO_CONF, else the one
// beside the executable, else the one in the user's config folder — and each
// value overridable by an environment variable. Nothing here is compiled in
// but harmless defaults for a local server.

#include <QString>
#include <QVariant>

namespace Configuracao {

struct Chave
{
    const char *ini; // "grupo/nome"
    const char *env; // environment variable that overrides it
    const char *padrao;
};

// Organisation database server and account (the default database before login).
inline constexpr Chave DbHost{"banco/host", "PRIVANTO_DB_HOST", "127.0.0.1"};
inline constexpr Chave DbPorta{"banco/porta", "PRIVANTO_DB_PORT", "3306"};
inline constexpr Chave DbSocket{"banco/socket", "PRIVANTO_DB_SOCKET", ""};
inline constexpr Chave DbUsuario{"banco/usuario", "PRIVANTO_DB_USER", "privanto"};
inline constexpr Chave DbSenha{"banco/senha", "PRIVANTO_DB_PASSWORD", ""};
inline constexpr Chave DbBanco{"banco/banco", "PRIVANTO_DB_DATABASE", "privanto"};
// Central directory database (same account).
inline constexpr Chave CentralHost{"central/host", "PRIVANTO_CENTRAL_HOST",
                                   ""}; // empty: the organisation server
inline constexpr Chave CentralPorta{"central/porta", "PRIVANTO_CENTRAL_PORT", ""};
inline constexpr Chave CentralSocket{"central/socket", "PRIVANTO_CENTRAL_SOCKET", ""};
inline constexpr Chave CentralBanco{"central/banco", "PRIVANTO_CENTRAL_DATABASE", "privantogestor"};
// Companion files and updates.
// The download server (companion files under "<address>/arquivos/<name>"), the
// address of the newest PRIVANTO (empty: "<download server>/arquivos/PRIVANTO"),
// and the public key (base64 Ed25519) that signs every program downloaded.
inline constexpr Chave UrlDownload{"atualizacao/download", "PRIVANTO_DOWNLOAD_URL", ""};
inline constexpr Chave UrlAtualizacao{"atualizacao/url", "PRIVANTO_UPDATE_URL", ""};
inline constexpr Chave ChavePublicaAtualizacao{"atualizacao/chave_publica", "PRIVANTO_RELEASE_PUBLIC_KEY",
                                               ""};
// Password-recovery mail account.
inline constexpr Chave RecSmtpHost{"recuperacao/smtp_host", "PRIVANTO_RECOVERY_SMTP_HOST", ""};
inline constexpr Chave RecSmtpPorta{"recuperacao/smtp_porta", "PRIVANTO_RECOVERY_SMTP_PORT", "587"};
inline constexpr Chave RecSmtpUsuario{"recuperacao/smtp_usuario", "PRIVANTO_RECOVERY_SMTP_USER", ""};
inline constexpr Chave RecSmtpSenha{"recuperacao/smtp_senha", "PRIVANTO_RECOVERY_SMTP_PASSWORD", ""};
inline constexpr Chave RecRemetente{"recuperacao/remetente", "PRIVANTO_RECOVERY_FROM", ""};
// TLS and secrets.
inline constexpr Chave ArquivoCA{"seguranca/arquivo_ca", "PRIVANTO_CA_FILE", ""};
inline constexpr Chave ChaveSigilo{"seguranca/chave_sigilo", "PRIVANTO_SEAL_KEY", ""};
// Sender address of the central mail account (its user when empty).
inline constexpr Chave NaoResponder{"email/nao_responder", "PRIVANTO_NOREPLY_FROM", ""};
// The chart loader script that the 360 chart pages load (a deployment may
// serve its own copy).
inline constexpr Chave CarregadorGraficos{"paginas/carregador_graficos", "PRIVANTO_CHARTS_LOADER",
                                          "https://www.gstatic.com/charts/loader.js"};
// Support contact quoted when the support server cannot be reached.
inline constexpr Chave EmailSuporte{"suporte/email", "PRIVANTO_SUPPORT_EMAIL", "suporte@privanto.local"};

// The value: environment first, then the file, then the default.
QString valor(const Chave &chave);
int valorInt(const Chave &chave);
// The settings file in use (may not exist).
QString arquivo();
// Forget what was read (tests change the environment between cases).
void recarregar();

} // namespace Configuracao
