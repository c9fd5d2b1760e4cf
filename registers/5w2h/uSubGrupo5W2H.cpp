#include "uSubGrupo5W2H.h"
#include "Servicos.h"
#include "ui_uSubGrupo5W2H.h"

#include "CamposTexto.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uFuncoes.h"
#include "uGrupo5W2H.h"
#include "uItem5W2H.h"
#include "uLogAcoes.h"
#include "uRelatorio5W2H.h"
#include "uRepositorio.h"

TfrmSubGrupo5W2H *frmSubGrupo5W2H = nullptr;

namespace {

constexpr int kLimiteDetalhe = 600;

Dataset *qryGR()
{
    return frmGrupo5W2H ? frmGrupo5W2H->qryGR5W2H : nullptr;
}

} // namespace

TfrmSubGrupo5W2H::TfrmSubGrupo5W2H(QWidget *parent)
    : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmSubGrupo5W2H>())
{
    ui->setupUi(this);

    LimitarTexto(ui->mmoDET_SUBGRUPO5W2H, ui->lblContador, kLimiteDetalhe);

    DeclaracaoCadastro d;
    d.dataset = qryGR();
    d.paginas = ui->pgcSubGrupo;
    d.grade = ui->dbgSubGrupo;
    d.colunas = {{QStringLiteral("DESC_SUBGRUPO5W2H")}};
    d.primeiroCampo = ui->edtDESC_SUBGRUPO5W2H;
    d.pergunta = PerguntaExclusao::Vinculadss;
    // An activity still filed under the subgroup keeps it: the database
    // refuses the deletion and says why.
    d.registro = QStringLiteral("Sub Grupo 5W2H");
    declarar(d);
    binder()->bind(ui->edtDESC_SUBGRUPO5W2H, QStringLiteral("DESC_SUBGRUPO5W2H"));
    binder()->bind(ui->mmoDET_SUBGRUPO5W2H, QStringLiteral("DET_SUBGRUPO5W2H"));
    binder()->bind(ui->lblSubGrupo, QStringLiteral("DESC_SUBGRUPO5W2H"));

    connect(ui->spbItens, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbItensClick);
    connect(ui->spbListagem, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbListagemClick);

    m_instancia.registrar(frmSubGrupo5W2H, this);
}

TfrmSubGrupo5W2H::~TfrmSubGrupo5W2H() = default;

void TfrmSubGrupo5W2H::setTitulo(const QString &titulo)
{
    ui->lblTitulo->setText(titulo);
}

void TfrmSubGrupo5W2H::aoMostrar()
{
    RegistrarLog(LOG_SUB_GRUPO_5W2H, QStringLiteral("Acessou Sub Grupo 5W2H"));
    Dataset *ds = qryGR();
    if (ds && ds->isActive() && !ds->isEmpty())
        if (const Pilar5W2H *p = pilar5W2H(ds->value(QStringLiteral("ID_GRUPO5W2H")).toInt()))
            ui->spbItens->setText(p->itens);
}

void TfrmSubGrupo5W2H::spbNovoClick()
{
    // The order of the last subgroup by description, plus one.
    if (Dataset *ds = qryGR(); ds && ds->isActive() && !ds->isEditing()) {
        ds->last();
        nOrdem = ds->isEmpty() ? 1 : ds->value(QStringLiteral("ORDEM")).toInt() + 1;
    }
    CadastroDialogo::spbNovoClick();
}

void TfrmSubGrupo5W2H::preencherNovo()
{
    qryGR()->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryGR()->setValue(QStringLiteral("ORDEM"), nOrdem);
    qryGR()->setValue(QStringLiteral("ID_GRUPO5W2H"), n5W2H_CAD);
}

void TfrmSubGrupo5W2H::closeEvent(QCloseEvent *event)
{
    CadastroDialogo::closeEvent(event);
    if (frmGrupo5W2H)
        frmGrupo5W2H->show();
}

void TfrmSubGrupo5W2H::spbItensClick()
{
    Dataset *ds = qryGR();
    if (!frmGrupo5W2H || !ds || !ds->isActive() || ds->isEditing() || ds->isEmpty())
        return;
    Dataset *it = frmGrupo5W2H->qryIT5W2H;
    it->close();
    it->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    it->setParam(QStringLiteral("PARAM1"), ds->value(QStringLiteral("ID_GRUPO5W2H")));
    it->setParam(QStringLiteral("PARAM2"), ds->value(QStringLiteral("ID_SUBGRUPO5W2H")));
    if (!it->open()) {
        Dialogs::error(QStringLiteral("Erro ao Abrir Itens 5W2H: ") + it->lastError());
        return;
    }
    if (frmItem5W2H) {
        frmItem5W2H->setWindowModality(Qt::ApplicationModal);
        frmItem5W2H->show();
        frmItem5W2H->raise();
    }
}

void TfrmSubGrupo5W2H::spbListagemClick()
{
    Dataset *ds = qryGR();
    const QString nome = ds && ds->isActive() && !ds->isEmpty()
                             ? ds->value(QStringLiteral("DESC_SUBGRUPO5W2H")).toString()
                             : QString();
    RegistrarLog(LOG_LISTAGEM_MODELO_5W2H, nome);
    if (frmRelatorio5W2H)
        frmRelatorio5W2H->Imprimir(ui->lblTitulo->text(), this);
}
