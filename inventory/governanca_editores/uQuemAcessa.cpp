#include "uQuemAcessa.h"

#include "ui_uQuemAcessa.h"

#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FiltroTeclasCatalogo.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Janelas.h"
#include "Servicos.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>

TfrmQuemAcessa *frmQuemAcessa = nullptr;

namespace {

const QString kConfirmaExclusao = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a perda "
    "total das lançamentos vinculados");

} // namespace

TfrmQuemAcessa::TfrmQuemAcessa(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TfrmQuemAcessa>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmQuemAcessa"));
    qryACESSO = DadosAtividade::instancia().qryACESSO;

    auto *grade = new GradeDataset(ui->dbgAcesso, qryACESSO);
    grade->setColunas({{QStringLiteral("DESC_ACESSO"), QStringLiteral("QUEM TEM ACESSO")}});
    ui->dbgAcesso->verticalHeader()->hide();
    ui->dbgAcesso->horizontalHeader()->setStretchLastSection(true);

    m_binder = new DataBinder(qryACESSO, this);
    m_binder->bind(ui->edtDESC_ACESSO, QStringLiteral("DESC_ACESSO"));
    m_teclas = new FiltroTeclasCatalogo(this);

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmQuemAcessa::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmQuemAcessa::spbEditarClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmQuemAcessa::spbSalvarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmQuemAcessa::spbExcluirClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmQuemAcessa::spbCancelarClick);
    connect(ui->spbSair, &QPushButton::clicked, this, &TfrmQuemAcessa::spbSairClick);
    modoNavegacao();
    if (!frmQuemAcessa)
        frmQuemAcessa = this;
}

TfrmQuemAcessa::~TfrmQuemAcessa()
{
    if (frmQuemAcessa == this)
        frmQuemAcessa = nullptr;
}

void TfrmQuemAcessa::modoNavegacao()
{
    ui->pgcQuemAcessa->setCurrentWidget(ui->tsGeral);
    ui->pnlDetalhe->setEnabled(false);
    AlternaBotoesEdicao(this, false, {QStringLiteral("spbSair")});
    ui->dbgAcesso->setFocus();
}

void TfrmQuemAcessa::modoEdicao()
{
    ui->pgcQuemAcessa->setCurrentWidget(ui->tsDetalhe);
    ui->pnlDetalhe->setEnabled(true);
    AlternaBotoesEdicao(this, true, {QStringLiteral("spbSair")});
    m_binder->load();
    ui->edtDESC_ACESSO->setFocus();
}

void TfrmQuemAcessa::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
    if (!qryACESSO->isActive()) {
        // Opened before the activity editor read its catalogues.
        if (!qryACESSO->connection())
            qryACESSO->setConnection(Servicos::conexao());
        if (!qryACESSO->open())
            Dialogs::error(qryACESSO->lastError());
    }
    m_teclas->instalar();
    if (!qryACESSO->isEditing())
        modoNavegacao();
}

void TfrmQuemAcessa::closeEvent(QCloseEvent *event)
{
    if (qryACESSO->isEditing())
        qryACESSO->cancel();
    qryACESSO->cancelUpdates();
    modoNavegacao();
    QWidget::closeEvent(event);
}

void TfrmQuemAcessa::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    MantemNaTela(this);
}

void TfrmQuemAcessa::spbNovoClick()
{
    if (!qryACESSO->isActive() || !qryACESSO->append())
        return;
    qryACESSO->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    modoEdicao();
}

void TfrmQuemAcessa::spbEditarClick()
{
    if (!qryACESSO->isActive() || qryACESSO->isEmpty() || !qryACESSO->edit())
        return;
    modoEdicao();
}

void TfrmQuemAcessa::spbSalvarClick()
{
    if (!GravarDataset(qryACESSO, QStringLiteral("Erro ao Salvar Quem tem Acesso: "))) {
        ui->edtDESC_ACESSO->setFocus();
        return;
    }
    modoNavegacao();
}

void TfrmQuemAcessa::spbCancelarClick()
{
    qryACESSO->cancel();
    qryACESSO->cancelUpdates();
    modoNavegacao();
}

void TfrmQuemAcessa::spbExcluirClick()
{
    if (!qryACESSO->isActive() || qryACESSO->isEmpty())
        return;
    ui->pgcQuemAcessa->setCurrentWidget(ui->tsDetalhe);
    m_binder->load();
    // A type an activity still names is refused by the database and stays.
    if (Dialogs::question(kConfirmaExclusao))
        ExcluirRegistro(qryACESSO, QStringLiteral("Erro ao Excluir Quem tem Acesso: "));
    modoNavegacao();
}

void TfrmQuemAcessa::spbSairClick()
{
    close();
}
