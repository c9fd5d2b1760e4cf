#pragma once
// "MAPEAMENTO DE DADOS DA ATIVIDADE": the current activity's mapping in three
// levels (MapeamentoTresNiveis), one entry per item name with its detail text,
// red with "X" when it is a point of attention. First footer form.
//
//   frmRelMDAtividade->Visualizar();

#include "PaginaCadeia.h"

#include <memory>

class MapeamentoTresNiveis;
class ReportDocument;

class TfrmRelMDAtividade : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelMDAtividade(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptMD() const { return relatorio(); }

    std::shared_ptr<ReportDocument> Preparar(int idProcesso = 0, QString *erro = nullptr);
    bool Visualizar(QWidget *parent = nullptr);

private:
    MapeamentoTresNiveis *m_md = nullptr;
};

extern TfrmRelMDAtividade *frmRelMDAtividade;
