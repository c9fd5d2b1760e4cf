/*
 * A modal dialog over the versions of the current activity, read from DadosAtividade's
 * qryEVATIVIDADE: a grid of number, moment and hash on the first tab and, bound through a
 * DataBinder, the stored path and the notes on the second. navegacao switches between browsing,
 * where versions are copied, checked, viewed or deleted, and editing the notes, which only Salvar
 * or Cancelar leave. Copies go through copiarVersaoUmaVez, shared with
 * OferecerVersaoAntesDaEdicao, so a copy whose outcome was left unknown is looked up by either
 * path before another is taken.
 */
#include "uLogInventario.h"

#include "TextosAtividades.h"

#include "Caracteres.h"
#include "ControladorAtual.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "InsercaoIncerta.h"
#include "InventarioAtual.h"
#include "Janelas.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "VersoesAtividade.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TfrmLogInventario *frmLogInventario = nullptr;

namespace {
// Builds a button with an object name, parented to the dialog and placed in the given button row.
QPushButton *botao(QWidget *dono, QLayout *lay, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, dono);
    b->setObjectName(QString::fromLatin1(nome));
    lay->addWidget(b);
    return b;
}

// A version taken ("Cópia" or the question before an edit) whose outcome was
// left unknown, and of which activity: the next copy of it looks it up first.
CopiaVersao copiarVersaoUmaVez(int atividade)
{
    // A function-local static gives one recording for the whole run, so a pending outcome survives
    // the dialog's closing and is shared by the button and the pre-edit question.
    static InsercaoIncerta pendente(QStringLiteral("loginventario"), QStringLiteral("ID_LOGINVENTARIO"));
    // another activity: another version
    return VersoesAtividade::Copiar(atividade, nullptr, &pendente.para(atividade));
}

} // namespace

TfrmLogInventario::TfrmLogInventario(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogInventario"));
    setWindowTitle(QStringLiteral("Log's do Inventário"));
    setModal(true);
    resize(760, 480);
    auto *lay = new QVBoxLayout(this);
    auto *titulo = new QLabel(
        QStringLiteral("HISTÓRICO DE ATUALIZAÇÕES DOS INVENTÁRIOS DE ATIVIDADE DE TRATAMENTO"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    lay->addWidget(titulo);
    lblArea = new QLabel(this);
    lblArea->setObjectName(QStringLiteral("lblArea"));
    lblAtividade = new QLabel(this);
    lblAtividade->setObjectName(QStringLiteral("lblAtividade"));
    lay->addWidget(lblArea);
    lay->addWidget(lblAtividade);

    // Tab 0 is "Geral" and tab 1 "Detalhe"; the handlers switch tabs by these indices.
    pgcLog = new QTabWidget(this);
    pgcLog->setObjectName(QStringLiteral("pgcLog"));
    auto *geral = new QWidget;
    auto *lg = new QVBoxLayout(geral);
    dbgLog = new QTableView(geral);
    dbgLog->setObjectName(QStringLiteral("dbgLog"));
    dbgLog->verticalHeader()->hide();
    dbgLog->horizontalHeader()->setStretchLastSection(true);
    lg->addWidget(dbgLog);
    pgcLog->addTab(geral, QStringLiteral("Geral"));
    auto *detalhe = new QWidget;
    auto *ld = new QVBoxLayout(detalhe);
    ld->addWidget(new QLabel(QStringLiteral("Local de Armazenamento da Cópia do  Inventário"), detalhe));
    edtPATH_LOGINVENTARIO = new QLineEdit(detalhe);
    edtPATH_LOGINVENTARIO->setObjectName(QStringLiteral("edtPATH_LOGINVENTARIO"));
    edtPATH_LOGINVENTARIO->setReadOnly(true);
    ld->addWidget(edtPATH_LOGINVENTARIO);
    ld->addWidget(new QLabel(QStringLiteral("Observações"), detalhe));
    mmoOBS_LOGINVENTARIO = new QPlainTextEdit(detalhe);
    mmoOBS_LOGINVENTARIO->setObjectName(QStringLiteral("mmoOBS_LOGINVENTARIO"));
    ld->addWidget(mmoOBS_LOGINVENTARIO);
    pgcLog->addTab(detalhe, QStringLiteral("Detalhe"));
    lay->addWidget(pgcLog);

    auto *botoes = new QHBoxLayout;
    spbChecar = botao(this, botoes, "spbChecar", QStringLiteral("Checar Log"));
    spbChecar->setToolTip(QStringLiteral("Validar se o LOG não foi adulterado"));
    spbCopia = botao(this, botoes, "spbCopia", QStringLiteral("Criar Cópia"));
    spbEditar = botao(this, botoes, "spbEditar", QStringLiteral("Editar Observações"));
    spbSalvar = botao(this, botoes, "spbSalvar", QStringLiteral("Salvar"));
    spbExcluir = botao(this, botoes, "spbExcluir", QStringLiteral("Excluir"));
    spbCancelar = botao(this, botoes, "spbCancelar", QStringLiteral("Cancelar"));
    spbVisualizar = botao(this, botoes, "spbVisualizar", QStringLiteral("Visualizar"));
    spbVoltar = botao(this, botoes, "spbVoltar", QStringLiteral("Voltar"));
    lay->addLayout(botoes);

    // The grid shows ORDEM, the version number, under the heading "ID".
    Dataset *ds = qryEVATIVIDADE();
    (new GradeDataset(dbgLog, ds))
        ->setColunas({{QStringLiteral("ORDEM"), QStringLiteral("ID"), 30, Qt::AlignCenter},
                      {QStringLiteral("DTAHORA_LOGINVENTARIO"), QStringLiteral("DATA DO REGISTRO"), 60},
                      {QStringLiteral("HASH_LOGINVENTARIO"), QStringLiteral("HASH VALIDAÇÃO"), 120}});
    m_binder = new DataBinder(ds, this);
    m_binder->bind(edtPATH_LOGINVENTARIO, QStringLiteral("PATH_LOGINVENTARIO"));
    m_binder->bind(mmoOBS_LOGINVENTARIO, QStringLiteral("OBS_LOGINVENTARIO"));
    // Notes are held to 300 characters as Caracteres counts them; longer text is cut back with
    // Caracteres::cortar as soon as it is typed or pasted.
    connect(mmoOBS_LOGINVENTARIO, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mmoOBS_LOGINVENTARIO->toPlainText();
        if (Caracteres::contar(t) > 300)
            mmoOBS_LOGINVENTARIO->setPlainText(Caracteres::cortar(t, 300));
    });

    connect(spbChecar, &QPushButton::clicked, this, &TfrmLogInventario::spbChecarClick);
    connect(spbCopia, &QPushButton::clicked, this, &TfrmLogInventario::spbCopiaClick);
    connect(spbEditar, &QPushButton::clicked, this, &TfrmLogInventario::spbEditarClick);
    connect(spbSalvar, &QPushButton::clicked, this, &TfrmLogInventario::spbSalvarClick);
    connect(spbCancelar, &QPushButton::clicked, this, &TfrmLogInventario::spbCancelarClick);
    connect(spbExcluir, &QPushButton::clicked, this, &TfrmLogInventario::spbExcluirClick);
    connect(spbVisualizar, &QPushButton::clicked, this, &TfrmLogInventario::spbVisualizarClick);
    connect(spbVoltar, &QPushButton::clicked, this, &QDialog::reject);
    // Registers this dialog as frmLogInventario through m_instancia.
    m_instancia.registrar(frmLogInventario, this);
}

TfrmLogInventario::~TfrmLogInventario() = default;

Dataset *TfrmLogInventario::qryEVATIVIDADE() const
{
    return DadosAtividade::instancia().qryEVATIVIDADE;
}

// The controller is read from the current activity's record on each call, so paths follow
// whichever activity DadosAtividade holds.
int TfrmLogInventario::controlador() const
{
    return Inventario::atividade(DadosAtividade::instancia().atividade())
        .inteiro(QStringLiteral("ID_CONTROLADOR"));
}

void TfrmLogInventario::Abrir()
{
    // The opening's work runs once per opening, not whenever the window is
    // shown again (restored from minimised, uncovered): an edit in progress
    // stays as it is and the audit gets one entry.
    RegistrarLog(LOG_CRIACAO_LOG_INVENTARIO, QStringLiteral("Cadastro de Versão do Inventário"));
    // Labels are refilled from the current activity; the dataset is refreshed only if already
    // open, and the binder reloaded so the detail fields show the current row.
    const RegistroInventario atv = Inventario::atividade(DadosAtividade::instancia().atividade());
    lblArea->setText(QStringLiteral("ÁREA DE NEGÓCIO: ") +
                     Inventario::areaNegocio(atv.inteiro(QStringLiteral("ID_LOTEMAP")))
                         .texto(QStringLiteral("TITULO_LOTEMAP")));
    lblAtividade->setText(QStringLiteral("ATIVIDADE DE TRATAMENTO: ") +
                          atv.texto(QStringLiteral("TITULO_PROCESSO")));
    if (qryEVATIVIDADE()->isActive())
        qryEVATIVIDADE()->refresh();
    m_binder->load();
    pgcLog->setCurrentIndex(0);
    // The dialog always opens browsing on the Geral tab; exec blocks until Voltar rejects it.
    navegacao(true);
    dbgLog->setFocus();
    exec();
}

void TfrmLogInventario::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    MantemNaTela(this);
}

// Checar and Visualizar are untouched here and stay enabled in both modes; the notes are writable
// only while editing.
void TfrmLogInventario::navegacao(bool navegando)
{
    for (QPushButton *b : {spbCopia, spbEditar, spbExcluir, spbVoltar})
        b->setEnabled(navegando);
    for (QPushButton *b : {spbSalvar, spbCancelar})
        b->setEnabled(!navegando);
    mmoOBS_LOGINVENTARIO->setReadOnly(navegando);
}

void TfrmLogInventario::spbChecarClick()
{
    Dataset *ds = qryEVATIVIDADE();
    // Without an open dataset or a current row, an empty name and hash go to Checar, which answers
    // that there is no attachment.
    const bool linha = ds->isActive() && ds->recNo() >= 0;
    Dialogs::information(VersoesAtividade::Checar(
        linha ? textoValor(ds->value(QStringLiteral("PATH_LOGINVENTARIO"))) : QString(),
        linha ? textoValor(ds->value(QStringLiteral("HASH_LOGINVENTARIO"))) : QString(), controlador()));
}

void TfrmLogInventario::spbCopiaClick()
{
    // Without a versions folder, what "Editar" of the activity says.
    if (VersoesAtividade::pasta(controlador()).isEmpty()) {
        Dialogs::information(TextosAtividades::SEM_PASTA_VERSOES);
        return;
    }
    // The folder was tested first, so a missing setting gets an informational message rather than
    // an error from Copiar.
    const CopiaVersao c = copiarVersaoUmaVez(DadosAtividade::instancia().atividade());
    if (!c.ok) {
        Dialogs::error(c.erro);
        return;
    }
    Dataset *ds = qryEVATIVIDADE();
    // After a copy, the list is refreshed and the new version made current by its stored name,
    // then the binder reloaded so the detail tab shows it.
    ds->refresh();
    ds->locate(QStringLiteral("PATH_LOGINVENTARIO"), c.nome);
    m_binder->load();
}

void TfrmLogInventario::spbEditarClick()
{
    Dataset *ds = qryEVATIVIDADE();
    // Editing needs a current row; the Detalhe tab is opened so the notes are visible while typed.
    if (!ds->isActive() || ds->recNo() < 0)
        return;
    pgcLog->setCurrentIndex(1);
    navegacao(false);
    ds->edit();
    mmoOBS_LOGINVENTARIO->setFocus();
}

void TfrmLogInventario::spbSalvarClick()
{
    // On a failed save the dialog stays in edit mode.
    if (!GravarDataset(qryEVATIVIDADE(), QStringLiteral("Erro ao salvar: ")))
        return;
    pgcLog->setCurrentIndex(0);
    navegacao(true);
}

void TfrmLogInventario::spbCancelarClick()
{
    // Both the pending edit and any cached updates are dropped, and the binder reloads so the memo
    // shows the stored notes again.
    qryEVATIVIDADE()->cancel();
    qryEVATIVIDADE()->cancelUpdates();
    m_binder->load();
    pgcLog->setCurrentIndex(0);
    navegacao(true);
}

void TfrmLogInventario::spbExcluirClick()
{
    Dataset *ds = qryEVATIVIDADE();
    if (!ds->isActive() || ds->recNo() < 0)
        return;
    pgcLog->setCurrentIndex(1);
    // The Detalhe tab is shown while the question is asked; Geral comes back whether the user
    // agreed or not.
    if (Dialogs::question(
            QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão "
                           "causará a perda total das lançamentos vinculadss"))) {
        const RegistroInventario atv = Inventario::atividade(DadosAtividade::instancia().atividade());
        // The audit entry names the controller and activity and is written before ExcluirRegistro
        // runs.
        RegistrarLog(LOG_EXCLUIU_LOG_INVENTARIO,
                     QStringLiteral("Agente: ") +
                         ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")) +
                         QStringLiteral(" - ") + atv.texto(QStringLiteral("TITULO_PROCESSO")));
        ExcluirRegistro(ds, QStringLiteral("Erro ao excluir: "));
    }
    pgcLog->setCurrentIndex(0);
}

void TfrmLogInventario::spbVisualizarClick()
{
    Dataset *ds = qryEVATIVIDADE();
    if (!ds->isActive() || ds->recNo() < 0)
        return;
    // The stored name becomes the full path under the controller's versions folder before
    // OpenMyURL opens it.
    OpenMyURL(VersoesAtividade::caminho(controlador(),
                                        textoValor(ds->value(QStringLiteral("PATH_LOGINVENTARIO")))));
}

// Offered before an activity is edited: returns true when the user declines or the copy succeeds,
// and false only when a confirmed copy failed.
bool OferecerVersaoAntesDaEdicao()
{
    if (!Dialogs::question(QStringLiteral(
            "ATENÇÃO! \rANTES DE ALTERAR QUALQUER ITEM DESTA ATIVIDADE DE TRATAMENTO.\rRECOMENDA-SE CRIAR "
            "UMA CÓPIA COMO MEMÓRIA DE REGISTRO E VERSIONAMENTO.\r\rA VERSÃO GERADA ESTARÁ DISPONÍVEL "
            "SOMENTE PARA CONSULTAS!\r\rCONFIRMAR A CÓPIA DESTA ATIVIDADE DE TRATAMENTO?")))
        return true;
    // Uses the same pending recording as the "Criar Cópia" button, so an unknown outcome from
    // either is looked up here first.
    const CopiaVersao c = copiarVersaoUmaVez(DadosAtividade::instancia().atividade());
    if (!c.ok) {
        Dialogs::error(c.erro);
        return false;
    }
    Dialogs::information(QStringLiteral("UMA CÓPIA DESTA ATIVIDADE FOI CRIADA COM SUCESSO.\r\rPARA CONSULTAR "
                                        "OS HISTÓRICOS, CLIQUE NO BOTÃO\r << Log de Alterações >> "));
    return true;
}
