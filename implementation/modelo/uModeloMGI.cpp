/*
 * Shows the rows of the sgpd model for one selected phase, with each phase's hours, their total
 * and each phase's share. When the form is shown it selects phase 1 and recomputes the totals.
 * SelecionarFase repaints the phase panels and calls Recarregar. Recarregar first refills the
 * per-task hours that the calculated HORASLINHA column reads, then reopens qryMODELO filtered to
 * the phase and rebuilds the row grid. Adding and editing go through the detail window, whose
 * callback reloads the rows and recomputes the hours. A move swaps the stored contents of two
 * adjacent actions of the same task. The listings print qryCheck, which holds every row of the
 * model.
 */
#include "uModeloMGI.h"

#include "ui_uModeloMGI.h"

#include "CodigoMGI.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeLinhasMGI.h"
#include "OperacoesMGI.h"
#include "PaineisFaseMGI.h"
#include "RegrasMGI.h"
#include "Servicos.h"
#include "uDetalheMGI.h"
#include "uFormularios.h"
#include "uListagemMGI.h"
#include "uLogAcoes.h"
#include "uMGIComoFazer.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Set only by m_instancia.registrar at the end of the constructor. The module's form table and the
// listing calls reach this form through it.
TfrmModeloMGI *frmModeloMGI = nullptr;

namespace {

const QString kCodigoModelo = QStringLiteral("CODIGO_SGPD");
const QString kParente = QStringLiteral("PARENTE_SGPD");
const QString kDesc = QStringLiteral("DESC_SGPD");
const QString kHoras = QStringLiteral("HORAS_SGPD");
// PARAM is the phase digit followed by '%', so phase 2 selects every code that starts with "2".
// PARAM1 is the phase's own code, which keeps the phase row out of the list. The ordering by code
// keeps a task's actions next to each other, and mover depends on that adjacency.
const QString kSql =
    QStringLiteral("SELECT * FROM sgpd WHERE CODIGO_SGPD LIKE :PARAM AND CODIGO_SGPD <> :PARAM1 "
                   "ORDER BY CODIGO_SGPD, PARENTE_SGPD");
// Prefixed to the message that TrocarConteudoMGI returns when a swap fails.
const QString kErroMover = QStringLiteral("Erro ao salvar MGI: ");

} // namespace

TfrmModeloMGI::TfrmModeloMGI(QWidget *parent) : FormDocado(parent), ui(std::make_unique<Ui::TfrmModeloMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmModeloMGI"));

    // One panel per phase: its button, its hours and its share of the total.
    for (const PainelFaseMGI &p : MontarPaineisFaseMGI(ui->layFases, {kLblHorasFase, kLblPercFase},
                                                       [this](int fase) { SelecionarFase(fase); })) {
        // The three lists are filled in the same order, so index i of each belongs to phase i + 1.
        // SelecionarFase and CalcHoras index them from 0 to FasesMGI - 1.
        btnFase << p.botao;
        lblHorasFase << p.rotulos.at(0);
        lblPercFase << p.rotulos.at(1);
    }

    qryMODELO = Servicos::novoDataset(this);
    qryMODELO->setObjectName(QStringLiteral("qryMODELO"));
    qryMODELO->setSql(kSql);
    // ID_SGPD is also the row id that the delete, move and how-to calls pass on.
    qryMODELO->setUpdateTable(QStringLiteral("sgpd"), QStringLiteral("ID_SGPD"));
    qryMODELO->setCachedUpdates(true);
    AdicionarCamposLinhaMGI(qryMODELO, QStringLiteral("SGPD"));
    // A task shows the hours of its actions (and its own).
    qryMODELO->addCalculatedField(QStringLiteral("HORASLINHA"), QMetaType::fromType<qlonglong>(),
                                  [this](const Dataset &d) {
                                      // For a task row, the value is looked up in m_horasTarefa by
                                      // the task prefix. A task missing from the map shows 0, the
                                      // default of QHash::value. Any other row shows its own
                                      // HORAS_SGPD.
                                      const CodigoMGI c(d.value(kCodigoModelo).toString());
                                      if (c.tarefa())
                                          return QVariant(m_horasTarefa.value(c.prefixoTarefa()));
                                      return QVariant(d.value(kHoras).toLongLong());
                                  });

    qryCheck = Servicos::novoDataset(this);
    qryCheck->setObjectName(QStringLiteral("qryCheck"));
    // Not filtered by phase. It is opened only in imprimir, so it reflects the table at the moment
    // of printing.
    qryCheck->setSql(QStringLiteral("SELECT * FROM sgpd ORDER BY CODIGO_SGPD, PARENTE_SGPD"));

    // Binds the view dbDados to qryMODELO, with rows identified by CODIGO_SGPD. The column list
    // and the row buttons are configured below.
    m_linhas = new GradeLinhasMGI(ui->dbDados, qryMODELO, kCodigoModelo, this);
    m_linhas->setColunas(
        {{QStringLiteral("NIVEL"), QStringLiteral("NÍVEL"), 70, Qt::AlignCenter},
         {QStringLiteral("TAREFA"), QStringLiteral("TAREFAS"), 200},
         {QStringLiteral("ACAO"), QStringLiteral("AÇÕES"), 300},
         {QStringLiteral("HORASLINHA"), QStringLiteral("PREVISÃO EM HORAS"), 90, Qt::AlignCenter},
         {QStringLiteral("OPCOES"), QStringLiteral("OPÇÕES"), 150}});
    m_linhas->setBotoes({
        {QStringLiteral("pnlTarefa"), QStringLiteral("Cria uma nova TAREFA dentro da FASE"),
         QStringLiteral("T+"), true, false, [this] { pnlTarefaClick(); }},
        {QStringLiteral("pnlInserir"), QStringLiteral("Cria uma nova AÇÃO dentro da TAREFA"),
         QStringLiteral("A+"), true, false, [this] { pnlInserirClick(); }},
        {QStringLiteral("pnlEditar"), QStringLiteral("Editar a TAREFA ou AÇÃO"), QStringLiteral("Ed"), true,
         true, [this] { pnlEditarClick(); }},
        {QStringLiteral("pnlExcluir"), QStringLiteral("Excluir uma AÇÃO ou TAREFA"), QStringLiteral("X"),
         true, true, [this] { pnlExcluirClick(); }},
        {QStringLiteral("Image7"), QStringLiteral("Como executar a Tarefa / Ação"), QStringLiteral("?"), true,
         true, [this] { Image7Click(); }},
    });

    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmModeloMGI::spbVoltarClick);
    connect(ui->spbCima, &QToolButton::clicked, this, &TfrmModeloMGI::spbCimaClick);
    connect(ui->spbBaixo, &QToolButton::clicked, this, &TfrmModeloMGI::spbBaixoClick);

    connect(ui->spbSimples, &QPushButton::clicked, this, [this] { imprimir(frmListagemMGISimples); });
    connect(ui->spbCompleta, &QPushButton::clicked, this, [this] { imprimir(frmListagemMGI); });
    setAuditoriaEntrada(LOG_ENTROU_MODELOS_GESTAO_IMPLEMENTACAO, LOG_DET_MODELOS_MGI);
    setAuditoriaSaida(LOG_SAIU_MODELOS_DIAGNOSTICOS, LOG_DET_MODELOS);
    setDatasets({qryMODELO, qryCheck});
    setGradeAjustada(ui->dbDados);
    // Runs last, so the global pointer is set only once the form is fully built.
    m_instancia.registrar(frmModeloMGI, this);
}

TfrmModeloMGI::~TfrmModeloMGI() = default;

QWidget *TfrmModeloMGI::botoesDaLinha(int linha) const
{
    // Rebuilds the grid before it answers, so the widget returned matches the rows as they are
    // now, even after the dataset changed.
    m_linhas->reconstruir();
    return m_linhas->botoesDaLinha(linha);
}

void TfrmModeloMGI::aoMostrar()
{
    // Each show starts again at phase 1, and the totals are read again from the database.
    SelecionarFase(1);
    CalcHoras();
}

void TfrmModeloMGI::SelecionarFase(int fase)
{
    // A phase outside 1..FasesMGI is ignored, and the current phase and rows stay as they were.
    if (fase < 1 || fase > FasesMGI)
        return;
    m_fase = fase;
    for (int i = 0; i < FasesMGI; ++i) {
        // i is zero-based and the phase is one-based: phase 3 paints panel index 2 dark and the
        // others light.
        const bool escolhida = i + 1 == fase;
        // The whole panel is styled, not just the button, through the button's parent widget.
        auto *painel = btnFase.at(i)->parentWidget();
        painel->setAutoFillBackground(true);
        painel->setStyleSheet(
            escolhida ? QStringLiteral("QFrame { background: #808080; } QLabel { color: white; }")
                      : QStringLiteral("QFrame { background: #EEEEEE; } QLabel { color: #808080; }"));
    }
    // Called with no code, so the first row of the new phase is current rather than any earlier
    // selection.
    Recarregar();
}

void TfrmModeloMGI::Recarregar(const QString &codigo)
{
    Connection *c = Servicos::conexao();
    // Without a connection nothing changes: the previous rows and task hours stay.
    if (!c)
        return;
    // This must happen before open, because HORASLINHA reads m_horasTarefa as soon as the rows are
    // available.
    m_horasTarefa = HorasPorTarefaMGI(*c, TabelaMGI::Modelo(), m_fase);
    // The dataset is closed first so that the new parameters take effect when it opens.
    qryMODELO->close();
    qryMODELO->setParam(QStringLiteral("PARAM"), QString::number(m_fase) + u'%');
    qryMODELO->setParam(QStringLiteral("PARAM1"), CodigoMGI::DaFase(m_fase).texto());
    // On a failed open the error is shown and the grid is not rebuilt.
    if (!qryMODELO->open()) {
        Dialogs::error(QStringLiteral("Erro ao abrir o modelo MGI: ") + qryMODELO->lastError());
        return;
    }
    // Puts the user back on the row that was edited, moved or deleted, identified by its code.
    if (!codigo.isEmpty())
        qryMODELO->locate(kCodigoModelo, codigo);
    m_linhas->reconstruir();
}

void TfrmModeloMGI::CalcHoras()
{
    Connection *c = Servicos::conexao();
    // Zero-initialised, so without a connection every phase and the total show 0.
    std::array<qint64, 5> horas{};
    if (c)
        HorasPorFaseMGI(*c, TabelaMGI::Modelo(), &horas, nullptr);
    // The phase hours are summed first, because each share needs the total. For example, 10, 30,
    // 0, 40 and 20 hours give a total of 100, and each label receives PercentualMGI of that
    // phase's hours against 100.
    qint64 total = 0;
    for (int i = 0; i < FasesMGI; ++i) {
        lblHorasFase.at(i)->setText(QString::number(horas[i]));
        total += horas[i];
    }
    ui->lblTotal->setText(QString::number(total));
    for (int i = 0; i < FasesMGI; ++i)
        lblPercFase.at(i)->setText(PercentualMGI(horas[i], total));
}

// ---------------------------------------------------------------- new rows, edit

void TfrmModeloMGI::pnlTarefaClick()
{
    // With false, NovoCodigoMGI builds a new task code from the current row's code. An empty
    // result adds nothing. The parent code is taken from the new code itself.
    const QString codigo =
        NovoCodigoMGI(TabelaMGI::Modelo(), qryMODELO->value(kCodigoModelo).toString(), false);
    if (!codigo.isEmpty())
        novaLinha(codigo, CodigoMGI(codigo).parente());
}

void TfrmModeloMGI::pnlInserirClick()
{
    const QString codigo =
        NovoCodigoMGI(TabelaMGI::Modelo(), qryMODELO->value(kCodigoModelo).toString(), true);
    if (!codigo.isEmpty())
        novaLinha(codigo, CodigoMGI(codigo).parente());
}

void TfrmModeloMGI::novaLinha(const QString &codigo, const QString &parente)
{
    // If append fails nothing happens. Otherwise code, parent and hours 0 are set before the
    // detail window opens on the new row.
    if (!qryMODELO->append())
        return;
    qryMODELO->setValue(kCodigoModelo, codigo);
    qryMODELO->setValue(kParente, parente);
    qryMODELO->setValue(kHoras, 0);
    abrirDetalhe();
}

void TfrmModeloMGI::pnlEditarClick()
{
    // A row must exist and enter edit mode; otherwise the detail window does not open.
    if (qryMODELO->isEmpty() || !qryMODELO->edit())
        return;
    abrirDetalhe();
}

void TfrmModeloMGI::abrirDetalhe()
{
    auto *detalhe = Formularios::form<TfrmDetalheMGI>(QStringLiteral("frmDetalheMGI"));
    if (!detalhe) {
        // Without the detail form, the pending append or edit is cancelled so the dataset does not
        // stay in that state.
        qryMODELO->cancel();
        return;
    }
    // The labels name the row's phase and task, a new row's too.
    const CodigoMGI c(qryMODELO->value(kCodigoModelo).toString());
    detalhe->Rotular(SubstantivoFaseMGI(c.numeroFase()), c.rotuloTarefa());
    // The code is captured by value. The callback therefore reloads at this row even if the
    // current row changes in the meantime, and it also refreshes the phase totals.
    const QString codigo = c.texto();
    detalhe->Abrir(qryMODELO, [this, codigo] {
        Recarregar(codigo);
        CalcHoras();
    });
}

// ---------------------------------------------------------------- delete

void TfrmModeloMGI::pnlExcluirClick()
{
    if (qryMODELO->isEmpty())
        return;
    const QString codigo = qryMODELO->value(kCodigoModelo).toString();
    // The id and code are read before the deletion. The rows are reloaded only when
    // ExcluirComConfirmacaoMGI returns true, but the totals are recomputed either way.
    if (ExcluirComConfirmacaoMGI(TabelaMGI::Modelo(), qryMODELO->value(QStringLiteral("ID_SGPD")).toInt(),
                                 codigo))
        Recarregar(codigo);
    CalcHoras();
}

// ---------------------------------------------------------------- moves

void TfrmModeloMGI::spbCimaClick()
{
    mover(-1);
}

void TfrmModeloMGI::spbBaixoClick()
{
    mover(+1);
}

void TfrmModeloMGI::mover(int deslocamento)
{
    Connection *c = Servicos::conexao();
    // Moves are refused without a connection, with no rows, or while a row is being edited.
    if (!c || qryMODELO->isEmpty() || qryMODELO->isEditing())
        return;
    const int linha = qryMODELO->recNo();
    const CodigoMGI atual(qryMODELO->value(kCodigoModelo).toString());
    // Only actions move, and the first action of a task cannot move up.
    if (!atual.acao())
        return;
    if (deslocamento < 0 && atual.numeroAcao() == 1)
        return;
    // For example, an action on row 4 moving up targets row 3. If row 3 is the task row, or an
    // action of another task, the check below refuses the move.
    const int alvo = linha + deslocamento;
    if (alvo < 0 || alvo >= qryMODELO->recordCount())
        return;
    const int idAtual = qryMODELO->value(QStringLiteral("ID_SGPD")).toInt();
    const int campoCodigo = qryMODELO->fieldIndex(kCodigoModelo);
    const CodigoMGI vizinho(qryMODELO->rowValue(alvo, campoCodigo).toString());
    if (!vizinho.acao() || vizinho.prefixoTarefa() != atual.prefixoTarefa())
        return;
    const int idVizinho = qryMODELO->rowValue(alvo, qryMODELO->fieldIndex(QStringLiteral("ID_SGPD"))).toInt();
    QString erro;
    // Only the contents are swapped and the codes stay. On failure the rows are reloaded at the
    // current code, so the view shows what the database holds.
    if (!TrocarConteudoMGI(*c, TabelaMGI::Modelo(), idAtual, atual.texto(), idVizinho, vizinho.texto(),
                           &erro)) {
        Dialogs::error(kErroMover + erro);
        Recarregar(atual.texto());
        return;
    }
    // The selection follows the moved content.
    Recarregar(vizinho.texto());
}

// ---------------------------------------------------------------- how-to, listings, close

void TfrmModeloMGI::Image7Click()
{
    // Needs the how-to window and a current row.
    if (!frmMGIComoFazer || qryMODELO->isEmpty())
        return;
    const QString parente = qryMODELO->value(kParente).toString();
    // Cleared first, so a row with no parent, or a call with no connection, leaves the description
    // empty instead of the previous row's.
    cParente.clear();
    if (!parente.isEmpty() && Servicos::conexao())
        cParente = Servicos::conexao()
                       ->scalar(QStringLiteral("SELECT DESC_SGPD FROM sgpd WHERE CODIGO_SGPD = :PARAM"),
                                {{QStringLiteral("PARAM"), parente}})
                       .toString();
    // The window keeps this row: a late answer or "Salvar" never lands in another.
    // After "Salvar" the list is read again where the user stands then.
    frmMGIComoFazer->Abrir(qryMODELO->value(QStringLiteral("ID_SGPD")).toInt(),
                           qryMODELO->value(kDesc).toString(), cParente, [this] {
                               // Reloads only while the form is visible, staying on the code of
                               // the row that is current at that moment.
                               if (isVisible())
                                   Recarregar(qryMODELO->value(kCodigoModelo).toString());
                           });
}

void TfrmModeloMGI::imprimir(TfrmListagemMGI *listagem)
{
    // Both the listing form and a connection are required.
    if (!listagem || !Servicos::conexao())
        return;
    // Reopened on every print so the listing shows the current rows, with the total taken from the
    // label that CalcHoras filled.
    qryCheck->close();
    if (!qryCheck->open()) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + qryCheck->lastError());
        return;
    }
    listagem->Visualizar(qryCheck, ui->lblTotal->text(), this);
}

void TfrmModeloMGI::spbVoltarClick()
{
    // Closing goes through FormDocado's handling.
    close();
}
