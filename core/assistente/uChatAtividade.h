#pragma once
// The shared assistant answer window: a caller puts its prompt in cCHAT, sets
// the caption and lblTITULO, and shows the window; the window sends the prompt
// once to the organisation's assistant and shows the answer, without its
// Markdown emphasis and heading marks. Nothing reads the answer back.
//
// Other screens open it with AbrirChat (below), which does all of that.

#include <QColor>
#include <QDialog>
#include <QString>

#include "InstanciaUnica.h"
#include <memory>

class ChatClient;
class GuardaDigitado;

namespace Ui {
class TfrmChatAtividade;
}

class TfrmChatAtividade : public QDialog
{
    Q_OBJECT
public:
    // Answer tokens of a request when the caller asks for no other limit.
    static constexpr int LimitePadrao = 2048;
    static const QColor CorEnviada;  // #FF8040, "Requisição enviada..."
    static const QColor CorRecebida; // #00D76B, "Requisição recebida... "

    explicit TfrmChatAtividade(QWidget *parent = nullptr);
    ~TfrmChatAtividade() override;

    // Answer tokens of the next request the window sends; it goes back to
    // LimitePadrao once that request is made.
    void setLimiteProximaRequisicao(int maxTokens);
    // The title line above the answer.
    void setTitulo(const QString &titulo);
    // Time limit of each request in milliseconds (0: the client's default).
    void setTempoLimite(int ms) { m_tempoLimite = ms; }

    // Whether the request for this prompt and limit is on its way or has
    // answered, so that showing the window for it again sends nothing.
    bool atende(const QString &prompt, int maxTokens) const;
    bool requisicaoEmAndamento() const;

public slots:
    // Sends cCHAT (the work of every show).
    void FormShow();
    void btnVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OpenAIChat1ChatResponse(const QString &texto);
    void OpenAIChat1Error(const QString &erro);
    void mostraEstado(const QColor &cor, const QString &texto);
    void mostraErro(const QString &erro);
    void descartaRequisicao();

    std::unique_ptr<Ui::TfrmChatAtividade> ui;
    GuardaDigitado *m_guarda = nullptr;
    ChatClient *OpenAIChat1 = nullptr; // the client of the request on its way or last made
    QString m_prompt;                  // what that request sent
    int m_limite = LimitePadrao;       // and its token limit
    bool m_respondida = false;         // it answered
    int m_proximoLimite = LimitePadrao;
    int m_tempoLimite = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmChatAtividade *frmChatAtividade;

// Opens the answer window for a prompt: puts it in cCHAT, asks for maxTokens
// answer tokens and shows the window centred over junto's window (the screen
// when none), modally (returns when closed) or not. Calling it again for the
// same prompt while the window is open sends nothing more; another prompt
// replaces the shown one.
void AbrirChat(const QString &prompt, QWidget *junto = nullptr, bool modal = false,
               int maxTokens = TfrmChatAtividade::LimitePadrao);
// The same, also setting the caption ("ZIRA Assistente" when empty) and the
// title line lblTITULO.
void AbrirChat(const QString &prompt, const QString &legenda, const QString &titulo, QWidget *junto = nullptr,
               bool modal = false, int maxTokens = TfrmChatAtividade::LimitePadrao);
