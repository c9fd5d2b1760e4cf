#pragma once
// One assistant request of a window that sends its prompt each time it is
// shown: the organisation's settings with the window's answer limit (and
// top-p, when it has its own), the answer or the failure delivered on the UI
// thread. A new request drops the one before it (its answer, when it comes,
// is ignored).

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

#include "ChatClient.h"

class QWidget;

class RequisicaoAssistente : public QObject
{
    Q_OBJECT
public:
    static const QColor CorEnviada;  // orange, "Requisição enviada..."
    static const QColor CorRecebida; // green, "Requisição recebida... "
    static const QColor CorFalhou;   // red, the reason the request failed
    static const QString TextoEnviada;
    static const QString TextoRecebida;

    explicit RequisicaoAssistente(QObject *parent = nullptr);

    void enviar(const QString &prompt, int maxTokens);
    // Drops the request running, if any: its answer or failure is ignored.
    void cancelar() { descartar(); }
    bool emAndamento() const;
    // Time limit of each request in milliseconds (0: the client's default).
    void setTempoLimite(int ms) { m_tempoLimite = ms; }
    // The window's top-p, when it is not the client's default.
    void setTopP(double topP) { m_topP = topP; }

signals:
    void respondida(const QString &texto);
    // tipo tells a time limit run out (ChatResult::Error::Timeout) from the
    // other failures; an answer without any text is a failure (Answer).
    void falhou(const QString &erro, ChatResult::Error tipo);

private:
    void descartar();
    void terminou(const ChatResult &resultado);

    ChatClient *m_cliente = nullptr;
    int m_tempoLimite = 0;
    std::optional<double> m_topP;
};

// Shows an assistant window whose showing sends its request: one already open
// is hidden first, so opening it again sends again; it comes to the front.
void MostrarJanelaAssistente(QWidget *janela);
