#pragma once
// The controller's detail window: edits the row on which the register's list
// stands (modally, for a new or edited controller) or shows it read-only (not
// modally, after a double click on the list).

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class TfrmDetalheAgente;
}

class TfrmDetalheAgente : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheAgente(QWidget *parent = nullptr);
    ~TfrmDetalheAgente() override;

    // Made in code, not in the .ui.
    QButtonGroup *rgStatus = nullptr;

public slots:
    void imgLogoClick();

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;
    // In order: the controller's CNPJ/CPF, the legal representative's CPF, the
    // DPO's CNPJ/CPF, the two e-mails.
    ChecagemCadastro checar() override;
    // The name loses its trailing blanks and the numbers are kept as digits
    // only; the register stores the row.
    bool gravar() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostrarLogo();

    std::unique_ptr<Ui::TfrmDetalheAgente> ui;
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheAgente *frmDetalheAgente;
