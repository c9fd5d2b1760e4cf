#include "uSubGrupo5W2H.h"
#include "Servicos.h"
#include "ui_uSubGrupo5W2H.h"

#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Janelas.h"
#include "uFuncoes.h"
#include "uGrupo5W2H.h"
#include "uItem5W2H.h"
#include "uLogAcoes.h"
#include "uRelatorio5W2H.h"
#include "uRepositorio.h"

#include <QShowEvent>

TfrmSubGrupo5W2H *frmSubGrupo5W2H = nullptr;

namespace {

const QString kConfirmaExclusao = QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este "
                                                 "registro.\rA exlusão causará a perda total das lançamentos "
                                                 "vinculadss");
constexpr int kLimiteDetalhe = 600;

Dataset *qryGR()
{
    return frmGrupo5W2H ? frmGrupo5W2H->qryGR5W2H : nullptr;
}

} // namespace

TfrmSubGrupo5W2H::TfrmSubGrupo5W2H(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmSubGrupo5W2H>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    LimitarTexto5W2H(ui->mmoDET_SUBGRUPO5W2H, ui->lblContador, kLimiteDetalhe);

    if (Dataset *ds = qryGR()) {
        m_modelo = new DatasetModel(ds, this);
        m_modelo->setColumns({QStringLiteral("DESC_SUBGRUPO5W2H")});
        new GradeDataset(ui->dbgSubGrupo, m_modelo);
        m_binder = new DataBinder(ds, this);
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->edtDESC_SUBGRUPO5W2H, QStringLiteral("DESC_SUBGRUPO5W2H"));
        m_binder->bind(ui->mmoDET_SUBGRUPO5W2H, QStringLiteral("DET_SUBGRUPO5W2H"));
        m_binder->bind(ui->lblSubGrupo, QStringLiteral("DESC_SUBGRUPO5W2H"));
    }

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbEditarClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbSalvarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbExcluirClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbCancelarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbVoltarClick);
    connect(ui->spbItens, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbItensClick);
    connect(ui->spbListagem, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbListagemClick);

    modoNavegacao();

    if (!frmSubGrupo5W2H)
        frmSubGrupo5W2H = this;
}

TfrmSubGrupo5W2H::~TfrmSubGrupo5W2H()
{
    if (frmSubGrupo5W2H == this)
        frmSubGrupo5W2H = nullptr;
}

void TfrmSubGrupo5W2H::setTitulo(const QString &titulo)
{
    ui->lblTitulo->setText(titulo);
}

void TfrmSubGrupo5W2H::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Centralizar5W2H(this);
    RegistrarLog(LOG_SUB_GRUPO_5W2H, QStringLiteral("Acessou Sub Grupo 5W2H"));
    Dataset *ds = qryGR();
    if (ds && ds->isActive() && !ds->isEmpty())
        if (const Pilar5W2H *p = pilar5W2H(ds->value(QStringLiteral("ID_GRUPO5W2H")).toInt()))
            ui->spbItens->setText(p->itens);
    modoNavegacao();
    ui->dbgSubGrupo->setFocus();
}

void TfrmSubGrupo5W2H::modoNavegacao()
{
    ui->pgcSubGrupo->setCurrentWidget(ui->tsGeral);
    ui->pgcSubGrupo->tabBar()->setEnabled(true); // "Detalhe" shows the row without editing it
    ui->pnlDetalhe->setEnabled(false);
    AlternaBotoesEdicao(this, false);
}

void TfrmSubGrupo5W2H::modoEdicao()
{
    ui->pgcSubGrupo->setCurrentWidget(ui->tsDetalhe);
    ui->pgcSubGrupo->tabBar()->setEnabled(false);
    ui->pnlDetalhe->setEnabled(true);
    AlternaBotoesEdicao(this, true);
    ui->edtDESC_SUBGRUPO5W2H->setFocus();
}

void TfrmSubGrupo5W2H::spbNovoClick()
{
    Dataset *ds = qryGR();
    if (!ds || !ds->isActive() || ds->isEditing())
        return;
    ds->last();
    nOrdem = ds->isEmpty() ? 1 : ds->value(QStringLiteral("ORDEM")).toInt() + 1;
    if (!ds->append())
        return;
    ds->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    ds->setValue(QStringLiteral("ORDEM"), nOrdem);
    ds->setValue(QStringLiteral("ID_GRUPO5W2H"), n5W2H_CAD);
    modoEdicao();
}

void TfrmSubGrupo5W2H::spbEditarClick()
{
    Dataset *ds = qryGR();
    if (!ds || !ds->isActive() || ds->isEditing() || ds->isEmpty() || !ds->edit())
        return;
    modoEdicao();
}

void TfrmSubGrupo5W2H::spbSalvarClick()
{
    Dataset *ds = qryGR();
    if (!ds || !ds->isEditing())
        return;
    // The refused row stays on the screen, in edit, as the user typed it.
    if (!GravarDataset(ds, QStringLiteral("Erro ao Salvar Sub Grupo 5W2H: ")))
        return;
    modoNavegacao();
}

void TfrmSubGrupo5W2H::spbCancelarClick()
{
    if (Dataset *ds = qryGR()) {
        ds->cancel();
        ds->cancelUpdates();
    }
    modoNavegacao();
}

void TfrmSubGrupo5W2H::spbExcluirClick()
{
    Dataset *ds = qryGR();
    if (!ds || !ds->isActive() || ds->isEditing() || ds->isEmpty())
        return;
    ui->pgcSubGrupo->setCurrentWidget(ui->tsDetalhe);
    // An activity still filed under the subgroup keeps it: the database
    // refuses the deletion and says why.
    if (Dialogs::question(kConfirmaExclusao))
        ExcluirRegistro(ds, QStringLiteral("Erro ao Excluir Sub Grupo 5W2H: "));
    modoNavegacao();
}

void TfrmSubGrupo5W2H::spbVoltarClick()
{
    close();
}

void TfrmSubGrupo5W2H::reject()
{
    if (Dataset *ds = qryGR(); ds && ds->isEditing()) {
        ds->cancel();
        ds->cancelUpdates();
    }
    QDialog::reject();
    if (frmGrupo5W2H)
        frmGrupo5W2H->show();
}

void TfrmSubGrupo5W2H::spbItensClick()
{
    Dataset *ds = qryGR();
    if (!frmGrupo5W2H || !ds || !ds->isActive() || ds->isEditing() || ds->isEmpty())
        return;
    Dataset *it = frmGrupo5W2H->qryIT5W2H;
    it->close();
    it->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    it->setParam(QStringLiteral("PARAM1"), ds->value(QStringLiteral("ID_GRUPO5W2H")));
    it->setParam(QStringLiteral("PARAM2"), ds->value(QStringLiteral("ID_SUBGRUPO5W2H")));
    if (!it->open()) {
        Dialogs::error(QStringLiteral("Erro ao Abrir Itens 5W2H: ") + it->lastError());
        return;
    }
    if (frmItem5W2H) {
        frmItem5W2H->setWindowModality(Qt::ApplicationModal);
        frmItem5W2H->show();
        frmItem5W2H->raise();
    }
}

void TfrmSubGrupo5W2H::spbListagemClick()
{
    Dataset *ds = qryGR();
    const QString nome = ds && ds->isActive() && !ds->isEmpty()
                             ? ds->value(QStringLiteral("DESC_SUBGRUPO5W2H")).toString()
                             : QString();
    RegistrarLog(LOG_LISTAGEM_MODELO_5W2H, nome);
    if (frmRelatorio5W2H)
        frmRelatorio5W2H->Imprimir(ui->lblTitulo->text(), this);
}
