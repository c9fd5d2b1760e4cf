/*
 * Edits one model row. The title and description boxes are bound to DESC_MODMATURIDADE and
 * DET_MODMATURIDADE. Two radio buttons, grouped in m_estrategia, are bound to RESP_MODMATURIDADE,
 * and the help button shows the strategy help text.
 */
#include "uDetalheModelo.h"

#include "ui_uDetalheModelo.h"

#include "CamposTexto.h"
#include "DataBinder.h"
#include "TextosModelos.h"
#include "uMensagem.h"

#include <QButtonGroup>

TfrmDetalheModelo *frmDetalheModelo = nullptr;

TfrmDetalheModelo::TfrmDetalheModelo(QWidget *parent)
    : EditorLinha(TextosModelos::ERRO_SALVAR_MODELO, parent), ui(std::make_unique<Ui::TfrmDetalheModelo>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheModelo"));
    LimitarTexto(ui->mmDET, ui->lblContador, 300);
    m_estrategia = new QButtonGroup(this);
    // Group ids are the values the column holds: rbCinco stands for 0 and rbTres for 1.
    m_estrategia->addButton(ui->rbCinco, 0);
    m_estrategia->addButton(ui->rbTres, 1);
    ligarBotoes();
    connect(ui->spbAjuda, &QPushButton::clicked, this, &TfrmDetalheModelo::spbAjudaClick);
    m_instancia.registrar(frmDetalheModelo, this);
}

TfrmDetalheModelo::~TfrmDetalheModelo() = default;

void TfrmDetalheModelo::ligar(DataBinder &binder)
{
    binder.bind(ui->edtDESC, QStringLiteral("DESC_MODMATURIDADE"));
    binder.bind(ui->mmDET, QStringLiteral("DET_MODMATURIDADE"));
    // The list {0, 1} names the group ids mapped to the column; a new model gets 0 from the model
    // list, which checks rbCinco.
    binder.bind(m_estrategia, ui->grpEstrategia, QStringLiteral("RESP_MODMATURIDADE"), {0, 1});
}

QWidget *TfrmDetalheModelo::primeiroCampo() const
{
    return ui->edtDESC;
}

void TfrmDetalheModelo::spbAjudaClick()
{
    QStringList linhas;
    for (const char *linha : TextosModelos::AJUDA_ESTRATEGIA)
        linhas << QString::fromUtf8(linha) << QString();
    MostrarMensagem(TextosModelos::AJUDA_TITULO, linhas, false);
}
