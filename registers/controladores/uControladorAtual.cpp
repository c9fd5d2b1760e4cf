#include "uControladorAtual.h"
#include "Servicos.h"

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uMenuPRIVANTO.h"
#include "uRepositorio.h"

#include <QLabel>
#include <QMap>

namespace {

const QString kSemPermissao =
    QStringLiteral("Não há permissão para esse usuário.\rEntre em contato com o administrador do sistema.");

void mostrar(TfrmMenuPRIVANTO *menu, const char *nome, bool visivel)
{
    if (QWidget *w = menu->pnlLateral->findChild<QWidget *>(QString::fromLatin1(nome)))
        w->setVisible(visivel);
}

void habilitar(TfrmMenuPRIVANTO *menu, const char *nome, bool habilitado)
{
    if (EntradaMenu *e = menu->entrada(QString::fromLatin1(nome)))
        e->setEnabled(habilitado);
}

// The side menu after a controller was picked at login.
void configurarMenuSelecao(TfrmMenuPRIVANTO *menu)
{
    for (const char *nome : {"pnlComite", "pnlDPO", "pnlDiagnostico", "pnlInventario", "pnlDiv2",
                             "pnlGestorDoc", "pnlTitular", "pnlFornecedor"})
        mostrar(menu, nome, true);

    // Administration entries by the user's level: the organisation copy of the
    // user is the one source of level and rights.
    const int nivel = nNivel_Usuario;
    if (nivel >= 1) {
        for (const char *nome : {"pnlAgente", "pnlModDiag", "pnlCat", "pnlTabela", "pnlUsuario"})
            habilitar(menu, nome, false);
        habilitar(menu, "pnlDPO", nivel == 1);
        habilitar(menu, "pnlComite", nivel == 1);
    }

    // Module rights of the organisation copy of the user.
    Dataset *u = menu->qryUsuario;
    if (u && u->isActive() && u->recNo() >= 0) {
        QMap<QString, bool> direitos;
        for (const char *mod : {"MOD1_USU", "MOD2_USU", "MOD3_USU", "MOD4_USU", "MOD5_USU", "MOD8_USU"}) {
            const QString nome = QString::fromLatin1(mod);
            direitos.insert(nome, u->value(nome).toInt() != 0);
        }
        menu->AplicarDireitos(direitos);
    }
}

} // namespace

// ---------------------------------------------------------------- opening

QString RotuloControlador(int id, const QString &nome, bool doRegistro)
{
    return doRegistro ? StrZero(id, 4) + QStringLiteral(" - ") + nome : nome;
}

bool PodeAbrirControlador(int id)
{
    if (id <= 0)
        return false;
    if (nNivel_Usuario == 0)
        return true;
    Connection *c = Servicos::conexao();
    if (!c || !c->isOpen())
        return false;
    const QVariant n = c->scalar(
        QStringLiteral(
            "SELECT COUNT(*) FROM usucontrolador WHERE ID_USUARIO = :USUARIO AND ID_CONTROLADOR = :PARAM"),
        {{QStringLiteral("USUARIO"), nID_Usuario}, {QStringLiteral("PARAM"), id}});
    return n.isValid() && n.toInt() > 0;
}

bool AbrirControlador(int id, bool doRegistro)
{
    TfrmMenuPRIVANTO *menu = frmMenuPRIVANTO;
    if (!menu)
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
    menu->lblAgente->setText(RotuloControlador(id, nome, doRegistro));
    menu->lblDPO->setText(atual.texto(QStringLiteral("DPO_CONTROLADOR")));

    if (doRegistro) {
        menu->MostrarMenuAgente();
        RegistrarLog(LOG_ENTROU_AREA_TRABALHO, LogDetalheAgente(menu->lblAgente->text()));
    } else {
        menu->pnlAbrirAgente->setVisible(true);
        configurarMenuSelecao(menu);
        RegistrarLog(LOG_ENTRADA, LogDetalheSelecionouAgente(nome));
    }
    return true;
}
