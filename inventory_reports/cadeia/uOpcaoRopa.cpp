/*
 * Modal dialog that picks the chain's options and starts its printing. Abrir keeps the activity id
 * while the dialog runs modally. Imprimir turns the radio buttons and check boxes into an
 * OpcoesRopa. It then has the registered cover, or a temporary one, prepare the document and shows
 * the preview or the error. The dialog stays open after printing; only Voltar closes it.
 */
#include "uOpcaoRopa.h"

#include "uRelatorioCapaIDP.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

TfrmOpcaoRopa *frmOpcaoRopa = nullptr;

TfrmOpcaoRopa::TfrmOpcaoRopa(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpcaoRopa"));
    setWindowTitle(QStringLiteral("Impressão do Ropa"));
    setModal(true);
    auto *lay = new QVBoxLayout(this);
    rdbRelatorio = new QGroupBox(QStringLiteral("Selecione um dos Relatórios"), this);
    rdbRelatorio->setObjectName(QStringLiteral("rdbRelatorio"));
    auto *grupo = new QVBoxLayout(rdbRelatorio);
    rdbRopa =
        new QRadioButton(QStringLiteral("RoPA - Registro da Atividade de Tratamento de Dados Pessoais"));
    rdbRopa->setObjectName(QStringLiteral("rdbRopa"));
    rdbRipd =
        new QRadioButton(QStringLiteral("RIPD / DPIA - Relatório de Impacto à Proteção dos Dados Pessoais"));
    rdbRipd->setObjectName(QStringLiteral("rdbRipd"));
    grupo->addWidget(rdbRopa);
    grupo->addWidget(rdbRipd);
    // RoPA is the default; Abrir selects it again on each opening.
    rdbRopa->setChecked(true);
    lay->addWidget(rdbRelatorio);
    chk6 = new QCheckBox(QStringLiteral("Emitir Fluxo Analítico e Diagrama de Fluxo"), this);
    chk6->setObjectName(QStringLiteral("chk6"));
    chkParecer = new QCheckBox(QStringLiteral("Emitir Pareceres Jurídico e Técnico?"), this);
    chkParecer->setObjectName(QStringLiteral("chkParecer"));
    lay->addWidget(chk6);
    lay->addWidget(chkParecer);
    auto *botoes = new QHBoxLayout;
    spbImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    spbImprimir->setObjectName(QStringLiteral("spbImprimir"));
    spbVoltar = new QPushButton(QStringLiteral("Voltar"), this);
    spbVoltar->setObjectName(QStringLiteral("spbVoltar"));
    botoes->addStretch();
    botoes->addWidget(spbImprimir);
    botoes->addWidget(spbVoltar);
    lay->addLayout(botoes);
    connect(spbImprimir, &QPushButton::clicked, this, &TfrmOpcaoRopa::spbImprimirClick);
    // Rejecting ends the exec started in Abrir.
    connect(spbVoltar, &QPushButton::clicked, this, &QDialog::reject);
    m_instancia.registrar(frmOpcaoRopa, this);
}

TfrmOpcaoRopa::~TfrmOpcaoRopa() = default;

int TfrmOpcaoRopa::itemRelatorio() const
{
    // Matches OpcoesRopa::relatorio: 1 RIPD, 0 RoPA.
    return rdbRipd->isChecked() ? 1 : 0;
}

// Any value other than 1 selects RoPA, e.g. 2 gives RoPA.
void TfrmOpcaoRopa::setItemRelatorio(int item)
{
    (item == 1 ? rdbRipd : rdbRopa)->setChecked(true);
}

OpcoesRopa TfrmOpcaoRopa::opcoes() const
{
    OpcoesRopa o;
    o.relatorio = itemRelatorio();
    o.fluxo = chk6->isChecked();
    o.pareceres = chkParecer->isChecked();
    return o;
}

void TfrmOpcaoRopa::Abrir(int idProcesso)
{
    m_idProcesso = idProcesso;
    setItemRelatorio(0);
    exec();
    // The id is only meaningful while exec runs and is reset to 0 afterwards.
    m_idProcesso = 0;
}

void TfrmOpcaoRopa::spbImprimirClick()
{
    TfrmRelatorioCapaIDP *capa = frmRelatorioCapaIDP;
    std::unique_ptr<TfrmRelatorioCapaIDP> propria;
    // Without a registered cover a temporary one is made and destroyed when this handler returns.
    if (!capa) {
        propria = std::make_unique<TfrmRelatorioCapaIDP>();
        capa = propria.get();
    }
    // Cleared so the log holds only this printing's entries.
    capa->rlLog.clear();
    QString erro;
    // erro is passed by reference, so mostrar sees what Preparar wrote regardless of argument
    // evaluation order.
    PaginaCadeia::mostrar(capa->Preparar(opcoes(), m_idProcesso, &erro), erro, this);
}
