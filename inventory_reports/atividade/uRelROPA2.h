#pragma once
// "ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO SINTÉTICO": the current
// activity on few pages: purpose, detailed description, one line of item names
// per pillar mapped, then legal bases, measures in use, international
// transfers, sharing, third parties and access (no marks, principles, rights or
// risks). First footer form with "PÁG: ".
//
//   frmRelROPA2->Visualizar();     // or Preparar(idProcesso, &erro) headless

#include "PaginaCadeia.h"

#include <memory>

class ReportDocument;

class TfrmRelROPA2 : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelROPA2(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptGeral() const { return relatorio(); }

    // The names of a pillar's items mapped in the activity, each followed by
    // "; ", by subgroup id and then the item's ORDEM, each name once.
    QString ItensDoPilar(int idProcesso, int pilar);

    std::shared_ptr<ReportDocument> Preparar(int idProcesso = 0, QString *erro = nullptr);
    bool Visualizar(QWidget *parent = nullptr);

    Dataset *qryPILAR = nullptr;
    Dataset *qryITENS = nullptr;
    Dataset *qryBL = nullptr;
    Dataset *qryMS = nullptr;
    Dataset *qryGT = nullptr;
    Dataset *qryCOM = nullptr;
    Dataset *qryTER = nullptr;
    Dataset *qryAC = nullptr;
};

extern TfrmRelROPA2 *frmRelROPA2;
