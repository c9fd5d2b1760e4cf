/*
 * Fills and shows the program's single message window. The constructor fixes the dialog's size,
 * wires "Voltar" to close it and registers the form in the unit's global through InstanciaUnica.
 * Preencher joins the caller's lines into one text and then aligns every paragraph of it.
 * MostrarMensagem takes the form from Formularios, fills it and shows it either modally or without
 * blocking, so the same window serves both kinds of call.
 */
#include "uMensagem.h"
#include "ui_uMensagem.h"

#include "Dialogs.h"
#include "uFormularios.h"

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

    connect(ui->btnVoltar, &QPushButton::clicked, this, &TfrmMensagens::btnVoltarClick);

    m_instancia.registrar(frmMensagens, this);
}

TfrmMensagens::~TfrmMensagens() = default;

void TfrmMensagens::AlinharTexto(Qt::Alignment alinhamento)
{
    QTextCursor cursor(ui->mmMSG->document());
    // Selecting the whole document lets the merge reach every block; merging changes only the
    // alignment and keeps the blocks' other format.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat formato;
    formato.setAlignment(alinhamento);
    cursor.mergeBlockFormat(formato);
}

void TfrmMensagens::Preencher(const QString &titulo, const QStringList &linhas, Qt::Alignment alinhamento)
{
    ui->pnlCAB->setText(titulo);
    // A "\r" inside a line is a line break too.
    ui->mmMSG->setPlainText(Dialogs::displayText(linhas.join(QLatin1Char('\n'))));
    AlinharTexto(alinhamento);
    ui->mmMSG->moveCursor(QTextCursor::Start);
}

void TfrmMensagens::btnVoltarClick()
{
    close();
}

void MostrarMensagem(const QString &titulo, const QStringList &linhas, bool modal, Qt::Alignment alinhamento)
{
    auto *f = Formularios::form<TfrmMensagens>(QStringLiteral("frmMensagens"));
    // When Formularios yields no form, nothing is shown and the caller is not told.
    if (!f)
        return;
    f->Preencher(titulo, linhas, alinhamento);

    if (modal) {
        if (f->isVisible() && !f->isModal())
            f->hide(); // shown before without blocking: show it again as a modal window
        // exec blocks until the user closes the window with "Voltar" or the close box.
        f->exec();
    } else {
        // A window already open without blocking is refilled in place and brought to the front.
        f->show();
        f->raise();
        f->activateWindow();
    }
}
