/*
 * Shows, read only, the actions of one diagnostic lot that belong to one support-group member,
 * taken from a diagnostic item dataset. Each time the program shows the dialog, FormShow reads the
 * lot, member and responsible from that item, opens qryAgenda with them, and montarLista rebuilds
 * one fixed-height panel per action. The scroll area is sized to PainelVisiveis panels, and "Ok"
 * accepts the dialog.
 */
#include "uAgendaApoio.h"
#include "Servicos.h"

#include "ui_uAgendaApoio.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "MenuLateral.h"
#include "uFormularios.h"
#include "uFuncoes.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShowEvent>

TfrmAgendaApoio *frmAgendaApoio = nullptr;

namespace {
constexpr int kAlturaPainel = 84;
}

TfrmAgendaApoio::TfrmAgendaApoio(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAgendaApoio>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAgendaApoio"));
    qryAgenda = Servicos::novoDataset(this);
    qryAgenda->setObjectName(QStringLiteral("qryAgenda"));
    qryAgenda->setSql(QStringLiteral("SELECT ID_GRUPOAPOIO, INIACAO_DIAGNOSTICO, FIMACAO_DIAGNOSTICO, "
                                     "ITEM_DIAGNOSTICO, DESCSUG_DIAGNOSTICO FROM itemdiagnostico "
                                     "WHERE ID_LOTEDIAGNOSTICO = :nPARAM0 AND ID_GRUPOAPOIO = :nPARAM1 "
                                     "ORDER BY INIACAO_DIAGNOSTICO"));
    // Five panels in view; the rest scroll.
    ui->sbxAcoes->setMinimumHeight(PainelVisiveis * (kAlturaPainel + 2) + 6);
    ui->sbxAcoes->setMaximumHeight(PainelVisiveis * (kAlturaPainel + 2) + 6);
    connect(ui->spbOk, &QPushButton::clicked, this, &QDialog::accept);
    // Registers this instance in frmAgendaApoio.
    m_instancia.registrar(frmAgendaApoio, this);
}

TfrmAgendaApoio::~TfrmAgendaApoio() = default;

void TfrmAgendaApoio::setItemDiagnostico(Dataset *item)
{
    m_item = item;
}

Dataset *TfrmAgendaApoio::itemDiagnostico() const
{
    // A dataset passed through setItemDiagnostico wins; otherwise the answering form's child
    // dataset is used, and nullptr when neither exists.
    if (m_item)
        return m_item;
    if (QWidget *f = Formularios::form(QStringLiteral("frmResponderDiagnostico")))
        return f->findChild<Dataset *>(QStringLiteral("qryITEMDIAG"));
    return nullptr;
}

void TfrmAgendaApoio::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising, so
    // the agenda is reloaded only when the program shows the dialog.
    if (!event->spontaneous())
        FormShow();
}

void TfrmAgendaApoio::FormShow()
{
    // The labels are reset first, so a failed opening leaves "000" and no responsible shown.
    ui->lblTotal->setText(QStringLiteral("000"));
    ui->lblResponsavel->clear();
    qryAgenda->close();
    Dataset *item = itemDiagnostico();
    // The item must be open and on a row; otherwise lote and membro stay null.
    const bool temItem = item && item->isActive() && item->recNo() >= 0;
    QVariant lote, membro;
    if (temItem) {
        lote = item->value(QStringLiteral("ID_LOTEDIAGNOSTICO"));
        membro = item->value(QStringLiteral("ID_GRUPOAPOIO"));
        ui->lblResponsavel->setText(item->value(QStringLiteral("RESPACAO_DIAGNOSTICO")).toString());
    }
    // Without an item the query still runs and finds nothing (NULL matches no row).
    qryAgenda->setParam(QStringLiteral("nPARAM0"), lote);
    qryAgenda->setParam(QStringLiteral("nPARAM1"), membro);
    if (!qryAgenda->open())
        Dialogs::error(QStringLiteral("Erro ao abrir a agenda do responsável: ") + qryAgenda->lastError());
    else
        ui->lblTotal->setText(StrZero(qryAgenda->recordCount(), 3));
    // Runs even when the opening failed: the old panels are removed and the list stays empty.
    montarLista();
    ui->pgcAgenda->setCurrentWidget(ui->tsAcoes);
}

void TfrmAgendaApoio::montarLista()
{
    QLayout *lay = ui->pnlAcoes->layout();
    // Takes every item out, the stretch added by the previous build included; a spacer has no
    // widget, and deleting that null widget does nothing.
    while (QLayoutItem *it = lay->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    if (!qryAgenda->isActive())
        return;
    const int n = qryAgenda->recordCount();
    const int cIni = qryAgenda->fieldIndex(QStringLiteral("INIACAO_DIAGNOSTICO"));
    const int cFim = qryAgenda->fieldIndex(QStringLiteral("FIMACAO_DIAGNOSTICO"));
    const int cSug = qryAgenda->fieldIndex(QStringLiteral("DESCSUG_DIAGNOSTICO"));
    for (int r = 0; r < n; ++r) {
        auto *p = new QFrame(ui->pnlAcoes);
        p->setObjectName(QStringLiteral("pnlAcao%1").arg(r));
        p->setFrameShape(QFrame::StyledPanel);
        p->setFixedHeight(kAlturaPainel);
        auto *g = new QGridLayout(p);
        g->setContentsMargins(4, 2, 4, 2);
        g->addWidget(new QLabel(QStringLiteral("Início"), p), 0, 0);
        g->addWidget(new QLabel(QStringLiteral("Limite"), p), 0, 1);
        int coluna = 0;
        for (int campo : {cIni, cFim}) {
            auto *d = new QDateEdit(p);
            d->setObjectName(coluna == 0 ? QStringLiteral("edtInicio") : QStringLiteral("edtLimite"));
            d->setReadOnly(true);
            d->setButtonSymbols(QAbstractSpinBox::NoButtons);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            // A null or invalid date falls back to the minimum date, and a QDateEdit at its
            // minimum shows the special value text, so a missing date shows blank.
            const QDate dia = qryAgenda->rowValue(r, campo).toDate();
            d->setSpecialValueText(QStringLiteral(" "));
            d->setMinimumDate(QDate(1899, 12, 30));
            d->setDate(dia.isValid() ? dia : d->minimumDate());
            g->addWidget(d, 1, coluna++);
        }
        auto *m = new QPlainTextEdit(p);
        m->setObjectName(QStringLiteral("mmSugestao"));
        m->setReadOnly(true);
        m->setPlainText(textoValor(qryAgenda->rowValue(r, cSug)));
        // The suggestion spans both rows of the third column, which takes all spare width.
        g->addWidget(m, 0, 2, 2, 1);
        g->setColumnStretch(2, 1);
        lay->addWidget(p);
    }
    // The stretch after the last panel keeps the panels packed at the top when there are fewer
    // than fill the area.
    static_cast<QVBoxLayout *>(lay)->addStretch(1);
}
