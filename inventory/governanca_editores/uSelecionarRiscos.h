#pragma once
// The risk picker: adds risks of the catalogue to the current activity, each
// with its level word; "Incluir" also brings each risk's suggested measures
// and, with the switch on, its plan item.

#include <memory>

#include "InstanciaUnica.h"
#include "SeletorCatalogo.h"

namespace Ui {
class TfrmSelecionarRiscos;
}

class TfrmSelecionarRiscos : public SeletorCatalogo
{
    Q_OBJECT
public:
    static constexpr int LIMITE_PARECER = 200;

    explicit TfrmSelecionarRiscos(QWidget *parent = nullptr);
    ~TfrmSelecionarRiscos() override;

public slots:
    void spbNovoRiscoClick();

protected:
    QString adicionar(const QList<int> &ids, bool incluir) override;

private:
    std::unique_ptr<Ui::TfrmSelecionarRiscos> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmSelecionarRiscos *frmSelecionarRiscos;
