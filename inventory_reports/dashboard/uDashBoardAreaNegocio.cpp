/*
 * The window of the business-area dashboard: seven option buttons switch a stacked view among
 * seven cards, and each choice rereads that card's charts through LerGraficoDashboard and keeps
 * each successful read in m_lidos. A click on a chart category asks ListaDoGrafico, using that
 * kept read, which list to open. The list appears in one of nine hidden panels laid over the
 * cards, each with a title band, an export button, a grid on its own dataset and a back button.
 * The activities list adds "Abrir ROPA", which opens the selected activity in the editor, first
 * asking for the business area's access code when the area requires one. The constructor must
 * build the charts and the lists before aoMostrar runs, because aoMostrar uses the lists' panels
 * and the "Abrir ROPA" button.
 */
#include "uDashBoardAreaNegocio.h"

#include "ui_uDashBoardAreaNegocio.h"

#include "Atividades.h"
#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Grafico.h"
#include "InventarioAtual.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAreas.h"
#include "TextosAtividades.h"
#include "uFormularios.h"

#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Handed to m_instancia.registrar at the end of the constructor.
TfrmDashBoardAreaNegocio *frmDashBoardAreaNegocio = nullptr;

namespace {

// Names passed to Formularios::form; when it returns no widget, the click does nothing.
const QString kVisao360 = QStringLiteral("frmVisaoAtividadesProjetoGeral");
const QString kEditorAtividade = QStringLiteral("frmEditarAtividade");
const QString kCopiado = QStringLiteral("Copiado para Área de Transferência");
// destacar gives this style to the chosen card's button only; every other option button gets
// kNormal.
const QString kDestaque = QStringLiteral("QPushButton { background: #51A1E3; color: white; text-align: left; "
                                         "padding-left: 8px; border: none; }");
const QString kNormal = QStringLiteral("QPushButton { background: white; color: #808080; text-align: left; "
                                       "padding-left: 8px; border: none; }");
// spbEstreitarClick compares the current width of the options column with kLarga to decide whether
// to narrow it to kEstreita or widen it back.
constexpr int kLarga = 260;
constexpr int kEstreita = 40;

using Coluna = GradeDataset::Coluna;
// Columns shared by several lists; each one names a dataset field and its grid heading.
const Coluna kArea{QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("ÁREAS DE NEGÓCIOS"), 60};
const Coluna kAtividade{QStringLiteral("TITULO_PROCESSO"), QStringLiteral("ATIVIDADE DE TRATAMENTO"), 60};
const Coluna kResponsavel{QStringLiteral("RESP_PROCESSO"), QStringLiteral("RESPONSÁVEL"), 40};
const Coluna kCriacao{QStringLiteral("DTACRI_PROCESSO"), QStringLiteral("CRIAÇÃO"), 0, Qt::AlignCenter};
const Coluna kCriticidade{QStringLiteral("RISCO_RPPROCESSO"), QStringLiteral("CRITICIDADE"), 0};
const Coluna kRisco{QStringLiteral("DESC_RP"), QStringLiteral("DESCRIÇÃO DO RISCO"), 60};

// One hidden list panel: its export list, the object names given to its panel and dataset, the
// card (0..6) it lies over, and its grid columns.
struct DefLista
{
    ListaExportacao tipo;
    const char *painel;
    const char *dataset;
    int cartao;
    QList<Coluna> colunas;
};

// Built on the first call and walked in order by criarListas. The five card-0 lists share card 0,
// and cards 1 and 2 get no list at all.
const QList<DefLista> &definicoes()
{
    static const QList<DefLista> d = {
        {ListaExportacao::Mapeamento,
         "pnlDetalhe5W2H",
         "qryDetalhe5W2H",
         0,
         {kArea,
          kAtividade,
          {QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("CLASSIFICAÇÃO"), 40},
          {QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("TIPO"), 40}}},
        {ListaExportacao::Papeis,
         "pnlAgentePapel",
         "qryPapelAgente",
         0,
         {kArea, kAtividade, kResponsavel, kCriacao}},
        {ListaExportacao::Terceiros,
         "pnlTer",
         "qryTER",
         0,
         {{QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("ORGANIZAÇÃO"), 40},
          kArea,
          kAtividade,
          kResponsavel,
          kCriacao}},
        {ListaExportacao::Principios,
         "pnlPT",
         "qryPT",
         0,
         {{QStringLiteral("DESC_PT"), QStringLiteral("PRINCÍPIOS"), 40},
          kArea,
          kAtividade,
          kResponsavel,
          kCriacao}},
        {ListaExportacao::Direitos,
         "pnlDT",
         "qryDT",
         0,
         {{QStringLiteral("DESC_DT"), QStringLiteral("DIREITOS DO TITULAR"), 40},
          kArea,
          kAtividade,
          kResponsavel,
          kCriacao}},
        {ListaExportacao::RiscosArea,
         "pnlRiscoArea",
         "qryRiscoArea",
         3,
         {kArea, kCriticidade, kRisco, kAtividade}},
        {ListaExportacao::RiscosAtividade,
         "pnlRiscoAtv",
         "qryRiscoAtv",
         4,
         {kArea, kCriticidade, kRisco, kAtividade}},
        {ListaExportacao::BasesLegais, "pnlVerBL", "qryListaAtvBL", 5, {kArea, kAtividade}},
        {ListaExportacao::Atividades,
         "pnlVerAtvArea",
         "qryListaAtvArea",
         6,
         {kArea,
          kAtividade,
          {QStringLiteral("DTAVAL_PROCESSO"), QStringLiteral("REVISAR EM"), 0, Qt::AlignCenter}}},
    };
    return d;
}

} // namespace

TfrmDashBoardAreaNegocio::TfrmDashBoardAreaNegocio(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmDashBoardAreaNegocio>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDashBoardAreaNegocio"));
    setAutoFillBackground(true); // it covers the business-area list
    // The order must match the card indices, because button i calls escolherOpcao(i) and destacar
    // highlights by the same index. The icons below are read by that index too, so both lists need
    // seven entries.
    opcoes = {ui->pnlDadosPessoais, ui->pnlPlanoAcao, ui->pnlRiscosMedios, ui->pnlRiscosMediosArea,
              ui->pnlRiscosTotais,  ui->pnlHipoteses, ui->pnlAtividades};
    const QList<QStyle::StandardPixmap> icones = {QStyle::SP_FileDialogDetailedView,
                                                  QStyle::SP_FileDialogListView,
                                                  QStyle::SP_MessageBoxWarning,
                                                  QStyle::SP_MessageBoxWarning,
                                                  QStyle::SP_MessageBoxCritical,
                                                  QStyle::SP_DialogApplyButton,
                                                  QStyle::SP_DirIcon};
    for (int i = 0; i < opcoes.size(); ++i) {
        opcoes.at(i)->setIcon(style()->standardIcon(icones.at(i)));
        opcoes.at(i)->setStyleSheet(kNormal);
        // i is captured by value, so each button keeps its own card number.
        connect(opcoes.at(i), &QPushButton::clicked, this, [this, i] { escolherOpcao(i); });
    }
    ui->pnlVisao360->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui->pnlVisao360->setStyleSheet(kNormal);
    ui->spbVoltar->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ui->spbVoltar->setStyleSheet(kNormal);
    connect(ui->pnlVisao360, &QPushButton::clicked, this, &TfrmDashBoardAreaNegocio::pnlVisao360Click);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDashBoardAreaNegocio::spbVoltarClick);
    connect(ui->spbEstreitar, &QToolButton::clicked, this, &TfrmDashBoardAreaNegocio::spbEstreitarClick);

    // The lists are built after the charts, and both before aoMostrar can run, since aoMostrar
    // hides list panels and enables spbAbrirROPA.
    criarGraficos();
    criarListas();
    m_instancia.registrar(frmDashBoardAreaNegocio, this);
}

TfrmDashBoardAreaNegocio::~TfrmDashBoardAreaNegocio() = default;

// ---------------------------------------------------------------- building

void TfrmDashBoardAreaNegocio::criarGraficos()
{
    const QList<QWidget *> cartoes = {ui->Card1, ui->Card2, ui->Card3, ui->Card4,
                                      ui->Card5, ui->Card6, ui->Card7};
    // The enum declares no explicit values, so 0..18 covers each chart exactly once. Each chart is
    // parented to the card CartaoDoGrafico assigns it.
    for (int i = 0; i < TOTAL_GRAFICOS_DASHBOARD; ++i) {
        const auto g = GraficoDashboard(i);
        QWidget *cartao = cartoes.at(CartaoDoGrafico(g));
        auto *grafico = new Grafico(cartao);
        // The names run cht0..cht18, following the enum value rather than the position on the
        // card.
        grafico->setObjectName(QStringLiteral("cht%1").arg(i));
        grafico->setBotaoCopiar(true);
        connect(grafico, &Grafico::copiado, this, [] { Dialogs::information(kCopiado); });
        // Only the category index is used; the clicked label is ignored.
        connect(grafico, &Grafico::clicadoEm, this,
                [this, g](int c, const QString &) { graficoClicado(g, c); });
        m_graficos.insert(i, grafico);
    }
    // Card 0: three rows; three charts in the top and middle rows, four in the bottom one.
    auto *lay0 = qobject_cast<QGridLayout *>(ui->Card1->layout());
    const QList<GraficoDashboard> c0 = GraficosDoCartao(0);
    // A 12-column grid: the first six charts take 4 columns each, so i=4 lands in row 1 at column
    // 4. Later charts take 3 columns in row 2, so i=7 lands at column 3.
    for (int i = 0; i < c0.size(); ++i) {
        if (i < 6)
            lay0->addWidget(grafico(c0.at(i)), i / 3, (i % 3) * 4, 1, 4);
        else
            lay0->addWidget(grafico(c0.at(i)), 2, (i - 6) * 3, 1, 3);
    }
    for (int r = 0; r < 3; ++r)
        lay0->setRowStretch(r, 1);
    // Equal column stretch lets the 4-wide and 3-wide cells share the card's width evenly.
    for (int col = 0; col < 12; ++col)
        lay0->setColumnStretch(col, 1);
    // Card 1: the plan pie and the totals on top, the statuses below.
    auto *lay1 = qobject_cast<QGridLayout *>(ui->Card2->layout());
    lay1->addWidget(grafico(GraficoDashboard::PlanoAcao), 0, 0);
    lay1->addWidget(grafico(GraficoDashboard::TotalAcoes), 0, 1);
    lay1->addWidget(grafico(GraficoDashboard::StatusAcoes), 1, 0, 1, 2);
    lay1->setRowStretch(0, 1);
    lay1->setRowStretch(1, 1);
    lay1->setColumnStretch(0, 1);
    lay1->setColumnStretch(1, 1);
    qobject_cast<QGridLayout *>(ui->Card3->layout())
        ->addWidget(grafico(GraficoDashboard::RiscosMedios), 0, 0);
    // The card widgets are numbered from one, so Card4 holds card 3.
    auto *lay3 = qobject_cast<QGridLayout *>(ui->Card4->layout());
    lay3->addWidget(grafico(GraficoDashboard::RiscosMediosArea), 0, 0);
    lay3->addWidget(grafico(GraficoDashboard::Exposicao), 0, 1);
    // The per-area means take three fifths of the width, the exposure pie two fifths.
    lay3->setColumnStretch(0, 3);
    lay3->setColumnStretch(1, 2);
    qobject_cast<QGridLayout *>(ui->Card5->layout())
        ->addWidget(grafico(GraficoDashboard::RiscosTotais), 0, 0);
    qobject_cast<QGridLayout *>(ui->Card6->layout())->addWidget(grafico(GraficoDashboard::BasesLegais), 0, 0);
    qobject_cast<QGridLayout *>(ui->Card7->layout())->addWidget(grafico(GraficoDashboard::Atividades), 0, 0);
    grafico(GraficoDashboard::Atividades)
        ->setToolTip(QStringLiteral("Clique no gráfico e no eixo desejado para mariores detalhes"));
}

void TfrmDashBoardAreaNegocio::criarListas()
{
    const QList<QWidget *> cartoes = {ui->Card1, ui->Card2, ui->Card3, ui->Card4,
                                      ui->Card5, ui->Card6, ui->Card7};
    for (const DefLista &d : definicoes()) {
        // The slot is chosen by the list type, so mostrarLista and exportar find this panel by the
        // same type.
        Lista &l = m_listas[int(d.tipo)];
        l.tipo = d.tipo;
        // The panel is a child of the card but is not put in the card's layout, so it floats above
        // the charts until hidden.
        l.painel = new QFrame(cartoes.at(d.cartao));
        l.painel->setObjectName(QString::fromLatin1(d.painel));
        l.painel->setFrameShape(QFrame::Box);
        l.painel->setAutoFillBackground(true);
        // This is only a starting geometry; mostrarLista recentres the panel at this same 871 by
        // 427 size each time it opens.
        l.painel->setGeometry(10, 10, 871, 427);
        auto *lay = new QVBoxLayout(l.painel);
        lay->setContentsMargins(1, 1, 1, 4);
        lay->setSpacing(2);
        auto *banda = new QFrame(l.painel);
        banda->setFixedHeight(30);
        banda->setStyleSheet(QStringLiteral("background: #1F3A5F; color: white; font-weight: bold;"));
        auto *layBanda = new QHBoxLayout(banda);
        layBanda->setContentsMargins(8, 0, 2, 0);
        l.titulo = new QLabel(banda);
        l.titulo->setObjectName(QStringLiteral("lblTitulo"));
        layBanda->addWidget(l.titulo, 1);
        // Only the activities list gets this button, so spbAbrirROPA is created exactly once.
        if (d.tipo == ListaExportacao::Atividades) {
            spbAbrirROPA = new QPushButton(QStringLiteral("Abrir ROPA"), banda);
            spbAbrirROPA->setObjectName(QStringLiteral("spbAbrirROPA"));
            spbAbrirROPA->setStyleSheet(QStringLiteral("background: white; color: black;"));
            connect(spbAbrirROPA, &QPushButton::clicked, this, &TfrmDashBoardAreaNegocio::spbAbrirROPAClick);
            layBanda->addWidget(spbAbrirROPA);
        }
        l.exportar = new QToolButton(banda);
        l.exportar->setObjectName(QStringLiteral("spbExportar"));
        l.exportar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        l.exportar->setToolTip(QStringLiteral("Exportar tabela para o excel"));
        l.exportar->setAutoRaise(true);
        // The type is captured by value, so each export button exports its own list.
        connect(l.exportar, &QToolButton::clicked, this, [this, t = d.tipo] { exportar(t); });
        layBanda->addWidget(l.exportar);
        lay->addWidget(banda);

        l.grade = new QTableView(l.painel);
        l.grade->setObjectName(QStringLiteral("dbgLista"));
        l.grade->verticalHeader()->hide();
        l.grade->horizontalHeader()->setStretchLastSection(true);
        // Each list has its own dataset, so opening one list leaves the rows of the others as they
        // were.
        l.ds = Servicos::novoDataset(this);
        l.ds->setObjectName(QString::fromLatin1(d.dataset));
        auto *link = new GradeDataset(l.grade, l.ds);
        link->setColunas(d.colunas);
        lay->addWidget(l.grade, 1);
        // A double click shows the detail text only in the principles and rights lists, which
        // carry a detail field.
        if (d.tipo == ListaExportacao::Principios || d.tipo == ListaExportacao::Direitos)
            connect(l.grade, &QTableView::doubleClicked, this, [this, t = d.tipo] { detalheAvaliacao(t); });
        if (d.tipo == ListaExportacao::Atividades) {
            // The rows whose review is due (today or before) in light red,
            // the background when selected.
            const QColor cor(QStringLiteral("#FF8080"));
            link->modelo()->addColorRule(
                {.field = QStringLiteral("DTAVAL_PROCESSO"),
                 .when = [](const QVariant &v) { return RevisaoVencida(v, Clock::today()); },
                 .foreground = cor,
                 .selectedBackground = cor});
            // The access code of the activity's business area.
            pnlSenhaROPA = new QFrame(l.painel);
            pnlSenhaROPA->setObjectName(QStringLiteral("pnlSenhaROPA"));
            auto *laySenha = new QHBoxLayout(pnlSenhaROPA);
            laySenha->setContentsMargins(4, 0, 4, 0);
            laySenha->addWidget(new QLabel(TextosAreas::TITULO_SENHA, pnlSenhaROPA));
            edtSenhaROPA = new QLineEdit(pnlSenhaROPA);
            edtSenhaROPA->setObjectName(QStringLiteral("edtSenhaROPA"));
            edtSenhaROPA->setEchoMode(QLineEdit::Password);
            laySenha->addWidget(edtSenhaROPA, 1);
            auto *entrar = new QPushButton(QStringLiteral("ENTRAR"), pnlSenhaROPA);
            entrar->setObjectName(QStringLiteral("spbEntrarROPA"));
            auto *sair = new QPushButton(QStringLiteral("Sair"), pnlSenhaROPA);
            sair->setObjectName(QStringLiteral("spbSairROPA"));
            laySenha->addWidget(entrar);
            laySenha->addWidget(sair);
            connect(entrar, &QPushButton::clicked, this, &TfrmDashBoardAreaNegocio::spbEntrarROPAClick);
            connect(edtSenhaROPA, &QLineEdit::returnPressed, this,
                    &TfrmDashBoardAreaNegocio::spbEntrarROPAClick);
            // Clearing m_atividadeROPA makes a later Enter or ENTRAR press do nothing until "Abrir
            // ROPA" is clicked again.
            connect(sair, &QPushButton::clicked, this, [this] {
                pnlSenhaROPA->hide();
                edtSenhaROPA->clear();
                m_atividadeROPA = 0;
            });
            // It stays hidden until spbAbrirROPAClick finds an area that requires a code.
            pnlSenhaROPA->hide();
            lay->addWidget(pnlSenhaROPA);
        }
        l.voltar = new QPushButton(QStringLiteral("Voltar"), l.painel);
        l.voltar->setObjectName(QStringLiteral("spbVoltarLista"));
        // Going back only hides the panel; its dataset stays open with its rows.
        connect(l.voltar, &QPushButton::clicked, l.painel, &QWidget::hide);
        auto *layVoltar = new QHBoxLayout;
        layVoltar->addStretch(1);
        layVoltar->addWidget(l.voltar);
        lay->addLayout(layVoltar);
        l.painel->hide();
    }
}

// ---------------------------------------------------------------- options

const GraficoLido &TfrmDashBoardAreaNegocio::lido(GraficoDashboard g) const
{
    // A chart not yet read gets this empty result, with ok true and no keys.
    static const GraficoLido vazio;
    const auto it = m_lidos.constFind(int(g));
    return it == m_lidos.cend() ? vazio : *it;
}

int TfrmDashBoardAreaNegocio::cartaoAtual() const
{
    // The page index of crdVisao, which escolherOpcao sets to the card number.
    return ui->crdVisao->currentIndex();
}

ContextoDashboard TfrmDashBoardAreaNegocio::contexto() const
{
    // Read afresh on each call, so a change of controller or functional area takes effect at the
    // next read or click.
    return {nID_Controlador, InventarioAtual::instancia().areaFuncional()};
}

void TfrmDashBoardAreaNegocio::aoMostrar()
{
    // Only the card-0 lists are hidden here; the lists of the other cards are hidden when their
    // card is chosen.
    for (ListaExportacao t :
         {ListaExportacao::Mapeamento, ListaExportacao::Papeis, ListaExportacao::Terceiros,
          ListaExportacao::Principios, ListaExportacao::Direitos})
        lista(t).painel->hide();
    // The click handler checks the same module right again before acting.
    spbAbrirROPA->setEnabled(DireitoModulo(QStringLiteral("MOD2_USU")));
    escolherOpcao(0);
}

void TfrmDashBoardAreaNegocio::destacar(int cartao)
{
    for (int i = 0; i < opcoes.size(); ++i)
        opcoes.at(i)->setStyleSheet(i == cartao ? kDestaque : kNormal);
}

void TfrmDashBoardAreaNegocio::escolherOpcao(int cartao)
{
    // Out-of-range indices are ignored, so no style or page changes.
    if (cartao < 0 || cartao >= opcoes.size())
        return;
    destacar(cartao);
    // At most one list is hidden per card here; cards 1 and 2 have no list panel.
    static const QHash<int, ListaExportacao> ocultas = {{0, ListaExportacao::Mapeamento},
                                                        {3, ListaExportacao::RiscosArea},
                                                        {4, ListaExportacao::RiscosAtividade},
                                                        {5, ListaExportacao::BasesLegais},
                                                        {6, ListaExportacao::Atividades}};
    if (ocultas.contains(cartao))
        lista(ocultas.value(cartao)).painel->hide();
    // The charts are filled before the page is shown.
    preencherCartao(cartao);
    ui->crdVisao->setCurrentIndex(cartao);
}

void TfrmDashBoardAreaNegocio::preencherCartao(int cartao)
{
    Connection *c = Servicos::conexao();
    // Without a connection, nothing is read and the charts keep their previous data.
    if (!c)
        return;
    const ContextoDashboard ctx = contexto();
    for (GraficoDashboard g : GraficosDoCartao(cartao)) {
        const GraficoLido lido = LerGraficoDashboard(*c, g, ctx);
        // The loop stops at the first failure. Charts already updated in this pass keep their new
        // data, while the failing chart and the ones after it keep both their old data and their
        // old m_lidos entries.
        if (!lido.ok) {
            // The card stays as it was.
            Dialogs::error(lido.erro);
            return;
        }
        // Keeping the read lets a later click find its rows by the keys its categories were
        // counted under, so each list matches the chart as drawn.
        m_lidos.insert(int(g), lido);
        grafico(g)->setDados(lido.dados);
    }
}

void TfrmDashBoardAreaNegocio::spbEstreitarClick()
{
    // The 360 button is narrowed along with the options, and m_legendas stores texts in this same
    // order so that a restore pairs each button with its own text.
    QList<QPushButton *> botoes = opcoes;
    botoes << ui->pnlVisao360;
    if (ui->pnlOpcoes->width() >= kLarga) {
        m_legendas.clear();
        for (QPushButton *b : std::as_const(botoes)) {
            m_legendas << b->text();
            b->setText(QString());
        }
        ui->lblOpcoes->hide();
        ui->pnlOpcoes->setFixedWidth(kEstreita);
        ui->spbEstreitar->setText(QStringLiteral(">>"));
    } else {
        // Bounded by both sizes, so a widen with no saved texts leaves the buttons as they are.
        for (int i = 0; i < botoes.size() && i < m_legendas.size(); ++i)
            botoes.at(i)->setText(m_legendas.at(i));
        ui->lblOpcoes->show();
        ui->pnlOpcoes->setFixedWidth(kLarga);
        ui->spbEstreitar->setText(QStringLiteral("<<"));
    }
    for (QLabel *dica : {ui->lblDica, ui->lblDica1, ui->lblDica2})
        dica->setVisible(ui->pnlOpcoes->width() >= kLarga);
}

void TfrmDashBoardAreaNegocio::pnlVisao360Click()
{
    // The 360 view is shown and brought forward only when the form lookup returns a widget.
    if (QWidget *visao = Formularios::form(kVisao360)) {
        visao->show();
        visao->raise();
    }
}

void TfrmDashBoardAreaNegocio::spbVoltarClick()
{
    close();
}

// ---------------------------------------------------------------- lists

void TfrmDashBoardAreaNegocio::graficoClicado(GraficoDashboard g, int categoria)
{
    // Charts whose clicks open nothing return no request, and the click is ignored.
    const std::optional<PedidoLista> pedido = ListaDoGrafico(g, lido(g), categoria, contexto());
    if (!pedido)
        return;
    // The card-0 lists share one card, so the others are hidden and at most one of them is visible
    // at a time.
    if (CartaoDoGrafico(g) == 0)
        for (ListaExportacao t :
             {ListaExportacao::Mapeamento, ListaExportacao::Papeis, ListaExportacao::Terceiros,
              ListaExportacao::Principios, ListaExportacao::Direitos})
            if (t != pedido->lista)
                lista(t).painel->hide();
    if (pedido->lista == ListaExportacao::Atividades) {
        // The CHAVE parameter is kept as the business area whose access code "Abrir ROPA" checks.
        // Any pending code entry is dropped because it belonged to the previous list.
        m_areaAtividades = pedido->parametros.value(QStringLiteral("CHAVE")).toInt();
        pnlSenhaROPA->hide();
        m_atividadeROPA = 0;
    }
    mostrarLista(pedido->lista, *pedido);
}

void TfrmDashBoardAreaNegocio::mostrarLista(ListaExportacao tipo, const PedidoLista &pedido)
{
    Lista &l = lista(tipo);
    l.titulo->setText(pedido.titulo);
    // When opening fails, the error is shown but the panel still appears, with its new title.
    if (!AbrirListaDashboard(*l.ds, pedido))
        Dialogs::error(l.ds->lastError());
    // Centred over its card, inside it when the card is smaller.
    QWidget *cartao = l.painel->parentWidget();
    // A 1000 by 500 card gives x=64, y=36 and a full 871 by 427 panel. A 600 by 400 card gives
    // x=0, y=0 and a panel shrunk to 600 by 400.
    const int x = std::max(0, (cartao->width() - 871) / 2);
    const int y = std::max(0, (cartao->height() - 427) / 2);
    l.painel->setGeometry(x, y, std::min(871, cartao->width()), std::min(427, cartao->height()));
    l.painel->show();
    l.painel->raise();
}

void TfrmDashBoardAreaNegocio::exportar(ListaExportacao tipo)
{
    Lista &l = lista(tipo);
    // The export title is the panel's current title band text, so it names the clicked category.
    const IdentificacaoExportacao id{l.titulo->text(), Inventario::rotuloAgente(), Clock::today(),
                                     Sessao::nomeUsuario()};
    ExportarLista(tipo, *l.ds, id);
}

void TfrmDashBoardAreaNegocio::detalheAvaliacao(ListaExportacao tipo)
{
    Dataset *ds = lista(tipo).ds;
    // With no open dataset or no current row, nothing is shown.
    if (!ds->isActive() || ds->recNo() < 0)
        return;
    const bool pt = tipo == ListaExportacao::Principios;
    // The selected row's principle or right, then its detail text on the next line.
    Dialogs::information(
        ds->value(pt ? QStringLiteral("DESC_PT") : QStringLiteral("DESC_DT")).toString() + QLatin1Char('\n') +
        TextoCampo(ds->value(pt ? QStringLiteral("DET_PTPROCESSO") : QStringLiteral("DET_DTPROCESSO"))));
}

// ---------------------------------------------------------------- "Abrir ROPA"

void TfrmDashBoardAreaNegocio::spbAbrirROPAClick()
{
    Dataset *ds = lista(ListaExportacao::Atividades).ds;
    // The right is checked again even though aoMostrar already sets the button's enabled state
    // from it.
    if (!DireitoModulo(QStringLiteral("MOD2_USU")))
        return;
    if (!ds->isActive() || ds->recNo() < 0) {
        Dialogs::information(TextosAtividades::SEM_ATIVIDADE);
        return;
    }
    const int id = ds->value(QStringLiteral("ID_PROCESSO")).toInt();
    // Areas that require no code open the activity at once.
    if (!AreaPedeCodigo(*Servicos::conexao(), m_areaAtividades)) {
        abrirAtividade(id);
        return;
    }
    // The id is remembered here, so ENTRAR opens this row even if the selection changes while the
    // code is typed.
    m_atividadeROPA = id;
    edtSenhaROPA->clear();
    pnlSenhaROPA->show();
    edtSenhaROPA->setFocus();
}

void TfrmDashBoardAreaNegocio::spbEntrarROPAClick()
{
    // Ignores an Enter press when the code panel is hidden or no activity is pending.
    if (!pnlSenhaROPA->isVisible() || m_atividadeROPA <= 0)
        return;
    switch (ConferirCodigoAcesso(*Servicos::conexao(), m_areaAtividades, edtSenhaROPA->text())) {
    case EntradaArea::Liberada:
        break;
    // A wrong code keeps the panel open with the activity still pending, so the user can retry.
    case EntradaArea::CodigoInvalido:
        Dialogs::information(TextosAreas::SENHA_INVALIDA);
        edtSenhaROPA->setFocus();
        return;
    // A blocked or unavailable check drops the pending activity, and it is not opened.
    case EntradaArea::Bloqueada:
        Dialogs::warning(TextosAreas::SENHA_BLOQUEADA);
        pnlSenhaROPA->hide();
        m_atividadeROPA = 0;
        return;
    case EntradaArea::Indisponivel:
        Dialogs::error(TextosAreas::SENHA_NAO_ABRE);
        pnlSenhaROPA->hide();
        m_atividadeROPA = 0;
        return;
    }
    // The id is copied before the pending state is reset, because abrirAtividade needs it after
    // the reset.
    const int id = m_atividadeROPA;
    pnlSenhaROPA->hide();
    edtSenhaROPA->clear();
    m_atividadeROPA = 0;
    abrirAtividade(id);
}

void TfrmDashBoardAreaNegocio::abrirAtividade(int idProcesso)
{
    DadosAtividade &dados = DadosAtividade::instancia();
    // The activity is loaded into the shared DadosAtividade first; the editor form is shown only
    // after that load succeeds.
    if (!dados.AbrirAtividade(idProcesso)) {
        Dialogs::error(TextosAtividades::ERRO_ABRIR_ATIVIDADE + dados.lastError());
        return;
    }
    if (QWidget *editor = Formularios::form(kEditorAtividade)) {
        editor->show();
        editor->raise();
    }
}
