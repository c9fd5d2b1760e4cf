#pragma once
// The implementation model (table sgpd), docked in the work area: the five
// phases with their hours and shares, the rows of the selected phase with
// their buttons (new task, new action, edit, delete, how-to), the moves of an
// action up and down, and the two printed listings. One model per
// organisation database, open to every user.

#include "FormDocado.h"
#include "InstanciaUnica.h"

#include <QHash>
#include <QList>

#include <memory>

class Dataset;
class GradeLinhasMGI;
class QLabel;
class QPushButton;
class TfrmListagemMGI;

namespace Ui {
class TfrmModeloMGI;
}

class TfrmModeloMGI : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmModeloMGI(QWidget *parent = nullptr);
    ~TfrmModeloMGI() override;

    // The rows of the selected phase (cached updates); the item detail window
    // edits its current row in place.
    Dataset *qryMODELO = nullptr;
    // Every row of the model, in code order, for the listings.
    Dataset *qryCheck = nullptr;
    // The description of the parent row found by the last how-to request.
    QString cParente;
    // The hours and the share of each phase (index 0 is "PREPARAR").
    QList<QLabel *> lblHorasFase;
    QList<QLabel *> lblPercFase;
    QList<QPushButton *> btnFase;

    int faseAtual() const { return m_fase; }
    // Reopens the rows of the phase (1 to 5) and paints its panel as selected.
    void SelecionarFase(int fase);
    // The hours of each phase, the model's total and the shares.
    void CalcHoras();
    // The row buttons of a row of the view (for the row's own buttons by name).
    QWidget *botoesDaLinha(int linha) const;
    // Reads the rows of the phase again, staying on the row of that code when given.
    void Recarregar(const QString &codigo = {});

public slots:
    void spbVoltarClick();
    void spbCimaClick();
    void spbBaixoClick();
    void pnlTarefaClick();
    void pnlInserirClick();
    void pnlEditarClick();
    void pnlExcluirClick();
    void Image7Click();

protected:
    void aoMostrar() override;

private:
    void novaLinha(const QString &codigo, const QString &parente);
    void abrirDetalhe();
    // Exchanges the current action's contents with the row at the offset.
    void mover(int deslocamento);
    // Prints every row of the model in the listing and shows its preview.
    void imprimir(TfrmListagemMGI *listagem);

    std::unique_ptr<Ui::TfrmModeloMGI> ui;
    GradeLinhasMGI *m_linhas = nullptr;
    QHash<QString, qint64> m_horasTarefa; // by the first three digits
    int m_fase = 1;
    InstanciaUnica m_instancia;
};

extern TfrmModeloMGI *frmModeloMGI;
