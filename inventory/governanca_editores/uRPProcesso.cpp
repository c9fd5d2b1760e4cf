/*
 * Edits the activity's privacy risks, the rows of qryRPProcesso, through the EditorGovernanca
 * base. Its grid colours the probability, impact and risk cells by MatrizRisco from their text.
 * Choosing a catalogue risk copies that risk's detail, probability and impact into the row, and
 * the two level boxes can change them afterwards. A header click sorts by name or by risk level
 * only. The buttons record a plan item for the current risk, open its measures in
 * frmRiscoMedidaProcesso, or open the risk picker.
 */
#include "uRPProcesso.h"

#include "ui_uRPProcesso.h"

#include <QHeaderView>

#include "CaixaCatalogo.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MatrizRisco.h"
#include "uFormularios.h"
#include "uRiscoMedidaProcesso.h"

TfrmRPProcesso *frmRPProcesso = nullptr;

namespace {

// The probability, impact and risk cells painted by their level's word.
DatasetModel *modeloRiscos(Dataset *ds, QObject *parent)
{
    // Both colours come from the cell's own text passed through textoValor, so each row is painted
    // by whatever level word its query returns. The model is parented to the form.
    auto *m = new DatasetModel(ds, parent);
    for (const char *coluna : {"PROBABILIDADE", "IMPACTO", "RISCO_RPPROCESSO"})
        m->addColorRule(
            {.column = QString::fromLatin1(coluna),
             .foregroundOf = [](const QVariant &v) { return MatrizRisco::textoNivel(textoValor(v)); },
             .backgroundOf = [](const QVariant &v) { return MatrizRisco::fundoNivel(textoValor(v)); }});
    return m;
}

} // namespace

TfrmRPProcesso::TfrmRPProcesso(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmRPProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRPProcesso"));
    DadosAtividade &dados = DadosAtividade::instancia();

    m_modelo = modeloRiscos(dados.qryRPProcesso, this);
    Declaracao d;
    d.tabela = Governanca::Risco;
    d.dataset = dados.qryRPProcesso;
    d.paginas = ui->pgcRP;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgRP;
    d.modelo = m_modelo;
    d.colunas = {{QStringLiteral("DESC_RP"), QStringLiteral("IDENTIFICAÇÃO DO RISCO")},
                 {QStringLiteral("PROBABILIDADE"), QStringLiteral("PROBABILIDADE"), 0, Qt::AlignCenter},
                 {QStringLiteral("IMPACTO"), QStringLiteral("IMPACTO"), 0, Qt::AlignCenter},
                 {QStringLiteral("RISCO_RPPROCESSO"), QStringLiteral("RISCO"), 0, Qt::AlignCenter}};
    d.primeiroCampo = ui->cbxRP;
    d.faixaTitulo = ui->pnlTitulo;
    d.lblAtividade = ui->lblAtividade;
    d.outrosNavegacao = {QStringLiteral("spbMedidas"), QStringLiteral("spbSelecionar")};
    d.modal = true;
    d.registro = QStringLiteral("Risco");
    declarar(d);
    // The name takes the spare width, once the grid has its columns.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        // The count check skips a reset that leaves the grid with no columns.
        if (ui->dbgRP->horizontalHeader()->count() > 0)
            ui->dbgRP->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    });
    ui->dbgRP->horizontalHeader()->setSectionsClickable(true);
    connect(ui->dbgRP->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmRPProcesso::ordenar);

    // The risk box lists qryRISCO by DESC_RP and writes ID_RP. The probability and impact boxes
    // below read qryPROBIMP and write PROB_RPPROCESSO and IMPAC_RPPROCESSO of the same row.
    m_caixaRP = new CaixaCatalogo(ui->cbxRP, dados.qryRISCO, QStringLiteral("DESC_RP"),
                                  QStringLiteral("ID_RP"), d.dataset, QStringLiteral("ID_RP"), this);
    connect(m_caixaRP, &CaixaCatalogo::escolhido, this, &TfrmRPProcesso::riscoEscolhido);
    new CaixaCatalogo(ui->cbxProbabilidade, dados.qryPROBIMP, QStringLiteral("DESC_PROBABILIDADE"),
                      QStringLiteral("ID_PROBIMPACTO"), d.dataset, QStringLiteral("PROB_RPPROCESSO"), this);
    new CaixaCatalogo(ui->cbxImpacto, dados.qryPROBIMP, QStringLiteral("DESC_IMPACTO"),
                      QStringLiteral("ID_PROBIMPACTO"), d.dataset, QStringLiteral("IMPAC_RPPROCESSO"), this);
    binder()->bind(ui->mmoDET_RPPROCESSO, QStringLiteral("DET_RPPROCESSO"));

    connect(ui->spbPlano, &QPushButton::clicked, this, &TfrmRPProcesso::spbPlanoClick);
    connect(ui->spbMedidas, &QPushButton::clicked, this, &TfrmRPProcesso::spbMedidasClick);
    connect(ui->spbSelecionar, &QPushButton::clicked, this, &TfrmRPProcesso::spbSelecionarClick);

    m_instancia.registrar(frmRPProcesso, this);
}

TfrmRPProcesso::~TfrmRPProcesso() = default;

void TfrmRPProcesso::aoMostrar()
{
    // The plan button is shown only while chaveLigada() holds, and this is checked again at each
    // showing.
    ui->spbPlano->setVisible(chaveLigada());
}

void TfrmRPProcesso::ordenar(int coluna)
{
    // A column with no dataset field gives a negative index and is ignored. Any click is also
    // ignored while a row is being edited.
    const int campo = m_modelo->fieldForColumn(coluna);
    if (campo < 0 || editando())
        return;
    const QString nome = dataset()->fieldDef(campo)->name;
    // Only the description and the risk level sort. Clicking PROBABILIDADE or IMPACTO leaves the
    // order as it is.
    if (nome == QLatin1String("DESC_RP") || nome == QLatin1String("RISCO_RPPROCESSO"))
        dataset()->setSort(nome);
}

void TfrmRPProcesso::riscoEscolhido(const QVariant &idRp)
{
    // The catalogue's opinion, probability and impact replace what was there.
    Dataset *ds = dataset();
    ds->setValue(QStringLiteral("DET_RPPROCESSO"),
                 textoValor(m_caixaRP->valorCatalogo(idRp, QStringLiteral("DET_RP"))));
    ds->setValue(QStringLiteral("PROB_RPPROCESSO"),
                 m_caixaRP->valorCatalogo(idRp, QStringLiteral("PROB_RP")));
    ds->setValue(QStringLiteral("IMPAC_RPPROCESSO"),
                 m_caixaRP->valorCatalogo(idRp, QStringLiteral("IMPAC_RP")));
    recarregar();
}

void TfrmRPProcesso::spbPlanoClick()
{
    Dataset *ds = dataset();
    // Nothing happens with a closed dataset, with no current row or while a row is still in
    // Insert. Otherwise the plan item is keyed on the row's ID_RPPROCESSO.
    if (!ds->isActive() || ds->recNo() < 0 || ds->state() == Dataset::Insert)
        return;
    const QVariant chave = ds->value(QStringLiteral("ID_RPPROCESSO"));
    const GravacaoGovernanca g = PlanoDeAcao(*ds->connection(), Governanca::Risco, chave, chaveLigada(),
                                             itemIncerto(AcaoItem::Botao, chave));
    // A valid idPlano refreshes qryPLANOINV only when that query is already open.
    if (!g.ok())
        Dialogs::error(QStringLiteral("Erro ao Salvar Plano de Ação: ") + g.erro);
    else if (g.idPlano.isValid() && DadosAtividade::instancia().qryPLANOINV->isActive())
        DadosAtividade::instancia().qryPLANOINV->refresh();
}

void TfrmRPProcesso::spbMedidasClick()
{
    Dataset *ds = dataset();
    if (!ds->isActive() || ds->recNo() < 0)
        return;
    // Does nothing when the measures editor has no live instance, because frmRiscoMedidaProcesso
    // is set only while that form exists.
    if (frmRiscoMedidaProcesso)
        frmRiscoMedidaProcesso->AbrirRisco(ds->value(QStringLiteral("ID_RPPROCESSO")),
                                           textoValor(ds->value(QStringLiteral("DESC_RP"))));
}

void TfrmRPProcesso::spbSelecionarClick()
{
    // The picker is looked up by object name and shown application-modal, so it blocks the other
    // windows until it closes.
    if (QWidget *seletor = Formularios::form(QStringLiteral("frmSelecionarRiscos"))) {
        seletor->setWindowModality(Qt::ApplicationModal);
        seletor->show();
    }
}
