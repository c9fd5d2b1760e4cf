/*
 * Builds the modal catalogue window. Each catalogue gets a cached-update dataset filtered by the
 * licence number and wrapped in a DatasetModel, and is declared to CadastroDialogo as a page with
 * its list grid, detail tab and bound editors. FormShow connects and opens every dataset each time
 * the window is shown, fills the probability and impact choices from qryPROBIM and puts every page
 * back on its list; changing page then picks which declared register the shared buttons act on.
 * m_editando, set by modoEdicao and modoNavegacao, gates the button slots. gravar derives stored
 * fields before the base save, and closeEvent discards unsaved changes once the base accepts the
 * close.
 */
#include "uTabelasAuxiliares.h"
#include "Servicos.h"
#include "ui_uTabelasAuxiliares.h"

#include "Caracteres.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRelTabelasAuxiliares.h"
#include "uRepositorio.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QIntValidator>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <functional>

TfrmTabelasAuxiliares *frmTabelasAuxiliares = nullptr;

namespace {

const QString kDetAcesso = QStringLiteral("Acesso às Tabelas Auxiliares");
const QString kDetSaida = QStringLiteral("Saiu das Tabelas Auxiliares");
// Appended to every catalogue query; the PARAM value is bound to nID_Licenciado in FormShow, just
// before opening, so the rows shown are those of the licence current at that moment.
const QString kWhere = QStringLiteral(" WHERE ID_LICENCIADO = :PARAM");
// The limits count with Caracteres::contar, in limitaTexto and in the maturity counter.
constexpr int kLimiteDetRisco = 600;
constexpr int kLimiteDetMaturidade = 240;

// A Windows colour value (blue-green-red) as a Qt colour.
QColor corWindows(int valor)
{
    // The low byte becomes red and the high byte blue; for example 0x010203 gives red 3, green 2,
    // blue 1.
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

QColor corNivel(const QString &nivel)
{
    if (nivel == QLatin1String("MUITO BAIXO"))
        return corWindows(1179409);
    if (nivel == QLatin1String("BAIXO"))
        return corWindows(11468718);
    if (nivel == QLatin1String("MODERADO"))
        return corWindows(7972351);
    if (nivel == QLatin1String("ALTO"))
        return corWindows(4227327); // orange, between moderate and very high
    if (nivel == QLatin1String("MUITO ALTO"))
        return corWindows(8421631);
    // Any other word, including an empty level, gives an invalid colour, and the risk delegate
    // then leaves the cell's background as the style paints it.
    return {};
}

// Paints some cells of a list grid: the delegate asks the page how.
class DelegateCelula : public QStyledItemDelegate
{
public:
    using Ajuste = std::function<void(QStyleOptionViewItem &, const QModelIndex &)>;
    DelegateCelula(Ajuste ajuste, QObject *parent) : QStyledItemDelegate(parent), m_ajuste(std::move(ajuste))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Runs after the base has filled the option from the model, so the adjustment only
        // overrides what it changes.
        m_ajuste(*option, index);
    }

private:
    Ajuste m_ajuste;
};

void registraLog(const QString &detalhe)
{
    RegistrarLog(LOG_TABELAS_AUXILIARES, detalhe);
}

} // namespace

RiscoCatalogo CalculaRiscoCatalogo(const QVariant &probabilidade, const QVariant &impacto)
{
    RiscoCatalogo r;
    // A null value counts as 0, and so does text that does not convert to a number.
    const int impac = impacto.isNull() ? 0 : impacto.toInt();
    const int prob = probabilidade.isNull() ? 0 : probabilidade.toInt();
    // The weight doubles per impact level: impact 3 shifts 1 by 2 and gives 4. Impact 0, 6 or null
    // gives weight 0 and so a score of 0 whatever the probability.
    const double peso = (impac >= 1 && impac <= 5) ? double(1 << (impac - 1)) : 0.0;
    r.pontos = peso > 0 ? prob * peso : 0.0;
    // successive overrides, as the levels are defined
    r.nivel = QStringLiteral("MUITO BAIXO");
    // The tests run in rising order, so the last threshold passed wins. Probability 2 and impact 3
    // give 2 x 4 = 8, which is not above 8, so "BAIXO"; probability 3 and impact 4 give 3 x 8 =
    // 24, so "MUITO ALTO".
    if (r.pontos > 3)
        r.nivel = QStringLiteral("BAIXO");
    if (r.pontos > 8)
        r.nivel = QStringLiteral("MODERADO");
    if (r.pontos > 16)
        r.nivel = QStringLiteral("ALTO");
    if (r.pontos > 20)
        r.nivel = QStringLiteral("MUITO ALTO");
    return r;
}

TfrmTabelasAuxiliares::TfrmTabelasAuxiliares(QWidget *parent)
    : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmTabelasAuxiliares>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmTabelasAuxiliares"));
    setModal(true);

    // The datasets have no connection yet; FormShow sets it and the licence parameter before each
    // opening.
    qryBL = criaDataset(QStringLiteral("qryBL"), QStringLiteral("SELECT * FROM baseslegais") + kWhere,
                        QStringLiteral("baseslegais"), QStringLiteral("ID_BL"));
    qryPT =
        criaDataset(QStringLiteral("qryPT"), QStringLiteral("SELECT * FROM principiostratamento") + kWhere,
                    QStringLiteral("principiostratamento"), QStringLiteral("ID_PT"));
    qryDT = criaDataset(QStringLiteral("qryDT"), QStringLiteral("SELECT * FROM direitostitular") + kWhere,
                        QStringLiteral("direitostitular"), QStringLiteral("ID_DT"));
    qryRP = criaDataset(QStringLiteral("qryRP"),
                        QStringLiteral("SELECT * FROM riscoprivacidade") + kWhere +
                            QStringLiteral(" ORDER BY DESC_RP"),
                        QStringLiteral("riscoprivacidade"), QStringLiteral("ID_RP"));
    // Empty table and key: criaDataset gives it no update table, and montaPagina is never called
    // for it, so it is not a page, is absent from m_qry and only feeds the names in
    // preencheProbImpacto.
    qryPROBIM = criaDataset(QStringLiteral("qryPROBIM"),
                            QStringLiteral("SELECT * FROM probimpacto") + kWhere +
                                QStringLiteral(" ORDER BY ID_PROBIMPACTO"),
                            {}, {});
    qryMS = criaDataset(QStringLiteral("qryMS"),
                        QStringLiteral("SELECT * FROM medidaseguranca") + kWhere +
                            QStringLiteral(" ORDER BY DESC_MS"),
                        QStringLiteral("medidaseguranca"), QStringLiteral("ID_MS"));
    qryGT =
        criaDataset(QStringLiteral("qryGT"), QStringLiteral("SELECT * FROM garantiatransferencia") + kWhere,
                    QStringLiteral("garantiatransferencia"), QStringLiteral("ID_GT"));
    qryMAT = criaDataset(QStringLiteral("qryMAT"), QStringLiteral("SELECT * FROM maturidade") + kWhere,
                         QStringLiteral("maturidade"), QStringLiteral("ID_MATURIDADE"));
    // The scale's fixed values and weights belong to the diagnostics.
    qryMAT->setReadOnlyFields({QStringLiteral("PADRAO_MATURIDADE"), QStringLiteral("PESO_MATURIDADE"),
                               QStringLiteral("RESIDUAL_MATURIDADE")});
    qryACE = criaDataset(QStringLiteral("qryACE"), QStringLiteral("SELECT * FROM acesso") + kWhere,
                         QStringLiteral("acesso"), QStringLiteral("ID_ACESSO"));

    // Both calculated fields derive from the same two stored fields, so the list's score and level
    // follow any change of probability or impact without a save.
    qryRP->addCalculatedField(QStringLiteral("RES_RISCO"), QMetaType(QMetaType::Double),
                              [](const Dataset &ds) {
                                  return CalculaRiscoCatalogo(ds.value(QStringLiteral("PROB_RP")),
                                                              ds.value(QStringLiteral("IMPAC_RP")))
                                      .pontos;
                              });
    qryRP->addCalculatedField(QStringLiteral("RISCO"), QMetaType(QMetaType::QString), [](const Dataset &ds) {
        return CalculaRiscoCatalogo(ds.value(QStringLiteral("PROB_RP")), ds.value(QStringLiteral("IMPAC_RP")))
            .nivel;
    });
    qryMS->addCalculatedField(QStringLiteral("DESCPADRAO"), QMetaType(QMetaType::QString),
                              [](const Dataset &ds) {
                                  const QVariant v = ds.value(QStringLiteral("PADRAO_MS"));
                                  // PADRAO_MS null or 0 leaves the list cell empty; any other
                                  // number shows "SIM", which the qryMS delegate then bolds.
                                  return (!v.isNull() && v.toInt() != 0) ? QStringLiteral("SIM") : QString();
                              });

    dtsBL = new DatasetModel(qryBL, this);
    dtsPT = new DatasetModel(qryPT, this);
    dtsDT = new DatasetModel(qryDT, this);
    dtsRP = new DatasetModel(qryRP, this);
    dtsPROBIM = new DatasetModel(qryPROBIM, this);
    dtsMS = new DatasetModel(qryMS, this);
    dtsGT = new DatasetModel(qryGT, this);
    dtsMAT = new DatasetModel(qryMAT, this);
    dtsACE = new DatasetModel(qryACE, this);

    // Each page's fields go to the binder of the list declared just before.
    montaPagina(qryBL, dtsBL, {QStringLiteral("DESC_BL")}, QStringLiteral("BL"), QStringLiteral("Base Legal"),
                ui->edtDESC_BL);
    binder()->bind(ui->edtDESC_BL, QStringLiteral("DESC_BL"));
    binder()->bind(ui->mmDET_BL, QStringLiteral("DET_BL"));
    montaPagina(qryPT, dtsPT, {QStringLiteral("DESC_PT")}, QStringLiteral("PT"), QStringLiteral("Princípio"),
                ui->edtDESC_PT);
    binder()->bind(ui->edtDESC_PT, QStringLiteral("DESC_PT"));
    binder()->bind(ui->mmDET_PT, QStringLiteral("DET_PT"));
    montaPagina(qryDT, dtsDT, {QStringLiteral("DESC_DT"), QStringLiteral("PRAZO_DT")}, QStringLiteral("DT"),
                QStringLiteral("Direito do Titular"), ui->edtDESC_DT);
    binder()->bind(ui->edtDESC_DT, QStringLiteral("DESC_DT"));
    binder()->bind(ui->mmDET_DT, QStringLiteral("DET_DT"));
    binder()->bind(ui->edtPRAZO_DT, QStringLiteral("PRAZO_DT"));
    // The validator accepts an empty text, which gravar stores as null.
    ui->edtPRAZO_DT->setValidator(new QIntValidator(0, 999999, ui->edtPRAZO_DT));
    montaPagina(qryRP, dtsRP, {QStringLiteral("DESC_RP"), QStringLiteral("RISCO")}, QStringLiteral("RP"),
                QStringLiteral("Risco à Privacidade"), ui->edtDESC_RP);
    binder()->bind(ui->edtDESC_RP, QStringLiteral("DESC_RP"));
    binder()->bind(ui->mmDET_RP, QStringLiteral("DET_RP"));
    // The five stored values go with the five items preencheProbImpacto adds in level order, so
    // the first item stands for 1 and the last for 5.
    binder()->bindValues(ui->cbxPROB_RP, QStringLiteral("PROB_RP"), {1, 2, 3, 4, 5});
    binder()->bindValues(ui->cbxIMPAC_RP, QStringLiteral("IMPAC_RP"), {1, 2, 3, 4, 5});
    montaPagina(qryMS, dtsMS, {QStringLiteral("DESC_MS"), QStringLiteral("DESCPADRAO")}, QStringLiteral("MS"),
                QStringLiteral("Medida de Segurança"), ui->edtDESC_MS);
    binder()->bind(ui->edtDESC_MS, QStringLiteral("DESC_MS"));
    binder()->bind(ui->mmDET_MS, QStringLiteral("DET_MS"));
    binder()->bind(ui->chkPADRAO_MS, QStringLiteral("PADRAO_MS"), 1, 0);
    montaPagina(qryGT, dtsGT, {QStringLiteral("DESC_GT")}, QStringLiteral("GT"),
                QStringLiteral("Garantia de Transferência"), ui->edtDESC_GT);
    binder()->bind(ui->edtDESC_GT, QStringLiteral("DESC_GT"));
    binder()->bind(ui->mmDET_GT, QStringLiteral("DET_GT"));
    montaPagina(qryMAT, dtsMAT, {QStringLiteral("PADRAO_MATURIDADE"), QStringLiteral("DESC_MATURIDADE")},
                QStringLiteral("MAT"), QStringLiteral("Nível de Maturidade"), ui->edtDESC_MATURIDADE);
    binder()->bind(ui->edtPADRAO_MATURIDADE, QStringLiteral("PADRAO_MATURIDADE"));
    binder()->bind(ui->edtDESC_MATURIDADE, QStringLiteral("DESC_MATURIDADE"));
    binder()->bind(ui->mmDET_MATURIDADE, QStringLiteral("DET_MATURIDADE"));
    montaPagina(qryACE, dtsACE, {QStringLiteral("DESC_ACESSO")}, QStringLiteral("ACE"),
                QStringLiteral("Quem tem Acesso"), ui->edtDESC_ACESSO);
    binder()->bind(ui->edtDESC_ACESSO, QStringLiteral("DESC_ACESSO"));
    // Each montaPagina declaration changes which register binder() refers to, so the last one
    // leaves the access page selected; this puts the first page back as the current register.
    usarCadastro(pgBL);

    // Cut on every change, so pasting a long text is trimmed at once; the maturity memo also
    // refreshes its remaining-character label.
    connect(ui->mmDET_RP, &QPlainTextEdit::textChanged, this,
            [this] { limitaTexto(ui->mmDET_RP, kLimiteDetRisco); });
    connect(ui->mmDET_MATURIDADE, &QPlainTextEdit::textChanged, this, [this] {
        limitaTexto(ui->mmDET_MATURIDADE, kLimiteDetMaturidade);
        contadorMaturidade();
    });

    // Painted cells of the lists.
    ui->dbgRP->setItemDelegate(new DelegateCelula(
        [this](QStyleOptionViewItem &o, const QModelIndex &i) {
            // The column is matched by field rather than by position, so the painting follows the
            // RISCO field even if the list's column order changes.
            if (dtsRP->fieldForColumn(i.column()) == qryRP->fieldIndex(QStringLiteral("RISCO"))) {
                const QColor cor = corNivel(i.data().toString());
                if (cor.isValid())
                    o.backgroundBrush = cor;
            }
        },
        ui->dbgRP));
    ui->dbgMS->setItemDelegate(new DelegateCelula(
        [this](QStyleOptionViewItem &o, const QModelIndex &i) {
            if (dtsMS->fieldForColumn(i.column()) == qryMS->fieldIndex(QStringLiteral("DESCPADRAO")))
                o.font.setBold(true);
        },
        ui->dbgMS));

    connect(ui->spbListagem, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbListagemClick);
    connect(ui->spbMedidas, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbMedidasClick);
    connect(ui->pgcTabelas, &QTabWidget::currentChanged, this, &TfrmTabelasAuxiliares::pgcTabelasChange);

    // Registers this instance in frmTabelasAuxiliares, the pointer other code uses to reach these
    // datasets.
    m_instancia.registrar(frmTabelasAuxiliares, this);
}

TfrmTabelasAuxiliares::~TfrmTabelasAuxiliares() = default;

Dataset *TfrmTabelasAuxiliares::criaDataset(const QString &nome, const QString &sql, const QString &tabela,
                                            const QString &chave)
{
    // Owned by the window, so the datasets are deleted with it; the connection is set later in
    // FormShow.
    auto *ds = new Dataset(nullptr, this);
    ds->setObjectName(nome);
    ds->setSql(sql);
    if (!tabela.isEmpty())
        ds->setUpdateTable(tabela, chave);
    // Cached updates keep changes in the dataset until saved, which is what lets FormShow and
    // closeEvent throw them away with cancelUpdates.
    ds->setCachedUpdates(true);
    return ds;
}

void TfrmTabelasAuxiliares::montaPagina(Dataset *qry, DatasetModel *dts, const QStringList &colunas,
                                        const QString &prefixo, const QString &nome, QWidget *descricao)
{
    DeclaracaoCadastro d;
    d.dataset = qry;
    d.modelo = dts;
    dts->setColumns(colunas);
    // The widgets are found by name, prefix appended: for "RP" the page's selector is "pgcRP", its
    // tabs "tsGeralRP" and "tsDetalheRP", its panel "pnlRP" and its grid "dbgRP".
    d.paginas = findChild<QTabWidget *>(QStringLiteral("pgc") + prefixo);
    d.tsGeral = findChild<QWidget *>(QStringLiteral("tsGeral") + prefixo);
    d.tsDetalhe = findChild<QWidget *>(QStringLiteral("tsDetalhe") + prefixo);
    d.pnlDetalhe = findChild<QFrame *>(QStringLiteral("pnl") + prefixo);
    d.grade = findChild<QTableView *>(QStringLiteral("dbg") + prefixo);
    d.primeiroCampo = descricao;
    d.outrosNavegacao = {QStringLiteral("spbListagem"), QStringLiteral("spbMedidas")};
    d.pergunta = PerguntaExclusao::Vinculadss;
    d.registro = nome; // a row still in use by the activities stays
    m_qry[declarar(d)] = qry;
    d.grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

Dataset *TfrmTabelasAuxiliares::dataset(int pagina) const
{
    // Out of range, including NumPaginas itself, gives nullptr instead of reading past m_qry.
    return (pagina >= 0 && pagina < NumPaginas) ? m_qry[pagina] : nullptr;
}

int TfrmTabelasAuxiliares::paginaAtual() const
{
    return ui->pgcTabelas->currentIndex();
}

void TfrmTabelasAuxiliares::FormShow()
{
    registraLog(kDetAcesso);

    Connection *conn = Servicos::conexao();
    // qryPROBIM is in the list, unlike in m_qry, so its labels are read fresh too.
    Dataset *ordem[] = {qryPT, qryBL, qryDT, qryRP, qryPROBIM, qryMS, qryGT, qryMAT, qryACE};
    for (Dataset *ds : ordem) {
        // Pending cached changes from an earlier showing are dropped before the close, and the
        // parameter is set on every dataset before any is opened.
        ds->cancelUpdates();
        ds->close();
        ds->setConnection(conn);
        ds->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    }
    // Each distinct failure is said once; once the connection is gone the
    // lists still closed are not tried (each would wait for the server again).
    QStringList erros;
    for (Dataset *ds : ordem) {
        if (ds->open())
            continue;
        // Several datasets failing for the same reason give one line; for example a server that
        // stops answering at the third dataset produces one message and leaves the other six
        // closed.
        if (!erros.contains(ds->lastError()))
            erros << ds->lastError();
        if (!conn || !conn->isOpen())
            break;
    }
    if (!erros.isEmpty())
        Dialogs::error(QStringLiteral("Erro ao Abrir Tabelas Auxiliares: ") + erros.join(u'\n'));
    // The display labels are set only when the maturity dataset opened, since fieldByName needs
    // its fields.
    if (qryMAT->isActive()) {
        if (FieldDef *d = qryMAT->fieldByName(QStringLiteral("PADRAO_MATURIDADE")).def())
            d->displayLabel = QStringLiteral("PADRÃO");
        if (FieldDef *d = qryMAT->fieldByName(QStringLiteral("DESC_MATURIDADE")).def())
            d->displayLabel = QStringLiteral("PERSONALIZADO");
    }
    // Uses findField and checks def(), so a rights dataset that failed to open just skips the
    // colouring.
    if (FieldDef *d = qryDT->findField(QStringLiteral("PRAZO_DT")).def()) {
        d->color = QColor(Qt::white).name();
        d->backgroundColor = corWindows(8421631).name();
    }
    // Runs after the openings because it reads qryPROBIM; a failed qryPROBIM leaves the plain
    // numbers 1 to 5.
    preencheProbImpacto();

    // Blocks currentChanged while the page is reset, so pgcTabelasChange runs once, explicitly, at
    // the end.
    const QSignalBlocker bloqueio(ui->pgcTabelas);
    ui->pgcTabelas->setCurrentIndex(pgBL);
    // voltaGeral selects each register in turn and leaves the last one current; the
    // pgcTabelasChange call below selects the first page's register again.
    for (int i = 0; i < NumPaginas; ++i)
        voltaGeral(i);
    contadorMaturidade();
    modoNavegacao();
    pgcTabelasChange(pgBL);
}

void TfrmTabelasAuxiliares::preencheProbImpacto()
{
    // The five levels, named by the organisation's probability and impact words.
    ui->cbxPROB_RP->clear();
    ui->cbxIMPAC_RP->clear();
    for (int nivel = 1; nivel <= 5; ++nivel) {
        QString prob = QString::number(nivel), impac = prob;
        // A level with no row in probimpacto keeps its number as the item text, so level 3 missing
        // shows "3" in both boxes.
        if (qryPROBIM->isActive() && qryPROBIM->locate(QStringLiteral("ID_PROBIMPACTO"), nivel)) {
            prob = qryPROBIM->value(QStringLiteral("DESC_PROBABILIDADE")).toString();
            impac = qryPROBIM->value(QStringLiteral("DESC_IMPACTO")).toString();
        }
        ui->cbxPROB_RP->addItem(prob);
        ui->cbxIMPAC_RP->addItem(impac);
    }
    // locate moved the cursor to the last level found; this puts it back on the first row.
    if (qryPROBIM->isActive())
        qryPROBIM->first();
}

void TfrmTabelasAuxiliares::closeEvent(QCloseEvent *event)
{
    // a save whose outcome is unknown may keep the window open (see CadastroDialogo)
    CadastroDialogo::closeEvent(event);
    // A close the base refused leaves every pending change and open dataset untouched.
    if (!event->isAccepted())
        return;
    // Unsaved changes are discarded before the datasets close.
    for (Dataset *ds : m_qry)
        if (ds->isActive())
            ds->cancelUpdates();
    registraLog(kDetSaida);
    for (Dataset *ds : m_qry)
        ds->close();
    // qryPROBIM is not in m_qry, so it is closed here apart.
    qryPROBIM->close();
}

void TfrmTabelasAuxiliares::pgcTabelasChange(int pagina)
{
    const bool maturidade = pagina == pgMAT;
    // The maturity page only edits existing rows, so its new, delete and listing buttons are
    // hidden; the measures panel shows only on the risk page.
    ui->spbNovo->setVisible(!maturidade);
    ui->spbExcluir->setVisible(!maturidade);
    ui->spbListagem->setVisible(!maturidade);
    ui->pnlMedidas->setVisible(pagina == pgRP);
    usarCadastro(pagina); // the buttons act on the page shown
    if (maturidade) {
        // The refresh is skipped while a maturity row is being edited.
        if (qryMAT->isActive() && !qryMAT->isEditing())
            qryMAT->refresh();
    } else if (pagina >= 0 && pagina < NumPaginas) {
        focarLista();
    }
}

void TfrmTabelasAuxiliares::modoNavegacao()
{
    m_editando = false;
    CadastroDialogo::modoNavegacao();
    // "Geral" and "Detalhe" of every page: the detail is read without editing it.
    for (QTabWidget *p : findChildren<QTabWidget *>())
        p->tabBar()->setEnabled(true);
}

void TfrmTabelasAuxiliares::modoEdicao()
{
    m_editando = true;
    CadastroDialogo::modoEdicao();
    // The buttons act on the page shown: the page stays put until the row is saved or cancelled.
    for (QTabWidget *p : findChildren<QTabWidget *>())
        p->tabBar()->setEnabled(false);
}

void TfrmTabelasAuxiliares::voltaGeral(int pagina)
{
    usarCadastro(pagina);
    // Reloads the page's rows, shows its list tab and disables the detail panel, so a row opened
    // from the list is only read until editing starts.
    recarregar();
    mostrarPagina(cadastro().tsGeral);
    cadastro().pnlDetalhe->setEnabled(false);
}

void TfrmTabelasAuxiliares::spbNovoClick()
{
    // Both the maturity page and an edit in progress turn the click into nothing.
    if (paginaAtual() != pgMAT && !m_editando)
        CadastroDialogo::spbNovoClick();
}

bool TfrmTabelasAuxiliares::gravar()
{
    Dataset *ds = cadastro().dataset;
    // The rights deadline is normalised from the editor's text: " 15 " is stored as 15, and an
    // empty or blank text as null.
    if (ds == qryDT) {
        // An empty deadline is stored empty (counted as 0 days by the requests).
        const QVariant valor = ds->value(QStringLiteral("PRAZO_DT"));
        const QString prazo = valor.isNull() ? QString() : valor.toString().trimmed();
        ds->setValue(QStringLiteral("PRAZO_DT"), prazo.isEmpty() ? QVariant() : QVariant(prazo.toInt()));
    }
    // The level word is stored with the row; for example probability 4 and impact 3 give a score
    // of 16 and store "MODERADO".
    if (ds == qryRP)
        ds->setValue(QStringLiteral("RISCO_RP"), CalculaRiscoCatalogo(ds->value(QStringLiteral("PROB_RP")),
                                                                      ds->value(QStringLiteral("IMPAC_RP")))
                                                     .nivel);
    return CadastroDialogo::gravar();
}

void TfrmTabelasAuxiliares::spbExcluirClick()
{
    if (paginaAtual() == pgMAT || m_editando)
        return;
    CadastroDialogo::spbExcluirClick();
    // After a deletion the focus returns to the page's list.
    focarLista();
}

void TfrmTabelasAuxiliares::spbListagemClick()
{
    const int pagina = paginaAtual();
    if (m_editando || pagina == pgMAT)
        return;
    // The risk page has its own report, built from the connection; the other pages print from
    // their own dataset, chosen by page number.
    if (pagina == pgRP) {
        ImprimirListagemRisco(qryRP->connection(), this);
        return;
    }
    ImprimirListagemCatalogo(pagina, m_qry[pagina], this);
}

void TfrmTabelasAuxiliares::spbMedidasClick()
{
    // Needs the risk page, no edit in progress and a current risk row, since the measures window
    // works on the row current in qryRP.
    if (paginaAtual() != pgRP || m_editando || !qryRP->isActive() || qryRP->recNo() < 0)
        return;
    if (QWidget *f = Formularios::form(QStringLiteral("frmRiscoMedida"))) {
        // A registered dialog is run modally, so the catalogue window waits for it; any other
        // widget is just shown.
        if (auto *d = qobject_cast<QDialog *>(f))
            d->exec();
        else
            f->show();
    }
}

void TfrmTabelasAuxiliares::limitaTexto(QWidget *memo, int limite)
{
    auto *mm = qobject_cast<QPlainTextEdit *>(memo);
    if (!mm)
        return;
    const QString texto = mm->toPlainText();
    if (Caracteres::contar(texto) <= limite)
        return;
    // Blocks textChanged so setting the cut text does not run this slot again.
    const QSignalBlocker bloqueio(mm);
    mm->setPlainText(Caracteres::cortar(texto, limite));
    // Setting the text moves the cursor to the start; this puts it back at the end, where typing
    // goes on.
    mm->moveCursor(QTextCursor::End);
    // the binder did not see the cut text: store it
    Dataset *ds = memo == ui->mmDET_RP ? qryRP : qryMAT;
    if (ds->isEditing())
        ds->setValue(memo == ui->mmDET_RP ? QStringLiteral("DET_RP") : QStringLiteral("DET_MATURIDADE"),
                     mm->toPlainText());
}

void TfrmTabelasAuxiliares::contadorMaturidade()
{
    // Shows how many characters are left; for example 200 typed leaves 40. limitaTexto runs first
    // in the same slot, so the count cannot go below 0 from typing.
    ui->lblContador->setText(
        QString::number(kLimiteDetMaturidade - Caracteres::contar(ui->mmDET_MATURIDADE->toPlainText())));
}
