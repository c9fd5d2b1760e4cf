#include "uTabelasAuxiliares.h"
#include "Servicos.h"
#include "ui_uTabelasAuxiliares.h"

#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Janelas.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRelTabelasAuxiliares.h"
#include "uRepositorio.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIntValidator>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <functional>

TfrmTabelasAuxiliares *frmTabelasAuxiliares = nullptr;

namespace {

const QString kDetAcesso = QStringLiteral("Acesso às Tabelas Auxiliares");
const QString kDetSaida = QStringLiteral("Saiu das Tabelas Auxiliares");
const QString kConfirmaExclusao = QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este "
                                                 "registro.\rA exlusão causará a perda total das lançamentos "
                                                 "vinculadss");
const QString kWhere = QStringLiteral(" WHERE ID_LICENCIADO = :PARAM");
constexpr int kLimiteDetRisco = 600;
constexpr int kLimiteDetMaturidade = 240;

// A Windows colour value (blue-green-red) as a Qt colour.
QColor corWindows(int valor)
{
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
    const int impac = impacto.isNull() ? 0 : impacto.toInt();
    const int prob = probabilidade.isNull() ? 0 : probabilidade.toInt();
    const double peso = (impac >= 1 && impac <= 5) ? double(1 << (impac - 1)) : 0.0;
    r.pontos = peso > 0 ? prob * peso : 0.0;
    // successive overrides, as the levels are defined
    r.nivel = QStringLiteral("MUITO BAIXO");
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
    : QDialog(parent), ui(std::make_unique<Ui::TfrmTabelasAuxiliares>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmTabelasAuxiliares"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);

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

    montaPagina(pgBL, qryBL, dtsBL, {QStringLiteral("DESC_BL")}, QStringLiteral("BL"),
                QStringLiteral("Base Legal"), ui->edtDESC_BL);
    montaPagina(pgPT, qryPT, dtsPT, {QStringLiteral("DESC_PT")}, QStringLiteral("PT"),
                QStringLiteral("Princípio"), ui->edtDESC_PT);
    montaPagina(pgDT, qryDT, dtsDT, {QStringLiteral("DESC_DT"), QStringLiteral("PRAZO_DT")},
                QStringLiteral("DT"), QStringLiteral("Direito do Titular"), ui->edtDESC_DT);
    montaPagina(pgRP, qryRP, dtsRP, {QStringLiteral("DESC_RP"), QStringLiteral("RISCO")},
                QStringLiteral("RP"), QStringLiteral("Risco à Privacidade"), ui->edtDESC_RP);
    montaPagina(pgMS, qryMS, dtsMS, {QStringLiteral("DESC_MS"), QStringLiteral("DESCPADRAO")},
                QStringLiteral("MS"), QStringLiteral("Medida de Segurança"), ui->edtDESC_MS);
    montaPagina(pgGT, qryGT, dtsGT, {QStringLiteral("DESC_GT")}, QStringLiteral("GT"),
                QStringLiteral("Garantia de Transferência"), ui->edtDESC_GT);
    montaPagina(pgMAT, qryMAT, dtsMAT,
                {QStringLiteral("PADRAO_MATURIDADE"), QStringLiteral("DESC_MATURIDADE")},
                QStringLiteral("MAT"), QStringLiteral("Nível de Maturidade"), ui->edtDESC_MATURIDADE);
    montaPagina(pgACE, qryACE, dtsACE, {QStringLiteral("DESC_ACESSO")}, QStringLiteral("ACE"),
                QStringLiteral("Quem tem Acesso"), ui->edtDESC_ACESSO);

    DataBinder *b = m_paginas[pgBL].binder;
    b->bind(ui->edtDESC_BL, QStringLiteral("DESC_BL"));
    b->bind(ui->mmDET_BL, QStringLiteral("DET_BL"));
    b = m_paginas[pgPT].binder;
    b->bind(ui->edtDESC_PT, QStringLiteral("DESC_PT"));
    b->bind(ui->mmDET_PT, QStringLiteral("DET_PT"));
    b = m_paginas[pgDT].binder;
    b->bind(ui->edtDESC_DT, QStringLiteral("DESC_DT"));
    b->bind(ui->mmDET_DT, QStringLiteral("DET_DT"));
    b->bind(ui->edtPRAZO_DT, QStringLiteral("PRAZO_DT"));
    ui->edtPRAZO_DT->setValidator(new QIntValidator(0, 999999, ui->edtPRAZO_DT));
    b = m_paginas[pgRP].binder;
    b->bind(ui->edtDESC_RP, QStringLiteral("DESC_RP"));
    b->bind(ui->mmDET_RP, QStringLiteral("DET_RP"));
    b->bindValues(ui->cbxPROB_RP, QStringLiteral("PROB_RP"), {1, 2, 3, 4, 5});
    b->bindValues(ui->cbxIMPAC_RP, QStringLiteral("IMPAC_RP"), {1, 2, 3, 4, 5});
    b = m_paginas[pgMS].binder;
    b->bind(ui->edtDESC_MS, QStringLiteral("DESC_MS"));
    b->bind(ui->mmDET_MS, QStringLiteral("DET_MS"));
    b->bind(ui->chkPADRAO_MS, QStringLiteral("PADRAO_MS"), 1, 0);
    b = m_paginas[pgGT].binder;
    b->bind(ui->edtDESC_GT, QStringLiteral("DESC_GT"));
    b->bind(ui->mmDET_GT, QStringLiteral("DET_GT"));
    b = m_paginas[pgMAT].binder;
    b->bind(ui->edtPADRAO_MATURIDADE, QStringLiteral("PADRAO_MATURIDADE"));
    b->bind(ui->edtDESC_MATURIDADE, QStringLiteral("DESC_MATURIDADE"));
    b->bind(ui->mmDET_MATURIDADE, QStringLiteral("DET_MATURIDADE"));
    b = m_paginas[pgACE].binder;
    b->bind(ui->edtDESC_ACESSO, QStringLiteral("DESC_ACESSO"));

    connect(ui->mmDET_RP, &QPlainTextEdit::textChanged, this,
            [this] { limitaTexto(ui->mmDET_RP, kLimiteDetRisco); });
    connect(ui->mmDET_MATURIDADE, &QPlainTextEdit::textChanged, this, [this] {
        limitaTexto(ui->mmDET_MATURIDADE, kLimiteDetMaturidade);
        contadorMaturidade();
    });

    // Painted cells of the lists.
    ui->dbgRP->setItemDelegate(new DelegateCelula(
        [this](QStyleOptionViewItem &o, const QModelIndex &i) {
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
    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbEditarClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbSalvarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbExcluirClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbCancelarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbVoltarClick);
    connect(ui->spbMedidas, &QPushButton::clicked, this, &TfrmTabelasAuxiliares::spbMedidasClick);
    connect(ui->pgcTabelas, &QTabWidget::currentChanged, this, &TfrmTabelasAuxiliares::pgcTabelasChange);

    modoNavegacao();

    if (!frmTabelasAuxiliares)
        frmTabelasAuxiliares = this;
}

TfrmTabelasAuxiliares::~TfrmTabelasAuxiliares()
{
    if (frmTabelasAuxiliares == this)
        frmTabelasAuxiliares = nullptr;
}

Dataset *TfrmTabelasAuxiliares::criaDataset(const QString &nome, const QString &sql, const QString &tabela,
                                            const QString &chave)
{
    auto *ds = new Dataset(nullptr, this);
    ds->setObjectName(nome);
    ds->setSql(sql);
    if (!tabela.isEmpty())
        ds->setUpdateTable(tabela, chave);
    ds->setCachedUpdates(true);
    return ds;
}

void TfrmTabelasAuxiliares::montaPagina(int pagina, Dataset *qry, DatasetModel *dts,
                                        const QStringList &colunas, const QString &prefixo,
                                        const QString &nome, QWidget *descricao)
{
    PaginaDef &p = m_paginas[pagina];
    p.qry = qry;
    p.dts = dts;
    p.nome = nome;
    p.descricao = descricao;
    p.pgc = findChild<QTabWidget *>(QStringLiteral("pgc") + prefixo);
    p.tsGeral = findChild<QWidget *>(QStringLiteral("tsGeral") + prefixo);
    p.tsDetalhe = findChild<QWidget *>(QStringLiteral("tsDetalhe") + prefixo);
    p.pnl = findChild<QFrame *>(QStringLiteral("pnl") + prefixo);
    p.dbg = findChild<QTableView *>(QStringLiteral("dbg") + prefixo);
    dts->setColumns(colunas);
    new GradeDataset(p.dbg, dts);
    p.dbg->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    p.binder = new DataBinder(qry, this);
    p.binder->setAutoEdit(false);
}

Dataset *TfrmTabelasAuxiliares::dataset(int pagina) const
{
    return (pagina >= 0 && pagina < NumPaginas) ? m_paginas[pagina].qry : nullptr;
}

int TfrmTabelasAuxiliares::paginaAtual() const
{
    return ui->pgcTabelas->currentIndex();
}

void TfrmTabelasAuxiliares::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmTabelasAuxiliares::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    MantemNaTela(this);
}

void TfrmTabelasAuxiliares::FormShow()
{
    registraLog(kDetAcesso);

    Connection *conn = Servicos::conexao();
    Dataset *ordem[] = {qryPT, qryBL, qryDT, qryRP, qryPROBIM, qryMS, qryGT, qryMAT, qryACE};
    for (Dataset *ds : ordem) {
        ds->cancelUpdates();
        ds->close();
        ds->setConnection(conn);
        ds->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    }
    for (Dataset *ds : ordem)
        if (!ds->open())
            Dialogs::error(QStringLiteral("Erro ao Abrir Tabelas Auxiliares: ") + ds->lastError());
    if (qryMAT->isActive()) {
        if (FieldDef *d = qryMAT->fieldByName(QStringLiteral("PADRAO_MATURIDADE")).def())
            d->displayLabel = QStringLiteral("PADRÃO");
        if (FieldDef *d = qryMAT->fieldByName(QStringLiteral("DESC_MATURIDADE")).def())
            d->displayLabel = QStringLiteral("PERSONALIZADO");
    }
    if (FieldDef *d = qryDT->findField(QStringLiteral("PRAZO_DT")).def()) {
        d->color = QColor(Qt::white).name();
        d->backgroundColor = corWindows(8421631).name();
    }
    preencheProbImpacto();
    for (PaginaDef &p : m_paginas)
        p.binder->load();
    contadorMaturidade();

    const QSignalBlocker bloqueio(ui->pgcTabelas);
    ui->pgcTabelas->setCurrentIndex(pgBL);
    for (int i = 0; i < NumPaginas; ++i)
        voltaGeral(i);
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
        if (qryPROBIM->isActive() && qryPROBIM->locate(QStringLiteral("ID_PROBIMPACTO"), nivel)) {
            prob = qryPROBIM->value(QStringLiteral("DESC_PROBABILIDADE")).toString();
            impac = qryPROBIM->value(QStringLiteral("DESC_IMPACTO")).toString();
        }
        ui->cbxPROB_RP->addItem(prob);
        ui->cbxIMPAC_RP->addItem(impac);
    }
    if (qryPROBIM->isActive())
        qryPROBIM->first();
}

// Esc closes the window as "Voltar" does: the exit entry is written and the
// queries close.
void TfrmTabelasAuxiliares::reject()
{
    if (m_fechando) {
        QDialog::reject(); // from closeEvent: end the modal loop
        return;
    }
    close();
}

void TfrmTabelasAuxiliares::closeEvent(QCloseEvent *event)
{
    m_fechando = true;
    // What is left unsaved goes with the window.
    for (PaginaDef &p : m_paginas)
        if (p.qry->isActive())
            p.qry->cancelUpdates();
    m_editando = false;
    registraLog(kDetSaida);
    for (PaginaDef &p : m_paginas)
        p.qry->close();
    qryPROBIM->close();
    QDialog::closeEvent(event);
    m_fechando = false;
}

void TfrmTabelasAuxiliares::pgcTabelasChange(int pagina)
{
    const bool maturidade = pagina == pgMAT;
    ui->spbNovo->setVisible(!maturidade);
    ui->spbExcluir->setVisible(!maturidade);
    ui->spbListagem->setVisible(!maturidade);
    ui->pnlMedidas->setVisible(pagina == pgRP);
    if (maturidade) {
        if (qryMAT->isActive() && !qryMAT->isEditing())
            qryMAT->refresh();
    } else if (pagina >= 0 && pagina < NumPaginas) {
        m_paginas[pagina].dbg->setFocus();
    }
}

void TfrmTabelasAuxiliares::modoNavegacao()
{
    m_editando = false;
    AlternaBotoesEdicao(this, false, {QStringLiteral("spbListagem"), QStringLiteral("spbMedidas")});
    ui->pgcTabelas->tabBar()->setEnabled(true);
    // "Geral" and "Detalhe" of every page: the detail is read without editing it.
    for (PaginaDef &p : m_paginas)
        if (p.pgc)
            p.pgc->tabBar()->setEnabled(true);
}

void TfrmTabelasAuxiliares::modoEdicao()
{
    m_editando = true;
    AlternaBotoesEdicao(this, true, {QStringLiteral("spbListagem"), QStringLiteral("spbMedidas")});
    // The buttons act on the page shown: the page stays put until the row is saved or cancelled.
    ui->pgcTabelas->tabBar()->setEnabled(false);
    for (PaginaDef &p : m_paginas)
        if (p.pgc)
            p.pgc->tabBar()->setEnabled(false);
}

void TfrmTabelasAuxiliares::voltaGeral(int pagina)
{
    PaginaDef &p = m_paginas[pagina];
    p.pgc->setCurrentWidget(p.tsGeral);
    p.pnl->setEnabled(false);
}

void TfrmTabelasAuxiliares::spbNovoClick()
{
    const int pagina = paginaAtual();
    if (pagina == pgMAT || m_editando)
        return;
    PaginaDef &p = m_paginas[pagina];
    if (!p.qry->isActive())
        return;
    p.pgc->setCurrentWidget(p.tsDetalhe);
    modoEdicao();
    p.pnl->setEnabled(true);
    p.qry->append();
    p.qry->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    p.descricao->setFocus();
}

void TfrmTabelasAuxiliares::spbEditarClick()
{
    const int pagina = paginaAtual();
    PaginaDef &p = m_paginas[pagina];
    if (m_editando || !p.qry->isActive() || p.qry->recNo() < 0)
        return;
    p.pgc->setCurrentWidget(p.tsDetalhe);
    modoEdicao();
    p.pnl->setEnabled(true);
    p.qry->edit();
    p.descricao->setFocus();
}

void TfrmTabelasAuxiliares::spbSalvarClick()
{
    const int pagina = paginaAtual();
    PaginaDef &p = m_paginas[pagina];
    if (!p.qry->isEditing())
        return;
    if (pagina == pgDT) {
        // An empty deadline is stored empty (counted as 0 days by the requests).
        const QVariant valor = p.qry->value(QStringLiteral("PRAZO_DT"));
        const QString prazo = valor.isNull() ? QString() : valor.toString().trimmed();
        p.qry->setValue(QStringLiteral("PRAZO_DT"), prazo.isEmpty() ? QVariant() : QVariant(prazo.toInt()));
    }
    if (pagina == pgRP)
        p.qry->setValue(QStringLiteral("RISCO_RP"),
                        CalculaRiscoCatalogo(p.qry->value(QStringLiteral("PROB_RP")),
                                             p.qry->value(QStringLiteral("IMPAC_RP")))
                            .nivel);
    // The refused row stays on the screen, in edit, as the user typed it.
    if (!GravarDataset(p.qry, QStringLiteral("Erro ao Salvar ") + p.nome + QStringLiteral(": ")))
        return;
    voltaGeral(pagina);
    if (pagina != pgMAT)
        p.dbg->setFocus();
    modoNavegacao();
}

void TfrmTabelasAuxiliares::spbCancelarClick()
{
    const int pagina = paginaAtual();
    PaginaDef &p = m_paginas[pagina];
    if (p.qry->isActive())
        p.qry->cancelUpdates();
    p.binder->load();
    voltaGeral(pagina);
    modoNavegacao();
}

void TfrmTabelasAuxiliares::spbExcluirClick()
{
    const int pagina = paginaAtual();
    if (pagina == pgMAT || m_editando)
        return;
    PaginaDef &p = m_paginas[pagina];
    if (!p.qry->isActive() || p.qry->recNo() < 0)
        return;
    p.pgc->setCurrentWidget(p.tsDetalhe);
    // A row still in use by the activities stays.
    if (Dialogs::question(kConfirmaExclusao))
        ExcluirRegistro(p.qry, QStringLiteral("Erro ao Excluir ") + p.nome + QStringLiteral(": "));
    voltaGeral(pagina);
    p.dbg->setFocus();
}

void TfrmTabelasAuxiliares::spbVoltarClick()
{
    close();
}

void TfrmTabelasAuxiliares::spbListagemClick()
{
    const int pagina = paginaAtual();
    if (m_editando || pagina == pgMAT)
        return;
    if (pagina == pgRP) {
        ImprimirListagemRisco(qryRP->connection(), this);
        return;
    }
    ImprimirListagemCatalogo(pagina, m_paginas[pagina].qry, this);
}

void TfrmTabelasAuxiliares::spbMedidasClick()
{
    if (paginaAtual() != pgRP || m_editando || !qryRP->isActive() || qryRP->recNo() < 0)
        return;
    if (QWidget *f = Formularios::form(QStringLiteral("frmRiscoMedida"))) {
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
    if (texto.size() <= limite)
        return;
    const QSignalBlocker bloqueio(mm);
    mm->setPlainText(texto.left(limite));
    mm->moveCursor(QTextCursor::End);
    // the binder did not see the cut text: store it
    Dataset *ds = memo == ui->mmDET_RP ? qryRP : qryMAT;
    if (ds->isEditing())
        ds->setValue(memo == ui->mmDET_RP ? QStringLiteral("DET_RP") : QStringLiteral("DET_MATURIDADE"),
                     mm->toPlainText());
}

void TfrmTabelasAuxiliares::contadorMaturidade()
{
    ui->lblContador->setText(
        QString::number(kLimiteDetMaturidade - int(ui->mmDET_MATURIDADE->toPlainText().size())));
}
