/*
 * Lists the mapped activities of the shared base list and copies the rows the user picks into the
 * business area captured when the dialog was shown, through the shared ::ImportarAtividades. A
 * program-driven show captures area and controller, empties the three search boxes and reopens the
 * list; Importar only checks that rows are selected and reveals the confirmation panel; Confirmar
 * runs the import with progress callbacks; Cancelar hides the panel again. The three search boxes
 * drive one filter at a time on qryLISTA. m_lote carries an import whose outcome was left unknown
 * from one attempt to the next.
 */
#include "uImportar5W2H.h"
#include "ui_uImportar5W2H.h"

#include "Clock.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "ImportacaoBase.h"
#include "InventarioAtual.h"
#include "Servicos.h"
#include "Sessao.h"
#include "uCriarProjetoInventario.h"
#include "uFuncaoGrid.h"
#include "uGridAtividade.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>

TfrmImportar5W2H *frmImportar5W2H = nullptr;

TfrmImportar5W2H::TfrmImportar5W2H(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmImportar5W2H>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmImportar5W2H"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    qryLISTA = Servicos::novoDataset(this);
    qryLISTA->setObjectName(QStringLiteral("qryLISTA"));
    // The query is set up here but only opened by AbrirListaBase in FormShow, so the grid stays
    // empty until the dialog is shown.
    ConfigurarListaBase(*qryLISTA);
    (new GradeDataset(ui->dbgDados, new DatasetModel(qryLISTA, this)))
        ->setColunas({{QStringLiteral("NME_CONTROLADOR"), QStringLiteral("AGENTE DE TRATAMENTO"), 40},
                      {QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("ÁREAS DE NEGÓCIOS"), 40},
                      {QStringLiteral("TITULO_PROCESSO"), QStringLiteral("ATIVIDADES DE TRATAMENTO"), 40}});
    ui->dbgDados->setSelectionMode(QAbstractItemView::MultiSelection); // several rows imported at once

    connect(ui->edtPesquisarAtividade, &QLineEdit::textChanged, this,
            &TfrmImportar5W2H::edtPesquisarAtividadeChange);
    connect(ui->edtAgente, &QLineEdit::textChanged, this, &TfrmImportar5W2H::edtAgenteChange);
    connect(ui->edtPesquisarArea, &QLineEdit::textChanged, this, &TfrmImportar5W2H::edtPesquisarAreaChange);
    connect(ui->Button1, &QPushButton::clicked, this, &TfrmImportar5W2H::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TfrmImportar5W2H::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TfrmImportar5W2H::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TfrmImportar5W2H::Button4Click);
    m_instancia.registrar(frmImportar5W2H, this);
}

TfrmImportar5W2H::~TfrmImportar5W2H() = default;

void TfrmImportar5W2H::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program reloads; a window-system re-show, such as after
    // restoring, keeps the list, the filter and the selection.
    if (!event->spontaneous())
        FormShow();
}

void TfrmImportar5W2H::FormShow()
{
    // Area and controller are read once per show, so changing the inventory selection while the
    // dialog is open does not move the import elsewhere.
    const SelecaoInventario s = InventarioAtual::instancia().capturar();
    m_area = s.area;
    m_controlador = s.controlador;
    // A panel left open from a previous show is hidden, so Confirmar is reached again only through
    // Button1.
    ui->pnlConfirmar->hide();
    ui->pbAtividades->setValue(0);
    qryLISTA->clearFilter();
    // nullptr empties all three boxes, and the blockers keep this from running filtrar.
    esvaziarPesquisas(nullptr);
    if (!AbrirListaBase(*qryLISTA, nID_Licenciado, Sessao::nivel(), nID_Usuario))
        Dialogs::error(qryLISTA->lastError());
    AutoSizeDBGrid(ui->dbgDados);
    ui->dbgDados->setFocus();
}

void TfrmImportar5W2H::esvaziarPesquisas(const QLineEdit *exceto)
{
    for (QLineEdit *caixa : {ui->edtPesquisarAtividade, ui->edtAgente, ui->edtPesquisarArea})
        if (caixa != exceto) {
            // Without the blocker, clearing the box would emit textChanged and run filtrar with an
            // empty text, clearing the filter the user has just typed.
            const QSignalBlocker bloqueio(caixa);
            caixa->clear();
        }
}

void TfrmImportar5W2H::filtrar(const QLineEdit *caixa, const QString &campo, const QString &texto)
{
    // One search at a time: the one typed in replaces the others, whose boxes
    // are emptied, so the boxes tell the filter the list is under.
    esvaziarPesquisas(caixa);
    // The selection is dropped so rows picked under the old filter are not imported without being
    // seen.
    ui->dbgDados->clearSelection();
    if (texto.isEmpty())
        qryLISTA->clearFilter();
    else
        qryLISTA->setFilter({{campo, FilterCondition::Contains, texto}});
}

void TfrmImportar5W2H::edtPesquisarAtividadeChange(const QString &texto)
{
    filtrar(ui->edtPesquisarAtividade, QStringLiteral("TITULO_PROCESSO"), texto);
}

void TfrmImportar5W2H::edtAgenteChange(const QString &texto)
{
    filtrar(ui->edtAgente, QStringLiteral("NME_CONTROLADOR"), texto);
}

void TfrmImportar5W2H::edtPesquisarAreaChange(const QString &texto)
{
    filtrar(ui->edtPesquisarArea, QStringLiteral("DESC_SUBGRUPO5W2H"), texto);
}

QList<int> TfrmImportar5W2H::selecionadas() const
{
    QList<int> linhas;
    // selectedRows comes in click order; sorting gives the list's order, e.g. clicks on rows 5
    // then 2 give sources in the order 2, 5.
    for (const QModelIndex &i : ui->dbgDados->selectionModel()->selectedRows())
        linhas << i.row();
    std::sort(linhas.begin(), linhas.end());
    QList<int> ids;
    const int campo = qryLISTA->fieldIndex(QStringLiteral("ID_PROCESSO"));
    for (int linha : linhas)
        ids << qryLISTA->rowValue(linha, campo).toInt();
    return ids;
}

void TfrmImportar5W2H::Button1Click()
{
    if (selecionadas().isEmpty()) {
        Dialogs::information(
            QStringLiteral("ATENÇÃO: \rSelecione a(s) atividade(s) de tratamento para a importação"));
        return;
    }
    ui->pbAtividades->setValue(0);
    ui->pbPassos->setValue(0);
    ui->pnlConfirmar->show();
}

void TfrmImportar5W2H::Button2Click()
{
    close();
}

void TfrmImportar5W2H::Button3Click()
{
    ImportarAtividades();
}

void TfrmImportar5W2H::Button4Click()
{
    ui->pnlConfirmar->hide();
}

void TfrmImportar5W2H::ImportarAtividades()
{
    const QList<int> fontes = selecionadas();
    if (fontes.isEmpty()) {
        Dialogs::information(
            QStringLiteral("ATENÇÃO: \rSelecione a(s) atividade(s) de tratamento para a importação"));
        return;
    }
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // The bar counts sources: k reported by the callback runs up to fontes.size().
    ui->pbAtividades->setRange(0, int(fontes.size()));
    ui->pbAtividades->setValue(0);
    ui->pbPassos->setValue(0);
    // The destination uses the area and controller captured at show; the key passed to m_lote.para
    // is the area followed by the sources, e.g. area 7 with sources 12 and 30 gives {7, 12, 30}.
    const DestinoBase destino{m_area,          m_controlador, nID_Licenciado,
                              Sessao::nivel(), nID_Usuario,   Clock::today()};
    // another choice (other activities, another area) is not the import left unknown
    m_lote.para(QVariant::fromValue(QList<int>{m_area} + fontes));
    const ResultadoBase r = ::ImportarAtividades(
        *c, fontes, destino,
        [this](int k, int passo) {
            ui->pbAtividades->setValue(k);
            ui->pbPassos->setValue(passo);
            // Repaints the bars without letting clicks run while the import is under way, so
            // Voltar or Confirmar cannot re-enter.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        &m_lote);
    if (!r.ok()) {
        // Nothing was copied; the window stays open with the panel.
        Dialogs::error(QStringLiteral("Erro ao importar as atividades: ") + r.erro);
        return;
    }
    // The activity grid is refreshed only when it shows the area that received the copies.
    if (frmGridAtividade && frmGridAtividade->area() == m_area) {
        frmGridAtividade->AtualizarLista();
        emit frmGridAtividade->atividadesAlteradas();
    }
    if (frmCriarProjetoInventario && frmCriarProjetoInventario->isVisible())
        frmCriarProjetoInventario->Atualizar(m_area);
    // Reached only on success; a failure returns above with the dialog still open.
    close();
}
