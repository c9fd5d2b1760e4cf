/*
 * The pillar window owns the three datasets the 5W2H windows share and publishes them through
 * frmGrupo5W2H and the Grupos5W2H and Itens5W2H accessors, which return null while no window is
 * registered. Pressing a pillar button reopens the subgroups for that pillar and licensee, records
 * the pillar in n5W2H_CAD, hides this window and shows the subgroup window; when that window
 * finishes, this one is shown again. The fixed pillar texts come from a table indexed by pillar
 * id.
 */
#include "uGrupo5W2H.h"
#include "JanelaPropria.h"
#include "Servicos.h"
#include "ui_uGrupo5W2H.h"

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MenuLateral.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"
#include "uSubGrupo5W2H.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>
#include <QTextCursor>

TfrmGrupo5W2H *frmGrupo5W2H = nullptr;

Dataset *Grupos5W2H()
{
    return frmGrupo5W2H ? frmGrupo5W2H->qryGR5W2H : nullptr;
}

Dataset *Itens5W2H()
{
    return frmGrupo5W2H ? frmGrupo5W2H->qryIT5W2H : nullptr;
}
// Holds 0 until a pillar is chosen, and changes only after a pillar's subgroups have opened.
int n5W2H_CAD = 0;

namespace {

// Rows must stay in id order, because pilar5W2H reads entry id - 1; pillar 3, for example, is
// found at index 2.
const Pilar5W2H kPilares[] = {
    {1, QStringLiteral("Classificação dos Tipos de Dados"),
     QStringLiteral("CLASSIFICAÇÃO DE TIPOS DE DADOS PESSOAIS"), QStringLiteral("Tipos de Dados")},
    {2, QStringLiteral("Categorização dos Titulares dos Dados"),
     QStringLiteral("CATEGORIZAÇÃO DE TITULARES DE DADOS"), QStringLiteral("Categoria de Titulares")},
    {3, QStringLiteral("Áreas de Negócios e Atividades de Tratamento"),
     QStringLiteral("ÁREAS DE NEGÓCIOS E ATIVIDADES DE TRATAMENTO"),
     QStringLiteral("Atividades de Tratamento")},
    {4, QStringLiteral("Locais de Armazenamento (físicos ou digitais)"),
     QStringLiteral("LOCAIS DE ARMAZENAMENTO"), QStringLiteral("Local Armazenamento")},
    {5, QStringLiteral("Meios da Coleta dos Dados"), QStringLiteral("MEIOS DA COLETA DE DADOS (ORIGEM)"),
     QStringLiteral("Origem da Coleta")},
    {6, QStringLiteral("Como os Dados são Tratados (manualmente ou softwares)"),
     QStringLiteral("COMO OS DADOS SÃO TRATADOS"), QStringLiteral("Como são Tradados")},
    {7, QStringLiteral("Período de Retenção do Dado na Atividade de Tratamento"),
     QStringLiteral("PERÍODO DE RETENÇÃO DO DADO NA ATIVIDADE"), QStringLiteral("Tempo de Retenção")},
};

} // namespace

const Pilar5W2H *pilar5W2H(int id)
{
    return id >= 1 && id <= 7 ? &kPilares[id - 1] : nullptr;
}

TfrmGrupo5W2H::TfrmGrupo5W2H(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmGrupo5W2H>())
{
    ui->setupUi(this);
    new JanelaPropria(this); // borderless, centred at each show, Esc as its close

    qryGR5W2H = Servicos::novoDataset(this);
    qryGR5W2H->setObjectName(QStringLiteral("qryGR5W2H"));
    qryGR5W2H->setSql(QStringLiteral("SELECT * FROM subgrupo5w2h "
                                     "WHERE ID_LICENCIADO = :PARAM AND ID_GRUPO5W2H = :PARAM1 "
                                     "ORDER BY DESC_SUBGRUPO5W2H"));
    // The update table and key column let subgroup rows be saved back; qryBL below is given none.
    qryGR5W2H->setUpdateTable(QStringLiteral("subgrupo5w2h"), QStringLiteral("ID_SUBGRUPO5W2H"));
    qryGR5W2H->setCachedUpdates(true);

    qryIT5W2H = Servicos::novoDataset(this);
    qryIT5W2H->setObjectName(QStringLiteral("qryIT5W2H"));
    qryIT5W2H->setSql(QStringLiteral("SELECT * FROM item5w2h "
                                     "WHERE ID_LICENCIADO = :PARAM AND ID_GRUPO5W2H = :PARAM1 "
                                     "AND ID_SUBGRUPO5W2H = :PARAM2 ORDER BY ORDEM"));
    qryIT5W2H->setUpdateTable(QStringLiteral("item5w2h"), QStringLiteral("ID_ITEM5W2H"));
    qryIT5W2H->setCachedUpdates(true);

    qryBL = Servicos::novoDataset(this);
    qryBL->setObjectName(QStringLiteral("qryBL"));
    qryBL->setSql(QStringLiteral("SELECT ID_BL, DESC_BL FROM baseslegais WHERE ID_LICENCIADO = :PARAM"));

    // Buttons spbGrupo1..spbGrupo7 are found by name and a missing one is skipped; each takes its
    // caption and id from the table, and the lambda captures id by value.
    for (int id = 1; id <= 7; ++id) {
        auto *b = findChild<QPushButton *>(QStringLiteral("spbGrupo%1").arg(id));
        if (!b)
            continue;
        b->setText(pilar5W2H(id)->botao);
        connect(b, &QPushButton::clicked, this, [this, id] { EscolherPilar(id); });
    }
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmGrupo5W2H::spbVoltarClick);

    // Registration comes last, so the global points only at a fully built form; a second form
    // built while one is registered never becomes the global.
    m_instancia.registrar(frmGrupo5W2H, this);
}

TfrmGrupo5W2H::~TfrmGrupo5W2H() = default;

void TfrmGrupo5W2H::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show that comes back from the window system, such as restoring from minimised, is not
    // logged again.
    if (event->spontaneous())
        return;
    RegistrarLog(LOG_GRUPO_5W2H, QStringLiteral("Acessou Grupo 5W2H"));
}

void TfrmGrupo5W2H::EscolherPilar(int id)
{
    const Pilar5W2H *pilar = pilar5W2H(id);
    if (!pilar)
        return;
    // The dataset is closed first so the new parameters apply when it reopens.
    qryGR5W2H->close();
    qryGR5W2H->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    qryGR5W2H->setParam(QStringLiteral("PARAM1"), id);
    // On failure, the previous pillar stays in n5W2H_CAD and this window stays shown.
    if (!qryGR5W2H->open()) {
        Dialogs::error(QStringLiteral("Erro ao Abrir Sub Grupos 5W2H: ") + qryGR5W2H->lastError());
        return;
    }
    n5W2H_CAD = id;
    qryGR5W2H->first();

    if (!frmSubGrupo5W2H)
        return;
    // Back here when the subgroup window closes.
    hide();
    // UniqueConnection keeps repeated pillar choices from stacking several show calls on one
    // finish.
    connect(frmSubGrupo5W2H, &QDialog::finished, this, &QWidget::show, Qt::UniqueConnection);
    frmSubGrupo5W2H->show();
    frmSubGrupo5W2H->raise();
}

void TfrmGrupo5W2H::spbVoltarClick()
{
    close();
}
