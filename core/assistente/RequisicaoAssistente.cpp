/*
 * Holds at most one ChatClient at a time. enviar drops the previous client, reads fresh settings
 * for each request, applies the window's own time limit and top-p, and connects finished to
 * terminou. terminou turns the result into respondida or falhou.
 */
#include "RequisicaoAssistente.h"

#include "ChatClient.h"
#include "ChaveAssistente.h"

#include <QWidget>

const QColor RequisicaoAssistente::CorEnviada = QColor(255, 128, 64);
const QColor RequisicaoAssistente::CorRecebida = QColor(0, 215, 107);
const QColor RequisicaoAssistente::CorFalhou = QColor(255, 96, 96);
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
    // Disconnecting first keeps a late result from reaching terminou. A busy client deletes itself
    // once it finishes, and an idle one is deleted at the next pass of the event loop.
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
    // A refused configuration (no right, or a key that cannot be opened) fails at once as Config;
    // no client is made, and the earlier one has already been dropped.
    if (!config.ok()) {
        emit falhou(config.erro, ChatResult::Error::Config);
        return;
    }
    if (m_tempoLimite > 0)
        config.settings->timeoutMs = m_tempoLimite;
    if (m_topP)
        config.settings->topP = *m_topP;
    m_cliente = new ChatClient(this);
    m_cliente->setSettings(*config.settings);
    connect(m_cliente, &ChatClient::finished, this, &RequisicaoAssistente::terminou);
    m_cliente->send(prompt);
}

void RequisicaoAssistente::terminou(const ChatResult &resultado)
{
    if (resultado.ok())
        emit respondida(resultado.text);
    else
        emit falhou(resultado.errorText, resultado.error);
}

void MostrarJanelaAssistente(QWidget *janela)
{
    // Hiding first makes show deliver a fresh show event even to an open window.
    if (janela->isVisible())
        janela->hide();
    janela->show();
    janela->raise();
    janela->activateWindow();
}
