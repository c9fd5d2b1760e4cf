#pragma once
// "DETALHE DO CONTRATO": the contract the contracts list is inserting or
// editing, modal, in three pages: its registration, its detail (the PDF copy's
// path, the scope, the country and guarantee of an international transfer)
// and its text, formatted by hand or proposed by the assistant. A save the
// database refuses keeps the dialog open with what was typed.

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <memory>

class CaixaCatalogo;
class CampoData;
class QButtonGroup;

namespace Ui {
class TfrmDetalheContrato;
}

class TfrmDetalheContrato : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheContrato(QWidget *parent = nullptr);
    ~TfrmDetalheContrato() override;

public slots:
    void btnAnexarClick();
    void btnAssistenteClick();

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    // The first page, the title in the heading and the text as stored.
    void aoAbrir() override;
    // The responsible person's CPF, then the e-mail, as typed; a failure
    // brings the first page forward.
    ChecagemCadastro checar() override;
    // The title loses its trailing blanks and the text goes as RTF.
    bool gravar() override;

private:
    std::unique_ptr<Ui::TfrmDetalheContrato> ui;
    QButtonGroup *m_status = nullptr;
    QList<CampoData *> m_datas;
    QList<CaixaCatalogo *> m_listas;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheContrato *frmDetalheContrato;
