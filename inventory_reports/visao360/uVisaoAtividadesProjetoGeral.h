#pragma once
// The 360-degree view of the open controller's inventory: flow diagrams of the
// mapping by pillar, the trace of one catalogue item, the legal bases, the
// risks, third parties and sharing, and the world map of the international
// transfers with their grid. Each diagram is written as a 360 chart page
// (Pagina360.h) and shown (NavegadorPagina360.h).

#include "FormDocado.h"

#include "InstanciaUnica.h"
#include "Pagina360.h"

#include <memory>

class Dataset;
class NavegadorPagina360;
class QComboBox;
class QMenu;

namespace Ui {
class TfrmVisaoAtividadesProjetoGeral;
}

class TfrmVisaoAtividadesProjetoGeral : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmVisaoAtividadesProjetoGeral(QWidget *parent = nullptr);
    ~TfrmVisaoAtividadesProjetoGeral() override;

    // The international transfers (the grid and the detail window read its current row).
    Dataset *qryGT = nullptr;
    // The catalogue items of the filter's pillar, offered in the picker.
    Dataset *qryMDWhat = nullptr;
    QComboBox *cbxItem = nullptr;
    QMenu *mnuFluxo = nullptr;
    NavegadorPagina360 *navegador = nullptr;

    // The pillar the filter stands on: 1 "TIPO DADO", 2 "TITULAR".
    int pilarFiltro() const;

public slots:
    // Writes and shows a diagram; pilar counts for Fluxo only.
    void desenhar(Diagrama360 diagrama, int pilar = 0);
    // The picker's list closed: the trace of its current item.
    void rastrear();
    void rdgFiltroClick();
    void spbDetalheClick();
    void spbVoltarClick();

protected:
    void aoMostrar() override;
    void aoFechar() override;

private:
    void abrirItens();

    std::unique_ptr<Ui::TfrmVisaoAtividadesProjetoGeral> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmVisaoAtividadesProjetoGeral *frmVisaoAtividadesProjetoGeral;
