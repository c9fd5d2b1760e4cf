/*
 * Window that stores the assistant's suggested business areas under the functional area selected
 * when it opened. capturar takes the controller and functional area from the current inventory
 * selection. spbSalvarClick inserts the rows through InserirAreasNegocio and, on success,
 * refreshes the inventory project window when it shows the same functional area.
 */
#include "uCriarAreanegocio.h"

#include "Dialogs.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "Servicos.h"
#include "uCriarProjetoInventario.h"

#include <QCloseEvent>
#include <QPushButton>

TfrmCriarAreanegocio *frmCriarAreanegocio = nullptr;

namespace {
const QString kNota = QStringLiteral("ATENÇÃO! O ZIRA é um Assistente de Inteligência Artificial.\n"
                                     "O seu uso é de inteira responsabilidade do usuário. \n"
                                     "Analise cada caso e use com moderação. \n"
                                     "Na dúvida, consulte outras fontes.");
} // namespace

TfrmCriarAreanegocio::TfrmCriarAreanegocio(QWidget *parent)
    : TfrmJanelaSugestao(JanelaSugestao::AreasNegocio, kNota, parent)
{
    setObjectName(QStringLiteral("frmCriarAreanegocio"));
    m_instancia.registrar(frmCriarAreanegocio, this);
}

TfrmCriarAreanegocio::~TfrmCriarAreanegocio() = default;

void TfrmCriarAreanegocio::capturar()
{
    const SelecaoInventario s = InventarioAtual::instancia().capturar();
    m_controlador = s.controlador;
    m_dep = s.areaFuncional;
}

void TfrmCriarAreanegocio::spbSalvarClick()
{
    Connection *c = Servicos::conexao();
    // With no connection or no captured functional area, Salvar does nothing and shows nothing.
    if (!c || m_dep <= 0)
        return;
    const ResultadoSugestoes r =
        InserirAreasNegocio(*c, gravacao(), nID_Licenciado, m_controlador, m_dep, linhas());
    if (!r.ok()) {
        Dialogs::error(r.erro);
        return;
    }
    // Zero rows with no error means no line had the NAME = purpose form.
    if (r.inseridas == 0) {
        Dialogs::warning(QStringLiteral("Nenhuma linha no formato NOME = Finalidade foi encontrada."));
        return;
    }
    if (frmCriarProjetoInventario && frmCriarProjetoInventario->AreaFuncional() == m_dep)
        frmCriarProjetoInventario->Atualizar();
    Dialogs::information(QStringLiteral("Inserções realizadas com sucesso."));
    // Closing runs closeEvent, which refreshes the project window again if it is visible and shows
    // the same functional area.
    close();
}

void TfrmCriarAreanegocio::closeEvent(QCloseEvent *event)
{
    // The business-area window recounts its totals.
    if (frmCriarProjetoInventario && frmCriarProjetoInventario->isVisible() &&
        frmCriarProjetoInventario->AreaFuncional() == m_dep)
        frmCriarProjetoInventario->Atualizar();
    TfrmJanelaSugestao::closeEvent(event);
}
