#include "uRiscoMedida.h"
#include "Servicos.h"
#include "ui_uRiscoMedida.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Janelas.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"
#include "uTabelasAuxiliares.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>

TfrmRiscoMedida *frmRiscoMedida = nullptr;

namespace {
const QString kConfirmaExclusao = QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este "
                                                 "registro.\rA exlusão causará a perda total das lançamentos "
                                                 "vinculadss");
} // namespace

TfrmRiscoMedida::TfrmRiscoMedida(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmRiscoMedida>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRiscoMedida"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);

    qryRM = new Dataset(nullptr, this);
    qryRM->setObjectName(QStringLiteral("qryRM"));
    qryRM->setSql(QStringLiteral("select RM.*, MS.DESC_MS from riscosmedidas RM "
                                 "JOIN medidaseguranca MS ON MS.ID_MS = RM.ID_MS "
                                 "WHERE RM.ID_LICENCIADO = :PARAM AND RM.ID_RP = :PARAM1"));
    qryRM->setUpdateTable(QStringLiteral("riscosmedidas"), QStringLiteral("ID_RM"));
    qryRM->setReadOnlyFields({QStringLiteral("DESC_MS")});
    qryRM->setCachedUpdates(true);
    dtsRM = new DatasetModel(qryRM, this);
    dtsRM->setColumns({QStringLiteral("DESC_MS")});
    new GradeDataset(ui->dbgRM, dtsRM);
    connect(qryRM, &Dataset::currentChanged, this, &TfrmRiscoMedida::mostraMedida);
    connect(qryRM, &Dataset::stateChanged, this, &TfrmRiscoMedida::mostraMedida);

    m_binder = new DataBinder(qryRM, this);
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->mmDET_RM, QStringLiteral("DET_RM"));

    connect(ui->cbxMedida, &QComboBox::activated, this, &TfrmRiscoMedida::medidaEscolhida);
    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmRiscoMedida::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmRiscoMedida::spbEditarClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmRiscoMedida::spbSalvarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmRiscoMedida::spbExcluirClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmRiscoMedida::spbCancelarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmRiscoMedida::spbVoltarClick);
    modoNavegacao();

    if (!frmRiscoMedida)
        frmRiscoMedida = this;
}

TfrmRiscoMedida::~TfrmRiscoMedida()
{
    if (frmRiscoMedida == this)
        frmRiscoMedida = nullptr;
}

void TfrmRiscoMedida::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmRiscoMedida::FormShow()
{
    Dataset *riscos = frmTabelasAuxiliares ? frmTabelasAuxiliares->qryRP : nullptr;
    Dataset *medidas = frmTabelasAuxiliares ? frmTabelasAuxiliares->qryMS : nullptr;
    const bool temRisco = riscos && riscos->isActive() && riscos->recNo() >= 0;

    qryRM->cancelUpdates();
    qryRM->close();
    qryRM->setConnection(riscos ? riscos->connection() : nullptr);
    qryRM->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    qryRM->setParam(QStringLiteral("PARAM1"),
                    temRisco ? riscos->value(QStringLiteral("ID_RP")) : QVariant(0));
    if (qryRM->connection() && !qryRM->open())
        Dialogs::error(QStringLiteral("Erro ao Abrir Medidas de Segurança: ") + qryRM->lastError());
    RegistrarLog(LOG_MEDIDAS_SEGURANCA, QStringLiteral("Acesso"));

    ui->lblTitulo->setText(QStringLiteral("MEDIDAS DE SEGURANÇA PARA O RISCO: ") +
                           (temRisco ? riscos->value(QStringLiteral("DESC_RP")).toString() : QString()));
    // The picker lists the security-measures catalogue.
    ui->cbxMedida->clear();
    if (medidas && medidas->isActive()) {
        const QVariant atual = medidas->recNo() >= 0 ? medidas->value(QStringLiteral("ID_MS")) : QVariant();
        for (medidas->first(); !medidas->eof(); medidas->next())
            ui->cbxMedida->addItem(medidas->value(QStringLiteral("DESC_MS")).toString(),
                                   medidas->value(QStringLiteral("ID_MS")));
        if (!atual.isNull())
            medidas->locate(QStringLiteral("ID_MS"), atual);
    }
    m_binder->load();
    mostraMedida();
    ui->pgcRM->setCurrentWidget(ui->tsGeral);
    modoNavegacao();
    ui->dbgRM->setFocus();
}

void TfrmRiscoMedida::closeEvent(QCloseEvent *event)
{
    if (qryRM->isActive())
        qryRM->cancelUpdates();
    modoNavegacao();
    QDialog::closeEvent(event);
}

void TfrmRiscoMedida::mostraMedida()
{
    const QVariant id = qryRM->isActive() && (qryRM->recNo() >= 0 || qryRM->isEditing())
                            ? qryRM->value(QStringLiteral("ID_MS"))
                            : QVariant();
    ui->cbxMedida->setCurrentIndex(id.isNull() ? -1 : ui->cbxMedida->findData(id));
}

void TfrmRiscoMedida::medidaEscolhida(int indice)
{
    if (!qryRM->isEditing() || indice < 0)
        return;
    const QVariant id = ui->cbxMedida->itemData(indice);
    qryRM->setValue(QStringLiteral("ID_MS"), id);
    // The mitigation text starts from the picked measure's detail.
    Dataset *medidas = frmTabelasAuxiliares ? frmTabelasAuxiliares->qryMS : nullptr;
    if (medidas && medidas->isActive() && medidas->locate(QStringLiteral("ID_MS"), id)) {
        qryRM->setValue(QStringLiteral("DET_RM"), textoValor(medidas->value(QStringLiteral("DET_MS"))));
        m_binder->load();
    }
}

void TfrmRiscoMedida::modoNavegacao()
{
    AlternaBotoesEdicao(this, false);
    ui->pgcRM->tabBar()->setEnabled(true); // "Detalhe" shows the row without editing it
    ui->pnlDetalhe->setEnabled(false);
}

void TfrmRiscoMedida::modoEdicao()
{
    ui->pgcRM->setCurrentWidget(ui->tsDetalhe);
    ui->pgcRM->tabBar()->setEnabled(false);
    ui->pnlDetalhe->setEnabled(true);
    AlternaBotoesEdicao(this, true);
    ui->cbxMedida->setFocus();
}

void TfrmRiscoMedida::spbNovoClick()
{
    Dataset *riscos = frmTabelasAuxiliares ? frmTabelasAuxiliares->qryRP : nullptr;
    if (!qryRM->isActive() || qryRM->isEditing() || !riscos || riscos->recNo() < 0)
        return;
    qryRM->append();
    qryRM->setValue(QStringLiteral("ID_RP"), riscos->value(QStringLiteral("ID_RP")));
    qryRM->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    modoEdicao();
}

void TfrmRiscoMedida::spbEditarClick()
{
    if (!qryRM->isActive() || qryRM->isEditing() || qryRM->recNo() < 0)
        return;
    qryRM->edit();
    modoEdicao();
}

void TfrmRiscoMedida::spbSalvarClick()
{
    if (!qryRM->isEditing())
        return;
    if (!GravarDataset(qryRM, QStringLiteral("Erro ao Salvar Medida de Segurança: ")))
        return;
    ui->pgcRM->setCurrentWidget(ui->tsGeral);
    ui->dbgRM->setFocus();
    modoNavegacao();
}

void TfrmRiscoMedida::spbCancelarClick()
{
    qryRM->cancelUpdates();
    m_binder->load();
    mostraMedida();
    ui->pgcRM->setCurrentWidget(ui->tsGeral);
    modoNavegacao();
}

void TfrmRiscoMedida::spbExcluirClick()
{
    if (!qryRM->isActive() || qryRM->isEditing() || qryRM->recNo() < 0)
        return;
    ui->pgcRM->setCurrentWidget(ui->tsDetalhe);
    if (Dialogs::question(kConfirmaExclusao))
        ExcluirRegistro(qryRM, QStringLiteral("Erro ao Excluir Medida de Segurança: "));
    ui->pgcRM->setCurrentWidget(ui->tsGeral);
}

void TfrmRiscoMedida::spbVoltarClick()
{
    close();
}
