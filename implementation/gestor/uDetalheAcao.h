#pragma once
// The occurrences of a plan row: dated notes with an optional link, listed by
// date (the undated first), added, edited and deleted here and their link
// opened through IdentifyAndOpen. Shown modally by the manager on its current
// plan row.

#include <QDialog>

#include "InstanciaUnica.h"

#include <memory>

class Dataset;
class GradeDataset;
class QLabel;
class QTableView;

namespace Ui {
class TfrmDetalheAcao;
}

class TfrmDetalheAcao : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheAcao(QWidget *parent = nullptr);
    ~TfrmDetalheAcao() override;

    // The occurrences of the plan row on display (cached updates).
    Dataset *qryDETACAO = nullptr;
    QTableView *dbgDETACAO = nullptr;
    QLabel *lblTitulo = nullptr;

    // Shows the occurrences of the plan row (modal); the list is closed again
    // when the window closes.
    int Abrir(int idDetMgi, const QString &descricao);
    int idDetMgi() const { return m_idDetMgi; }

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbExcluirClick();
    void spbAbrirClick();
    void spbVoltarClick();

protected:
    void done(int resultado) override;

private:
    void editarOcorrencia();

    std::unique_ptr<Ui::TfrmDetalheAcao> ui;
    GradeDataset *m_grade = nullptr;
    int m_idDetMgi = 0;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheAcao *frmDetalheAcao;
