#include "uMensagem.h"
#include "ui_uMensagem.h"

#include "Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

TfrmMensagens *frmMensagens = nullptr;

TfrmMensagens::TfrmMensagens(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmMensagens>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(580, 324);

    pnlCAB = ui->pnlCAB;
    mmMSG = ui->mmMSG;

    connect(ui->btnVoltar, &QPushButton::clicked, this, &TfrmMensagens::btnVoltarClick);

    m_instancia.registrar(frmMensagens, this);
}

TfrmMensagens::~TfrmMensagens() = default;

void TfrmMensagens::AlinharTexto(Qt::Alignment alinhamento)
{
    QTextCursor cursor(mmMSG->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat formato;
    formato.setAlignment(alinhamento);
    cursor.mergeBlockFormat(formato);
}

void TfrmMensagens::btnVoltarClick()
{
    close();
}

void MostrarMensagem(const QString &titulo, const QStringList &linhas, bool modal, Qt::Alignment alinhamento)
{
    if (!frmMensagens)
        new TfrmMensagens; // becomes frmMensagens and lives as long as the program
    TfrmMensagens *f = frmMensagens;

    f->pnlCAB->setText(titulo);
    // A "\r" inside a line is a line break too.
    f->mmMSG->setPlainText(Dialogs::displayText(linhas.join(QLatin1Char('\n'))));
    f->AlinharTexto(alinhamento);
    f->mmMSG->moveCursor(QTextCursor::Start);

    if (modal) {
        if (f->isVisible() && !f->isModal())
            f->hide(); // shown before without blocking: show it again as a modal window
        f->exec();
    } else {
        f->show();
        f->raise();
        f->activateWindow();
    }
}
