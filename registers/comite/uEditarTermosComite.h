#pragma once
// The editor of the committee's nomination term, stored in the open
// controller's own row.

#include "InstanciaUnica.h"
#include <QDialog>

class QLabel;
class QPushButton;
class RichTextEditor;

class GuardaDigitado;

class TfrmEditarTermosComite : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditarTermosComite(QWidget *parent = nullptr);
    ~TfrmEditarTermosComite() override;

    RichTextEditor *rteTermo = nullptr;
    QPushButton *spbVoltar = nullptr;
    QPushButton *spbImprimir = nullptr;
    QPushButton *spbSalvar = nullptr;
    QPushButton *spbCancelar = nullptr;

    void spbSalvarClick();
    void spbCancelarClick();
    void spbVoltarClick();
    void spbImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void editaRegistro();

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
    GuardaDigitado *m_guarda = nullptr;
};

extern TfrmEditarTermosComite *frmEditarTermosComite;
