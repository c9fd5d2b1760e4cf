/*
 * Reorders one business area's activities in a modal dialog. Mostrar stores the area and runs
 * exec; every show that the program itself triggers reopens the query with that area as PARAM0.
 * The up and down buttons both go through mover, which writes a one-place move through
 * MoverAtividade on the dataset's own connection, then re-reads the list and puts the cursor back
 * on the moved row. Voltar closes the dataset and accepts the dialog.
 */
#include "uOrganizarAtividades.h"

#include "ui_uOrganizarAtividades.h"

#include "Atividades.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Janelas.h"
#include "Servicos.h"
#include "TextosAtividades.h"
#include "uFuncaoGrid.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

TfrmOrganizarAtividades *frmOrganizarAtividades = nullptr;

TfrmOrganizarAtividades::TfrmOrganizarAtividades(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmOrganizarAtividades>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmOrganizarAtividades"));
    setWindowTitle(TextosAtividades::TITULO_REORDENAR);
    setModal(true);

    qryOrganizar = Servicos::novoDataset(this);
    qryOrganizar->setObjectName(QStringLiteral("qryOrganizar"));
    // ID_PROCESSO breaks ties, so activities that share an ORDEM value still appear in a fixed
    // order.
    qryOrganizar->setSql(
        QStringLiteral("SELECT * FROM loteprocesso WHERE ID_LOTEMAP = :PARAM0 ORDER BY ORDEM, ID_PROCESSO"));
    (new GradeDataset(ui->dbgOrganizar, qryOrganizar))
        ->setColunas({{QStringLiteral("ORDEM"), QStringLiteral("ORDEM"), 30, Qt::AlignCenter},
                      {QStringLiteral("TITULO_PROCESSO"), QStringLiteral("ATIVIDADE DE TRATAMENTO"), 300}});

    connect(ui->spbCima, &QPushButton::clicked, this, &TfrmOrganizarAtividades::spbCimaClick);
    connect(ui->spbBaixo, &QPushButton::clicked, this, &TfrmOrganizarAtividades::spbBaixoClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmOrganizarAtividades::spbVoltarClick);
    m_instancia.registrar(frmOrganizarAtividades, this);
}

TfrmOrganizarAtividades::~TfrmOrganizarAtividades() = default;

void TfrmOrganizarAtividades::Mostrar(int idLotemap)
{
    // Must be stored before exec, because showEvent reads it when the dialog appears.
    m_area = idLotemap;
    exec();
}

void TfrmOrganizarAtividades::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only the show started by exec reloads, so a restore keeps the current row.
    if (event->spontaneous())
        return;
    // Closed first so the query runs again with the new PARAM0.
    qryOrganizar->close();
    qryOrganizar->setParam(QStringLiteral("PARAM0"), m_area);
    if (!qryOrganizar->open())
        Dialogs::error(TextosAtividades::ERRO_ABRIR_LISTA + qryOrganizar->lastError());
    AutoSizeDBGrid(ui->dbgOrganizar);
}

void TfrmOrganizarAtividades::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // MantemNaTela runs after every move of the window.
    MantemNaTela(this);
}

void TfrmOrganizarAtividades::mover(int passo)
{
    // With no current row there is nothing to move.
    if (!qryOrganizar->isActive() || qryOrganizar->recNo() < 0)
        return;
    // Kept as a QVariant so the same value can be passed to locate after the re-read.
    const QVariant id = qryOrganizar->value(QStringLiteral("ID_PROCESSO"));
    QString erro;
    Connection *c = qryOrganizar->connection();
    // passo is -1 for up and +1 for down; even when the move fails, the list is still re-read
    // below.
    if (!c || !MoverAtividade(*c, id.toInt(), passo, &erro))
        Dialogs::error(TextosAtividades::ERRO_REORDENAR + erro);
    // Re-read with the moved row still selected.
    qryOrganizar->close();
    // If the reopen fails, locate is skipped and the grid shows no rows.
    if (qryOrganizar->open())
        qryOrganizar->locate(QStringLiteral("ID_PROCESSO"), id);
}

void TfrmOrganizarAtividades::spbCimaClick()
{
    mover(-1);
}

void TfrmOrganizarAtividades::spbBaixoClick()
{
    mover(1);
}

void TfrmOrganizarAtividades::spbVoltarClick()
{
    qryOrganizar->close();
    accept();
}
