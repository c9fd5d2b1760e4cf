#pragma once
// "TABULAÇÃO DE RESPOSTAS": the detail of one control of the open run, edited
// in place in the workspace's list of controls: the general observations
// (600), the level picked among the seven of the scale, the complementary
// notes, the explanation of the control, the respondents' answers to it and
// its evidence. "Salvar" stores the level with the risk recomputed from the
// probability already stored (the picker does not change it); "NÃO
// RESPONDIDO" starts the control's plan over. A refused save keeps the window
// and what was typed.

#include <memory>

#include "EditorLinha.h"
#include "InstanciaUnica.h"

class Dataset;

namespace Ui {
class TfrmTabularResposta;
}

class TfrmTabularResposta : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmTabularResposta(QWidget *parent = nullptr);
    ~TfrmTabularResposta() override;

    Dataset *qryRespondentes = nullptr; // the respondents' answers to the control

    // Puts the current control of qryITEMDIAG into edit and shows its detail;
    // Accepted once stored.
    int Detalhar(Dataset *qryITEMDIAG);

    // The evidence button's caption for a count: "Anexos: -" or "Anexos: " + n.
    static QString TextoAnexos(int quantos);

public slots:
    void spbExplicacaoClick();
    void spbRespondentesClick();
    void spbAnexosClick();
    void spbAjudaClick();

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;
    bool gravar() override;

private:
    int chave() const;
    void contarAnexos();

    std::unique_ptr<Ui::TfrmTabularResposta> ui;
    InstanciaUnica m_instancia;
};

extern TfrmTabularResposta *frmTabularResposta;
