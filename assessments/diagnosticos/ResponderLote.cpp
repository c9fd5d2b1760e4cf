/*
 * Runs the shared answering window that every run kind builds on. The constructor makes the three
 * datasets, and ligarPartes finds the .ui parts by object name and wires them, so it must run
 * after the subclass's setupUi. Moving between areas goes irParaArea → abrirArea → carregarPainel
 * → MontaGrafResposta: qryAREADIAG's cursor is the current area and qryITEMDIAG holds that area's
 * controls. A panel click goes through Responder, which writes through the kind's Tipo and then
 * recarregarItens reads the rows again on the same control. The kind's podeDeixarEdicao hook can
 * stop each step that would read the controls again.
 */
#include "ResponderLote.h"

#include "Comandos.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Medidor.h"
#include "PainelControles.h"
#include "ParteJanela.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "TextosDiagnosticos.h"
#include "uFormularios.h"
#include "uHelpMaturidade.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

ResponderLote::ResponderLote(const Tipo &tipo, QWidget *parent) : FormDocado(parent), m_tipo(tipo)
{
    // Each dataset is made through Servicos with this window as parent and carries its member's
    // name as its object name.
    const auto dataset = [&](const char *nome) {
        auto *ds = Servicos::novoDataset(this);
        ds->setObjectName(QLatin1String(nome));
        return ds;
    };
    qryITEMDIAG = dataset("qryITEMDIAG");
    qryAREADIAG = dataset("qryAREADIAG");
    qryControleAberto = dataset("qryControleAberto");
    // Hands the three datasets to FormDocado.
    setDatasets({qryITEMDIAG, qryAREADIAG, qryControleAberto});
}

ResponderLote::~ResponderLote() = default;

void ResponderLote::ligarPartes()
{
    Partes &partes = m_partes;
    // A name missing from the .ui trips the Q_ASSERT_X in parteJanela in debug builds.
    partes.lblArea = parteJanela<QLabel>(this, "lblArea");
    partes.mmDescricao = parteJanela<QPlainTextEdit>(this, "mmDescricao");
    partes.lblPosicaoArea = parteJanela<QLabel>(this, "lblPosicaoArea");
    partes.ggRespostas = parteJanela<Medidor>(this, "ggRespostas");
    partes.pnlControles = parteJanela<PainelControles>(this, "pnlControles");
    partes.spbAjuda = parteJanela<QAbstractButton>(this, "spbAjuda");
    partes.spbVoltar = parteJanela<QAbstractButton>(this, "spbVoltar");
    partes.spbNaoRespondidos = parteJanela<QAbstractButton>(this, "spbNaoRespondidos");
    partes.spbAnterior = parteJanela<QAbstractButton>(this, "spbAnterior");
    partes.spbProximo = parteJanela<QAbstractButton>(this, "spbProximo");
    partes.ggRespostas->setLegenda(QStringLiteral("Respostas"));
    // The panel's respondido(idChave, nivel) goes straight to Responder, so a click stores the
    // answer at once.
    connect(partes.pnlControles, &PainelControles::respondido, this, &ResponderLote::Responder);
    // Following the panel moves qryITEMDIAG's cursor to the chosen control; while a row is in edit
    // the locate is skipped, so the open edit stays on its row.
    connect(partes.pnlControles, &PainelControles::atualMudou, this, [this](int id) {
        if (!qryITEMDIAG->isEditing())
            qryITEMDIAG->locate(m_tipo.chave, id);
    });
    connect(partes.spbNaoRespondidos, &QAbstractButton::clicked, this,
            &ResponderLote::spbNaoRespondidosClick);
    connect(partes.spbAjuda, &QAbstractButton::clicked, this, &ResponderLote::spbAjudaClick);
    connect(partes.spbVoltar, &QAbstractButton::clicked, this, &QWidget::close);
    // The buttons step by one area; irParaArea also takes -2 and +2 (first and last), which no
    // button here sends.
    connect(partes.spbAnterior, &QAbstractButton::clicked, this, [this] { irParaArea(-1); });
    connect(partes.spbProximo, &QAbstractButton::clicked, this, [this] { irParaArea(+1); });
    // The run's dashboard and answer sheet, offered by name: greyed until a module offers them.
    parteJanela<QToolButton>(this, "spbVisao")
        ->setDefaultAction(comando(QStringLiteral("Visão 360º"), m_tipo.visao));
    parteJanela<QToolButton>(this, "spbFolha")
        ->setDefaultAction(comando(QStringLiteral("Folha Resposta"), m_tipo.folha));
}

QAction *ResponderLote::comando(const QString &texto, const QString &nome)
{
    // LigarComando binds the action to the named command; keeping it in m_comandos lets
    // religarComandos look every command up again later.
    QAction *a = LigarComando(new QAction(texto, this), nome);
    m_comandos << a;
    return a;
}

void ResponderLote::religarComandos()
{
    // The command name is read back from the action's kPropriedadeComando property, so no separate
    // list of names is kept.
    for (QAction *a : std::as_const(m_comandos))
        LigarComando(a, a->property(kPropriedadeComando).toString());
}

void ResponderLote::irParaArea(int passo)
{
    // A refusal leaves the cursor, the texts and the panel as they were.
    if (!podeDeixarEdicao())
        return;
    // Exactly -2 gives first and exactly 2 gives last; any other negative goes back one and any
    // other value, 0 included, goes forward one. For example, passo -5 gives prior() and passo 0
    // gives next().
    if (passo == -2)
        qryAREADIAG->first();
    else if (passo == 2)
        qryAREADIAG->last();
    else if (passo < 0)
        qryAREADIAG->prior();
    else
        qryAREADIAG->next();
    // This runs even when the cursor could not move (next on the last area), so the same area is
    // read again.
    abrirArea();
}

void ResponderLote::abrirArea()
{
    // tem is false when the dataset is closed or has no current record; the labels are then
    // cleared and idArea is 0.
    const bool tem = qryAREADIAG->isActive() && qryAREADIAG->recNo() >= 0;
    const int idArea = tem ? qryAREADIAG->value(m_tipo.area).toInt() : 0;
    m_partes.lblArea->setText(tem ? qryAREADIAG->value(m_tipo.nomeArea).toString() : QString());
    m_partes.mmDescricao->setPlainText(tem ? qryAREADIAG->value(m_tipo.detArea).toString() : QString());
    // The position is 1-based: recNo 2 of 5 records shows "3 / 5".
    m_partes.lblPosicaoArea->setText(
        tem ? QStringLiteral("%1 / %2").arg(qryAREADIAG->recNo() + 1).arg(qryAREADIAG->recordCount())
            : QString());
    areaAberta(idArea);
    // If the read fails the error is shown, but the panel and the gauge are still rebuilt from
    // whatever qryITEMDIAG holds.
    if (!m_tipo.abrirItens(*qryITEMDIAG, lote(), idArea))
        Dialogs::error(qryITEMDIAG->lastError());
    carregarPainel();
    MontaGrafResposta();
}

void ResponderLote::carregarPainel()
{
    QList<ControlePainel> linhas;
    // The cursor's control is taken before the rows are read, so the panel can be put back on it
    // afterwards.
    const int atual = qryITEMDIAG->recNo() >= 0 ? qryITEMDIAG->value(m_tipo.chave).toInt() : 0;
    // The column indexes are looked up once, outside the row loop.
    const int id = qryITEMDIAG->fieldIndex(m_tipo.chave);
    const int ordem = qryITEMDIAG->fieldIndex(QStringLiteral("ORDEM"));
    const int pergunta = qryITEMDIAG->fieldIndex(m_tipo.pergunta);
    const int nivel = qryITEMDIAG->fieldIndex(QStringLiteral("ID_MATURIDADE"));
    // A null ID_MATURIDADE becomes Pontuacao::NaoRespondido, so an unanswered control still gets a
    // level in the panel.
    for (int r = 0, n = qryITEMDIAG->recordCount(); r < n; ++r)
        linhas << ControlePainel{
            qryITEMDIAG->rowValue(r, id).toInt(), qryITEMDIAG->rowValue(r, ordem).toInt(),
            qryITEMDIAG->rowValue(r, pergunta).toString(),
            qryITEMDIAG->rowValue(r, nivel).isNull() ? int(Pontuacao::NaoRespondido)
                                                     : qryITEMDIAG->rowValue(r, nivel).toInt()};
    m_partes.pnlControles->setControles(linhas);
    // With no current row (atual 0), the panel keeps its own choice.
    if (atual > 0)
        m_partes.pnlControles->setAtual(atual);
}

void ResponderLote::recarregarItens(int idFoco)
{
    // 0 or a negative value means the control the panel stood on before the read.
    if (idFoco <= 0)
        idFoco = m_partes.pnlControles->atual();
    // A failed refresh is reported, and the panel is still rebuilt.
    if (!qryITEMDIAG->refresh())
        Dialogs::error(qryITEMDIAG->lastError());
    // The cursor is put back on idFoco before carregarPainel runs, because carregarPainel takes
    // its current control from the cursor.
    if (idFoco > 0)
        qryITEMDIAG->locate(m_tipo.chave, idFoco);
    carregarPainel();
    if (idFoco > 0)
        m_partes.pnlControles->setAtual(idFoco);
    MontaGrafResposta();
}

void ResponderLote::MontaGrafResposta()
{
    Connection *c = Servicos::conexao();
    const auto [respondidos, total] = c ? m_tipo.contarRespostas(*c, lote()) : std::pair{0, 0};
    // The gauge is an integer percentage: 7 answered of 20 gives 7*100/20 = 35. A total of 0, or
    // no connection (0, 0), shows 0.
    m_partes.ggRespostas->setValor(total > 0 ? respondidos * 100 / total : 0);
}

void ResponderLote::Responder(int idChave, int nivel)
{
    Connection *c = Servicos::conexao();
    // With no connection, or with a row in edit, the click is dropped and the rows are not read
    // again.
    if (!c || qryITEMDIAG->isEditing())
        return;
    QString erro;
    if (!m_tipo.responder(*c, idChave, nivel, &erro))
        Dialogs::error(TextosDiagnosticos::ERRO_SALVAR_RESPOSTA + erro);
    // The rows as the database holds them, whatever became of the answer.
    recarregarItens(idChave);
}

void ResponderLote::spbNaoRespondidosClick()
{
    if (!Servicos::conexao())
        return;
    // The kind fills qryControleAberto with the run's unanswered controls; a failed read shows the
    // error and stops.
    if (!m_tipo.abrirNaoRespondidos(*qryControleAberto, lote())) {
        Dialogs::error(qryControleAberto->lastError());
        return;
    }
    if (qryControleAberto->isEmpty()) {
        Dialogs::information(TextosDiagnosticos::TODOS_RESPONDIDOS);
        return;
    }
    // an edit open in the panel would stop the rows being read again after
    // the quick entry, and its "Salvar" would overwrite what the quick entry stored
    if (!podeDeixarEdicao())
        return;
    mostrarNaoRespondidos();
    // Closing the list in any way brings the panels and the gauge up to date.
    recarregarItens(0);
}

void ResponderLote::spbAjudaClick()
{
    // The help form is looked up by name and shown modally, but only when it is found.
    if (auto *ajuda = Formularios::form<TfrmHelpMaturidade>(QStringLiteral("frmHelpMaturidade")))
        ajuda->exec();
}
