/*
 * Shows one of the activity's two checklists in a modal dialog over DadosAtividade's shared
 * dataset for that list, with a stacked widget switching between the list and one line's detail
 * panel. On show, the list is completed from the catalogue and refreshed unless it holds unstored
 * changes. The model posts ticks into the dataset in place, and a DataBinder carries the detail
 * text; both stay cached until gravar() stores them when the window is left by "Voltar", by the
 * close box or through the delete-all button. Deleting a single line asks first and goes through
 * ExcluirRegistro.
 */
#include "JanelaChecklist.h"

#include "ui_JanelaChecklist.h"

#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "EditorGovernanca.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Janelas.h"
#include "Servicos.h"
#include "TextosAvaliacaoAtividade.h"

#include <QApplication>
#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>

namespace {

// The list's model: the name, the tick as a check box that edits the line in
// place, and the two images of each line.
class ModeloChecklist : public DatasetModel
{
public:
    ModeloChecklist(Dataset *ds, QString campoOk, QString dicaExcluir, QString dicaEditar, QObject *parent)
        : DatasetModel(ds, parent), m_ok(std::move(campoOk)), m_dicaExcluir(std::move(dicaExcluir)),
          m_dicaEditar(std::move(dicaEditar))
    {
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        // Two columns are added after the dataset's: the delete image, then the edit image. A
        // child index gets none, as in a flat table.
        return parent.isValid() ? 0 : DatasetModel::columnCount(parent) + 2;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // extra is the offset past the dataset's columns: 0 is the delete image and any higher
        // offset is the edit image. With two dataset columns, column 3 gives extra 1, the edit
        // image.
        const int extra = index.column() - DatasetModel::columnCount();
        if (extra >= 0) {
            const bool excluir = extra == 0;
            if (role == Qt::DecorationRole)
                return QApplication::style()->standardIcon(excluir ? QStyle::SP_TrashIcon
                                                                   : QStyle::SP_FileDialogContentsView);
            if (role == Qt::ToolTipRole)
                return excluir ? m_dicaExcluir : m_dicaEditar;
            return {};
        }
        // The tick column shows only a check box: its state comes from the field, and the text is
        // suppressed so the stored 0 or 1 does not appear.
        if (index.column() == JanelaChecklist::ColOk) {
            if (role == Qt::CheckStateRole)
                return marcado(index.row()) ? Qt::Checked : Qt::Unchecked;
            if (role == Qt::DisplayRole)
                return {};
        }
        return DatasetModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The image columns have no heading.
        if (orientation == Qt::Horizontal && section >= DatasetModel::columnCount())
            return {};
        return DatasetModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // No cell is edited by typing; only the tick column is checkable, and detail text is
        // edited in the detail panel.
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == JanelaChecklist::ColOk)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::CheckStateRole || index.column() != JanelaChecklist::ColOk)
            return false;
        Dataset *ds = dataset();
        // Kept in the list; stored when the window closes.
        if (!ds->moveTo(index.row()) || !ds->edit())
            return false;
        // A partial check state counts as unticked: only Qt::Checked stores 1, and anything else
        // stores 0.
        ds->setValue(m_ok, value.toInt() == Qt::Checked ? 1 : 0);
        ds->post();
        emit dataChanged(index, index);
        return true;
    }

private:
    bool marcado(int linha) const
    {
        const Dataset *ds = dataset();
        const int campo = ds->fieldIndex(m_ok);
        // A missing tick field, or a null value, reads as unticked.
        return campo >= 0 && ds->rowValue(linha, campo).toInt() != 0;
    }

    QString m_ok, m_dicaExcluir, m_dicaEditar;
};

} // namespace

JanelaChecklist::JanelaChecklist(Checklist lista, const Textos &textos, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::JanelaChecklist>()), m_lista(lista), m_textos(textos)
{
    ui->setupUi(this);
    setModal(true);
    setWindowTitle(textos.titulo);
    ui->lblTitulo->setText(textos.titulo);
    ui->spbExcluirTodos->setText(textos.excluirTodos);
    ui->lblDetalhe->setText(textos.detalhe);
    // An empty detail heading is hidden so that no blank label takes up room.
    ui->lblDetalhe->setVisible(!textos.detalhe.isEmpty());

    Dataset *ds = linhas();
    // The tick field is resolved for this checklist, for example OK_PTPROCESSO for the principles.
    auto *modelo = new ModeloChecklist(ds, campo("OK_"), textos.dicaExcluir, textos.dicaEditar, this);
    (new GradeDataset(ui->dbgChecklist, modelo))->setColunas({{campo("DESC_")}, {campo("OK_")}});
    QHeaderView *h = ui->dbgChecklist->horizontalHeader();
    h->hide();
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The image and tick columns size to their content, and the name column takes the remaining
    // width.
    h->setSectionResizeMode(ColNome, QHeaderView::Stretch);
    ui->dbgChecklist->verticalHeader()->hide();
    // Eleven lines at a time.
    ui->dbgChecklist->verticalHeader()->setDefaultSectionSize(30);
    // 11 rows of 30 pixels plus 4 gives a minimum of 334 pixels.
    ui->dbgChecklist->setMinimumHeight(11 * 30 + 4);
    connect(ui->dbgChecklist, &QTableView::clicked, this, [this](const QModelIndex &i) {
        // A single click on an image acts on that row; clicks on the name or the tick go to the
        // view as usual.
        if (i.column() == ColExcluir)
            excluirLinha(i.row());
        else if (i.column() == ColEditar)
            editarLinha(i.row());
    });

    // The detail panel: the current line's name and text.
    m_binder = new DataBinder(ds, this);
    // The binder works on the same dataset as the grid, so after a move it must be loaded again to
    // show the new current line.
    m_binder->bind(ui->lblNome, campo("DESC_"));
    m_binder->bind(ui->mmDetalhe, campo("DET_"));

    connect(ui->spbOk, &QPushButton::clicked, this, &JanelaChecklist::spbOkClick);
    connect(ui->spbExcluirTodos, &QPushButton::clicked, this, &JanelaChecklist::spbExcluirTodosClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &JanelaChecklist::spbVoltarClick);
}

JanelaChecklist::~JanelaChecklist() = default;

QString JanelaChecklist::campo(const char *prefixo) const
{
    // DESC_PT, OK_PTPROCESSO, DET_PTPROCESSO (DT for the rights).
    const QString sigla = m_lista == Checklist::Principios ? QStringLiteral("PT") : QStringLiteral("DT");
    const QString p = QLatin1String(prefixo);
    // Only the name field lacks the PROCESSO suffix: for the rights, "DESC_" gives DESC_DT and
    // "OK_" gives OK_DTPROCESSO.
    return p == QLatin1String("DESC_") ? p + sigla : p + sigla + QStringLiteral("PROCESSO");
}

Dataset *JanelaChecklist::linhas() const
{
    DadosAtividade &d = DadosAtividade::instancia();
    return m_lista == Checklist::Principios ? d.qryPTProcesso : d.qryDTProcesso;
}

QTableView *JanelaChecklist::grade() const
{
    return ui->dbgChecklist;
}

void JanelaChecklist::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Each showing starts on the list page.
    ui->stkChecklist->setCurrentWidget(ui->pnlLista);
    DadosAtividade &d = DadosAtividade::instancia();
    Dataset *ds = linhas();
    Connection *c = d.conexao();
    // With no connection, or an activity of 0, the list is shown as it stands, without completion.
    if (c && d.atividade() != 0) {
        QString erro;
        // A negative count is a failure. Otherwise the dataset is read again to show any added
        // lines, but not while it holds unstored changes, so those are kept.
        if (CompletarChecklist(*c, m_lista, ContextoAtual(), &erro) < 0)
            Dialogs::error(m_textos.erroGravar + erro);
        else if (ds->isActive() && !ds->hasPendingUpdates())
            ds->refresh();
    }
    // The binder is loaded after the move to the first line, so the detail panel matches the
    // grid's current line.
    ds->first();
    m_binder->load();
    ui->dbgChecklist->setFocus();
}

void JanelaChecklist::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    MantemNaTela(this);
}

void JanelaChecklist::excluirLinha(int linha)
{
    Dataset *ds = linhas();
    // A row that cannot be reached does nothing.
    if (!ds->moveTo(linha))
        return;
    if (Dialogs::question(TextoPerguntaExclusao(PerguntaExclusao::Vinculados)))
        ExcluirRegistro(ds, m_textos.erroGravar);
}

void JanelaChecklist::editarLinha(int linha)
{
    if (!linhas()->moveTo(linha))
        return;
    m_binder->load();
    ui->stkChecklist->setCurrentWidget(ui->pnlDetalhe);
    ui->mmDetalhe->setFocus();
}

void JanelaChecklist::spbOkClick()
{
    Dataset *ds = linhas();
    // "Ok" in the detail panel posts the text to the cached row only; it is stored with the rest
    // when the window is left.
    if (ds->isEditing())
        ds->post();
    ui->stkChecklist->setCurrentWidget(ui->pnlLista);
    ui->dbgChecklist->setFocus();
}

bool JanelaChecklist::gravar()
{
    Dataset *ds = linhas();
    // An inactive dataset has nothing to store and counts as success, so the window can close.
    if (!ds->isActive())
        return true;
    // A post that fails keeps the window open.
    if (ds->isEditing() && !ds->post())
        return false;
    // GravarDataset is called only when cached changes exist.
    return !ds->hasPendingUpdates() || GravarDataset(ds, m_textos.erroGravar);
}

void JanelaChecklist::spbExcluirTodosClick()
{
    if (Dialogs::question(TextoPerguntaExclusao(PerguntaExclusao::Vinculados))) {
        Dataset *ds = linhas();
        // Cached edits are dropped before the database delete, so gravar() afterwards finds
        // nothing to store, and the refresh shows the emptied list.
        ds->cancel();
        ds->cancelUpdates();
        DadosAtividade &d = DadosAtividade::instancia();
        QString erro;
        if (Connection *c = d.conexao(); c && ExcluirChecklist(*c, m_lista, d.atividade(), &erro) < 0)
            Dialogs::error(m_textos.erroGravar + erro);
        ds->refresh();
    }
    // Runs whether or not the deletion was confirmed, so the button always tries to leave the
    // window, storing pending ticks when the deletion is declined.
    spbVoltarClick();
}

void JanelaChecklist::spbVoltarClick()
{
    // A refused store keeps the window open on its current page.
    if (!gravar())
        return;
    ui->stkChecklist->setCurrentWidget(ui->pnlLista);
    done(QDialog::Accepted);
}

void JanelaChecklist::reject()
{
    // Closing the window keeps what was ticked, as "Voltar" does.
    spbVoltarClick();
}
