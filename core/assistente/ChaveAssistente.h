#pragma once
// The organisation's assistant settings: the service address, the model and
// the access key of the organisation account (central `cliente` row). The key
// is stored sealed with the installation's sealing key (Sigilo); it is opened
// here, only to build the request, and never shown, logged or stored opened.

#include <QByteArray>
#include <QString>

#include "ChatClient.h"

class Dataset;

struct ConfigAssistente
{
    ChatSettings settings; // complete only when ok()
    QString erro;          // why nothing may be sent (Portuguese, never holds the key)
    bool ok() const { return erro.isEmpty(); }
};

// Settings from the stored values. An empty key is kept empty (the service
// refuses the request); a key that is not sealed, or that does not open with
// chaveSigilo, gives an error and no settings.
ConfigAssistente ConfigurarAssistente(const QString &chaveGravada, const QString &endereco,
                                      const QString &modelo, const QByteArray &chaveSigilo, int maxTokens);

// Settings of the logged-in organisation: the current row of the main window's
// organisation account (the session's Organizacao row), read afresh at each call, opened with the
// sealing key of the deployment settings.
ConfigAssistente ConfigAssistenteOrganizacao(int maxTokens);

// The same from any dataset positioned on a `cliente` row.
ConfigAssistente ConfigAssistenteDe(Dataset *cliente, const QByteArray &chaveSigilo, int maxTokens);

// The installation's sealing key (deployment setting seguranca/chave_sigilo,
// PRIVANTO_SEAL_KEY).
QByteArray ChaveSigiloInstalacao();

// Whether a stored value has the sealed form (as opposed to a legacy key kept
// in the clear).
bool ChaveSelada(const QString &valorGravado);
