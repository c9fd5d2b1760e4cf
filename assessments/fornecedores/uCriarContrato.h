#pragma once
// "CONTRATO:" and the supplier's name: the contracts of the current supplier
// (DiagnosticoAtual::fornecedor), docked. A contract ending today or earlier
// is marked and its status cell coloured as the supplier's. A contract is
// created and edited in TfrmDetalheContrato (also by a double click) and
// deleted after a question.

#include <memory>

#include "InstanciaUnica.h"
#include "ListaComEditor.h"

class Dataset;

namespace Ui {
class TfrmCriarContrato;
}

class TfrmCriarContrato : public ListaEditorDocado
{
    Q_OBJECT
public:
    explicit TfrmCriarContrato(QWidget *parent = nullptr);
    ~TfrmCriarContrato() override;

    Dataset *qryContrato = nullptr; // the supplier's contracts, cached updates, with STATUS

    // The supplier's name as the heading shows it.
    QString nomeFornecedor() const { return m_nome; }
    QString cpfCnpjFornecedor() const { return m_cpfCnpj; }

    // Without a current supplier "Novo" does nothing.
    void spbNovoClick() override;

protected:
    void aoMostrar() override;
    void preencherNovo() override;
    // The audit line, then the delete.
    bool excluir() override;

private:
    std::unique_ptr<Ui::TfrmCriarContrato> ui;
    QString m_nome;
    QString m_cpfCnpj;
    InstanciaUnica m_instancia;
};

extern TfrmCriarContrato *frmCriarContrato;
