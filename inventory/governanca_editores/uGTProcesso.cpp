/*
 * Edits the international transfer rows of the current activity as a non-modal EditorGovernanca
 * over qryGT, showing organisation and country in the grid. Two catalogue combos write ID_PAISES
 * and ID_GT into the edited row. Choosing a country also copies its name into PAIS_GT. The consult
 * button lets the transfer picker fill the row from the controller's earlier transfers.
 */
#include "uGTProcesso.h"

#include "ui_uGTProcesso.h"

#include "CaixaCatalogo.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "uCadTransferencia.h"

TfrmGTProcesso *frmGTProcesso = nullptr;

TfrmGTProcesso::TfrmGTProcesso(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmGTProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGTProcesso"));
    DadosAtividade &dados = DadosAtividade::instancia();

    Declaracao d;
    d.tabela = Governanca::Transferencia;
    d.dataset = dados.qryGT;
    d.paginas = ui->pgcGT;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgGT;
    // PAIS_GT is the copy kept by the country combo's handler, so the grid can show the country
    // without a catalogue lookup.
    d.colunas = {{QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("TRANSFERÊNCIA")},
                 {QStringLiteral("PAIS_GT"), QStringLiteral("PAÍS")}};
    d.primeiroCampo = ui->edtORGANIZACAO_GT;
    d.faixaTitulo = ui->pnlTitulo;
    d.modal = false;
    d.recontarAoFechar = true;
    d.registro = QStringLiteral("Transferência Internacional");
    declarar(d);

    binder()->bind(ui->edtORGANIZACAO_GT, QStringLiteral("ORGANIZACAO_GT"));
    binder()->bind(ui->mmoCOMPORG_GT, QStringLiteral("COMPORG_GT"));
    binder()->bind(ui->edtLINK_GT, QStringLiteral("LINK_GT"));
    binder()->bind(ui->chkOK_GTPROCESSO, QStringLiteral("OK_GTPROCESSO"));
    m_caixaPais =
        new CaixaCatalogo(ui->cbxPAISES, dados.qryPAISES, QStringLiteral("NOME_PAISES"),
                          QStringLiteral("ID_PAISES"), d.dataset, QStringLiteral("ID_PAISES"), this);
    // The guarantee combo lists qryTERMOS by DESC_GT. It has no extra handler, so a choice changes
    // only ID_GT.
    m_caixaGT = new CaixaCatalogo(ui->cbxGT, dados.qryTERMOS, QStringLiteral("DESC_GT"),
                                  QStringLiteral("ID_GT"), d.dataset, QStringLiteral("ID_GT"), this);
    // The country's name travels with the row, for the lists that show it.
    connect(m_caixaPais, &CaixaCatalogo::escolhido, this, [this](const QVariant &id) {
        dataset()->setValue(QStringLiteral("PAIS_GT"),
                            m_caixaPais->valorCatalogo(id, QStringLiteral("NOME_PAISES")));
    });
    connect(ui->spbConsultar, &QPushButton::clicked, this, &TfrmGTProcesso::spbConsultarClick);

    m_instancia.registrar(frmGTProcesso, this);
}

TfrmGTProcesso::~TfrmGTProcesso() = default;

void TfrmGTProcesso::spbConsultarClick()
{
    // Does nothing when no picker form exists. The form reloads only when Preencher reports that
    // it filled the row for the context's controller.
    if (frmCadTransferencia && frmCadTransferencia->Preencher(dataset(), contexto().idControlador))
        recarregar();
}
