#pragma once
// The DPO designation: the open controller's DPO (name, CNPJ/CPF, telephone,
// e-mail) and the text of its designation term, with the rich-text toolbar,
// and the printed term. Shown modally from the side menu of an open workspace.
//
// The window edits its own copy of the controller's row (qryAGENTE), re-read
// each time it is shown and put into edit. "    Salvar" and "Imprimir" check
// the DPO's CNPJ/CPF and e-mail before storing; once a change is stored, the
// current-controller record and the main window's DPO label are brought up to
// date. "Imprimir" then writes its audit entry and previews the term.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class DataBinder;
class Dataset;
class QShowEvent;
class RichTextEditor;

namespace Ui {
class TfrmDesignacaoDPO;
}

class GuardaDigitado;

class TfrmDesignacaoDPO : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDesignacaoDPO(QWidget *parent = nullptr);
    ~TfrmDesignacaoDPO() override;

    // "SELECT * FROM controlador WHERE ID_CONTROLADOR = :PARAM", PARAM =
    // nID_Controlador, cached updates, on the main window's organisation
    // connection.
    Dataset *qryAGENTE = nullptr;

    // The checks of "    Salvar" and "Imprimir", in order: the DPO's CNPJ/CPF
    // (length, CPF or CNPJ check digits; formatted numbers accepted), then the
    // e-mail when not empty. A failure shows its message, shows the first page
    // with the focus on the field and returns false. On success a number that
    // was typed formatted is kept as digits only.
    bool ValidarCampo();

public slots:
    void spbSalvarClick();
    void spbImprimirClick();
    void spbCancelarClick();
    void spbVoltarClick();
    // Esc and the buttons that close: the pending edit is dropped.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void termoAlterado();
    // Posts and stores a pending edit; a refusal shows "Erro ao Salvar os Dados
    // do Encarregado: " and the database's text, and leaves the typed values in
    // the window, still being edited.
    bool Gravar();
    void falha(const QString &mensagem, QWidget *campo);

    std::unique_ptr<Ui::TfrmDesignacaoDPO> ui;
    DataBinder *m_binder = nullptr;
    bool m_carregando = false;
    bool m_termoAlterado = false; // the editor holds a term not yet put into the row

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
    GuardaDigitado *m_guarda = nullptr;
};

extern TfrmDesignacaoDPO *frmDesignacaoDPO;
