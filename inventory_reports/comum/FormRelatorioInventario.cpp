/*
 * Lets an inventory report print for rows handed in by its caller. The "Para" variants set
 * m_selecao for the span of one Visualizar or Preparar call through a scope guard. selecao() falls
 * back to the inventory's current rows when none are set.
 */
#include "FormRelatorioInventario.h"

#include "ReportDocument.h"

namespace {

// The rows given hold for one printing only.
class SelecaoDaImpressao
{
public:
    SelecaoDaImpressao(std::optional<SelecaoInventario> &destino, const SelecaoInventario &s)
        : m_destino(destino)
    {
        m_destino = s;
    }
    // Cleared when the guard is destroyed, also if the call throws, so a later plain printing does
    // not reuse these rows.
    ~SelecaoDaImpressao() { m_destino.reset(); }
    SelecaoDaImpressao(const SelecaoDaImpressao &) = delete;
    SelecaoDaImpressao &operator=(const SelecaoDaImpressao &) = delete;

private:
    std::optional<SelecaoInventario> &m_destino;
};

} // namespace

bool FormRelatorioInventario::VisualizarPara(const SelecaoInventario &selecao, QWidget *parent)
{
    const SelecaoDaImpressao s(m_selecao, selecao);
    return Visualizar(parent);
}

std::shared_ptr<ReportDocument> FormRelatorioInventario::PrepararPara(const SelecaoInventario &selecao,
                                                                      QString *erro)
{
    const SelecaoDaImpressao s(m_selecao, selecao);
    return Preparar(erro);
}

SelecaoInventario FormRelatorioInventario::selecao() const
{
    // Captured again on each call when no rows were given.
    return m_selecao ? *m_selecao : InventarioAtual::instancia().capturar();
}

DadosRelatorioInventario FormRelatorioInventario::dados(Connection *conexao) const
{
    return DadosRelatorioInventario::da(selecao(), conexao);
}
