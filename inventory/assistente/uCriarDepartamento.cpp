/*
 * Window that stores the assistant's suggested functional areas for the controller held in
 * nID_Controlador when the window opened. Each non-blank answer line becomes one department row.
 */
#include "uCriarDepartamento.h"

#include "Clock.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "uDepartamento.h"

#include <QPushButton>

TfrmCriarDepartamento *frmCriarDepartamento = nullptr;

TfrmCriarDepartamento::TfrmCriarDepartamento(QWidget *parent)
    : TfrmJanelaSugestao(JanelaSugestao::AreasFuncionais,
                         QStringLiteral("Este é um recurso para proporcionar uma orientação básica.\n"
                                        "Você deve fazer as suas análises de acordo \n"
                                        "com o perfil do Agente de Tratamento."),
                         parent)
{
    setObjectName(QStringLiteral("frmCriarDepartamento"));
    m_instancia.registrar(frmCriarDepartamento, this);
}

TfrmCriarDepartamento::~TfrmCriarDepartamento() = default;

void TfrmCriarDepartamento::capturar()
{
    m_controlador = nID_Controlador;
}

void TfrmCriarDepartamento::spbSalvarClick()
{
    Connection *c = Servicos::conexao();
    if (!c || m_controlador <= 0)
        return;
    const ResultadoSugestoes r =
        InserirAreasFuncionais(*c, gravacao(), m_controlador, linhas(), Clock::today());
    // Here nothing is shown when no row was inserted and no success message is given: the summary
    // is refreshed and the window closes.
    if (!r.ok()) {
        Dialogs::error(r.erro);
        return;
    }
    if (frmDepartamento)
        frmDepartamento->AtualizarResumo();
    close();
}
