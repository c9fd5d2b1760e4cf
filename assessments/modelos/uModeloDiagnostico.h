#pragma once
// "MODELOS DE DIAGNÓSTICOS": the organisation's diagnostic models, docked,
// opened from the side menu. New, edited (TfrmDetalheModelo), deleted,
// moved, duplicated, exported to and imported from the exchange file
// (".wmq"), printed ("  Simples" / "Completa") and opened into their areas of
// attention. The row the user stands on is the current model
// (DiagnosticoAtual).

#include "InsercaoIncerta.h"
#include "ListaOrdenada.h"

#include <memory>

class Dataset;

namespace Ui {
class TfrmModeloDiagnostico;
}

class TfrmModeloDiagnostico : public ListaOrdenada
{
    Q_OBJECT
public:
    explicit TfrmModeloDiagnostico(QWidget *parent = nullptr);
    ~TfrmModeloDiagnostico() override;

    Dataset *qryMODELO = nullptr; // the tenant's models by ORDEM
    // The lookups other windows of the models share, open while the list is shown.
    Dataset *qryESCOPO = nullptr;
    Dataset *qryGRESCOPO = nullptr;
    Dataset *qryPI = nullptr;

public slots:
    void spbAreasClick();
    void spbDuplicarClick();
    void spbExportarClick();
    void spbImportarClick();
    void spbSimplesClick() { imprimir(false); }
    void spbCompletaClick() { imprimir(true); }

protected:
    void aoMostrar() override;
    void preencherNovo() override;
    void linhaAtualMudou() override;

private:
    void imprimir(bool completa);

    // a "Duplicar" whose outcome was left unknown, and of which model
    InsercaoIncerta m_duplicacao;
    // an "Importar" whose outcome was left unknown, and of which file's contents
    InsercaoIncerta m_importacao;

    std::unique_ptr<Ui::TfrmModeloDiagnostico> ui;
};

extern TfrmModeloDiagnostico *frmModeloDiagnostico;
