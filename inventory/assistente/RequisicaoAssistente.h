#pragma once
// One assistant request of a window that sends its prompt each time it is
// shown: the organisation's settings with the window's answer limit (and
// top-p, when it has its own), the
// answer or the failure delivered on the UI thread. A new request drops the
// one before it (its answer, when it comes, is ignored).

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

class ChatClient;

class RequisicaoAssistente : public QObject
{
    Q_OBJECT
public:
    static const QColor CorEnviada;  // orange, "Requisição enviada..."
    static const QColor CorRecebida; // green, "Requisição recebida... "
    static const QString TextoEnviada;
    static const QString TextoRecebida;

    explicit RequisicaoAssistente(QObject *parent = nullptr);

    void enviar(const QString &prompt, int maxTokens);
    bool emAndamento() const;
    // Time limit of each request in milliseconds (0: the client's default).
    void setTempoLimite(int ms) { m_tempoLimite = ms; }
    // The window's top-p, when it is not the client's default.
    void setTopP(double topP) { m_topP = topP; }

signals:
    void respondida(const QString &texto);
    void falhou(const QString &erro);

private:
    void descartar();

    ChatClient *m_cliente = nullptr;
    int m_tempoLimite = 0;
    std::optional<double> m_topP;
};
