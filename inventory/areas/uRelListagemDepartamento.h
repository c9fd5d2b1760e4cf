#pragma once
// "RELAÇÃO DOS DEPARTAMENTOS E ÁREAS DE NEGÓCIO": the printed listing of the
// functional areas of the list it is given (in the list's order), each on a
// page of its own with its business areas by ORDEM (order, title, responsible
// person, creation date, next review date and, beneath, the purposes),
// landscape. The form is never shown: rptGeral is prepared and previewed.

#include <QString>
#include <QWidget>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class Report;
class ReportDocument;

class TfrmRelListagemDepartamento : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRelListagemDepartamento(QWidget *parent = nullptr);
    ~TfrmRelListagemDepartamento() override;

    // Print job title "LISTAGEM GERAL"; built afresh for each printing.
    Report *rptGeral = nullptr;
    // The business areas of one functional area:
    // "SELECT L.* FROM lotemapeamento L WHERE L.ID_dep = :PARAM ORDER BY ORDEM".
    Dataset *qryAREA = nullptr;

    // The listing of the functional areas of qryDEP (the list's summary).
    std::shared_ptr<ReportDocument> Preparar(Dataset *qryDEP, QString *erro = nullptr);
    // Prepares and shows the preview; a failure shows "Erro ao preparar o
    // relatório: " and its reason.
    bool Visualizar(Dataset *qryDEP, QWidget *parent = nullptr);

private:
    void montar();

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelListagemDepartamento *frmRelListagemDepartamento;
