/*
 * A modal, borderless dialog that edits the row the monitor form has put into insert or edit on
 * its qryAcoes; it keeps no action dataset of its own. On each show triggered by the program, it
 * reloads the business area's activities into the activity combo. It then binds the shared action
 * fields (CamposAcao) to that row and selects the row's activity. Picking an activity writes
 * ID_PROCESSO straight into the row. Salvar checks the activity and then the other fields before
 * storing, and any close without saving cancels the pending insert or edit.
 */
#include "uNovaAcaoAtividade.h"

#include "ui_uNovaAcaoAtividade.h"

#include "CamposAcao.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "JanelaPropria.h"
#include "Janelas.h"
#include "Servicos.h"
#include "TextosPlanos.h"
#include "uPlanoAcaoAtividadesArea.h"

#include <QShowEvent>

TfrmNovaAcaoAtividade *frmNovaAcaoAtividade = nullptr;

namespace {

const QString kProcesso = QStringLiteral("ID_PROCESSO");
// Handed to CamposAcao together with the field widgets it manages.
constexpr int kLimiteDetalhe = 300;

// The monitor's action dataset, or nullptr while the monitor form does not exist; each caller
// checks it before use.
Dataset *acoes()
{
    return frmPlanoAcaoAtividadesArea ? frmPlanoAcaoAtividadesArea->qryAcoes : nullptr;
}

} // namespace

TfrmNovaAcaoAtividade::TfrmNovaAcaoAtividade(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmNovaAcaoAtividade>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmNovaAcaoAtividade"));
    setWindowTitle(TextosPlanos::CAPTION_NOVA_ACAO);
    new JanelaPropria(this, JanelaPropria::SemCentrar); // borderless, kept on the screen
    setModal(true);
    resize(735, 533);

    qryAtividades = Servicos::novoDataset(this);
    qryAtividades->setObjectName(QStringLiteral("qryAtividades"));
    qryAtividades->setSql(QStringLiteral("SELECT ID_PROCESSO, TITULO_PROCESSO FROM loteprocesso "
                                         "WHERE ID_LOTEMAP = :AREA ORDER BY TITULO_PROCESSO, ID_PROCESSO"));

    m_campos = new CamposAcao({ui->edtTITULO_PLANOINV, ui->mmoDESCRI_PLANOINV, ui->cbxSTATUS_PLANOINV,
                               ui->cbxID_GRUPOAPOIO, ui->edtDTAINI_PLANOINV, ui->edtDTALIM_PLANOINV,
                               ui->edtDTACON_PLANOINV},
                              kLimiteDetalhe, this);

    // Writes only while the row is in insert or edit; the -1 index of an empty combo is ignored.
    connect(ui->cbxID_PROCESSO, &QComboBox::activated, this, [this](int i) {
        Dataset *ds = acoes();
        if (ds && ds->isEditing() && i >= 0)
            ds->setValue(kProcesso, ui->cbxID_PROCESSO->itemData(i));
    });
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmNovaAcaoAtividade::spbSalvarClick);
    new GuardaDigitado(this); // Esc and the window's close ask before typed input goes
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmNovaAcaoAtividade::spbCancelarClick);
    // Publishes this dialog in frmNovaAcaoAtividade, which the monitor checks before it runs the
    // dialog.
    m_instancia.registrar(frmNovaAcaoAtividade, this);
}

TfrmNovaAcaoAtividade::~TfrmNovaAcaoAtividade() = default;

void TfrmNovaAcaoAtividade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring a minimised window, come from the window system and do
    // not reload. Reloading then would rebuild the combo and refill the fields under the user's
    // typing.
    if (!event->spontaneous())
        FormShow();
}

void TfrmNovaAcaoAtividade::FormShow()
{
    // Closed before the parameter changes so that the new area takes effect on open. The area is 0
    // when there is no monitor form.
    qryAtividades->close();
    qryAtividades->setParam(QStringLiteral("AREA"),
                            frmPlanoAcaoAtividadesArea ? frmPlanoAcaoAtividadesArea->area() : 0);
    if (!qryAtividades->open())
        Dialogs::error(TextosPlanos::ERRO_ABRIR + qryAtividades->lastError());
    // The combo is rebuilt even when the query fails, leaving it empty rather than holding another
    // area's activities.
    ui->cbxID_PROCESSO->clear();
    if (qryAtividades->isActive())
        for (qryAtividades->first(); !qryAtividades->eof(); qryAtividades->next())
            ui->cbxID_PROCESSO->addItem(textoValor(qryAtividades->value(QStringLiteral("TITULO_PROCESSO"))),
                                        qryAtividades->value(kProcesso));
    m_campos->setDataset(acoes());
    m_campos->carregarResponsaveis(frmPlanoAcaoAtividadesArea ? frmPlanoAcaoAtividadesArea->qryGA : nullptr);
    m_campos->mostrar();
    // Runs after the combo is filled, since it selects by the item data just added.
    mostrarAtividade();
    ui->cbxID_PROCESSO->setFocus();
}

void TfrmNovaAcaoAtividade::mostrarAtividade()
{
    Dataset *ds = acoes();
    const QVariant id = ds && ds->isActive() ? ds->value(kProcesso) : QVariant();
    // A null ID_PROCESSO (a new row), or an id not among the area's activities, gives index -1 and
    // no selection.
    ui->cbxID_PROCESSO->setCurrentIndex(id.isNull() ? -1 : ui->cbxID_PROCESSO->findData(id.toInt()));
}

void TfrmNovaAcaoAtividade::spbSalvarClick()
{
    Dataset *ds = acoes();
    if (!ds || !ds->isEditing())
        return;
    // An action without its activity would be listed by no monitor.
    if (ds->value(kProcesso).isNull()) {
        Dialogs::warning(TextosPlanos::SEM_ATIVIDADE);
        ui->cbxID_PROCESSO->setFocus();
        return;
    }
    // Field checks run only once an activity is set, and the first failing check moves focus to
    // its field.
    const PlanoAcao::ChecagemAcao c =
        PlanoAcao::ChecarAcao(m_campos->dados(), TextosPlanos::SEM_RESPONSAVEL_MONITOR);
    if (!c.ok()) {
        Dialogs::warning(c.mensagem);
        m_campos->focar(c.campo);
        return;
    }
    // Dates reach the row only after every check passes. If storing fails, the dialog stays open.
    m_campos->gravarDatas();
    if (!GravarDataset(ds, TextosPlanos::ERRO_CADASTRAR))
        return;
    accept();
}

void TfrmNovaAcaoAtividade::spbCancelarClick()
{
    reject();
}

// Covers Cancelar, Esc and the window's close alike, so closing without saving cancels the
// monitor's pending insert or edit.
void TfrmNovaAcaoAtividade::reject()
{
    if (Dataset *ds = acoes(); ds && ds->isEditing())
        ds->cancel();
    QDialog::reject();
}
