#include "uResponderDiligence.h"

#include "ui_uResponderDiligence.h"

#include "Comandos.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "Diligencias.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "Modulos.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "TextosDiagnosticos.h"
#include "TextosDiligencia.h"
#include "uDigNaoRespondidosDiligence.h"
#include "uHelpMaturidade.h"

#include <QAction>

TfrmResponderDiligence *frmResponderDiligence = nullptr;

namespace {
const QString kChaveDil = QStringLiteral("ID_CHAVEDIL");
const QString kAreaDil = QStringLiteral("ID_SUBGRUPODIL");
} // namespace

TfrmResponderDiligence::TfrmResponderDiligence(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmResponderDiligence>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmResponderDiligence"));
    Connection *c = Servicos::conexao();
    const auto dataset = [&](const char *nome) {
        auto *ds = new Dataset(c, this);
        ds->setObjectName(QLatin1String(nome));
        return ds;
    };
    qryITEMDIAG = dataset("qryITEMDIAG");
    qryAREADIAG = dataset("qryAREADIAG");
    qryControleAberto = dataset("qryControleAberto");
    setDatasets({qryITEMDIAG, qryAREADIAG, qryControleAberto});
    ui->ggRespostas->setLegenda(QStringLiteral("Respostas"));
    m_obs = new DataBinder(qryITEMDIAG, this);
    m_obs->setAutoEdit(false);
    m_obs->bind(ui->mmControle, QStringLiteral("ITEM_DIL"));
    m_obs->bind(ui->mmExplicacao, QStringLiteral("DET_DIL"));
    m_obs->bind(ui->mmObservacao, QStringLiteral("OBSCONS_DIL"));

    // The run's dashboard and papers, offered by name: greyed until a module offers them.
    const auto comando = [this](const QString &texto, const QString &nome) {
        QAction *a = LigarComando(new QAction(texto, this), nome);
        a->setProperty("comando", nome);
        m_comandos << a;
        return a;
    };
    ui->spbVisao->setDefaultAction(
        comando(QStringLiteral("Visão 360º"), QStringLiteral("frmVisaoCenarioDiligence")));
    ui->spbFolha->setDefaultAction(
        comando(QStringLiteral("Folha Resposta"), QStringLiteral("frmCapaDiligenceFolha")));
    ui->spbResultado->setDefaultAction(
        comando(QStringLiteral("Resultado"), QStringLiteral("frmCapaDiligence")));

    PainelControles *painel = ui->pnlControles;
    painel->setPlanoVisivel(false);
    for (int linha = 0; linha < PainelControles::kLinhasVisiveis; ++linha)
        if (QPushButton *b = painel->botaoDetalhes(linha))
            b->setText(QStringLiteral("Observações"));
    connect(painel, &PainelControles::respondido, this, &TfrmResponderDiligence::Responder);
    connect(painel, &PainelControles::atualMudou, this, [this](int id) {
        if (!qryITEMDIAG->isEditing())
            qryITEMDIAG->locate(kChaveDil, id);
    });
    connect(painel, &PainelControles::detalhesPedidos, this, &TfrmResponderDiligence::observacoes);
    connect(ui->spbNaoRespondidos, &QPushButton::clicked, this,
            &TfrmResponderDiligence::spbNaoRespondidosClick);
    connect(ui->spbAjuda, &QPushButton::clicked, this, &TfrmResponderDiligence::spbAjudaClick);
    connect(ui->btnSalvarObs, &QPushButton::clicked, this, &TfrmResponderDiligence::btnSalvarObsClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->spbAnterior, &QPushButton::clicked, this, [this] {
        qryAREADIAG->prior();
        abrirArea();
    });
    connect(ui->spbProximo, &QPushButton::clicked, this, [this] {
        qryAREADIAG->next();
        abrirArea();
    });
    m_instancia.registrar(frmResponderDiligence, this);
}

TfrmResponderDiligence::~TfrmResponderDiligence() = default;

int TfrmResponderDiligence::lote() const
{
    return DiagnosticoAtual::instancia().diligencia();
}

void TfrmResponderDiligence::aoMostrar()
{
    ui->pnlObservacao->hide();
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    for (Dataset *ds : {qryITEMDIAG, qryAREADIAG, qryControleAberto})
        if (ds->connection() != c)
            ds->setConnection(c);
    const std::optional<SqlRow> run = c->row(
        QStringLiteral("SELECT L.TITULO_LOTEDIL, F.NME_FORNECEDOR FROM lotediligence L JOIN fornecedor F ON "
                       "F.ID_FORNECEDOR = L.ID_FORNECEDOR WHERE L.ID_LOTEDIL = :ID"),
        {{QStringLiteral("ID"), lote()}});
    const bool tem = run && !run->isEmpty();
    ui->lblDiagnostico->setText(tem ? run->value(0).toString() : QString());
    ui->lblTitulo->setText(QStringLiteral("RESPONDER AO QUESTIONÁRIO DE AVALIAÇÃO ") +
                           (tem ? run->value(1).toString() : QString()));
    for (QAction *a : std::as_const(m_comandos))
        a->setEnabled(bool(Modulos::comando(a->property("comando").toString())));
    if (!Diligencias::AbrirAreas(*qryAREADIAG, lote()))
        Dialogs::error(qryAREADIAG->lastError());
    qryAREADIAG->first();
    abrirArea();
}

void TfrmResponderDiligence::abrirArea()
{
    const bool tem = qryAREADIAG->isActive() && qryAREADIAG->recNo() >= 0;
    const int idArea = tem ? qryAREADIAG->value(kAreaDil).toInt() : 0;
    ui->lblArea->setText(tem ? qryAREADIAG->value(QStringLiteral("DESC_SBDIL")).toString() : QString());
    ui->mmDescricao->setPlainText(tem ? qryAREADIAG->value(QStringLiteral("DET_SBDIL")).toString()
                                      : QString());
    ui->lblPosicaoArea->setText(
        tem ? QStringLiteral("%1 / %2").arg(qryAREADIAG->recNo() + 1).arg(qryAREADIAG->recordCount())
            : QString());
    ui->spbAnterior->setEnabled(tem && qryAREADIAG->recNo() > 0);
    ui->spbProximo->setEnabled(tem && qryAREADIAG->recNo() + 1 < qryAREADIAG->recordCount());
    ui->pnlObservacao->hide();
    if (!Diligencias::AbrirItens(*qryITEMDIAG, lote(), idArea))
        Dialogs::error(qryITEMDIAG->lastError());
    carregarPainel();
    MontaGrafResposta();
}

void TfrmResponderDiligence::carregarPainel()
{
    QList<ControlePainel> linhas;
    const int id = qryITEMDIAG->fieldIndex(kChaveDil);
    const int ordem = qryITEMDIAG->fieldIndex(QStringLiteral("ORDEM"));
    const int pergunta = qryITEMDIAG->fieldIndex(QStringLiteral("ITEM_DIL"));
    const int nivel = qryITEMDIAG->fieldIndex(QStringLiteral("ID_MATURIDADE"));
    for (int r = 0, n = qryITEMDIAG->recordCount(); r < n; ++r)
        linhas << ControlePainel{
            qryITEMDIAG->rowValue(r, id).toInt(), qryITEMDIAG->rowValue(r, ordem).toInt(),
            qryITEMDIAG->rowValue(r, pergunta).toString(), qryITEMDIAG->rowValue(r, nivel).toInt()};
    ui->pnlControles->setControles(linhas);
}

void TfrmResponderDiligence::MontaGrafResposta()
{
    Connection *c = Servicos::conexao();
    const Diligencias::Respostas r = c ? Diligencias::ContarRespostas(*c, lote()) : Diligencias::Respostas{};
    ui->ggRespostas->setValor(r.total() > 0 ? r.sim * 100 / r.total() : 0);
}

void TfrmResponderDiligence::Responder(int idChave, int nivel)
{
    Connection *c = Servicos::conexao();
    if (!c || qryITEMDIAG->isEditing())
        return;
    QString erro;
    if (!Diligencias::Responder(*c, idChave, nivel, &erro))
        Dialogs::error(TextosDiagnosticos::ERRO_SALVAR_RESPOSTA + erro);
    // The rows as the database holds them, whatever became of the answer.
    qryITEMDIAG->refresh();
    qryITEMDIAG->locate(kChaveDil, idChave);
    carregarPainel();
    ui->pnlControles->setAtual(idChave);
    MontaGrafResposta();
}

void TfrmResponderDiligence::observacoes(int idChave)
{
    if (qryITEMDIAG->isEditing() || !qryITEMDIAG->locate(kChaveDil, idChave) || !qryITEMDIAG->edit())
        return;
    m_obs->load();
    ui->pnlObservacao->show();
    ui->mmObservacao->setFocus();
}

void TfrmResponderDiligence::btnSalvarObsClick()
{
    GravarDataset(qryITEMDIAG, TextosDiagnosticos::ERRO_SALVAR_RESPOSTA, SeRecusado::Descartar);
    ui->pnlObservacao->hide();
    MontaGrafResposta();
}

void TfrmResponderDiligence::spbNaoRespondidosClick()
{
    if (!Diligencias::AbrirNaoRespondidos(*qryControleAberto, lote())) {
        Dialogs::error(qryControleAberto->lastError());
        return;
    }
    if (qryControleAberto->isEmpty()) {
        Dialogs::information(TextosDiligencia::TODOS_RESPONDIDOS);
        return;
    }
    if (!frmDigNaoRespondidosDiligence)
        new TfrmDigNaoRespondidosDiligence(window()); // becomes frmDigNaoRespondidosDiligence
    frmDigNaoRespondidosDiligence->Mostrar(qryControleAberto);
    // Closing the quick entry in any way brings the list and the gauge up to date.
    const int atual = ui->pnlControles->atual();
    qryITEMDIAG->refresh();
    carregarPainel();
    if (atual > 0)
        ui->pnlControles->setAtual(atual);
    MontaGrafResposta();
}

void TfrmResponderDiligence::spbAjudaClick()
{
    if (!frmHelpMaturidade)
        new TfrmHelpMaturidade(window()); // becomes frmHelpMaturidade
    frmHelpMaturidade->exec();
}
