#include "uDetalheAcao.h"

#include "ui_uDetalheAcao.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "FormCadastro.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "IdentifyAndOpen.h"
#include "OperacoesMGI.h"
#include "PlanoMGI.h"
#include "Servicos.h"
#include "Sessao.h"
#include "uItemDetalheAcao.h"
#include "uLogAcoes.h"

#include <QLabel>
#include <QPushButton>

TfrmDetalheAcao *frmDetalheAcao = nullptr;

TfrmDetalheAcao::TfrmDetalheAcao(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheAcao>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheAcao"));
    setModal(true);
    dbgDETACAO = ui->dbgDETACAO;
    lblTitulo = ui->lblTitulo;

    qryDETACAO = Servicos::novoDataset(this);
    qryDETACAO->setObjectName(QStringLiteral("qryDETACAO"));
    qryDETACAO->setSql(QStringLiteral("SELECT * FROM itemjornadamgi WHERE ID_DETMGI = :ID_DETMGI ORDER BY "
                                      "DTAINI_ITEMDETMGI, ID_ITEMDETMGI"));
    qryDETACAO->setUpdateTable(QStringLiteral("itemjornadamgi"), QStringLiteral("ID_ITEMDETMGI"));
    qryDETACAO->setCachedUpdates(true);
    m_grade = new GradeDataset(dbgDETACAO, qryDETACAO);
    m_grade->setColunas({{QStringLiteral("DESC_ITEMDETMGI"), QStringLiteral("OCORRÊNCIA"), 260},
                         {CampoDiaMGI(qryDETACAO, QStringLiteral("DTAINI_ITEMDETMGI")),
                          QStringLiteral("DATA"), 80, Qt::AlignCenter},
                         {QStringLiteral("LINK_ITEMDETMGI"), QStringLiteral("LINK"), 200}});
    connect(dbgDETACAO, &QAbstractItemView::doubleClicked, this, &TfrmDetalheAcao::spbEditarClick);

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmDetalheAcao::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmDetalheAcao::spbEditarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmDetalheAcao::spbExcluirClick);
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmDetalheAcao::spbAbrirClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDetalheAcao::spbVoltarClick);
    m_instancia.registrar(frmDetalheAcao, this);
}

TfrmDetalheAcao::~TfrmDetalheAcao() = default;

int TfrmDetalheAcao::Abrir(int idDetMgi, const QString &descricao)
{
    Connection *c = Servicos::conexao();
    if (!c)
        return Rejected;
    if (qryDETACAO->connection() != c)
        qryDETACAO->setConnection(c);
    m_idDetMgi = idDetMgi;
    lblTitulo->setText(descricao);
    if (!AbrirLista(qryDETACAO, {{QStringLiteral("ID_DETMGI"), idDetMgi}},
                    QStringLiteral("Erro ao abrir as ocorrências: ")))
        return Rejected;
    dbgDETACAO->setFocus();
    return exec();
}

void TfrmDetalheAcao::done(int resultado)
{
    qryDETACAO->cancel();
    qryDETACAO->cancelUpdates();
    qryDETACAO->close();
    QDialog::done(resultado);
}

void TfrmDetalheAcao::spbNovoClick()
{
    if (!qryDETACAO->isActive() || !qryDETACAO->append())
        return;
    qryDETACAO->setValue(QStringLiteral("ID_DETMGI"), m_idDetMgi);
    qryDETACAO->setValue(QStringLiteral("STATUS_ITEMDETMGI"), 0);
    editarOcorrencia();
}

void TfrmDetalheAcao::spbEditarClick()
{
    if (!qryDETACAO->isActive() || qryDETACAO->isEmpty() || !qryDETACAO->edit())
        return;
    editarOcorrencia();
}

void TfrmDetalheAcao::editarOcorrencia()
{
    if (!frmItemDetalheAcao)
        new TfrmItemDetalheAcao(window());
    frmItemDetalheAcao->lblTitulo->setText(lblTitulo->text());
    frmItemDetalheAcao->Editar(qryDETACAO);
}

void TfrmDetalheAcao::spbExcluirClick()
{
    if (!qryDETACAO->isActive() || qryDETACAO->isEmpty()) {
        Dialogs::information(QStringLiteral("Não há CRONOGRAMA criado"));
        return;
    }
    if (!Dialogs::question(kPerguntaExclusaoMGI))
        return;
    const QString descricao = qryDETACAO->value(QStringLiteral("DESC_ITEMDETMGI")).toString();
    // No captcha for an occurrence.
    if (ExcluirRegistro(qryDETACAO, QStringLiteral("Erro ao Excluir Ocorrência: ")))
        RegistrarLog(LOG_MGI, LogDetalheExclusao(Sessao::rotuloAgente(), descricao));
}

void TfrmDetalheAcao::spbAbrirClick()
{
    const QString link = qryDETACAO->isActive() && !qryDETACAO->isEmpty()
                             ? qryDETACAO->value(QStringLiteral("LINK_ITEMDETMGI")).toString()
                             : QString();
    if (IdentifyAndOpen(link))
        Dialogs::information(QStringLiteral("Link aberto com sucesso"));
    else
        Dialogs::error(QStringLiteral("Erro ao abrir o link"));
}

void TfrmDetalheAcao::spbVoltarClick()
{
    reject();
}
