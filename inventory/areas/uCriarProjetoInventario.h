#pragma once
// The business areas of the current functional area (table lotemapeamento):
// the docked list with the mapping indicators of each area and the total of
// activities, new and edited areas through the detail editor, the deletion
// (question and captcha), the area's access code (new code, show it, the
// access panel before the area's activities open), the respondent e-mail, the
// assistant's suggestion of business areas, and the reports and the dashboard
// of the business areas when this build has them.
//
// It works on the functional area current when it is shown. The area the user
// enters becomes the inventory's current business area (InventarioAtual); the
// reports of the menu are given the selected row instead, whatever was entered
// before.

#include "FormDocado.h"
#include "InstanciaUnica.h"
#include "InventarioAtual.h"

#include <memory>

class Dataset;
class QMenu;

namespace Ui {
class TfrmCriarProjetoInventario;
}

class TfrmCriarProjetoInventario : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmCriarProjetoInventario(QWidget *parent = nullptr);
    ~TfrmCriarProjetoInventario() override;

    // The business areas of the functional area by ORDEM, positioned on the
    // area a row action works on.
    Dataset *qryArea = nullptr;
    // The mapping summary of the list, one row per business area, by title.
    Dataset *qryAreaGrid = nullptr;
    QMenu *mnuRelatorios = nullptr;

    // The functional area the screen shows.
    int AreaFuncional() const { return m_idDep; }
    // Re-reads the list and the total of activities; idLotemap > 0 becomes the selected row.
    void Atualizar(int idLotemap = 0);
    // What the report menu prints for: the functional area shown and the
    // selected row (no area when the list is empty).
    SelecaoInventario selecaoRelatorio() const;

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbAbrirClick();
    void spbEntrarClick();
    void spbSairClick();
    void spbDashboardClick();
    void spbRelatoriosClick();
    void spbEnviarFormClick();
    void spbTrocarSenhaClick();
    void spbMostrarSenhaClick();
    void spbAreasOperacionaisClick();
    void spbExcluirClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void aoMostrar() override;
    void aoFechar() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The grid's row: qryArea re-opened and positioned on it. 0 (with the
    // message) when the list is empty.
    int selecionada();
    // The activity list of the area (the inventory's current business area).
    void entrar(int idLotemap);
    void configurarBotoes();

    std::unique_ptr<Ui::TfrmCriarProjetoInventario> ui;
    int m_idDep = 0;
    int m_entrando = 0; // the area the access panel asks the code of
    bool m_listaLigada = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCriarProjetoInventario *frmCriarProjetoInventario;
