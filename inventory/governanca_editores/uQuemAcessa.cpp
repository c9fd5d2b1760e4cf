/*
 * Edits the access-type catalogue qryACESSO through the EditorGovernanca base, declared as a
 * non-modal window with one bound description box. aoMostrar runs on each showing: it makes sure
 * the catalogue is open, then turns on the key filter.
 */
#include "uQuemAcessa.h"

#include "ui_uQuemAcessa.h"

#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FiltroTeclasCatalogo.h"
#include "Servicos.h"

#include <QPushButton>

TfrmQuemAcessa *frmQuemAcessa = nullptr;

TfrmQuemAcessa::TfrmQuemAcessa(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmQuemAcessa>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmQuemAcessa"));
    qryACESSO = DadosAtividade::instancia().qryACESSO;

    Declaracao d;
    d.dataset = qryACESSO;
    d.paginas = ui->pgcQuemAcessa;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgAcesso;
    d.colunas = {{QStringLiteral("DESC_ACESSO"), QStringLiteral("QUEM TEM ACESSO")}};
    d.primeiroCampo = ui->edtDESC_ACESSO;
    d.faixaTitulo = ui->pnlTitulo;
    d.outrosNavegacao = {QStringLiteral("spbSair")};
    d.modal = false;
    d.registro = QStringLiteral("Quem tem Acesso");
    declarar(d);

    binder()->bind(ui->edtDESC_ACESSO, QStringLiteral("DESC_ACESSO"));
    m_teclas = new FiltroTeclasCatalogo(this);
    // "Sair" runs the base's spbVoltarClick, so leaving this form follows the same path as
    // "Voltar" in the other editors.
    connect(ui->spbSair, &QPushButton::clicked, this, [this] { spbVoltarClick(); });

    m_instancia.registrar(frmQuemAcessa, this);
}

TfrmQuemAcessa::~TfrmQuemAcessa() = default;

void TfrmQuemAcessa::aoMostrar()
{
    if (!qryACESSO->isActive()) {
        // Shown before the activity editor read its catalogues.
        if (!qryACESSO->connection())
            qryACESSO->setConnection(Servicos::conexao());
        if (!qryACESSO->open())
            Dialogs::error(qryACESSO->lastError());
    }
    m_teclas->instalar();
}
