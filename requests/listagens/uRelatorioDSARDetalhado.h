#pragma once
// The detailed listing of the requests of a list: for each request its row,
// the requester, the notes and the whole request log.

#include "InstanciaUnica.h"
#include "ListagemSolicitacoes.h"

class TfrmRelatorioDSARDetalhado : public RelatorioSolicitacoes
{
    Q_OBJECT
public:
    explicit TfrmRelatorioDSARDetalhado(QWidget *parent = nullptr);
    ~TfrmRelatorioDSARDetalhado() override;

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

private:
    InstanciaUnica m_instancia;
};

extern TfrmRelatorioDSARDetalhado *frmRelatorioDSARDetalhado;
