/*
 * Builds the editor of who has access to the current activity. The constructor declares to
 * EditorGovernanca the qryACE dataset, the pages, the grid and the first field. It then binds the
 * remaining widgets and, as its last step, registers the single instance in frmACProcesso.
 */
#include "uACProcesso.h"

#include "ui_uACProcesso.h"

#include "CaixaCatalogo.h"
#include "CamposTexto.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "uQuemAcessa.h"

// Set through m_instancia.registrar at the end of construction.
TfrmACProcesso *frmACProcesso = nullptr;

TfrmACProcesso::TfrmACProcesso(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmACProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmACProcesso"));
    DadosAtividade &dados = DadosAtividade::instancia();

    Declaracao d;
    d.tabela = Governanca::Acesso;
    d.dataset = dados.qryACE;
    d.paginas = ui->pgcAC;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgAC;
    d.colunas = {{QStringLiteral("DESC_ACESSO"), QStringLiteral("QUEM TEM ACESSO")}};
    d.primeiroCampo = ui->cbxACESSO;
    d.faixaTitulo = ui->pnlTitulo;
    d.modal = false;
    d.recontarAoFechar = true;
    d.registro = QStringLiteral("Acesso");
    declarar(d);

    // The access box offers qryACESSO's DESC_ACESSO and ties its ID_ACESSO to the access row's
    // ID_ACESSO column.
    m_caixaAcesso =
        new CaixaCatalogo(ui->cbxACESSO, dados.qryACESSO, QStringLiteral("DESC_ACESSO"),
                          QStringLiteral("ID_ACESSO"), d.dataset, QStringLiteral("ID_ACESSO"), this);
    binder()->bind(ui->mmoDET_ACPROCESSO, QStringLiteral("DET_ACPROCESSO"));
    binder()->bind(ui->chkOK_ACPROCESSO, QStringLiteral("OK_ACPROCESSO"));
    // Caps the memo at LIMITE_DETALHE, 300 characters.
    LimitarTexto(ui->mmoDET_ACPROCESSO, nullptr, LIMITE_DETALHE);
    connect(ui->spbQuemAcessa, &QPushButton::clicked, this, &TfrmACProcesso::spbQuemAcessaClick);

    // Registration comes last, so the global only points at a fully built form.
    m_instancia.registrar(frmACProcesso, this);
}

TfrmACProcesso::~TfrmACProcesso() = default;

void TfrmACProcesso::spbQuemAcessaClick()
{
    // Does nothing while the small editor does not exist.
    if (!frmQuemAcessa)
        return;
    frmQuemAcessa->Abrir();
}
