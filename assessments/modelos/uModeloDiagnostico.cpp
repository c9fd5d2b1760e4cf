/*
 * Lists the diagnostic models; ListaOrdenada adds, edits, deletes and reorders them from the
 * DeclaracaoCadastro built in the constructor. This class adds duplication, export to a file,
 * import from a file and printing. aoMostrar loads the scope, scope group and impact lookups and
 * the models, returns to the model that was current and publishes it to DiagnosticoAtual. The
 * areas list reads it from there. Duplication and import pass m_duplicacao or m_importacao, keyed
 * by the source model or by the file's bytes, to the routines that store them.
 */
#include "uModeloDiagnostico.h"

#include "ui_uModeloDiagnostico.h"

#include "AppPaths.h"
#include "ArquivoModelo.h"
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

#include <QFile>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>

TfrmModeloDiagnostico *frmModeloDiagnostico = nullptr;

namespace {
// Key column of a model row, used to come back to the current model.
const QString kIdModelo = QStringLiteral("ID_MODMATURIDADE");
const QString kDescModelo = QStringLiteral("DESC_MODMATURIDADE");
} // namespace

TfrmModeloDiagnostico::TfrmModeloDiagnostico(QWidget *parent)
    : ListaOrdenada(parent), ui(std::make_unique<Ui::TfrmModeloDiagnostico>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmModeloDiagnostico"));

    qryMODELO = Servicos::novoDataset(this);
    qryMODELO->setObjectName(QStringLiteral("qryMODELO"));
    Modelos::ConfigurarModelos(*qryMODELO);
    qryESCOPO = Servicos::novoDataset(this);
    qryESCOPO->setObjectName(QStringLiteral("qryESCOPO"));
    qryGRESCOPO = Servicos::novoDataset(this);
    qryGRESCOPO->setObjectName(QStringLiteral("qryGRESCOPO"));
    qryPI = Servicos::novoDataset(this);
    qryPI->setObjectName(QStringLiteral("qryPI"));

    DeclaracaoCadastro d;
    d.dataset = qryMODELO;
    d.grade = ui->dbgDados;
    d.colunas = {{QStringLiteral("ORDEM"), QStringLiteral("ORD"), 0, Qt::AlignCenter},
                 {kDescModelo, QStringLiteral("TÍTULO DO MODELO"), 200},
                 {QStringLiteral("DET_MODMATURIDADE"), QStringLiteral("DETALHAMENTO"), 300}};
    // Models are reordered as one list, with no enclosing key.
    d.escopoOrdem = [] { return Modelos::EscopoModelos(); };
    d.editor = [] { return frmDetalheModelo; };
    d.erroExcluir = TextosModelos::ERRO_EXCLUIR_MODELO;
    d.erroMover = TextosModelos::ERRO_MOVER;
    // The deletion log names the title of the row being deleted.
    d.auditoriaExclusao = {LOG_EXCLUIU_MODELO_DIAGNOSTICOS, [this] {
                               return LOG_DET_PREFIXO_MODELO + qryMODELO->value(kDescModelo).toString();
                           }};
    declarar(d);
    setDatasets({qryMODELO, qryESCOPO, qryGRESCOPO, qryPI});

    connect(ui->dbgDados, &QTableView::doubleClicked, this, &TfrmModeloDiagnostico::spbAreasClick);
    connect(ui->spbAreas, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbAreasClick);
    connect(ui->spbDuplicar, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbDuplicarClick);
    connect(ui->spbExportar, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbExportarClick);
    connect(ui->spbImportar, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbImportarClick);
    connect(ui->spbSimples, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbSimplesClick);
    connect(ui->spbCompleta, &QPushButton::clicked, this, &TfrmModeloDiagnostico::spbCompletaClick);

    // Entering and leaving the window are logged with the same detail text.
    setAuditoriaEntrada(LOG_ENTROU_MODELOS_DIAGNOSTICOS, LOG_DET_MODELOS);
    setAuditoriaSaida(LOG_SAIU_MODELOS_DIAGNOSTICOS, LOG_DET_MODELOS);
    registrarGlobal(frmModeloDiagnostico);
}

TfrmModeloDiagnostico::~TfrmModeloDiagnostico() = default;

void TfrmModeloDiagnostico::aoMostrar()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // If one lookup fails, the || skips the later ones and the connection's error is shown, yet
    // the models still load.
    if (!Modelos::AbrirEscopo(*qryESCOPO) || !Modelos::AbrirGrupoEscopo(*qryGRESCOPO) ||
        !Modelos::AbrirProbImpacto(*qryPI))
        Dialogs::error(c->lastError());
    if (!Modelos::AbrirModelos(*qryMODELO))
        Dialogs::error(qryMODELO->lastError());
    // The list comes back on the model that was current.
    const int atual = DiagnosticoAtual::instancia().modelo();
    if (atual <= 0 || !qryMODELO->locate(kIdModelo, atual))
        qryMODELO->first();
    // Called explicitly so DiagnosticoAtual holds the row stood on after loading, including the
    // first row when the old model is gone.
    linhaAtualMudou();
    ui->dbgDados->setFocus();
}

void TfrmModeloDiagnostico::preencherNovo()
{
    // A new model starts with strategy 0, the value the editor's rbCinco stands for.
    qryMODELO->setValue(QStringLiteral("RESP_MODMATURIDADE"), 0);
}

void TfrmModeloDiagnostico::linhaAtualMudou()
{
    // Every row change makes that row's model the current one for the other windows.
    DiagnosticoAtual::instancia().definirModelo(Atual());
}

void TfrmModeloDiagnostico::spbAreasClick()
{
    const int id = Atual();
    // Needs a row (id above 0) and an areas window.
    if (id <= 0 || !frmModeloAreasAtencao)
        return;
    // Set before showing, since the areas list's aoMostrar reads the model from DiagnosticoAtual.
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
    // Read before duplicating, because the re-read that follows moves the current row to the copy.
    const QString titulo = qryMODELO->value(kDescModelo).toString();
    QString erro;
    // another model: another copy
    const int copia = Modelos::DuplicarModelo(*c, id, &erro, &m_duplicacao.para(id));
    if (copia <= 0) {
        Dialogs::error(TextosModelos::ERRO_DUPLICAR + erro);
        // After a failure the list is re-read and stands on the source model.
        lerNaLinha(id);
        return;
    }
    lerNaLinha(copia);
    Dialogs::information(TextosModelos::DUPLICACAO_FINALIZADA);
    // Logged only after success, with the source model's title.
    RegistrarLog(LOG_DUPLICOU_MODELO_DIAGNOSTICOS, LOG_DET_PREFIXO_MODELO + titulo);
}

void TfrmModeloDiagnostico::spbExportarClick()
{
    const int id = Atual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    const QString titulo = qryMODELO->value(kDescModelo).toString();
    // Logged before anything is tried, so failed and cancelled exports are logged too.
    RegistrarLog(LOG_EXPORTOU_MODELO_DIAGNOSTICOS, LOG_DET_PREFIXO_MODELOS + titulo);
    QString erro;
    const std::optional<ArquivoModelo::Modelo> modelo = Modelos::ModeloParaArquivo(*c, id, &erro);
    if (!modelo) {
        Dialogs::error(TextosModelos::ERRO_EXPORTAR + erro);
        return;
    }
    // The whole file is made before anything is asked: a model the format
    // cannot carry writes nothing.
    const auto bytes = ArquivoModelo::Escrever(*modelo);
    if (const auto *falha = std::get_if<ArquivoModelo::Falha>(&bytes)) {
        Dialogs::error(TextosModelos::ERRO_EXPORTAR + falha->texto());
        return;
    }
    const QString nome = Dialogs::saveFile(
        TextosModelos::TITULO_EXPORTAR, AppPaths::nomeArquivoSeguro(titulo) + TextosModelos::EXTENSAO_ARQUIVO,
        TextosModelos::FILTRO_ARQUIVO);
    if (nome.isEmpty()) {
        Dialogs::information(TextosModelos::EXPORTACAO_CANCELADA);
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier file with that name as it was.
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(std::get<QByteArray>(bytes)) < 0 ||
        !arquivo.commit()) {
        Dialogs::error(TextosModelos::ERRO_EXPORTAR + arquivo.errorString());
        return;
    }
    Dialogs::information(TextosModelos::EXPORTACAO_CONCLUIDA);
}

void TfrmModeloDiagnostico::spbImportarClick()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    const QString nome = Dialogs::openFile(TextosModelos::TITULO_IMPORTAR, {}, TextosModelos::FILTRO_ARQUIVO);
    if (nome.isEmpty())
        return;
    // Logged with the chosen path before the file is opened, so unreadable files are logged too.
    RegistrarLog(LOG_IMPORTOU_MODELO_DIAGNOSTICOS, LOG_DET_PREFIXO_MODELOS + nome);
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        Dialogs::error(TextosModelos::ERRO_IMPORTAR_MODELO + arquivo.errorString());
        return;
    }
    // The file comes from elsewhere: it is read and checked whole before anything is written.
    const QByteArray conteudo = arquivo.readAll();
    // Asking again with the same bytes goes through the same record.
    m_importacao.para(conteudo); // another file: another import
    const auto lidos = ArquivoModelo::Ler(conteudo);
    if (const auto *falha = std::get_if<ArquivoModelo::Falha>(&lidos)) {
        // The prefix names the file's record where reading failed.
        Dialogs::error(Modelos::PrefixoImportacao(falha->registro) + falha->texto());
        return;
    }
    const Modelos::ResultadoImportacao r =
        Modelos::ImportarModelos(*c, std::get<QList<ArquivoModelo::Modelo>>(lidos), &m_importacao);
    if (!r.ok()) {
        Dialogs::error(Modelos::PrefixoImportacao(r.registro) + r.erro);
        // On failure the list is re-read and stays on the model stood on.
        lerNaLinha(Atual());
        return;
    }
    lerNaLinha();
    Dialogs::done(TextosModelos::IMPORTACAO_CONCLUIDA, r.cortados);
}

// Prints the model stood on: it is made current, logged with its title, the report is told whether
// to be complete, and its preview opens over this window.
void TfrmModeloDiagnostico::imprimir(bool completa)
{
    const int id = Atual();
    if (id <= 0 || !frmRelListagemModMaturidadePlano)
        return;
    // Made current before the report is set up and shown.
    DiagnosticoAtual::instancia().definirModelo(id);
    RegistrarLog(LOG_IMPRIMIU_MODELO_DIAGNOSTICOS,
                 LOG_DET_PREFIXO_MODELO + qryMODELO->value(kDescModelo).toString());
    frmRelListagemModMaturidadePlano->setCompleta(completa);
    frmRelListagemModMaturidadePlano->Visualizar(this);
}
