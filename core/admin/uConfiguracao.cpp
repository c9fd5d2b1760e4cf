/*
 * Edits the organisation's settings row, ConfigOrganizacao::registro(), through a DataBinder that
 * maps the two folder fields and the plan check boxes. On each show, FormShow binds the controls
 * once per dataset, opens the row, puts it in edit and loads the controls. The two labels act as
 * links that write a chosen folder into the row. OK stores the row through GravarDataset and
 * closes. Every close goes through closeEvent, which cancels whatever is still unsaved.
 */
#include "uConfiguracao.h"
#include "JanelaPropria.h"
#include "Servicos.h"
#include "ui_uConfiguracao.h"

#include "ConfigOrganizacao.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScreen>

TfrmConfiguracao *frmConfiguracao = nullptr;

namespace {
// Each name is both a settings field and, with "chk" in front, the object name of its check box.
const char *const kPlanos[] = {"BL_PLANO", "MS_PLANO",  "RP_PLANO", "TER_PLANO",
                               "TG_PLANO", "COM_PLANO", "AC_PLANO"};
}

TfrmConfiguracao::TfrmConfiguracao(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmConfiguracao>())
{
    ui->setupUi(this);
    // Esc and the title bar ask before a changed setting goes; a folder picked
    // by its link changes the row as much as a tick does.
    new GuardaDigitado(this, [this] {
        // The confirmation on close applies only while the dialog is shown and the row is in edit
        // with changes.
        const Dataset *cfg = qryConfig();
        return isVisible() && cfg && cfg->isEditing() && cfg->isModified();
    });
    ui->pgcConfig->setCurrentWidget(ui->tsCaminho);
    ui->Label15->installEventFilter(this);
    ui->Label1->installEventFilter(this);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmConfiguracao::btnOKClick);
    connect(ui->Button1, &QPushButton::clicked, this, &TfrmConfiguracao::Button1Click);
    m_instancia.registrar(frmConfiguracao, this);
}

TfrmConfiguracao::~TfrmConfiguracao() = default;

Dataset *TfrmConfiguracao::qryConfig() const
{
    return ConfigOrganizacao::registro();
}

void TfrmConfiguracao::setVisible(bool visible)
{
    // Read before the base call, which would make isVisible() true; FormShow then runs only on a
    // hidden-to-shown change.
    const bool abrindo = visible && !isVisible();
    QDialog::setVisible(visible);
    if (abrindo)
        FormShow();
}

void TfrmConfiguracao::FormShow()
{
    JanelaPropria::centrar(this);
    Dataset *cfg = qryConfig();
    if (!cfg)
        return;
    // The controls follow the main window's settings row.
    if (m_vinculado != cfg) {
        delete m_binder;
        m_binder = new DataBinder(cfg, this);
        // Edit is started explicitly further down, not by typing into a control.
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->edtPASTA_BKP, QStringLiteral("PASTA_BKP"));
        m_binder->bind(ui->edtPASTA_ATV, QStringLiteral("PASTA_ATV"));
        for (const char *campo : kPlanos) {
            const QString nome = QString::fromLatin1(campo);
            // A field without a matching check box is skipped. Ticked writes 1 and unticked writes
            // 0.
            if (auto *chk = findChild<QCheckBox *>(QStringLiteral("chk") + nome))
                m_binder->bind(chk, nome, 1, 0);
        }
        m_vinculado = cfg;
    }
    if (!cfg->isActive() && !cfg->open()) {
        Dialogs::error(QStringLiteral("Erro ao Atualizar Configurações: ") + cfg->lastError());
        return;
    }
    // A failed edit is reported but the controls are still loaded, so the stored values show.
    if (!cfg->edit())
        Dialogs::error(QStringLiteral("Erro ao Atualizar Configurações: ") + cfg->lastError());
    m_binder->load();
}

bool TfrmConfiguracao::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Returning true consumes the release, so the label's own handling does not also run.
        if (watched == ui->Label15) {
            Label15Click();
            return true;
        }
        if (watched == ui->Label1) {
            Label1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmConfiguracao::SelectFolder(QString &pasta, const QString &inicial)
{
    const QString escolhida = Dialogs::folder(QStringLiteral("Selecione o local destino"), inicial);
    // Only an existing folder of the file system counts as a choice.
    if (escolhida.isEmpty() || !QFileInfo(escolhida).isDir())
        return false;
    // Cleans the path and converts it to the platform's separators before it is stored.
    pasta = QDir::toNativeSeparators(QDir::cleanPath(escolhida));
    return true;
}

void TfrmConfiguracao::escolherPasta(const QString &campo)
{
    Dataset *cfg = qryConfig();
    // A folder is written only while the row is in edit; the picker starts at the folder already
    // stored.
    if (!cfg || !cfg->isEditing())
        return;
    QString pasta;
    if (SelectFolder(pasta, cfg->value(campo).toString()))
        cfg->setValue(campo, pasta);
    else
        Dialogs::information(QStringLiteral("Nenhuma pasta selecionada"));
}

void TfrmConfiguracao::Label15Click()
{
    escolherPasta(QStringLiteral("PASTA_BKP"));
}

void TfrmConfiguracao::Label1Click()
{
    escolherPasta(QStringLiteral("PASTA_ATV"));
}

void TfrmConfiguracao::btnOKClick()
{
    Dataset *cfg = qryConfig();
    // Nothing is in edit, so there is nothing to save.
    if (!cfg || !cfg->isEditing()) {
        close();
        return;
    }
    // The refused change stays on the screen, still in edit, to be fixed or cancelled.
    if (!GravarDataset(cfg, QStringLiteral("Erro ao Atualizar Configurações: ")))
        return;
    close();
}

void TfrmConfiguracao::cancelarEdicao()
{
    Dataset *cfg = qryConfig();
    if (!cfg)
        return;
    cfg->cancel();
    // Pending cached updates are dropped too, so an unsaved change cannot be applied later.
    if (cfg->hasPendingUpdates())
        cfg->cancelUpdates();
}

void TfrmConfiguracao::Button1Click()
{
    close();
}

void TfrmConfiguracao::reject()
{
    // Routes Esc through close(), so closeEvent cancels the edit the same way the title bar does.
    close();
}

void TfrmConfiguracao::closeEvent(QCloseEvent *event)
{
    cancelarEdicao();
    event->accept();
}
