/*
 * Edits, as rich text, the committee nomination term kept in a field of the open controller's
 * record, in a modal borderless dialog. Each showing puts that record into edit and loads the
 * stored term into the editor. Salvar writes the editor's text back and saves through the
 * controller, then puts the record back into edit so the window stays usable. Cancelar and any
 * rejection of the dialog drop the record's edit and its pending updates; Cancelar then reloads
 * the stored term. Printing goes through the nomination-term report form, which reads the term
 * from the database.
 */
#include "uEditarTermosComite.h"
#include "JanelaPropria.h"
#include "Servicos.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "GuardaDigitado.h"
#include "RichTextEditor.h"
#include "uControladorAtual.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uRelComite.h"
#include "uRepositorio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmEditarTermosComite *frmEditarTermosComite = nullptr;

namespace {
// Field of the controller's row that holds the term as RTF bytes; the term report prints this same
// field.
const QString kCampo = QStringLiteral("TXTCOMITE_CONTROLADOR");
// Action name under which both saving and printing are logged.
const QString kAcao = QStringLiteral("TERMO DE NOMEAÇÃO");
} // namespace

TfrmEditarTermosComite::TfrmEditarTermosComite(QWidget *parent) : QDialog(parent)
{
    m_instancia.registrar(frmEditarTermosComite, this);
    setObjectName(QStringLiteral("frmEditarTermosComite"));
    new JanelaPropria(this, JanelaPropria::SemCentrar); // borderless; Esc as its close
    m_guarda = new GuardaDigitado(this);                // Esc and the title bar ask before typed input goes
    setModal(true);
    auto *v = new QVBoxLayout(this);
    auto *titulo =
        new QLabel(QStringLiteral("TERMOS DE NOMEAÇÃO DO COMITÊ DE PRIVACIDADE E GRUPO DE APOIO"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    v->addWidget(titulo);
    rteTermo = new RichTextEditor(this);
    rteTermo->setObjectName(QStringLiteral("rteTermo"));
    rteTermo->editor()->setTabChangesFocus(false); // tab characters belong to the text
    rteTermo->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(rteTermo, 1);
    auto *h = new QHBoxLayout;
    auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        // Not auto-default, so no button becomes the default one that Enter in the dialog would
        // press.
        b->setAutoDefault(false);
        h->addWidget(b);
        return b;
    };
    spbVoltar = botao("spbVoltar", QStringLiteral("Voltar"));
    spbImprimir = botao("spbImprimir", QStringLiteral("Imprimir"));
    h->addStretch(1);
    spbSalvar = botao("spbSalvar", QStringLiteral("    Salvar"));
    spbCancelar = botao("spbCancelar", QStringLiteral("Cancelar"));
    v->addLayout(h);
    resize(820, 600);
    connect(spbVoltar, &QPushButton::clicked, this, &TfrmEditarTermosComite::spbVoltarClick);
    connect(spbImprimir, &QPushButton::clicked, this, &TfrmEditarTermosComite::spbImprimirClick);
    connect(spbSalvar, &QPushButton::clicked, this, &TfrmEditarTermosComite::spbSalvarClick);
    connect(spbCancelar, &QPushButton::clicked, this, &TfrmEditarTermosComite::spbCancelarClick);
}

TfrmEditarTermosComite::~TfrmEditarTermosComite() = default;

// Puts the open controller's record into edit and shows its stored term.
void TfrmEditarTermosComite::editaRegistro()
{
    Dataset *reg = ControladorAtual::instancia().registro();
    // Without an open controller the record is not put into edit here, so Salvar, which needs a
    // record in edit, ignores the click.
    if (!ControladorAtual::instancia().aberto() || !reg)
        return;
    reg->edit();
    rteTermo->setRtf(reg->fieldByName(kCampo).asBytes());
    m_guarda->marcar(); // the stored term (after a save too) is nothing typed
}

void TfrmEditarTermosComite::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing rereads the record, so a reopened dialog starts from the stored term, not from
    // what was left in the editor.
    editaRegistro();
    rteTermo->editor()->setFocus();
}

void TfrmEditarTermosComite::spbSalvarClick()
{
    Dataset *reg = ControladorAtual::instancia().registro();
    // Saving needs the record in edit, which editaRegistro provides; otherwise the click is
    // ignored.
    if (!reg || !reg->isEditing())
        return;
    reg->setValue(kCampo, rteTermo->rtf());
    QString erro;
    if (!ControladorAtual::instancia().salvar(&erro)) {
        // The typed term stays in the editor and in the record, still to be saved.
        Dialogs::error(QStringLiteral("Erro ao Salvar o Termo de Nomeação: ") + erro);
        // A failed save may leave the record out of edit; putting it back keeps the next Salvar
        // possible.
        if (!reg->isEditing())
            reg->edit();
        return;
    }
    RegistrarLog(kAcao, QStringLiteral("Acesso ao Termo de Nomeação do Comite de Privacidade"));
    editaRegistro(); // the window stays open for further changes
}

void TfrmEditarTermosComite::spbCancelarClick()
{
    Dataset *reg = ControladorAtual::instancia().registro();
    // cancel drops the current edit and cancelUpdates drops any cached changes, so the reload
    // below shows the term as last saved.
    if (reg && reg->isEditing())
        reg->cancel();
    if (reg)
        reg->cancelUpdates();
    editaRegistro();
}

void TfrmEditarTermosComite::spbVoltarClick()
{
    reject();
}

void TfrmEditarTermosComite::reject()
{
    // Every way out of the dialog, Voltar included, discards the unsaved term: the record's edit
    // and pending updates are dropped before the dialog closes.
    Dataset *reg = ControladorAtual::instancia().registro();
    if (reg) {
        reg->cancel();
        reg->cancelUpdates();
    }
    QDialog::reject();
}

void TfrmEditarTermosComite::spbImprimirClick()
{
    // The print is logged before the report form is looked up, so it is logged even when that form
    // cannot be obtained.
    RegistrarLog(kAcao, QStringLiteral("Imprimiu o Termo de Nomeação do Comite de Privacidade"));
    // The term prints what is stored, not what is being typed.
    auto *rel = Formularios::form<TfrmRelTermoNomeacao>(QStringLiteral("frmRelTermoNomeacao"));
    if (!rel)
        return;
    rel->Visualizar(this);
}
