/*
 * Dialog listing a plan row's occurrences from itemjornadamgi through a cached-update dataset,
 * with ListaEditorDialogo handling add, edit and delete. Abrir stores the row id, opens the list
 * filtered by that id and then runs the dialog. preencherNovo stamps new occurrences with that id
 * and status 0, and excluir logs each deletion with the occurrence's description. The open button
 * passes the current occurrence's link to IdentifyAndOpen and reports the outcome.
 */
#include "uDetalheAcao.h"

#include "ui_uDetalheAcao.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "IdentifyAndOpen.h"
#include "OperacoesMGI.h"
#include "PlanoMGI.h"
#include "Servicos.h"
#include "Sessao.h"
#include "uItemDetalheAcao.h"
#include "uLogAcoes.h"

#include <QPushButton>

TfrmDetalheAcao *frmDetalheAcao = nullptr;

TfrmDetalheAcao::TfrmDetalheAcao(QWidget *parent)
    : ListaEditorDialogo(parent), ui(std::make_unique<Ui::TfrmDetalheAcao>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheAcao"));
    setModal(true);

    qryDETACAO = Servicos::novoDataset(this);
    qryDETACAO->setObjectName(QStringLiteral("qryDETACAO"));
    // Within one date the id breaks ties, so occurrences on the same day keep their insertion
    // order.
    qryDETACAO->setSql(QStringLiteral("SELECT * FROM itemjornadamgi WHERE ID_DETMGI = :ID_DETMGI ORDER BY "
                                      "DTAINI_ITEMDETMGI, ID_ITEMDETMGI"));
    qryDETACAO->setUpdateTable(QStringLiteral("itemjornadamgi"), QStringLiteral("ID_ITEMDETMGI"));
    qryDETACAO->setCachedUpdates(true);

    DeclaracaoListaEditor d;
    d.dataset = qryDETACAO;
    d.grade = ui->dbgDETACAO;
    d.colunas = {{QStringLiteral("DESC_ITEMDETMGI"), QStringLiteral("OCORRÊNCIA"), 260},
                 {CampoDiaMGI(qryDETACAO, QStringLiteral("DTAINI_ITEMDETMGI")), QStringLiteral("DATA"), 80,
                  Qt::AlignCenter},
                 {QStringLiteral("LINK_ITEMDETMGI"), QStringLiteral("LINK"), 200}};
    d.editor = QStringLiteral("frmItemDetalheAcao");
    d.editarAoDuploClique = true;
    d.semLinhasExcluir = QStringLiteral("Não há CRONOGRAMA criado");
    d.pergunta = kPerguntaExclusaoMGI;
    d.erroExcluir = QStringLiteral("Erro ao Excluir Ocorrência: ");
    d.erroAbrir = QStringLiteral("Erro ao abrir as ocorrências: ");
    declarar(d);
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmDetalheAcao::spbAbrirClick);
    m_instancia.registrar(frmDetalheAcao, this);
}

TfrmDetalheAcao::~TfrmDetalheAcao() = default;

// Returns Rejected without showing the window when there is no connection or the list fails to
// open; otherwise returns the result of exec.
int TfrmDetalheAcao::Abrir(int idDetMgi, const QString &descricao)
{
    if (!Servicos::conexao())
        return Rejected;
    m_idDetMgi = idDetMgi;
    ui->lblTitulo->setText(descricao);
    if (!abrirLista({{QStringLiteral("ID_DETMGI"), idDetMgi}}))
        return Rejected;
    ui->dbgDETACAO->setFocus();
    return exec();
}

void TfrmDetalheAcao::done(int resultado)
{
    // The list is closed again with the window.
    ListaEditorDialogo::done(resultado);
    // The base handles the result first, and only then is the dataset closed.
    qryDETACAO->close();
}

void TfrmDetalheAcao::preencherNovo()
{
    // The new occurrence is tied to the plan row set by Abrir.
    qryDETACAO->setValue(QStringLiteral("ID_DETMGI"), m_idDetMgi);
    qryDETACAO->setValue(QStringLiteral("STATUS_ITEMDETMGI"), 0);
}

void TfrmDetalheAcao::antesDoEditor(EditorLinha *editor)
{
    // Only an occurrence editor gets the plan row's title. Any other editor passes through
    // untouched.
    if (auto *item = qobject_cast<TfrmItemDetalheAcao *>(editor))
        item->setTitulo(ui->lblTitulo->text());
}

bool TfrmDetalheAcao::excluir()
{
    // Read before the base deletes the row, because afterwards the dataset no longer stands on it.
    const QString descricao = qryDETACAO->value(QStringLiteral("DESC_ITEMDETMGI")).toString();
    // No captcha for an occurrence.
    if (!ListaEditorDialogo::excluir())
        return false;
    RegistrarLog(LOG_MGI, LogDetalheExclusao(Sessao::rotuloAgente(), descricao));
    return true;
}

void TfrmDetalheAcao::spbAbrirClick()
{
    // An inactive or empty list gives an empty link. IdentifyAndOpen warns about that itself, and
    // the error message below follows.
    const QString link = qryDETACAO->isActive() && !qryDETACAO->isEmpty()
                             ? qryDETACAO->value(QStringLiteral("LINK_ITEMDETMGI")).toString()
                             : QString();
    if (IdentifyAndOpen(link))
        Dialogs::information(QStringLiteral("Link aberto com sucesso"));
    else
        Dialogs::error(QStringLiteral("Erro ao abrir o link"));
}
