#pragma once
// "Impressão do Ropa": the report options of the activity record. The report
// kind (RoPA or RIPD / DPIA), the flow pages and the opinions stay as last
// chosen for the program's life; they also govern the PDF of a version copy.
// Its openers select RoPA again each time (Abrir), not the two boxes.
// "Imprimir" empties the cover's own lines and previews the chain afresh; the
// window stays open. "Voltar" closes it.

#include "InstanciaUnica.h"
#include "PaginaCadeia.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TfrmOpcaoRopa : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOpcaoRopa(QWidget *parent = nullptr);
    ~TfrmOpcaoRopa() override;

    QGroupBox *rdbRelatorio = nullptr; // "Selecione um dos Relatórios"
    QRadioButton *rdbRopa = nullptr;   // item 0
    QRadioButton *rdbRipd = nullptr;   // item 1
    QCheckBox *chk6 = nullptr;
    QCheckBox *chkParecer = nullptr;
    QPushButton *spbImprimir = nullptr;
    QPushButton *spbVoltar = nullptr;

    int itemRelatorio() const;
    void setItemRelatorio(int item);
    OpcoesRopa opcoes() const;

    // What the activity editor and the activity list do: RoPA selected, then
    // shown modally; "Imprimir" prints the given activity (0: the current one).
    void Abrir(int idProcesso = 0);

public slots:
    void spbImprimirClick();

private:
    int m_idProcesso = 0;
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmOpcaoRopa *frmOpcaoRopa;
