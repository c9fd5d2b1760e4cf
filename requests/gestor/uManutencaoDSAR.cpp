/*
 * Edits one row of solicitacaotitular in a dataset of its own, read by id, with two catalog
 * datasets that hold the categories and the rights. Abrir reopens the catalogs, loads the row
 * through MostrarChave and returns at once; the EditorLinha hooks then fill a new row
 * (preencherNovo) or show a stored one (aoAbrir), and on "Salvar" run checar and gravar. gravar
 * fixes the date, the deadline, the protocol and the log, stores the row and asks about the
 * authentication e-mail. done turns the dialog's result into the Resultado sent with terminado,
 * and the request manager waits for that signal.
 */
#include "uManutencaoDSAR.h"
#include "ui_uManutencaoDSAR.h"

#include "CaixaCatalogo.h"
#include "CampoData.h"
#include "Clock.h"
#include "ConsultasSolicitacao.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetGuarda.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "JanelaPropria.h"
#include "LogSolicitacao.h"
#include "RegrasSolicitacao.h"
#include "Servicos.h"

#include <QShowEvent>

TfrmManutencaoDSAR *frmManutencaoDSAR = nullptr;

namespace {

// Given to EditorLinha, and also used directly as the error prefix when an existing request is
// stored with GravarDataset.
const QString ERRO_SALVAR = QStringLiteral("Erro ao Salvar a Solicitação: ");
const QString PERGUNTA_AUTENTICAR =
    QStringLiteral("Enviar e-mail para autenticar o SOLICITANTE?\rSe NÃO enviar o e-mail, não será possivel "
                   "validar se \ro SOLICITANTE é o TITULAR DOS DADOS. ");

// The date of a DATETIME column.
QDate dia(const QVariant &v)
{
    // A DATETIME column may come back either as a date-time or as a plain date; both give the day,
    // and any other value gives an invalid QDate.
    return v.toDateTime().isValid() ? v.toDateTime().date() : v.toDate();
}

} // namespace

TfrmManutencaoDSAR::TfrmManutencaoDSAR(QWidget *parent)
    : EditorLinha(ERRO_SALVAR, parent), ui(std::make_unique<Ui::TfrmManutencaoDSAR>())
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("TfrmManutencaoDSAR { border: 1px solid #808080; }"));

    qryEdicao = Servicos::novoDataset(this);
    // The :ID parameter is the one lerPorChave names below, so the editor reads one request by its
    // key.
    qryEdicao->setSql(QStringLiteral("SELECT * FROM solicitacaotitular WHERE ID_SOLICITACAO = :ID"));
    qryEdicao->setUpdateTable(QStringLiteral("solicitacaotitular"), QStringLiteral("ID_SOLICITACAO"));
    qryEdicao->setCachedUpdates(true);
    // what another user changed since the editor read the row is never overwritten
    setWhereAllColumns(*qryEdicao, true);
    // The texts given here are the error and not-found messages for reading a request by its key.
    lerPorChave(qryEdicao, QStringLiteral("ID"), QStringLiteral("Erro ao abrir a Solicitação: "),
                QStringLiteral("Solicitação não localizada"));
    // shown without waiting, as the manager goes on once it ends (terminado)
    setBloqueiaAoMostrar(true);
    // Both catalogs depend on parameters that Abrir sets, so they are opened there and not here.
    qryCAT = Servicos::novoDataset(this);
    qryCAT->setSql(Solicitacao::SqlCategoriasMapeadas());
    qryDT = Servicos::novoDataset(this);
    qryDT->setSql(Solicitacao::SqlDireitos());

    // The origin box lists Solicitacao::Origens(), and preencherNovo gives a new request the first
    // of them.
    ui->cbxORIGEM_SOLICITACAO->addItems(Solicitacao::Origens());
    m_data = new CampoData(ui->edtDTAPED_SOLICITACAO, QStringLiteral("DTAPED_SOLICITACAO"),
                           CampoData::Escrita::AoGravar, this);
    m_data->setDataset(qryEdicao);
    // an impossible date is told as such, naming the box; an empty one as missing
    ui->lblData->setBuddy(ui->edtDTAPED_SOLICITACAO);
    m_data->setMensagens({}, QStringLiteral("A data da solicitação deve ser informado"));
    // The category box shows DESC_ITEM5W2H from qryCAT and ties ID_ITEM5W2H to the request's
    // ID_TITULAR.
    m_categoria =
        new CaixaCatalogo(ui->cbxCategoria, qryCAT, QStringLiteral("DESC_ITEM5W2H"),
                          QStringLiteral("ID_ITEM5W2H"), qryEdicao, QStringLiteral("ID_TITULAR"), this);
    // Choosing a category also fills in the responsible, through categoriaEscolhida.
    connect(m_categoria, &CaixaCatalogo::escolhido, this, &TfrmManutencaoDSAR::categoriaEscolhida);
    m_direito = new CaixaCatalogo(ui->cbxSolicitacao, qryDT, QStringLiteral("DESC_DT"),
                                  QStringLiteral("ID_DT"), qryEdicao, QStringLiteral("ID_DT"), this);

    ligarBotoes(); // "Salvar", and "Cancelar" dropping what was typed
    connect(ui->spbAnexo, &QPushButton::clicked, this, &TfrmManutencaoDSAR::spbAnexoClick);
    m_instancia.registrar(frmManutencaoDSAR, this);
}

TfrmManutencaoDSAR::~TfrmManutencaoDSAR() = default;

// Only these five fields go through the binder; the date, category, right, notes and attachment
// are written by their own code in this class.
void TfrmManutencaoDSAR::ligar(DataBinder &binder)
{
    binder.bindUpper(ui->edtNOME_SOLICITACAO, QStringLiteral("NOME_SOLICITACAO"));
    binder.bindUpper(ui->edtSOBRENOME_SOLICITACAO, QStringLiteral("SOBRENOME_SOLICITACAO"));
    binder.bind(ui->edtEMAIL_SOLICITACAO, QStringLiteral("EMAIL_SOLICITACAO"));
    binder.bind(ui->edtRESP_SOLICITACAO, QStringLiteral("RESP_SOLICITACAO"));
    binder.bindText(ui->cbxORIGEM_SOLICITACAO, QStringLiteral("ORIGEM_SOLICITACAO"));
}

QWidget *TfrmManutencaoDSAR::primeiroCampo() const
{
    return ui->cbxCategoria;
}

void TfrmManutencaoDSAR::Abrir(int idSolicitacao)
{
    // The catalogs are closed and reopened on each Abrir, so they always follow the current
    // nID_Controlador and nID_Licenciado.
    for (Dataset *ds : {qryCAT, qryDT})
        ds->close();
    qryCAT->setParam(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryDT->setParam(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    // qryCAT is opened only once qryDT has opened; the message joins both lastError texts, and the
    // manager hears Cancelado at once.
    if (!qryDT->open() || !qryCAT->open()) {
        Dialogs::error(QStringLiteral("Erro ao abrir a Solicitação: ") + qryCAT->lastError() +
                       qryDT->lastError());
        emit terminado(Resultado::Cancelado);
        return;
    }
    // The boxes rebuild their lists from the catalogs that were just reopened.
    m_categoria->recarregarLista();
    m_direito->recarregarLista();
    // These are set before MostrarChave, which leads to preencherNovo or aoAbrir, and aoAbrir
    // reads m_novo; m_resultado starts at Cancelado, so a window closed without saving reports
    // that.
    m_novo = idSolicitacao == 0;
    m_id = idSolicitacao;
    m_resultado = Resultado::Cancelado;
    // A null key asks for a new row; a read error or a missing request ends with Cancelado, as a
    // catalog failure does.
    if (!MostrarChave(m_novo ? QVariant() : QVariant(idSolicitacao))) {
        emit terminado(Resultado::Cancelado);
        return;
    }
    activateWindow();
}

void TfrmManutencaoDSAR::preencherNovo()
{
    // A new request starts under the open controller, with status Novo, dated today at 00:00 and
    // with the first origin; the log and the protocol wait for gravar.
    qryEdicao->setValue(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryEdicao->setValue(QStringLiteral("STATUS_SOLICITACAO"), int(Solicitacao::Novo));
    qryEdicao->setValue(QStringLiteral("DTAPED_SOLICITACAO"), QDateTime(Clock::today(), QTime(0, 0)));
    qryEdicao->setValue(QStringLiteral("ORIGEM_SOLICITACAO"), Solicitacao::Origens().first());
}

void TfrmManutencaoDSAR::aoAbrir()
{
    // A new request needs its e-mail typed twice; an existing one shows the stored e-mail in the
    // confirmation box, so checar's comparison fails only if the e-mail is changed.
    if (m_novo)
        ui->edtConfirmaEmail->clear();
    else
        ui->edtConfirmaEmail->setText(qryEdicao->value(QStringLiteral("EMAIL_SOLICITACAO")).toString());
    // Kept so that gravar can tell whether the right changed, which decides whether the deadline
    // is computed again.
    m_direitoLido = qryEdicao->value(QStringLiteral("ID_DT"));
    m_data->mostrar();
    m_categoria->mostrarEscolha();
    m_direito->mostrarEscolha();
    ui->mmOBS_SOLICITACAO->setPlainText(qryEdicao->value(QStringLiteral("OBS_SOLICITACAO")).toString());
    mostrarAnexo();
}

void TfrmManutencaoDSAR::showEvent(QShowEvent *event)
{
    EditorLinha::showEvent(event);
    // Only a show that the application asked for centres the window and puts the focus on the
    // category; one that comes from the window system leaves both as they are.
    if (event->spontaneous())
        return;
    JanelaPropria::centrar(this);
    ui->cbxCategoria->setFocus();
}

void TfrmManutencaoDSAR::categoriaEscolhida(const QVariant &idItem)
{
    // the responsible of the first business area, in the list's order, that maps the category
    if (!qryCAT->locate(QStringLiteral("ID_ITEM5W2H"), idItem) || !qryEdicao->isEditing())
        return;
    // A category with no business area gives a null ID_GRUPOAPOIO, which is stored as 0 rather
    // than as null.
    const QVariant membro = qryCAT->value(QStringLiteral("ID_GRUPOAPOIO"));
    qryEdicao->setValue(QStringLiteral("ID_GRUPOAPOIO"), membro.isNull() ? 0 : membro.toInt());
    qryEdicao->setValue(QStringLiteral("RESP_SOLICITACAO"), qryCAT->value(QStringLiteral("NME_GRUPOAPOIO")));
    qryEdicao->setValue(QStringLiteral("EMAILRESP_SOLICITACAO"),
                        qryCAT->value(QStringLiteral("EMAIL_GRUPOAPOIO")));
    // The binder reloads, so that edtRESP_SOLICITACAO shows the responsible just written into
    // RESP_SOLICITACAO.
    binder()->load();
}

void TfrmManutencaoDSAR::spbAnexoClick()
{
    const QString arquivo = Dialogs::openFile(QStringLiteral("Anexo"), {}, QStringLiteral("Todos (*.*)"));
    // A cancelled file dialog returns an empty name and changes nothing; only the path goes into
    // the row.
    if (arquivo.isEmpty() || !qryEdicao->isEditing())
        return;
    qryEdicao->setValue(QStringLiteral("PATH_SOLICITACAO"), arquivo);
    mostrarAnexo();
}

void TfrmManutencaoDSAR::mostrarAnexo()
{
    ui->lblPATH_SOLICITACAO->setText(qryEdicao->value(QStringLiteral("PATH_SOLICITACAO")).toString());
}

ChecagemCadastro TfrmManutencaoDSAR::checar()
{
    // Every condition is computed when the array is built, but only the first failure in array
    // order is reported; for example, an empty e-mail reports that it must be given and never the
    // invalid-e-mail text.
    const QString email = ui->edtEMAIL_SOLICITACAO->text();
    struct Checagem
    {
        bool falhou;
        const char *mensagem;
        QWidget *campo;
    };
    const Checagem checagens[] = {
        {ui->cbxORIGEM_SOLICITACAO->currentText().trimmed().isEmpty(),
         "A origem da solicitação deve ser informada", ui->cbxORIGEM_SOLICITACAO},
        {ui->edtNOME_SOLICITACAO->text().trimmed().isEmpty(), "Nome do solicitante deve ser informado",
         ui->edtNOME_SOLICITACAO},
        {email.trimmed().isEmpty(), "E-mail do solicitante deve ser informado", ui->edtEMAIL_SOLICITACAO},
        {!ValidEmail(email), "E-mail do solicitante Inválido", ui->edtEMAIL_SOLICITACAO},
        {email != ui->edtConfirmaEmail->text(), "E-mail do solicitante não confere",
         ui->edtEMAIL_SOLICITACAO},
        {!m_data->recusa().isEmpty(), nullptr, ui->edtDTAPED_SOLICITACAO}, // the box's own words
        {qryEdicao->value(QStringLiteral("ID_DT")).isNull(), "A solicitação deve ser informada",
         ui->cbxSolicitacao},
    };
    // The failing field is named by its objectName, and every failure carries true as its third
    // member.
    for (const Checagem &c : checagens)
        if (c.falhou)
            return {c.mensagem ? QString::fromUtf8(c.mensagem) : m_data->recusa(), c.campo->objectName(),
                    true};
    // An empty ChecagemCadastro means that every check passed.
    return {};
}

bool TfrmManutencaoDSAR::gravar()
{
    // The stored day is read before m_data->gravar() can write the column, so the comparison below
    // sees the day as it was before this save.
    const QDate anterior = dia(qryEdicao->fieldByName(QStringLiteral("DTAPED_SOLICITACAO")).value());
    m_data->gravar();
    const QDate pedido = m_data->digitada().data;
    qryEdicao->setValue(QStringLiteral("DTAPED_SOLICITACAO"), QDateTime(pedido, QTime(0, 0)));
    const QVariant direito = qryEdicao->value(QStringLiteral("ID_DT"));
    // an edit that keeps the date and the right keeps the stored deadline (an extension among them)
    const bool recalcular = m_novo || pedido != anterior || m_direitoLido != direito;
    if (recalcular) {
        // The deadline comes from the request day and the right's PRAZO_DT, as Solicitacao::Prazo
        // counts it, read from the catalog row of the chosen right.
        const QVariant prazo = m_direito->valorCatalogo(direito, QStringLiteral("PRAZO_DT"));
        qryEdicao->setValue(QStringLiteral("DTALIM_SOLICITACAO"),
                            QDateTime(Solicitacao::Prazo(pedido, prazo), QTime(0, 0)));
    }
    qryEdicao->setValue(QStringLiteral("OBS_SOLICITACAO"), ui->mmOBS_SOLICITACAO->toPlainText());
    // The tenant is written on every save, whether the request is new or not.
    qryEdicao->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    if (m_novo) {
        qryEdicao->setValue(QStringLiteral("LOG_SOLICITACAO"), LogSolicitacao::Novo());
        // the protocol is made from the new id, in the same transaction
        const bool gravado = gravarNovo([this, pedido] {
            // lastInsertId gives the id of the row just inserted; a non-positive id or a failed
            // edit makes this step return false.
            const int id = qryEdicao->lastInsertId().toInt();
            if (id <= 0 || !qryEdicao->edit())
                return false;
            qryEdicao->setValue(QStringLiteral("PROTOCOLO_SOLICITACAO"), Solicitacao::Protocolo(pedido, id));
            return qryEdicao->post() && qryEdicao->applyUpdates();
        });
        if (!gravado)
            return false;
        // the new row's key, also when a retry found it stored by the first "Salvar"
        m_id = chave().toInt();
    } else {
        // An existing request's protocol is built again from its id and the request day, which may
        // have changed.
        qryEdicao->setValue(QStringLiteral("PROTOCOLO_SOLICITACAO"), Solicitacao::Protocolo(pedido, m_id));
        if (!GravarDataset(qryEdicao, ERRO_SALVAR))
            return false;
    }
    // The question is asked after any successful save, but only a new request carries the answer
    // on; an edit reports Salvo whatever the reply.
    const bool enviar = Dialogs::question(PERGUNTA_AUTENTICAR);
    m_resultado = enviar && m_novo ? Resultado::SalvoEnviarAutenticacao : Resultado::Salvo;
    return true;
}

void TfrmManutencaoDSAR::done(int resultado)
{
    // The base closes the dialog first; m_resultado is then reset, so a later close without a save
    // reports Cancelado.
    EditorLinha::done(resultado);
    // A dialog that was not accepted gives Cancelado, whatever m_resultado held.
    const Resultado r = resultado == Accepted ? m_resultado : Resultado::Cancelado;
    m_resultado = Resultado::Cancelado;
    emit terminado(r);
}
