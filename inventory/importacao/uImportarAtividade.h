#pragma once
// A search-and-pick list of the organisation's activities (of the
// controllers the user may open): "Importar" with a row chosen closes the
// window; nothing is copied.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;

namespace Ui {
class TfrmImportarAtividade;
}

class TfrmImportarAtividade : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportarAtividade(QWidget *parent = nullptr);
    ~TfrmImportarAtividade() override;

    Dataset *qryAtividades = nullptr;

public slots:
    void edtPesquisarChange(const QString &texto);
    void Button1Click(); // "Importar"
    void Button2Click(); // "Voltar"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ordenar(int coluna);

    std::unique_ptr<Ui::TfrmImportarAtividade> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmImportarAtividade *frmImportarAtividade;
