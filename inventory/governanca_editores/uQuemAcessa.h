#pragma once
// The access-type catalogue (acesso) as a small editor of its own, opened not
// modally from the access editor while an access row is being edited: the
// list, one description box, and the common editing cycle with "Sair" in place
// of "Voltar". A row saved here is at once in the access editor's box, since
// both show the activity data's catalogue. A type that activities still name
// is not deleted: the refusal is shown and the row stays.
//
// Typed letters lose their accents and become capitals, and Enter and the
// arrows move between the edit boxes (FiltroTeclasCatalogo).

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

class FiltroTeclasCatalogo;

namespace Ui {
class TfrmQuemAcessa;
}

class TfrmQuemAcessa : public EditorGovernanca
{
    Q_OBJECT
public:
    explicit TfrmQuemAcessa(QWidget *parent = nullptr);
    ~TfrmQuemAcessa() override;

    // The catalogue it edits (the activity data's qryACESSO).
    Dataset *qryACESSO = nullptr;

protected:
    void aoMostrar() override;

private:
    std::unique_ptr<Ui::TfrmQuemAcessa> ui;
    FiltroTeclasCatalogo *m_teclas = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmQuemAcessa *frmQuemAcessa;
