/*
 * Window that stores the assistant's suggested activities in the business area selected when it
 * opened. Salvar inserts them through InserirAtividades, dated by Clock::today. It then refreshes
 * the activity grid if the grid shows the same area, and the project window if that window is
 * visible.
 */
#include "uCriarAtividade.h"

#include "Clock.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "Servicos.h"
#include "uCriarProjetoInventario.h"
#include "uGridAtividade.h"

#include <QPushButton>

TfrmCriarAtividade *frmCriarAtividade = nullptr;

TfrmCriarAtividade::TfrmCriarAtividade(QWidget *parent)
    : TfrmJanelaSugestao(JanelaSugestao::Atividades,
                         QStringLiteral("ATENÇÃO! O ZIRA é um Assistente de Inteligência Artificial.\n"
                                        "O seu uso é de inteira responsabilidade do usuário. \n"
                                        "Analise cada caso e use com moderação. \n"
                                        "Na dúvida, consulte outras fontes."),
                         parent)
{
    setObjectName(QStringLiteral("frmCriarAtividade"));
    m_instancia.registrar(frmCriarAtividade, this);
}

TfrmCriarAtividade::~TfrmCriarAtividade() = default;

void TfrmCriarAtividade::capturar()
{
    const SelecaoInventario s = InventarioAtual::instancia().capturar();
    m_controlador = s.controlador;
    m_area = s.area;
}

void TfrmCriarAtividade::spbSalvarClick()
{
    Connection *c = Servicos::conexao();
    // Without a connection or a captured business area, the click does nothing.
    if (!c || m_area <= 0)
        return;
    const ResultadoSugestoes r =
        InserirAtividades(*c, gravacao(), nID_Licenciado, m_controlador, m_area, linhas(), Clock::today());
    if (!r.ok()) {
        Dialogs::error(r.erro);
        return;
    }
    if (r.inseridas == 0) {
        Dialogs::warning(QStringLiteral("Nenhuma linha no formato NOME = Finalidade foi encontrada."));
        return;
    }
    // The grid is refreshed only when it shows this area. The project window is refreshed for this
    // area whenever it is visible.
    if (frmGridAtividade && frmGridAtividade->area() == m_area)
        frmGridAtividade->AtualizarLista();
    if (frmCriarProjetoInventario && frmCriarProjetoInventario->isVisible())
        frmCriarProjetoInventario->Atualizar(m_area);
    Dialogs::information(QStringLiteral("Inserções realizadas com sucesso."));
    close();
}
