#include "ChaveAssistente.h"

#include "Configuracao.h"
#include "Dataset.h"
#include "Sessao.h"
#include "Sigilo.h"

namespace {

// Sigilo's sealed texts begin with their format version.
const QString kPrefixoSelado = QStringLiteral("s1:");

} // namespace

bool ChaveSelada(const QString &valorGravado)
{
    return valorGravado.trimmed().startsWith(kPrefixoSelado);
}

QByteArray ChaveSigiloInstalacao()
{
    return Configuracao::valor(Configuracao::ChaveSigilo).toUtf8();
}

// The one maker of the assistant's settings (ChatSettings), for the gate
// below: what it makes goes only to a user with the assistant right.
class PortaoAssistente
{
public:
    static ChatSettings novas() { return ChatSettings(); }
};

namespace {

// Settings from the stored values. An empty key is kept empty (the service
// refuses the request); a key that is not sealed, or that does not open with
// chaveSigilo, gives an error and no settings.
ConfigAssistente ConfigurarAssistente(const QString &chaveGravada, const QString &endereco,
                                      const QString &modelo, const QByteArray &chaveSigilo, int maxTokens)
{
    ConfigAssistente c;
    const QString gravada = chaveGravada.trimmed();
    QString chave;
    if (!gravada.isEmpty()) {
        if (!ChaveSelada(gravada)) {
            c.erro = QStringLiteral(
                "A chave da API do assistente está gravada sem proteção e não será enviada. "
                "Peça ao administrador que a grave de novo (privanto-admin --assistant-key-file).");
            return c;
        }
        if (chaveSigilo.isEmpty()) {
            c.erro =
                QStringLiteral("A chave de sigilo desta instalação não está configurada "
                               "(seguranca/chave_sigilo ou PRIVANTO_SEAL_KEY); a chave da API do assistente "
                               "não pode ser aberta.");
            return c;
        }
        const std::optional<QString> aberta = Sigilo::open(gravada, chaveSigilo);
        if (!aberta) {
            c.erro =
                QStringLiteral("A chave da API do assistente não pôde ser aberta com a chave de sigilo desta "
                               "instalação. Peça ao administrador que a grave de novo.");
            return c;
        }
        chave = *aberta;
    }
    ChatSettings s = PortaoAssistente::novas();
    s.endpoint = endereco;
    s.key = chave;
    s.model = modelo;
    s.temperature = 0.7;
    s.topP = 0.9;
    s.frequencyPenalty = 0.0;
    s.presencePenalty = 0.0;
    s.maxTokens = maxTokens;
    c.settings = std::move(s);
    return c;
}

// The same from a dataset positioned on a `cliente` row.
ConfigAssistente ConfigAssistenteDe(Dataset *cliente, const QByteArray &chaveSigilo, int maxTokens)
{
    if (!cliente || !cliente->isActive() || cliente->recNo() < 0) {
        ConfigAssistente c;
        c.erro = QStringLiteral("Conta do licenciado não carregada");
        return c;
    }
    return ConfigurarAssistente(cliente->fieldByName(QStringLiteral("CHAVEAPI_CLIENTE")).asString(),
                                cliente->fieldByName(QStringLiteral("BASEURLAPI_CLIENTE")).asString(),
                                cliente->fieldByName(QStringLiteral("MODELOAPI_CLIENTE")).asString(),
                                chaveSigilo, maxTokens);
}

} // namespace

QString TextoSemDireitoAssistente()
{
    return QStringLiteral(
        "O seu usuário não tem o acesso \"Uso do ChatGPT\": nada foi enviado ao assistente.");
}

ConfigAssistente ConfigAssistenteOrganizacao(int maxTokens)
{
    if (!Sessao::usaAssistente()) {
        ConfigAssistente c;
        c.erro = TextoSemDireitoAssistente();
        return c;
    }
    return ConfigAssistenteDe(Sessao::linha(Sessao::Organizacao), ChaveSigiloInstalacao(), maxTokens);
}
