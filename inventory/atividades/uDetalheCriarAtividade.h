#pragma once
// The new-activity dialog: the user describes the activity appended (with its
// defaults) to the current-activity dataset; "Salvar" stores it with its WHY
// item and default security measures and hands it to the activity editor;
// "Voltar" stores nothing. The assistant button suggests a purpose.

#include <QDialog>

#include "InsercaoIncerta.h"
#include "InstanciaUnica.h"
#include <memory>

class ChatClient;
class DataBinder;

namespace Ui {
class TfrmDetalheCriarAtividade;
}

class TfrmDetalheCriarAtividade : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheCriarAtividade(QWidget *parent = nullptr);
    ~TfrmDetalheCriarAtividade() override;

    // The key of the activity the last "Salvar" stored (0 when none).
    int atividadeCriada() const { return m_criada; }
    // The assistant request of the purpose suggestion is on its way.
    bool consultando() const;
    // Time limit of the assistant request in milliseconds (0: the client's).
    void setTempoLimite(int ms) { m_tempoLimite = ms; }

public slots:
    void spbSalvarClick();
    void spbVoltarClick();
    void spbConsultarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
    void moveEvent(QMoveEvent *event) override;

private:
    void respostaChegou(const QString &texto);

    std::unique_ptr<Ui::TfrmDetalheCriarAtividade> ui;
    DataBinder *m_binder = nullptr;
    ChatClient *OpenAIChat1 = nullptr;
    int m_criada = 0;
    int m_tempoLimite = 0;
    // the activity typed: a save whose outcome was not known is looked up by the next
    InsercaoIncerta m_nova{QStringLiteral("loteprocesso"), QStringLiteral("ID_PROCESSO")};

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheCriarAtividade *frmDetalheCriarAtividade;
