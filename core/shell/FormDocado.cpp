#include "FormDocado.h"

#include "Dataset.h"
#include "MenuLateral.h"
#include "Servicos.h"
#include "uFuncaoGrid.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTableView>

FormDocado::FormDocado(QWidget *parent) : QWidget(parent)
{
    // Created as a child of the main window before it is shown.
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
    if (m_restauraMenu)
        RestaurarMenuLateral();
    event->accept();
}

void FormDocado::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_grade)
        AutoSizeDBGrid(m_grade);
}

void FormDocado::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        auto *voltar = findChild<QAbstractButton *>(QStringLiteral("spbVoltar"));
        if (voltar && voltar->isEnabled() && voltar->isVisible())
            voltar->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
