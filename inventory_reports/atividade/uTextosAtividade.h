#pragma once
// The activity's two text windows, shown (not modally) by the activity editor:
// "Detalhamento da Atividade" (header "PRÉVIA DE ROPA - RASCUNHO", the
// detailed description DETBL_PROCESSO) and "Processo da Atividade de
// Tratamento" (header "DESCRIÇÃO DO PROCESSO DA ATIVIDADE DE TRATAMENTO",
// OBS_PROCESSO). One memo bound to the current activity; "Consultar" (with the
// assistant right MOD7_USU) sends its prompt to the answer window; "Voltar"
// stores a pending change of the activity and closes. Closing otherwise leaves
// the change pending for the editor's save.

#include <QDialog>

#include "InstanciaUnica.h"
#include <functional>

class DataBinder;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class JanelaTextoAtividade : public QDialog
{
    Q_OBJECT
public:
    JanelaTextoAtividade(const QString &nome, const QString &legenda, const QString &cabecalho,
                         const QString &campo, std::function<QString()> prompt, QWidget *parent);

    QLabel *lblCabecalho = nullptr;
    QPlainTextEdit *mmoTexto = nullptr;
    QPushButton *spbConsultar = nullptr;
    QPushButton *spbVoltar = nullptr;

public slots:
    void spbConsultarClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<QString()> m_prompt;
    DataBinder *m_binder = nullptr;
};

class TfrmDetalheAtividade : public JanelaTextoAtividade
{
    Q_OBJECT
public:
    explicit TfrmDetalheAtividade(QWidget *parent = nullptr);
    ~TfrmDetalheAtividade() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmProcessoAtividade : public JanelaTextoAtividade
{
    Q_OBJECT
public:
    explicit TfrmProcessoAtividade(QWidget *parent = nullptr);
    ~TfrmProcessoAtividade() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheAtividade *frmDetalheAtividade;
extern TfrmProcessoAtividade *frmProcessoAtividade;
