/*
 * Runs the new-activity dialog over the row that DadosAtividade's qryAtividade holds in Insert. A
 * DataBinder and a CampoData tie the boxes to that row, and showEvent reloads them and forgets the
 * last result. "Salvar" checks the dates and the row, stores it through GravarNovaAtividade, drops
 * the insert and opens the stored key. It then closes, refreshes frmGridAtividade and hands the
 * activity to frmEditarAtividade. reject drops the insert and any pending updates. The assistant
 * button sends the title to ChatClient, and respostaChegou merges the answer into the purpose
 * within its limit.
 */
#include "uDetalheCriarAtividade.h"

#include "ui_uDetalheCriarAtividade.h"

#include "Atividades.h"
#include "CampoData.h"
#include "CamposTexto.h"
#include "Caracteres.h"
#include "ChatClient.h"
#include "ChaveAssistente.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "GuardaDigitado.h"
#include "Janelas.h"
#include "Sessao.h"
#include "TextosAtividades.h"
#include "uEditarAtividade.h"
#include "uGridAtividade.h"

#include <QButtonGroup>
#include <QShowEvent>

TfrmDetalheCriarAtividade *frmDetalheCriarAtividade = nullptr;

TfrmDetalheCriarAtividade::TfrmDetalheCriarAtividade(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheCriarAtividade>())
{
    ui->setupUi(this);
    new GuardaDigitado(this); // Esc and the title bar ask before typed input goes
    setObjectName(QStringLiteral("frmDetalheCriarAtividade"));
    setModal(true);

    m_binder = new DataBinder(DadosAtividade::instancia().qryAtividade, this);
    // Auto-edit is off: the boxes write into the row already in Insert, the only state in which
    // spbSalvarClick stores anything.
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->edtTITULO_PROCESSO, QStringLiteral("TITULO_PROCESSO"));
    m_binder->bind(ui->mmoFINALIDADE_PROCESSO, QStringLiteral("FINALIDADE_PROCESSO"));
    m_binder->bind(ui->edtRESP_PROCESSO, QStringLiteral("RESP_PROCESSO"));
    auto *agente = new QButtonGroup(this);
    agente->addButton(ui->rbAgente0, 0);
    agente->addButton(ui->rbAgente1, 1);
    agente->addButton(ui->rbAgente2, 2);
    agente->addButton(ui->rbAgente3, 3);
    // The button ids 0 to 3 are the values written to ID_AGENTE, so the checked button follows the
    // field and the field follows the click.
    m_binder->bind(agente, ui->rdgAgente, QStringLiteral("ID_AGENTE"), {0, 1, 2, 3});
    // The counter label follows the typing only from here on; showEvent sets its first value
    // itself.
    LimitarTexto(ui->mmoFINALIDADE_PROCESSO, ui->lblContador, TextosAtividades::LIMITE_FINALIDADE);
    // The review date is required: its refusal does not offer an empty box.
    auto *revisao = new CampoData(ui->dtpDTAVAL_PROCESSO, QStringLiteral("DTAVAL_PROCESSO"),
                                  CampoData::Escrita::AoDigitar, this);
    revisao->setMensagens({}, TextosAtividades::NOVO_REVISAO_OBRIGATORIA);
    revisao->setDataset(DadosAtividade::instancia().qryAtividade);
    revisao->comCalendario();

    OpenAIChat1 = new ChatClient(this);
    // Answers go to respostaChegou, which drops them when the dialog is gone. Failures only show
    // their text.
    connect(OpenAIChat1, &ChatClient::answered, this, &TfrmDetalheCriarAtividade::respostaChegou);
    connect(OpenAIChat1, &ChatClient::failed, this, [](const QString &erro) { Dialogs::error(erro); });

    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDetalheCriarAtividade::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDetalheCriarAtividade::spbVoltarClick);
    connect(ui->spbConsultar, &QPushButton::clicked, this, &TfrmDetalheCriarAtividade::spbConsultarClick);
    m_instancia.registrar(frmDetalheCriarAtividade, this);
}

TfrmDetalheCriarAtividade::~TfrmDetalheCriarAtividade() = default;

bool TfrmDetalheCriarAtividade::consultando() const
{
    // True while a request sent by spbConsultarClick has not answered or failed.
    return OpenAIChat1->isBusy();
}

void TfrmDetalheCriarAtividade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows raised by the window system (restoring from minimized, for example) keep the typed row
    // and the last result. Only a show made by the program starts a new round.
    if (event->spontaneous())
        return;
    m_criada = 0;
    // A save with an unknown outcome from an earlier round is not looked up in this one.
    m_nova.esquecer();
    m_binder->load();
    ui->spbConsultar->setVisible(Sessao::usaAssistente());
    // Remaining characters are the limit minus Caracteres::contar of the memo. With a limit of 500
    // and 20 characters already there, the label reads 480.
    ui->lblContador->setText(QString::number(TextosAtividades::LIMITE_FINALIDADE -
                                             Caracteres::contar(ui->mmoFINALIDADE_PROCESSO->toPlainText())));
    ui->edtTITULO_PROCESSO->setFocus();
}

void TfrmDetalheCriarAtividade::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    MantemNaTela(this);
}

void TfrmDetalheCriarAtividade::spbSalvarClick()
{
    Dataset *ds = DadosAtividade::instancia().qryAtividade;
    // Outside Insert there is no new row to store, so the click does nothing.
    if (ds->state() != Dataset::Insert)
        return;
    // a date box holding a text that is no date: refused, the row as typed
    if (!CampoData::aceitarDatas(ds))
        return;
    if (const std::optional<FalhaAtividade> falha = ValidarNovaAtividade(*ds)) {
        Dialogs::warning(falha->texto);
        // The warning's field picks the box that gets focus. Any field not named here sends focus
        // to the review date.
        if (falha->campo == QLatin1String("TITULO_PROCESSO"))
            ui->edtTITULO_PROCESSO->setFocus();
        else if (falha->campo == QLatin1String("FINALIDADE_PROCESSO"))
            ui->mmoFINALIDADE_PROCESSO->setFocus();
        else if (falha->campo == QLatin1String("RESP_PROCESSO"))
            ui->edtRESP_PROCESSO->setFocus();
        else
            ui->dtpDTAVAL_PROCESSO->setFocus();
        return;
    }
    QString erro;
    // A key above zero means stored. m_nova records the attempt so that the next "Salvar" can find
    // a row whose store was left unknown.
    const int id = GravarNovaAtividade(*ds, &erro, &m_nova);
    if (id <= 0) {
        // Nothing was stored (or it is not known: the next "Salvar" looks
        // first): the row stays here to be corrected or dropped.
        Dialogs::error(TextosAtividades::ERRO_CADASTRAR_ATIVIDADE + erro);
        return;
    }
    // atividadeCriada reports the key from here on. The insert row is then dropped because
    // AbrirAtividade re-reads the stored row under that key.
    m_criada = id;
    ds->cancel();
    DadosAtividade &dados = DadosAtividade::instancia();
    const bool aberta = dados.AbrirAtividade(id);
    // The modal dialog closes before the list is refreshed and the editor is shown, so the editor
    // is not left behind it.
    accept();
    if (frmGridAtividade) {
        frmGridAtividade->AtualizarLista();
        emit frmGridAtividade->atividadesAlteradas();
    }
    // The activity is stored even when opening it failed. The list already shows it, and only the
    // editor is skipped.
    if (!aberta) {
        Dialogs::error(TextosAtividades::ERRO_ABRIR_ATIVIDADE + dados.lastError());
        return;
    }
    if (frmEditarAtividade) {
        frmEditarAtividade->show();
        frmEditarAtividade->raise();
        // Puts the editor in Edicao with the creation and update dates shut, then runs its
        // "Salvar", which moves it to Trabalho when the checks pass.
        frmEditarAtividade->EntrarEdicaoNova();
    }
}

void TfrmDetalheCriarAtividade::spbVoltarClick()
{
    reject();
}

// Serves "Voltar", Esc and the title bar alike. The insert is cancelled only if it is still there,
// while pending updates are always dropped.
void TfrmDetalheCriarAtividade::reject()
{
    Dataset *ds = DadosAtividade::instancia().qryAtividade;
    if (ds->state() == Dataset::Insert)
        ds->cancel();
    ds->cancelUpdates();
    m_nova.esquecer();
    QDialog::reject();
}

void TfrmDetalheCriarAtividade::spbConsultarClick()
{
    const QString nome = ui->edtTITULO_PROCESSO->text();
    // Without a title there is nothing to ask about, so the user is sent to type one.
    if (nome.isEmpty()) {
        Dialogs::information(TextosAtividades::ESCREVA_ARGUMENTO);
        ui->edtTITULO_PROCESSO->setFocus();
        return;
    }
    // A second click while a request is out is ignored.
    if (OpenAIChat1->isBusy())
        return;
    ConfigAssistente config = ConfigAssistenteOrganizacao(4000);
    if (!config.ok()) {
        Dialogs::error(config.erro);
        return;
    }
    // These settings replace the organisation's values for this request. The time limit is
    // replaced only when setTempoLimite gave a positive value.
    config.settings->temperature = 1.0;
    config.settings->topP = 1.0;
    config.settings->maxTokens = 4000;
    if (m_tempoLimite > 0)
        config.settings->timeoutMs = m_tempoLimite;
    OpenAIChat1->setSettings(*config.settings);
    OpenAIChat1->send(TextosAtividades::PROMPT_FINALIDADE + nome);
}

void TfrmDetalheCriarAtividade::respostaChegou(const QString &texto)
{
    // The dialog may have been left meanwhile: the answer has nowhere to go.
    if (!isVisible() || DadosAtividade::instancia().qryAtividade->state() != Dataset::Insert)
        return;
    // AcrescentarSugestao merges the answer with the text already typed, held to the purpose
    // limit.
    ui->mmoFINALIDADE_PROCESSO->setPlainText(AcrescentarSugestao(ui->mmoFINALIDADE_PROCESSO->toPlainText(),
                                                                 texto, TextosAtividades::LIMITE_FINALIDADE));
}
