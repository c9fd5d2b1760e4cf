#include "EditorLinha.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "Gravacao.h"

#include <QPushButton>

EditorLinha::EditorLinha(const QString &prefixoErro, QWidget *parent)
    : QDialog(parent), m_prefixoErro(prefixoErro)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void EditorLinha::ligarBotoes()
{
    if (auto *b = findChild<QPushButton *>(QStringLiteral("spbSalvar")))
        connect(b, &QPushButton::clicked, this, &EditorLinha::spbSalvarClick);
    if (auto *b = findChild<QPushButton *>(QStringLiteral("spbVoltar")))
        connect(b, &QPushButton::clicked, this, &EditorLinha::reject);
}

int EditorLinha::Editar(Dataset *ds)
{
    if (!ds || !ds->isActive())
        return Rejected;
    if (m_ds != ds) {
        delete m_binder;
        m_ds = ds;
        m_binder = new DataBinder(m_ds, this);
        ligar(*m_binder);
    }
    m_binder->load();
    // A row shown without an edit in progress is only read.
    const bool editando = ds->isEditing();
    if (auto *campos = findChild<QWidget *>(QStringLiteral("pnlCampos")))
        campos->setEnabled(editando);
    if (auto *b = findChild<QPushButton *>(QStringLiteral("spbSalvar")))
        b->setEnabled(editando);
    aoAbrir();
    if (editando && primeiroCampo())
        primeiroCampo()->setFocus();
    return exec();
}

void EditorLinha::spbSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    if (!antesDeGravar())
        return;
    if (!GravarDataset(m_ds, m_prefixoErro)) {
        if (primeiroCampo())
            primeiroCampo()->setFocus();
        return;
    }
    accept();
}

void EditorLinha::reject()
{
    if (m_ds) {
        if (m_ds->isEditing())
            m_ds->cancel();
        // A change the database refused is dropped with the editor.
        if (m_ds->hasPendingUpdates()) {
            m_ds->cancelUpdates();
            m_ds->refresh();
        }
    }
    QDialog::reject();
}
