#include "uItem5W2H.h"
#include "Servicos.h"
#include "ui_uItem5W2H.h"

#include "CamposTexto.h"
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
#include "uLogAcoes.h"
#include "uRepositorio.h"

#include <QShowEvent>

TfrmItem5W2H *frmItem5W2H = nullptr;

namespace {

const QString kConfirmaExclusao = QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este "
                                                 "registro.\rA exlusão causará a perda total das lançamentos "
                                                 "vinculadss");
constexpr int kLimiteDetalhe = 600;
constexpr int kLimiteAmparo = 300;

Dataset *qryIT()
{
    return frmGrupo5W2H ? frmGrupo5W2H->qryIT5W2H : nullptr;
}

Dataset *qryGR()
{
    return frmGrupo5W2H ? frmGrupo5W2H->qryGR5W2H : nullptr;
}

} // namespace

TfrmItem5W2H::TfrmItem5W2H(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmItem5W2H>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);

    LimitarTexto(ui->mmoDET_ITEM5W2H, ui->lblContador, kLimiteDetalhe);
    LimitarTexto(ui->mmoLEICOMP_ITEM5W2H, nullptr, kLimiteAmparo);

    if (Dataset *ds = qryIT()) {
        m_modelo = new DatasetModel(ds, this);
        m_modelo->setColumns({QStringLiteral("DESC_ITEM5W2H")});
        new GradeDataset(ui->dbgItem, m_modelo);
        m_binder = new DataBinder(ds, this);
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->edtDESC_ITEM5W2H, QStringLiteral("DESC_ITEM5W2H"));
        m_binder->bind(ui->mmoDET_ITEM5W2H, QStringLiteral("DET_ITEM5W2H"));
        m_binder->bind(ui->mmoLEICOMP_ITEM5W2H, QStringLiteral("LEICOMP_ITEM5W2H"));
        connect(ds, &Dataset::currentChanged, this, &TfrmItem5W2H::mostraBaseLegal);
        connect(ds, &Dataset::stateChanged, this, &TfrmItem5W2H::mostraBaseLegal);
        connect(ds, &Dataset::reset, this, &TfrmItem5W2H::mostraBaseLegal);
    }
    if (Dataset *gr = qryGR()) {
        auto binderGR = new DataBinder(gr, this);
        binderGR->setAutoEdit(false);
        binderGR->bind(ui->lblSubGrupo, QStringLiteral("DESC_SUBGRUPO5W2H"));
    }

    // The item's name is kept in capitals.
    ManterMaiusculas(ui->edtDESC_ITEM5W2H);
    connect(ui->edtDESC_ITEM5W2H, &QLineEdit::textEdited, this, [this] {
        if (Dataset *ds = qryIT(); ds && ds->isEditing())
            ds->setValue(QStringLiteral("DESC_ITEM5W2H"), ui->edtDESC_ITEM5W2H->text());
    });
    // No legal basis is stored as NULL.
    connect(ui->cbxBL, &QComboBox::activated, this, [this](int i) {
        if (Dataset *ds = qryIT(); ds && ds->isEditing())
            ds->setValue(QStringLiteral("ID_BL"), ui->cbxBL->itemData(i));
    });

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmItem5W2H::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmItem5W2H::spbEditarClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmItem5W2H::spbSalvarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmItem5W2H::spbExcluirClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmItem5W2H::spbCancelarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmItem5W2H::spbVoltarClick);

    modoNavegacao();

    if (!frmItem5W2H)
        frmItem5W2H = this;
}

TfrmItem5W2H::~TfrmItem5W2H()
{
    if (frmItem5W2H == this)
        frmItem5W2H = nullptr;
}

void TfrmItem5W2H::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Centralizar5W2H(this);
    RegistrarLog(LOG_ITEM_5W2H, QStringLiteral("Acessou Item 5W2H"));
    carregaBasesLegais();

    Dataset *it = qryIT();
    const int pilar = it ? it->param(QStringLiteral("PARAM1")).toInt() : 0;
    // Pillar 7 has no legal basis: its detail text takes the room.
    const int altura = pilar == 3 ? 190 : pilar == 7 ? 240 : 186;
    ui->mmoDET_ITEM5W2H->setFixedHeight(altura);
    ui->pnlBaseLegal->setVisible(pilar != 7);

    modoNavegacao();
    ui->dbgItem->setFocus();
}

void TfrmItem5W2H::carregaBasesLegais()
{
    ui->cbxBL->clear();
    ui->cbxBL->addItem(QString(), QVariant());
    Dataset *bl = frmGrupo5W2H ? frmGrupo5W2H->qryBL : nullptr;
    if (!bl)
        return;
    bl->close();
    bl->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    if (!bl->open()) {
        Dialogs::error(QStringLiteral("Erro ao Abrir Bases Legais: ") + bl->lastError());
        return;
    }
    for (bl->first(); !bl->eof(); bl->next())
        ui->cbxBL->addItem(bl->value(QStringLiteral("DESC_BL")).toString(),
                           bl->value(QStringLiteral("ID_BL")));
    mostraBaseLegal();
}

void TfrmItem5W2H::mostraBaseLegal()
{
    Dataset *ds = qryIT();
    QVariant id;
    if (ds && ds->isActive() && (ds->isEditing() || !ds->isEmpty()))
        id = ds->value(QStringLiteral("ID_BL"));
    const int i = id.isNull() ? 0 : ui->cbxBL->findData(id.toInt());
    ui->cbxBL->setCurrentIndex(i < 0 ? 0 : i);
}

void TfrmItem5W2H::modoNavegacao()
{
    ui->pgcItem->setCurrentWidget(ui->tsGeral);
    ui->pgcItem->tabBar()->setEnabled(true); // "Detalhe" shows the row without editing it
    ui->pnlDetalhe->setEnabled(false);
    AlternaBotoesEdicao(this, false);
}

void TfrmItem5W2H::modoEdicao()
{
    ui->pgcItem->setCurrentWidget(ui->tsDetalhe);
    ui->pgcItem->tabBar()->setEnabled(false);
    ui->pnlDetalhe->setEnabled(true);
    AlternaBotoesEdicao(this, true);
    ui->edtDESC_ITEM5W2H->setFocus();
}

void TfrmItem5W2H::spbNovoClick()
{
    Dataset *ds = qryIT();
    if (!ds || !ds->isActive() || ds->isEditing())
        return;
    ds->last();
    const int ordem = ds->isEmpty() ? 1 : ds->value(QStringLiteral("ORDEM")).toInt() + 1;
    const QVariant grupo = ds->param(QStringLiteral("PARAM1"));
    const QVariant subgrupo = ds->param(QStringLiteral("PARAM2"));
    if (!ds->append())
        return;
    ds->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    ds->setValue(QStringLiteral("ORDEM"), ordem);
    ds->setValue(QStringLiteral("ID_GRUPO5W2H"), grupo);
    ds->setValue(QStringLiteral("ID_SUBGRUPO5W2H"), subgrupo);
    modoEdicao();
}

void TfrmItem5W2H::spbEditarClick()
{
    Dataset *ds = qryIT();
    if (!ds || !ds->isActive() || ds->isEditing() || ds->isEmpty() || !ds->edit())
        return;
    modoEdicao();
}

void TfrmItem5W2H::spbSalvarClick()
{
    Dataset *ds = qryIT();
    if (!ds || !ds->isEditing())
        return;
    ds->setValue(QStringLiteral("DESC_ITEM5W2H"),
                 ds->value(QStringLiteral("DESC_ITEM5W2H")).toString().toUpper());
    if (!GravarDataset(ds, QStringLiteral("Erro ao Salvar Item 5W2H: ")))
        return;
    modoNavegacao();
}

void TfrmItem5W2H::spbCancelarClick()
{
    if (Dataset *ds = qryIT()) {
        ds->cancel();
        ds->cancelUpdates();
    }
    modoNavegacao();
}

void TfrmItem5W2H::spbExcluirClick()
{
    Dataset *ds = qryIT();
    if (!ds || !ds->isActive() || ds->isEditing() || ds->isEmpty())
        return;
    ui->pgcItem->setCurrentWidget(ui->tsDetalhe);
    // An item used by an activity's data mapping stays: the database refuses
    // the deletion and says why.
    if (Dialogs::question(kConfirmaExclusao))
        ExcluirRegistro(ds, QStringLiteral("Erro ao Excluir Item 5W2H: "));
    Renumerar();
    modoNavegacao();
}

bool TfrmItem5W2H::Renumerar()
{
    Dataset *ds = qryIT();
    if (!ds || !ds->isActive() || !ds->connection())
        return false;
    QVariantList ids;
    QVariantList ordens;
    for (int linha = 0; linha < ds->recordCount(); ++linha) {
        ids << ds->rowValue(linha, ds->fieldIndex(QStringLiteral("ID_ITEM5W2H")));
        ordens << ds->rowValue(linha, ds->fieldIndex(QStringLiteral("ORDEM")));
    }
    Connection &conn = *ds->connection();
    Transaction t(conn);
    bool mudou = false;
    for (int i = 0; i < ids.size(); ++i) {
        if (!ordens.at(i).isNull() && ordens.at(i).toInt() == i + 1)
            continue;
        mudou = true;
        if (!conn.execOne(QStringLiteral("UPDATE item5w2h SET ORDEM = :ORDEM WHERE ID_ITEM5W2H = :ID"),
                          {{QStringLiteral("ORDEM"), i + 1}, {QStringLiteral("ID"), ids.at(i)}})) {
            const QString erro = conn.lastError();
            t.rollback();
            Dialogs::error(QStringLiteral("Erro ao Renumerar Itens 5W2H: ") + erro);
            return false;
        }
    }
    if (!mudou)
        return true;
    if (!t.commit()) {
        Dialogs::error(QStringLiteral("Erro ao Renumerar Itens 5W2H: ") + t.lastError());
        return false;
    }
    ds->refresh();
    return true;
}

void TfrmItem5W2H::spbVoltarClick()
{
    close();
}

void TfrmItem5W2H::reject()
{
    if (Dataset *ds = qryIT(); ds && ds->isEditing()) {
        ds->cancel();
        ds->cancelUpdates();
    }
    QDialog::reject();
}
