/*
 * Describes the supplier module as one Modulo value. It registers the supplier, contract and
 * due-diligence forms, adds one side-menu entry for the supplier register, and adds named commands
 * for the due-diligence scene view and its two papers. The papers reuse the diagnostic report
 * preparers, each through VisualizarRelatorioDiagnostico with true as the second argument.
 */
#include "ModuloFornecedores.h"

#include "RelatoriosDiagnostico.h"
#include "uCadFornecedor.h"
#include "uCriarContrato.h"
#include "uCriarDiligence.h"
#include "uCriarLoteDiligence.h"
#include "uDetalheContrato.h"
#include "uDetalheFornecedor.h"
#include "uDigNaoRespondidosDiligence.h"
#include "uRelatorioFornecedor.h"
#include "uResponderDiligence.h"
#include "uVisaoCenarioDiligence.h"

using Modulos::Entrada;
using Modulos::form;

Modulos::Modulo ModuloFornecedores()
{
    // The module's key plus empty lists, filled in below.
    Modulos::Modulo m{QStringLiteral("fornecedores"), {}, {}, {}};
    m.forms << form(QStringLiteral("frmCadFornecedor"), frmCadFornecedor, Modulos::Docado)
            << form(QStringLiteral("frmDetalheFornecedor"), frmDetalheFornecedor)
            << form(QStringLiteral("frmRelatorioFornecedor"), frmRelatorioFornecedor)
            << form(QStringLiteral("frmCriarContrato"), frmCriarContrato, Modulos::Docado)
            << form(QStringLiteral("frmDetalheContrato"), frmDetalheContrato)
            << form(QStringLiteral("frmCriarDiligence"), frmCriarDiligence, Modulos::Docado)
            << form(QStringLiteral("frmCriarLoteDiligence"), frmCriarLoteDiligence)
            << form(QStringLiteral("frmResponderDiligence"), frmResponderDiligence, Modulos::Docado)
            << form(QStringLiteral("frmDigNaoRespondidosDiligence"), frmDigNaoRespondidosDiligence);
    // The entry reaches the register by its registered form name, and its options are chained like
    // those of the diagnostic entries.
    m.entradas << Entrada{100, "pnlFornecedor", "Cadastro de Terceiros / Operadores", "frmCadFornecedor",
                          Modulos::Docado}
                      .zerandoMGI()
                      .agente()
                      .direito("MOD5_USU")
                      .naSelecao();
    // The implementation manager opens the register by name (with cFORMMGI set,
    // so that closing it leaves the side menu collapsed).
    m.comandos << Modulos::mostrarForm(QStringLiteral("frmCadFornecedor"));
    // The results of the run opened for answering, offered by name to its
    // "Visão 360º", "Resultado" and "Folha Resposta".
    m.forms << form(QStringLiteral("frmVisaoCenarioDiligence"), frmVisaoCenarioDiligence, Modulos::Docado);
    using namespace RelatoriosDiagnostico;
    // Fixes the complete-listing flag to true, because this module offers only the complete result
    // paper; it is captured by value into the "frmCapaDiligence" command.
    const auto resultado = [](const ContextoRelatorioDiagnostico &ctx, QString *erro) {
        return PrepararResultado(ctx, true, erro);
    };
    // The null check makes the command a no-op until the form's global exists.
    m.comandos << Modulos::Comando{QStringLiteral("frmVisaoCenarioDiligence"),
                                   [] {
                                       if (frmVisaoCenarioDiligence)
                                           frmVisaoCenarioDiligence->show();
                                   }}
               << Modulos::Comando{QStringLiteral("frmCapaDiligence"),
                                   [resultado] { VisualizarRelatorioDiagnostico(resultado, true); }}
               << Modulos::Comando{QStringLiteral("frmCapaDiligenceFolha"),
                                   [] { VisualizarRelatorioDiagnostico(PrepararFolhaResposta, true); }};
    return m;
}
