/*
 * Adapts the shared new-run dialog to diagnostics. The base gathers the typed fields, and novo
 * adds this dialog's deadline and action-plan choice. checar and criar pass that result to
 * Diagnosticos with today's date, and criar also passes nID_Controlador.
 */
#include "uCriarLoteDiagnostico.h"

#include "ui_DialogoNovoLote.h"

#include "CampoData.h"
#include "Clock.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "TextosDiagnosticos.h"
#include "uLogAcoes.h"

TfrmCriarLoteDiagnostico *frmCriarLoteDiagnostico = nullptr;

TfrmCriarLoteDiagnostico::TfrmCriarLoteDiagnostico(QWidget *parent)
    : DialogoNovoLote({QStringLiteral("frmCriarLoteDiagnostico"), TextosDiagnosticos::TITULO_NOVO, 100, true,
                       false, TextosDiagnosticos::ERRO_CRIAR, LOG_NOVO_LOTE_DIAGNOSTICO},
                      parent)
{
    // The deadline editor is tied to DTAVAL_LOTEDIAGNOSTICO and written only on saving.
    new CampoData(ui->edtLimite, QStringLiteral("DTAVAL_LOTEDIAGNOSTICO"), CampoData::Escrita::AoGravar,
                  this);
    m_instancia.registrar(frmCriarLoteDiagnostico, this);
}

TfrmCriarLoteDiagnostico::~TfrmCriarLoteDiagnostico() = default;

Diagnosticos::NovoCenario TfrmCriarLoteDiagnostico::novo(const CamposLote &campos) const
{
    Diagnosticos::NovoCenario n;
    n.idModelo = campos.idModelo;
    n.titulo = campos.titulo;
    n.respEdicao = campos.respEdicao;
    n.respValidacao = campos.respValidacao;
    // The deadline goes as typed; ChecarNovoCenario judges it against today.
    n.dataLimite = ui->edtLimite->text();
    // Index 0 of cboPlano means an action plan is generated.
    n.gerarPlano = ui->cboPlano->currentIndex() == 0;
    return n;
}

Diagnosticos::ChecagemCenario TfrmCriarLoteDiagnostico::checar(const CamposLote &campos)
{
    return Diagnosticos::ChecarNovoCenario(novo(campos), Clock::today());
}

int TfrmCriarLoteDiagnostico::criar(Connection &conexao, const CamposLote &campos,
                                    const ProgressoLote &progresso, QString *erro)
{
    return Diagnosticos::CriarCenario(conexao, novo(campos), nID_Controlador, Clock::today(), progresso,
                                      erro);
}
