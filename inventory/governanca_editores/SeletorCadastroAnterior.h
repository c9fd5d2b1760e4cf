#pragma once
// The pickers of the transfer, processor and sharing editors: a modal list of
// a controller's earlier rows of one governance table, one row per
// distinct name (taken from the latest row of that name), in alphabetical
// order. "Voltar" (or a double click) copies the chosen row's columns into the
// row the editor is inserting or editing and closes; closing the list in any
// other way, or an empty list, copies nothing.
//
//   if (frmCadTransferencia->Preencher(d.qryGT))
//       binder->load();
//
// Each picker is a declaration of its table, its name column, its title and
// the columns it copies.

#include <QDialog>
#include <QStringList>

#include <memory>

class Dataset;
class GradeDataset;

namespace Ui {
class SeletorCadastroAnterior;
}

struct DefinicaoCadastroAnterior
{
    QString titulo;     // the title band
    QString tabela;     // the governance table
    QString chave;      // its key column
    QString campoNome;  // the grid's one column, which groups the rows
    QStringList campos; // what "Voltar" copies, the name first
};

class SeletorCadastroAnterior : public QDialog
{
    Q_OBJECT
public:
    SeletorCadastroAnterior(const DefinicaoCadastroAnterior &definicao, const QString &nomeObjeto,
                            QWidget *parent = nullptr);
    ~SeletorCadastroAnterior() override;

    // Shows the list of the controller (0: nID_Controlador; an editor passes
    // the controller it was opened for); true when a row was chosen and its
    // columns were copied into destino, which must be inserting or editing.
    bool Preencher(Dataset *destino, int controlador = 0);

    const DefinicaoCadastroAnterior &definicao() const { return m_def; }

    // The list of earlier rows (open while the picker is shown).
    Dataset *qryCadastro = nullptr;

public slots:
    void spbVoltarClick();

private:
    bool abrirLista(int controlador);

    std::unique_ptr<Ui::SeletorCadastroAnterior> ui;
    DefinicaoCadastroAnterior m_def;
    GradeDataset *m_grade = nullptr;
};
