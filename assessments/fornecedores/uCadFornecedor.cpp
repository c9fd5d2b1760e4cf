/*
 * Shows the open controller's suppliers as a docked list, built on ListaEditorDocado over
 * qryFornecedor, whose cached updates hold edits until they are saved. New and edited rows go
 * through the editor frmDetalheFornecedor, which the base runs from the declaration made in the
 * constructor. Filtering is either by status (cbxExibir) or by name (edtPesquisar), and each one
 * clears the other. The observations panel edits OBS_FORNECEDOR in place and locks the list until
 * it is saved or dropped. Every change of row outside an edit, and every save or delete, passes
 * the current supplier to DiagnosticoAtual and refreshes the 360 pies when they are shown.
 */
#include "uCadFornecedor.h"

#include "ui_uCadFornecedor.h"

#include "CamposTexto.h"
#include "Clock.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "EditorLinha.h"
#include "Fornecedores.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Grafico.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosFornecedores.h"
#include "uCriarContrato.h"
#include "uCriarDiligence.h"
#include "uLogAcoes.h"
#include "uRelatorioFornecedor.h"
#include "ucaptchaText.h"

#include <QHeaderView>
#include <QStyle>

// Set by m_instancia.registrar at the end of the constructor.
TfrmCadFornecedor *frmCadFornecedor = nullptr;

namespace {

// Field names shared by the filters, the observations binding, the new-row defaults and the grid
// model.
const QString kIdFornecedor = QStringLiteral("ID_FORNECEDOR");
const QString kNomeFornecedor = QStringLiteral("NME_FORNECEDOR");
const QString kStatusFornecedor = QStringLiteral("STATUS_FORNECEDOR");
const QString kRevisaoFornecedor = QStringLiteral("DTAEDI_FORNECEDOR");
const QString kObsFornecedor = QStringLiteral("OBS_FORNECEDOR");

// The grid's columns and the field each one sorts by.
const struct
{
    const char *campo;
    const char *titulo;
    // The STATUS column shows the calculated word, so it sorts by the stored code
    // STATUS_FORNECEDOR, in the order of codes 0 to 5 rather than alphabetically.
    const char *ordem;
} kColunasFornecedor[] = {{"NME_FORNECEDOR", "NOME DO TERCEIRO / OPERADOR", "NME_FORNECEDOR"},
                          {"RESP_FORNECEDOR", "DPO (ENCARREGADO DE DADOS)", "RESP_FORNECEDOR"},
                          {"DTACAD_FORNECEDOR", "ATUALIZADO EM", "DTACAD_FORNECEDOR"},
                          {"DTAEDI_FORNECEDOR", "REVISAR EM", "DTAEDI_FORNECEDOR"},
                          {"STATUS", "STATUS", "STATUS_FORNECEDOR"}};

// True when the revision date is today or earlier. The date is read at each test, so the filter
// that uses it follows the clock.
bool revisaoDevida(const QVariant &revisao)
{
    return Fornecedores::Vencido(revisao, Clock::today());
}

// Builds a pie with one series. Callers pass as many values and colours as categories.
GraficoDados pizza(const QString &titulo, const QStringList &categorias, const QList<double> &valores,
                   const QStringList &cores)
{
    GraficoDados d;
    d.tipo = GraficoDados::Pizza;
    d.titulo = titulo;
    d.categorias = categorias;
    GraficoSerie s;
    s.valores = valores;
    s.cores = cores;
    d.series = {s};
    // the status words whole in the narrow panel: beside the pie, two lines at most
    d.legendaAoLado = true;
    d.larguraCategorias = 12;
    return d;
}

} // namespace

TfrmCadFornecedor::TfrmCadFornecedor(QWidget *parent)
    : ListaEditorDocado(parent), ui(std::make_unique<Ui::TfrmCadFornecedor>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCadFornecedor"));
    // Ordered by name and then by id, so suppliers with the same name keep a fixed order. Cached
    // updates hold changes until GravarDataset writes them or cancelUpdates drops them.
    qryFornecedor = Servicos::novoDataset(this);
    qryFornecedor->setObjectName(QStringLiteral("qryFornecedor"));
    qryFornecedor->setSql(QStringLiteral(
        "SELECT * FROM fornecedor WHERE ID_CONTROLADOR = :PARAM0 ORDER BY NME_FORNECEDOR, ID_FORNECEDOR"));
    qryFornecedor->setUpdateTable(QStringLiteral("fornecedor"), kIdFornecedor);
    qryFornecedor->setCachedUpdates(true);
    // Lookup lists with no parameters. aoMostrar reopens them on every show.
    qryPAISES = Servicos::novoDataset(this);
    qryPAISES->setObjectName(QStringLiteral("qryPAISES"));
    qryPAISES->setSql(QStringLiteral("SELECT * FROM paises ORDER BY NOME_PAISES"));
    qryTERMOS = Servicos::novoDataset(this);
    qryTERMOS->setObjectName(QStringLiteral("qryTERMOS"));
    qryTERMOS->setSql(QStringLiteral("SELECT * FROM garantiatransferencia ORDER BY DESC_GT"));

    DeclaracaoListaEditor d;
    d.dataset = qryFornecedor;
    d.grade = ui->dbgFornecedor;
    // the status cell by its code; a row due for revision in light red text
    d.modelo = Fornecedores::ModeloGrade(qryFornecedor, kStatusFornecedor, kRevisaoFornecedor, this);
    // Each column is 30 wide. The first two (name and DPO) keep the default alignment, and the
    // dates and status are centred.
    for (const auto &col : kColunasFornecedor)
        d.colunas << GradeDataset::Coluna{QString::fromLatin1(col.campo), QString::fromUtf8(col.titulo), 30,
                                          d.colunas.size() < 2 ? Qt::Alignment() : Qt::AlignCenter};
    d.editor = QStringLiteral("frmDetalheFornecedor");
    d.semLinhasExcluir = TextosFornecedores::SEM_FORNECEDOR;
    d.pergunta = TextosFornecedores::PERGUNTA_EXCLUIR;
    d.erroIncluir = TextosFornecedores::ERRO_SALVAR_FORNECEDOR;
    d.erroEditar = TextosFornecedores::ERRO_SALVAR_FORNECEDOR;
    d.erroExcluir = TextosFornecedores::ERRO_EXCLUIR_FORNECEDOR;
    declarar(d);
    ui->dbgFornecedor->horizontalHeader()->setSectionsClickable(true);
    setGradeAjustada(ui->dbgFornecedor);
    setDatasets({qryFornecedor, qryPAISES, qryTERMOS});

    // With auto-edit off, the binder does not start the edit itself: spbObservacoesClick calls
    // edit() before load().
    m_obs = new DataBinder(qryFornecedor, this);
    m_obs->setAutoEdit(false);
    m_obs->bind(ui->mmObs, kObsFornecedor);
    // Neither showing the form nor Esc marks it. It is driven only by marcar when the observations
    // open and esquecer when they close.
    m_guarda = new GuardaDigitado(this);
    m_guarda->setMarcaAoMostrar(false);
    m_guarda->setVigiaEsc(false);

    ui->spbExcluir->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->edtPesquisar->setMaxLength(120);
    for (Grafico *g : {ui->charAnalise, ui->charVencido}) {
        g->setMinimumHeight(140);
        QFont menor = g->font(); // the status words whole beside the pie in the narrow panel
        menor.setPointSizeF(7);
        g->setFont(menor);
        g->setBotaoCopiar(true);
        connect(g, &Grafico::copiado, this, [] { Dialogs::information(TextosFornecedores::IMAGEM_COPIADA); });
    }

    connect(ui->dbgFornecedor->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmCadFornecedor::ordenar);
    connect(ui->dbgFornecedor, &QTableView::doubleClicked, this, &TfrmCadFornecedor::dbgFornecedorDblClick);
    connect(ui->cbxExibir, &QComboBox::activated, this, &TfrmCadFornecedor::cbxExibirChange);
    ManterMaiusculas(ui->edtPesquisar);
    connect(ui->edtPesquisar, &QLineEdit::textChanged, this, &TfrmCadFornecedor::edtPesquisarChange);
    connect(ui->spbObservacoes, &QPushButton::clicked, this, &TfrmCadFornecedor::spbObservacoesClick);
    connect(ui->spbAvaliacao, &QPushButton::clicked, this, &TfrmCadFornecedor::spbAvaliacaoClick);
    connect(ui->spbContratos, &QPushButton::clicked, this, &TfrmCadFornecedor::spbContratosClick);
    connect(ui->spbVisao, &QPushButton::clicked, this, &TfrmCadFornecedor::spbVisaoClick);
    connect(ui->spbImprimir, &QPushButton::clicked, this, &TfrmCadFornecedor::spbImprimirClick);
    // the delete button of the side bar is a tool button, which the base does not look for
    connect(ui->spbExcluir, &QToolButton::clicked, this, [this] { spbExcluirClick(); });
    connect(ui->btnSalvarObs, &QPushButton::clicked, this, &TfrmCadFornecedor::btnSalvarObsClick);
    connect(ui->btnVoltarObs, &QPushButton::clicked, this, &TfrmCadFornecedor::btnVoltarObsClick);
    // While a row is being edited the current supplier is not changed. After a save,
    // fornecedorMudou publishes it.
    connect(qryFornecedor, &Dataset::currentChanged, this, [this] {
        if (!qryFornecedor->isEditing())
            DiagnosticoAtual::instancia().definirFornecedor(atual());
    });

    setAuditoriaEntrada(LOG_AGENTES_DE_TRATAMENTO, TextosFornecedores::LOG_ENTRADA_CADASTRO);
    setAuditoriaSaida(LOG_AGENTES_DE_TRATAMENTO, TextosFornecedores::LOG_SAIDA_CADASTRO);
    // A task of the implementation plan opens it over the manager.
    setModuloDoPlanoMGI(true);
    m_instancia.registrar(frmCadFornecedor, this);
}

TfrmCadFornecedor::~TfrmCadFornecedor() = default;

Grafico *TfrmCadFornecedor::charAnalise() const
{
    return ui->charAnalise;
}

Grafico *TfrmCadFornecedor::charVencido() const
{
    return ui->charVencido;
}

QString TfrmCadFornecedor::textoExibir() const
{
    return ui->cbxExibir->currentText();
}

// Gives 0 when the list is closed or has no current row. Callers treat any value of 0 or less as
// no supplier.
int TfrmCadFornecedor::atual() const
{
    return qryFornecedor->isActive() && qryFornecedor->recNo() >= 0
               ? qryFornecedor->value(kIdFornecedor).toInt()
               : 0;
}

// ---------------------------------------------------------------- showing and closing

void TfrmCadFornecedor::aoMostrar()
{
    // Every show starts clean: panels hidden, the list closed with no filter or sort, and the
    // status box on its first entry.
    ui->pnlTotal->hide();
    ui->pnlObservacoes->hide();
    qryFornecedor->close();
    qryFornecedor->clearFilter();
    qryFornecedor->setSort(QString());
    ui->cbxExibir->setCurrentIndex(0);
    {
        // Clearing the box would otherwise run edtPesquisarChange.
        const QSignalBlocker bloqueio(ui->edtPesquisar);
        ui->edtPesquisar->clear();
    }
    // PARAM0 limits the list to the open controller.
    abrirLista({{QStringLiteral("PARAM0"), nID_Controlador}});
    for (Dataset *ds : {qryPAISES, qryTERMOS}) {
        ds->close();
        // A failed lookup is reported but does not stop the rest of the show.
        if (!ds->open())
            Dialogs::error(ds->lastError());
    }
    // Publishes the first row after opening, or 0 for an empty list.
    DiagnosticoAtual::instancia().definirFornecedor(atual());
    ui->dbgFornecedor->setFocus();
}

void TfrmCadFornecedor::aoFechar()
{
    // closed while the panel was open (the edit is dropped with the list):
    // shown again, the list and its buttons are usable
    fecharObservacoes();
    // the row looked at by a double click goes with the list
    if (EditorLinha *detalhe = editor(); detalhe && detalhe->isVisible())
        detalhe->reject();
}

// ---------------------------------------------------------------- sorting and filtering

void TfrmCadFornecedor::ordenar(int coluna)
{
    // Header sections follow the order of kColunasFornecedor, because the columns were added in
    // that order. Clicks outside it, on a closed list or during an edit, are ignored.
    if (coluna < 0 || coluna >= int(std::size(kColunasFornecedor)) || !qryFornecedor->isActive() ||
        qryFornecedor->isEditing())
        return;
    qryFornecedor->setSort(QString::fromLatin1(kColunasFornecedor[coluna].ordem));
}

void TfrmCadFornecedor::cbxExibirChange(int indice)
{
    if (!qryFornecedor->isActive() || qryFornecedor->isEditing())
        return;
    // A status replaces the name search, and its box is emptied: the list,
    // the boxes and the listing's title tell the same filter.
    {
        // textChanged also fires on a programmatic clear, so it is blocked to keep
        // edtPesquisarChange from replacing the status filter.
        const QSignalBlocker bloqueio(ui->edtPesquisar);
        ui->edtPesquisar->clear();
    }
    // Entry 0 shows every supplier.
    if (indice <= 0) {
        qryFornecedor->clearFilter();
        return;
    }
    // Entry 7 shows the suppliers due for revision, the same rule that colours their rows.
    if (indice == 7) {
        qryFornecedor->setFilterFunction(
            [](const Dataset &d) { return revisaoDevida(d.value(kRevisaoFornecedor)); });
        return;
    }
    // Entries 1 to 6 map to codes 0 to 5. For example, entry 4 is code 3, "APROVADO COM
    // RESTRIÇÕES". A NULL status matches no entry.
    const int codigo = indice - 1;
    qryFornecedor->setFilterFunction([codigo](const Dataset &d) {
        const QVariant v = d.value(kStatusFornecedor);
        return !v.isNull() && v.toInt() == codigo;
    });
}

void TfrmCadFornecedor::edtPesquisarChange(const QString &texto)
{
    if (!qryFornecedor->isActive() || qryFornecedor->isEditing())
        return;
    // The typed text is data: a quote, "%" or "_" is just a character. It
    // replaces the status filter, and the status box says so ("TODOS", the
    // listing's title with it).
    ui->cbxExibir->setCurrentIndex(0);
    qryFornecedor->setFilterFunction([texto](const Dataset &d) {
        // An empty search matches every name, so clearing the box shows the whole list.
        return d.value(kNomeFornecedor).toString().contains(texto, Qt::CaseInsensitive);
    });
}

// ---------------------------------------------------------------- new, edit and the detail

void TfrmCadFornecedor::preencherNovo()
{
    // A new supplier starts as code 0, "EM ANÁLISE", and belongs to the open controller.
    qryFornecedor->setValue(kStatusFornecedor, 0);
    qryFornecedor->setValue(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
}

void TfrmCadFornecedor::dbgFornecedorDblClick()
{
    // the row looked at, read-only, without blocking the list
    if (atual() > 0)
        if (EditorLinha *detalhe = editor())
            detalhe->Mostrar(qryFornecedor);
}

void TfrmCadFornecedor::aposEditor(bool gravado)
{
    // A cancelled editor changes nothing, so nothing is refreshed.
    if (gravado)
        fornecedorMudou();
}

// The totals are recomputed only while the panel is shown. A hidden panel is filled again when
// spbVisaoClick shows it.
void TfrmCadFornecedor::fornecedorMudou()
{
    DiagnosticoAtual::instancia().definirFornecedor(atual());
    if (ui->pnlTotal->isVisible())
        Totalizadores();
}

bool TfrmCadFornecedor::AtualizarTabela()
{
    // If the save fails, the changes stay pending in the cache and nothing is published.
    const bool ok = GravarDataset(qryFornecedor, TextosFornecedores::ERRO_SALVAR_FORNECEDOR);
    if (ok)
        fornecedorMudou();
    return ok;
}

// ---------------------------------------------------------------- observations

void TfrmCadFornecedor::spbObservacoesClick()
{
    if (atual() <= 0) {
        Dialogs::information(TextosFornecedores::TABELA_VAZIA);
        return;
    }
    // Does nothing when an edit is already in progress or the row refuses to enter edit. The edit
    // comes first so the binder loads the row being edited.
    if (qryFornecedor->isEditing() || !qryFornecedor->edit())
        return;
    ui->lblNomeObs->setText(qryFornecedor->value(kNomeFornecedor).toString());
    m_obs->load();
    ui->pnlObservacoes->show();
    // The search bar and the grid are locked so the current row cannot change under the open edit.
    ui->pnlTopo->setEnabled(false);
    ui->dbgFornecedor->setEnabled(false);
    m_guarda->marcar();
    ui->mmObs->setFocus();
}

void TfrmCadFornecedor::btnSalvarObsClick()
{
    // On a failed save the panel stays open with the text as typed.
    if (!AtualizarTabela())
        return;
    fecharObservacoes();
}

void TfrmCadFornecedor::btnVoltarObsClick()
{
    qryFornecedor->cancelUpdates(); // the edit, and what a refused save left pending
    fecharObservacoes();
}

void TfrmCadFornecedor::fecharObservacoes()
{
    // Neither saves nor cancels; the callers decide. aoFechar calls it so the list is usable the
    // next time it is shown.
    ui->pnlObservacoes->hide();
    m_guarda->esquecer();
    ui->pnlTopo->setEnabled(true);
    ui->dbgFornecedor->setEnabled(true);
    ui->dbgFornecedor->setFocus();
}

// ---------------------------------------------------------------- other windows

void TfrmCadFornecedor::abrirDoFornecedor(QWidget *janela)
{
    // Needs a current supplier, no edit in progress and a created window. The window is only shown
    // and raised here; it is not given the supplier.
    if (atual() <= 0 || qryFornecedor->isEditing() || !janela)
        return;
    janela->show();
    janela->raise();
}

void TfrmCadFornecedor::spbAvaliacaoClick()
{
    abrirDoFornecedor(frmCriarDiligence);
}

void TfrmCadFornecedor::spbContratosClick()
{
    abrirDoFornecedor(frmCriarContrato);
}

void TfrmCadFornecedor::spbImprimirClick()
{
    if (!qryFornecedor->isActive() || qryFornecedor->isEditing() || !frmRelatorioFornecedor)
        return;
    // The grid keeps still while the listing walks the rows, then stands on the first.
    ui->dbgFornecedor->setUpdatesEnabled(false);
    // The listing receives the list as it is filtered, and the status box's text for its title.
    frmRelatorioFornecedor->setFornecedores(qryFornecedor, textoExibir());
    frmRelatorioFornecedor->Visualizar(window());
    // The listing moves through the rows, so the grid is put back on the first row.
    qryFornecedor->first();
    ui->dbgFornecedor->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- the 360 panel

void TfrmCadFornecedor::spbVisaoClick()
{
    // Toggles the panel, and computes it only when it becomes visible.
    ui->pnlTotal->setVisible(!ui->pnlTotal->isVisible());
    if (ui->pnlTotal->isVisible())
        Totalizadores();
}

void TfrmCadFornecedor::Totalizadores()
{
    Connection *c = Servicos::conexao();
    Fornecedores::Totais t;
    QString erro;
    // The pies count the contracts of every supplier of the controller from the database, not the
    // rows of the filtered list.
    if (!c || !Fornecedores::LerTotais(*c, nID_Controlador, Clock::today(), &t, &erro)) {
        Dialogs::error(erro);
        return;
    }
    // The label counts the supplier rows of the list, while the pies count contracts.
    ui->lblTotal->setText(QString::number(qryFornecedor->isActive() ? qryFornecedor->recordCount() : 0));
    QList<double> status;
    // Six counts in code order, matching the six labels and six colours below.
    for (int n : t.porStatus)
        status << n;
    ui->charAnalise->setDados(
        pizza(QStringLiteral("TOTAL DE CONTRATOS: ") + QString::number(t.total),
              {QStringLiteral("EM ANÁLISE"), QStringLiteral("REPROVADO"), QStringLiteral("SUSPENSO"),
               QStringLiteral("APROVADO C/ RESTRIÇOES"), QStringLiteral("APROVADO S/ RESTRI~ÇÕES"),
               QStringLiteral("ENCERRADO")},
              status,
              {QStringLiteral("#DEEBFA"), QStringLiteral("#FF8080"), QStringLiteral("#FFE6D9"),
               QStringLiteral("#FFCEB7"), QStringLiteral("#E2F9DF"), QStringLiteral("#FFCECE")}));
    // Overdue against the rest. For example, 3 of 10 gives slices of 3 and 7, titled "30%".
    ui->charVencido->setDados(pizza(Fornecedores::TituloVencidos(t),
                                    {QStringLiteral("VENCIDOS"), QStringLiteral("ABERTOS")},
                                    {double(t.vencido), double(t.total - t.vencido)},
                                    {QStringLiteral("#FF8040"), QStringLiteral("#FFD9C6")}));
}

// ---------------------------------------------------------------- deleting

bool TfrmCadFornecedor::confirmarExclusao()
{
    // The delete needs the captcha confirmation in addition to the base's question.
    return ConfirmarCaptcha(QStringLiteral("Você está solicitando a exclusão"),
                            QStringLiteral("de um FORNECEDOR"),
                            QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS"));
}

bool TfrmCadFornecedor::excluir()
{
    // Written before the base deletes, while the current row still holds the supplier's name.
    RegistrarLog(LOG_CADASTRO_FORNECEDOR, QStringLiteral("EXCLUIU: ") + Sessao::rotuloAgente() +
                                              QLatin1Char('\r') +
                                              qryFornecedor->value(kNomeFornecedor).toString());
    return ListaEditorDocado::excluir();
}

void TfrmCadFornecedor::aposExcluir(bool excluido)
{
    // A refused or cancelled delete leaves the published supplier and the totals as they were.
    if (excluido)
        fornecedorMudou();
}
