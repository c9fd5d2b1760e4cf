#pragma once
// The processors of the current activity and their contracts: organisation,
// service, number, due date, object, the contract manager's e-mail, a copy of
// the contract kept where the user keeps it, and whether the contract was
// reviewed and suits the law (one that was not is an attention point). Shown
// not modally; a contract can be filled from one of the controller's earlier
// processors. Two further pages show the copy of the contract and a model of
// contract clauses.

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

class CampoData;

namespace Ui {
class TfrmTERProcesso;
}

class TfrmTERProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    static constexpr int LIMITE_OBJETO = 300;

    explicit TfrmTERProcesso(QWidget *parent = nullptr);
    ~TfrmTERProcesso() override;

    // The model of clauses of the page "Modelo de Referência".
    static QString ModeloReferencia();

    // Shows a copy of a contract on the page "Cópia do Contrato": only an
    // existing regular file that is not executable; text and pictures are
    // shown, any other kind is named and opened with "Abrir". Anything else
    // (a missing file, an address, a program) leaves the page as it was and
    // returns false.
    bool MostrarContrato(const QString &caminho);
    // The file the page shows (empty when none).
    QString contratoMostrado() const { return m_contrato; }

public slots:
    // Stores the path of a file the user picks as the current contract's copy
    // at once, and shows it.
    void spbAnexarClick();
    void spbConsultarClick();
    void spbAbrirContratoClick();

protected:
    ChecagemGovernanca checar() override;

private:
    void paginaMudou();

    std::unique_ptr<Ui::TfrmTERProcesso> ui;
    QString m_contrato;
    CampoData *m_vencimento = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmTERProcesso *frmTERProcesso;
