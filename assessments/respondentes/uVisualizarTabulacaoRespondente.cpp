/*
 * Builds and runs the modal cross tabulation dialog. abrir stores the run and title, logs the
 * access, fills the per-question grid from Respondentes::Tabular and the frequency tab from
 * Respondentes::Resumir, then blocks in exec. m_linhas and m_resumo are the state that the grid,
 * the double-click handler, the summary report and the write-back all share, and only
 * preencherGrade and atualizarResumo refresh them. "Atualizar" refreshes the summary and, when
 * answers are missing, asks before writing. It then writes m_linhas through
 * Respondentes::GravarTabulacao and calls accept only when that succeeds.
 */
#include "uVisualizarTabulacaoRespondente.h"

#include "Connection.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Grafico.h"
#include "Janelas.h"
#include "Paletas.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosRespondentes.h"
#include "uCapaDiagnosticoRespondentes.h"
#include "uLogAcoes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// The single live instance, registered by the constructor through m_instancia.registrar.
TfrmVisualizarTabulacaoRespondente *frmVisualizarTabulacaoRespondente = nullptr;

namespace {

// The colour of a level in the "FINAL" cell and the pie of the levels.
QColor corFinal(int nivel)
{
    // Levels 6 and 9 take the same colours as the NAO APLIC and N/ RESP count columns
    // (kCoresColunas[5] and [6]), so a FINAL cell of either level matches the column it came from.
    // Every other level takes the palette's level-box colour.
    switch (nivel) {
    case 6:
        return QColor(Qt::yellow);
    case 9:
        return QColor(0xD7, 0xE9, 0xFA);
    default:
        return Paletas::corCaixaNivel(nivel);
    }
}

// The fixed colours of the seven count columns.
const QColor kCoresColunas[7] = {QColor(0xEA, 0xFF, 0xEA), QColor(255, 239, 232), QColor(255, 170, 130),
                                 QColor(113, 255, 184),    QColor(0, 187, 94),    QColor(Qt::yellow),
                                 QColor(215, 233, 250)};

// Builds a grid cell: alignment is always combined with vertical centring, and a default (invalid)
// colour leaves the view's own background.
QTableWidgetItem *celula(const QString &texto, const QColor &fundo = {}, Qt::Alignment a = Qt::AlignCenter)
{
    auto *i = new QTableWidgetItem(texto);
    i->setTextAlignment(a | Qt::AlignVCenter);
    if (fundo.isValid())
        i->setBackground(fundo);
    // Leaving out Qt::ItemIsEditable keeps both grids read-only while their rows can still be
    // selected.
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return i;
}

// Stacks a chart over a copy button and returns the holder. The button's object name is the
// chart's name plus "Copiar", so chtResumo gets chtResumoCopiar.
QWidget *comBotaoCopiar(Grafico *g, QWidget *pai)
{
    auto *caixa = new QWidget(pai);
    auto *l = new QVBoxLayout(caixa);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(g, 1);
    auto *b = new QPushButton(QStringLiteral("Copiar para a área de transferência"), caixa);
    b->setObjectName(g->objectName() + QStringLiteral("Copiar"));
    QObject::connect(b, &QPushButton::clicked, g, &Grafico::copiarImagem);
    // The confirmation appears only when the chart emits copiado, not on every click. Using the
    // holder as context ties this connection to the holder's lifetime.
    QObject::connect(g, &Grafico::copiado, caixa, [] { Dialogs::information(TextosRespondentes::COPIADO); });
    l->addWidget(b);
    return caixa;
}

} // namespace

TfrmVisualizarTabulacaoRespondente::TfrmVisualizarTabulacaoRespondente(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVisualizarTabulacaoRespondente"));
    setWindowTitle(QStringLiteral("TABULAÇÃO CRUZADA DOS RESPONDENTES"));
    setModal(true);
    resize(1200, 680);
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);
    lblRespondentes = new QLabel(this);
    lblRespondentes->setObjectName(QStringLiteral("lblRespondentes"));
    lblRespondentes->setFont(negrito);
    topo->addWidget(lblTitulo, 1);
    topo->addWidget(lblRespondentes);
    raiz->addLayout(topo);
    auto *barra = new QHBoxLayout;
    auto *spbVoltar = new QPushButton(QStringLiteral("Voltar"), this);
    spbVoltar->setObjectName(QStringLiteral("spbVoltar"));
    auto *spbAtualizar = new QPushButton(QStringLiteral("Atualizar"), this);
    spbAtualizar->setObjectName(QStringLiteral("spbAtualizar"));
    spbAtualizar->setToolTip(QStringLiteral("Exportar Tabulação Cruzada para o Diagnóstico Global"));
    auto *spbResumo = new QPushButton(QStringLiteral("Resumo"), this);
    spbResumo->setObjectName(QStringLiteral("spbResumo"));
    spbResumo->setToolTip(QStringLiteral("Relatório do Resumo dos Respondentes"));
    barra->addWidget(spbVoltar);
    barra->addWidget(spbAtualizar);
    barra->addWidget(spbResumo);
    barra->addStretch();
    raiz->addLayout(barra);

    pgcTabulacao = new QTabWidget(this);
    pgcTabulacao->setObjectName(QStringLiteral("pgcTabulacao"));
    // Nine columns: the question, the seven counts in the order of kCoresColunas and
    // LinhaTabulacao::contagens, and FINAL. Only the question column stretches.
    dbgTabulacao = new QTableWidget(0, 9, this);
    dbgTabulacao->setObjectName(QStringLiteral("dbgTabulacao"));
    dbgTabulacao->setHorizontalHeaderLabels(
        {QStringLiteral("DIAGNÓSTICO"), QStringLiteral("NÃO IMP"), QStringLiteral("INFORMAL"),
         QStringLiteral("DEFINIDO"), QStringLiteral("MENSURÁVEL"), QStringLiteral("OTIMIZADO"),
         QStringLiteral("NAO APLIC"), QStringLiteral("N/ RESP"), QStringLiteral("FINAL")});
    dbgTabulacao->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 9; ++c)
        dbgTabulacao->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    dbgTabulacao->verticalHeader()->hide();
    dbgTabulacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    pgcTabulacao->addTab(dbgTabulacao, QStringLiteral("Resultado da Tabulação"));

    auto *frequencia = new QWidget(this);
    auto *lf = new QHBoxLayout(frequencia);
    auto *esquerda = new QVBoxLayout;
    dbgFrequencia = new QTableWidget(0, 4, frequencia);
    dbgFrequencia->setObjectName(QStringLiteral("dbgFrequencia"));
    dbgFrequencia->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("MATURIDADE"),
                                              QStringLiteral("FREQUÊNCIA"), QStringLiteral("(%)")});
    dbgFrequencia->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgFrequencia->verticalHeader()->hide();
    esquerda->addWidget(dbgFrequencia, 1);
    // Adds a caption with an empty value label under the frequency grid and returns the value
    // label, which atualizarResumo fills.
    const auto linhaRotulo = [frequencia, esquerda](const QString &texto, const QString &nome) {
        auto *h = new QHBoxLayout;
        h->addWidget(new QLabel(texto, frequencia));
        auto *v = new QLabel(frequencia);
        v->setObjectName(nome);
        h->addWidget(v);
        h->addStretch();
        esquerda->addLayout(h);
        return v;
    };
    lblTotal = linhaRotulo(QStringLiteral("TOTAL DE CONTROLES"), QStringLiteral("lblTotal"));
    lblTotalRespondentes =
        linhaRotulo(QStringLiteral("RESPONDENTES"), QStringLiteral("lblTotalRespondentes"));
    lblRespondidos = linhaRotulo(QStringLiteral("RESPONDIDOS"), QStringLiteral("lblRespondidos"));
    lf->addLayout(esquerda, 1);
    auto *meio = new QVBoxLayout;
    chtResumo = new Grafico(frequencia);
    chtResumo->setObjectName(QStringLiteral("chtResumo"));
    meio->addWidget(comBotaoCopiar(chtResumo, frequencia), 1);
    auto *percentuais = new QHBoxLayout;
    // The fixed 100,00% caption sits at the left under the half pie; lblPercentual, filled with
    // the answered percentage, sits at the right.
    percentuais->addWidget(new QLabel(QStringLiteral("100,00%"), frequencia));
    lblPercentual = new QLabel(frequencia);
    lblPercentual->setObjectName(QStringLiteral("lblPercentual"));
    percentuais->addStretch();
    percentuais->addWidget(lblPercentual);
    meio->addLayout(percentuais);
    lf->addLayout(meio, 1);
    chtNiveis = new Grafico(frequencia);
    chtNiveis->setObjectName(QStringLiteral("chtNiveis"));
    lf->addWidget(comBotaoCopiar(chtNiveis, frequencia), 1);
    pgcTabulacao->addTab(frequencia, QStringLiteral("Resumo por Frequência"));
    raiz->addWidget(pgcTabulacao, 1);

    connect(spbVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(spbAtualizar, &QPushButton::clicked, this,
            &TfrmVisualizarTabulacaoRespondente::spbAtualizarClick);
    connect(spbResumo, &QPushButton::clicked, this, &TfrmVisualizarTabulacaoRespondente::spbResumoClick);
    // Every tab change reloads and redraws the summary and logs an update, including a switch back
    // to the grid tab.
    connect(pgcTabulacao, &QTabWidget::currentChanged, this,
            &TfrmVisualizarTabulacaoRespondente::atualizarResumo);
    // Double-clicking a row shows its full question text. The bounds check covers a row index that
    // falls outside m_linhas.
    connect(dbgTabulacao, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (linha >= 0 && linha < m_linhas.size())
            Dialogs::information(m_linhas.at(linha).pergunta);
    });
    m_instancia.registrar(frmVisualizarTabulacaoRespondente, this);
}

TfrmVisualizarTabulacaoRespondente::~TfrmVisualizarTabulacaoRespondente() = default;

// The count is padded to three digits by StrZero, so 7 respondents gives "QUANTIDADE DE
// RESPONDENTES: 007".
QString TfrmVisualizarTabulacaoRespondente::textoRespondentes(int n)
{
    return QStringLiteral("QUANTIDADE DE RESPONDENTES: ") + StrZero(qint64(n), 3);
}

int TfrmVisualizarTabulacaoRespondente::abrir(int idCenario, const QString &titulo)
{
    m_cenario = idCenario;
    m_titulo = titulo;
    lblTitulo->setText(QStringLiteral("VISUALIZAR RESPOSTAS   ") + titulo);
    RegistrarLog(LOG_TABULACAO_CRUZADA,
                 QStringLiteral("ACESSOU: ") + Sessao::rotuloAgente() + QLatin1Char('\r') + titulo);
    {
        // The blocker keeps the tab change from firing atualizarResumo here, so the summary is
        // read, and the update logged, once, by the explicit call below.
        const QSignalBlocker b(pgcTabulacao);
        pgcTabulacao->setCurrentIndex(0);
    }
    preencherGrade();
    atualizarResumo();
    dbgTabulacao->setFocus();
    // accept is called only by spbAtualizarClick after GravarTabulacao succeeds; "Voltar" rejects.
    return exec();
}

void TfrmVisualizarTabulacaoRespondente::preencherGrade()
{
    Connection *c = Servicos::conexao();
    // Without a connection the grid is emptied rather than left with an earlier run's rows.
    // m_linhas is also what "Atualizar" later writes.
    m_linhas = c ? Respondentes::Tabular(*c, m_cenario) : QList<Respondentes::LinhaTabulacao>{};
    dbgTabulacao->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        const Respondentes::LinhaTabulacao &l = m_linhas.at(r);
        dbgTabulacao->setItem(r, 0, celula(l.pergunta, {}, Qt::AlignLeft));
        for (int k = 0; k < 7; ++k)
            dbgTabulacao->setItem(r, k + 1, celula(QString::number(l.contagens[k]), kCoresColunas[k]));
        dbgTabulacao->setItem(r, 8, celula(Pontuacao::legendaNivel(l.maior), corFinal(l.maior)));
    }
}

void TfrmVisualizarTabulacaoRespondente::atualizarResumo()
{
    RegistrarLog(LOG_TABULACAO_CRUZADA,
                 QStringLiteral("ATUALIZAÇÃO: ") + Sessao::rotuloAgente() + QLatin1Char('\r') + m_titulo);
    Connection *c = Servicos::conexao();
    m_resumo = c ? Respondentes::Resumir(*c, m_cenario) : Respondentes::Resumo{};
    lblRespondentes->setText(textoRespondentes(m_resumo.respondentes));
    lblTotal->setText(QString::number(m_resumo.total));
    lblTotalRespondentes->setText(StrZero(qint64(m_resumo.respondentes), 3));
    lblRespondidos->setText(QString::number(m_resumo.respondidas));
    lblPercentual->setText(Respondentes::PercentualRespondido(m_resumo));
    dbgFrequencia->setRowCount(int(m_resumo.frequencias.size()));
    GraficoDados niveis;
    niveis.tipo = GraficoDados::Pizza;
    niveis.titulo = QStringLiteral("TOTALIZADORES POR NIVEL DE MATURIDADE");
    GraficoSerie serie;
    for (int r = 0; r < m_resumo.frequencias.size(); ++r) {
        const Respondentes::Frequencia &f = m_resumo.frequencias.at(r);
        // This is a share of all controls: a frequency of 12 out of a total of 48 gives 25,00%,
        // with a comma in place of the point. A total of 0 shows 0,00% and never divides.
        const double perc = m_resumo.total > 0 ? f.frequencia * 100.0 / m_resumo.total : 0.0;
        dbgFrequencia->setItem(r, 0, celula(QString::number(f.nivel)));
        dbgFrequencia->setItem(r, 1, celula(f.descricao, {}, Qt::AlignLeft));
        dbgFrequencia->setItem(r, 2, celula(QString::number(f.frequencia)));
        dbgFrequencia->setItem(
            r, 3,
            celula(QString::number(perc, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
                   QLatin1Char('%')));
        niveis.categorias << f.descricao;
        serie.valores << f.frequencia;
        // Each slice takes the colour of the FINAL cells for the same level, as an upper-case
        // #RRGGBB name.
        serie.cores << corFinal(f.nivel).name().toUpper();
    }
    niveis.series = {serie};
    chtNiveis->setDados(niveis);

    GraficoDados resumo;
    resumo.tipo = GraficoDados::Pizza;
    resumo.titulo = QStringLiteral("RESUMO DAS RESPOSTAS");
    resumo.categorias = {QStringLiteral("NÃO RESPONDIDOS"), QStringLiteral("RESPONDIDOS")};
    GraficoSerie s;
    // The values are in the same order as the categories and colours: unanswered in grey first,
    // then answered.
    s.valores = {double(m_resumo.naoRespondidas), double(m_resumo.respondidas)};
    s.cores = {QStringLiteral("#D6D6D6"), QStringLiteral("#00EA75")};
    resumo.series = {s};
    resumo.meiaPizza = true;
    chtResumo->setDados(resumo);
}

void TfrmVisualizarTabulacaoRespondente::spbResumoClick()
{
    // The button does nothing when the cover form is not registered.
    if (!frmCapaDiagnosticoRespondentes)
        return;
    // The cover receives the data of both charts as currently shown, together with the answered
    // percentage of the current m_resumo.
    frmCapaDiagnosticoRespondentes->CopiarGraficos(chtResumo->dados(), chtNiveis->dados(),
                                                   Respondentes::PercentualRespondido(m_resumo));
    frmCapaDiagnosticoRespondentes->Visualizar(this);
}

void TfrmVisualizarTabulacaoRespondente::spbAtualizarClick()
{
    atualizarResumo();
    // The summary is reloaded first so the unanswered count is current. When answers are missing
    // and the user declines, the dialog returns to the grid without writing anything.
    if (m_resumo.naoRespondidas > 0 && !Dialogs::question(TextosRespondentes::PERGUNTA_ATUALIZAR)) {
        pgcTabulacao->setCurrentIndex(0);
        return;
    }
    pgcTabulacao->setCurrentIndex(0);
    Connection *c = Servicos::conexao();
    QString erro;
    // m_linhas is written as preencherGrade loaded it when abrir ran; this step re-reads the
    // summary but not the rows. On failure the dialog stays open with the error shown.
    if (!c || !Respondentes::GravarTabulacao(*c, m_cenario, m_linhas, &erro)) {
        Dialogs::error(erro);
        return;
    }
    accept();
}

void TfrmVisualizarTabulacaoRespondente::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // After every move MantemNaTela is applied to this dialog.
    MantemNaTela(this);
}
