/*
 * JanelaTextoAtividade is a non-modal editor for one text column of the shared activity dataset.
 * Its Consultar button opens the assistant chat with a prompt built at click time, and Voltar
 * saves pending changes before closing. The two subclasses differ only in object name, captions,
 * bound column (DETBL_PROCESSO or OBS_PROCESSO) and prompt function, and each registers itself in
 * its own global.
 */
#include "uTextosAtividade.h"

#include "Atividades.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Gravacao.h"
#include "PromptsAtividade.h"
#include "Sessao.h"
#include "uChatAtividade.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDetalheAtividade *frmDetalheAtividade = nullptr;
TfrmProcessoAtividade *frmProcessoAtividade = nullptr;

// Builds the layout in code: a bold heading, an editor named "mmo" plus the column name, and a
// button row with Consultar on the left and Voltar on the right.
JanelaTextoAtividade::JanelaTextoAtividade(const QString &nome, const QString &legenda,
                                           const QString &cabecalho, const QString &campo,
                                           std::function<QString()> prompt, QWidget *parent)
    : QDialog(parent), m_prompt(std::move(prompt))
{
    setObjectName(nome);
    setWindowTitle(legenda);
    setModal(false);
    resize(720, 520);
    auto *lay = new QVBoxLayout(this);
    lblCabecalho = new QLabel(cabecalho, this);
    lblCabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    QFont f = lblCabecalho->font();
    f.setBold(true);
    lblCabecalho->setFont(f);
    lay->addWidget(lblCabecalho);
    mmoTexto = new QPlainTextEdit(this);
    mmoTexto->setObjectName(QStringLiteral("mmo") + campo);
    lay->addWidget(mmoTexto);
    auto *botoes = new QHBoxLayout;
    spbConsultar = new QPushButton(QStringLiteral("Consultar"), this);
    spbConsultar->setObjectName(QStringLiteral("spbConsultar"));
    spbConsultar->setToolTip(QStringLiteral("Elabore um detalhamento sobre a atividade de tratamento"));
    spbVoltar = new QPushButton(QStringLiteral("Voltar"), this);
    spbVoltar->setObjectName(QStringLiteral("spbVoltar"));
    botoes->addWidget(spbConsultar);
    botoes->addStretch();
    botoes->addWidget(spbVoltar);
    lay->addLayout(botoes);
    // The binder ties the editor to campo in qryAtividade, the dataset held by DadosAtividade, so
    // edits go to that dataset's current row.
    m_binder = new DataBinder(DadosAtividade::instancia().qryAtividade, this);
    m_binder->bind(mmoTexto, campo);
    connect(spbConsultar, &QPushButton::clicked, this, &JanelaTextoAtividade::spbConsultarClick);
    connect(spbVoltar, &QPushButton::clicked, this, &JanelaTextoAtividade::spbVoltarClick);
}

void JanelaTextoAtividade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loading on every show refreshes the editor from the current activity row, which may have
    // changed while the window was hidden.
    m_binder->load();
    // Consultar shows only when the session uses the assistant; this is checked again on every
    // show.
    spbConsultar->setVisible(Sessao::usaAssistente());
}

void JanelaTextoAtividade::spbConsultarClick()
{
    // m_prompt runs at click time, so the prompt and the caption's activity name reflect the
    // selection at that moment.
    AbrirChat(m_prompt(), QStringLiteral("DETALHAMENTO DA ATIVIDADE"),
              QStringLiteral("ATIVIDADE : ") + PromptsAtividade::atuais().atividade, this, false, 4000);
}

void JanelaTextoAtividade::spbVoltarClick()
{
    Dataset *atv = DadosAtividade::instancia().qryAtividade;
    // A save is attempted only when the dataset is editing or has pending updates; if
    // GravarDataset fails, the return keeps the window open.
    if ((atv->isEditing() || atv->hasPendingUpdates()) &&
        !GravarDataset(atv, QStringLiteral("Erro ao salvar a atividade: ")))
        return;
    close();
}

TfrmDetalheAtividade::TfrmDetalheAtividade(QWidget *parent)
    : JanelaTextoAtividade(
          QStringLiteral("frmDetalheAtividade"), QStringLiteral("Detalhamento da Atividade"),
          QStringLiteral("PRÉVIA DE ROPA - RASCUNHO"), QStringLiteral("DETBL_PROCESSO"),
          [] { return PromptsAtividade::RopaSugerido(PromptsAtividade::atuais()); }, parent)
{
    m_instancia.registrar(frmDetalheAtividade, this);
}

TfrmDetalheAtividade::~TfrmDetalheAtividade() = default;

TfrmProcessoAtividade::TfrmProcessoAtividade(QWidget *parent)
    : JanelaTextoAtividade(
          QStringLiteral("frmProcessoAtividade"), QStringLiteral("Processo da Atividade de Tratamento"),
          QStringLiteral("DESCRIÇÃO DO PROCESSO DA ATIVIDADE DE TRATAMENTO"), QStringLiteral("OBS_PROCESSO"),
          [] { return PromptsAtividade::FichaProcesso(PromptsAtividade::atuais()); }, parent)
{
    m_instancia.registrar(frmProcessoAtividade, this);
}

TfrmProcessoAtividade::~TfrmProcessoAtividade() = default;
