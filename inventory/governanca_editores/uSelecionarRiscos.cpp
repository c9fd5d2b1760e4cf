/*
 * Risk picker built on SeletorCatalogo over the qryRISCO catalogue, listed by DESC_RP and keyed by
 * ID_RP, filling qryRPProcesso. adicionar uses the flag the base passes to choose between adding
 * one risk and the fuller IncluirRiscos path.
 */
#include "uSelecionarRiscos.h"

#include "ui_uSelecionarRiscos.h"

#include "CamposTexto.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "EditorGovernanca.h"
#include "RiscosAtividade.h"
#include "uFormularios.h"

TfrmSelecionarRiscos *frmSelecionarRiscos = nullptr;

TfrmSelecionarRiscos::TfrmSelecionarRiscos(QWidget *parent)
    : SeletorCatalogo(parent), ui(std::make_unique<Ui::TfrmSelecionarRiscos>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSelecionarRiscos"));
    DadosAtividade &dados = DadosAtividade::instancia();
    declarar({dados.qryRISCO, QStringLiteral("DESC_RP"), QStringLiteral("ID_RP"), dados.qryRPProcesso,
              QStringLiteral("Risco")});
    binder()->bind(ui->lblDESC_RP, QStringLiteral("DESC_RP"));
    binder()->bind(ui->mmoDET_RPPROCESSO, QStringLiteral("DET_RPPROCESSO"));
    LimitarTexto(ui->mmoDET_RPPROCESSO, nullptr, LIMITE_PARECER);
    connect(ui->spbNovoRisco, &QPushButton::clicked, this, &TfrmSelecionarRiscos::spbNovoRiscoClick);
    m_instancia.registrar(frmSelecionarRiscos, this);
}

TfrmSelecionarRiscos::~TfrmSelecionarRiscos() = default;

QString TfrmSelecionarRiscos::adicionar(const QList<int> &ids, bool incluir)
{
    Connection *c = DadosAtividade::instancia().conexao();
    if (!c)
        return QStringLiteral("Sem conexão com o banco de dados");
    QString erro;
    if (!incluir) { // a double click: the risk alone
        // Only ids.first() is used on this path, whatever else the list holds.
        AdicionarRisco(*c, contexto(), ids.first(), &erro, lote());
        return erro;
    }
    // IncluirRiscos takes the whole list and the current plan key for Governanca::Risco from
    // ChavePlanoAtual. Only its erro text is returned.
    return IncluirRiscos(*c, contexto(), ids, ChavePlanoAtual(Governanca::Risco, c), lote()).erro;
}

void TfrmSelecionarRiscos::spbNovoRiscoClick()
{
    // frmNovoRisco opens application-modal and writes to qryRISCO, the catalogue this picker
    // lists.
    if (QWidget *novo = Formularios::form(QStringLiteral("frmNovoRisco"))) {
        novo->setWindowModality(Qt::ApplicationModal);
        novo->show();
    }
}
