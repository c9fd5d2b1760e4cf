/*
 * Edits an opinion text and its responsible member directly on the activity's current row in
 * DadosAtividade, with the column names supplied by Definicao. The member box lists the current
 * controller's support group, read again at each show; the text is bound through a DataBinder, and
 * a member is written only when the user picks one. "Ok" and the close box both store the row and
 * close, and the window stays open when the store is refused.
 */
#include "JanelaParecer.h"

#include "ui_JanelaParecer.h"

#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "TextosAvaliacaoAtividade.h"

#include <QShowEvent>

JanelaParecer::JanelaParecer(const Definicao &definicao, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::JanelaParecer>()), m_def(definicao)
{
    ui->setupUi(this);
    setModal(true);
    setWindowTitle(definicao.caption);
    ui->lblTitulo->setText(definicao.titulo);
    ui->lblResponsavel->setText(definicao.responsavel);

    qryGA = new Dataset(nullptr, this);
    // The connection is taken from DadosAtividade through this function rather than fixed here.
    qryGA->followConnection([] { return DadosAtividade::instancia().conexao(); });
    qryGA->setObjectName(QStringLiteral("qryGA"));
    qryGA->setSql(
        QStringLiteral("SELECT * FROM grupoapoio WHERE ID_CONTROLADOR = :PARAM ORDER BY NME_GRUPOAPOIO"));

    m_binder = new DataBinder(DadosAtividade::instancia().qryAtividade, this);
    m_binder->bind(ui->mmParecer, definicao.campoParecer);
    // Only a choice the user makes changes the row.
    connect(ui->cbxResponsavel, &QComboBox::activated, this, [this](int i) {
        Dataset *ds = DadosAtividade::instancia().qryAtividade;
        // An inactive row is left alone; the row is put into edit only when it is not already in
        // edit.
        if (i < 0 || !ds->isActive() || (!ds->isEditing() && !ds->edit()))
            return;
        ds->setValue(m_def.campoMembro, ui->cbxResponsavel->itemData(i));
    });
    connect(ui->spbOk, &QPushButton::clicked, this, &JanelaParecer::spbOkClick);
}

JanelaParecer::~JanelaParecer() = default;

void JanelaParecer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    carregarMembros();
    m_binder->load();
    ui->mmParecer->setFocus();
}

void JanelaParecer::carregarMembros()
{
    ui->cbxResponsavel->clear();
    qryGA->close();
    // The controller is read at each show, so the list follows the workspace that is open at that
    // moment.
    qryGA->setParam(QStringLiteral("PARAM"), nID_Controlador);
    if (!qryGA->open()) {
        Dialogs::error(TextosAvaliacao::ERRO_MEMBROS + qryGA->lastError());
        return;
    }
    for (qryGA->first(); !qryGA->eof(); qryGA->next())
        ui->cbxResponsavel->addItem(qryGA->value(QStringLiteral("NME_GRUPOAPOIO")).toString(),
                                    qryGA->value(QStringLiteral("ID_GRUPOAPOIO")));
    const QVariant membro = DadosAtividade::instancia().qryAtividade->value(m_def.campoMembro);
    // A null member leaves the box blank, and findData gives -1 too when the stored member is not
    // in the list.
    ui->cbxResponsavel->setCurrentIndex(membro.isNull() ? -1 : ui->cbxResponsavel->findData(membro));
}

void JanelaParecer::spbOkClick()
{
    Dataset *ds = DadosAtividade::instancia().qryAtividade;
    // Nothing pending means nothing is stored, and the window just closes.
    if ((ds->isEditing() || ds->hasPendingUpdates()) && !GravarDataset(ds, TextosAvaliacao::ERRO_PARECER))
        return; // the text stays on screen to be stored by the next "Ok"
    done(QDialog::Accepted);
}

void JanelaParecer::reject()
{
    // Closing keeps what was typed, as "Ok" does.
    spbOkClick();
}
