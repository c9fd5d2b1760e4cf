#pragma once
// The detail of an international transfer of the 360-degree view: the
// activity and the transfer of the transfers list's current row, read-only.
// "Abrir URL" opens the privacy terms' address (http or https only).

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;

namespace Ui {
class TfrmDetalheAtividadeGeral;
}

class TfrmDetalheAtividadeGeral : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheAtividadeGeral(QWidget *parent = nullptr);
    ~TfrmDetalheAtividadeGeral() override;

    // Fills the fields from the current row of transferencias (empty when it
    // has none) and shows the window modally.
    void Mostrar(Dataset *transferencias);
    // Fills the fields without showing the window.
    void Preencher(Dataset *transferencias);
    QString texto(const QString &controle) const;

public slots:
    void spbAbrirURLClick();

private:
    std::unique_ptr<Ui::TfrmDetalheAtividadeGeral> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheAtividadeGeral *frmDetalheAtividadeGeral;
