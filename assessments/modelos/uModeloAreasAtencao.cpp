/*
 * Lists the areas of the model chosen in DiagnosticoAtual; ListaOrdenada adds, edits, deletes and
 * reorders them from the DeclaracaoCadastro built in the constructor. aoMostrar reads the current
 * model, shows its title and loads its areas. It then returns to the area that was current and
 * publishes the current row. linhaAtualMudou keeps DiagnosticoAtual's area in step while the model
 * is unchanged. Opening an area makes it current and shows the controls list; Consultar sends a
 * prompt built from the model's title to the assistant window.
 */
#include "uModeloAreasAtencao.h"

#include "ui_uModeloAreasAtencao.h"

#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Modelos.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosModelos.h"
#include "uCriarAreaAtencao.h"
#include "uDetalheAreaNegocio.h"
#include "uLogAcoes.h"
#include "uModeloControles.h"

#include <QPushButton>
#include <QTableView>

TfrmModeloAreasAtencao *frmModeloAreasAtencao = nullptr;

namespace {
// Key column of an area row, used to find the area that was current.
const QString kIdAreaModelo = QStringLiteral("ID_GRUMATURIDADE");
const QString kNome = QStringLiteral("DESC_GRUMATURIDADE");
} // namespace

TfrmModeloAreasAtencao::TfrmModeloAreasAtencao(QWidget *parent)
    : ListaOrdenada(parent), ui(std::make_unique<Ui::TfrmModeloAreasAtencao>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmModeloAreasAtencao"));
    qrySubGruMat = Servicos::novoDataset(this);
    qrySubGruMat->setObjectName(QStringLiteral("qrySubGruMat"));
    Modelos::ConfigurarAreas(*qrySubGruMat);

    DeclaracaoCadastro d;
    d.dataset = qrySubGruMat;
    d.grade = ui->dbgDados;
    d.colunas = {{QStringLiteral("ORDEM"), QStringLiteral("ORD"), 0, Qt::AlignCenter},
                 {kNome, QStringLiteral("ÁREA DE ATENÇÃO"), 200},
                 {QStringLiteral("DET_GRUMATURIDADE"), QStringLiteral("DETALHAMENTO"), 300}};
    // Reordering stays within the areas of m_modelo, read at call time so it follows the model
    // last shown.
    d.escopoOrdem = [this] { return Modelos::EscopoAreas(m_modelo); };
    // Given as a lambda, so the editor global is read at each use rather than when the list is set
    // up.
    d.editor = [] { return frmDetalheAreaNegocio; };
    d.erroExcluir = TextosModelos::ERRO_EXCLUIR_AREA;
    d.erroMover = TextosModelos::ERRO_MOVER;
    // The deletion log joins the model title from the header and the area name from the current
    // row with a carriage return.
    d.auditoriaExclusao = {LOG_EXCLUIU_AREA_ATENCAO, [this] {
                               return LOG_DET_PREFIXO_MODELO + ui->lblCabecalho->text() + u'\r' +
                                      qrySubGruMat->value(kNome).toString();
                           }};
    declarar(d);

    connect(ui->dbgDados, &QTableView::doubleClicked, this, &TfrmModeloAreasAtencao::spbPerguntasClick);
    connect(ui->spbPerguntas, &QPushButton::clicked, this, &TfrmModeloAreasAtencao::spbPerguntasClick);
    connect(ui->spbConsultar, &QPushButton::clicked, this, &TfrmModeloAreasAtencao::spbConsultarClick);
    registrarGlobal(frmModeloAreasAtencao);
}

TfrmModeloAreasAtencao::~TfrmModeloAreasAtencao() = default;

void TfrmModeloAreasAtencao::aoMostrar()
{
    // "Consultar" asks the assistant: for a user with the assistant right.
    ui->spbConsultar->setVisible(Sessao::usaAssistente());
    // Without a connection only the button visibility is set and the list keeps what it showed.
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    m_modelo = DiagnosticoAtual::instancia().modelo();
    ui->lblCabecalho->setText(Modelos::TituloModelo(*c, m_modelo));
    if (!Modelos::AbrirAreas(*qrySubGruMat, m_modelo))
        Dialogs::error(qrySubGruMat->lastError());
    const int atual = DiagnosticoAtual::instancia().area();
    // Back on the area that was current; with none, or one not in this model's list, the first row
    // is taken.
    if (atual <= 0 || !qrySubGruMat->locate(kIdAreaModelo, atual))
        qrySubGruMat->first();
    // Called explicitly so DiagnosticoAtual gets the row stood on after loading.
    linhaAtualMudou();
    ui->dbgDados->setFocus();
}

void TfrmModeloAreasAtencao::preencherNovo()
{
    // A new area belongs to the model shown.
    qrySubGruMat->setValue(QStringLiteral("ID_MODMATURIDADE"), m_modelo);
}

void TfrmModeloAreasAtencao::linhaAtualMudou()
{
    DiagnosticoAtual &atual = DiagnosticoAtual::instancia();
    // Only while the model shown is still the current one; otherwise moving in this list would set
    // an area of another model.
    if (atual.modelo() == m_modelo)
        atual.definirArea(Atual());
}

void TfrmModeloAreasAtencao::spbPerguntasClick()
{
    const int id = Atual();
    // Nothing happens with no row (id 0 or less) or no controls window.
    if (id <= 0 || !frmModeloControles)
        return;
    // Set before the controls list is shown, since its aoMostrar reads the area from
    // DiagnosticoAtual.
    DiagnosticoAtual::instancia().definirArea(id);
    frmModeloControles->show();
    frmModeloControles->raise();
}

void TfrmModeloAreasAtencao::spbConsultarClick()
{
    const QString titulo = ui->lblCabecalho->text(); // the model's title, read when the list was shown
    if (!frmCriarAreaAtencao)
        return;
    // The same title goes into the prompt and into the window's title line.
    frmCriarAreaAtencao->Abrir(TextosModelos::PromptAreas(titulo), titulo);
}
