/*
 * Manages the ordered flow steps of the current activity and the picture of its diagram. Steps
 * live in the shared qryFLUXO, which a grid and a binder without auto-edit both read. Nova and
 * Editar open the step panel, Salvar and Cancelar close it, and delete and move run database
 * helpers and then refresh. The step panel and the grid buttons are never enabled together, and
 * GuardaDigitado is marked when the panel opens and forgotten when it closes. A chosen picture
 * path is written into the activity row and saved at once.
 */
#include "uFluxoAtividade.h"

#include "ui_uFluxoAtividade.h"

#include "Atividades.h"
#include "Comandos.h"
#include "ComandosInventario.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EditorGovernanca.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "PassosFluxo.h"
#include "ServicosInventario.h"
#include "TextosAvaliacaoAtividade.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QPixmap>

TfrmFluxoAtividade *frmFluxoAtividade = nullptr;

namespace {

const QString kImagem = QStringLiteral("PATHIMG_PROCESSO");

} // namespace

TfrmFluxoAtividade::TfrmFluxoAtividade(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmFluxoAtividade>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFluxoAtividade"));
    setAutoFillBackground(true); // it covers the activity editor behind it

    Dataset *ds = qryFLUXO();
    (new GradeDataset(ui->dbgFluxo, ds))
        ->setColunas({{QStringLiteral("ORDEM"), QStringLiteral("ID"), 30, Qt::AlignCenter},
                      {QStringLiteral("TIT_FLUXOPROCESSO"), QStringLiteral("DESCRIÇÃO DO FLUXO"), 200}});
    ui->dbgFluxo->horizontalHeader()->setStretchLastSection(true);
    ui->dbgFluxo->verticalHeader()->hide();

    m_binder = new DataBinder(ds, this);
    // Auto-edit is off, so edit mode here is entered only through Nova or Editar, both of which
    // also open the panel.
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->edtTIT_FLUXOPROCESSO, QStringLiteral("TIT_FLUXOPROCESSO"));
    m_binder->bind(ui->mmDESC_FLUXOPROCESSO, QStringLiteral("DESC_FLUXOPROCESSO"));

    connect(ui->spbNova, &QPushButton::clicked, this, &TfrmFluxoAtividade::spbNovaClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmFluxoAtividade::spbEditarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmFluxoAtividade::spbExcluirClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmFluxoAtividade::spbVoltarClick);
    connect(ui->spbSalvarPasso, &QPushButton::clicked, this, &TfrmFluxoAtividade::spbSalvarPassoClick);
    connect(ui->spbCancelarPasso, &QPushButton::clicked, this, &TfrmFluxoAtividade::spbCancelarPassoClick);
    connect(ui->spbCima, &QToolButton::clicked, this, &TfrmFluxoAtividade::spbCimaClick);
    connect(ui->spbBaixo, &QToolButton::clicked, this, &TfrmFluxoAtividade::spbBaixoClick);
    connect(ui->spbCarregar, &QToolButton::clicked, this, &TfrmFluxoAtividade::spbCarregarClick);
    connect(ui->spbImprimir, &QToolButton::clicked, this, &TfrmFluxoAtividade::spbImprimirClick);

    // Esc (its "Voltar") and the program's end ask while a step holds typed input.
    m_guarda = new GuardaDigitado(this);
    // Marking is left to mostrarPainel, which marks only when the panel opens, not on every
    // showing.
    m_guarda->setMarcaAoMostrar(false);

    // The form starts with the panel hidden and the grid controls enabled.
    mostrarPainel(false);
    m_instancia.registrar(frmFluxoAtividade, this);
}

TfrmFluxoAtividade::~TfrmFluxoAtividade() = default;

Dataset *TfrmFluxoAtividade::qryFLUXO() const
{
    return DadosAtividade::instancia().qryFLUXO;
}

// ---------------------------------------------------------------- showing

void TfrmFluxoAtividade::aoMostrar()
{
    DadosAtividade &d = DadosAtividade::instancia();
    // The area and activity titles are reset on every showing, because the current activity may
    // have changed.
    ui->lblArea->setText(Inventario::areaNegocio(d.area()).texto(QStringLiteral("TITULO_LOTEMAP")));
    ui->lblAtividade->setText(TextoCampo(d.qryAtividade->value(QStringLiteral("TITULO_PROCESSO"))));
    mostrarPainel(false);
    Dataset *ds = qryFLUXO();
    // Refreshes only when nothing is being edited or pending, so a refresh cannot throw away
    // unsaved step changes.
    if (ds->isActive() && !ds->isEditing() && !ds->hasPendingUpdates())
        ds->refresh();
    // first() runs in every case, putting the cursor on the step with the lowest ORDEM.
    ds->first();
    mostrarImagem(d.qryAtividade->value(kImagem).toString());
    ui->dbgFluxo->setFocus();
}

void TfrmFluxoAtividade::aoFechar()
{
    // A step left half typed is dropped, as "Cancelar" does.
    Dataset *ds = qryFLUXO();
    // cancel drops the row being edited and cancelUpdates drops cached changes, so nothing half
    // typed reaches the next showing.
    if (ds->isEditing())
        ds->cancel();
    ds->cancelUpdates();
    mostrarPainel(false);
}

void TfrmFluxoAtividade::mostrarPainel(bool mostrar)
{
    ui->pnlPasso->setVisible(mostrar);
    // the step as the panel opens on it is nothing typed
    if (mostrar)
        m_guarda->marcar();
    else
        m_guarda->esquecer();
    // While the panel is visible, the grid and its step buttons are disabled, so the cursor cannot
    // leave the row being edited. Hiding the panel enables them again and returns focus to the
    // grid.
    for (QWidget *b : std::initializer_list<QWidget *>{ui->spbNova, ui->spbExcluir, ui->spbEditar,
                                                       ui->spbCima, ui->spbBaixo, ui->dbgFluxo})
        b->setEnabled(!mostrar);
    if (!mostrar)
        ui->dbgFluxo->setFocus();
}

void TfrmFluxoAtividade::mostrarImagem(const QString &caminho)
{
    // Only an existing file is read; anything else leaves the area blank.
    const QFileInfo arquivo(caminho.trimmed());
    QPixmap imagem;
    // The path is trimmed before both the empty check and the file check. A file that fails to
    // decode also yields a null pixmap.
    if (!caminho.trimmed().isEmpty() && arquivo.isFile()) {
        QImageReader leitor(arquivo.absoluteFilePath());
        imagem = QPixmap::fromImageReader(&leitor);
    }
    // m_imagem is set only when a picture actually loaded. For example, a missing path or an
    // undecodable file leaves it empty and clears the label.
    m_imagem = imagem.isNull() ? QString() : arquivo.absoluteFilePath();
    if (imagem.isNull())
        ui->imgFluxo->clear();
    else
        ui->imgFluxo->setPixmap(imagem);
}

// ---------------------------------------------------------------- steps

void TfrmFluxoAtividade::spbNovaClick()
{
    DadosAtividade &d = DadosAtividade::instancia();
    Connection *c = d.conexao();
    Dataset *ds = qryFLUXO();
    // Requires a connection, a current activity (id 0 counts as none) and an open step query.
    if (!c || d.atividade() == 0 || !ds->isActive())
        return;
    QString erro;
    // The next ORDEM is fetched before append, so a failed lookup leaves no empty row behind.
    const int ordem = ProximaOrdemFluxo(*c, d.atividade(), &erro);
    if (!erro.isEmpty()) {
        Dialogs::error(TextosAvaliacao::ERRO_PASSO + erro);
        return;
    }
    if (!ds->append())
        return;
    // The new row gets the controller, licensee, area and activity ids, which tie it to the
    // current activity.
    ds->setValue(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    ds->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    ds->setValue(QStringLiteral("ID_LOTEMAP"), d.area());
    ds->setValue(QStringLiteral("ID_PROCESSO"), d.atividade());
    ds->setValue(QStringLiteral("ORDEM"), ordem);
    // The binder is loaded after the values are set, so the panel opens on the new row rather than
    // the previous one.
    m_binder->load();
    mostrarPainel(true);
    ui->edtTIT_FLUXOPROCESSO->setFocus();
}

void TfrmFluxoAtividade::spbEditarClick()
{
    Dataset *ds = qryFLUXO();
    // Nothing happens on an empty list or when edit() fails.
    if (!ds->isActive() || ds->isEmpty() || !ds->edit())
        return;
    m_binder->load();
    mostrarPainel(true);
    ui->edtTIT_FLUXOPROCESSO->setFocus();
}

void TfrmFluxoAtividade::spbSalvarPassoClick()
{
    if (!GravarDataset(qryFLUXO(), TextosAvaliacao::ERRO_PASSO))
        return; // the step stays in the panel as typed
    mostrarPainel(false);
}

void TfrmFluxoAtividade::spbCancelarPassoClick()
{
    Dataset *ds = qryFLUXO();
    // Both calls run, so a newly appended step is dropped as well as any edits to an existing one.
    ds->cancel();
    ds->cancelUpdates();
    mostrarPainel(false);
}

void TfrmFluxoAtividade::spbExcluirClick()
{
    Dataset *ds = qryFLUXO();
    Connection *c = DadosAtividade::instancia().conexao();
    if (!c || !ds->isActive() || ds->isEmpty())
        return;
    // Uses the question meant for records with linked data.
    if (!Dialogs::question(TextoPerguntaExclusao(PerguntaExclusao::Vinculados)))
        return;
    // The step goes and the others are numbered 1..n in one transaction.
    QString erro;
    if (!ExcluirPassoFluxo(*c, ds->value(QStringLiteral("ID_FLUXOPROCESSO")).toInt(), &erro))
        Dialogs::error(TextosAvaliacao::ERRO_EXCLUIR_PASSO + erro);
    // The list is refreshed and moved to its first step even when deletion failed, so the grid
    // matches the database.
    ds->refresh();
    ds->first();
}

void TfrmFluxoAtividade::mover(bool acima)
{
    Dataset *ds = qryFLUXO();
    Connection *c = DadosAtividade::instancia().conexao();
    if (!c || !ds->isActive() || ds->isEmpty())
        return;
    QString erro;
    // The move is made in the database by step id, and the grid shows it only after the refresh
    // below.
    if (!MoverPassoFluxo(*c, ds->value(QStringLiteral("ID_FLUXOPROCESSO")).toInt(),
                         acima ? SentidoFluxo::Acima : SentidoFluxo::Abaixo, &erro))
        Dialogs::error(TextosAvaliacao::ERRO_MOVER_PASSO + erro);
    ds->refresh(); // the cursor stays on the step moved
}

void TfrmFluxoAtividade::spbCimaClick()
{
    mover(true);
}

void TfrmFluxoAtividade::spbBaixoClick()
{
    mover(false);
}

// ---------------------------------------------------------------- picture, report, leaving

void TfrmFluxoAtividade::spbCarregarClick()
{
    Dataset *qryAtividade = DadosAtividade::instancia().qryAtividade;
    if (!qryAtividade->isActive() || qryAtividade->isEmpty())
        return;
    const QString arquivo = Dialogs::openFile(QString(), QString(), TextosAvaliacao::FILTRO_DIAGRAMA);
    if (arquivo.isEmpty())
        return;
    // Edit mode is entered only when not already editing. If edit() fails, the chosen file is
    // ignored.
    if (!qryAtividade->isEditing() && !qryAtividade->edit())
        return;
    qryAtividade->setValue(kImagem, QFileInfo(arquivo).absoluteFilePath());
    // On failure the method returns before mostrarImagem, so the previous picture stays on screen.
    if (!GravarDataset(qryAtividade, TextosAvaliacao::ERRO_DIAGRAMA, SeRecusado::Descartar))
        return;
    // The picture is read back from the saved row, not from the path the dialog returned.
    mostrarImagem(qryAtividade->value(kImagem).toString());
}

void TfrmFluxoAtividade::spbImprimirClick()
{
    // The analytic flow report runs through the shared command FLUXO_ANALITICO.
    ExecutarComando(ComandosInventario::FLUXO_ANALITICO);
}

void TfrmFluxoAtividade::spbVoltarClick()
{
    close();
}
