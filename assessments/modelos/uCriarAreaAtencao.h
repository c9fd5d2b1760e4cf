#pragma once
// "Sugestão para áreas de atenção": the assistant's list of possible areas of
// attention for a model, opened by "Consultar" of the areas list. Every
// showing sends cCHAT once (temperature 0.7, top-p 1.0, 512 answer tokens)
// and shows the answer; nothing is written back: the user copies what helps.

#include <QDialog>
#include <QString>

#include <memory>

#include "InstanciaUnica.h"

class QColor;
class RequisicaoAssistente;

namespace Ui {
class TfrmCriarAreaAtencao;
}

class TfrmCriarAreaAtencao : public QDialog
{
    Q_OBJECT
public:
    static constexpr int LimiteTokens = 512;
    static constexpr double TopP = 1.0;
    static const QColor CorRecebida; // this window's green, #00D66B

    explicit TfrmCriarAreaAtencao(QWidget *parent = nullptr);
    ~TfrmCriarAreaAtencao() override;

    // Puts the prompt in cCHAT, captions the window, sets the title line to
    // the model's title and shows the window without waiting (a new request
    // even when it was open).
    void Abrir(const QString &prompt, const QString &titulo);

    RequisicaoAssistente *requisicao() const { return m_requisicao; }

public slots:
    void spbVoltarClick() { close(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void respondida(const QString &texto);
    void falhou(const QString &erro);

    std::unique_ptr<Ui::TfrmCriarAreaAtencao> ui;
    RequisicaoAssistente *m_requisicao = nullptr;
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCriarAreaAtencao *frmCriarAreaAtencao;
