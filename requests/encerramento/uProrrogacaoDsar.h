#pragma once
// The deadline extension of a request in progress: the new deadline (which must
// be given; an earlier one is allowed) and its reason. "Salvar" appends the
// extension's four log lines, mails the data subject through the central
// sending account and stores the row only when the message went out; a message
// that failed leaves the request as it was. The status stays "ANDAMENTO".
// "Salvar" is the dialog's own: the row is stored after the window's loop ran
// the sending, not at once as the row editor's "Salvar" does.

#include <memory>

#include "DialogoSolicitacao.h"
#include "InstanciaUnica.h"

class CampoData;

namespace Ui {
class TfrmProrrogacaoDsar;
}

class TfrmProrrogacaoDsar : public DialogoSolicitacao
{
    Q_OBJECT
public:
    explicit TfrmProrrogacaoDsar(QWidget *parent = nullptr);
    ~TfrmProrrogacaoDsar() override;

public slots:
    void spbSalvarClick();

protected:
    void mostrarCampos() override;
    QWidget *primeiroCampo() const override;

private:
    std::unique_ptr<Ui::TfrmProrrogacaoDsar> ui;
    CampoData *m_data = nullptr;
    InstanciaUnica m_instancia;
};

extern TfrmProrrogacaoDsar *frmProrrogacaoDsar;
