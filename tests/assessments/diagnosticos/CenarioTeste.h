#pragma once
// The program with an open controller's workspace and what the tests of a
// run's screens build on it: a model of two areas (n controls of impact 4 in
// the first, one in the second), runs of it, and the workspace opened on a run
// through the run list's "Abrir".

#include "Clock.h"
#include "Dataset.h"
#include "Diagnosticos.h"
#include "ProgramaTeste.h"
#include "uCriarDiagnostico.h"
#include "uResponderDiagnostico.h"

class CenarioTeste : public ProgramaTeste
{
protected:
    int m_ctrl = 0;
    int m_modelo = 0;
    int m_areaModelo = 0; // the model's first area

    int inserir(const QString &sql, const QVariantMap &params = {})
    {
        execOrg(sql, params);
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // A model of two areas: n controls in the first (impact 4), one in the second.
    void modelo(int controles)
    {
        m_modelo =
            inserir(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, ID_LICENCIADO) "
                                   "VALUES ('Modelo', 1, 1)"));
        const auto area = [&](const QString &nome, int ordem) {
            return inserir(
                QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, "
                               "DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :N, 'Sobre', :O, 1)"),
                {{QStringLiteral("M"), m_modelo}, {QStringLiteral("N"), nome}, {QStringLiteral("O"), ordem}});
        };
        const auto controle = [&](int a, int i) {
            execOrg(QStringLiteral(
                        "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, "
                        "DESC_ITEMMATURIDADE, PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, "
                        "RISCO_ITEMMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :A, :P, 5, 4, 20, :O, 1)"),
                    {{QStringLiteral("M"), m_modelo},
                     {QStringLiteral("A"), a},
                     {QStringLiteral("P"), QStringLiteral("Pergunta %1").arg(i)},
                     {QStringLiteral("O"), i}});
        };
        m_areaModelo = area(QStringLiteral("Primeira"), 1);
        const int a2 = area(QStringLiteral("Segunda"), 2);
        for (int i = 1; i <= controles; ++i)
            controle(m_areaModelo, i);
        controle(a2, 1);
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
        execOrg(QStringLiteral("DELETE FROM controlador"));
        execOrg(QStringLiteral("DELETE FROM modelomaturidade"));
        execOrg(QStringLiteral("UPDATE acao SET RESIDUAL_ACAO = 0.5 WHERE ID_ACAO = 5"));
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
        m_ctrl = inserir(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('ALFA', 1)"));
        logar(0);
        return abrirAreaTrabalho(m_ctrl);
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
