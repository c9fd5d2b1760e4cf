/*
 * Adds one catalogue row per showing. declarar() must run after the subclass's setupUi, because it
 * looks up the buttons by name. Each show asked for by the program appends a row and loads it into
 * the bound widgets; Salvar runs the subclass's checar() before storing; every close cancels
 * whatever is left. The subclass supplies the field widgets and the checks.
 */
#include "NovoCatalogo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "JanelaPropria.h"

NovoCatalogo::NovoCatalogo(QWidget *parent) : QDialog(parent)
{
    new JanelaPropria(this);  // borderless, centred at each show, Esc as its close
    new GuardaDigitado(this); // Esc and the title bar ask before the typed row goes
}

void NovoCatalogo::declarar(Dataset *catalogo, const QString &registro, QWidget *primeiroCampo)
{
    m_catalogo = catalogo;
    m_registro = registro;
    m_primeiroCampo = primeiroCampo;
    m_binder = new DataBinder(catalogo, this);
    m_binder->setAutoEdit(false);
    // Auto-default off on both buttons so Enter in a field does not press either one.
    if (auto *salvar = findChild<QPushButton *>(QStringLiteral("spbSalvar"))) {
        salvar->setAutoDefault(false);
        connect(salvar, &QPushButton::clicked, this, [this] { spbSalvarClick(); });
    }
    if (auto *cancelar = findChild<QPushButton *>(QStringLiteral("spbCancelar"))) {
        cancelar->setAutoDefault(false);
        connect(cancelar, &QPushButton::clicked, this, &NovoCatalogo::spbCancelarClick);
    }
}

void NovoCatalogo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows from the window system, such as a restore, skip the append so the window never gains a
    // second row.
    if (event->spontaneous() || !m_catalogo)
        return;
    // An edit already in progress is refused rather than replaced, so typed input is not lost.
    if (!m_catalogo->isActive() || m_catalogo->isEditing() || !m_catalogo->append()) {
        Dialogs::error(QStringLiteral("Erro ao Incluir ") + m_registro + QStringLiteral(": ") +
                       m_catalogo->lastError());
        return;
    }
    m_binder->load();
    if (m_primeiroCampo)
        m_primeiroCampo->setFocus();
}

bool NovoCatalogo::spbSalvarClick()
{
    if (!m_catalogo || !m_catalogo->isEditing())
        return false;
    const ChecagemGovernanca c = checar();
    if (!c.ok()) {
        Dialogs::warning(c.mensagem);
        // Focus goes to the first widget whose dbField property names the failing column, compared
        // case-insensitively.
        const QList<QWidget *> filhos = findChildren<QWidget *>();
        for (QWidget *w : filhos)
            if (w->property("dbField").toString().compare(c.campo, Qt::CaseInsensitive) == 0) {
                w->setFocus();
                break;
            }
        return false;
    }
    m_catalogo->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    // When storing fails, the window stays open with the row still being edited.
    if (!GravarDataset(m_catalogo, QStringLiteral("Erro ao Salvar ") + m_registro + QStringLiteral(": ")))
        return false;
    close();
    return true;
}

void NovoCatalogo::spbCancelarClick()
{
    close();
}

void NovoCatalogo::closeEvent(QCloseEvent *event)
{
    // Runs on every close, Salvar's included, so an appended row that was never stored is always
    // discarded.
    if (m_catalogo && m_catalogo->isEditing())
        m_catalogo->cancel();
    if (m_catalogo)
        m_catalogo->cancelUpdates();
    QDialog::closeEvent(event);
}
