/*
 * Builds the fixed-size terms-of-use dialog, fills its text box with TextoTermoUso() and closes it
 * on Voltar.
 */
#include "uTermoUso.h"

#include "JanelaPropria.h"
#include "ui_uTermoUso.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

TfrmTermoUso *frmTermoUso = nullptr;

TfrmTermoUso::TfrmTermoUso(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmTermoUso>())
{
    ui->setupUi(this);
    new JanelaPropria(this, JanelaPropria::SemCentrar);
    setFixedSize(651, 514);

    ui->mmTermo->setPlainText(TextoTermoUso());
    // Moving the cursor to the start makes the dialog open on the text's first line.
    ui->mmTermo->moveCursor(QTextCursor::Start);

    connect(ui->btnVoltar, &QPushButton::clicked, this, &TfrmTermoUso::btnVoltarClick);

    m_instancia.registrar(frmTermoUso, this);
}

TfrmTermoUso::~TfrmTermoUso() = default;

void TfrmTermoUso::btnVoltarClick()
{
    close();
}
