#include "uModeloDiagnostico.h"

#include "ui_uModeloDiagnostico.h"

#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Modelos.h"
#include "Servicos.h"
#include "TextosModelos.h"
#include "uDetalheModelo.h"
#include "uLogAcoes.h"
#include "uModeloAreasAtencao.h"
#include "uRelListagemModMaturidadePlano.h"

#include <QPushButton>
#include <QTableView>

TfrmModeloDiagnostico *frmModeloDiagnostico = nullptr;

namespace {
const QString kID = QStringLiteral("ID_MODMATURIDADE");
const QString kTitulo = QStringLiteral("DESC_MODMATURIDADE");
} // namespace

TfrmModeloDiagnostico::TfrmModeloDiagnostico(QWidget *parent)
    : ListaOrdenada(parent), ui(std::make_unique<Ui::TfrmModeloDiagnostico>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmModeloDiagnostico"));
    dbgDados = ui->dbgDados;

    qryMODELO = new Dataset(Servicos::conexao(), this);
    qryMODELO->setObjectName(QStringLiteral("qryMODELO"));
    Modelos::ConfigurarModelos(*qryMODELO);
    qryESCOPO = new Dataset(Servicos::conexao(), this);
    qryESCOPO->setObjectName(QStringLiteral("qryESCOPO"));
    qryGRESCOPO = new Dataset(Servicos::conexao(), this);
    qryGRESCOPO->setObjectName(QStringLiteral("qryGRESCOPO"));
    qryPI = new Dataset(Servicos::conexao(), this);
    qryPI->setObjectName(QStringLiteral("qryPI"));

    DeclaracaoLista d;
    d.dataset = qryMODELO;
    d.grade = dbgDados;
    d.chave = kID;
    d.colunas = {{QStringLiteral("ORDEM"), QStringLiteral("ORD"), 30, Qt::AlignCenter},
                 {kTitulo, QStringLiteral("TÍTULO DO MODELO"), 200},
                 {QStringLiteral("DET_MODMATURIDADE"), QStringLiteral("DETALHAMENTO"), 300}};
    d.erroExcluir = TextosModelos::ERRO_EXCLUIR_MODELO;
    declararLista(d);
    setDatasets({qryMODELO, qryESCOPO, qryGRESCOPO, qryPI});

    connect(dbgDados, &QTableView::doubleClicked, this, &TfrmModeloDiagnostico::spbAreasClick);
    connect(ui->spbAreas, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbAreasClick);
    connect(ui->spbDuplicar, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbDuplicarClick);
    connect(ui->spbSimples, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbSimplesClick);
    connect(ui->spbCompleta, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbCompletaClick);

    setAuditoriaEntrada(LOG_ENTROU_MODELOS_DIAGNOSTICOS, LOG_DET_MODELOS);
    setAuditoriaSaida(LOG_SAIU_MODELOS_DIAGNOSTICOS, LOG_DET_MODELOS);
    m_instancia.registrar(frmModeloDiagnostico, this);
}

TfrmModeloDiagnostico::~TfrmModeloDiagnostico() = default;

void TfrmModeloDiagnostico::aoMostrar()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    for (Dataset *ds : {qryMODELO, qryESCOPO, qryGRESCOPO, qryPI})
        if (ds->connection() != c)
            ds->setConnection(c);
    if (!Modelos::AbrirEscopo(*qryESCOPO) || !Modelos::AbrirGrupoEscopo(*qryGRESCOPO) ||
        !Modelos::AbrirProbImpacto(*qryPI))
        Dialogs::error(c->lastError());
    if (!Modelos::AbrirModelos(*qryMODELO))
        Dialogs::error(qryMODELO->lastError());
    // The list comes back on the model that was current.
    const int atual = DiagnosticoAtual::instancia().modelo();
    if (atual <= 0 || !qryMODELO->locate(kID, atual))
        qryMODELO->first();
    linhaAtualMudou();
    dbgDados->setFocus();
}

EscopoOrdem TfrmModeloDiagnostico::escopo() const
{
    return Modelos::EscopoModelos();
}

EditorLinha *TfrmModeloDiagnostico::editor()
{
    if (!frmDetalheModelo)
        new TfrmDetalheModelo(window()); // becomes frmDetalheModelo
    return frmDetalheModelo;
}

void TfrmModeloDiagnostico::preencherNovo()
{
    qryMODELO->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryMODELO->setValue(QStringLiteral("RESP_MODMATURIDADE"), 0);
}

QString TfrmModeloDiagnostico::acaoExclusao() const
{
    return LOG_EXCLUIU_MODELO_DIAGNOSTICOS;
}

QString TfrmModeloDiagnostico::detalheExclusao() const
{
    return LOG_DET_PREFIXO_MODELO + qryMODELO->value(kTitulo).toString();
}

void TfrmModeloDiagnostico::linhaAtualMudou()
{
    DiagnosticoAtual::instancia().definirModelo(Atual());
}

void TfrmModeloDiagnostico::spbAreasClick()
{
    const int id = Atual();
    if (id <= 0 || !frmModeloAreasAtencao)
        return;
    DiagnosticoAtual::instancia().definirModelo(id);
    frmModeloAreasAtencao->show();
    frmModeloAreasAtencao->raise();
}

void TfrmModeloDiagnostico::spbDuplicarClick()
{
    const int id = Atual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    if (!Dialogs::question(TextosModelos::PERGUNTA_DUPLICAR))
        return;
    const QString titulo = qryMODELO->value(kTitulo).toString();
    QString erro;
    const int copia = Modelos::DuplicarModelo(*c, id, &erro);
    if (copia <= 0) {
        Dialogs::error(TextosModelos::ERRO_DUPLICAR + erro);
        recarregar(id);
        return;
    }
    recarregar(copia);
    Dialogs::information(TextosModelos::DUPLICACAO_FINALIZADA);
    RegistrarLog(LOG_DUPLICOU_MODELO_DIAGNOSTICOS, LOG_DET_PREFIXO_MODELO + titulo);
}

void TfrmModeloDiagnostico::imprimir(bool completa)
{
    const int id = Atual();
    if (id <= 0)
        return;
    DiagnosticoAtual::instancia().definirModelo(id);
    RegistrarLog(LOG_IMPRIMIU_MODELO_DIAGNOSTICOS,
                 LOG_DET_PREFIXO_MODELO + qryMODELO->value(kTitulo).toString());
    if (!frmRelListagemModMaturidadePlano)
        new TfrmRelListagemModMaturidadePlano(window()); // becomes frmRelListagemModMaturidadePlano
    frmRelListagemModMaturidadePlano->setCompleta(completa);
    frmRelListagemModMaturidadePlano->Visualizar(this);
}
