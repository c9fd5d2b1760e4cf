#pragma once
// The listing of the requests of a list by activity and legal basis: for each
// request its row, the requester and the notes, then the business areas,
// activities and legal bases of the open controller whose data mapping holds
// the request's data-subject category (one line per legal basis of an
// activity; an activity without one is left out). Also the PDF mailed to an
// area responsible.

#include "InstanciaUnica.h"
#include "ListagemSolicitacoes.h"

class TfrmRelatorioDSARResponsavel : public RelatorioSolicitacoes
{
    Q_OBJECT
public:
    explicit TfrmRelatorioDSARResponsavel(QWidget *parent = nullptr);
    ~TfrmRelatorioDSARResponsavel() override;

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    // The areas, activities and legal bases of category :ID_TITULAR in the
    // activities of controller :ID_CONTROLADOR: TITULO_LOTEMAP,
    // TITULO_PROCESSO, DESC_BL, by area, activity order and item order.
    static QString SqlAtividades();

private:
    Dataset *qryAtividades = nullptr;
    InstanciaUnica m_instancia;
};

extern TfrmRelatorioDSARResponsavel *frmRelatorioDSARResponsavel;
