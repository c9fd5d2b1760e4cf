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

namespace Ui {
class TfrmMensagens;
}

class TfrmMensagens : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMensagens(QWidget *parent = nullptr);
    ~TfrmMensagens() override;

    // The title panel and the text, from the first line, aligned.
    void Preencher(const QString &titulo, const QStringList &linhas, Qt::Alignment alinhamento);
    // Aligns every paragraph of mmMSG; lines appended later take the
    // alignment of the last one.
    void AlinharTexto(Qt::Alignment alinhamento);

public slots:
    void btnVoltarClick();

private:
    std::unique_ptr<Ui::TfrmMensagens> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmMensagens *frmMensagens;

// Fills the program's message window (frmMensagens of the forms' tables) with
// the title and the lines, then shows it: modally (returns when closed) or not.
void MostrarMensagem(const QString &titulo, const QStringList &linhas, bool modal = true,
                     Qt::Alignment alinhamento = Qt::AlignLeft);
