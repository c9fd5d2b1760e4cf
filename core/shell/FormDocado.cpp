#include "FormDocado.h"

#include "Dataset.h"
#include "FuncoesBase.h"
#include "MenuLateral.h"
#include "Modulos.h"
#include "Servicos.h"
#include "uFuncaoGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTableView>

#include <algorithm>

FormDocado::FormDocado(QWidget *parent) : QWidget(parent)
{
    // Created as a child of the main window before it is shown. Docked forms
    // are stacked in one cell of the work area: each paints its own background
    // so nothing of the form below shows through.
    setAutoFillBackground(true);
    hide();
}

void FormDocado::setAuditoriaEntrada(const QString &acao, const QString &detalhe)
{
    m_entradaAcao = acao;
    m_entradaDetalhe = detalhe;
}

void FormDocado::setAuditoriaSaida(const QString &acao, const QString &detalhe)
{
    m_saidaAcao = acao;
    m_saidaDetalhe = detalhe;
}

void FormDocado::setDatasets(const QList<Dataset *> &datasets)
{
    m_datasets.clear();
    for (Dataset *ds : datasets)
        m_datasets << ds;
}

void FormDocado::setGradeAjustada(QTableView *grade)
{
    m_grade = grade;
}

void FormDocado::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous()) // the main window was merely restored
        return;
    // The docked forms share one cell of the work area: the one just shown
    // goes on top, whoever showed it (side menu, a button, a command), and
    // the keys go to it: left on the form it covers (the button that opened
    // this one), an Esc would close that form unseen.
    raise();
    if (QWidget *foco = QApplication::focusWidget(); !foco || (foco != this && !isAncestorOf(foco)))
        setFocus(Qt::OtherFocusReason);
    if (!m_entradaAcao.isEmpty())
        RegistrarLog(m_entradaAcao, m_entradaDetalhe);
    RecolherMenuLateral();
    aoMostrar();
}

void FormDocado::closeEvent(QCloseEvent *event)
{
    for (Dataset *ds : std::as_const(m_datasets))
        if (ds && ds->isEditing())
            ds->cancel();
    aoFechar();
    for (Dataset *ds : std::as_const(m_datasets))
        if (ds) {
            ds->cancelUpdates();
            ds->close();
        }
    if (!m_saidaAcao.isEmpty())
        RegistrarLog(m_saidaAcao, m_saidaDetalhe);
    // The side menu comes back when no other docked form is left open (a form
    // shown over another uncovers it, the menu stays collapsed; with none left
    // the work area is empty, and without the menu nothing could be opened),
    // and not when the implementation plan opened this form.
    bool restaura = !outroDocadoAberto();
    if (m_moduloDoPlano && cFORMMGI == QStringLiteral("1")) {
        cFORMMGI = QStringLiteral("0");
        restaura = false;
    }
    if (restaura)
        RestaurarMenuLateral();
    event->accept();
}

bool FormDocado::outroDocadoAberto() const
{
    if (!parentWidget())
        return false;
    const QStringList docados = Modulos::formsDocados();
    const auto irmaos = parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(irmaos.cbegin(), irmaos.cend(), [&](const QWidget *w) {
        return w != this && w->isVisible() &&
               (qobject_cast<const FormDocado *>(w) || docados.contains(w->objectName()));
    });
}

void FormDocado::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_grade)
        AutoSizeDBGrid(m_grade);
}

bool FormDocado::naFrente() const
{
    const QWidget *area = parentWidget();
    if (!area || isWindow())
        return true;
    const QWidget *porCima = area->childAt(geometry().center());
    return !porCima || porCima == this || isAncestorOf(porCima);
}

void FormDocado::keyPressEvent(QKeyEvent *event)
{
    // a form another one covers is not closed by a key the user cannot see it take
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && naFrente()) {
        auto *voltar = findChild<QAbstractButton *>(QStringLiteral("spbVoltar"));
        if (voltar && voltar->isEnabled() && voltar->isVisible())
            voltar->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
