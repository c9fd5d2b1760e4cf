#pragma once
// The security-measure picker: adds measures of the catalogue to the current
// activity, each with the catalogue's text and no attention point.

#include <memory>

#include "InstanciaUnica.h"
#include "SeletorCatalogo.h"

namespace Ui {
class TfrmSelecionarMS;
}

class TfrmSelecionarMS : public SeletorCatalogo
{
    Q_OBJECT
public:
    static constexpr int LIMITE_PARECER = 200;

    explicit TfrmSelecionarMS(QWidget *parent = nullptr);
    ~TfrmSelecionarMS() override;

public slots:
    void spbNovaMedidaClick();

protected:
    QString adicionar(const QList<int> &ids, bool incluir) override;

private:
    std::unique_ptr<Ui::TfrmSelecionarMS> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmSelecionarMS *frmSelecionarMS;
