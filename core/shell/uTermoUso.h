#pragma once
// The terms of use of the system, shown modally by the footer's "Termo de Uso"
// button: a frameless window with the read-only text and "Voltar".

#include <QDialog>
#include <QString>

#include "InstanciaUnica.h"
#include <memory>

namespace Ui {
class TfrmTermoUso;
}

// The terms-of-use text (Brazilian Portuguese, paragraphs separated by blank lines).
QString TextoTermoUso();

class TfrmTermoUso : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTermoUso(QWidget *parent = nullptr);
    ~TfrmTermoUso() override;

public slots:
    void btnVoltarClick();

private:
    std::unique_ptr<Ui::TfrmTermoUso> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmTermoUso *frmTermoUso;
