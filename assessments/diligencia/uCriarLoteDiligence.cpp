/*
 * Adapts DialogoNovoLote to due-diligence runs. checar and criar turn the dialog's CamposLote into
 * a NovaDiligencia and hand it to Diligencias, which checks it, or creates the run for
 * DiagnosticoAtual's supplier dated Clock::today().
 */
#include "uCriarLoteDiligence.h"

#include "Clock.h"
#include "DiagnosticoAtual.h"
#include "Diligencias.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "TextosDiligencia.h"
#include "uLogAcoes.h"

TfrmCriarLoteDiligence *frmCriarLoteDiligence = nullptr;

namespace {
Diligencias::NovaDiligencia novaDiligencia(const DialogoNovoLote::CamposLote &c)
{
    // Only the model and the three texts cross over, in NovaDiligencia's member order.
    return {c.idModelo, c.titulo, c.respEdicao, c.respValidacao};
}
} // namespace

TfrmCriarLoteDiligence::TfrmCriarLoteDiligence(QWidget *parent)
    : DialogoNovoLote({QStringLiteral("frmCriarLoteDiligence"), TextosDiligencia::TITULO_NOVO, 120, false,
                       true, TextosDiligencia::ERRO_CRIAR, LOG_NOVO_LOTE_DILIGENCE},
                      parent)
{
    m_instancia.registrar(frmCriarLoteDiligence, this);
}

TfrmCriarLoteDiligence::~TfrmCriarLoteDiligence() = default;

Diagnosticos::ChecagemCenario TfrmCriarLoteDiligence::checar(const CamposLote &campos)
{
    return Diligencias::ChecarNova(novaDiligencia(campos));
}

int TfrmCriarLoteDiligence::criar(Connection &conexao, const CamposLote &campos,
                                  const ProgressoLote &progresso, QString *erro)
{
    // Returns the run's id, or 0 with erro set, as CriarDiligencia does. progresso is passed on
    // unchanged.
    return Diligencias::CriarDiligencia(conexao, novaDiligencia(campos),
                                        DiagnosticoAtual::instancia().fornecedor(), Clock::today(), progresso,
                                        erro);
}
