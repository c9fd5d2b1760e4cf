#pragma once
// The base of a work form docked in the main window's work area.
//
// Shown (not merely restored with the main window), it writes its entry audit
// entry, collapses the side menu and calls aoMostrar(), where the form opens
// its datasets. Closed, it cancels the edits in progress of its datasets, calls
// aoFechar(), drops their pending changes and closes them, writes its exit
// audit entry and brings the side menu back when no other docked form is left
// (a form shown over another uncovers it instead). Shown, it takes the
// keyboard focus unless it holds it already. Esc works as the form's "Voltar"
// button (spbVoltar) while that is enabled and the form is not covered by
// another, so an edit in progress is never dropped by it. A grid given to
// setGradeAjustada spreads the spare width over its sized columns
// (AutoSizeDBGrid) whenever the form is resized.
//
//   class TfrmGED : public FormDocado
//   {
//   public:
//       explicit TfrmGED(QWidget *parent = nullptr) : FormDocado(parent)
//       {
//           ui->setupUi(this);
//           ...
//           setAuditoriaEntrada(LOG_GED, QStringLiteral("Acesso ao Cadastro"));
//           setDatasets({qryGED, qryGEDVIS});
//           setGradeAjustada(ui->dbgGED);
//       }
//   protected:
//       void aoMostrar() override;   // re-open qryGED for the open controller
//   };

#include <QList>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QWidget>

#include "Dataset.h"

class FormDocado : public QWidget
{
    Q_OBJECT
public:
    // Hidden until the side menu shows it.
    explicit FormDocado(QWidget *parent = nullptr);

protected:
    // Audit entries written when the form is shown and when it closes; an
    // empty action writes none.
    void setAuditoriaEntrada(const QString &acao, const QString &detalhe);
    void setAuditoriaSaida(const QString &acao, const QString &detalhe);
    // The datasets the form works on: left clean and closed when it closes.
    void setDatasets(const QList<Dataset *> &datasets);
    void setGradeAjustada(QTableView *grade);
    // A form that a task of the implementation plan opens (the manager sets
    // cFORMMGI to "1" first): closed then, it leaves the side menu collapsed,
    // so the user is back at the manager, and hands the value back ("0").
    void setModuloDoPlanoMGI(bool modulo) { m_moduloDoPlano = modulo; }

    // After the entry audit entry and the side menu's collapse.
    virtual void aoMostrar() {}
    // After the edits in progress were cancelled, before the pending changes
    // are dropped and the datasets closed (store what must be kept here).
    virtual void aoFechar() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Whether another docked form is still shown in the work area.
    bool outroDocadoAberto() const;
    // Whether no other form of the work area lies over the middle of this one.
    bool naFrente() const;

    QString m_entradaAcao, m_entradaDetalhe;
    QString m_saidaAcao, m_saidaDetalhe;
    QList<QPointer<Dataset>> m_datasets;
    QPointer<QTableView> m_grade;
    bool m_moduloDoPlano = false;
};
