#pragma once
// The editor of one row of a list (a functional area, a controller, a
// document, a diagnostic model, its areas and controls): it edits the row the
// list's dataset is inserting or editing. "Salvar" runs the checks, then
// stores it; a failed check shows its message and focuses its field, and a
// change the database refuses stays in the editor, as typed, with "Erro ao
// ...: " and the database's text. "Voltar" drops it; Esc and the window
// system's close drop it too, once the user agreed when something was typed
// (GuardaDigitado).
//
//   class TfrmDetalheAreaNegocio : public EditorLinha
//   {
//       void ligar(DataBinder &b) override { b.bind(ui->edtDESC, "DESC_GRUMATURIDADE"); ... }
//       QWidget *primeiroCampo() const override { return ui->edtDESC; }
//   };
//   ...
//   if (frmDetalheAreaNegocio->Editar(qrySubGruMat) == QDialog::Accepted) ...
//
// Editar() shows it modally; Mostrar() shows it without waiting (a row looked
// at from the list). A row shown without an edit in progress is only read:
// the fields of the panel named pnlCampos and "Salvar" are disabled. The
// buttons are spbSalvar and spbVoltar (or spbCancelar). Listeners of the
// editor's end use QDialog::finished.

#include <QDialog>
#include <QString>

#include "ChecagemCadastro.h"

class DataBinder;
class Dataset;
class GuardaDigitado;

class EditorLinha : public QDialog
{
    Q_OBJECT
public:
    // prefixoErro: "Erro ao Salvar ...: ".
    EditorLinha(const QString &prefixoErro, QWidget *parent = nullptr);

    // Edits the row the dataset is inserting or editing (browsing: shown
    // read-only); Accepted once it is stored.
    int Editar(Dataset *ds);
    // The same without waiting.
    void Mostrar(Dataset *ds);

    Dataset *dataset() const { return m_ds; }
    // Whether the editor was opened on a row being inserted or edited.
    bool editando() const { return m_editando; }

public slots:
    void spbSalvarClick();
    void reject() override;

protected:
    // Binds the editor's fields to the dataset (once per dataset).
    virtual void ligar(DataBinder &binder) = 0;
    virtual QWidget *primeiroCampo() const = 0;
    // After the row's values were shown, before the editor opens.
    virtual void aoAbrir() {}
    // The checks before storing; the first that fails stops "Salvar".
    virtual ChecagemCadastro checar() { return {}; }
    // Stores the row (GravarDataset with the prefix); false leaves it in edit.
    virtual bool gravar();
    // Connects spbSalvar and spbVoltar: call after setupUi.
    void ligarBotoes();
    DataBinder *binder() const { return m_binder; }
    const QString &prefixoErro() const { return m_prefixoErro; }

private:
    bool preparar(Dataset *ds);

    QString m_prefixoErro;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    bool m_editando = false;
    GuardaDigitado *m_guarda = nullptr;
};
