/*
 * Builds and fills the results dashboard in three modes: a single diagnostic run, the overview of
 * every run, and due diligence. The constructor calls montar once to build the widget tree. Each
 * time the screen is shown, aoMostrar resets the maturity text and both pictures, selects card 0
 * and calls preencher. preencher loads a FonteResultados through carregarFonte, turns it into
 * m_painel with CalcularPainel, and pushes that into the charts, gauges, grids and the two
 * QuadroImagem panels. In due-diligence mode the navigation, the plan summary and cards 1 and 2
 * are never created, so every step that touches them is guarded by the same `completo` test montar
 * used.
 */
#include "uVisaoCenarioDiagnostico.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Clock.h"
#include "Connection.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Grafico.h"
#include "GraficosResultados.h"
#include "Medidor.h"
#include "Paletas.h"
#include "Radar.h"
#include "Servicos.h"

// These are handed to the InstanciaUnica registrar calls in the constructors below. The protected
// constructor registers nothing, so each public class registers only its own pointer.
TfrmVisaoCenarioDiagnostico *frmVisaoCenarioDiagnostico = nullptr;
TfrmVisaoGeralDiagnostico *frmVisaoGeralDiagnostico = nullptr;

namespace {

// Serves as both the tooltip and the accessible name of the QuadroImagem copy button.
const QString TEXTO_COPIAR_IMAGEM = QStringLiteral("Copiar para a área de transferência");

// Creates a chart owned by `pai`, with its copy button on, and shows the same information dialog
// each time the chart reports a copy.
Grafico *novoGraficoVisao(QWidget *pai, const char *nome)
{
    auto *g = new Grafico(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setBotaoCopiar(true);
    QObject::connect(g, &Grafico::copiado,
                     [] { Dialogs::information(QStringLiteral("Copiado para Área de Transferência")); });
    return g;
}

// Makes a read-only grid with no selection and no row numbers. The last section does not stretch
// because preencherGradeVisao picks the one stretched column itself.
QTableWidget *novaGradeVisao(QWidget *pai, const char *nome)
{
    auto *t = new QTableWidget(pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(false);
    return t;
}

// Rebuilds the grid from scratch, because clear drops both the items and the header labels. Each
// cell in a column listed in colunasClasse gets the background Paletas returns for its text, and
// keeps the default when that colour is invalid. Column colunaLarga takes the spare width and the
// others fit their contents.
void preencherGradeVisao(QTableWidget *t, const QStringList &cabecalhos, const QList<QStringList> &linhas,
                         const QList<int> &colunasClasse, int colunaLarga)
{
    t->clear();
    t->setColumnCount(int(cabecalhos.size()));
    t->setHorizontalHeaderLabels(cabecalhos);
    t->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas.at(r).size(); ++c) {
            auto *item = new QTableWidgetItem(linhas.at(r).at(c));
            if (colunasClasse.contains(c)) {
                const QColor cor = Paletas::corClasseRisco(linhas.at(r).at(c));
                if (cor.isValid())
                    item->setBackground(cor);
            }
            t->setItem(r, c, item);
        }
    for (int c = 0; c < t->columnCount(); ++c)
        t->horizontalHeader()->setSectionResizeMode(c, c == colunaLarga ? QHeaderView::Stretch
                                                                        : QHeaderView::ResizeToContents);
}

} // namespace

// ---------------------------------------------------------------- QuadroImagem

QuadroImagem::QuadroImagem(QWidget *parent) : QWidget(parent)
{
    // Paints the letterbox around a scaled picture white instead of the parent's colour.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    m_copiar = NovoBotaoCopiar(this);
    m_copiar->setToolTip(TEXTO_COPIAR_IMAGEM);
    m_copiar->setAccessibleName(TEXTO_COPIAR_IMAGEM);
    // The copy does nothing without a picture. It copies all of m_imagem, not just the part set by
    // m_mostrada.
    connect(m_copiar, &QToolButton::clicked, this, [this] {
        if (m_imagem.isNull())
            return;
        QApplication::clipboard()->setImage(m_imagem);
        emit copiado();
    });
}

// Drops any drawing function, so a resize no longer redraws this picture. The shown part is
// clipped to the picture, so {0,0,500,300} on a 400x400 image becomes {0,0,400,300}. An empty or
// non-overlapping part leaves m_mostrada empty, which means the whole picture is shown.
void QuadroImagem::setImagem(const QImage &imagem, const QRect &mostrada)
{
    m_desenho = nullptr;
    m_imagem = imagem;
    m_mostrada = mostrada.intersected(imagem.rect());
    update();
}

// Clears any shown part and draws at once at the current size. While the box has an empty size
// (not yet laid out), the picture stays null until resizeEvent draws it.
void QuadroImagem::setDesenho(std::function<QImage(const QSize &)> desenho)
{
    m_desenho = std::move(desenho);
    m_mostrada = {};
    m_imagem = m_desenho && !size().isEmpty() ? m_desenho(size()) : QImage();
    update();
}

// Scales the source part to fit the box with its ratio kept, then centres it. A 400x300 source in
// a 200x200 box gives 200x150 placed at (0,25).
QRect QuadroImagem::areaDesenhada() const
{
    if (m_imagem.isNull())
        return {};
    const QRect origem = m_mostrada.isEmpty() ? m_imagem.rect() : m_mostrada;
    const QSize s = origem.size().scaled(size(), Qt::KeepAspectRatio);
    return {QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s};
}

void QuadroImagem::paintEvent(QPaintEvent *)
{
    if (m_imagem.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Uses the same source rectangle as areaDesenhada, so the painted area and the reported area
    // always match.
    p.drawImage(areaDesenhada(), m_imagem, m_mostrada.isEmpty() ? m_imagem.rect() : m_mostrada);
}

void QuadroImagem::resizeEvent(QResizeEvent *)
{
    // Keeps the copy button 2 pixels from the bottom-left corner at every size.
    m_copiar->move(2, height() - m_copiar->sizeHint().height() - 2);
    // Only a box set through setDesenho is redrawn. A fixed picture from setImagem is just
    // rescaled in paintEvent.
    if (m_desenho && !size().isEmpty())
        m_imagem = m_desenho(size());
}

// ---------------------------------------------------------------- the screen

TfrmVisaoCenarioDiagnostico::TfrmVisaoCenarioDiagnostico(QWidget *parent)
    : TfrmVisaoCenarioDiagnostico(VisaoResultados::Cenario, parent)
{
    // Only the single-run screen registers here. The due-diligence screen goes through the
    // protected constructor and registers nothing of its own.
    m_instancia.registrar(frmVisaoCenarioDiagnostico, this);
}

TfrmVisaoCenarioDiagnostico::TfrmVisaoCenarioDiagnostico(VisaoResultados modo, QWidget *parent)
    : FormDocado(parent), m_modo(modo)
{
    // The object name depends on the mode, so each variant of the screen has a distinct name.
    setObjectName(modo == VisaoResultados::Geral        ? QStringLiteral("frmVisaoGeralDiagnostico")
                  : modo == VisaoResultados::Diligencia ? QStringLiteral("frmVisaoCenarioDiligence")
                                                        : QStringLiteral("frmVisaoCenarioDiagnostico"));
    setAutoFillBackground(true);
    montar();
}

TfrmVisaoGeralDiagnostico::TfrmVisaoGeralDiagnostico(QWidget *parent)
    : TfrmVisaoCenarioDiagnostico(VisaoResultados::Geral, parent)
{
    m_instanciaGeral.registrar(frmVisaoGeralDiagnostico, this);
}

void TfrmVisaoCenarioDiagnostico::montar()
{
    // The same two flags are recomputed in preencher and preencherGrades; they must stay in step
    // with what montar builds.
    const bool geral = m_modo == VisaoResultados::Geral;
    const bool completo = m_modo != VisaoResultados::Diligencia;
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->setSpacing(4);

    auto *barra = new QHBoxLayout;
    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);
    barra->addWidget(lblTitulo, 1);
    lblResponsavel = new QLabel(this);
    lblResponsavel->setObjectName(QStringLiteral("lblResponsavel"));
    // The overview covers many runs, so it has no single person responsible.
    lblResponsavel->setVisible(!geral);
    barra->addWidget(lblResponsavel);
    raiz->addLayout(barra);

    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // left column, 260 pixels
    auto *esquerda = new QWidget(this);
    esquerda->setFixedWidth(260);
    auto *col = new QVBoxLayout(esquerda);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(3);
    const QStringList nomes{QStringLiteral("Visão da Maturidade"),
                            QStringLiteral("Mapa de Calor de não Conformidade"),
                            QStringLiteral("Resumo do Plano de Ação")};
    // The `completo` test in the loop condition means due diligence gets no buttons. The captured
    // i is both the button's position in navegacao and its card's index in the stack.
    for (int i = 0; completo && i < nomes.size(); ++i) {
        auto *b = new QPushButton(nomes.at(i), esquerda);
        b->setObjectName(QStringLiteral("pnlCartao%1").arg(i));
        b->setFlat(true);
        b->setAutoFillBackground(true);
        connect(b, &QPushButton::clicked, this, [this, i] { mostrarCartao(i); });
        navegacao << b;
        col->addWidget(b);
    }
    auto *caixa = new QHBoxLayout;
    auto *cap = new QLabel(QStringLiteral("Maturidade"), esquerda);
    caixa->addWidget(cap);
    lblPercentual = new QLabel(QStringLiteral("%"), esquerda);
    lblPercentual->setObjectName(QStringLiteral("lblPercentual"));
    lblPercentual->setFont(negrito);
    caixa->addWidget(lblPercentual, 1, Qt::AlignRight);
    col->addLayout(caixa);
    pnlFaixa = new QLabel(QStringLiteral("RESULTADO"), esquerda);
    pnlFaixa->setObjectName(QStringLiteral("pnlFaixa"));
    pnlFaixa->setAlignment(Qt::AlignCenter);
    pnlFaixa->setAutoFillBackground(true);
    pnlFaixa->setFont(negrito);
    pnlFaixa->setMinimumHeight(24);
    col->addWidget(pnlFaixa);
    chtRespostas = novoGraficoVisao(esquerda, "chtRespostas");
    col->addWidget(chtRespostas, 3);
    ggRespostas = new Medidor(esquerda);
    ggRespostas->setObjectName(QStringLiteral("ggRespostas"));
    ggRespostas->setCores(QColor(0x5E, 0xCB, 0xFF), QColor(0xE4, 0xE4, 0xE4));
    col->addWidget(ggRespostas);
    // Without the plan summary, a stretch takes its place so the Voltar button still sits at the
    // bottom.
    if (completo) {
        chtResumoPlano = novoGraficoVisao(esquerda, "chtResumoPlano");
        col->addWidget(chtResumoPlano, 3);
    } else {
        col->addStretch(1);
    }
    if (geral)
        col->addWidget(new QLabel(QStringLiteral("RESUMO DO PLANO DE AÇÃO GERAL"), esquerda));
    spbVoltar = new QPushButton(QStringLiteral("Voltar"), esquerda);
    spbVoltar->setObjectName(QStringLiteral("spbVoltar"));
    // Voltar simply closes the screen; no state is saved.
    connect(spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    col->addWidget(spbVoltar);
    corpo->addWidget(esquerda);

    cartoes = new QStackedWidget(this);
    cartoes->setObjectName(QStringLiteral("pnlCartoes"));
    corpo->addWidget(cartoes, 1);

    // card 0: maturity, two halves of two equal panels
    auto *c0 = new QWidget(cartoes);
    auto *g0 = new QGridLayout(c0);
    g0->setContentsMargins(0, 0, 0, 0);
    chtNiveis = novoGraficoVisao(c0, "chtNiveis");
    imgTabela = new QuadroImagem(c0);
    imgTabela->setObjectName(QStringLiteral("imgTabela"));
    chtMaturidade = novoGraficoVisao(c0, "chtMaturidade");
    imgRadar = new QuadroImagem(c0);
    imgRadar->setObjectName(QStringLiteral("imgRadar"));
    g0->addWidget(chtNiveis, 0, 0);
    g0->addWidget(imgTabela, 0, 1);
    g0->addWidget(chtMaturidade, 1, 0);
    g0->addWidget(imgRadar, 1, 1);
    // The equal stretches give the four panels the same size whatever their contents.
    for (int i = 0; i < 2; ++i) {
        g0->setRowStretch(i, 1);
        g0->setColumnStretch(i, 1);
    }
    // The charts already got their copy message from novoGraficoVisao; the two image panels get a
    // message of their own here.
    for (QuadroImagem *q : {imgTabela, imgRadar})
        connect(q, &QuadroImagem::copiado, this,
                [] { Dialogs::information(QStringLiteral("Imagem copiada para a área de transferência!")); });
    cartoes->addWidget(c0);
    // Due diligence stops after card 0, so the pointers for cards 1 and 2 stay null.
    if (!completo)
        return;

    // card 1: heat map per area and per article, each chart with its grid
    auto *c1 = new QWidget(cartoes);
    auto *g1 = new QGridLayout(c1);
    g1->setContentsMargins(0, 0, 0, 0);
    chtRiscoArea = novoGraficoVisao(c1, "chtRiscoArea");
    grdRiscoArea = novaGradeVisao(c1, "grdRiscoArea");
    chtRiscoArtigo = novoGraficoVisao(c1, "chtRiscoArtigo");
    grdRiscoArtigo = novaGradeVisao(c1, "grdRiscoArtigo");
    g1->addWidget(chtRiscoArea, 0, 0);
    g1->addWidget(grdRiscoArea, 0, 1);
    g1->addWidget(chtRiscoArtigo, 1, 0);
    g1->addWidget(grdRiscoArtigo, 1, 1);
    for (int i = 0; i < 2; ++i) {
        g1->setRowStretch(i, 1);
        g1->setColumnStretch(i, 1);
    }
    cartoes->addWidget(c1);

    // card 2: action plan
    auto *c2 = new QWidget(cartoes);
    auto *g2 = new QGridLayout(c2);
    g2->setContentsMargins(0, 0, 0, 0);
    auto *esq2 = new QVBoxLayout;
    chtEstrategias = novoGraficoVisao(c2, "chtEstrategias");
    esq2->addWidget(chtEstrategias, 1);
    ggConclusao = new Medidor(c2);
    ggConclusao->setObjectName(QStringLiteral("ggConclusao"));
    ggConclusao->setCores(QColor(0x53, 0xFF, 0xA9), QColor(0xE4, 0xE4, 0xE4));
    esq2->addWidget(ggConclusao);
    g2->addLayout(esq2, 0, 0);
    chtTotalAcoes = novoGraficoVisao(c2, "chtTotalAcoes");
    g2->addWidget(chtTotalAcoes, 0, 1);
    chtStatusAcoes = novoGraficoVisao(c2, "chtStatusAcoes");
    // The status chart spans both columns of the second row.
    g2->addWidget(chtStatusAcoes, 1, 0, 1, 2);
    for (int i = 0; i < 2; ++i) {
        g2->setRowStretch(i, 1);
        g2->setColumnStretch(i, 1);
    }
    cartoes->addWidget(c2);
}

// Shows the card and recolours every navigation button: the chosen one takes the mode's highlight
// and text colour, the rest are white with gray text. In due diligence navegacao is empty, so only
// the card changes.
void TfrmVisaoCenarioDiagnostico::mostrarCartao(int cartao)
{
    cartoes->setCurrentIndex(cartao);
    const bool geral = m_modo == VisaoResultados::Geral;
    const QColor destaque = geral ? QColor(0x51, 0xA1, 0xE3) : QColor(0xCC, 0xE8, 0xFD);
    const QColor texto = geral ? QColor(Qt::white) : QColor(Qt::black);
    for (int i = 0; i < navegacao.size(); ++i) {
        QPalette p = navegacao.at(i)->palette();
        p.setColor(QPalette::Button, i == cartao ? destaque : QColor(Qt::white));
        p.setColor(QPalette::Window, i == cartao ? destaque : QColor(Qt::white));
        p.setColor(QPalette::ButtonText, i == cartao ? texto : QColor(Qt::gray));
        navegacao.at(i)->setPalette(p);
    }
}

void TfrmVisaoCenarioDiagnostico::aoMostrar()
{
    // Resetting before preencher means nothing from the previous run stays on screen while the
    // data loads. setImagem on imgTabela also drops its drawing function.
    lblPercentual->setText(QStringLiteral("%"));
    imgRadar->setImagem({});
    imgTabela->setImagem({});
    mostrarCartao(0);
    preencher();
}

// Without a connection this returns true and leaves f untouched, so the screen is built from an
// empty source. Otherwise it returns the loader's result, with erro filled on failure.
bool TfrmVisaoCenarioDiagnostico::carregarFonte(FonteResultados &f, QString *erro) const
{
    Connection *c = Servicos::conexao();
    if (!c)
        return true;
    const DiagnosticoAtual &atual = DiagnosticoAtual::instancia();
    // the database sums the items of the diagnostic runs; the figures need no item
    switch (m_modo) {
    // The overview reads every run of the controller; the single-run case below reads only the
    // current batch. Both are summed as of today.
    case VisaoResultados::Geral:
        return CarregarFonteDiagnostico(
            *c, EscopoFonte::controladorInteiro(nID_Licenciado, nID_Controlador).somados(Clock::today()), f,
            erro);
    case VisaoResultados::Diligencia:
        // Due diligence has its own loader, keyed by the supplier's run rather than the
        // controller.
        return CarregarFonteDiligencia(*c, nID_Licenciado, atual.diligencia(), f, erro);
    case VisaoResultados::Cenario:
        break;
    }
    return CarregarFonteDiagnostico(
        *c, EscopoFonte::cenarioUnico(nID_Licenciado, nID_Controlador, atual.lote()).somados(Clock::today()),
        f, erro);
}

void TfrmVisaoCenarioDiagnostico::preencher()
{
    const bool geral = m_modo == VisaoResultados::Geral;
    const bool completo = m_modo != VisaoResultados::Diligencia;
    const DiagnosticoAtual &atual = DiagnosticoAtual::instancia();
    FonteResultados f;
    QString erro;
    // After a load error the dialog is shown, but the dashboard is still computed from whatever f
    // holds.
    if (!carregarFonte(f, &erro))
        Dialogs::error(erro);
    // The overview groups rows by run; the other two modes group them by area.
    m_painel = CalcularPainel(f, geral ? AgrupamentoResultados::PorCenario : AgrupamentoResultados::PorArea,
                              Clock::today());

    // the title bar and the radar's title come from the current-rows object
    QString tituloRadar;
    if (geral) {
        lblTitulo->setText(QStringLiteral("RESULTADO CONSOLIDADO DOS DIAGNÓSTICOS"));
        // The radar title is the current run's title, or empty when that run is not in the source.
        const CenarioResultado *atualRow = f.cenario(atual.cenario());
        tituloRadar = atualRow ? atualRow->titulo : QString();
    } else {
        // the source holds the one run shown
        const CenarioResultado *cen = f.cenarios.isEmpty() ? nullptr : &f.cenarios.constFirst();
        tituloRadar = cen ? cen->titulo : QString();
        lblTitulo->setText(QStringLiteral("TÍTULO: ") + tituloRadar);
        lblResponsavel->setText(QStringLiteral("RESPONSÁVEL: ") + (cen ? cen->responsavel : QString()));
    }

    using namespace GraficosResultados;
    chtRespostas->setDados(respostas(m_painel, geral));
    const ContagemRespostas &r = m_painel.respostas;
    // The gauge counts answered and not-applicable items together. For 5 rated, 2 not applicable
    // and 10 in total, the legend reads "7 de 10".
    ggRespostas->setValor(percentualPar(r.respondidos + r.naoAplicaveis, r.total));
    ggRespostas->setLegenda(QStringLiteral("%1 de %2").arg(r.respondidos + r.naoAplicaveis).arg(r.total));
    lblPercentual->setText(m_painel.textoMaturidade());
    QPalette pf = pnlFaixa->palette();
    if (const auto faixa = m_painel.faixa()) {
        pnlFaixa->setText(faixa->nome);
        pf.setColor(QPalette::Window, faixa->cor);
    } else {
        pnlFaixa->setText(QStringLiteral("-"));
        // Without a band the panel takes the screen's own window colour, so the previous run's
        // band colour does not remain.
        pf.setColor(QPalette::Window, palette().color(QPalette::Window));
    }
    pnlFaixa->setPalette(pf);

    chtNiveis->setDados(totalizadoresMaturidade(m_painel));
    chtMaturidade->setDados(maturidadePorArea(m_painel));
    // These widgets exist only outside due diligence; touching them there would dereference null.
    if (completo) {
        ggConclusao->setValor(m_painel.conclusao());
        chtResumoPlano->setDados(resumoPlano(m_painel, geral));
        chtRiscoArea->setDados(riscosPorArea(m_painel, geral));
        chtRiscoArtigo->setDados(riscosPorArtigo(m_painel));
        chtEstrategias->setDados(estrategias(m_painel));
        chtTotalAcoes->setDados(totalAcoes(m_painel, geral));
        chtStatusAcoes->setDados(statusAcoes(m_painel));
        preencherGrades();
    }

    const VarianteRadar v = geral ? VarianteRadar::geral() : VarianteRadar::cenario();
    const QList<LinhaRadar> linhas = linhasRadar(m_painel, geral);
    // the radar without the blank strip under its outer ring, the table drawn
    // at its box's size (enlarged, and shown scaled down, when a text would not fit)
    imgRadar->setImagem(DesenharRadar(linhas, tituloRadar, v), AreaDesenhadaRadar(linhas, v));
    // The lambda captures linhas and v by value, so the drawing stays valid after preencher
    // returns and keeps running on each later resize.
    imgTabela->setDesenho([linhas, v](const QSize &caixa) {
        return DesenharTabelaRadar(linhas, TamanhoTabelaRadarPara(caixa, linhas, v), v);
    });
}

void TfrmVisaoCenarioDiagnostico::preencherGrades()
{
    // The overview rows have no initials, so the area grid drops the ID column. Its coloured
    // columns then shift from {2, 3} to {1, 2}, and its wide column from 1 to 0.
    const bool geral = m_modo == VisaoResultados::Geral;
    QList<QStringList> areas;
    for (const LinhaRisco &r : m_painel.riscos)
        areas << (geral ? QStringList{r.nome, r.riscoMedio, r.riscoResidual}
                        : QStringList{r.sigla, r.nome, r.riscoMedio, r.riscoResidual});
    if (geral)
        preencherGradeVisao(
            grdRiscoArea,
            {QStringLiteral("ÁREA DE INTERESSE"), QStringLiteral("INICIAL"), QStringLiteral("FINAL")}, areas,
            {1, 2}, 0);
    else
        preencherGradeVisao(grdRiscoArea,
                            {QStringLiteral("ID"), QStringLiteral("ÁREA DE INTERESSE"),
                             QStringLiteral("INICIAL"), QStringLiteral("FINAL")},
                            areas, {2, 3}, 1);
    // Each article row shows the description and its two risk classes; only the first header
    // changes between modes.
    QList<QStringList> artigos;
    for (const LinhaArtigo &a : m_painel.artigos)
        artigos << QStringList{a.descricao, a.classeRisco, a.classeResidual};
    preencherGradeVisao(grdRiscoArtigo,
                        {geral ? QStringLiteral("ÁREA DE INTERESSE") : QStringLiteral("ESCOPO DA MATURIDADE"),
                         QStringLiteral("INICIAL"), QStringLiteral("FINAL")},
                        artigos, {1, 2}, 0);
}
