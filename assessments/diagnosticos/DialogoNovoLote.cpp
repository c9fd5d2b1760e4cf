/*
 * Drives the modal dialog that creates a run. The constructor wires the models grid over
 * qryModelos, hides the deadline and plan fields unless the kind has comPrazo, and connects
 * search, save and cancel. Each time the dialog is shown, the models are reopened for the
 * session's licensee and the typed fields are emptied. Salvar collects the chosen model and the
 * typed fields and lets the kind's checar refuse them. It then hands the kind's criar to
 * InsercaoIncerta, so a save with an unknown outcome is looked up by the next Salvar instead of
 * being repeated; a created run is logged and the dialog is accepted.
 */
#include "DialogoNovoLote.h"

#include "ui_DialogoNovoLote.h"

#include "CamposTexto.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "GuardaDigitado.h"
#include "InsercaoIncerta.h"
#include "Servicos.h"
#include "Sessao.h"

#include <QCoreApplication>
#include <QShowEvent>

namespace {
// The title column serves both as the grid's only column and as the field the search matches.
const QString kTituloModeloLote = QStringLiteral("DESC_MODMATURIDADE");
}

DialogoNovoLote::DialogoNovoLote(const Tipo &tipo, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::DialogoNovoLote>()), m_tipo(tipo),
      m_novo(std::make_unique<InsercaoIncerta>())
{
    ui->setupUi(this);
    setObjectName(tipo.nome);
    setWindowTitle(tipo.janela);
    setModal(true);
    qryModelos = Servicos::novoDataset(this);
    qryModelos->setObjectName(QStringLiteral("qryModelos"));
    qryModelos->setSql(
        QStringLiteral("SELECT ID_MODMATURIDADE, DESC_MODMATURIDADE, RESP_MODMATURIDADE FROM "
                       "modelomaturidade WHERE ID_LICENCIADO = :LIC ORDER BY DESC_MODMATURIDADE, "
                       "ID_MODMATURIDADE"));
    (new GradeDataset(ui->dbgModelos, qryModelos))
        ->setColunas({{kTituloModeloLote, QStringLiteral("Projetos de Áreas de Negócio"), 300}});
    ui->dbgModelos->horizontalHeader()->setStretchLastSection(true);
    ui->edtTitulo->setMaxLength(tipo.tamanhoTitulo);
    for (QWidget *w : {static_cast<QWidget *>(ui->lblLimite), static_cast<QWidget *>(ui->edtLimite),
                       static_cast<QWidget *>(ui->lblPlano), static_cast<QWidget *>(ui->cboPlano)})
        w->setVisible(tipo.comPrazo);
    if (tipo.pesquisaMaiuscula)
        ManterMaiusculas(ui->edtPesquisar);
    ui->ggProgresso->setLegenda(QString());
    connect(ui->edtPesquisar, &QLineEdit::textChanged, this, &DialogoNovoLote::edtPesquisarChange);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &DialogoNovoLote::btnSalvarClick);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Esc and the window's close ask before the typed run goes; the model search is no input
    ui->edtPesquisar->setProperty("semGuarda", true);
    new GuardaDigitado(this);
}

DialogoNovoLote::~DialogoNovoLote() = default;

void DialogoNovoLote::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cleared so that loteCriado reports 0 until a Salvar succeeds in this showing.
    m_criado = 0;
    if (!event->spontaneous()) // a new run to type; a window shown again keeps what it left unknown
        m_novo->esquecer();
    // Closed, unfiltered and given the licensee again before opening, so each showing lists the
    // current models with no leftover search filter; a failed open is only reported.
    qryModelos->close();
    qryModelos->clearFilter();
    qryModelos->setParam(QStringLiteral("LIC"), nID_Licenciado);
    if (!qryModelos->open())
        Dialogs::error(qryModelos->lastError());
    for (QLineEdit *e : {ui->edtPesquisar, ui->edtTitulo, ui->edtRespEdicao, ui->edtRespValidacao}) {
        // Signals are blocked so that clearing the search does not call edtPesquisarChange.
        const QSignalBlocker bloqueio(e);
        e->clear();
    }
    // the deadline empty and the plan at its first choice (both shown with comPrazo only)
    ui->edtLimite->clear();
    ui->cboPlano->setCurrentIndex(0);
    ui->ggProgresso->setValor(0);
    ui->edtTitulo->setFocus();
}

void DialogoNovoLote::edtPesquisarChange(const QString &texto)
{
    if (texto.isEmpty()) {
        qryModelos->clearFilter();
        return;
    }
    // The text as typed: a quote, "%" or "_" is matched as itself.
    qryModelos->setFilterFunction([texto](const Dataset &d) {
        return d.value(kTituloModeloLote).toString().contains(texto, Qt::CaseInsensitive);
    });
}

void DialogoNovoLote::btnSalvarClick()
{
    using Diagnosticos::CampoCenario;
    ui->ggProgresso->setValor(0);
    CamposLote campos;
    // Only a model the grid shows counts as chosen (a filter may hide every one).
    if (!qryModelos->isEmpty() && qryModelos->recNo() >= 0)
        campos.idModelo = qryModelos->value(QStringLiteral("ID_MODMATURIDADE")).toInt();
    campos.titulo = ui->edtTitulo->text();
    campos.respEdicao = ui->edtRespEdicao->text();
    campos.respValidacao = ui->edtRespValidacao->text();
    // The kind's checks run before anything is written; a refusal names the field to focus, and
    // Modelo or Nenhum fall back to the grid.
    const Diagnosticos::ChecagemCenario checagem = checar(campos);
    if (!checagem.ok()) {
        Dialogs::information(checagem.mensagem);
        switch (checagem.campo) {
        case CampoCenario::Titulo:
            ui->edtTitulo->setFocus();
            break;
        case CampoCenario::RespEdicao:
            ui->edtRespEdicao->setFocus();
            break;
        case CampoCenario::RespValidacao:
            ui->edtRespValidacao->setFocus();
            break;
        case CampoCenario::DataLimite:
            ui->edtLimite->setFocus();
            break;
        case CampoCenario::Modelo:
        case CampoCenario::Nenhum:
            ui->dbgModelos->setFocus();
            break;
        }
        return;
    }
    // 10 marks the checks as passed; criar reports its later steps through the progress callback.
    ui->ggProgresso->setValor(10);
    Connection *c = Servicos::conexao();
    QString erro;
    int lote = 0;
    // The run's row is the copy's first: a save whose outcome was not known
    // is looked up first, and the run stored then is the one created.
    const InsercaoIncerta::Resultado feito =
        c ? m_novo->gravar(
                *c,
                [&] {
                    lote = criar(
                        *c, campos,
                        [this](int passo) {
                            ui->ggProgresso->setValor(passo);
                            // Repaints the bar during the copy while user input stays queued, so
                            // no second Salvar or Cancelar is taken mid-copy.
                            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                        },
                        &erro);
                    return lote > 0;
                },
                &erro)
          : InsercaoIncerta::Falhou;
    // JaGravada means the earlier uncertain save was found stored, and its key becomes the run's
    // id.
    if (feito == InsercaoIncerta::JaGravada)
        lote = m_novo->chave().toInt();
    // Only a failure keeps the pending record for the next Salvar to look up; any other outcome
    // forgets it.
    if (feito == InsercaoIncerta::Falhou)
        lote = 0;
    else
        m_novo->esquecer();
    // Covers every case without a positive id: the bar resets, the kind's prefix goes before the
    // database error, and the dialog stays open with the fields as typed.
    if (lote <= 0) {
        ui->ggProgresso->setValor(0);
        Dialogs::error(m_tipo.erroCriar + erro);
        return;
    }
    // Set before accept so the caller can read loteCriado once the dialog closes.
    m_criado = lote;
    RegistrarLog(m_tipo.logCriado,
                 QStringLiteral("AGENTE: ") + Sessao::rotuloAgente() + QStringLiteral(": ") + campos.titulo);
    accept();
}
