/*
 * Decides whether the logged-in user may open a controller and, if so, loads it as the current
 * record and publishes it to the session globals, the side menu and the audit log.
 * AbrirControlador calls PodeAbrirControlador first, then ControladorAtual::ler. Only after a
 * successful read does it set nID_Controlador, cSegmento and the session label, so a failed read
 * leaves those globals as they were.
 */
#include "uControladorAtual.h"
#include "Servicos.h"

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MenuLateral.h"
#include "Sessao.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"

namespace {

const QString kSemPermissao =
    QStringLiteral("Não há permissão para esse usuário.\rEntre em contato com o administrador do sistema.");

} // namespace

// ---------------------------------------------------------------- opening

QString RotuloControlador(int id, const QString &nome, bool doRegistro)
{
    // With doRegistro, the id is padded to 4 digits: 7 and "ACME" give "0007 - ACME". Otherwise
    // the label is the name alone.
    return doRegistro ? StrZero(id, 4) + QStringLiteral(" - ") + nome : nome;
}

bool PodeAbrirControlador(int id)
{
    if (id <= 0)
        return false;
    if (!Sessao::logado())
        return false;
    // A global administrator skips the grant query.
    if (Sessao::administradorGlobal())
        return true;
    Connection *c = Servicos::conexao();
    if (!c)
        return false;
    const QVariant n = c->scalar(
        QStringLiteral(
            "SELECT COUNT(*) FROM usucontrolador WHERE ID_USUARIO = :USUARIO AND ID_CONTROLADOR = :PARAM"),
        {{QStringLiteral("USUARIO"), nID_Usuario}, {QStringLiteral("PARAM"), id}});
    // A failed query gives an invalid value and counts as no right.
    return n.isValid() && n.toInt() > 0;
}

bool AbrirControlador(int id, bool doRegistro)
{
    if (!JanelaPrincipal())
        return false;
    if (!PodeAbrirControlador(id)) {
        Dialogs::information(kSemPermissao);
        return false;
    }
    ControladorAtual &atual = ControladorAtual::instancia();
    const int anterior = atual.id();
    if (!atual.ler(id)) {
        const QString erro = atual.registro()->lastError();
        // A failed open changes nothing: the open controller's record comes back.
        if (anterior > 0)
            atual.ler(anterior);
        Dialogs::error(QStringLiteral("Erro ao abrir o Agente de Tratamento: ") +
                       (erro.isEmpty() ? QStringLiteral("registro não encontrado") : erro));
        return false;
    }
    const QString nome = atual.texto(QStringLiteral("NME_CONTROLADOR"));

    nID_Controlador = id;
    cSegmento = atual.texto(QStringLiteral("DETALHE_TE"));
    Sessao::mostrarAgente(RotuloControlador(id, nome, doRegistro),
                          atual.texto(QStringLiteral("DPO_CONTROLADOR")));

    if (doRegistro) {
        MostrarEntradasAgente();
        RegistrarLog(LOG_ENTROU_AREA_TRABALHO, LogDetalheAgente(Sessao::rotuloAgente()));
    } else {
        MostrarEntradasSelecao();
        RegistrarLog(LOG_ENTRADA, LogDetalheSelecionouAgente(nome));
    }
    return true;
}
