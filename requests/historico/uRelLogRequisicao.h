#pragma once
// The request log report: the controller's logo and DPO, the request's data,
// the data subject's notes, the DPO's notes and the whole log, the texts
// growing over as many pages as they need, with the "CONTROLADOR:" footer.
// It reads the request it prints by id, afresh at each printing.

#include "FormRelatorio.h"
#include "InstanciaUnica.h"

class TfrmRelLogRequisicao : public FormRelatorio
{
    Q_OBJECT
public:
    explicit TfrmRelLogRequisicao(QWidget *parent = nullptr);
    ~TfrmRelLogRequisicao() override;

    // The request printed (ID_SOLICITACAO).
    void setSolicitacao(int id) { m_id = id; }
    int solicitacao() const { return m_id; }

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

private:
    int m_id = 0;
    InstanciaUnica m_instancia;
};

extern TfrmRelLogRequisicao *frmRelLogRequisicao;

// A request's text column (observations, notes, the log; lines ended by CR)
// as lines of text.
QString TextoSolicitacao(const QVariant &valor);
