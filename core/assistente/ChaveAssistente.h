#pragma once
// The organisation's assistant settings: the service address, the model and
// the access key of the organisation account (central `cliente` row). The key
// is stored sealed with the installation's sealing key (Sigilo); it is opened
// here, only to build the request, and never shown, logged or stored opened.

#include <QByteArray>
#include <QString>

#include "ChatClient.h"

#include <optional>

struct ConfigAssistente
{
    std::optional<ChatSettings> settings; // present only when ok()
    QString erro;                         // why nothing may be sent (Portuguese, never holds the key)
    bool ok() const { return settings.has_value(); }
};

// Settings of the logged-in organisation: the current row of the main window's
// organisation account (the session's Organizacao row), read afresh at each
// call, its key opened with the sealing key of the deployment settings. This
// is the one way to the opened key, and it is refused (an error, no settings)
// to a user without the assistant right (Sessao::usaAssistente), so nothing is
// sent for such a user whichever window asks. Settings have no other maker
// (ChatSettings' constructor is its gate's, PortaoAssistente, below it).
ConfigAssistente ConfigAssistenteOrganizacao(int maxTokens);

// The refusal ConfigAssistenteOrganizacao gives a user without the right.
QString TextoSemDireitoAssistente();

// The installation's sealing key (deployment setting seguranca/chave_sigilo,
// PRIVANTO_SEAL_KEY).
QByteArray ChaveSigiloInstalacao();

// Whether a stored value has the sealed form (as opposed to a legacy key kept
// in the clear).
bool ChaveSelada(const QString &valorGravado);
