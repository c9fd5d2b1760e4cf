#include "ucaptchaText.h"
#include "ui_ucaptchaText.h"

#include "Clock.h"
#include "Dialogs.h"
#include "uFuncoes.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include <algorithm>

TfrmCaptcha *frmCaptcha = nullptr;

namespace {

// The letters start within the first 150 pixels; the picture is wider by one
// letter, so the sixth letter, which may start at 149, shows whole.
constexpr int kLarguraLetras = 150;
constexpr int kLargura = kLarguraLetras + 30;
constexpr int kAltura = 50;
constexpr int kLinhas = 21;
constexpr int kLetras = 6;
constexpr int kPassoLetra = 20;    // room of one letter; the gap adds 0..4 to it
constexpr int kFolgaVertical = 30; // the letters start at most 19 pixels down
constexpr int kLarguraJanela = 345;
constexpr int kAlturaJanela = 295; // with three lines of one row each

// The form behind Dialogs::captcha.
TfrmCaptcha *formRegistrado = nullptr;

int sorteio(int limite)
{
    return int(Random::bounded(quint32(limite)));
}

QColor corAleatoria()
{
    // One draw at a time: the order of the channels is fixed.
    const int r = sorteio(256);
    const int g = sorteio(256);
    const int b = sorteio(256);
    return QColor(r, g, b);
}

QPoint pontoAleatorio()
{
    const int x = sorteio(kLargura);
    const int y = sorteio(kAltura);
    return QPoint(x, y);
}

} // namespace

ImagemCaptcha GerarImagemCaptcha()
{
    ImagemCaptcha c;
    c.imagem = QImage(kLargura, kAltura, QImage::Format_RGB32);
    // 96 dpi whatever the screen, so the 20-point letters keep their size.
    c.imagem.setDotsPerMeterX(3780);
    c.imagem.setDotsPerMeterY(3780);
    c.imagem.fill(Qt::white);

    QPainter p(&c.imagem);
    for (int i = 0; i < kLinhas; ++i) {
        p.setPen(QPen(corAleatoria(), 1));
        const QPoint de = pontoAleatorio();
        const QPoint ate = pontoAleatorio();
        p.drawLine(de, ate);
    }

    QFont fonte(QStringLiteral("Arial"));
    fonte.setStyleHint(QFont::SansSerif); // whatever sans font the system has
    fonte.setPointSize(20);
    p.setFont(fonte);
    const int ascendente = p.fontMetrics().ascent();

    int x = sorteio(kLarguraLetras - kPassoLetra * kLetras);
    for (int i = 0; i < kLetras; ++i) {
        const QChar letra(QLatin1Char(char('A' + sorteio(26))));
        p.setPen(corAleatoria());
        const int y = sorteio(kAltura - kFolgaVertical);
        // (x, y) is the top of the letter's cell, as the letters are placed.
        p.drawText(x, y + ascendente, QString(letra));
        c.texto += letra;
        c.posicoes << QPoint(x, y);
        x += kPassoLetra + sorteio(5);
    }
    p.end();
    return c;
}

// ---------------------------------------------------------------------------

TfrmCaptcha::TfrmCaptcha(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmCaptcha>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kLarguraJanela, kAlturaJanela);

    connect(ui->btnGerarImagem, &QPushButton::clicked, this, &TfrmCaptcha::btnGerarImagemClick);
    connect(ui->btnConfirmar, &QPushButton::clicked, this, &TfrmCaptcha::btnConfirmarClick);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &TfrmCaptcha::btnCancelarClick);

    if (!frmCaptcha) {
        frmCaptcha = this;
        RegistrarCaptcha(this);
    }
}

TfrmCaptcha::~TfrmCaptcha()
{
    if (formRegistrado == this)
        RegistrarCaptcha(nullptr);
    if (frmCaptcha == this)
        frmCaptcha = nullptr;
}

void TfrmCaptcha::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmCaptcha::FormShow()
{
    ui->edtCap->clear();
    nEXCLUIR = 0;
    NovaImagem();
    ui->edtCap->setFocus();
}

void TfrmCaptcha::NovaImagem()
{
    const ImagemCaptcha c = GerarImagemCaptcha();
    m_captchaText = c.texto;
    ui->Image1->setPixmap(QPixmap::fromImage(c.imagem));
}

void TfrmCaptcha::btnGerarImagemClick()
{
    NovaImagem(); // what was typed stays
}

void TfrmCaptcha::btnConfirmarClick()
{
    if (ui->edtCap->text() == m_captchaText) {
        nEXCLUIR = 1;
        accept();
        return;
    }
    // Same image: the user may try again, ask for a new one or cancel.
    Dialogs::information(QStringLiteral("CAPTCHA incorreto!"));
    ui->edtCap->setFocus();
}

void TfrmCaptcha::btnCancelarClick()
{
    reject();
}

void TfrmCaptcha::reject()
{
    nEXCLUIR = 0;
    QDialog::reject();
}

// ---------------------------------------------------------------------------

void TfrmCaptcha::Perguntar(const QStringList &linhas)
{
    // A line wider than the window (a controller's whole name) wraps, a long
    // word too, and the window grows downwards to show every line whole.
    ui->lblLinha1->setText(Dialogs::displayText(linhas.value(0)));
    ui->lblLinha2->setText(Dialogs::displayText(linhas.value(1)));
    ui->lblLinha3->setText(Dialogs::displayText(linhas.value(2)));
    setFixedSize(kLarguraJanela, std::max(kAlturaJanela, heightForWidth(kLarguraJanela)));
    exec();
}

void RegistrarCaptcha(TfrmCaptcha *form)
{
    formRegistrado = form;
    if (!form) {
        Dialogs::setCaptchaHook({});
        return;
    }
    Dialogs::setCaptchaHook([](const QStringList &linhas) {
        TfrmCaptcha *f = formRegistrado;
        if (!f)
            return false;
        f->Perguntar(linhas);
        return nEXCLUIR == 1;
    });
}

bool ConfirmarCaptcha(const QString &linha1, const QString &linha2, const QString &linha3)
{
    nEXCLUIR = Dialogs::captcha(linha1, linha2, linha3) ? 1 : 0;
    return nEXCLUIR == 1;
}
