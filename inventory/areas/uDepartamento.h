#pragma once
// The functional areas of the open controller (table departamento), the entry
// to the inventory: the docked list with the mapping indicators of each area,
// its detail editor (which reads the area by its key), the deletion, the way
// to the area's business areas and to the dashboard, the printed listing and
// the assistant's suggestions.
//
// The row the user stands on is the inventory's current functional area
// (InventarioAtual); a stored area, a new one too, becomes it.

#include "InstanciaUnica.h"
#include "ListaComEditor.h"

#include <memory>

class Dataset;
class QAction;
class QMenu;

namespace Ui {
class TfrmDepartamento;
}

class TfrmDepartamento : public ListaEditorDocado
{
    Q_OBJECT
public:
    explicit TfrmDepartamento(QWidget *parent = nullptr);
    ~TfrmDepartamento() override;

    // The mapping summary, one row per functional area of the controller, by name.
    Dataset *qryDEP = nullptr;
    QMenu *mnuRelatorios = nullptr;
    QAction *mnuListagem = nullptr;
    QAction *mnuSuperRopaGlobal = nullptr;

    // The id of the row the list stands on; 0 when it has none.
    int AreaAtual() const;
    // Re-reads the summary (after a change made elsewhere), on the same area.
    void AtualizarResumo();

public slots:
    void spbAbrirClick();
    void spbDashboardClick();
    void spbRelatoriosClick();
    void mnuListagemClick();
    void spbAreasFuncionaisClick();
    void spbRopaClick();
    void spbPoliticaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void aoMostrar() override;
    void aposEditor(bool gravado) override;
    bool excluir() override;

private:
    bool temArea();
    QStringList titulosAreas(int idDep) const;

    std::unique_ptr<Ui::TfrmDepartamento> ui;
    bool m_imprimindo = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDepartamento *frmDepartamento;
