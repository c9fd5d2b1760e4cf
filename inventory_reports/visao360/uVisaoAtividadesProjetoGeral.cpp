/*
 * Drives the docked 360 view. The buttons, the flow menu and the item picker all end in desenhar,
 * which gathers the diagram's rows, writes them as a chart page to cArqhtml, and hands that file
 * to the NavegadorPagina360 on pnlNavegador. The radio buttons choose pillar 1 or 2, which decides
 * the catalogue items abrirItens loads into the picker and the pillar the trace uses. For
 * transfers the rows come through qryGT, so the grid and the detail window show the same rows as
 * the map. aoMostrar resets the view and the items each time the form appears, and aoFechar closes
 * the items query.
 */
#include "uVisaoAtividadesProjetoGeral.h"

#include "ui_uVisaoAtividadesProjetoGeral.h"

#include "Configuracao.h"
#include "Consultas360.h"
#include "ControladorAtual.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "NavegadorPagina360.h"
#include "Servicos.h"
#include "uDetalheAtividadeGeral.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include <functional>

TfrmVisaoAtividadesProjetoGeral *frmVisaoAtividadesProjetoGeral = nullptr;

namespace {

// A picker that says when its list closes.
class ComboItens : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> aoFechar;

    // Checked before hiding, because afterwards the list is no longer visible. aoFechar then runs
    // only when a list that was really open closes.
    void hidePopup() override
    {
        const bool aberta = view() && view()->isVisible();
        QComboBox::hidePopup();
        if (aberta && aoFechar)
            aoFechar();
    }
};

// A flow menu entry: its label and the pillar that desenhar receives for the Fluxo diagram. Pillar
// 3 has no entry.
struct EntradaFluxo
{
    const char16_t *texto;
    int pilar;
};
const EntradaFluxo kFluxos[] = {{u"WHAT - Quais São os Dados Coletados?", 1},
                                {u"WHO - Quem são os Titulares?", 2},
                                {u"WHERE - Onde ficam Armazenados?", 4},
                                {u"WHEN - Quando são Coletados?", 5},
                                {u"HOW - Como são Tratados?", 6},
                                {u"HOW LONG - Quanto tempo ficam Retidos?", 7}};

} // namespace

TfrmVisaoAtividadesProjetoGeral::TfrmVisaoAtividadesProjetoGeral(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmVisaoAtividadesProjetoGeral>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmVisaoAtividadesProjetoGeral"));
    setAutoFillBackground(true); // it covers the dashboard

    qryGT = Servicos::novoDataset(this);
    qryGT->setObjectName(QStringLiteral("qryGT"));
    // Only the SQL is set here; desenhar opens the query through AbrirConsulta360 with the current
    // filter.
    qryGT->setSql(SqlDiagrama360(Diagrama360::Transferencias));
    auto *grade = new GradeDataset(ui->dbgGT, qryGT);
    grade->setColunas({{QStringLiteral("NOME_PAISES"), QStringLiteral("PAÍS DESTINO"), 30},
                       {QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("ORGANIZAÇÃO"), 30},
                       {QStringLiteral("TITULO_PROCESSO"), QStringLiteral("ATIVIDADE DE TRATAMENTO"), 30}});
    ui->dbgGT->verticalHeader()->hide();
    ui->dbgGT->horizontalHeader()->setStretchLastSection(true);

    qryMDWhat = Servicos::novoDataset(this);
    qryMDWhat->setObjectName(QStringLiteral("qryMDWhat"));
    // :PILAR is bound in abrirItens from pilarFiltro, so the items follow the radio buttons.
    qryMDWhat->setSql(
        QStringLiteral("SELECT ID_ITEM5W2H, DESC_ITEM5W2H FROM item5w2h WHERE ID_GRUPO5W2H = :PILAR "
                       "ORDER BY ID_ITEM5W2H"));
    auto *picker = new ComboItens(ui->pnlComandos);
    picker->setObjectName(QStringLiteral("cbxItem"));
    // The trace runs when the list closes, not on each index change, so moving through the items
    // does not redraw the diagram.
    picker->aoFechar = [this] { rastrear(); };
    ui->layItem->addWidget(picker);
    cbxItem = picker;

    mnuFluxo = new QMenu(ui->spbFluxo);
    for (const EntradaFluxo &e : kFluxos) {
        // Copied so that each action's lambda keeps its own pillar.
        const int pilar = e.pilar;
        mnuFluxo->addAction(QString::fromUtf16(e.texto), this,
                            [this, pilar] { desenhar(Diagrama360::Fluxo, pilar); });
    }
    ui->spbFluxo->setMenu(mnuFluxo);

    const QList<std::pair<QPushButton *, Diagrama360>> botoes = {
        {ui->spbBasesLegais, Diagrama360::BasesLegais},
        {ui->spbRiscosAtividades, Diagrama360::RiscosAtividades},
        {ui->spbAvaliacaoRiscos, Diagrama360::AvaliacaoRiscos},
        {ui->spbTransferencias, Diagrama360::Transferencias},
        {ui->spbTerceiros, Diagrama360::Terceiros},
        {ui->spbCompartilhamentos, Diagrama360::Compartilhamentos}};
    for (const auto &[botao, diagrama] : botoes) {
        const Diagrama360 d = diagrama;
        // These pass pillar 0, which desenhar turns into 1.
        connect(botao, &QPushButton::clicked, this, [this, d] { desenhar(d); });
    }
    connect(ui->rdbTipoDado, &QRadioButton::clicked, this, &TfrmVisaoAtividadesProjetoGeral::rdgFiltroClick);
    connect(ui->rdbTitular, &QRadioButton::clicked, this, &TfrmVisaoAtividadesProjetoGeral::rdgFiltroClick);
    ui->spbDetalhe->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    connect(ui->spbDetalhe, &QToolButton::clicked, this, &TfrmVisaoAtividadesProjetoGeral::spbDetalheClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmVisaoAtividadesProjetoGeral::spbVoltarClick);

    navegador = new NavegadorPagina360(ui->pnlNavegador);
    // The transfers grid is shown only while the transfers map is on screen.
    ui->pnlGT->hide();
    m_instancia.registrar(frmVisaoAtividadesProjetoGeral, this);
}

TfrmVisaoAtividadesProjetoGeral::~TfrmVisaoAtividadesProjetoGeral() = default;

int TfrmVisaoAtividadesProjetoGeral::pilarFiltro() const
{
    // Returns 2 when TITULAR is checked and 1 otherwise, including when neither button is checked.
    return ui->rdbTitular->isChecked() ? 2 : 1;
}

void TfrmVisaoAtividadesProjetoGeral::aoMostrar()
{
    // Where the diagrams go, and why when the embedded view was wanted but cannot run.
    if (NavegadorPagina360::embutido())
        ui->lblNavegador->clear();
    else if (nCompatInternet == 1)
        ui->lblNavegador->setText(QStringLiteral("Os diagramas abrem no navegador padrão: ") +
                                  NavegadorPagina360::motivoSemMotor() + QLatin1Char('.'));
    else
        ui->lblNavegador->setText(QStringLiteral("Os diagramas abrem no navegador padrão."));
    // Each showing starts with the grid hidden and an empty view, then reloads the picker for the
    // current filter.
    ui->pnlGT->hide();
    navegador->limpar();
    abrirItens();
}

void TfrmVisaoAtividadesProjetoGeral::aoFechar()
{
    qryMDWhat->close();
}

void TfrmVisaoAtividadesProjetoGeral::abrirItens()
{
    qryMDWhat->close();
    qryMDWhat->setParam(QStringLiteral("PILAR"), pilarFiltro());
    // A failed open is reported, but the picker is still emptied below, so no items from an
    // earlier pillar remain.
    if (!qryMDWhat->open())
        Dialogs::error(qryMDWhat->lastError());
    // Signals are blocked so that clearing and refilling the picker fires no handlers.
    const QSignalBlocker bloqueio(cbxItem);
    cbxItem->clear();
    if (!qryMDWhat->isActive())
        return;
    for (qryMDWhat->first(); !qryMDWhat->eof(); qryMDWhat->next())
        cbxItem->addItem(qryMDWhat->value(QStringLiteral("DESC_ITEM5W2H")).toString(),
                         qryMDWhat->value(QStringLiteral("ID_ITEM5W2H")));
    // The first item is selected when any were loaded. With none the index is -1, and rastrear
    // then does nothing.
    cbxItem->setCurrentIndex(cbxItem->count() > 0 ? 0 : -1);
}

void TfrmVisaoAtividadesProjetoGeral::rdgFiltroClick()
{
    abrirItens();
}

void TfrmVisaoAtividadesProjetoGeral::rastrear()
{
    if (cbxItem->currentIndex() < 0)
        return;
    desenhar(Diagrama360::Rastreabilidade, pilarFiltro());
}

void TfrmVisaoAtividadesProjetoGeral::desenhar(Diagrama360 diagrama, int pilar)
{
    // Only the transfers map shows the grid. The title changes only for third parties and sharing;
    // other diagrams keep whatever title was there before.
    ui->pnlGT->setVisible(diagrama == Diagrama360::Transferencias);
    if (diagrama == Diagrama360::Terceiros)
        ui->lblDiagramas->setText(QStringLiteral("CONTRATOS COM TERCEIROS"));
    else if (diagrama == Diagrama360::Compartilhamentos)
        ui->lblDiagramas->setText(QStringLiteral("COMPARTILHAMENTOS"));

    Filtro360 filtro;
    filtro.controlador = nID_Controlador;
    // The buttons pass 0, so every diagram except Fluxo and the trace is filtered by pillar 1.
    filtro.pilar = pilar > 0 ? pilar : 1;
    Pagina360 pagina;
    pagina.diagrama = diagrama;
    if (diagrama == Diagrama360::Rastreabilidade) {
        // The trace filters and titles the page by the item's visible text, not by its id.
        filtro.item = cbxItem->currentText();
        pagina.item = filtro.item;
    }
    if (diagrama == Diagrama360::Transferencias) {
        // The grid shows the same rows as the map.
        if (!AbrirConsulta360(*qryGT, diagrama, filtro)) {
            Dialogs::error(qryGT->lastError());
            return;
        }
        // The links are taken from the rows just opened instead of from a second query.
        pagina.linhas = LigacoesDaConsulta360(*qryGT, diagrama);
    } else {
        const Linhas360 r = LinhasDiagrama360(diagrama, filtro);
        if (!r.ok) {
            Dialogs::error(r.erro);
            return;
        }
        pagina.linhas = r.linhas;
    }
    // The bar ends full at the row count: 12 rows give a range of 0 to 12 with the value 12. With
    // no rows the range becomes 0 to 1 at 0, which avoids a 0-to-0 range that would show as busy.
    ui->pbProgresso->setRange(0, std::max<int>(1, int(pagina.linhas.size())));
    ui->pbProgresso->setValue(int(pagina.linhas.size()));
    pagina.licenciado = cNomeLicenciado;
    pagina.carregador = Configuracao::valor(Configuracao::CarregadorGraficos);

    QString erro;
    const QString controlador = ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR"));
    // If writing fails, the view keeps the previous diagram.
    if (!GravarPagina360(EscreverPagina360(pagina), controlador, &erro)) {
        Dialogs::error(erro);
        return;
    }
    // Every diagram is written to the same cArqhtml, so showing it replaces the earlier diagram.
    navegador->mostrar(cArqhtml);
    if (diagrama == Diagrama360::AvaliacaoRiscos)
        ui->pbProgresso->setValue(0);
    // Puts the grid and the detail window on the first transfer once the map is drawn.
    if (diagrama == Diagrama360::Transferencias)
        qryGT->first();
}

void TfrmVisaoAtividadesProjetoGeral::spbDetalheClick()
{
    // Does nothing when the detail form does not exist. Before any transfers map has opened qryGT,
    // the detail shows empty fields.
    if (frmDetalheAtividadeGeral)
        frmDetalheAtividadeGeral->Mostrar(qryGT);
}

void TfrmVisaoAtividadesProjetoGeral::spbVoltarClick()
{
    close();
}
