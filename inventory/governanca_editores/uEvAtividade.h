#pragma once
// The evidence of the current activity: items with a title, remarks and a
// link, a web address or the full path of a file where the user keeps it
// (nothing is copied). "Abrir Anexo" hands the link to the safe opener, which
// opens web addresses and existing files that are not programs.

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

namespace Ui {
class TfrmEvAtividade;
}

class TfrmEvAtividade : public EditorGovernanca
{
    Q_OBJECT
public:
    static constexpr int LIMITE_DETALHAMENTO = 300;

    explicit TfrmEvAtividade(QWidget *parent = nullptr);
    ~TfrmEvAtividade() override;

public slots:
    void spbDocumentoClick();
    void spbLinkExternoClick();
    void spbAbrirAnexoClick();

protected:
    void aoMostrar() override;
    void modoNavegacao() override;

private:
    std::unique_ptr<Ui::TfrmEvAtividade> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmEvAtividade *frmEvAtividade;
