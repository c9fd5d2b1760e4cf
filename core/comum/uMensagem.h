#pragma once
// The message window: a title panel and a read-only text that the caller fills,
// and "Voltar". It keeps what the last caller put in it until the next one
// clears it.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <Qt>

#include "InstanciaUnica.h"
#include <memory>

class QLabel;
class QTextEdit;

namespace Ui {
class TfrmMensagens;
}

class TfrmMensagens : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMensagens(QWidget *parent = nullptr);
    ~TfrmMensagens() override;

    // Aligns every paragraph of mmMSG; lines appended later take the
    // alignment of the last one.
    void AlinharTexto(Qt::Alignment alinhamento);

    // Published controls.
    QLabel *pnlCAB = nullptr;
    QTextEdit *mmMSG = nullptr;

public slots:
    void btnVoltarClick();

private:
    std::unique_ptr<Ui::TfrmMensagens> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmMensagens *frmMensagens;

// Fills frmMensagens (made on first use when nothing created it) with the
// title and the lines, then shows it: modally (returns when closed) or not.
void MostrarMensagem(const QString &titulo, const QStringList &linhas, bool modal = true,
                     Qt::Alignment alinhamento = Qt::AlignLeft);
