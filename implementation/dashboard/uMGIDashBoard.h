#pragma once
// The dashboard of the current journey, docked over the manager: the planned
// hours by phase, the concluded share of each phase, the programme's concluded
// share and the plan rows by status, each panel copied to the clipboard by its
// button.

#include "FormDocado.h"
#include "InstanciaUnica.h"

#include <QList>

#include <array>

class Grafico;
class Medidor;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

class TfrmMGIDashBoard : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmMGIDashBoard(QWidget *parent = nullptr);

    Grafico *chtDistHoras = nullptr;
    Grafico *chtStatus = nullptr;
    QList<Medidor *> ggFases;
    Medidor *ggPrograma = nullptr;
    QLabel *lblTitulo = nullptr;
    QScrollArea *sbSintetica = nullptr;
    QWidget *pnlBotoes = nullptr;

    // The counts of the journey's plan rows: open (task and action rows),
    // in progress, concluded, and late (in progress past the limit).
    std::array<qint64, 4> ContarStatus() const;

public slots:
    void VisaoSintetica();
    void CopiarPanelParaClipboard(QWidget *panel);

protected:
    void aoMostrar() override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void mostrarPagina(int pagina);

    QStackedWidget *m_paginas = nullptr;
    QList<QPushButton *> m_botoes;
    InstanciaUnica m_instancia;
};

extern TfrmMGIDashBoard *frmMGIDashBoard;
