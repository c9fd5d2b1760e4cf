/*
 * Lists the controls of the area chosen in DiagnosticoAtual; ListaOrdenada adds, edits, deletes
 * and reorders them from the DeclaracaoCadastro built in the constructor. aoMostrar takes the
 * current model and area, shows both in the header and loads the area's controls from the first
 * row. Importing opens the import window in model mode for this area. While that window runs, each
 * importado re-reads the list and stands on the new control.
 */
#include "uModeloControles.h"

#include "ui_uModeloControles.h"

#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Modelos.h"
#include "Servicos.h"
#include "TextosModelos.h"
#include "uDetalheControle.h"
#include "uImportarPergunta.h"
#include "uLogAcoes.h"

#include <QPushButton>
#include <QTableView>

TfrmModeloControles *frmModeloControles = nullptr;

namespace {
// Question column, shown in the grid and written to the deletion log.
const QString kPergunta = QStringLiteral("DESC_ITEMMATURIDADE");
} // namespace

TfrmModeloControles::TfrmModeloControles(QWidget *parent)
    : ListaOrdenada(parent), ui(std::make_unique<Ui::TfrmModeloControles>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmModeloControles"));
    qryItemMat = Servicos::novoDataset(this);
    qryItemMat->setObjectName(QStringLiteral("qryItemMat"));
    Modelos::ConfigurarControles(*qryItemMat);

    // Every column is sized from a minimum width of 30.
    DeclaracaoCadastro d;
    d.dataset = qryItemMat;
    d.grade = ui->dbgDados;
    d.colunas = {{QStringLiteral("ORDEM"), QStringLiteral("ORD"), 0, Qt::AlignCenter},
                 {kPergunta, QStringLiteral("DESCRIÇÃO DO CONTROLE"), 30},
                 {QStringLiteral("DESC_ESCOPO"), QStringLiteral("ESCOPO"), 30}};
    // Reordering stays within the controls of m_area.
    d.escopoOrdem = [this] { return Modelos::EscopoControles(m_area); };
    d.editor = [] { return frmDetalheControle; };
    d.erroExcluir = TextosModelos::ERRO_EXCLUIR_CONTROLE;
    d.erroMover = TextosModelos::ERRO_MOVER;
    d.auditoriaExclusao = {LOG_EXCLUIU_CONTROLE, [this] {
                               // Model title and area name are read from the database at deletion
                               // time, and left empty when there is no connection; the three parts
                               // are joined by carriage returns.
                               Connection *c = Servicos::conexao();
                               return LOG_DET_PREFIXO_MODELO +
                                      (c ? Modelos::TituloModelo(*c, m_modelo) : QString()) + u'\r' +
                                      (c ? Modelos::NomeArea(*c, m_area) : QString()) + u'\r' +
                                      qryItemMat->value(kPergunta).toString();
                           }};
    declarar(d);

    connect(ui->dbgDados, &QTableView::doubleClicked, this, &TfrmModeloControles::spbEditarClick);
    connect(ui->spbPerguntas, &QPushButton::clicked, this, &TfrmModeloControles::spbPerguntasClick);
    registrarGlobal(frmModeloControles);
}

TfrmModeloControles::~TfrmModeloControles() = default;

void TfrmModeloControles::aoMostrar()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    m_modelo = DiagnosticoAtual::instancia().modelo();
    m_area = DiagnosticoAtual::instancia().area();
    ui->lblCabecalho->setText(Modelos::TituloModelo(*c, m_modelo) + QStringLiteral(" - ") +
                              Modelos::NomeArea(*c, m_area));
    // On a failed load the error is shown, and the list still moves to its first row.
    if (!Modelos::AbrirControles(*qryItemMat, m_area))
        Dialogs::error(qryItemMat->lastError());
    // Unlike the areas list, this list always starts on its first control.
    qryItemMat->first();
    ui->dbgDados->setFocus();
}

void TfrmModeloControles::Recarregar(int idControle)
{
    lerNaLinha(idControle);
}

void TfrmModeloControles::preencherNovo()
{
    // A new control carries both the model and the area it is shown under.
    qryItemMat->setValue(QStringLiteral("ID_MODMATURIDADE"), m_modelo);
    qryItemMat->setValue(QStringLiteral("ID_GRUMATURIDADE"), m_area);
}

void TfrmModeloControles::spbPerguntasClick()
{
    // Needs an area; a list shown without one imports nothing.
    if (m_area <= 0 || !frmImportarPergunta)
        return;
    // Connected only for this modal run, so imports made from other openings of the window do not
    // reload this list.
    const QMetaObject::Connection ligacao = connect(frmImportarPergunta, &TfrmImportarPergunta::importado,
                                                    this, &TfrmModeloControles::Recarregar);
    frmImportarPergunta->AbrirModelo(m_area);
    // AbrirModelo returns only when the modal window closes, so every import made in it has
    // already reached Recarregar.
    disconnect(ligacao);
}
