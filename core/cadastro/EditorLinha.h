#pragma once
// The modal editor of one row of a list (a functional area, a diagnostic
// model, its areas and controls): it edits the row the list's dataset is
// inserting or editing. "Salvar" stores it; a change the database refuses stays in the
// editor, as typed, with "Erro ao ...: " and the database's text. "Voltar"
// (or Esc) drops it.
//
//   class TfrmDetalheAreaNegocio : public EditorLinha
//   {
//       void ligar(DataBinder &b) override { b.bind(ui->edtDESC, "DESC_GRUMATURIDADE"); ... }
//       QWidget *primeiroCampo() const override { return ui->edtDESC; }
//   };
//   ...
//   if (frmDetalheAreaNegocio->Editar(qrySubGruMat) == QDialog::Accepted) ...
//
// The fields sit in a panel named pnlCampos, disabled (with "Salvar") when the
// row is only shown; the buttons are spbSalvar and spbVoltar.

#include <QDialog>
#include <QString>

class DataBinder;
class Dataset;

class EditorLinha : public QDialog
{
    Q_OBJECT
public:
    // prefixoErro: "Erro ao Salvar ...: ".
    EditorLinha(const QString &prefixoErro, QWidget *parent = nullptr);

    // Edits the row the dataset is inserting or editing (browsing: shown
    // read-only); Accepted once it is stored.
    int Editar(Dataset *ds);

public slots:
    void spbSalvarClick();
    void reject() override;

protected:
    // Binds the editor's fields to the dataset (once per dataset).
    virtual void ligar(DataBinder &binder) = 0;
    virtual QWidget *primeiroCampo() const = 0;
    // After the row's values were shown, before the editor opens.
    virtual void aoAbrir() {}
    // On "Salvar", before the row is stored: the editor's checks (their reason
    // shown) and the values written at save time. False keeps the editor open
    // with the row in edit as typed.
    virtual bool antesDeGravar() { return true; }
    // Connects spbSalvar and spbVoltar: call after setupUi.
    void ligarBotoes();
    Dataset *dataset() const { return m_ds; }

private:
    QString m_prefixoErro;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
};
