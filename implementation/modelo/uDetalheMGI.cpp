/*
 * The model's detail window: it binds the description, detail and hours boxes to the row
 * EditorLinha edits. On opening, it shows the masked code and hides the hours for a task row. On
 * saving, checar supplies the description check, and gravar checks and writes the hours before
 * EditorLinha's own saving. The assistant button asks for a summary of the description typed.
 */
#include "uDetalheMGI.h"

#include "ui_uDetalheMGI.h"

#include "CodigoMGI.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "OperacoesMGI.h"
#include "Sessao.h"

#include <QPushButton>

TfrmDetalheMGI *frmDetalheMGI = nullptr;

namespace {

const QString kErroSalvar = QStringLiteral("Erro ao salvar MGI: ");

} // namespace

QStringList HorasSugeridasMGI()
{
    return {QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("4"),  QStringLiteral("6"),
            QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("25"),
            QStringLiteral("30")};
}

TfrmDetalheMGI::TfrmDetalheMGI(QWidget *parent)
    : EditorLinha(kErroSalvar, parent), ui(std::make_unique<Ui::TfrmDetalheMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheMGI"));
    ui->cbxHORAS_SGPD->addItems(HorasSugeridasMGI());
    ligarBotoes();
    connect(ui->spbAssistente, &QPushButton::clicked, this, &TfrmDetalheMGI::spbAssistenteClick);
    // The global frmDetalheMGI and this window are handed to m_instancia.
    m_instancia.registrar(frmDetalheMGI, this);
}

TfrmDetalheMGI::~TfrmDetalheMGI() = default;

void TfrmDetalheMGI::Rotular(const QString &fase, const QString &tarefa)
{
    ui->lblFase->setText(fase);
    ui->lblTarefa->setText(tarefa);
}

int TfrmDetalheMGI::Abrir(Dataset *linha, const std::function<void()> &aoTerminar)
{
    // aoTerminar runs after Editar returns, whatever its result, and before that result goes back
    // to the caller.
    const int resultado = Editar(linha);
    if (aoTerminar)
        aoTerminar();
    return resultado;
}

void TfrmDetalheMGI::ligar(DataBinder &binder)
{
    binder.setAutoEdit(false);
    binder.bind(ui->edtDESC_SGPD, QStringLiteral("DESC_SGPD"));
    binder.bind(ui->mmDETALHE_SGPD, QStringLiteral("DETALHE_SGPD"));
    binder.bindText(ui->cbxHORAS_SGPD, QStringLiteral("HORAS_SGPD"));
}

QWidget *TfrmDetalheMGI::primeiroCampo() const
{
    return ui->edtDESC_SGPD;
}

void TfrmDetalheMGI::aoAbrir()
{
    const CodigoMGI codigo(dataset()->value(QStringLiteral("CODIGO_SGPD")).toString());
    ui->edtCODIGO_SGPD->setText(codigo.mascarado());
    // The hours belong to actions; a task's are the sum of its actions.
    const bool horas = !codigo.tarefa();
    ui->lblHoras->setVisible(horas);
    ui->cbxHORAS_SGPD->setVisible(horas);
    // The assistant's summary of the row, for a user with the assistant right.
    ui->spbAssistente->setVisible(Sessao::usaAssistente());
}

ChecagemCadastro TfrmDetalheMGI::checar()
{
    return ChecarDescricaoMGI(*dataset(), QStringLiteral("DESC_SGPD"));
}

bool TfrmDetalheMGI::gravar()
{
    Dataset *ds = dataset();
    // The row refuses hours that are not a whole number.
    const bool comHoras = !ui->cbxHORAS_SGPD->isHidden();
    const QString horas = ui->cbxHORAS_SGPD->currentText().trimmed();
    if (comHoras && !HorasInteirasMGI(horas, ui->cbxHORAS_SGPD, kErroSalvar))
        return false;
    // An empty box, or a task row, keeps the stored hours read through toInt, so a NULL becomes 0.
    // A typed "8" writes 8.
    ds->setValue(QStringLiteral("HORAS_SGPD"), horas.isEmpty() || !comHoras
                                                   ? ds->value(QStringLiteral("HORAS_SGPD")).toInt()
                                                   : horas.toInt());
    return EditorLinha::gravar();
}

void TfrmDetalheMGI::spbAssistenteClick()
{
    PedirResumoMGI(ui->edtDESC_SGPD, this);
}
