#pragma once
// The layout and the request of the three suggestion windows (functional
// areas, business areas, activities): a title line with the status box, the
// answer (read-only), a note, "Salvar" and "Voltar". Each showing sends cCHAT
// once; "Salvar" comes alive when the answer is in. A window keeps the ids it
// works on from the moment it opens.

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

#include "InsercaoIncerta.h"
#include "SugestoesAssistente.h"

class RequisicaoAssistente;

namespace Ui {
class TfrmJanelaSugestao;
}

class TfrmJanelaSugestao : public QDialog
{
    Q_OBJECT
public:
    static constexpr int LimiteTokens = 2048;

    TfrmJanelaSugestao(JanelaSugestao tipo, const QString &nota, QWidget *parent = nullptr);
    ~TfrmJanelaSugestao() override;

    // Puts the prompt in cCHAT, sets the caption and the title line and shows
    // the window (not modally).
    void Abrir(const QString &prompt, const QString &legenda, const QString &titulo);
    // The answer's lines, as "Salvar" reads them.
    QStringList linhas() const;

    RequisicaoAssistente *requisicao() const { return m_requisicao; }

public slots:
    virtual void spbSalvarClick() = 0;
    void SpeedButton5Click();

protected:
    void showEvent(QShowEvent *event) override;
    // What the window takes when it opens (the ids it works on).
    virtual void capturar() {}
    // The record of this showing's "Salvar" (its answer and ids): an outcome
    // left unknown is looked up by the next "Salvar" of the same showing.
    InsercaoIncerta &gravacao() { return m_gravacao.para(m_exibicao); }

private:
    void FormShow();
    void OpenAIChat1Chat(const QString &texto);
    void OpenAIChat1Error(const QString &erro);
    void mostraEstado(const QColor &cor, const QString &texto);

    std::unique_ptr<Ui::TfrmJanelaSugestao> ui;
    JanelaSugestao m_tipo;
    InsercaoIncerta m_gravacao;
    int m_exibicao = 0; // showings so far: each asks for a new answer
    RequisicaoAssistente *m_requisicao = nullptr;
};
