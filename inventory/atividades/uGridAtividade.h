#pragma once
// The activity list: the docked work form with the processing activities of
// the current business area and their mapping progress (the inventory summary
// at the activity level), from which activities are created, opened, deleted,
// reordered and printed. Opening or creating an activity makes it the current
// activity of DadosAtividade, which the editor and every later window read; the
// reports of the menu are given the selected row instead.

#include <QWidget>

#include <memory>

#include "FormDocado.h"
#include "InstanciaUnica.h"
#include "InventarioAtual.h"

class Dataset;
class QMenu;

namespace Ui {
class TfrmGridAtividade;
}

class TfrmGridAtividade : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmGridAtividade(QWidget *parent = nullptr);
    ~TfrmGridAtividade() override;

    // The list: the activity summary of the business area, by ORDEM, with the
    // calculated DESC_CURTAS, TOTPENDENCIAS, PERCMAP and PEND_RETANTES.
    Dataset *qryAtividadeGrid = nullptr;
    // The report menu (its entries come alive as their reports land).
    QMenu *ppRelat = nullptr;

    // The business area the list shows (taken when it is shown).
    int area() const { return m_area; }

    // Re-reads the list, keeping the selected activity when it is still there.
    void AtualizarLista();
    // Numbers the area's activities 1..n from the database and re-reads the list.
    void AtualizarOrdem();
    // What the report menu prints for: the list's business area and the
    // selected activity (none when the list is empty).
    SelecaoInventario selecaoRelatorio() const;

public slots:
    void spbNovaClick();
    void spbAbrirClick();
    void spbExcluirClick();
    void spbReordenarClick();
    void spbRelatoriosClick();
    void spbAtividadesIAClick();
    void spbRopaIAClick();
    void spbVoltarClick();

signals:
    // The list closed: the business-area window re-reads its rows and totals.
    void fechada();
    // Activities were added, deleted or renumbered.
    void atividadesAlteradas();

protected:
    void aoMostrar() override;
    void aoFechar() override;

private:
    int idSelecionado() const;
    void montarMenu();

    std::unique_ptr<Ui::TfrmGridAtividade> ui;
    int m_area = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmGridAtividade *frmGridAtividade;
