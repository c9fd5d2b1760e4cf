/*
 * Manager window of a journey's plan: phase panels showing hours, shares and concluded percentages
 * above a grid of plan rows from detjornadamgi. Every view passes through abrirConsulta, which
 * first reloads per-task sums into m_somas and then reopens qryMODELO with the given SQL and
 * parameters. It remembers both so Recarregar can repeat the same view after a change. Calculated
 * fields on qryMODELO derive status, differences and arrows, and task rows take the sums of their
 * actions. Row buttons and menus open the detail editor, occurrences, the how-to window or a
 * task's module, and CalcHoras refreshes the panels after edits and deletions.
 */
#include "uGestorMGI.h"

#include "ui_uGestorMGI.h"

#include "Clock.h"
#include "CodigoMGI.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeLinhasMGI.h"
#include "GraficoDados.h"
#include "MenuLateral.h"
#include "OperacoesMGI.h"
#include "PaineisFaseMGI.h"
#include "PlanoMGI.h"
#include "RegrasGestorMGI.h"
#include "RegrasMGI.h"
#include "Servicos.h"
#include "uDetalheAcao.h"
#include "uDetalheGestorMGI.h"
#include "uFormularios.h"
#include "uLogAcoes.h"
#include "uMGIComoFazer.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>

// Global pointer to the manager; the dashboard and other windows read its labels and percentages
// through it when it is set.
TfrmGestorMGI *frmGestorMGI = nullptr;

namespace {

// Field names shared by the calculated fields, the grid rules and the queries below, so each is
// spelled once.
const QString kCodigo = QStringLiteral("CODIGO_DETMGI");
const QString kStatus = QStringLiteral("STATUS_DETMGI");
const QString kInicio = QStringLiteral("DTAINI_DETMGI");
const QString kLimite = QStringLiteral("DTALIM_DETMGI");
const QString kFim = QStringLiteral("DTAFIM_DETMGI");
// Base selection of the journey's rows. Callers append their conditions and then kOrdem, and the
// ID_MGI parameter is always set in abrirConsulta.
const QString kSelecao = QStringLiteral("SELECT * FROM detjornadamgi WHERE ID_MGI = :ID_MGI");
const QString kOrdem = QStringLiteral(" ORDER BY CODIGO_DETMGI, PARENTE_DETMGI");

// Names of the concluded-percentage labels, one per phase, passed to MontarPaineisFaseMGI as the
// third set of labels.
const NomesFaseMGI kLblConcluido{"lblPercP", "lblPercO", "lblPercI", "lblPercS", "lblPercE"};
// Background of each unselected phase panel, indexed by phase minus one; the selected panel is
// painted orange instead in SelecionarFase.
const std::array<const char *, 5> kCorFase{"#D0F2D9", "#A2E5B4", "#73D98E", "#237D3B", "#175327"};

// The work form of the module where a task is carried out.
QString formDaTarefa(const QString &codigo)
{
    // Keys are complete task codes. A code not listed gives an empty name, and btnExecutarClick
    // then opens nothing.
    static const QHash<QString, QString> forms{
        {QStringLiteral("103000"), QStringLiteral("frmGrupoApoio")},
        {QStringLiteral("106000"), QStringLiteral("frmCriarDiagnostico")},
        {QStringLiteral("201000"), QStringLiteral("frmDepartamento")},
        {QStringLiteral("202000"), QStringLiteral("frmZIRADoc")},
        {QStringLiteral("203000"), QStringLiteral("frmZIRADoc")},
        {QStringLiteral("204000"), QStringLiteral("frmCadFornecedor")}};
    return forms.value(codigo);
}

QDate dataDe(const Dataset &d, const QString &campo)
{
    const QVariant v = d.value(campo);
    // A null field gives an invalid QDate, which the rules functions then count as DataZeroMGI.
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

TfrmGestorMGI::TfrmGestorMGI(QWidget *parent) : FormDocado(parent), ui(std::make_unique<Ui::TfrmGestorMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGestorMGI"));
    // Each panel returns its three labels in the order of the name sets given: hours, share, then
    // concluded. The lists fill in phase order, so index i is phase i + 1, and clicking a panel
    // selects its phase.
    for (const PainelFaseMGI &p :
         MontarPaineisFaseMGI(ui->layFases, {kLblHorasFase, kLblPercFase, kLblConcluido},
                              [this](int fase) { SelecionarFase(fase); })) {
        lblHorasFase << p.rotulos.at(0);
        lblPercFase << p.rotulos.at(1);
        lblConcluidoFase << p.rotulos.at(2);
    }
    // The filter panel starts hidden and is hidden again in aoMostrar; only spbFiltrar shows it.
    ui->pnlFiltro->setVisible(false);

    qryGA = Servicos::novoDataset(this);
    qryGA->setObjectName(QStringLiteral("qryGA"));
    // Support groups of the controller, opened in aoMostrar with nID_Controlador. This dataset
    // backs the RESPONSAVEL lookup, the filter combo and the editor's responsible box.
    qryGA->setSql(
        QStringLiteral("SELECT ID_GRUPOAPOIO, NME_GRUPOAPOIO FROM grupoapoio WHERE ID_CONTROLADOR = :PARAM "
                       "ORDER BY NME_GRUPOAPOIO"));

    qryMODELO = Servicos::novoDataset(this);
    qryMODELO->setObjectName(QStringLiteral("qryMODELO"));
    qryMODELO->setUpdateTable(QStringLiteral("detjornadamgi"), QStringLiteral("ID_DETMGI"));
    qryMODELO->setCachedUpdates(true);
    AdicionarCamposLinhaMGI(qryMODELO, QStringLiteral("DETMGI"));
    const auto intField = QMetaType::fromType<qlonglong>();
    const auto textField = QMetaType::fromType<QString>();
    // STATUS gives a status text for every row, task rows included, unlike STATUSLINHA further
    // down, which is empty for tasks.
    qryMODELO->addCalculatedField(QStringLiteral("STATUS"), textField, [](const Dataset &d) {
        return QVariant(StatusLinhaMGI(d.value(kStatus).toInt(), dataDe(d, kLimite), Clock::today()));
    });
    qryMODELO->addLookupField(QStringLiteral("RESPONSAVEL"), QStringLiteral("ID_GRUPOAPOIO"), qryGA,
                              QStringLiteral("ID_GRUPOAPOIO"), QStringLiteral("NME_GRUPOAPOIO"));
    // Realised minus planned hours. For example, 10 planned and 12 realised give 2.
    qryMODELO->addCalculatedField(QStringLiteral("DIFHORAS"), intField, [](const Dataset &d) {
        return QVariant(d.value(QStringLiteral("HORASREALIZADAS_DETMGI")).toLongLong() -
                        d.value(QStringLiteral("HORAS_DETMGI")).toLongLong());
    });
    qryMODELO->addCalculatedField(QStringLiteral("DIASPRE"), intField, [](const Dataset &d) {
        return QVariant(DiasPrevistosMGI(dataDe(d, kInicio), dataDe(d, kLimite)));
    });
    qryMODELO->addCalculatedField(QStringLiteral("DIASREA"), intField, [](const Dataset &d) {
        return QVariant(DiasRealizadosMGI(d.value(kStatus).toInt(), dataDe(d, kInicio), dataDe(d, kFim)));
    });
    // What a row shows: an action its own values, a task the sums of its rows.
    auto valores = [this](const Dataset &d) {
        struct
        {
            QVariant hpre, hrea, hdif, dpre, drea, ddif;
            qint64 difHoras = 0, difDias = 0;
            bool setas = false;
        } v;
        const CodigoMGI c(d.value(kCodigo).toString());
        // A task row shows the sums stored under its task prefix. A prefix missing from m_somas
        // gives a default-constructed SomaTarefa. Arrows always show on task rows.
        if (c.tarefa()) {
            const SomaTarefa s = m_somas.value(c.prefixoTarefa());
            v.difHoras = s.realizadas - s.horas;
            v.difDias = s.diasRealizados - s.diasPrevistos;
            v.hpre = s.horas;
            v.hrea = s.realizadas;
            v.hdif = v.difHoras;
            v.dpre = s.diasPrevistos;
            v.drea = s.diasRealizados;
            v.ddif = v.difDias;
            v.setas = true;
            return v;
        }
        // An action's own figures. Its differences read "-" while it is still open (status 0), and
        // its arrows show only once it is concluded (status 2). For example, 10 planned and 12
        // realised hours on a concluded action give 2 with ▲.
        const int status = d.value(kStatus).toInt();
        const qint64 dpre = DiasPrevistosMGI(dataDe(d, kInicio), dataDe(d, kLimite));
        const qint64 drea = DiasRealizadosMGI(status, dataDe(d, kInicio), dataDe(d, kFim));
        v.difHoras = d.value(QStringLiteral("HORASREALIZADAS_DETMGI")).toLongLong() -
                     d.value(QStringLiteral("HORAS_DETMGI")).toLongLong();
        v.difDias = drea - dpre;
        v.hpre = d.value(QStringLiteral("HORAS_DETMGI")).toLongLong();
        v.hrea = d.value(QStringLiteral("HORASREALIZADAS_DETMGI")).toLongLong();
        v.hdif = status != 0 ? QVariant(v.difHoras) : QVariant(QStringLiteral("-"));
        v.dpre = dpre;
        v.drea = drea;
        v.ddif = status != 0 ? QVariant(v.difDias) : QVariant(QStringLiteral("-"));
        v.setas = status == 2;
        return v;
    };
    // Each of these fields calls valores again for its own value, so a task row's lookup in
    // m_somas runs once per field read.
    qryMODELO->addCalculatedField(QStringLiteral("HPRE"), textField,
                                  [valores](const Dataset &d) { return valores(d).hpre; });
    qryMODELO->addCalculatedField(QStringLiteral("HREA"), textField,
                                  [valores](const Dataset &d) { return valores(d).hrea; });
    qryMODELO->addCalculatedField(QStringLiteral("HDIF"), textField,
                                  [valores](const Dataset &d) { return valores(d).hdif; });
    qryMODELO->addCalculatedField(QStringLiteral("DPRE"), textField,
                                  [valores](const Dataset &d) { return valores(d).dpre; });
    qryMODELO->addCalculatedField(QStringLiteral("DREA"), textField,
                                  [valores](const Dataset &d) { return valores(d).drea; });
    qryMODELO->addCalculatedField(QStringLiteral("DDIF"), textField,
                                  [valores](const Dataset &d) { return valores(d).ddif; });
    qryMODELO->addCalculatedField(QStringLiteral("SETAHORAS"), textField, [valores](const Dataset &d) {
        const auto v = valores(d);
        return QVariant(v.setas ? SetaMGI(v.difHoras) : QString());
    });
    qryMODELO->addCalculatedField(QStringLiteral("SETADIAS"), textField, [valores](const Dataset &d) {
        const auto v = valores(d);
        return QVariant(v.setas ? SetaMGI(v.difDias) : QString());
    });
    // Empty for anything that is not an action, so the status column, and the red rule on
    // ATRASADO, apply only to action rows.
    qryMODELO->addCalculatedField(QStringLiteral("STATUSLINHA"), textField, [](const Dataset &d) {
        if (!CodigoMGI(d.value(kCodigo).toString()).acao())
            return QVariant(QString());
        return QVariant(StatusLinhaMGI(d.value(kStatus).toInt(), dataDe(d, kLimite), Clock::today()));
    });
    // Stored as 0 or 1 for the nonZero rule. Because Clock::now is used, an action turns red as
    // soon as its limit day begins.
    qryMODELO->addCalculatedField(QStringLiteral("LIMITEVENCIDO"), intField, [](const Dataset &d) {
        return QVariant(
            qlonglong(CodigoMGI(d.value(kCodigo).toString()).acao() &&
                      LimiteVencidoMGI(d.value(kStatus).toInt(), dataDe(d, kLimite), Clock::now())));
    });

    m_linhas = new GradeLinhasMGI(ui->dbDados, qryMODELO, kCodigo, this);
    // The limit column has a red rule when LIMITEVENCIDO is non-zero, listed before a black rule
    // for action rows. The status column turns red on ATRASADO.
    m_linhas->setRegrasPrimeiras({{.column = kLimite,
                                   .field = QStringLiteral("LIMITEVENCIDO"),
                                   .when = DatasetModel::nonZero(),
                                   .foreground = QColor(Qt::red)},
                                  {.column = QStringLiteral("STATUSLINHA"),
                                   .when = DatasetModel::equals(QStringLiteral("ATRASADO")),
                                   .foreground = QColor(Qt::red)},
                                  {.column = kLimite,
                                   .field = kCodigo,
                                   .when = [](const QVariant &v) { return CodigoMGI(v.toString()).acao(); },
                                   .foreground = QColor(Qt::black)}});
    m_linhas->setColunas({{QStringLiteral("NIVEL"), QStringLiteral("NÍVEL"), 62, Qt::AlignCenter},
                          {QStringLiteral("TAREFA"), QStringLiteral("TAREFAS"), 110},
                          {QStringLiteral("ACAO"), QStringLiteral("AÇÕES"), 140},
                          {QStringLiteral("HPRE"), QStringLiteral("PRE"), 40, Qt::AlignCenter},
                          {QStringLiteral("HREA"), QStringLiteral("REA"), 40, Qt::AlignCenter},
                          {QStringLiteral("HDIF"), QStringLiteral("DIF"), 40, Qt::AlignCenter},
                          {QStringLiteral("SETAHORAS"), QStringLiteral(" "), 16, Qt::AlignCenter},
                          {QStringLiteral("DPRE"), QStringLiteral("PRE"), 40, Qt::AlignCenter},
                          {QStringLiteral("DREA"), QStringLiteral("REA"), 40, Qt::AlignCenter},
                          {QStringLiteral("DDIF"), QStringLiteral("DIF"), 40, Qt::AlignCenter},
                          {QStringLiteral("SETADIAS"), QStringLiteral(" "), 16, Qt::AlignCenter},
                          {kInicio, QStringLiteral("INÍCIO"), 72, Qt::AlignCenter},
                          {kLimite, QStringLiteral("LIMITE"), 72, Qt::AlignCenter},
                          {kFim, QStringLiteral("TÉRMINO"), 72, Qt::AlignCenter},
                          {QStringLiteral("RESPONSAVEL"), QStringLiteral("RESPONSÁVEL"), 80},
                          {QStringLiteral("STATUSLINHA"), QStringLiteral("STATUS"), 76, Qt::AlignCenter},
                          {QStringLiteral("OPCOES"), QStringLiteral("OPÇÕES"), 150}});
    m_linhas->setGrupos({{QStringLiteral("EM HORAS"), QStringLiteral("HPRE"), QStringLiteral("SETAHORAS")},
                         {QStringLiteral("EM DIAS"), QStringLiteral("DPRE"), QStringLiteral("SETADIAS")},
                         {QStringLiteral("CRONOGRAMA"), kInicio, kFim}});

    mnuLinha = new QMenu(this);
    mnuLinha->setObjectName(QStringLiteral("mnuLinha"));
    QAction *comoFazer = mnuLinha->addAction(QStringLiteral("ZIRA - Como Realizar esta Ação..."));
    comoFazer->setObjectName(QStringLiteral("mnuComoFazer"));
    mnuLinha->addSeparator();
    QAction *ocorrencias = mnuLinha->addAction(QStringLiteral("Mais Informações sobre esta Ação..."));
    ocorrencias->setObjectName(QStringLiteral("mnuOcorrencias"));
    connect(comoFazer, &QAction::triggered, this, &TfrmGestorMGI::mnuComoFazerClick);
    connect(ocorrencias, &QAction::triggered, this, &TfrmGestorMGI::mnuOcorrenciasClick);

    mnuRelatorios = new QMenu(this);
    mnuRelatorios->setObjectName(QStringLiteral("mnuRelatorios"));
    QAction *sintetico = mnuRelatorios->addAction(QStringLiteral("Relatório Sintético das Ações"));
    sintetico->setObjectName(QStringLiteral("mnuSintetico"));
    mnuRelatorios->addSeparator();
    QAction *analitico = mnuRelatorios->addAction(QStringLiteral("Relatório Analítico das Ações"));
    analitico->setObjectName(QStringLiteral("mnuAnalitico"));
    connect(sintetico, &QAction::triggered, this, &TfrmGestorMGI::mnuSinteticoClick);
    connect(analitico, &QAction::triggered, this, &TfrmGestorMGI::mnuAnaliticoClick);

    m_linhas->setBotoes({
        {QStringLiteral("pnlTarefa"), QStringLiteral("Inserir nova tarefa na fase"), QStringLiteral("T+"),
         true, false, [this] { pnlTarefaClick(); }},
        {QStringLiteral("pnlInserir"), QStringLiteral("Inserir nova ação à TAREFA"), QStringLiteral("A+"),
         true, false, [this] { pnlInserirClick(); }},
        {QStringLiteral("pnlEditar"), QStringLiteral("Editar o registro corrente"), QStringLiteral("Ed"),
         true, true, [this] { pnlEditarClick(); }},
        {QStringLiteral("pnlExcluir"), QStringLiteral("Excluir registro corrente"), QStringLiteral("X"), true,
         true, [this] { pnlExcluirClick(); }},
        {QStringLiteral("Image7"), QStringLiteral("Ações e detalhes"), QStringLiteral("..."), true, true,
         [this] {
             // At the button's top right corner; where the screen has no room
             // on that side, at its top left, so the menu never hides it.
             const QWidget *b = m_linhas->botaoAcionado();
             // With no button known, the menu opens at the mouse position instead.
             if (!b) {
                 mnuLinha->popup(QCursor::pos());
                 return;
             }
             QPoint canto = b->mapToGlobal(QPoint(b->width(), 0));
             const int largura = mnuLinha->sizeHint().width();
             // right() is the last pixel, so + 1 gives the edge itself. For example, with an edge
             // at 1920, a corner at 1800 and a 200-wide menu, 2000 > 1920 moves the menu to the
             // button's left edge minus 200.
             if (b->screen() && canto.x() + largura > b->screen()->availableGeometry().right() + 1)
                 canto.setX(b->mapToGlobal(QPoint(0, 0)).x() - largura);
             mnuLinha->popup(canto);
         }},
        {QStringLiteral("btnExecutar"), QStringLiteral("Executar módulo do sistema"), QStringLiteral(">"),
         true, false, [this] { btnExecutarClick(); }},
    });

    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmGestorMGI::spbVoltarClick);
    connect(ui->spbFiltrar, &QPushButton::clicked, this, &TfrmGestorMGI::spbFiltrarClick);
    connect(ui->spbAplicarFiltro, &QPushButton::clicked, this, &TfrmGestorMGI::spbAplicarFiltroClick);
    // Closing the filter only hides the panel; the view already loaded stays as it is.
    connect(ui->spbFecharFiltro, &QPushButton::clicked, ui->pnlFiltro, &QWidget::hide);
    connect(ui->spbDashboard, &QPushButton::clicked, this, &TfrmGestorMGI::spbDashboardClick);
    connect(ui->spbRelatorios, &QPushButton::clicked, this, &TfrmGestorMGI::spbRelatoriosClick);

    setAuditoriaEntrada(LOG_ENTROU_MODELOS_GESTAO_IMPLEMENTACAO, LOG_DET_MODELOS_MGI);
    setAuditoriaSaida(LOG_SAIU_GESTOR_IMPLEMENTACAO, LOG_DET_MODELOS);
    // The two datasets handed to the base form, the grid's rows and the support groups.
    setDatasets({qryMODELO, qryGA});
    setGradeAjustada(ui->dbDados);
    m_instancia.registrar(frmGestorMGI, this);
}

TfrmGestorMGI::~TfrmGestorMGI() = default;

QWidget *TfrmGestorMGI::botoesDaLinha(int linha) const
{
    // Rebuilds the grid's per-row widgets first so the returned widget matches the current rows.
    m_linhas->reconstruir();
    return m_linhas->botoesDaLinha(linha);
}

void TfrmGestorMGI::aoMostrar()
{
    // Hidden on every show, so a filter panel left open does not reappear.
    ui->pnlFiltro->setVisible(false);
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // The journey id is taken on each show, and every later query uses m_idJornada until the next
    // show.
    m_idJornada = JornadaAtualMGI::id();
    qryGA->close();
    qryGA->setParam(QStringLiteral("PARAM"), nID_Controlador);
    qryGA->open();
    ui->dblResponsavel->clear();
    // Fills the filter combo with each group's name, keeping its id as item data for
    // spbAplicarFiltroClick.
    for (qryGA->first(); !qryGA->eof(); qryGA->next())
        ui->dblResponsavel->addItem(qryGA->value(QStringLiteral("NME_GRUPOAPOIO")).toString(),
                                    qryGA->value(QStringLiteral("ID_GRUPOAPOIO")));
    // Shows phase 1 first and then recalculates the panels, so both the grid and the labels
    // reflect the current journey.
    SelecionarFase(1);
    CalcHoras();
}

void TfrmGestorMGI::aoFechar()
{
    // The hand-over to the task modules ends with the manager (a task
    // without a module left it set).
    cFORMMGI = QStringLiteral("0");
}

// Does nothing without a connection, leaving the previous view and sums in place.
void TfrmGestorMGI::abrirConsulta(const QString &sql, const QVariantMap &params)
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // The sums of every task of the journey, for the task rows.
    m_somas.clear();
    // Sums are keyed by the first three characters of each code, the key the task rows look up
    // through prefixoTarefa. DATEDIFF with a null date yields null, which SUM skips, so undated
    // rows add no days.
    c->forEachRow(QStringLiteral("SELECT LEFT(CODIGO_DETMGI, 3), COALESCE(SUM(HORAS_DETMGI), 0), "
                                 "COALESCE(SUM(HORASREALIZADAS_DETMGI), 0), "
                                 "COALESCE(SUM(DATEDIFF(DTALIM_DETMGI, DTAINI_DETMGI) + 1), 0), "
                                 "COALESCE(SUM(DATEDIFF(DTAFIM_DETMGI, DTAINI_DETMGI) + 1), 0) "
                                 "FROM detjornadamgi WHERE ID_MGI = :ID_MGI GROUP BY LEFT(CODIGO_DETMGI, 3)"),
                  {{QStringLiteral("ID_MGI"), m_idJornada}}, [this](const SqlRow &r) {
                      m_somas.insert(r.value(0).toString(),
                                     {r.value(1).toLongLong(), r.value(2).toLongLong(),
                                      r.value(3).toLongLong(), r.value(4).toLongLong()});
                      return true;
                  });
    // The view in force, read again after every change of a row.
    m_sql = sql;
    m_params = params;
    qryMODELO->close();
    qryMODELO->setSql(sql);
    qryMODELO->clearParams();
    // ID_MGI is set after the caller's parameters, so it always overrides any ID_MGI they carry.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        qryMODELO->setParam(it.key(), it.value());
    qryMODELO->setParam(QStringLiteral("ID_MGI"), m_idJornada);
    // On failure the error is shown, but the grid is still rebuilt over whatever the dataset
    // holds.
    if (!qryMODELO->open())
        Dialogs::error(QStringLiteral("Erro ao abrir o MGI: ") + qryMODELO->lastError());
    m_linhas->reconstruir();
}

// Phases outside 1 to FasesMGI are ignored. It clears m_filtro, repaints the panels and loads the
// codes that start with the phase digit, leaving out the phase's own row. For example, phase 2
// gives LIKE '2%' and excludes CodigoMGI::DaFase(2).texto().
void TfrmGestorMGI::SelecionarFase(int fase)
{
    if (fase < 1 || fase > FasesMGI)
        return;
    m_fase = fase;
    m_filtro = {};
    for (int i = 0; i < FasesMGI; ++i) {
        // Each panel is found as the parent of its hours label. The style sheet's selector uses
        // that panel's object name, so only that frame is painted.
        QWidget *painel = lblHorasFase.at(i)->parentWidget();
        painel->setAutoFillBackground(true);
        painel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }")
                                  .arg(painel->objectName(), i + 1 == fase
                                                                 ? QStringLiteral("#FFA275")
                                                                 : QString::fromLatin1(kCorFase.at(i))));
    }
    abrirConsulta(kSelecao + QStringLiteral(" AND CODIGO_DETMGI LIKE :PARAM AND CODIGO_DETMGI <> :PARAM1") +
                      kOrdem,
                  {{QStringLiteral("PARAM"), QString::number(m_fase) + u'%'},
                   {QStringLiteral("PARAM1"), CodigoMGI::DaFase(m_fase).texto()}});
}

// Repeats the last view, or the phase view when none has been opened yet. It then moves the cursor
// to the row with codigo when one is given.
void TfrmGestorMGI::Recarregar(const QString &codigo)
{
    if (m_sql.isEmpty())
        SelecionarFase(m_fase);
    else
        abrirConsulta(m_sql, m_params);
    if (!codigo.isEmpty())
        qryMODELO->locate(kCodigo, codigo);
}

void TfrmGestorMGI::CalcHoras()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    std::array<qint64, 5> horas{};
    // The hours array holds five slots and only the first FasesMGI are shown.
    HorasPorFaseMGI(*c, TabelaMGI::Plano(m_idJornada), &horas, nullptr);
    qint64 total = 0;
    for (int i = 0; i < FasesMGI; ++i) {
        lblHorasFase.at(i)->setText(QString::number(horas[i]));
        total += horas[i];
    }
    ui->lblTotal->setText(QString::number(total));
    for (int i = 0; i < FasesMGI; ++i)
        lblPercFase.at(i)->setText(PercentualMGI(horas[i], total));
    // The concluded action rows, of the journey and of each phase.
    m_percFase.fill(QVariant());
    qint64 acoes = 0, concluidas = 0;
    // Action rows are those whose fourth to sixth characters are not '000'. The per-phase share is
    // rounded to 2 decimals in SQL; for example, 8 actions with 3 concluded give 37.50.
    c->forEachRow(QStringLiteral("SELECT LEFT(CODIGO_DETMGI, 1), COUNT(*), SUM(STATUS_DETMGI = 2), "
                                 "ROUND(SUM(STATUS_DETMGI = 2) * 100.0 / COUNT(*), 2) FROM detjornadamgi "
                                 "WHERE ID_MGI = :ID_MGI AND SUBSTRING(CODIGO_DETMGI, 4, 3) <> '000' "
                                 "GROUP BY LEFT(CODIGO_DETMGI, 1)"),
                  {{QStringLiteral("ID_MGI"), m_idJornada}}, [&](const SqlRow &r) {
                      const int fase = r.value(0).toString().toInt();
                      acoes += r.value(1).toLongLong();
                      concluidas += r.value(2).toLongLong();
                      // A first character outside the phase range still adds to the totals but
                      // sets no phase percentage.
                      if (fase >= 1 && fase <= FasesMGI)
                          m_percFase[fase - 1] = r.value(3).toDouble();
                      return true;
                  });
    // With no action rows the total shows "0%" and no division takes place.
    ui->lblPercTotal->setText(acoes > 0 ? PercentualMGI(concluidas, acoes) : QStringLiteral("0%"));
    for (int i = 0; i < FasesMGI; ++i)
        lblConcluidoFase.at(i)->setText(
            QString::number(m_percFase[i].isNull() ? 0 : qint64(arredondarPar(m_percFase[i].toDouble()))) +
            u'%');
}

// ---------------------------------------------------------------- filter

void TfrmGestorMGI::spbFiltrarClick()
{
    // Only shows the panel; nothing is filtered until spbAplicarFiltro is clicked.
    ui->pnlFiltro->setVisible(true);
}

void TfrmGestorMGI::spbAplicarFiltroClick()
{
    // Builds the view from the responsible check and the status radios. With neither set, it
    // returns to phase 1, which also clears m_filtro.
    const bool porResponsavel = ui->chkResp->isChecked();
    const QVariant responsavel = ui->dblResponsavel->currentData();
    QString condicao;
    QVariantMap params;
    if (ui->rbAberto->isChecked())
        condicao = QStringLiteral(" AND STATUS_DETMGI = 0");
    else if (ui->rbAndamento->isChecked())
        condicao = QStringLiteral(" AND STATUS_DETMGI = 1");
    else if (ui->rbConcluido->isChecked())
        condicao = QStringLiteral(" AND STATUS_DETMGI = 2");
    else if (ui->rbAtrasado->isChecked()) {
        // Late means in progress with a limit before today, the same test ContarStatus uses on the
        // dashboard.
        condicao = QStringLiteral(" AND STATUS_DETMGI = 1 AND DTALIM_DETMGI < :HOJE");
        params.insert(QStringLiteral("HOJE"), Clock::today());
    }
    const bool todos = condicao.isEmpty();
    if (!porResponsavel && todos) {
        SelecionarFase(1);
        return;
    }
    QString sql = kSelecao;
    if (porResponsavel) {
        sql += QStringLiteral(" AND ID_GRUPOAPOIO = :RESP");
        // An empty combo gives invalid item data, and -1 is sent in its place so the parameter is
        // never null.
        params.insert(QStringLiteral("RESP"), responsavel.isValid() ? responsavel : QVariant(-1));
    }
    // What the reports print meanwhile: the actions of this filter.
    QStringList palavras;
    if (porResponsavel)
        palavras << QStringLiteral("RESPONSÁVEL: ") + ui->dblResponsavel->currentText();
    if (!todos)
        palavras << QStringLiteral("STATUS: ") + (ui->rbAberto->isChecked()      ? QStringLiteral("ABERTO")
                                                  : ui->rbAndamento->isChecked() ? QStringLiteral("ANDAMENTO")
                                                  : ui->rbConcluido->isChecked()
                                                      ? QStringLiteral("CONCLUÍDO")
                                                      : QStringLiteral("ATRASADO"));
    const QString condicaoFiltro =
        (porResponsavel ? QStringLiteral(" AND ID_GRUPOAPOIO = :RESP") : QString()) + condicao;
    // By responsible only, every row is shown except codes whose second to sixth characters are
    // all '0', ordered by status first. Otherwise only action rows are shown, with the status
    // condition, in code order.
    if (porResponsavel && todos)
        // That person's rows of every phase, by status.
        sql += QStringLiteral(
            " AND SUBSTRING(CODIGO_DETMGI, 2, 5) <> '00000' ORDER BY STATUS_DETMGI, CODIGO_DETMGI");
    else
        sql += QStringLiteral(" AND SUBSTRING(CODIGO_DETMGI, 4, 3) <> '000'") + condicao + kOrdem;
    abrirConsulta(sql, params);
    // Stored after abrirConsulta: the condition without the base selection, its parameters, and
    // the caption words joined as in "RESPONSÁVEL: …  -  STATUS: ATRASADO".
    m_filtro = {condicaoFiltro, params, palavras.join(QStringLiteral("  -  "))};
}

// ---------------------------------------------------------------- rows

void TfrmGestorMGI::pnlTarefaClick()
{
    // The last argument is false for a new task here and true for an action in pnlInserirClick. An
    // empty code means none was produced, and nothing is appended.
    const QString codigo =
        NovoCodigoMGI(TabelaMGI::Plano(m_idJornada), qryMODELO->value(kCodigo).toString(), false);
    if (!codigo.isEmpty())
        novaLinha(codigo);
}

void TfrmGestorMGI::pnlInserirClick()
{
    const QString codigo =
        NovoCodigoMGI(TabelaMGI::Plano(m_idJornada), qryMODELO->value(kCodigo).toString(), true);
    if (!codigo.isEmpty())
        novaLinha(codigo);
}

void TfrmGestorMGI::novaLinha(const QString &codigo)
{
    // When append fails, nothing is set and no editor opens.
    if (!qryMODELO->append())
        return;
    qryMODELO->setValue(QStringLiteral("ID_MGI"), m_idJornada);
    qryMODELO->setValue(kCodigo, codigo);
    // The parent is derived from the new code, and PARENTE_DETMGI is the second sort key of
    // kOrdem.
    qryMODELO->setValue(QStringLiteral("PARENTE_DETMGI"), CodigoMGI(codigo).parente());
    qryMODELO->setValue(kStatus, 0);
    qryMODELO->setValue(QStringLiteral("HORAS_DETMGI"), 0);
    qryMODELO->setValue(QStringLiteral("HORASREALIZADAS_DETMGI"), 0);
    // Zero hours and status 0 are set before the editor, so the calculated fields have numbers to
    // work with while it is open.
    abrirDetalhe();
}

void TfrmGestorMGI::pnlEditarClick()
{
    // An empty list or a refused edit leaves the editor closed.
    if (qryMODELO->isEmpty() || !qryMODELO->edit())
        return;
    abrirDetalhe();
}

QString TfrmGestorMGI::PercentualTotal() const
{
    return ui->lblPercTotal->text();
}

// Without the editor form, the pending insert or edit is cancelled. The code is taken before the
// editor runs; after it closes, the list is reloaded on that code and the panels are recalculated,
// whatever the result.
void TfrmGestorMGI::abrirDetalhe()
{
    auto *detalhe = Formularios::form<TfrmDetalheGestorMGI>(QStringLiteral("frmDetalheGestorMGI"));
    if (!detalhe) {
        qryMODELO->cancel();
        return;
    }
    const QString codigo = qryMODELO->value(kCodigo).toString();
    detalhe->Abrir(qryMODELO, qryGA, [this, codigo] {
        Recarregar(codigo);
        CalcHoras();
    });
}

void TfrmGestorMGI::mnuComoFazerClick()
{
    // Nothing happens without the how-to window or without a current row.
    if (!frmMGIComoFazerPlano || qryMODELO->isEmpty())
        return;
    const QString parente = qryMODELO->value(QStringLiteral("PARENTE_DETMGI")).toString();
    // cParente is cleared first, so it stays empty when the row has no parent or there is no
    // connection.
    cParente.clear();
    if (!parente.isEmpty() && Servicos::conexao())
        cParente = Servicos::conexao()
                       ->scalar(QStringLiteral("SELECT DESC_DETMGI FROM detjornadamgi "
                                               "WHERE ID_MGI = :ID_MGI AND CODIGO_DETMGI = :PARAM"),
                                {{QStringLiteral("ID_MGI"), m_idJornada}, {QStringLiteral("PARAM"), parente}})
                       .toString();
    // The window keeps this row: a late answer or "Salvar" never lands in another.
    // After "Salvar" the list is read again where the user stands then.
    frmMGIComoFazerPlano->Abrir(qryMODELO->value(QStringLiteral("ID_DETMGI")).toInt(),
                                qryMODELO->value(QStringLiteral("DESC_DETMGI")).toString(), cParente, [this] {
                                    // The reload is skipped once the manager is no longer visible.
                                    if (isVisible())
                                        Recarregar(qryMODELO->value(kCodigo).toString());
                                });
}

void TfrmGestorMGI::mnuOcorrenciasClick()
{
    if (qryMODELO->isEmpty())
        return;
    // Opens the occurrences of the current row, passing its id and its description as the title.
    if (auto *ocorrencias = Formularios::form<TfrmDetalheAcao>(QStringLiteral("frmDetalheAcao")))
        ocorrencias->Abrir(qryMODELO->value(QStringLiteral("ID_DETMGI")).toInt(),
                           qryMODELO->value(QStringLiteral("DESC_DETMGI")).toString());
}

void TfrmGestorMGI::pnlExcluirClick()
{
    if (qryMODELO->isEmpty())
        return;
    // The code is read before the deletion. CalcHoras runs afterwards whether or not the row was
    // deleted.
    const QString codigo = qryMODELO->value(kCodigo).toString();
    // The occurrences of a deleted row go with it.
    if (ExcluirComConfirmacaoMGI(TabelaMGI::Plano(m_idJornada),
                                 qryMODELO->value(QStringLiteral("ID_DETMGI")).toInt(), codigo))
        Recarregar(codigo);
    CalcHoras();
}

void TfrmGestorMGI::btnExecutarClick()
{
    // The flag is set before the module is looked up, so it stays "1" even when the task has no
    // module.
    cFORMMGI = QStringLiteral("1");
    const QString nome = formDaTarefa(qryMODELO->value(kCodigo).toString());
    QWidget *form = nome.isEmpty() ? nullptr : Formularios::form(nome);
    if (!form)
        return;
    // Collapses the side menu before the module form is shown and raised.
    RecolherMenuLateral();
    form->show();
    form->raise();
}

void TfrmGestorMGI::spbDashboardClick()
{
    // Shown and raised only when a form comes back.
    if (QWidget *painel = Formularios::form(QStringLiteral("frmMGIDashBoard"))) {
        painel->show();
        painel->raise();
    }
}

void TfrmGestorMGI::spbRelatoriosClick()
{
    // Opens at a fixed screen position, not at the button.
    mnuRelatorios->popup(QPoint(100, 150));
}

void TfrmGestorMGI::mnuSinteticoClick()
{
    // Each report opens only when its global form exists, and it receives this window.
    if (frmRelSinteticoAcoesMGI)
        frmRelSinteticoAcoesMGI->Visualizar(this);
}

void TfrmGestorMGI::mnuAnaliticoClick()
{
    if (frmRelAnaliticoAcoesMGI)
        frmRelAnaliticoAcoesMGI->Visualizar(this);
}

void TfrmGestorMGI::spbVoltarClick()
{
    // Closing the window leads to aoFechar, which resets cFORMMGI.
    close();
}
