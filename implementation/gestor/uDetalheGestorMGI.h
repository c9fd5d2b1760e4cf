#pragma once
// The detail of a plan row, typed into the manager's current row in place:
// description and detail, and for an action its hours, dates, responsible and
// status. Every save stamps who saved it and when.

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <functional>
#include <memory>
#include <utility>

class CaixaCatalogo;
class CampoData;

namespace Ui {
class TfrmDetalheGestorMGI;
}

class TfrmDetalheGestorMGI : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheGestorMGI(QWidget *parent = nullptr);
    ~TfrmDetalheGestorMGI() override;

    // Shows the window (modal) on the row the dataset is inserting or editing,
    // offering the responsible people of responsaveis; aoTerminar runs once the
    // window closes on it (the manager's header).
    int Abrir(Dataset *linha, Dataset *responsaveis, const std::function<void()> &aoTerminar);

public slots:
    void spbAssistenteClick();

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;
    ChecagemCadastro checar() override;
    bool gravar() override;

private:
    std::unique_ptr<Ui::TfrmDetalheGestorMGI> ui;
    QList<CampoData *> m_datas;
    Dataset *m_responsaveis = nullptr;
    CaixaCatalogo *m_responsavel = nullptr;
    std::pair<Dataset *, Dataset *> m_responsavelDe; // the catalogue and the row it was made for
    InstanciaUnica m_instancia;
};

extern TfrmDetalheGestorMGI *frmDetalheGestorMGI;

// "USUÁRIO: " + the user's name + " em " + the date and time of now.
QString CarimboAcessoMGI();
