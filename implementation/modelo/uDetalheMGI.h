#pragma once
// The item detail window of the implementation model: a new or existing task
// or action typed into the editor's current row in place (description,
// detail, and for an action its estimate in hours), and the assistant's
// summary of the description.

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <functional>
#include <memory>

namespace Ui {
class TfrmDetalheMGI;
}

class TfrmDetalheMGI : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheMGI(QWidget *parent = nullptr);
    ~TfrmDetalheMGI() override;

    // The phase and the task the row belongs to, in the window's heading.
    void Rotular(const QString &fase, const QString &tarefa);

    // Shows the window (modal) on the row the dataset is inserting or editing;
    // "Salvar" stores it, "Voltar" drops it; either way aoTerminar runs once
    // the window closes on it (the editor's hours).
    int Abrir(Dataset *linha, const std::function<void()> &aoTerminar);

public slots:
    void spbAssistenteClick();

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;
    ChecagemCadastro checar() override;
    bool gravar() override;

private:
    std::unique_ptr<Ui::TfrmDetalheMGI> ui;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheMGI *frmDetalheMGI;

// The choices of the hours list; a typed whole number is taken too.
QStringList HorasSugeridasMGI();
