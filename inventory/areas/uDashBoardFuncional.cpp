/*
 * Builds and fills the functional-area dashboard of the controller nID_Controlador on every
 * showing. aoMostrar reads the area summary once and hands the same rows to the tiles, both bar
 * charts and the pie cards. The pivot and the gauges each read their own data. The pie cards are
 * child frames of pnlCartoes that GeometriaCartao places from the viewport width, and they are
 * placed again on every resize, so cartoes and m_cartoes must stay in step. The filter button
 * reads the pivot again for the pillar chosen in cbxPilar.
 */
#include "uDashBoardFuncional.h"

#include "ui_uDashBoardFuncional.h"

#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Grafico.h"
#include "GraficoDados.h"
#include "Medidor.h"
#include "Servicos.h"

#include <QChartView>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

// Set and cleared through m_instancia; other screens test it for null before showing the
// dashboard.
TfrmDashboardFuncional *frmDashboardFuncional = nullptr;

namespace {

const QString kNumeros = QStringLiteral("#4FC6FF"); // the tile numbers
constexpr int kLarguraNomes = 15;                   // category names wrap at this many characters

// The chart data of the dashboard as the charts take it.
GraficoDados paraGrafico(const DadosGrafico &d)
{
    // Every dashboard chart becomes a bar chart without point marks, with its category names
    // slanted and wrapped at kLarguraNomes characters.
    GraficoDados g;
    g.tipo = GraficoDados::Barras;
    // Each title line becomes one line of the chart title.
    g.titulo = d.titulo.join(QLatin1Char('\n'));
    g.categorias = d.categorias;
    g.legenda = d.legenda;
    g.marcas = GraficoDados::SemMarcas;
    g.anguloCategorias = -45;
    g.larguraCategorias = kLarguraNomes;
    for (const SerieGrafico &s : d.series) {
        GraficoSerie serie;
        serie.nome = s.nome;
        serie.valores = QList<double>(s.valores.cbegin(), s.valores.cend());
        // An invalid colour leaves cor empty. A valid one becomes upper-case "#RRGGBB" text, the
        // same form the pie cards use.
        serie.cor = s.cor.isValid() ? s.cor.name().toUpper() : QString();
        serie.linha = s.linha;
        g.series << serie;
    }
    return g;
}

} // namespace

TfrmDashboardFuncional::TfrmDashboardFuncional(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmDashboardFuncional>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDashboardFuncional"));
    setAutoFillBackground(true); // it covers the functional-area list
    ui->pgDash->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { color: black; font-weight: normal; background: #E6E6E6; "
                       "padding: 5px 14px 6px 8px; margin-right: 2px; border: 1px solid #C8C8C8; "
                       "border-bottom: none; border-top: 5px solid #E6E6E6; }"
                       "QTabBar::tab:selected { background: white; border-top: 5px solid #FF8C00; }"));
    // The order here is the order preencherTiles writes to, index 0 to 4.
    tiles = {ui->lblTotDep, ui->lblTotArea, ui->lblTotAtividades, ui->lblTotPilares, ui->lblTotAtencao};
    // The colour is appended to each label's existing style sheet, so the styles the labels
    // already have are kept.
    for (QLabel *t : std::as_const(tiles))
        t->setStyleSheet(t->styleSheet() + QStringLiteral(" color: ") + kNumeros + QLatin1Char(';'));

    // Each item carries its pillar number as data, which spbFiltrarClick reads back through
    // currentData.
    for (const EscolhaPilar &e : EscolhasPilar())
        ui->cbxPilar->addItem(e.texto, e.pilar);
    ui->grdLGPD->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->grdLGPD->verticalHeader()->setFixedWidth(200);
    ui->grdLGPD->horizontalHeader()->setDefaultSectionSize(120);
    ui->grdLGPD->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString cabecalho =
        QStringLiteral("QHeaderView::section { background-color: palette(button); "
                       "padding-left: 2px; border: 0px; border-right: 1px solid #C0C0C0; "
                       "border-bottom: 1px solid #C0C0C0; }");
    ui->grdLGPD->horizontalHeader()->setStyleSheet(cabecalho);
    ui->grdLGPD->verticalHeader()->setStyleSheet(cabecalho);

    // The index of each gauge is also its index in ROTULOS_MEDIDORES and in the values of
    // preencherMedidores.
    medidores = {ui->gg1, ui->gg2, ui->gg3, ui->gg4, ui->gg5, ui->gg6, ui->gg7};
    // The captions stand in a column of their own, so that the seven bars line up.
    const QList<QLabel *> rotulos = {ui->lblKPI1, ui->lblKPI2, ui->lblKPI3, ui->lblKPI4,
                                     ui->lblKPI5, ui->lblKPI6, ui->lblKPI7};
    for (int i = 0; i < medidores.size(); ++i) {
        rotulos.at(i)->setText(Dialogs::displayText(ROTULOS_MEDIDORES.at(i)));
        medidores.at(i)->setCores(CorBgr(4227072), CorBgr(15000804));
    }

    connect(ui->spbFiltrar, &QPushButton::clicked, this, &TfrmDashboardFuncional::spbFiltrarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDashboardFuncional::spbVoltarClick);
    m_instancia.registrar(frmDashboardFuncional, this);
}

TfrmDashboardFuncional::~TfrmDashboardFuncional() = default;

// ---------------------------------------------------------------- showing

void TfrmDashboardFuncional::aoMostrar()
{
    // Each showing starts on the first tab.
    ui->pgDash->setCurrentIndex(0);
    Connection *c = Servicos::conexao();
    // Without a connection the tiles, charts, cards and pivot keep whatever an earlier showing put
    // in them.
    if (!c)
        return;
    QString erro;
    const QVector<LinhaResumo> areas = LerResumo(*c, NivelResumo::AreaFuncional, nID_Controlador, &erro);
    // The error is shown, but whatever rows came back still fill the tiles, charts and cards
    // below.
    if (!erro.isEmpty())
        Dialogs::error(erro);
    preencherTiles(areas);

    // The combo goes back to its first item and the grid is emptied, then the read below asks for
    // pillar 1 directly.
    ui->cbxPilar->setCurrentIndex(0);
    limparGrade();
    erro.clear();
    const QVector<LinhaQuadro> quadro = LerQuadro(*c, nID_Controlador, 1, &erro);
    if (!erro.isEmpty())
        Dialogs::error(erro);
    else if (!quadro.isEmpty())
        PreencherGridLGPD(::PreencherGridLGPD(quadro));

    preencherMedidores();
    ui->chtPilares->setDados(paraGrafico(GraficoPilares(areas)));
    ui->chtAreas->setDados(paraGrafico(GraficoNivel(areas)));
    preencherCartoes(areas);
}

void TfrmDashboardFuncional::preencherTiles(const QVector<LinhaResumo> &areas)
{
    // The pillar tile takes the text of pilaresMapeados as it comes. The other four tiles are
    // counts turned into text.
    const TilesDashboard t = CalcularTiles(areas);
    tiles.at(0)->setText(QString::number(t.areasFuncionais));
    tiles.at(1)->setText(QString::number(t.areasOperacionais));
    tiles.at(2)->setText(QString::number(t.atividades));
    tiles.at(3)->setText(t.pilaresMapeados);
    tiles.at(4)->setText(QString::number(t.pontosAtencao));
}

// ---------------------------------------------------------------- pie cards

void TfrmDashboardFuncional::preencherCartoes(const QVector<LinhaResumo> &areas)
{
    // The old frames are deleted first, so repeated showings do not stack cards.
    qDeleteAll(cartoes);
    cartoes.clear();
    // Kept for posicionarCartoes, which needs each card's data again on every resize.
    m_cartoes = CartoesPizza(areas);
    for (const CartaoPizza &c : std::as_const(m_cartoes)) {
        auto *cartao = new QFrame(ui->pnlCartoes);
        // The object names set here are what GraficoCartao and RotuloCartao look up with
        // findChild.
        cartao->setObjectName(QStringLiteral("cartao"));
        cartao->setFrameShape(QFrame::NoFrame);
        cartao->setAutoFillBackground(true);
        QPalette branco = cartao->palette();
        branco.setColor(QPalette::Window, Qt::white);
        cartao->setPalette(branco);
        auto *lay = new QVBoxLayout(cartao);
        lay->setContentsMargins(0, 0, 0, 0);
        auto *pizza = new Grafico(cartao);
        pizza->setObjectName(QStringLiteral("chtCartao"));
        pizza->setFixedHeight(ALTURA_GRAFICO_CARTAO);
        pizza->vista()->setBackgroundBrush(Qt::white);
        pizza->vista()->setFrameShape(QFrame::NoFrame);
        GraficoDados d;
        d.tipo = GraficoDados::Pizza;
        d.legenda = false;
        d.marcas = GraficoDados::SemMarcas;
        d.categorias = {QStringLiteral("Concluído"), QStringLiteral("Restante")};
        GraficoSerie s;
        // Two slices, in the order of the categories: Concluído, then Restante.
        s.valores = {c.concluido, c.restante};
        s.cores = {COR_CONCLUIDO.name().toUpper(), COR_RESTANTE.name().toUpper()};
        d.series = {s};
        pizza->setDados(d);
        auto *rotulo = new QLabel(c.rotulo, cartao);
        rotulo->setObjectName(QStringLiteral("lblCartao"));
        rotulo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        rotulo->setWordWrap(true);
        QFont f = rotulo->font();
        f.setPointSize(9);
        rotulo->setFont(f);
        lay->addWidget(pizza);
        // The label gets stretch 1, so it fills the height left under the fixed-height pie.
        lay->addWidget(rotulo, 1);
        cartao->show();
        cartoes << cartao;
    }
    posicionarCartoes();
}

void TfrmDashboardFuncional::posicionarCartoes()
{
    // Card places depend on the viewport width, so a narrower view can move cards to other places.
    const int largura = ui->scbCartoes->viewport()->width();
    int altura = 0;
    // Bounded by both lists, so a count mismatch never indexes past either one.
    for (int i = 0; i < cartoes.size() && i < m_cartoes.size(); ++i) {
        const QRect r = GeometriaCartao(m_cartoes.at(i), largura);
        cartoes.at(i)->setGeometry(r);
        // The panel height is the lowest card bottom plus 20 pixels. For example, a card at y 200
        // with height 180 has bottom 379, giving 399.
        altura = std::max(altura, r.bottom() + 20);
    }
    // Resizing the inner panel is what lets the scroll area reach every card.
    ui->pnlCartoes->resize(largura, altura);
}

Grafico *TfrmDashboardFuncional::GraficoCartao(QFrame *cartao)
{
    // A null card gives null. Otherwise the pie is found by the object name set in
    // preencherCartoes.
    return cartao ? cartao->findChild<Grafico *>(QStringLiteral("chtCartao")) : nullptr;
}

QLabel *TfrmDashboardFuncional::RotuloCartao(QFrame *cartao)
{
    return cartao ? cartao->findChild<QLabel *>(QStringLiteral("lblCartao")) : nullptr;
}

void TfrmDashboardFuncional::resizeEvent(QResizeEvent *event)
{
    FormDocado::resizeEvent(event);
    // The base handles the event first, then the cards are placed again for the new viewport
    // width.
    posicionarCartoes();
}

// ---------------------------------------------------------------- gauges

void TfrmDashboardFuncional::preencherMedidores()
{
    // Zeroing first means a missing connection, or fewer values than gauges, leaves zeros rather
    // than the last showing's values.
    for (Medidor *m : std::as_const(medidores))
        m->setValor(0);
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    QString erro;
    const QVector<int> valores = ValoresMedidores(LerKpis5W2H(*c, nID_Controlador, &erro));
    // The error is shown, but any values returned are still applied.
    if (!erro.isEmpty())
        Dialogs::error(erro);
    for (int i = 0; i < valores.size() && i < medidores.size(); ++i)
        medidores.at(i)->setValor(valores.at(i));
}

// ---------------------------------------------------------------- pivot

void TfrmDashboardFuncional::limparGrade()
{
    // clear removes the items and the header labels, and the counts drop the empty rows and
    // columns.
    ui->grdLGPD->clear();
    ui->grdLGPD->setRowCount(0);
    ui->grdLGPD->setColumnCount(0);
}

void TfrmDashboardFuncional::PreencherGridLGPD(const GradeLGPD &grade)
{
    limparGrade();
    // The grid includes header row 0 and column 0, so the table has one row and one column fewer.
    // For example, a 4 x 6 grid gives 3 rows and 5 columns, and cell (l, c) goes to (l-1, c-1).
    ui->grdLGPD->setRowCount(grade.linhas() - 1);
    ui->grdLGPD->setColumnCount(grade.colunas() - 1);
    ui->grdLGPD->setHorizontalHeaderLabels(grade.itens);
    ui->grdLGPD->setVerticalHeaderLabels(grade.areas);
    for (int l = 1; l < grade.linhas(); ++l) {
        for (int c = 1; c < grade.colunas(); ++c) {
            auto *item = new QTableWidgetItem(grade.texto(l, c));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Cells the grid marks as sensitive get COR_CELULA_SENSIVEL; every other cell is
            // white.
            item->setBackground(grade.sensivel(l, c) ? COR_CELULA_SENSIVEL : QColor(Qt::white));
            ui->grdLGPD->setItem(l - 1, c - 1, item);
        }
    }
}

QString TfrmDashboardFuncional::TextoGrade(int linha, int coluna) const
{
    // This reverses the mapping of PreencherGridLGPD, and the corner (0, 0) has no text. For
    // example, (0, 2) reads horizontal header item 1, and (3, 0) reads vertical header item 2.
    if (linha == 0 && coluna == 0)
        return {};
    if (linha == 0) {
        const QTableWidgetItem *h = ui->grdLGPD->horizontalHeaderItem(coluna - 1);
        return h ? h->text() : QString();
    }
    if (coluna == 0) {
        const QTableWidgetItem *h = ui->grdLGPD->verticalHeaderItem(linha - 1);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem *i = ui->grdLGPD->item(linha - 1, coluna - 1);
    return i ? i->text() : QString();
}

void TfrmDashboardFuncional::spbFiltrarClick()
{
    // The grid is emptied before the read, so an error or an empty result leaves it empty.
    limparGrade();
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    QString erro;
    const QVector<LinhaQuadro> quadro =
        LerQuadro(*c, nID_Controlador, ui->cbxPilar->currentData().toInt(), &erro);
    if (!erro.isEmpty()) {
        Dialogs::error(erro);
        return;
    }
    if (quadro.isEmpty()) {
        // Unlike aoMostrar, an empty board is reported here with SEM_QUADRO.
        Dialogs::information(SEM_QUADRO);
        return;
    }
    PreencherGridLGPD(::PreencherGridLGPD(quadro));
}

void TfrmDashboardFuncional::spbVoltarClick()
{
    close();
}
