#include "uRiscoMedida.h"
#include "Servicos.h"
#include "ui_uRiscoMedida.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"
#include "uTabelasAuxiliares.h"

TfrmRiscoMedida *frmRiscoMedida = nullptr;

namespace {

Dataset *riscos()
{
    return frmTabelasAuxiliares ? frmTabelasAuxiliares->qryRP : nullptr;
}

} // namespace

TfrmRiscoMedida::TfrmRiscoMedida(QWidget *parent)
    : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmRiscoMedida>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRiscoMedida"));
    setModal(true);

    qryRM = new Dataset(nullptr, this);
    qryRM->setObjectName(QStringLiteral("qryRM"));
    qryRM->setSql(QStringLiteral("select RM.*, MS.DESC_MS from riscosmedidas RM "
                                 "JOIN medidaseguranca MS ON MS.ID_MS = RM.ID_MS "
                                 "WHERE RM.ID_LICENCIADO = :PARAM AND RM.ID_RP = :PARAM1"));
    qryRM->setUpdateTable(QStringLiteral("riscosmedidas"), QStringLiteral("ID_RM"));
    qryRM->setReadOnlyFields({QStringLiteral("DESC_MS")});
    qryRM->setCachedUpdates(true);
    dtsRM = new DatasetModel(qryRM, this);
    dtsRM->setColumns({QStringLiteral("DESC_MS")});
    connect(qryRM, &Dataset::currentChanged, this, &TfrmRiscoMedida::mostraMedida);
    connect(qryRM, &Dataset::stateChanged, this, &TfrmRiscoMedida::mostraMedida);

    DeclaracaoCadastro d;
    d.dataset = qryRM;
    d.paginas = ui->pgcRM;
    d.grade = ui->dbgRM;
    d.modelo = dtsRM;
    d.primeiroCampo = ui->cbxMedida;
    d.pergunta = PerguntaExclusao::Vinculadss;
    d.registro = QStringLiteral("Medida de Segurança");
    declarar(d);
    binder()->bind(ui->mmDET_RM, QStringLiteral("DET_RM"));
    connect(ui->cbxMedida, &QComboBox::activated, this, &TfrmRiscoMedida::medidaEscolhida);

    m_instancia.registrar(frmRiscoMedida, this);
}

TfrmRiscoMedida::~TfrmRiscoMedida() = default;

void TfrmRiscoMedida::FormShow()
{
    Dataset *medidas = frmTabelasAuxiliares ? frmTabelasAuxiliares->qryMS : nullptr;
    const bool temRisco = riscos() && riscos()->isActive() && riscos()->recNo() >= 0;

    qryRM->cancelUpdates();
    qryRM->close();
    qryRM->setConnection(riscos() ? riscos()->connection() : nullptr);
    qryRM->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    qryRM->setParam(QStringLiteral("PARAM1"),
                    temRisco ? riscos()->value(QStringLiteral("ID_RP")) : QVariant(0));
    if (qryRM->connection() && !qryRM->open())
        Dialogs::error(QStringLiteral("Erro ao Abrir Medidas de Segurança: ") + qryRM->lastError());
    RegistrarLog(LOG_MEDIDAS_SEGURANCA, QStringLiteral("Acesso"));

    ui->lblTitulo->setText(QStringLiteral("MEDIDAS DE SEGURANÇA PARA O RISCO: ") +
                           (temRisco ? riscos()->value(QStringLiteral("DESC_RP")).toString() : QString()));
    // The picker lists the security-measures catalogue.
    ui->cbxMedida->clear();
    if (medidas && medidas->isActive()) {
        const QVariant atual = medidas->recNo() >= 0 ? medidas->value(QStringLiteral("ID_MS")) : QVariant();
        for (medidas->first(); !medidas->eof(); medidas->next())
            ui->cbxMedida->addItem(medidas->value(QStringLiteral("DESC_MS")).toString(),
                                   medidas->value(QStringLiteral("ID_MS")));
        if (!atual.isNull())
            medidas->locate(QStringLiteral("ID_MS"), atual);
    }
    recarregar();
    mostraMedida();
}

void TfrmRiscoMedida::mostraMedida()
{
    const QVariant id = qryRM->isActive() && (qryRM->recNo() >= 0 || qryRM->isEditing())
                            ? qryRM->value(QStringLiteral("ID_MS"))
                            : QVariant();
    ui->cbxMedida->setCurrentIndex(id.isNull() ? -1 : ui->cbxMedida->findData(id));
}

void TfrmRiscoMedida::medidaEscolhida(int indice)
{
    if (!qryRM->isEditing() || indice < 0)
        return;
    const QVariant id = ui->cbxMedida->itemData(indice);
    qryRM->setValue(QStringLiteral("ID_MS"), id);
    // The mitigation text starts from the picked measure's detail.
    Dataset *medidas = frmTabelasAuxiliares ? frmTabelasAuxiliares->qryMS : nullptr;
    if (medidas && medidas->isActive() && medidas->locate(QStringLiteral("ID_MS"), id)) {
        qryRM->setValue(QStringLiteral("DET_RM"), textoValor(medidas->value(QStringLiteral("DET_MS"))));
        recarregar();
    }
}

void TfrmRiscoMedida::spbNovoClick()
{
    // A measure belongs to the risk current in the catalogues window.
    if (riscos() && riscos()->recNo() >= 0)
        CadastroDialogo::spbNovoClick();
}

void TfrmRiscoMedida::preencherNovo()
{
    qryRM->setValue(QStringLiteral("ID_RP"), riscos()->value(QStringLiteral("ID_RP")));
    qryRM->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
}
