#pragma once
// The data mapping of a whole business area or of the whole controller, in
// three levels (pillars, their subgroups, one entry per catalogue item name and
// description, marked when its mapping row is a point of attention):
//
//   frmRelMDProjetos         "MAPEAMENTO DE DADOS DA ÁREA DE NEGÓCIO", the current business area
//   frmRelMDGlobal           "MAPEAMENTO DE DADOS GLOBAL", every functional and business area
//   frmRelMDTratamentoDados  the second part of the area's processing report
//                            (uRelPropriedadesGeral.h): pillars 1, 2, 5 and 7 only,
//                            marked "ATENÇÃO"

#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"

class MapeamentoTresNiveis;
struct DadosRelatorioInventario;

class RelatorioMapeamentoEscopo : public FormRelatorioInventario
{
    Q_OBJECT
public:
    enum Tipo
    {
        Area,
        Global,
        Tratamento
    };
    RelatorioMapeamentoEscopo(Tipo tipo, const QString &nome, QWidget *parent);

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;
    // Builds the report into r (for a chain that prints it after another).
    void montar(Report &r, const DadosRelatorioInventario &dados);

    MapeamentoTresNiveis *mapeamento() const { return m_md; }

private:
    Tipo m_tipo;
    MapeamentoTresNiveis *m_md = nullptr;
};

class TfrmRelMDProjetos : public RelatorioMapeamentoEscopo
{
    Q_OBJECT
public:
    explicit TfrmRelMDProjetos(QWidget *parent = nullptr);
    ~TfrmRelMDProjetos() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmRelMDGlobal : public RelatorioMapeamentoEscopo
{
    Q_OBJECT
public:
    explicit TfrmRelMDGlobal(QWidget *parent = nullptr);
    ~TfrmRelMDGlobal() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmRelMDTratamentoDados : public RelatorioMapeamentoEscopo
{
    Q_OBJECT
public:
    explicit TfrmRelMDTratamentoDados(QWidget *parent = nullptr);
    ~TfrmRelMDTratamentoDados() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelMDProjetos *frmRelMDProjetos;
extern TfrmRelMDGlobal *frmRelMDGlobal;
extern TfrmRelMDTratamentoDados *frmRelMDTratamentoDados;
