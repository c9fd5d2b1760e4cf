#pragma once
// The captcha confirmation asked before a deletion, the opening of a controller
// and the update: three caption lines filled by the caller, six random capital
// letters drawn on a noisy image, and the edit where the user types them.
// The answer is left in nEXCLUIR (uFuncoes): 1 when the text was typed exactly.
//
// Callers use ConfirmarCaptcha(); it goes through Dialogs::captcha, so tests
// answer it from a ScriptedResponder, and in the program the registered form
// shows itself modally.

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QShowEvent;

namespace Ui {
class TfrmCaptcha;
}

// One captcha: the 150 x 50 picture, its six letters left to right, and the
// top-left corner at which each letter was written.
struct ImagemCaptcha
{
    QImage imagem;
    QString texto;
    QList<QPoint> posicoes;
};

// Draws a new captcha with numbers from Random::bounded. Needs a
// QGuiApplication (the letters are rendered with a font).
ImagemCaptcha GerarImagemCaptcha();

class TfrmCaptcha : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCaptcha(QWidget *parent = nullptr);
    ~TfrmCaptcha() override;

    // The text of the captcha on display.
    QString CaptchaText() const { return m_captchaText; }
    // Shows the three lines above the picture and the window, modally.
    void Perguntar(const QStringList &linhas);

public slots:
    void btnGerarImagemClick();
    void btnConfirmarClick();
    void btnCancelarClick();
    // Cancelar, Esc and the window's close box all end here.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void NovaImagem();

    std::unique_ptr<Ui::TfrmCaptcha> ui;
    QString m_captchaText;
};

extern TfrmCaptcha *frmCaptcha;

// Makes form the window behind Dialogs::captcha: the hook fills the three
// lines, shows the form modally and answers whether nEXCLUIR became 1. The
// first form created registers itself; a destroyed form unregisters.
void RegistrarCaptcha(TfrmCaptcha *form);

// Asks for the captcha with the three caption lines; sets nEXCLUIR to 1 when it
// was typed right and to 0 otherwise, and returns whether it was right.
bool ConfirmarCaptcha(const QString &linha1, const QString &linha2, const QString &linha3);
