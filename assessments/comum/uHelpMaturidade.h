#pragma once
// The maturity level legend: every level of the organisation's maturidade
// table with its number, name and description beside a swatch in the colour
// the answering screens give that level. Read only; modal; "Ok" closes.
// The answering windows of the diagnostics and of the due diligence show it
// from their "Ajuda".

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class GradeDataset;
class QShowEvent;

namespace Ui {
class TfrmHelpMaturidade;
}

class TfrmHelpMaturidade : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHelpMaturidade(QWidget *parent = nullptr);
    ~TfrmHelpMaturidade() override;

    // "SELECT * FROM maturidade WHERE ID_LICENCIADO = :nPARAM0" (the tenant),
    // in key order, plus the calculated swatch column COR; reopened on every show.
    Dataset *qryMaturidade = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    std::unique_ptr<Ui::TfrmHelpMaturidade> ui;
    GradeDataset *m_grade = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmHelpMaturidade *frmHelpMaturidade;
