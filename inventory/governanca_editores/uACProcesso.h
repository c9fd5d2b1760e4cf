#pragma once
// Who has access to the current activity's personal data: an access type of
// the catalogue, how the access is granted and whether it is an attention
// point. Shown not modally; the button beside the access box opens the
// catalogue's own small editor (TfrmQuemAcessa), whose rows the box offers at
// once.

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

class CaixaCatalogo;

namespace Ui {
class TfrmACProcesso;
}

class TfrmACProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    static constexpr int LIMITE_DETALHE = 300;

    explicit TfrmACProcesso(QWidget *parent = nullptr);
    ~TfrmACProcesso() override;

public slots:
    void spbQuemAcessaClick();

private:
    std::unique_ptr<Ui::TfrmACProcesso> ui;
    CaixaCatalogo *m_caixaAcesso = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmACProcesso *frmACProcesso;
