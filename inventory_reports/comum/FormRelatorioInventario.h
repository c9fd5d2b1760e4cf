#pragma once
// An inventory report printed for the rows the screen that asks for it chose:
// the business-area screen gives its selected area, the activity list its
// selected activity (SelecaoInventario). Without rows given (a caller that
// prints "the current one"), the report takes the inventory's current rows.
//
//   frmRelMDProjetos->VisualizarPara({controlador, areaFuncional, area, 0});
//
// A report reads the rows of its printing with selecao() and dados(), never
// InventarioAtual itself.

#include "FormRelatorio.h"
#include "InventarioAtual.h"
#include "RelatorioInventario.h"

#include <optional>

class FormRelatorioInventario : public FormRelatorio
{
    Q_OBJECT
public:
    using FormRelatorio::FormRelatorio;

    // The preview, or the document, of the given rows.
    bool VisualizarPara(const SelecaoInventario &selecao, QWidget *parent = nullptr);
    std::shared_ptr<ReportDocument> PrepararPara(const SelecaoInventario &selecao, QString *erro = nullptr);

protected:
    // The rows of the printing under way: those given, else the current ones.
    SelecaoInventario selecao() const;
    // The printing's texts with those rows.
    DadosRelatorioInventario dados(Connection *conexao) const;

private:
    std::optional<SelecaoInventario> m_selecao;
};
