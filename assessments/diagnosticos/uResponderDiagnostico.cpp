#include "uResponderDiagnostico.h"

#include "ui_uResponderDiagnostico.h"

#include "Comandos.h"
#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "OrdemExibicao.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosDiagnosticos.h"
#include "uCriarDiagnostico.h"
#include "uDigNaoRespondidos.h"
#include "uHelpMaturidade.h"
#include "uImportarPergunta.h"
#include "uLogAcoes.h"
#include "uNovoControle.h"
#include "uTabularResposta.h"

#include <QAction>
#include <QMenu>

TfrmResponderDiagnostico *frmResponderDiagnostico = nullptr;

namespace {
const QString kChave = QStringLiteral("ID_CHAVEDIAGNOSTICO");
const QString kArea = QStringLiteral("ID_SUBGRUDIAGNOSTICO");
} // namespace

TfrmResponderDiagnostico::TfrmResponderDiagnostico(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmResponderDiagnostico>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmResponderDiagnostico"));
    qryITEMDIAG = new Dataset(Servicos::conexao(), this);
    qryITEMDIAG->setObjectName(QStringLiteral("qryITEMDIAG"));
    Diagnosticos::ConfigurarItens(*qryITEMDIAG);
    qryAREADIAG = new Dataset(Servicos::conexao(), this);
    qryAREADIAG->setObjectName(QStringLiteral("qryAREADIAG"));
    qryControleAberto = new Dataset(Servicos::conexao(), this);
    qryControleAberto->setObjectName(QStringLiteral("qryControleAberto"));
    Diagnosticos::ConfigurarNaoRespondidos(*qryControleAberto);
    setDatasets({qryITEMDIAG, qryAREADIAG, qryControleAberto});
    // Shown over the run list, which keeps the side menu collapsed.
    setRestauraMenuAoFechar(false);
    ui->ggRespostas->setLegenda(QStringLiteral("Respostas"));

    // Windows and reports other parts of the subsystem offer by name: greyed until one does.
    const auto comando = [this](const QString &texto, const QString &nome) {
        QAction *a = LigarComando(new QAction(texto, this), nome);
        m_comandos << a;
        return a;
    };
    ui->spbVisao->setDefaultAction(
        comando(QStringLiteral("Visão 360º"), QStringLiteral("frmVisaoCenarioDiagnostico")));
    ui->spbFolha->setDefaultAction(
        comando(QStringLiteral("Folha Resposta"), QStringLiteral("frmCapaRespostaDiagnostico")));
    ui->spbRisco->setDefaultAction(
        comando(QStringLiteral("Risco Legal"), QStringLiteral("frmRelatorioRiscosLegais")));
    auto *menuPlano = new QMenu(this);
    menuPlano->addAction(comando(QStringLiteral("Monitor do Plano de Ação"),
                                 QStringLiteral("frmMonitorPlanoAcaoDiagnostico")));
    menuPlano->addAction(comando(QStringLiteral("Relatório Detalhado do Plano de Ação"),
                                 QStringLiteral("frmRelatorioPlanoAcaoDiagnostico.detalhado")));
    menuPlano->addAction(comando(QStringLiteral("Relatório Resumido do Plano de Ação"),
                                 QStringLiteral("frmRelatorioPlanoAcaoDiagnostico.resumido")));
    ui->spbPlanoAcao->setMenu(menuPlano);
    auto *menuResultado = new QMenu(this);
    menuResultado->addAction(comando(QStringLiteral("Resultado do Diagnóstico Completo"),
                                     QStringLiteral("frmCapaDiagnostico.completo")));
    menuResultado->addAction(comando(QStringLiteral("Resultado do Diagnóstico Resumido"),
                                     QStringLiteral("frmCapaDiagnostico.resumido")));
    ui->spbResultado->setMenu(menuResultado);

    PainelControles *painel = ui->pnlControles;
    connect(painel, &PainelControles::respondido, this, &TfrmResponderDiagnostico::Responder);
    connect(painel, &PainelControles::atualMudou, this, [this](int id) { qryITEMDIAG->locate(kChave, id); });
    connect(painel, &PainelControles::planoPedido, this, &TfrmResponderDiagnostico::pedirPlano);
    connect(painel, &PainelControles::detalhesPedidos, this, &TfrmResponderDiagnostico::pedirDetalhes);
    connect(ui->spbCriar, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbCriarClick);
    connect(ui->spbImportar, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbImportarClick);
    connect(ui->spbRemover, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbRemoverClick);
    connect(ui->spbCima, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbCimaClick);
    connect(ui->spbBaixo, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbBaixoClick);
    connect(ui->spbNaoRespondidos, &QPushButton::clicked, this,
            &TfrmResponderDiagnostico::spbNaoRespondidosClick);
    connect(ui->spbAjuda, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbAjudaClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->spbPrimeiro, &QPushButton::clicked, this, [this] { irParaArea(-2); });
    connect(ui->spbAnterior, &QPushButton::clicked, this, [this] { irParaArea(-1); });
    connect(ui->spbProximo, &QPushButton::clicked, this, [this] { irParaArea(+1); });
    connect(ui->spbUltimo, &QPushButton::clicked, this, [this] { irParaArea(+2); });
    // The open run is forgotten when another controller's workspace opens:
    // what is shown here is not that controller's.
    connect(&DiagnosticoAtual::instancia(), &DiagnosticoAtual::mudou, this, [this] {
        if (isVisible() && DiagnosticoAtual::instancia().lote() <= 0)
            close();
    });
    m_instancia.registrar(frmResponderDiagnostico, this);
}

TfrmResponderDiagnostico::~TfrmResponderDiagnostico() = default;

int TfrmResponderDiagnostico::cenario() const
{
    return DiagnosticoAtual::instancia().lote();
}

int TfrmResponderDiagnostico::area() const
{
    return DiagnosticoAtual::instancia().areaCenario();
}

void TfrmResponderDiagnostico::aoMostrar()
{
    // Creating, importing and removing controls is for levels 0 and 1; level 9
    // is the hidden privileged level and keeps them.
    const bool gestor = nNivel_Usuario <= 1 || nNivel_Usuario == 9;
    ui->spbCriar->setEnabled(gestor);
    ui->spbImportar->setEnabled(gestor);
    ui->spbRemover->setEnabled(gestor);
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    for (Dataset *ds : {qryITEMDIAG, qryAREADIAG, qryControleAberto})
        if (ds->connection() != c)
            ds->setConnection(c);
    const std::optional<SqlRow> run = c->row(
        QStringLiteral("SELECT TITULO_LOTEDIAGNOSTICO, STATUS_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                       "ID_LOTEDIAGNOSTICO = :ID AND ID_LICENCIADO = :LIC"),
        {{QStringLiteral("ID"), cenario()}, {QStringLiteral("LIC"), nID_Licenciado}});
    const QString titulo = run && !run->isEmpty() ? run->value(0).toString() : QString();
    RegistrarLog(LOG_CENARIO_DIAGNOSTICO_MATURIDADE,
                 QStringLiteral("ACESSOU: ") + Sessao::rotuloAgente() + QLatin1Char('\r') + titulo);
    ui->lblDiagnostico->setText(titulo);
    // A run made without action plans offers none.
    m_comPlano = run && !run->isEmpty() && run->value(1).toInt() == 0;
    ui->pnlControles->setPlanoVisivel(m_comPlano);
    ui->spbPlanoAcao->setVisible(m_comPlano);
    // A command offered since the last showing is enabled now.
    for (QAction *a : std::as_const(m_comandos))
        LigarComando(a, a->property(kPropriedadeComando).toString());
    if (!Diagnosticos::AbrirAreasCenario(*qryAREADIAG, cenario()))
        Dialogs::error(qryAREADIAG->lastError());
    if (area() <= 0 || !qryAREADIAG->locate(kArea, area()))
        qryAREADIAG->first();
    abrirArea();
}

void TfrmResponderDiagnostico::aoFechar()
{
    // The run list shows the new counters (closed because another controller's
    // workspace opened, the list reads that controller's runs by itself).
    if (frmCriarDiagnostico && frmCriarDiagnostico->isVisible() && DiagnosticoAtual::instancia().lote() > 0)
        frmCriarDiagnostico->Recarregar();
}

void TfrmResponderDiagnostico::irParaArea(int passo)
{
    if (passo == -2)
        qryAREADIAG->first();
    else if (passo == 2)
        qryAREADIAG->last();
    else if (passo < 0)
        qryAREADIAG->prior();
    else
        qryAREADIAG->next();
    abrirArea();
}

void TfrmResponderDiagnostico::abrirArea()
{
    const bool tem = qryAREADIAG->isActive() && qryAREADIAG->recNo() >= 0;
    const int idArea = tem ? qryAREADIAG->value(kArea).toInt() : 0;
    DiagnosticoAtual::instancia().definirAreaCenario(idArea);
    ui->lblArea->setText(tem ? qryAREADIAG->value(QStringLiteral("DESC_SUBGRUDIAGNOSTICO")).toString()
                             : QString());
    ui->mmDescricao->setPlainText(tem ? qryAREADIAG->value(QStringLiteral("DET_SUBGRUDIAGNOSTICO")).toString()
                                      : QString());
    ui->lblPosicaoArea->setText(
        tem ? QStringLiteral("%1 / %2").arg(qryAREADIAG->recNo() + 1).arg(qryAREADIAG->recordCount())
            : QString());
    if (!Diagnosticos::AbrirItens(*qryITEMDIAG, cenario(), idArea))
        Dialogs::error(qryITEMDIAG->lastError());
    carregarPainel();
    MontaGrafResposta();
}

void TfrmResponderDiagnostico::carregarPainel()
{
    QList<ControlePainel> linhas;
    const int atual = qryITEMDIAG->recNo() >= 0 ? qryITEMDIAG->value(kChave).toInt() : 0;
    const int id = qryITEMDIAG->fieldIndex(kChave);
    const int ordem = qryITEMDIAG->fieldIndex(QStringLiteral("ORDEM"));
    const int pergunta = qryITEMDIAG->fieldIndex(QStringLiteral("ITEM_DIAGNOSTICO"));
    const int nivel = qryITEMDIAG->fieldIndex(QStringLiteral("ID_MATURIDADE"));
    for (int r = 0, n = qryITEMDIAG->recordCount(); r < n; ++r)
        linhas << ControlePainel{
            qryITEMDIAG->rowValue(r, id).toInt(), qryITEMDIAG->rowValue(r, ordem).toInt(),
            qryITEMDIAG->rowValue(r, pergunta).toString(),
            qryITEMDIAG->rowValue(r, nivel).isNull() ? int(Pontuacao::NaoRespondido)
                                                     : qryITEMDIAG->rowValue(r, nivel).toInt()};
    ui->pnlControles->setControles(linhas);
    if (atual > 0)
        ui->pnlControles->setAtual(atual);
}

void TfrmResponderDiagnostico::MontaGrafResposta()
{
    Connection *c = Servicos::conexao();
    const Diagnosticos::Progresso p =
        c ? Diagnosticos::ProgressoCenario(*c, cenario()) : Diagnosticos::Progresso{};
    ui->ggRespostas->setValor(p.total > 0 ? p.respondidos * 100 / p.total : 0);
}

void TfrmResponderDiagnostico::Responder(int idChave, int nivel)
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    QString erro;
    if (!Diagnosticos::Responder(*c, idChave, nivel, &erro))
        Dialogs::error(TextosDiagnosticos::ERRO_SALVAR_RESPOSTA + erro);
    else
        ui->pnlControles->setNivel(idChave, nivel);
    qryITEMDIAG->refresh();
    qryITEMDIAG->locate(kChave, idChave);
    MontaGrafResposta();
}

void TfrmResponderDiagnostico::pedirPlano(int idChave)
{
    qryITEMDIAG->locate(kChave, idChave);
    if (qryITEMDIAG->value(QStringLiteral("ID_MATURIDADE")).toInt() == Pontuacao::NaoAplicavel) {
        Dialogs::information(
            QStringLiteral("ATENÇÃO\rMATURIDADE [NÃO APLICÁVEL]\rNO CONTEXTO DO TRATAMENTO"));
        return;
    }
    ExecutarComando(QStringLiteral("frmPlanoAcaoDiag"));
}

void TfrmResponderDiagnostico::recarregarItens(int idFoco)
{
    if (!qryITEMDIAG->refresh())
        Dialogs::error(qryITEMDIAG->lastError());
    if (idFoco > 0)
        qryITEMDIAG->locate(kChave, idFoco);
    carregarPainel();
    if (idFoco > 0)
        ui->pnlControles->setAtual(idFoco);
    MontaGrafResposta();
}

void TfrmResponderDiagnostico::pedirDetalhes(int idChave)
{
    if (!qryITEMDIAG->locate(kChave, idChave))
        return;
    if (!frmTabularResposta)
        new TfrmTabularResposta(window()); // becomes frmTabularResposta
    frmTabularResposta->Detalhar(qryITEMDIAG);
    recarregarItens(idChave);
}

void TfrmResponderDiagnostico::spbCriarClick()
{
    if (area() <= 0)
        return;
    if (!frmNovoControle)
        new TfrmNovoControle(window()); // becomes frmNovoControle
    const int antes = ui->pnlControles->atual();
    if (frmNovoControle->Criar(qryITEMDIAG, cenario(), area()) == QDialog::Accepted)
        recarregarItens(qryITEMDIAG->value(kChave).toInt());
    else
        recarregarItens(antes);
}

void TfrmResponderDiagnostico::spbImportarClick()
{
    if (area() <= 0)
        return;
    if (!frmImportarPergunta)
        new TfrmImportarPergunta(window()); // becomes frmImportarPergunta
    int ultimo = 0;
    const QMetaObject::Connection importou = connect(frmImportarPergunta, &TfrmImportarPergunta::importado,
                                                     this, [&ultimo](int id) { ultimo = id; });
    frmImportarPergunta->AbrirCenario(cenario(), area());
    disconnect(importou);
    recarregarItens(ultimo > 0 ? ultimo : ui->pnlControles->atual());
}

void TfrmResponderDiagnostico::spbRemoverClick()
{
    const int id = ui->pnlControles->atual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    // "No" still numbers the area 1..n.
    const bool excluir = Dialogs::question(TextosDiagnosticos::PERGUNTA_EXCLUIR_REGISTRO);
    QString erro;
    if (!Diagnosticos::RemoverControle(*c, cenario(), area(), id, excluir, &erro))
        Dialogs::error(erro);
    if (!Diagnosticos::AbrirItens(*qryITEMDIAG, cenario(), area()))
        Dialogs::error(qryITEMDIAG->lastError());
    qryITEMDIAG->first();
    carregarPainel();
    if (qryITEMDIAG->recNo() >= 0)
        ui->pnlControles->setAtual(qryITEMDIAG->value(kChave).toInt());
    MontaGrafResposta();
}

void TfrmResponderDiagnostico::mover(int passo)
{
    const int id = ui->pnlControles->atual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    QString erro;
    if (!MoverNaOrdem(*c, Diagnosticos::EscopoItens(cenario(), area()), id, passo, &erro))
        Dialogs::error(erro);
    qryITEMDIAG->refresh();
    qryITEMDIAG->locate(kChave, id);
    carregarPainel();
}

void TfrmResponderDiagnostico::spbNaoRespondidosClick()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    if (!Diagnosticos::AbrirNaoRespondidos(*qryControleAberto, cenario())) {
        Dialogs::error(qryControleAberto->lastError());
        return;
    }
    if (qryControleAberto->isEmpty()) {
        Dialogs::information(QStringLiteral("Todos os Controles foram Respondidos"));
        return;
    }
    if (!frmDigNaoRespondidos)
        new TfrmDigNaoRespondidos(window()); // becomes frmDigNaoRespondidos
    frmDigNaoRespondidos->Mostrar(qryControleAberto, cenario());
    recarregarItens(ui->pnlControles->atual());
}

void TfrmResponderDiagnostico::spbAjudaClick()
{
    if (!frmHelpMaturidade)
        new TfrmHelpMaturidade(window()); // becomes frmHelpMaturidade
    frmHelpMaturidade->exec();
}
