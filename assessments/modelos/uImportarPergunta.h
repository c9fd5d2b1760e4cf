#pragma once
// "Importação de Controles / Perguntas": finds the organisation's controls
// whose question contains a word (one result per distinct question) and copies
// the one picked into an area. In model mode (nTipoDiagnostico 0, opened from
// the controls list) it copies into the area given, after its last control;
// in run mode (1, opened from the diagnostic workspace) it copies into an area
// of a run, unanswered, stored at once. The window stays open for further
// imports until "Cancelar".

#include <QDialog>
#include <QList>

#include "InsercaoIncerta.h"
#include "InstanciaUnica.h"
#include "Modelos.h"

#include <memory>

namespace Ui {
class TfrmImportarPergunta;
}

class TfrmImportarPergunta : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportarPergunta(QWidget *parent = nullptr);
    ~TfrmImportarPergunta() override;

    // 0: into an area of a model; 1: into an area of a run.
    int nTipoDiagnostico = 0;

    // Shows the window modally in model mode, importing into the area.
    void AbrirModelo(int idArea);
    // Shows the window modally in run mode, importing into the run's area.
    void AbrirCenario(int idCenario, int idArea);

signals:
    // A control was copied into the area (its new key: itemmaturidade in model
    // mode, itemdiagnostico in run mode).
    void importado(int idControle);

public slots:
    void spbBuscarClick();
    void spbImportarClick();

private:
    void limpar();

    std::unique_ptr<Ui::TfrmImportarPergunta> ui;
    QList<Modelos::PerguntaEncontrada> m_achadas;
    int m_area = 0;
    int m_cenario = 0;
    // the copy whose outcome was left unknown (the commit's reply lost), for
    // the same copy asked again to look up first
    InsercaoIncerta m_lote;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmImportarPergunta *frmImportarPergunta;
