#pragma once
// The document editor: edits, not modally, the row on which the document
// register's list stands (a new or an edited document), attaches a file by its
// path and MD5, checks the required fields and saves. The typed values reach
// the row when it is saved.

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <memory>

class CampoData;
class QButtonGroup;

namespace Ui {
class TfrmManutencaoGED;
}

class TfrmManutencaoGED : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmManutencaoGED(QWidget *parent = nullptr);
    ~TfrmManutencaoGED() override;

    // Made in code, not in the .ui.
    QButtonGroup *rgStatus = nullptr;

public slots:
    void spbAnexarClick();

protected:
    void ligar(DataBinder &) override {}
    QWidget *primeiroCampo() const override;
    // The row's values into the fields.
    void aoAbrir() override;
    // The required fields, in the order of the screen.
    ChecagemCadastro checar() override;
    // The typed values into the row, stored; the register's counters follow.
    bool gravar() override;

private:
    std::unique_ptr<Ui::TfrmManutencaoGED> ui;
    CampoData *m_criacao = nullptr;
    CampoData *m_expiracao = nullptr;
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmManutencaoGED *frmManutencaoGED;
