#include "EditorLinha.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "JanelaPropria.h"

#include <QPushButton>

EditorLinha::EditorLinha(const QString &prefixoErro, QWidget *parent)
    : QDialog(parent), m_prefixoErro(prefixoErro)
{
    // borderless and kept on the screen, placed over its list; Esc as the
    // window's close, once the guard below let it through
    new JanelaPropria(this, JanelaPropria::SemCentrar);
    m_guarda = new GuardaDigitado(this);
}

void EditorLinha::ligarBotoes()
{
    if (auto *b = findChild<QPushButton *>(QStringLiteral("spbSalvar")))
        connect(b, &QPushButton::clicked, this, &EditorLinha::spbSalvarClick);
    for (const QString &nome : {QStringLiteral("spbVoltar"), QStringLiteral("spbCancelar")})
        if (auto *b = findChild<QPushButton *>(nome))
            connect(b, &QPushButton::clicked, this, &EditorLinha::reject);
}

bool EditorLinha::preparar(Dataset *ds)
{
    if (!ds || !ds->isActive())
        return false;
    if (m_ds != ds) {
        delete m_binder;
        m_ds = ds;
        m_binder = new DataBinder(m_ds, this);
        ligar(*m_binder);
    }
    m_binder->load();
    // A row shown without an edit in progress is only read.
    m_editando = ds->isEditing();
    if (auto *campos = findChild<QWidget *>(QStringLiteral("pnlCampos")))
        campos->setEnabled(m_editando);
    if (auto *b = findChild<QPushButton *>(QStringLiteral("spbSalvar")))
        b->setEnabled(m_editando);
    aoAbrir();
    // what the editor shows now is nothing typed; a row only read asks nothing
    if (m_editando)
        m_guarda->marcar();
    else
        m_guarda->esquecer();
    if (m_editando && primeiroCampo())
        primeiroCampo()->setFocus();
    return true;
}

int EditorLinha::Editar(Dataset *ds)
{
    if (isVisible())
        hide();
    setModal(true);
    return preparar(ds) ? exec() : Rejected;
}

void EditorLinha::Mostrar(Dataset *ds)
{
    if (!preparar(ds))
        return;
    setModal(false);
    show();
    raise();
}

bool EditorLinha::gravar()
{
    return GravarDataset(m_ds, m_prefixoErro);
}

void EditorLinha::spbSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    if (!AceitarChecagem(this, checar()))
        return;
    if (!gravar()) {
        if (primeiroCampo())
            primeiroCampo()->setFocus();
        return;
    }
    m_editando = false;
    m_guarda->esquecer();
    accept();
}

void EditorLinha::reject()
{
    // A pending insert or edit, or a change the database refused, is dropped
    // with the editor.
    if (m_ds && m_editando) {
        if (m_ds->isEditing())
            m_ds->cancel();
        if (m_ds->hasPendingUpdates()) {
            m_ds->cancelUpdates();
            m_ds->refresh();
        }
    }
    m_editando = false;
    m_guarda->esquecer();
    QDialog::reject();
}
