/*
 * Builds a docked dashboard with a column of view buttons beside a stack of pages. The first page
 * holds four panels filled from the manager window's labels and from a count query on the
 * journey's plan rows. VisaoSintetica refreshes that page on each aoMostrar and on each click of
 * the first button. It reads frmGestorMGI only when that window exists and falls back to zeros
 * otherwise. Each panel carries a copy button that puts an image of that panel on the clipboard,
 * and wheel events over the button column are redirected to scroll the synthetic page.
 */
#include "uMGIDashBoard.h"

#include "Clock.h"
#include "CodigoMGI.h"
#include "Connection.h"
#include "Grafico.h"
#include "GraficoDados.h"
#include "Medidor.h"
#include "PlanoMGI.h"
#include "Servicos.h"
#include "uGestorMGI.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

// Global pointer to the dashboard, passed with this window to m_instancia.registrar at the end of
// the constructor.
TfrmMGIDashBoard *frmMGIDashBoard = nullptr;

namespace {

// Slice colours of the hours pie, indexed by phase minus one; VisaoSintetica assigns the whole
// list as the series colours, so it must hold at least FasesMGI entries.
const QStringList kCoresHoras{QStringLiteral("#FF8080"), QStringLiteral("#97DDFF"), QStringLiteral("#F4F400"),
                              QStringLiteral("#FFAE5E"), QStringLiteral("#71FFB8")};
// Gauge colours per phase, read with .at(fase - 1), so there must be one per phase up to FasesMGI;
// the list differs from kCoresHoras only in its second entry.
const QStringList kCoresFases{QStringLiteral("#FF8080"), QStringLiteral("#A6CAF0"), QStringLiteral("#F4F400"),
                              QStringLiteral("#FFAE5E"), QStringLiteral("#71FFB8")};

// Returns a styled frame whose vertical layout already holds a bold centred title label. Callers
// add their content through p->layout(), so it appears below the title. An empty titulo still adds
// an empty label as the first item.
QWidget *painel(const QString &nome, const QString &titulo, QWidget *pai)
{
    auto *p = new QFrame(pai);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::StyledPanel);
    auto *lay = new QVBoxLayout(p);
    auto *t = new QLabel(titulo, p);
    t->setStyleSheet(QStringLiteral("font-weight: bold;"));
    t->setAlignment(Qt::AlignCenter);
    lay->addWidget(t);
    return p;
}

} // namespace

// Button i and page i are created in the same order, so they share an index. mostrarPagina relies
// on that to bold the button of the page on display.
TfrmMGIDashBoard::TfrmMGIDashBoard(QWidget *parent) : FormDocado(parent)
{
    setObjectName(QStringLiteral("frmMGIDashBoard"));
    setWindowTitle(QStringLiteral("MGI"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QHBoxLayout;
    lblTitulo = new QLabel(QStringLiteral("MGI"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral(
        "background: #1F3A5F; color: white; font-weight: bold; font-size: 13pt; padding: 8px;"));
    barra->addWidget(lblTitulo, 1);
    auto *sair = new QPushButton(QStringLiteral("Sair"), this);
    sair->setObjectName(QStringLiteral("spbSair"));
    sair->setToolTip(QStringLiteral("Sair"));
    barra->addWidget(sair);
    raiz->addLayout(barra);

    auto *corpo = new QHBoxLayout;
    pnlBotoes = new QWidget(this);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    auto *colBotoes = new QVBoxLayout(pnlBotoes);
    auto *cabecalho = new QLabel(QStringLiteral("DASHBOARD"), pnlBotoes);
    cabecalho->setStyleSheet(QStringLiteral("font-weight: bold;"));
    colBotoes->addWidget(cabecalho);
    m_paginas = new QStackedWidget(this);
    const QStringList visoes{QStringLiteral("Visão Sintética"), QStringLiteral("Previsto x Realizado"),
                             QStringLiteral("teste"), QStringLiteral("Ações Concluídas")};
    const QStringList nomes{QStringLiteral("spbSintetica"), QStringLiteral("spbPrevistoRealizado"),
                            QStringLiteral("spbTeste"), QStringLiteral("spbConcluidas")};
    for (int i = 0; i < visoes.size(); ++i) {
        auto *b = new QPushButton(visoes.at(i), pnlBotoes);
        b->setObjectName(nomes.at(i));
        colBotoes->addWidget(b);
        m_botoes << b;
        // Only the first button also refreshes the data; the others switch to page i, which each
        // lambda captures by value.
        if (i == 0)
            connect(b, &QPushButton::clicked, this, &TfrmMGIDashBoard::VisaoSintetica);
        else
            connect(b, &QPushButton::clicked, this, [this, i] { mostrarPagina(i); });
    }
    colBotoes->addStretch();
    corpo->addWidget(pnlBotoes);
    corpo->addWidget(m_paginas, 1);
    raiz->addLayout(corpo, 1);

    // The synthetic view: four panels, each with its copy button.
    sbSintetica = new QScrollArea(m_paginas);
    sbSintetica->setObjectName(QStringLiteral("sbSintetica"));
    sbSintetica->setWidgetResizable(true);
    auto *sintetica = new QWidget(sbSintetica);
    auto *grade = new QGridLayout(sintetica);
    QWidget *pnlDistHoras = painel(QStringLiteral("pnlDistHoras"), QString(), sintetica);
    chtDistHoras = new Grafico(pnlDistHoras);
    chtDistHoras->setObjectName(QStringLiteral("chtDistHoras"));
    chtDistHoras->setMinimumHeight(220);
    pnlDistHoras->layout()->addWidget(chtDistHoras);
    QWidget *pnlStatusFase =
        painel(QStringLiteral("pnlStatusFase"), QStringLiteral("STATUS DAS FASES"), sintetica);
    pnlStatusFase->setStyleSheet(QStringLiteral("QFrame#pnlStatusFase { background: #E9E9E9; }"));
    // The gauges are appended to ggFases in phase order, so VisaoSintetica can reach phase f at
    // index f - 1.
    for (int fase = 1; fase <= FasesMGI; ++fase) {
        auto *g = new Medidor(pnlStatusFase);
        g->setObjectName(QStringLiteral("ggFase%1").arg(fase));
        g->setLegenda(NomeFaseMGI(fase));
        g->setCores(QColor::fromString(kCoresFases.at(fase - 1)), QColor(0xE4, 0xE4, 0xE4));
        pnlStatusFase->layout()->addWidget(g);
        ggFases << g;
    }
    QWidget *pnlStatus =
        painel(QStringLiteral("pnlStatus"), QStringLiteral("STATUS DO PROGRAMA DE ADEQUAÇÃO"), sintetica);
    ggPrograma = new Medidor(pnlStatus);
    ggPrograma->setObjectName(QStringLiteral("ggPrograma"));
    ggPrograma->setEstilo(Medidor::Mostrador);
    pnlStatus->layout()->addWidget(ggPrograma);
    QWidget *pnlPreRea = painel(QStringLiteral("pnlPreRea"), QString(), sintetica);
    chtStatus = new Grafico(pnlPreRea);
    chtStatus->setObjectName(QStringLiteral("chtStatus"));
    chtStatus->setMinimumHeight(220);
    pnlPreRea->layout()->addWidget(chtStatus);
    // This order fixes the copy buttons' names, spbCopiar1 to spbCopiar4, and the grid cells. Row
    // is i / 2 and column is i % 2, so index 2 (pnlStatus) goes to row 1, column 0 and index 3 to
    // row 1, column 1.
    const QList<QWidget *> paineis{pnlDistHoras, pnlStatusFase, pnlStatus, pnlPreRea};
    for (int i = 0; i < paineis.size(); ++i) {
        QWidget *p = paineis.at(i);
        auto *copiar = new QToolButton(p);
        copiar->setObjectName(QStringLiteral("spbCopiar%1").arg(i + 1));
        copiar->setToolTip(QStringLiteral("Copiar para a área de transferência"));
        copiar->setText(QStringLiteral("Copiar"));
        p->layout()->addWidget(copiar);
        // Each lambda captures its own panel. The button sits inside that panel's layout, so it
        // appears in the copied image as well.
        connect(copiar, &QToolButton::clicked, this, [this, p] { CopiarPanelParaClipboard(p); });
        grade->addWidget(p, i / 2, i % 2);
    }
    sbSintetica->setWidget(sintetica);
    m_paginas->addWidget(sbSintetica);
    // The other views hold placeholders.
    const QStringList marcadores{QString(), QStringLiteral("Ações atrasadas"),
                                 QStringLiteral("Ações concluidas")};
    for (const QString &m : marcadores) {
        auto *p = new QWidget(m_paginas);
        auto *lay = new QVBoxLayout(p);
        if (m.isEmpty()) {
            auto *vazio = new Grafico(p);
            vazio->setBotaoCopiar(true);
            lay->addWidget(vazio);
        } else {
            lay->addWidget(new QLabel(m, p));
            lay->addStretch();
        }
        m_paginas->addWidget(p);
    }
    // Routes the button column's events through eventFilter, where wheel turns are taken over.
    pnlBotoes->installEventFilter(this);
    connect(sair, &QPushButton::clicked, this, &QWidget::close);
    m_instancia.registrar(frmMGIDashBoard, this);
}

// Puts the current journey's title after "MGI" and rebuilds the synthetic page, so its figures are
// read again each time.
void TfrmMGIDashBoard::aoMostrar()
{
    lblTitulo->setText(QStringLiteral("MGI   ") + JornadaAtualMGI::titulo());
    VisaoSintetica();
}

// Returns four zeros when there is no connection or when the query yields no row. Each SUM adds up
// boolean comparisons, which count 1 when true, and COALESCE turns the SUM over no rows into 0.
// The open count leaves out codes whose second and third characters are "00". The late count is
// drawn from the same rows as the in-progress count, so a late row adds to both slots.
std::array<qint64, 4> TfrmMGIDashBoard::ContarStatus() const
{
    std::array<qint64, 4> n{};
    Connection *c = Servicos::conexao();
    if (!c)
        return n;
    const auto linha =
        c->row(QStringLiteral(
                   "SELECT COALESCE(SUM(STATUS_DETMGI = 0 AND SUBSTRING(CODIGO_DETMGI, 2, 2) <> '00'), 0), "
                   "COALESCE(SUM(STATUS_DETMGI = 1), 0), COALESCE(SUM(STATUS_DETMGI = 2), 0), "
                   "COALESCE(SUM(STATUS_DETMGI = 1 AND DTALIM_DETMGI < :HOJE), 0) "
                   "FROM detjornadamgi WHERE ID_MGI = :ID_MGI"),
               {{QStringLiteral("ID_MGI"), JornadaAtualMGI::id()}, {QStringLiteral("HOJE"), Clock::today()}});
    // The values are read by position, in the same order as the four SELECT columns.
    if (linha && !linha->isEmpty())
        for (int i = 0; i < 4; ++i)
            n[i] = linha->value(i).toLongLong();
    return n;
}

// Switches to page 0 first, then fills the hours pie and the phase gauges from frmGestorMGI.
// Without that window every figure becomes 0, and the status pie still comes from the database.
void TfrmMGIDashBoard::VisaoSintetica()
{
    mostrarPagina(0);
    // The hours and shares as the manager's header last computed them.
    GraficoDados horas;
    horas.tipo = GraficoDados::Pizza;
    horas.titulo = QStringLiteral("DISTRIBUIÇÃO DAS FASES EM HORAS");
    GraficoSerie sh;
    for (int fase = 1; fase <= FasesMGI; ++fase) {
        horas.categorias << NomeFaseMGI(fase);
        sh.valores << (frmGestorMGI ? frmGestorMGI->lblHorasFase.at(fase - 1)->text().toDouble() : 0.0);
        const QVariant perc = frmGestorMGI ? frmGestorMGI->PercentualFases().at(fase - 1) : QVariant();
        // A null percentage shows as 0. Any other value goes through arredondarPar and is cast to
        // int.
        ggFases.at(fase - 1)->setValor(perc.isNull() ? 0 : int(arredondarPar(perc.toDouble())));
    }
    sh.cores = kCoresHoras;
    horas.series = {sh};
    chtDistHoras->setDados(horas);
    // The total comes as label text. For example, "45%" loses its '%' and toInt reads 45; a text
    // that toInt cannot read gives 0.
    QString total = frmGestorMGI ? frmGestorMGI->PercentualTotal() : QString();
    total.remove(u'%');
    ggPrograma->setValor(total.toInt());

    // The four counts map in order to ABERTO, ANDAMENTO, CONCLUÍDO and ATRASADO, and each takes
    // the colour at the same index.
    const auto n = ContarStatus();
    GraficoDados status;
    status.tipo = GraficoDados::Pizza;
    status.titulo = QStringLiteral("STATUS GERAL DAS AÇÕES");
    status.categorias = {QStringLiteral("ABERTO"), QStringLiteral("ANDAMENTO"), QStringLiteral("CONCLUÍDO"),
                         QStringLiteral("ATRASADO")};
    GraficoSerie ss;
    for (qint64 v : n)
        ss.valores << double(v);
    ss.cores = {QStringLiteral("#97DDFF"), QStringLiteral("#F4F400"), QStringLiteral("#71FFB8"),
                QStringLiteral("#FF8080")};
    status.series = {ss};
    chtStatus->setDados(status);
}

// Shows the page at index pagina and bolds only the button with the same index. Every other button
// is reset to plain, including any left bold by an earlier call.
void TfrmMGIDashBoard::mostrarPagina(int pagina)
{
    m_paginas->setCurrentIndex(pagina);
    for (int i = 0; i < m_botoes.size(); ++i) {
        QFont fonte = m_botoes.at(i)->font();
        fonte.setBold(i == pagina);
        m_botoes.at(i)->setFont(fonte);
    }
}

// Draws the panel, child widgets included, into a pixmap of its current size and replaces the
// clipboard contents with it.
void TfrmMGIDashBoard::CopiarPanelParaClipboard(QWidget *panel)
{
    QPixmap imagem(panel->size());
    panel->render(&imagem, QPoint(0, 0));
    QApplication::clipboard()->setPixmap(imagem);
}

bool TfrmMGIDashBoard::eventFilter(QObject *obj, QEvent *event)
{
    // The wheel over the view buttons scrolls the synthetic view by a third of its distance.
    if (obj == pnlBotoes && event->type() == QEvent::Wheel) {
        const auto *roda = static_cast<QWheelEvent *>(event);
        QScrollBar *barra = sbSintetica->verticalScrollBar();
        // angleDelta().y() is positive when the wheel turns away from the user, so subtracting
        // moves the bar up. One standard notch of 120 moves it by 40. Returning true keeps the
        // event from reaching the button column.
        barra->setValue(barra->value() - roda->angleDelta().y() / 3);
        return true;
    }
    // Every other object and event gets the base form's handling.
    return FormDocado::eventFilter(obj, event);
}
