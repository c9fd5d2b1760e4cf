/*
 * The request dashboard window. It is a stack of cards: monthly totals, a pie by category, monthly
 * figures for one category, a pie by right, and monthly figures for one right. preencher draws the
 * current card from the PainelSolicitacoes reads for m_ano. aoMostrar loads the years, categories
 * and rights and then opens the totals card. Clicking a slice of the category pie opens a detail
 * panel of that category's mappings through qryDetalhe5W2H, using m_chavesPizza, the ids kept from
 * the last pie drawn.
 */
#include "uDashBoardDSAR.h"
#include "ui_uDashBoardDSAR.h"

#include "Clock.h"
#include "Connection.h"
#include "ConsultasSolicitacao.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Grafico.h"
#include "Servicos.h"
#include "uFuncaoGrid.h"
#include "uFuncoes.h"

#include <QListWidget>

TfrmDashBoardDSAR *frmDashBoardDSAR = nullptr;

namespace {

const QString COPIADO_PAINEL = QStringLiteral("Copiado para Área de Transferência");
const QString ERRO_PAINEL = QStringLiteral("Erro ao abrir o Dashboard das Requisições: ");

} // namespace

TfrmDashBoardDSAR::TfrmDashBoardDSAR(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmDashBoardDSAR>())
{
    ui->setupUi(this);
    setAutoFillBackground(true);
    // The detail dataset gets its SQL once; fatiaClicada only changes the parameters and reopens
    // it.
    qryDetalhe5W2H = Servicos::novoDataset(this);
    qryDetalhe5W2H->setSql(SqlDetalheCategoria());
    m_gradeDetalhe = new GradeDataset(ui->dbgDetalhe, qryDetalhe5W2H);
    m_gradeDetalhe->setColunas(
        {{QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("ÁREAS DE NEGÓCIOS"), 120},
         {QStringLiteral("TITULO_PROCESSO"), QStringLiteral("ATIVIDADE DE TRATAMENTO"), 160},
         {QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("CLASSIFICAÇÃO"), 110},
         {QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("TIPO"), 110}});
    // Every Grafico on the form gets the copy button and the same notice once it has copied.
    for (Grafico *g : findChildren<Grafico *>()) {
        g->setBotaoCopiar(true);
        connect(g, &Grafico::copiado, this, [] { Dialogs::information(COPIADO_PAINEL); });
    }
    // The slice index is turned into a category id by fatiaClicada through m_chavesPizza.
    connect(ui->chtPizzaTitular, &Grafico::clicadoEm, this, [this](int fatia) { fatiaClicada(fatia); });
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->spbVoltarDetalhe, &QPushButton::clicked, ui->pnlDetalhe, &QWidget::hide);
    // mostrarCartao uses each Cartao value directly as the page index of stkCartoes, so these
    // values must follow the order of the stack's pages.
    const std::pair<QPushButton *, Cartao> botoes[] = {{ui->spbTotais, Totais},
                                                       {ui->spbTitular, PorTitular},
                                                       {ui->spbTitularMes, MensalTitular},
                                                       {ui->spbSolicitacao, PorSolicitacao},
                                                       {ui->spbSolicitacaoMes, MensalSolicitacao}};
    for (const auto &[botao, cartao] : botoes)
        connect(botao, &QPushButton::clicked, this, [this, c = cartao] { mostrarCartao(c); });
    // activated fires only on a user's choice, so clearing and refilling the combo in aoMostrar
    // does not trigger a redraw.
    connect(ui->cbxAno, &QComboBox::activated, this, &TfrmDashBoardDSAR::escolherAno);
    connect(ui->lstCategoria, &QListWidget::currentRowChanged, this, &TfrmDashBoardDSAR::escolherCategoria);
    connect(ui->lstDireito, &QListWidget::currentRowChanged, this, &TfrmDashBoardDSAR::escolherDireito);
    ui->pnlDetalhe->hide();
    setDatasets({qryDetalhe5W2H});
    setGradeAjustada(ui->dbgDetalhe);
    m_instancia.registrar(frmDashBoardDSAR, this);
}

TfrmDashBoardDSAR::~TfrmDashBoardDSAR() = default;

Grafico *TfrmDashBoardDSAR::grafico(const char *nome) const
{
    return findChild<Grafico *>(QString::fromLatin1(nome));
}

int TfrmDashBoardDSAR::cartaoAtual() const
{
    return ui->stkCartoes->currentIndex();
}

FiltroPainel TfrmDashBoardDSAR::filtro() const
{
    // Category and right are 0 here; preencher fills in one of them for the monthly cards.
    return FiltroPainel{nID_Controlador, m_ano, 0, 0};
}

void TfrmDashBoardDSAR::aoMostrar()
{
    ui->pnlDetalhe->hide();
    QString erro;
    const QList<int> anos = AnosPainel(*Servicos::conexao(), nID_Controlador, &erro);
    ui->cbxAno->clear();
    for (int a : anos)
        ui->cbxAno->addItem(QString::number(a));
    // without requests the charts are those of the current year, empty
    m_ano = anos.isEmpty() ? Clock::today().year() : anos.constFirst();
    // With no years, index -1 leaves the combo blank while m_ano is still the current year.
    ui->cbxAno->setCurrentIndex(anos.isEmpty() ? -1 : 0);
    if (!erro.isEmpty())
        Dialogs::error(ERRO_PAINEL + erro);
    // The lists are loaded before mostrarCartao, so the monthly cards find their selected rows
    // already set when preencher runs.
    abrirCategorias();
    abrirDireitos();
    mostrarCartao(Totais);
}

void TfrmDashBoardDSAR::abrirCategorias()
{
    QString erro;
    m_categorias = CategoriasPainel(*Servicos::conexao(), nID_Controlador, &erro);
    // Blocking the list's signals keeps clear and addItem from calling escolherCategoria, which
    // would overwrite m_categoria and redraw. The row is then set explicitly: the first row, or -1
    // when the list is empty.
    const QSignalBlocker bloqueio(ui->lstCategoria);
    ui->lstCategoria->clear();
    for (const ItemPainel &i : std::as_const(m_categorias))
        ui->lstCategoria->addItem(i.descricao);
    m_categoria = m_categorias.isEmpty() ? -1 : 0;
    ui->lstCategoria->setCurrentRow(m_categoria);
}

void TfrmDashBoardDSAR::abrirDireitos()
{
    // the rights of the tenant, as the request manager lists them
    m_direitos.clear();
    // The rows are read by the names ID_DT and DESC_DT from Solicitacao::SqlDireitos, with the
    // tenant as the ID_LICENCIADO parameter.
    Servicos::conexao()->forEachRow(
        Solicitacao::SqlDireitos(), {{QStringLiteral("ID_LICENCIADO"), nID_Licenciado}},
        [this](const SqlRow &row) {
            m_direitos << ItemPainel{row.value(QStringLiteral("ID_DT")).toInt(),
                                     row.value(QStringLiteral("DESC_DT")).toString()};
            return true;
        });
    const QSignalBlocker bloqueio(ui->lstDireito);
    ui->lstDireito->clear();
    for (const ItemPainel &i : std::as_const(m_direitos))
        ui->lstDireito->addItem(i.descricao);
    m_direito = m_direitos.isEmpty() ? -1 : 0;
    ui->lstDireito->setCurrentRow(m_direito);
}

void TfrmDashBoardDSAR::mostrarCartao(int cartao)
{
    // Opening the monthly category card reloads the categories from the database, while opening
    // the monthly right card only resets the selection to the first right. In both cases the first
    // item is the one drawn.
    if (cartao == MensalTitular)
        abrirCategorias();
    else if (cartao == MensalSolicitacao) {
        const QSignalBlocker bloqueio(ui->lstDireito);
        m_direito = m_direitos.isEmpty() ? -1 : 0;
        ui->lstDireito->setCurrentRow(m_direito);
    }
    // The page is changed before preencher, because preencher decides what to draw from
    // cartaoAtual().
    ui->stkCartoes->setCurrentIndex(cartao);
    preencher();
}

void TfrmDashBoardDSAR::escolherAno(int indice)
{
    // The year is taken from the text of the chosen item, since the combo holds only the year
    // numbers.
    m_ano = ui->cbxAno->itemText(indice).toInt();
    preencher();
}

void TfrmDashBoardDSAR::escolherCategoria(int linha)
{
    m_categoria = linha;
    // The row is always stored, but the charts are redrawn only when the monthly category card is
    // the one showing.
    if (cartaoAtual() == MensalTitular)
        preencher();
}

void TfrmDashBoardDSAR::escolherDireito(int linha)
{
    m_direito = linha;
    if (cartaoAtual() == MensalSolicitacao)
        preencher();
}

void TfrmDashBoardDSAR::desenhar(Grafico *g, const PainelLido &lido, const QString &titulo)
{
    // The title is set on a copy, so the PainelLido passed in stays unchanged.
    GraficoDados d = lido.dados;
    d.titulo = titulo;
    g->setDados(d);
}

void TfrmDashBoardDSAR::preencher()
{
    Connection &c = *Servicos::conexao();
    FiltroPainel f = filtro();
    QString erro;
    // Only the first error is kept, so a card whose two charts both fail still shows a single
    // message after the switch.
    auto desenharLido = [&](Grafico *g, const PainelLido &lido, const QString &titulo) {
        if (!lido.ok && erro.isEmpty())
            erro = lido.erro;
        desenhar(g, lido, titulo);
    };
    switch (cartaoAtual()) {
    case Totais:
        desenharLido(ui->chtTotais, TotaisMensais(c, f), TitulosPainel::totais(m_ano));
        desenharLido(ui->chtPrazo, PrazoMedioMensal(c, f), TitulosPainel::prazoMedio(m_ano));
        break;
    case PorTitular: {
        const PainelLido pizza = TotaisPorCategoria(c, f);
        // The ids from this read are stored, so fatiaClicada maps slice indexes of the chart that
        // was just drawn.
        m_chavesPizza = pizza.chaves;
        desenharLido(ui->chtPizzaTitular, pizza, TitulosPainel::pizzaCategoria(m_ano));
        break;
    }
    case MensalTitular:
    case MensalSolicitacao: {
        // one category or one right per month; none chosen: the charts stay empty
        const bool titular = cartaoAtual() == MensalTitular;
        const QList<ItemPainel> &itens = titular ? m_categorias : m_direitos;
        const int linha = titular ? m_categoria : m_direito;
        const bool escolhido = linha >= 0 && linha < itens.size();
        const QString nome = escolhido ? itens.at(linha).descricao : QString();
        (titular ? f.categoria : f.direito) = escolhido ? itens.at(linha).id : -1;
        Grafico *totais = titular ? ui->chtTotaisTitular : ui->chtTotaisDireito;
        Grafico *prazo = titular ? ui->chtPrazoTitular : ui->chtPrazoDireito;
        const QString titulo =
            titular ? TitulosPainel::totaisCategoria(nome, m_ano) : TitulosPainel::totaisDireito(nome, m_ano);
        desenharLido(totais, escolhido ? TotaisMensais(c, f) : PainelLido{}, titulo);
        desenharLido(prazo, escolhido ? PrazoMedioMensal(c, f) : PainelLido{},
                     TitulosPainel::prazoMedio(m_ano));
        break;
    }
    case PorSolicitacao:
        desenharLido(ui->chtPizzaDireito, TotaisPorDireito(c, f), TitulosPainel::pizzaDireito(m_ano));
        break;
    default:
        break;
    }
    if (!erro.isEmpty())
        Dialogs::error(ERRO_PAINEL + erro);
}

void TfrmDashBoardDSAR::fatiaClicada(int fatia)
{
    // A slice index outside the ids stored by the last pie draw is ignored.
    if (fatia < 0 || fatia >= m_chavesPizza.size())
        return;
    // The caption is the slice's own label from the chart, the same index as its key.
    ui->lblDetalhe->setText(ui->chtPizzaTitular->dados().categorias.value(fatia));
    // The dataset is closed before its parameters change, and then reopened with the chosen
    // controller and category.
    qryDetalhe5W2H->close();
    qryDetalhe5W2H->setParam(QStringLiteral("CONTROLADOR"), nID_Controlador);
    qryDetalhe5W2H->setParam(QStringLiteral("CATEGORIA"), m_chavesPizza.at(fatia));
    // The panel is shown before the open, so it stays visible with an empty grid when the open
    // fails and the error is shown.
    ui->pnlDetalhe->show();
    if (!qryDetalhe5W2H->open()) {
        Dialogs::error(ERRO_PAINEL + qryDetalhe5W2H->lastError());
        return;
    }
    // The grid columns are sized only after a successful open.
    AutoSizeDBGrid(ui->dbgDetalhe);
}
