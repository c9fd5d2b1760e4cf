#pragma once
// The legal bases of the current activity: which hypothesis of processing the
// activity relies on, how it applies, its complementary legal support and
// whether something is still pending (a pending basis is an attention point).

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

class CaixaCatalogo;

namespace Ui {
class TfrmBLProcesso;
}

class TfrmBLProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    static constexpr int LIMITE_AMPARO = 1000;

    explicit TfrmBLProcesso(QWidget *parent = nullptr);
    ~TfrmBLProcesso() override;

    // The question put to the assistant for the activity of the business area.
    static QString PromptHipoteses(const QString &area, const QString &atividade);

public slots:
    void spbHipotesesClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void baseEscolhida(const QVariant &idBl);

    std::unique_ptr<Ui::TfrmBLProcesso> ui;
    CaixaCatalogo *m_caixaBL = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmBLProcesso *frmBLProcesso;
