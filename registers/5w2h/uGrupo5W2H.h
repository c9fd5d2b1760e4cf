#pragma once
// The pillar window of the 5W2H catalogue: one button per pillar. Choosing a
// pillar opens its subgroups in the subgroup window. The window also holds the
// datasets the subgroup window, the item window and the listing work on.

#include <QDialog>
#include <QString>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class QWidget;

namespace Ui {
class TfrmGrupo5W2H;
}

// What the screens show of each of the seven fixed pillars.
struct Pilar5W2H
{
    int id;
    QString botao;  // caption of its button in the pillar window
    QString titulo; // heading of the subgroup window
    QString itens;  // caption of the items button
};
// The pillar of that id (1..7), or nullptr.
const Pilar5W2H *pilar5W2H(int id);

// The pillar chosen last in the pillar window; new subgroups belong to it.
extern int n5W2H_CAD;

// Helpers shared by the catalogue windows.
// Centres a window on its screen.

class TfrmGrupo5W2H : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGrupo5W2H(QWidget *parent = nullptr);
    ~TfrmGrupo5W2H() override;

    // Subgroups of the chosen pillar, ordered by description.
    Dataset *qryGR5W2H = nullptr;
    // Items of the chosen subgroup, ordered by ORDEM.
    Dataset *qryIT5W2H = nullptr;
    // The organisation's legal bases (the items' picker).
    Dataset *qryBL = nullptr;

public slots:
    // Opens the pillar's subgroups and hands over to the subgroup window.
    void EscolherPilar(int id);
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmGrupo5W2H> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmGrupo5W2H *frmGrupo5W2H;

// The group window's groups and items, null while the window does not exist.
Dataset *Grupos5W2H();
Dataset *Itens5W2H();

// The longest detail text of a subgroup or an item.
constexpr int kLimiteDetalhe5W2H = 600;
