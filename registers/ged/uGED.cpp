/*
 * Docked document register for the open controller, built on ListaEditorDocado through the
 * declaration passed to declarar. qryGED feeds the grid, with a calculated STATUS word and colour
 * rules. qryGEDVIS, qryTOTTPDOC and qryTPDOC feed the counters, the chart and the type box, and
 * AbrirTabela reloads them on each showing and after each deletion. The type box and the title
 * search each replace the other's filter, and m_tipoFiltrado records which type is in force. The
 * row editor is not modal, and while it holds a row the register turns see-through and its top
 * panel and grid are disabled.
 */
#include "uGED.h"
#include "Servicos.h"

#include "ui_uGED.h"

#include "Clock.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "uFuncaoGrid.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"
#include "ucaptchaText.h"

#include <QColor>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TfrmGED *frmGED = nullptr;

namespace {

const QString kIdGED = QStringLiteral("ID_GED");
const QString kTipo = QStringLiteral("ID_TPGED");
const QString kTitulo = QStringLiteral("TIT_GED");
const QString kExpira = QStringLiteral("DTAEXP_GED");
const QString kStatusGED = QStringLiteral("STATUS_GED");
// The calculated word column, kept apart from the stored code STATUS_GED.
const QString kStatusLista = QStringLiteral("STATUS");
const QString kAnexo = QStringLiteral("LOCALELETRONICO_GED");

// Used both as the background for "REVISANDO" and as the text colour of expired rows.
const QColor kVermelho(0xFF, 0x80, 0x80);

// The grid's columns and the field each one sorts by.
const struct
{
    // campo is the field shown, titulo the header and ordem the field sorted by. For example, TIPO
    // shows DESC_TPGED but sorts by ID_TPGED.
    const char *campo;
    const char *titulo;
    const char *ordem;
} kColunas[] = {{"TIT_GED", "TÍTULO DO DOCUMENTO", "TIT_GED"},
                {"DESC_TPGED", "TIPO", "ID_TPGED"},
                {"VISIBILIDADE_GED", "VISIBILIDADE", "VISIBILIDADE_GED"},
                {"DTAEXP_GED", "EXPIRA EM", "DTAEXP_GED"},
                {"STATUS", "STATUS", "STATUS_GED"}};

// Expired rows in red text; the status cell coloured by its word.
DatasetModel *modeloGED(Dataset *ds, QObject *parent)
{
    auto *m = new DatasetModel(ds, parent);
    // Two rules name REVISADO and REVISANDO; the third has no condition and applies to the status
    // cell whatever its word.
    m->addColorRule({.column = kStatusLista,
                     .when = DatasetModel::equals(QStringLiteral("REVISADO")),
                     .foreground = QColor(0x7E, 0x7E, 0x7E),
                     .background = QColor(0x4F, 0xFF, 0xA7)});
    m->addColorRule({.column = kStatusLista,
                     .when = DatasetModel::equals(QStringLiteral("REVISANDO")),
                     .foreground = QColor(Qt::white),
                     .background = kVermelho});
    m->addColorRule(
        {.column = kStatusLista, .foreground = QColor(Qt::white), .background = QColor(0xFF, 0xAE, 0x88)});
    // The rule is keyed on the DTAEXP_GED field, not on a column, and uses Expirado as its test,
    // so a date equal to today already counts.
    m->addColorRule({.field = kExpira,
                     .when = &TfrmGED::Expirado,
                     .foreground = kVermelho,
                     .selectedBackground = kVermelho}); // a selected expired row is marked in red
    return m;
}

} // namespace

// ---------------------------------------------------------------- the chart

GraficoTiposGED::GraficoTiposGED(QWidget *parent) : Grafico(parent)
{
    setObjectName(QStringLiteral("chtTipos"));
    setMinimumHeight(160);
    // The chart starts empty until AbrirTabela supplies the counts.
    setBarras({});
}

void GraficoTiposGED::setBarras(const QList<QPair<QString, int>> &barras)
{
    GraficoDados d;
    d.tipo = GraficoDados::BarrasHorizontais;
    d.titulo = QStringLiteral("TOTAL DOS TIPOS DE DOCUMENTOS");
    d.legenda = false;
    GraficoSerie s;
    s.cor = QStringLiteral("#0080C0");
    // Categories and values are filled in parallel into the single series, so index c of one
    // matches index c of the other.
    for (const auto &b : barras) {
        d.categorias << b.first;
        s.valores << b.second;
    }
    d.series = {s};
    setDados(d);
}

QList<QPair<QString, int>> GraficoTiposGED::barras() const
{
    QList<QPair<QString, int>> out;
    // Reads back series 0 for each category, truncated to int.
    for (int c = 0; c < dados().categorias.size(); ++c)
        out.append({dados().categorias.at(c), int(dados().valor(0, c))});
    return out;
}

// ---------------------------------------------------------------- the register

TfrmGED::TfrmGED(QWidget *parent) : ListaEditorDocado(parent), ui(std::make_unique<Ui::TfrmGED>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGED"));
    // 318 is the open width of the summary panel; spbResumoClick switches it between this and 23.
    ui->pnlResumo->setFixedWidth(318);
    chtTipos = new GraficoTiposGED(ui->pnlGrafico);
    ui->layGrafico->addWidget(chtTipos);

    qryGED = Servicos::novoDataset(this);
    qryGED->setObjectName(QStringLiteral("qryGED"));
    qryGED->setSql(
        QStringLiteral("SELECT G.*, TG.DESC_TPGED FROM ged G JOIN tpged TG ON TG.ID_TPGED = G.ID_TPGED "
                       "WHERE G.ID_CONTROLADOR = :PARAM"));
    qryGED->setUpdateTable(QStringLiteral("ged"), kIdGED);
    // DESC_TPGED comes from the join with tpged and is never written to ged.
    qryGED->setReadOnlyFields({QStringLiteral("DESC_TPGED")});
    qryGED->setCachedUpdates(true);
    // STATUS is computed from STATUS_GED on every read, so it follows the stored code.
    qryGED->addCalculatedField(kStatusLista, QMetaType(QMetaType::QString),
                               [](const Dataset &ds) { return QVariant(StatusTexto(ds.value(kStatusGED))); });

    // Expired means "before today" by the program's clock, the same day as the
    // rows' colours use (the database's own date would not follow the clock).
    qryGEDVIS = Servicos::novoDataset(this);
    qryGEDVIS->setObjectName(QStringLiteral("qryGEDVIS"));
    qryGEDVIS->setSql(
        QStringLiteral("SELECT COUNT(G.ID_GED) AS TOTAL, "
                       "SUM(CASE WHEN G.VISIBILIDADE_GED = 'PÚBLICA' THEN 1 ELSE 0 END) AS TOTPUBLICA, "
                       "SUM(CASE WHEN G.VISIBILIDADE_GED = 'PRIVADA' THEN 1 ELSE 0 END) AS TOTPRIVADA, "
                       "SUM(CASE WHEN (G.DTAEXP_GED < :HOJE) THEN 1 ELSE 0 END) AS TOTEXPIRADO "
                       "FROM ged G WHERE G.ID_CONTROLADOR = :PARAM"));

    qryTOTTPDOC = Servicos::novoDataset(this);
    qryTOTTPDOC->setObjectName(QStringLiteral("qryTOTTPDOC"));
    // Types with no documents produce no row, so the chart only shows the types in use.
    qryTOTTPDOC->setSql(
        QStringLiteral("SELECT G.ID_TPGED, TP.DESC_TPGED, COUNT(G.ID_TPGED) AS TOTVIS FROM ged G "
                       "JOIN tpged TP ON TP.ID_TPGED = G.ID_TPGED WHERE G.ID_CONTROLADOR = :PARAM "
                       "GROUP BY G.ID_TPGED"));

    qryTPDOC = Servicos::novoDataset(this);
    qryTPDOC->setObjectName(QStringLiteral("qryTPDOC"));
    // One row per type, in the order of its key: a GROUP BY over every column
    // is refused by a server with ONLY_FULL_GROUP_BY, and "Exibir" was left empty.
    qryTPDOC->setSql(QStringLiteral("SELECT * FROM tpged WHERE ID_LICENCIADO = :PARAM ORDER BY ID_TPGED"));

    // Every column but the title centred.
    QList<GradeDataset::Coluna> colunas;
    // Each column is 30 wide; the first one (the title) keeps the default alignment and the others
    // are centred.
    for (const auto &c : kColunas)
        colunas << GradeDataset::Coluna{QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), 30,
                                        colunas.isEmpty() ? Qt::Alignment() : Qt::AlignCenter};
    DeclaracaoListaEditor d;
    d.dataset = qryGED;
    d.grade = ui->dbgGED;
    d.modelo = modeloGED(qryGED, this);
    d.colunas = colunas;
    d.editor = QStringLiteral("frmManutencaoGED");
    // While the editor holds the row, the list and its buttons wait.
    d.editorModal = false;
    d.inativosComEditor = {ui->pnlTopo, ui->dbgGED};
    d.editarAoDuploClique = true;
    d.erroIncluir = QStringLiteral("Erro ao incluir o documento: ");
    d.erroEditar = QStringLiteral("Erro ao editar o documento: ");
    d.erroExcluir = QStringLiteral("Erro ao excluir o documento: ");
    d.erroAbrir = QStringLiteral("Erro ao abrir o Gestor de Documentos: ");
    declarar(d);
    ui->dbgGED->horizontalHeader()->setSectionsClickable(true);
    // Clicking a header sorts by that column's ordem field.
    connect(ui->dbgGED->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmGED::ordenar);

    // activated fires only when the user picks an item, so the setCurrentIndex calls made in code
    // never set a filter.
    connect(ui->cbxExibir, &QComboBox::activated, this, &TfrmGED::cbxExibirCloseUp);
    // textChanged also fires when the text is changed in code, which is why each clear() is done
    // under a QSignalBlocker.
    connect(ui->edtPesquisar, &QLineEdit::textChanged, this, &TfrmGED::edtPesquisarChange);
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmGED::spbAbrirClick);
    connect(ui->spbTodos, &QToolButton::clicked, this, &TfrmGED::spbTodosClick);
    connect(ui->spbResumo, &QPushButton::clicked, this, &TfrmGED::spbResumoClick);

    setAuditoriaEntrada(LOG_GED, QStringLiteral("Acesso ao Cadastro"));
    setDatasets({qryGED, qryGEDVIS, qryTPDOC});
    setGradeAjustada(ui->dbgGED);
    m_instancia.registrar(frmGED, this);
}

TfrmGED::~TfrmGED() = default;

// A null or non-numeric code gives "A REVISAR". For example, 2 gives "REVISADO", while 0 or 3 give
// "A REVISAR".
QString TfrmGED::StatusTexto(const QVariant &codigo)
{
    bool ok = false;
    const int n = codigo.toInt(&ok);
    if (ok && !codigo.isNull() && n == 1)
        return QStringLiteral("REVISANDO");
    if (ok && !codigo.isNull() && n == 2)
        return QStringLiteral("REVISADO");
    return QStringLiteral("A REVISAR");
}

// A null or invalid date is never expired; for a QDateTime only the date part counts.
bool TfrmGED::Expirado(const QVariant &dtaexp)
{
    if (dtaexp.isNull())
        return false;
    const QDate d = dtaexp.typeId() == QMetaType::QDateTime ? dtaexp.toDateTime().date() : dtaexp.toDate();
    return d.isValid() && d <= Clock::today();
}

// ---------------------------------------------------------------- showing and closing

void TfrmGED::aoMostrar()
{
    // The register is made opaque again in case an earlier editor session left it see-through.
    setTransparente(false);
    qryGED->clearFilter();
    m_tipoFiltrado = {};
    {
        // no filter in force: neither box tells one
        const QSignalBlocker bloqueio(ui->edtPesquisar);
        ui->edtPesquisar->clear();
    }
    qryGED->setSort(QString());
    // The list is opened for the open controller with no filter and no sort.
    abrirLista({{QStringLiteral("PARAM"), nID_Controlador}});
    // Runs after m_tipoFiltrado is cleared, so the type box shows no selection.
    AbrirTabela();
    AutoSizeDBGrid(ui->dbgGED);
    ui->dbgGED->setFocus();
}

void TfrmGED::AbrirTabela()
{
    qryGEDVIS->close();
    qryGEDVIS->setParam(QStringLiteral("PARAM"), nID_Controlador);
    qryGEDVIS->setParam(QStringLiteral("HOJE"), Clock::today());
    qryGEDVIS->open();
    // TOTAL is shown as it comes. The sums go through toInt, so a NULL sum over no rows shows as
    // 0.
    ui->edtTotal->setText(qryGEDVIS->value(QStringLiteral("TOTAL")).toString());
    ui->edtExpirados->setText(QString::number(qryGEDVIS->value(QStringLiteral("TOTEXPIRADO")).toInt()));
    ui->edtPrivados->setText(QString::number(qryGEDVIS->value(QStringLiteral("TOTPRIVADA")).toInt()));
    ui->edtPublicos->setText(QString::number(qryGEDVIS->value(QStringLiteral("TOTPUBLICA")).toInt()));

    qryTOTTPDOC->close();
    qryTOTTPDOC->setParam(QStringLiteral("PARAM"), nID_Controlador);
    QList<QPair<QString, int>> barras;
    // If the query does not open, the chart is emptied rather than keeping the counts of the last
    // controller.
    if (qryTOTTPDOC->open())
        for (qryTOTTPDOC->first(); !qryTOTTPDOC->eof(); qryTOTTPDOC->next())
            barras.append({qryTOTTPDOC->value(QStringLiteral("DESC_TPGED")).toString().trimmed(),
                           qryTOTTPDOC->value(QStringLiteral("TOTVIS")).toInt()});
    chtTipos->setBarras(barras);

    qryTPDOC->close();
    qryTPDOC->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    // The box is rebuilt with ID_TPGED as the data of each item, which findData uses to select the
    // filtered type again. A type that has vanished gives -1 and leaves the box empty.
    ui->cbxExibir->clear();
    if (qryTPDOC->open())
        for (qryTPDOC->first(); !qryTPDOC->eof(); qryTPDOC->next())
            ui->cbxExibir->addItem(qryTPDOC->value(QStringLiteral("DESC_TPGED")).toString().trimmed(),
                                   qryTPDOC->value(kTipo));
    // the type the list is filtered by, when it is
    ui->cbxExibir->setCurrentIndex(m_tipoFiltrado.isValid() ? ui->cbxExibir->findData(m_tipoFiltrado) : -1);
}

void TfrmGED::spbResumoClick()
{
    // The panel counts as open whenever it is wider than 23; closing it leaves only the toggle
    // button visible.
    const bool aberto = ui->pnlResumo->width() > 23;
    ui->pnlResumo->setFixedWidth(aberto ? 23 : 318);
    for (QWidget *w : ui->pnlResumo->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != ui->spbResumo)
            w->setVisible(!aberto);
    ui->spbResumo->setText(aberto ? QStringLiteral(">>") : QStringLiteral("<<"));
    // The grid's columns are refitted to the width gained or lost.
    AutoSizeDBGrid(ui->dbgGED);
}

// ---------------------------------------------------------------- sorting and filtering

void TfrmGED::ordenar(int coluna)
{
    // Out-of-range columns are ignored, and so is any click while the list is closed or a row is
    // being edited.
    if (coluna < 0 || coluna >= int(std::size(kColunas)) || !qryGED->isActive() || qryGED->isEditing())
        return;
    // For example, clicking TIPO (column 1) sorts by "ID_CONTROLADOR;ID_TPGED".
    qryGED->setSort(QStringLiteral("ID_CONTROLADOR;") + QString::fromLatin1(kColunas[coluna].ordem));
}

void TfrmGED::cbxExibirCloseUp(int indice)
{
    if (indice < 0 || !qryGED->isActive() || qryGED->isEditing())
        return;
    // A type replaces the title search, and the search box is emptied: the
    // list and the boxes tell the same filter.
    m_tipoFiltrado = ui->cbxExibir->itemData(indice);
    {
        const QSignalBlocker bloqueio(ui->edtPesquisar);
        ui->edtPesquisar->clear();
    }
    // The type filter replaces any title filter that was in force.
    qryGED->setFilter({{kTipo, FilterCondition::Equals, m_tipoFiltrado, false}});
}

void TfrmGED::edtPesquisarChange(const QString &texto)
{
    if (!qryGED->isActive() || qryGED->isEditing())
        return;
    // The typed text is data: a quote or a percent sign is just a character.
    // It replaces the type filter, and the type box is emptied.
    m_tipoFiltrado = {};
    // Clearing the type box does not emit activated, so it does not start a type filter.
    ui->cbxExibir->setCurrentIndex(-1);
    // Each keystroke sets a new title filter in place of the previous one.
    qryGED->setFilter({{kTitulo, FilterCondition::Contains, texto, false}});
}

void TfrmGED::spbTodosClick()
{
    if (!qryGED->isActive() || qryGED->isEditing())
        return;
    // every document, and neither box tells a filter
    qryGED->clearFilter();
    m_tipoFiltrado = {};
    ui->cbxExibir->setCurrentIndex(-1);
    // Without the blocker, clearing the box would call edtPesquisarChange and set an empty title
    // filter.
    const QSignalBlocker bloqueio(ui->edtPesquisar);
    ui->edtPesquisar->clear();
}

// ---------------------------------------------------------------- new, edit and the editor

void TfrmGED::setTransparente(bool transparente)
{
    if (!transparente) {
        setGraphicsEffect(nullptr);
        return;
    }
    // setGraphicsEffect deletes any effect already installed, so repeated calls do not pile
    // effects up. An opacity of 100/255 is about 0.39.
    auto *efeito = new QGraphicsOpacityEffect(this);
    efeito->setOpacity(100.0 / 255.0);
    setGraphicsEffect(efeito);
}

void TfrmGED::preencherNovo()
{
    // A new row belongs to the open controller and starts with status 0, shown as "A REVISAR".
    qryGED->setValue(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryGED->setValue(kStatusGED, 0);
}

void TfrmGED::antesDoEditor(EditorLinha *)
{
    setTransparente(true);
}

void TfrmGED::aposEditor(bool)
{
    setTransparente(false);
}

// ---------------------------------------------------------------- other buttons

void TfrmGED::spbAbrirClick()
{
    // Does nothing with no current row or while a row is being edited.
    if (qryGED->recNo() < 0 || qryGED->isEditing())
        return;
    const QString caminho = qryGED->value(kAnexo).toString();
    // A path made only of blanks counts as having no attachment.
    if (caminho.trimmed().isEmpty()) {
        Dialogs::information(QStringLiteral("Não há anexo adicionado neste registro"));
        return;
    }
    // Opens only existing, non-executable regular files (and web or mail addresses).
    OpenMyURL(caminho);
}

bool TfrmGED::confirmarExclusao()
{
    nEXCLUIR = 0;
    // The deletion goes ahead only when ConfirmarCaptcha returns true; nEXCLUIR is zeroed before
    // asking.
    return ConfirmarCaptcha(QStringLiteral("Você está solicitando a exclusão"),
                            QStringLiteral("deste DOCUMENTO"),
                            QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS"));
}

// The counters, the chart and the type box are recounted whether or not the row was deleted.
void TfrmGED::aposExcluir(bool)
{
    // Only the row went: the file on disk is left alone.
    AbrirTabela();
}
