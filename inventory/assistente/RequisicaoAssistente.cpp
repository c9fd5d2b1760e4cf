/*
 * Runs at most one assistant request per window. enviar first drops any earlier client, then
 * builds settings from the organisation's configuration, overridden by the window's time limit and
 * top-p. The new client's answer or failure is relayed as this object's own signals.
 */
#include "RequisicaoAssistente.h"

#include "ChatClient.h"
#include "ChaveAssistente.h"

const QColor RequisicaoAssistente::CorEnviada = QColor(255, 128, 64);
const QColor RequisicaoAssistente::CorRecebida = QColor(0, 215, 107);
const QString RequisicaoAssistente::TextoEnviada = QStringLiteral("Requisição enviada...");
const QString RequisicaoAssistente::TextoRecebida = QStringLiteral("Requisição recebida... ");

RequisicaoAssistente::RequisicaoAssistente(QObject *parent) : QObject(parent) {}

bool RequisicaoAssistente::emAndamento() const
{
    return m_cliente && m_cliente->isBusy();
}

void RequisicaoAssistente::descartar()
{
    if (!m_cliente)
        return;
    ChatClient *antigo = m_cliente;
    m_cliente = nullptr;
    // Disconnecting first means a late answer from the dropped client never reaches respondida or
    // falhou. A busy client is deleted only once it emits finished, so it is not destroyed in the
    // middle of a request.
    disconnect(antigo, nullptr, this, nullptr);
    if (antigo->isBusy())
        connect(antigo, &ChatClient::finished, antigo, &QObject::deleteLater);
    else
        antigo->deleteLater();
}

void RequisicaoAssistente::enviar(const QString &prompt, int maxTokens)
{
    descartar();
    ConfigAssistente config = ConfigAssistenteOrganizacao(maxTokens);
    if (!config.ok()) {
        emit falhou(config.erro);
        return;
    }
    // A time limit of 0 or less, or an unset top-p, keeps the value from the organisation's
    // settings.
    if (m_tempoLimite > 0)
        config.settings.timeoutMs = m_tempoLimite;
    if (m_topP)
        config.settings.topP = *m_topP;
    m_cliente = new ChatClient(this);
    m_cliente->setSettings(config.settings);
    connect(m_cliente, &ChatClient::answered, this, &RequisicaoAssistente::respondida);
    connect(m_cliente, &ChatClient::failed, this, &RequisicaoAssistente::falhou);
    m_cliente->send(prompt);
}
