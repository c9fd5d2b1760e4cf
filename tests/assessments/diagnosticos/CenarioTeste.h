#pragma once
// The program with an open controller's workspace and what the tests of a
// run's screens build on it: a model of two areas (n controls of impact 4 in
// the first, one in the second), runs of it, and the workspace opened on a run
// through the run list's "Abrir".

#include "Diagnosticos.h"
#include "ModeloTeste.h"
#include "uCriarDiagnostico.h"
#include "uResponderDiagnostico.h"

class CenarioTeste : public ModeloTeste
{
protected:
    int m_modelo = 0;
    int m_areaModelo = 0; // the model's first area

    // A model of two areas: n controls in the first (impact 4), one in the second.
    void modelo(int controles)
    {
        m_modelo = modeloVazio(QStringLiteral("Modelo"));
        m_areaModelo = areaModelo(m_modelo, QStringLiteral("Primeira"), 1, QStringLiteral("Sobre"));
        controlesModelo(m_modelo, m_areaModelo, {controles});
        controlesModelo(m_modelo, areaModelo(m_modelo, QStringLiteral("Segunda"), 2, QStringLiteral("Sobre")),
                        {1});
    }

    int cenario(bool plano = true)
    {
        QString erro;
        const int c = Diagnosticos::CriarCenario(*m_org,
                                                 {m_modelo, QStringLiteral("Run"), QStringLiteral("E"),
                                                  QStringLiteral("V"), QStringLiteral("10/03/2026"), plano},
                                                 m_ctrl, QDate(2026, 3, 10), {}, &erro);
        if (c <= 0)
            qWarning() << erro;
        return c;
    }

    // The run list, then "Abrir" on the run.
    TfrmResponderDiagnostico *abre(int idCenario)
    {
        m_menu->entrada(QStringLiteral("pnlDiagnostico"))->click();
        QCoreApplication::processEvents();
        if (!frmCriarDiagnostico->qryCenario->locate(QStringLiteral("ID_LOTEDIAGNOSTICO"), idCenario))
            return nullptr;
        clica(frmCriarDiagnostico, "spbAbrir");
        QCoreApplication::processEvents();
        return frmResponderDiagnostico;
    }

    // Level / probability / risk / residual of a control.
    QString figuras(int linha)
    {
        return org(QStringLiteral("SELECT CONCAT_WS('/', ID_MATURIDADE, PROB_DIAGNOSTICO, RISCO_DIAGNOSTICO, "
                                  "RESIDUAL_ACAO) FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :I"),
                   {{QStringLiteral("I"), linha}})
            .toString();
    }

    // The start of every test: a fresh controller ALFA opened by a level-0 user
    // on 10/03/2026, response 5 with factor 0.5, no model.
    bool prepararControlador()
    {
        execOrg(QStringLiteral("UPDATE acao SET RESIDUAL_ACAO = 0.5 WHERE ID_ACAO = 5"));
        return ModeloTeste::prepararControlador();
    }

    // Closes the run's screens left open.
    void fecharTelas()
    {
        for (QWidget *f :
             {static_cast<QWidget *>(frmResponderDiagnostico), static_cast<QWidget *>(frmCriarDiagnostico)})
            if (f && f->isVisible())
                f->close();
    }
};
