/*
 * Keeps the evidence rows of one diagnostic control in a list-and-detail registry form built on
 * CadastroDialogo. The constructor configures qryEvidencias, declares the grid, pages and messages
 * to the base class, and binds the edit fields to the title, link, remarks and path columns.
 * MostrarControle stores the control key and runs the dialog modally; aoMostrar then opens the
 * list filtered by that key and the licensee, and preencherNovo stamps the key on each new row.
 * The link and document buttons read the current row through valorAtual and pass any non-empty
 * value to OpenMyURL.
 */
#include "uDocumentoEvidenciasDiagnostico.h"

#include "ui_uDocumentoEvidenciasDiagnostico.h"

#include "CamposTexto.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "Servicos.h"
#include "TextosDiagnosticos.h"
#include "uFuncoes.h"

#include <QFileInfo>

TfrmDocumentoEvidenciasDiagnostico *frmDocumentoEvidenciasDiagnostico = nullptr;

namespace {
// Named once because both the field binding and the matching open button read the same column.
const QString kLink = QStringLiteral("LNK_EVDIAGNOSTICO");
const QString kPath = QStringLiteral("PATH_EVDIAGNOSTICO");
} // namespace

TfrmDocumentoEvidenciasDiagnostico::TfrmDocumentoEvidenciasDiagnostico(QWidget *parent)
    : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmDocumentoEvidenciasDiagnostico>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDocumentoEvidenciasDiagnostico"));
    qryEvidencias = Servicos::novoDataset(this);
    qryEvidencias->setObjectName(QStringLiteral("qryEvidencias"));
    Diagnosticos::ConfigurarEvidencias(*qryEvidencias);

    DeclaracaoCadastro d;
    d.dataset = qryEvidencias;
    d.paginas = ui->pgcEV;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgEV;
    d.colunas = {{QStringLiteral("ID_EVDIAGNOSTICO"), QStringLiteral("ID"), 40, Qt::AlignCenter},
                 {QStringLiteral("TIT_EVDIAGNOSTICO"), QStringLiteral("TÍTULO DA EVIDÊNCIA")}};
    d.primeiroCampo = ui->edtTIT;
    d.faixaTitulo = ui->pnlTitulo;
    d.outrosNavegacao = {QStringLiteral("spbAbrirLink"), QStringLiteral("spbAbrirDocto")};
    d.pergunta = PerguntaExclusao::Vinculadss;
    d.erroSalvar = TextosDiagnosticos::ERRO_SALVAR_RESPOSTA;
    d.registro = QStringLiteral("Evidência");
    d.erroAbrir = QStringLiteral("Erro ao Abrir as Evidências: ");
    declarar(d);

    binder()->bind(ui->edtTIT, QStringLiteral("TIT_EVDIAGNOSTICO"));
    binder()->bind(ui->edtLNK, kLink);
    binder()->bind(ui->mmOBS, QStringLiteral("OBS_EVDIAGNOSTICO"));
    binder()->bind(ui->edtPATH, kPath);
    // Remarks are capped at 300 characters; no counter label is passed, so none is updated.
    LimitarTexto(ui->mmOBS, nullptr, 300);

    connect(ui->spbDocumento, &QPushButton::clicked, this,
            &TfrmDocumentoEvidenciasDiagnostico::spbDocumentoClick);
    connect(ui->spbAbrirLink, &QPushButton::clicked, this,
            &TfrmDocumentoEvidenciasDiagnostico::spbAbrirLinkClick);
    connect(ui->spbAbrirDocto, &QPushButton::clicked, this,
            &TfrmDocumentoEvidenciasDiagnostico::spbAbrirDoctoClick);
    registrarGlobal(frmDocumentoEvidenciasDiagnostico);
}

TfrmDocumentoEvidenciasDiagnostico::~TfrmDocumentoEvidenciasDiagnostico() = default;

void TfrmDocumentoEvidenciasDiagnostico::MostrarControle(int idChave)
{
    m_chave = idChave;
    setWindowModality(Qt::ApplicationModal);
    // exec blocks until the window closes, which lets a caller act on the evidence count right
    // after this returns.
    exec();
}

void TfrmDocumentoEvidenciasDiagnostico::aoMostrar()
{
    // The list is filtered by the key stored in MostrarControle, so MostrarControle has to run
    // before showing; shown any other way, the key is still 0.
    abrirLista({{QStringLiteral("CHAVE"), m_chave}, {QStringLiteral("LIC"), nID_Licenciado}});
}

void TfrmDocumentoEvidenciasDiagnostico::preencherNovo()
{
    // A new row gets the control key so it belongs to the list that aoMostrar filters by that key.
    qryEvidencias->setValue(QStringLiteral("ID_CHAVEDIAGNOSTICO"), m_chave);
}

QString TfrmDocumentoEvidenciasDiagnostico::valorAtual(const QString &coluna) const
{
    // Gives an empty string when the dataset is closed or has no current row (recNo below 0), so
    // the buttons report that nothing was added; trimming makes a value of only blanks count as
    // empty.
    return qryEvidencias->isActive() && qryEvidencias->recNo() >= 0
               ? qryEvidencias->value(coluna).toString().trimmed()
               : QString();
}

void TfrmDocumentoEvidenciasDiagnostico::spbDocumentoClick()
{
    // The path only changes while a row is being edited; otherwise the click does nothing.
    if (!qryEvidencias->isEditing())
        return;
    const QString arquivo = Dialogs::openFile(QString(), QString(), QStringLiteral("Todos (*)"));
    // A cancelled file dialog gives an empty name and leaves the stored path as it was.
    if (arquivo.isEmpty())
        return;
    // Only the absolute path is stored; the file stays where the user keeps it.
    qryEvidencias->setValue(kPath, QFileInfo(arquivo).absoluteFilePath());
    recarregar();
}

void TfrmDocumentoEvidenciasDiagnostico::spbAbrirLinkClick()
{
    const QString link = valorAtual(kLink);
    if (link.isEmpty()) {
        Dialogs::information(QStringLiteral("Não há link adicionado neste documento"));
        return;
    }
    OpenMyURL(link);
}

void TfrmDocumentoEvidenciasDiagnostico::spbAbrirDoctoClick()
{
    const QString caminho = valorAtual(kPath);
    if (caminho.isEmpty()) {
        Dialogs::information(QStringLiteral("Não há anexo adicionado neste registro"));
        return;
    }
    OpenMyURL(caminho);
}
