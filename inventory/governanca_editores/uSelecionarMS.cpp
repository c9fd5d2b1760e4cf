/*
 * Measure picker built on SeletorCatalogo. declarar gives it the qryMEDIDAS catalogue, listed by
 * DESC_MS and keyed by ID_MS, plus qryMS as the activity rows it fills and the record label.
 * adicionar does the insert for the ids the base hands it.
 */
#include "uSelecionarMS.h"

#include "ui_uSelecionarMS.h"

#include "CamposTexto.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "MedidasAtividade.h"
#include "uFormularios.h"

TfrmSelecionarMS *frmSelecionarMS = nullptr;

TfrmSelecionarMS::TfrmSelecionarMS(QWidget *parent)
    : SeletorCatalogo(parent), ui(std::make_unique<Ui::TfrmSelecionarMS>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSelecionarMS"));
    DadosAtividade &dados = DadosAtividade::instancia();
    declarar({dados.qryMEDIDAS, QStringLiteral("DESC_MS"), QStringLiteral("ID_MS"), dados.qryMS,
              QStringLiteral("Medida de Segurança")});
    binder()->bind(ui->lblDESC_MS, QStringLiteral("DESC_MS"));
    binder()->bind(ui->mmoDET_MSPROCESSO, QStringLiteral("DET_MSPROCESSO"));
    binder()->bind(ui->chkOK_MSPROCESSO, QStringLiteral("OK_MSPROCESSO"));
    LimitarTexto(ui->mmoDET_MSPROCESSO, nullptr, LIMITE_PARECER);
    connect(ui->spbNovaMedida, &QPushButton::clicked, this, &TfrmSelecionarMS::spbNovaMedidaClick);
    m_instancia.registrar(frmSelecionarMS, this);
}

TfrmSelecionarMS::~TfrmSelecionarMS() = default;

QString TfrmSelecionarMS::adicionar(const QList<int> &ids, bool)
{
    // The incluir flag is ignored: every id goes through AdicionarMedidas, within the base's
    // contexto() and lote().
    Connection *c = DadosAtividade::instancia().conexao();
    if (!c)
        return QStringLiteral("Sem conexão com o banco de dados");
    QString erro;
    AdicionarMedidas(*c, contexto(), ids, &erro, lote());
    // Returns the error text AdicionarMedidas left in erro. A missing connection returns its own
    // message without reaching the database.
    return erro;
}

void TfrmSelecionarMS::spbNovaMedidaClick()
{
    if (QWidget *nova = Formularios::form(QStringLiteral("frmNovaMedidaProcesso"))) {
        nova->setWindowModality(Qt::ApplicationModal);
        nova->show();
    }
}
