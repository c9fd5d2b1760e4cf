#pragma once
// What the due-diligence tests build on: the fresh controller ALFA with its
// supplier GAMA (the current supplier once its register is open), runs copied
// from a model, the run list opened from the register's "Avaliação", and the
// run's screens closed after each test.

#include "../diagnosticos/ModeloTeste.h"
#include "Diligencias.h"
#include "uCadFornecedor.h"
#include "uCriarDiligence.h"
#include "uResponderDiligence.h"

class DiligenciaTeste : public ModeloTeste
{
protected:
    int m_fornecedor = 0;

    bool prepararFornecedor()
    {
        if (!ModeloTeste::prepararControlador())
            return false;
        m_fornecedor = inserirOrg(QStringLiteral("INSERT INTO fornecedor (ID_CONTROLADOR, NME_FORNECEDOR, "
                                                 "STATUS_FORNECEDOR) VALUES (:C, 'GAMA', 0)"),
                                  {{QStringLiteral("C"), m_ctrl}});
        return m_fornecedor > 0;
    }

    // A run of the supplier copied from the model on 10/03/2026.
    int lote(int idModelo, const QString &titulo)
    {
        QString erro;
        const int l =
            Diligencias::CriarDiligencia(*m_org, {idModelo, titulo, QStringLiteral("E"), QStringLiteral("V")},
                                         m_fornecedor, QDate(2026, 3, 10), {}, &erro);
        if (l <= 0)
            qWarning() << erro;
        return l;
    }

    // The supplier register, then "Avaliação": the supplier's runs.
    TfrmCriarDiligence *abrirLista()
    {
        m_menu->entrada(QStringLiteral("pnlFornecedor"))->click();
        QCoreApplication::processEvents();
        clica(frmCadFornecedor, "spbAvaliacao");
        return frmCriarDiligence;
    }

    void fecharTelas()
    {
        for (QWidget *f :
             {static_cast<QWidget *>(frmResponderDiligence), static_cast<QWidget *>(frmCriarDiligence),
              static_cast<QWidget *>(frmCadFornecedor)})
            if (f && f->isVisible())
                f->close();
    }
};
