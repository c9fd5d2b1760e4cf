/*
 * The modal item editor works on the items dataset owned by the pillar window, fetched through
 * Itens5W2H each time rather than kept. It declares the shared CadastroDialogo setup once, then
 * adds the subgroup caption, a legal-basis combo loaded from qryBL and kept in step with the
 * current row, the upper-case name, and ORDEM renumbering after a deletion.
 */
#include "uItem5W2H.h"
#include "Servicos.h"
#include "ui_uItem5W2H.h"

#include "CamposTexto.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uFuncoes.h"
#include "uGrupo5W2H.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"

TfrmItem5W2H *frmItem5W2H = nullptr;

namespace {

// This is the longest legal text allowed (LEICOMP_ITEM5W2H); unlike the detail box, it gets no
// counter label.
constexpr int kLimiteAmparo = 300;

} // namespace

TfrmItem5W2H::TfrmItem5W2H(QWidget *parent)
    : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmItem5W2H>())
{
    ui->setupUi(this);
    setModal(true);

    LimitarTexto(ui->mmoDET_ITEM5W2H, ui->lblContador, kLimiteDetalhe5W2H);
    LimitarTexto(ui->mmoLEICOMP_ITEM5W2H, nullptr, kLimiteAmparo);

    DeclaracaoCadastro d;
    d.dataset = Itens5W2H();
    d.paginas = ui->pgcItem;
    d.grade = ui->dbgItem;
    d.colunas = {{QStringLiteral("DESC_ITEM5W2H")}};
    if (d.dataset) {
        // The combo follows the dataset: when the current row changes, when its state changes
        // (such as entering an edit), and when it is reset.
        connect(d.dataset, &Dataset::currentChanged, this, &TfrmItem5W2H::mostraBaseLegal);
        connect(d.dataset, &Dataset::stateChanged, this, &TfrmItem5W2H::mostraBaseLegal);
        connect(d.dataset, &Dataset::reset, this, &TfrmItem5W2H::mostraBaseLegal);
    }
    d.primeiroCampo = ui->edtDESC_ITEM5W2H;
    d.pergunta = PerguntaExclusao::Vinculadss;
    // An item used by an activity's data mapping stays: the database refuses
    // the deletion and says why.
    d.registro = QStringLiteral("Item 5W2H");
    d.erroAbrir = QStringLiteral("Erro ao Abrir Itens 5W2H: ");
    d.colunaOrdem = QStringLiteral("ORDEM");
    d.auditoria = {LOG_ITEM_5W2H, QStringLiteral("Acessou Item 5W2H")};
    declarar(d);
    binder()->bind(ui->edtDESC_ITEM5W2H, QStringLiteral("DESC_ITEM5W2H"));
    binder()->bind(ui->mmoDET_ITEM5W2H, QStringLiteral("DET_ITEM5W2H"));
    binder()->bind(ui->mmoLEICOMP_ITEM5W2H, QStringLiteral("LEICOMP_ITEM5W2H"));
    if (Dataset *gr = Grupos5W2H()) {
        auto binderGR = new DataBinder(gr, this);
        binderGR->setAutoEdit(false);
        binderGR->bind(ui->lblSubGrupo, QStringLiteral("DESC_SUBGRUPO5W2H"));
    }

    // The item's name is kept in capitals.
    ManterMaiusculas(ui->edtDESC_ITEM5W2H);
    connect(ui->edtDESC_ITEM5W2H, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only for the user's own edits, so values loaded into the box are not
        // written back.
        if (Dataset *ds = Itens5W2H(); ds && ds->isEditing())
            ds->setValue(QStringLiteral("DESC_ITEM5W2H"), ui->edtDESC_ITEM5W2H->text());
    });
    // No legal basis is stored as NULL.
    connect(ui->cbxBL, &QComboBox::activated, this, [this](int i) {
        // activated fires only when the user picks an entry; entry 0 carries an invalid QVariant.
        if (Dataset *ds = Itens5W2H(); ds && ds->isEditing())
            ds->setValue(QStringLiteral("ID_BL"), ui->cbxBL->itemData(i));
    });

    registrarGlobal(frmItem5W2H);
}

TfrmItem5W2H::~TfrmItem5W2H() = default;

void TfrmItem5W2H::aoMostrar()
{
    // The items of the subgroup current in the subgroup window.
    Dataset *gr = Grupos5W2H();
    // With no current subgroup, the list is not reopened and keeps its previous parameters.
    if (gr && gr->isActive() && !gr->isEmpty())
        abrirLista({{QStringLiteral("PARAM"), nID_Licenciado},
                    {QStringLiteral("PARAM1"), gr->value(QStringLiteral("ID_GRUPO5W2H"))},
                    {QStringLiteral("PARAM2"), gr->value(QStringLiteral("ID_SUBGRUPO5W2H"))}});
    carregaBasesLegais();

    Dataset *it = Itens5W2H();
    // The pillar comes from the items' PARAM1. Pillar 7 hides the legal-basis panel and gives the
    // detail box 240 pixels, pillar 3 gets 190, and any other pillar gets 186.
    const int pilar = it ? it->param(QStringLiteral("PARAM1")).toInt() : 0;
    // Pillar 7 has no legal basis: its detail text takes the room.
    const int altura = pilar == 3 ? 190 : pilar == 7 ? 240 : 186;
    ui->mmoDET_ITEM5W2H->setFixedHeight(altura);
    ui->pnlBaseLegal->setVisible(pilar != 7);
}

void TfrmItem5W2H::carregaBasesLegais()
{
    ui->cbxBL->clear();
    // Index 0 is the blank entry; after any failure below, it is the only one.
    ui->cbxBL->addItem(QString(), QVariant());
    Dataset *bl = frmGrupo5W2H ? frmGrupo5W2H->qryBL : nullptr;
    if (!bl)
        return;
    bl->close();
    bl->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    if (!bl->open()) {
        Dialogs::error(QStringLiteral("Erro ao Abrir Bases Legais: ") + bl->lastError());
        return;
    }
    for (bl->first(); !bl->eof(); bl->next())
        ui->cbxBL->addItem(bl->value(QStringLiteral("DESC_BL")).toString(),
                           bl->value(QStringLiteral("ID_BL")));
    // Rebuilding the combo lost its selection, so it is set again from the current row.
    mostraBaseLegal();
}

void TfrmItem5W2H::mostraBaseLegal()
{
    Dataset *ds = Itens5W2H();
    QVariant id;
    if (ds && ds->isActive() && (ds->isEditing() || !ds->isEmpty()))
        id = ds->value(QStringLiteral("ID_BL"));
    // An ID_BL not among the loaded bases (findData gives -1) shows the blank entry, as a null one
    // does.
    const int i = id.isNull() ? 0 : ui->cbxBL->findData(id.toInt());
    ui->cbxBL->setCurrentIndex(i < 0 ? 0 : i);
}

void TfrmItem5W2H::preencherNovo()
{
    Dataset *ds = Itens5W2H();
    // A new item takes its pillar and subgroup from the parameters the list was opened with.
    ds->setValue(QStringLiteral("ID_GRUPO5W2H"), ds->param(QStringLiteral("PARAM1")));
    ds->setValue(QStringLiteral("ID_SUBGRUPO5W2H"), ds->param(QStringLiteral("PARAM2")));
}

bool TfrmItem5W2H::gravar()
{
    Dataset *ds = Itens5W2H();
    ds->setValue(QStringLiteral("DESC_ITEM5W2H"),
                 ds->value(QStringLiteral("DESC_ITEM5W2H")).toString().toUpper());
    return CadastroDialogo::gravar();
}

void TfrmItem5W2H::spbExcluirClick()
{
    Dataset *ds = Itens5W2H();
    if (!ds || !ds->isActive() || ds->isEditing() || ds->isEmpty())
        return;
    // The item goes by the shared deletion; the order then closes the gap it
    // left, and any later renumbering closes one left by a failure here.
    EscritasPorEtapas etapas(*ds->connection());
    CadastroDialogo::spbExcluirClick();
    // This runs whether or not the deletion went through; when every order is already in place, it
    // writes nothing.
    Renumerar();
    modoNavegacao();
}

bool TfrmItem5W2H::Renumerar()
{
    Dataset *ds = Itens5W2H();
    if (!ds || !ds->isActive() || !ds->connection())
        return false;
    QVariantList ids;
    QVariantList ordens;
    // Ids and orders are read from the loaded rows in their current order, which the query sorts
    // by ORDEM.
    for (int linha = 0; linha < ds->recordCount(); ++linha) {
        ids << ds->rowValue(linha, ds->fieldIndex(QStringLiteral("ID_ITEM5W2H")));
        ordens << ds->rowValue(linha, ds->fieldIndex(QStringLiteral("ORDEM")));
    }
    Connection &conn = *ds->connection();
    bool mudou = false;
    QString erro;
    const bool ok = conn.runInTransaction(
        [&] {
            for (int i = 0; i < ids.size(); ++i) {
                // Only rows whose ORDEM differs from their 1-based place are updated. Orders 1, 2,
                // 4 left by a deletion update just the third row, to 3; a null ORDEM is always
                // rewritten.
                if (!ordens.at(i).isNull() && ordens.at(i).toInt() == i + 1)
                    continue;
                mudou = true;
                // The first failing update ends the work with false, and the failure is shown with
                // the text held in erro.
                if (!conn.execOne(
                        QStringLiteral("UPDATE item5w2h SET ORDEM = :ORDEM WHERE ID_ITEM5W2H = :ID"),
                        {{QStringLiteral("ORDEM"), i + 1}, {QStringLiteral("ID"), ids.at(i)}}))
                    return false;
            }
            return true;
        },
        &erro);
    if (!ok) {
        Dialogs::error(QStringLiteral("Erro ao Renumerar Itens 5W2H: ") + erro);
        return false;
    }
    // An unchanged order, including an empty list, returns true without a refresh.
    if (!mudou)
        return true;
    ds->refresh();
    return true;
}
