#pragma once
// The landscape listings of the business-area screen's report menu:
//
//   frmRelListagemAreaNegocio            "RELAÇÃO DAS ATIVIDADES DE TRATAMENTO POR ÁREA DE
//                                        NEGÓCIOS": the business areas of the current
//                                        functional area (as the screen lists them), each
//                                        with its activities by ORDEM
//   frmRelListagemAreaNegocioTitular     "LISTAGEM DAS ÁREAS DE NEGÓCIO POR TITULAR DOS DADOS
//                                        PESSOAIS": each data-subject category of the
//                                        controller, with every mapping row that uses it
//   frmRelListagemAreaNegocioTitularBL   the same, each entry with its activity's legal bases
//
// The "E-MAIL" column of the first shows the e-mail of the area's member as the
// area list offers it (EMAIL_GRUPOAPOIO). Catalogue items sharing one category
// name are listed together under it.

#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"

class TfrmRelListagemAreaNegocio : public FormRelatorioInventario
{
    Q_OBJECT
public:
    explicit TfrmRelListagemAreaNegocio(QWidget *parent = nullptr);
    ~TfrmRelListagemAreaNegocio() override;
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryArea = nullptr;      // the areas of the functional area
    Dataset *qryAtividade = nullptr; // the activities of an area

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class RelatorioListagemTitular : public FormRelatorioInventario
{
    Q_OBJECT
public:
    RelatorioListagemTitular(bool basesLegais, const QString &nome, QWidget *parent);
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryTitular = nullptr; // the categories
    Dataset *qryEntrada = nullptr; // the entries of a category
    Dataset *qryBL = nullptr;      // the legal bases of an entry's activity

private:
    bool m_basesLegais;
};

class TfrmRelListagemAreaNegocioTitular : public RelatorioListagemTitular
{
    Q_OBJECT
public:
    explicit TfrmRelListagemAreaNegocioTitular(QWidget *parent = nullptr);
    ~TfrmRelListagemAreaNegocioTitular() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmRelListagemAreaNegocioTitularBL : public RelatorioListagemTitular
{
    Q_OBJECT
public:
    explicit TfrmRelListagemAreaNegocioTitularBL(QWidget *parent = nullptr);
    ~TfrmRelListagemAreaNegocioTitularBL() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelListagemAreaNegocio *frmRelListagemAreaNegocio;
extern TfrmRelListagemAreaNegocioTitular *frmRelListagemAreaNegocioTitular;
extern TfrmRelListagemAreaNegocioTitularBL *frmRelListagemAreaNegocioTitularBL;
