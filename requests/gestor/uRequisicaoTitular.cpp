/*
 * Manages the controller's data-subject requests: a list (qryCadST) with catalog lookups, totals,
 * filters and searches, and the actions that move a request from one status to the next.
 * abrirLista reopens the list and aplicarFiltro narrows it using the shared state m_protocolo,
 * m_exibir, m_responsavel, m_porEmail and m_vazioAteTodos, which the search and filter handlers
 * change together. New requests and edits go to TfrmManutencaoDSAR, and extensions and closings to
 * dialogs derived from DialogoSolicitacao; each reports back by a signal, and the list is then
 * read again and put back on the request. The authentication steps read the request afresh, mail
 * the data subject, and store the new status only when the mail went out.
 */
#include "uRequisicaoTitular.h"
#include "ui_uRequisicaoTitular.h"

#include "Clock.h"
#include "Comandos.h"
#include "ComandosInventario.h"
#include "Connection.h"
#include "ConsultasSolicitacao.h"
#include "Dataset.h"
#include "DatasetGuarda.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "EmailSolicitacao.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "LogSolicitacao.h"
#include "RegrasSolicitacao.h"
#include "Servicos.h"
#include "SqlText.h"
#include "uDashBoardDSAR.h"
#include "uEncerramentoDSAR.h"
#include "uFormularios.h"
#include "uFuncaoGrid.h"
#include "uFuncoes.h"
#include "uLogDSAR.h"
#include "uManutencaoDSAR.h"
#include "uProrrogacaoDsar.h"
#include "uRecebePortalTitular.h"
#include "uRelatorioDSARDetalhado.h"
#include "uRelatorioDSARResponsavel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

TfrmRequisicaoTitular *frmRequisicaoTitular = nullptr;

using namespace Solicitacao;

namespace {

// In enviarPasso, each failure text is followed by the status the request keeps and by the mail
// error.
const QString FALHA_AUTENTICACAO = QStringLiteral("Não foi possível enviar a solicitação de Autenticação. ");
const QString FALHA_CONFIRMACAO = QStringLiteral("Não foi possível enviar a confirmação da Autenticação. ");
const QString FALHA_REJEICAO = QStringLiteral("Não foi possível enviar a rejeição da Autenticação. ");
const QString SUCESSO_AUTENTICACAO =
    QStringLiteral("Solicitação de Autenticação ao SOLICITANTE enviada com sucesso");
const QString SUCESSO_CONFIRMACAO =
    QStringLiteral("Confirmação da Autenticação ao SOLICITANTE enviada com sucesso");
const QString SUCESSO_REJEICAO =
    QStringLiteral("Rejeição da SOLICITANÇÃO POR FALTA DE AUTENTICAÇÃO enviada com sucesso");
const QString JA_AUTENTICADA = QStringLiteral("Esta solicitação já foi AUTENTICADA.\rSTATUS: ");
const QString JA_PROCESSADA =
    QStringLiteral("Esta solicitação já foi PROCESSADA E NÃO PRECISA SOLICITAR AUTENTICAÇÃO.\rSTATUS: ");
// Why the authentication cannot be asked for in this status; what the message says holds for it.
QString RecusaAutenticacao(int status)
{
    // pedirAutenticacao calls this only for statuses other than Novo, so every status not named
    // below falls to JA_AUTENTICADA.
    QString motivo = JA_AUTENTICADA;
    if (status == Autenticando)
        motivo = QStringLiteral("A Autenticação desta solicitação JÁ FOI SOLICITADA ao Titular e aguarda a "
                                "confirmação.\rSTATUS: ");
    else if (status == Rejeitado)
        motivo = QStringLiteral("Esta solicitação foi REJEITADA POR FALTA DE AUTENTICAÇÃO.\rReabra a "
                                "solicitação para solicitar uma nova Autenticação.\rSTATUS: ");
    return motivo + TextoStatus(status);
}

// Why the authentication cannot be confirmed or rejected in this status.
QString RecusaConfirmacao(int status)
{
    // confirmarOuRejeitar calls this for any status but Autenticando: Novo gets the "not asked
    // yet" text, and every other status gets JA_PROCESSADA.
    if (status == Novo)
        return QStringLiteral("A Autenticação desta solicitação ainda NÃO FOI SOLICITADA ao Titular.\rEnvie "
                              "antes a Solicitação de Autenticação ao Titular.\rSTATUS: ") +
               TextoStatus(status);
    return JA_PROCESSADA + TextoStatus(status);
}

const QString PERGUNTA_CONFIRMAR =
    QStringLiteral("ATENÇÃO! \rVocê está AUTENTICANDO uma CONFIRMAÇÃO de Autenticação para um Titular de "
                   "Dado.\r \rConfirma o Envio desta CONFIRMAÇÃO?");
const QString PERGUNTA_REABRIR =
    QStringLiteral("ATENÇÃO! \rVocê está Reabrindo uma Requisição do Titular.\rSerá necessário refazer todo "
                   "o procedimento de "
                   "Autenticação e validação desta Requisição.\rConfirma a Reabertura desta Requisição?");
const QString ERRO_GRAVAR = QStringLiteral("Erro ao Salvar a Solicitação: ");
const QString ERRO_ABRIR = QStringLiteral("Erro ao abrir a Solicitação: ");

// The list's sort for a column title click (":D" descends that key only); none for the others.
const QHash<QString, QString> &Ordens()
{
    // Every sort starts with ID_CONTROLADOR, and CATEGORIA and DESCDT sort by their ids rather
    // than by the text shown; the grid columns missing here (STATUS_ATENDIMENTO,
    // DTAENC_SOLICITACAO, ANEXO and the two day counts) leave the sort as it is.
    static const QHash<QString, QString> o{
        {QStringLiteral("PROTOCOLO_SOLICITACAO"), QStringLiteral("ID_CONTROLADOR; PROTOCOLO_SOLICITACAO")},
        {QStringLiteral("ORIGEM_SOLICITACAO"),
         QStringLiteral("ID_CONTROLADOR; ORIGEM_SOLICITACAO; ID_TITULAR; ID_DT")},
        {QStringLiteral("CATEGORIA"), QStringLiteral("ID_CONTROLADOR; ID_TITULAR; ID_DT")},
        {QStringLiteral("DESCDT"), QStringLiteral("ID_CONTROLADOR; ID_TITULAR; ID_DT")},
        {QStringLiteral("STATUSDSAR"),
         QStringLiteral("ID_CONTROLADOR; STATUS_SOLICITACAO; ID_TITULAR; ID_DT")},
        {QStringLiteral("NOME_SOLICITACAO"), QStringLiteral("ID_CONTROLADOR; NOME_SOLICITACAO")},
        {QStringLiteral("SOBRENOME_SOLICITACAO"), QStringLiteral("ID_CONTROLADOR; SOBRENOME_SOLICITACAO")},
        {QStringLiteral("DTAPED_SOLICITACAO"),
         QStringLiteral("ID_CONTROLADOR; DTAPED_SOLICITACAO; ID_TITULAR; ID_DT:D")},
        {QStringLiteral("DTALIM_SOLICITACAO"),
         QStringLiteral("ID_CONTROLADOR; DTALIM_SOLICITACAO; ID_TITULAR; ID_DT")},
    };
    return o;
}

// "A; B:D" as the dataset's sort text "A;B DESC".
QString textoOrdem(const QString &ordem)
{
    QStringList chaves;
    for (QString chave : ordem.split(QLatin1Char(';'))) {
        chave = chave.trimmed();
        // For example, "ID_CONTROLADOR; DTAPED_SOLICITACAO; ID_TITULAR; ID_DT:D" becomes
        // "ID_CONTROLADOR;DTAPED_SOLICITACAO;ID_TITULAR;ID_DT DESC", with each key trimmed.
        if (chave.endsWith(QLatin1String(":D")))
            chave = chave.chopped(2) + QStringLiteral(" DESC");
        chaves << chave;
    }
    return chaves.join(QLatin1Char(';'));
}

// A rejected row keeps its colours when selected; the attachment column
// shows its icon at the cell's top-left corner.
class DelegadoSolicitacoes : public QStyledItemDelegate
{
public:
    DelegadoSolicitacoes(DatasetModel *modelo, QObject *parent)
        : QStyledItemDelegate(parent), m_modelo(modelo)
    {
    }

    // The request, deadline and closing dates are days: shown without a time.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        Dataset *ds = m_modelo->dataset();
        const int campo = m_modelo->fieldForColumn(index.column());
        // A column that maps to no field (campo < 0) has no definition and keeps the default text.
        const FieldDef *def = campo >= 0 ? ds->fieldDef(campo) : nullptr;
        if (def && def->name == QLatin1String("ANEXO"))
            option->text.clear(); // an icon only
        // Only fields whose names start with DTA are reformatted; an empty or invalid date shows
        // nothing at all.
        if (!def || !def->name.startsWith(QLatin1String("DTA")))
            return;
        const QVariant v = ds->rowValue(index.row(), campo);
        const QDate dia = v.toDateTime().isValid() ? v.toDateTime().date() : v.toDate();
        option->text = dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The option is copied, so clearing the selected state changes this one paint only.
        QStyleOptionViewItem o(option);
        Dataset *ds = m_modelo->dataset();
        const int status =
            ds->rowValue(index.row(), ds->fieldIndex(QStringLiteral("STATUS_SOLICITACAO"))).toInt();
        // Without State_Selected, the selection colour does not paint over the row's own colours.
        if (status == Rejeitado)
            o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, o, index);
        // The icon is drawn after the base paint, over the text that initStyleOption cleared;
        // ANEXO is 1 when the request has a path, which gives the file icon, and anything else
        // gives the cancel icon.
        if (m_modelo->fieldForColumn(index.column()) == ds->fieldIndex(QStringLiteral("ANEXO"))) {
            const bool temAnexo =
                ds->rowValue(index.row(), ds->fieldIndex(QStringLiteral("ANEXO"))).toInt() == 1;
            const QIcon icone = o.widget->style()->standardIcon(temAnexo ? QStyle::SP_FileIcon
                                                                         : QStyle::SP_DialogCancelButton);
            // The icon is 16 by 16, placed one pixel in from the cell's top-left corner.
            icone.paint(painter, QRect(o.rect.topLeft() + QPoint(1, 1), QSize(16, 16)));
        }
    }

private:
    DatasetModel *m_modelo;
};

} // namespace

TfrmRequisicaoTitular::TfrmRequisicaoTitular(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmRequisicaoTitular>())
{
    ui->setupUi(this);
    qryCatTIT = Servicos::novoDataset(this);
    qryCatTIT->setSql(SqlCategoriasTitular());
    qryDT = Servicos::novoDataset(this);
    qryDT->setSql(SqlDireitos());
    qryRESP = Servicos::novoDataset(this);
    qryRESP->setSql(SqlResponsaveis());
    qryEMAILTIT = Servicos::novoDataset(this);
    // Opened for each controller in aoMostrar, with cached updates on the emailtitular table.
    qryEMAILTIT->setSql(QStringLiteral("SELECT * FROM emailtitular WHERE ID_CONTROLADOR = :ID_CONTROLADOR"));
    qryEMAILTIT->setUpdateTable(QStringLiteral("emailtitular"), QStringLiteral("ID_EMAILTITULAR"));
    qryEMAILTIT->setCachedUpdates(true);
    qryCadST = Servicos::novoDataset(this);
    // configurarLista comes after qryCatTIT and qryDT are created, because its lookup fields read
    // them.
    configurarLista(qryCadST);
    qryCadST->setUpdateTable(QStringLiteral("solicitacaotitular"), QStringLiteral("ID_SOLICITACAO"));
    qryCadST->setCachedUpdates(true);
    // Updates compare every column, so a row that another user changed after the list was read is
    // not overwritten; gravarLinha then reads the list again.
    setWhereAllColumns(*qryCadST, true);

    ui->cbxExibir->addItems(ItensExibir());
    montarGrade();
    montarMenus();
    // The side panel starts hidden, is hidden again in aoMostrar, and spbPainelClick toggles it.
    ui->pnlLateral->hide();

    connect(ui->spbTodos, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbTodosClick);
    connect(ui->spbNova, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbNovaClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbEditarClick);
    connect(ui->spbReagendar, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbReagendarClick);
    connect(ui->spbResponder, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbResponderClick);
    connect(ui->spbPesquisarProtocolo, &QPushButton::clicked, this,
            &TfrmRequisicaoTitular::spbPesquisarProtocoloClick);
    connect(ui->spbPesquisarEmail, &QPushButton::clicked, this,
            &TfrmRequisicaoTitular::spbPesquisarEmailClick);
    connect(ui->spbCaixaPostal, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbCaixaPostalClick);
    connect(ui->spbPainel, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbPainelClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cbxExibir, &QComboBox::activated, this, [this](int item) {
        // a status item replaces any other filter
        m_exibir = item;
        deixarResponsavel();
        deixarPesquisas();
    });
    // The combo's row is the qryRESP row, since aoMostrar fills the combo in qryRESP order; the
    // responsible is kept both as the filter id and as m_escolhido for the "Enviar" mails, while
    // the status choice stays in force.
    connect(ui->cbxResponsavel, &QComboBox::activated, this, [this](int item) {
        if (!qryRESP->moveTo(item))
            return;
        m_responsavel = qryRESP->value(QStringLiteral("ID_GRUPOAPOIO")).toInt();
        m_escolhido = {m_responsavel, qryRESP->value(QStringLiteral("NME_GRUPOAPOIO")).toString(),
                       qryRESP->value(QStringLiteral("EMAIL_GRUPOAPOIO")).toString()};
        // Choosing a responsible drops any search and then filters by that responsible.
        deixarPesquisas();
    });
    connect(ui->spbDashboard, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbDashboardClick);
    connect(ui->spbVerificar, &QPushButton::clicked, this, &TfrmRequisicaoTitular::spbVerificarClick);
    setDatasets({qryCadST, qryCatTIT, qryDT, qryRESP, qryEMAILTIT});
    setGradeAjustada(ui->dbgCadST);
    m_instancia.registrar(frmRequisicaoTitular, this);
}

TfrmRequisicaoTitular::~TfrmRequisicaoTitular() = default;

void TfrmRequisicaoTitular::configurarLista(Dataset *ds)
{
    // Used for qryCadST, lerSolicitacao and listaDoResponsavel, so all three carry the same
    // lookups and calculated columns that the grid, the delegate and the mails read.
    ds->setSql(SqlLista());
    ds->addLookupField(QStringLiteral("CATEGORIA"), QStringLiteral("ID_TITULAR"), qryCatTIT,
                       QStringLiteral("ID_ITEM5W2H"), QStringLiteral("DESC_ITEM5W2H"));
    ds->addLookupField(QStringLiteral("DESCDT"), QStringLiteral("ID_DT"), qryDT, QStringLiteral("ID_DT"),
                       QStringLiteral("DESC_DT"));
    ds->addCalculatedField(QStringLiteral("STATUSDSAR"), QMetaType(QMetaType::QString),
                           [](const Dataset &d) -> QVariant {
                               return TextoStatus(d.value(QStringLiteral("STATUS_SOLICITACAO")).toInt());
                           });
    ds->addCalculatedField(
        QStringLiteral("ANEXO"), QMetaType(QMetaType::Int), [](const Dataset &d) -> QVariant {
            // ANEXO is 1 whenever PATH_SOLICITACAO holds any text, and 0 when it is empty.
            return d.value(QStringLiteral("PATH_SOLICITACAO")).toString().isEmpty() ? 0 : 1;
        });
}

const QStringList &TfrmRequisicaoTitular::ItensExibir()
{
    // An item's index is the code that filtroLista reads: 0 for all, 1 to 5 for the status of that
    // number, 6 for the late ones.
    static const QStringList itens{QStringLiteral("TODAS AS REQUISIÇÕES"),
                                   QStringLiteral("SOMENTE AS NOVAS"),
                                   QStringLiteral("AUTENTICANDO"),
                                   QStringLiteral("REJEITADAS"),
                                   QStringLiteral("EM ANDAMENTO"),
                                   QStringLiteral("CONCLUÍDAS"),
                                   QStringLiteral("ATRASADAS")};
    return itens;
}

void TfrmRequisicaoTitular::montarGrade()
{
    m_grade = new GradeDataset(ui->dbgCadST, qryCadST);
    // Each column at least as wide as a typical value (never under 30 px), so
    // that one line per request reads whole on a laptop screen; the category and
    // the names, free text, give way down to their headings so that the columns
    // fit 1366 px.
    const QFontMetrics fm(ui->dbgCadST->font());
    // For example, a sample 80 px wide gets 88 px, and an empty sample gets the 30 px floor,
    // because 0 plus 8 is below 30.
    auto w = [&fm](const char *exemplo) {
        return std::max(30, fm.horizontalAdvance(QString::fromUtf8(exemplo)) + 8);
    };
    m_grade->setColunas(
        {{QStringLiteral("PROTOCOLO_SOLICITACAO"), QStringLiteral("ID SOLICITAÇÃO"), w("2025010000011")},
         {QStringLiteral("ORIGEM_SOLICITACAO"), QStringLiteral("ORIGEM"), w("CORREIOS")},
         {QStringLiteral("CATEGORIA"), QStringLiteral("CATEGORIA"), w("")},
         {QStringLiteral("DESCDT"), QStringLiteral("SOLICITAÇÃO"), w("ACESSO AOS DADOS")},
         {QStringLiteral("STATUSDSAR"), QStringLiteral("STATUS"), w("AUTENTICANDO")},
         {QStringLiteral("STATUS_ATENDIMENTO"), QStringLiteral("ANDAMENTO"), w("ABERTO (VENCIDO)")},
         {QStringLiteral("NOME_SOLICITACAO"), QStringLiteral("SOLICITANTE"), w("")},
         {QStringLiteral("SOBRENOME_SOLICITACAO"), QStringLiteral("ÚLTIMO NOME"), w("")},
         {QStringLiteral("DTAPED_SOLICITACAO"), QStringLiteral("SOLICITADO EM"), w("00/00/0000")},
         {QStringLiteral("DTALIM_SOLICITACAO"), QStringLiteral("DATA LIMITE"), w("00/00/0000")},
         {QStringLiteral("DTAENC_SOLICITACAO"), QStringLiteral("CONCLUÍDO EM"), w("00/00/0000")},
         {QStringLiteral("ANEXO"), QStringLiteral("ANEXO"), w("")},
         {QStringLiteral("DIAS_PARA_RESPONDER"), QStringLiteral("RESPONDIDO"), w("")},
         {QStringLiteral("DIAS_ATRASO"), QStringLiteral("ATRASO"), w("")}});
    // One line per row, as the widths above assume.
    ui->dbgCadST->setWordWrap(false);
    DatasetModel *modelo = m_grade->modelo();
    // a rejected row: every cell red on pink, selected or not
    modelo->addColorRule({.field = QStringLiteral("STATUS_SOLICITACAO"),
                          .when = DatasetModel::equals(QStringLiteral("3")),
                          .foreground = QColor(0xFF0000),
                          .background = QColor(0xFFC1C1)});
    // The status column takes its colours from CoresStatus: the first value is the background, the
    // second the text.
    modelo->addColorRule({.column = QStringLiteral("STATUSDSAR"),
                          .field = QStringLiteral("STATUS_SOLICITACAO"),
                          .foregroundOf = [](const QVariant &v) { return CoresStatus(v.toInt()).second; },
                          .backgroundOf = [](const QVariant &v) { return CoresStatus(v.toInt()).first; }});
    // A deadline before today gets one text colour, and a deadline of today or later gets another;
    // an empty or invalid deadline counts as not late.
    modelo->addColorRule(
        {.column = QStringLiteral("DTALIM_SOLICITACAO"), .foregroundOf = [](const QVariant &v) {
             const QDate limite = v.toDateTime().isValid() ? v.toDateTime().date() : v.toDate();
             return limite.isValid() && limite < Clock::today() ? QColor(0xFF8080) : QColor(0x51A1E3);
         }});
    modelo->addColorRule({.foreground = palette().color(QPalette::Disabled, QPalette::Text),
                          .background = palette().color(QPalette::Base)});
    // The delegate is parented to the grid, which owns it.
    ui->dbgCadST->setItemDelegate(new DelegadoSolicitacoes(modelo, ui->dbgCadST));
    ui->dbgCadST->setStyleSheet(QStringLiteral("QTableView { selection-background-color: #51A1E3; }"));
    ui->dbgCadST->horizontalHeader()->setSectionsClickable(true);
    // A header click goes to ordenar, which sorts the dataset and not the view.
    connect(ui->dbgCadST->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmRequisicaoTitular::ordenar);
    // The grid's context menu is the same options menu that spbOpcoes drops down.
    connect(ui->dbgCadST, &QTableView::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menuOpcoes->popup(ui->dbgCadST->viewport()->mapToGlobal(p)); });
}

void TfrmRequisicaoTitular::montarMenus()
{
    m_menuOpcoes = new QMenu(this);
    m_menuOpcoes->setObjectName(QStringLiteral("pmnOpcoes"));
    m_menuOpcoes->addAction(QStringLiteral("Reabrir Processo de Solicitação"), this,
                            &TfrmRequisicaoTitular::ReabrirSolicitacao);
    m_menuOpcoes->addSeparator();
    m_menuOpcoes->addAction(QStringLiteral("Enviar Solicitação de Autenticação ao Titular"), this,
                            &TfrmRequisicaoTitular::EnviarAutenticacao);
    m_menuOpcoes->addSeparator();
    m_menuOpcoes->addAction(QStringLiteral("Confirmar Autenticação e Encaminhar para Operacionalização"),
                            this, &TfrmRequisicaoTitular::ConfirmarAutenticacao);
    m_menuOpcoes->addSeparator();
    m_menuOpcoes->addAction(QStringLiteral("Rejeitar Autenticação e Encerrar o Procedimento"), this,
                            &TfrmRequisicaoTitular::RejeitarAutenticacao);
    m_menuOpcoes->addSeparator();
    m_menuOpcoes->addAction(QStringLiteral("Abrir Anexo"), this,
                            &TfrmRequisicaoTitular::AbrirAnexoSolicitacao);
    m_menuOpcoes->addSeparator();
    m_menuOpcoes->addAction(QStringLiteral("Abrir Log de Atividades"), this,
                            &TfrmRequisicaoTitular::AbrirLog);
    ui->spbOpcoes->setMenu(m_menuOpcoes);

    m_menuImprimir = new QMenu(this);
    m_menuImprimir->setObjectName(QStringLiteral("pmnImprimir"));
    m_menuImprimir->addAction(QStringLiteral("Listagem das Solicitações Com Log de Acompanhamento"), this,
                              &TfrmRequisicaoTitular::ImprimirDetalhado);
    m_menuImprimir->addAction(
        QStringLiteral("Listagem das Solicitações Completa Por Titular x Hipóteses de Tratamento"), this,
        &TfrmRequisicaoTitular::ImprimirPorAtividade);
    // This entry runs the registered command ComandosInventario::LISTAGEM_TITULAR instead of a
    // slot of this form.
    LigarComando(m_menuImprimir->addAction(QStringLiteral("Relação de Titulares e Atividades de Tratamento")),
                 ComandosInventario::LISTAGEM_TITULAR);
    ui->spbImprimir->setMenu(m_menuImprimir);

    m_menuAbrir = new QMenu(this);
    m_menuAbrir->setObjectName(QStringLiteral("pmnAbrir"));
    m_menuAbrir->addAction(QStringLiteral("Anexo da Solicitação"), this,
                           &TfrmRequisicaoTitular::AnexoSolicitacao);
    m_menuAbrir->addAction(QStringLiteral("Anexo da Resposta"), this, &TfrmRequisicaoTitular::AnexoResposta);
    ui->spbAbrir->setMenu(m_menuAbrir);

    m_menuEnviar = new QMenu(this);
    m_menuEnviar->setObjectName(QStringLiteral("pmnEnviar"));
    m_menuEnviar->addAction(QStringLiteral("Enviar Relatório Detalhado das Solicitações"), this,
                            &TfrmRequisicaoTitular::EnviarRelatorioArea);
    m_menuEnviar->addAction(QStringLiteral("Enviar Relatório Detalhado e os Formulários de Respostas"), this,
                            &TfrmRequisicaoTitular::EnviarFormulariosArea);
    ui->spbEnviar->setMenu(m_menuEnviar);
}

void TfrmRequisicaoTitular::aoMostrar()
{
    ui->pnlLateral->hide();
    // Every dataset is closed and pending list edits are dropped, so each show reads afresh with
    // the current controller and tenant.
    for (Dataset *ds : {qryDT, qryCatTIT, qryRESP, qryCadST, qryEMAILTIT}) {
        ds->close();
    }
    qryCadST->cancelUpdates();
    qryDT->setParam(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryCatTIT->setParam(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryRESP->setParam(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryEMAILTIT->setParam(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    // The responsible box is filled only if all three catalogs opened; the list and qryEMAILTIT
    // are opened only after that, since the list's lookups read the catalogs.
    bool ok = qryDT->open() && qryCatTIT->open() && qryRESP->open();
    ui->cbxResponsavel->clear();
    for (int i = 0; ok && i < qryRESP->recordCount(); ++i)
        ui->cbxResponsavel->addItem(
            qryRESP->rowValue(i, qryRESP->fieldIndex(QStringLiteral("NME_GRUPOAPOIO"))).toString());
    // Every filter and search is reset together with its box; index -1 leaves the responsible box
    // blank.
    ui->cbxResponsavel->setCurrentIndex(-1);
    ui->cbxExibir->setCurrentIndex(0);
    ui->edtProtocolo->clear();
    ui->edtEmailTitular->clear();
    m_exibir = 0;
    m_responsavel = 0;
    m_escolhido = {};
    m_protocolo.clear();
    ok = ok && abrirLista() && qryEMAILTIT->open();
    if (!ok)
        Dialogs::error(QStringLiteral("Erro ao abrir as Solicitações dos Titulares: ") +
                       qryCadST->lastError() + qryDT->lastError() + qryCatTIT->lastError() +
                       qryRESP->lastError());
    // The totals are read whether or not the list opened.
    TotalizarStatus();
}

bool TfrmRequisicaoTitular::abrirLista(const std::optional<QString> &email)
{
    qryCadST->close();
    // Pending edits and old parameters are dropped before the SQL changes; HOJE is set to today on
    // every open.
    qryCadST->cancelUpdates();
    qryCadST->clearParams();
    qryCadST->setSql(email ? SqlListaPorEmail() : SqlLista());
    qryCadST->setParam(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryCadST->setParam(QStringLiteral("HOJE"), Clock::today());
    if (email)
        qryCadST->setParam(QStringLiteral("EMAIL"), likeContains(*email));
    // An e-mail list sets m_porEmail, which tells later filters that the list must be reopened
    // without it; every open clears m_vazioAteTodos.
    m_porEmail = email.has_value();
    m_vazioAteTodos = false;
    aplicarFiltro();
    if (!qryCadST->open())
        return false;
    // The column widths are fitted to the rows just read.
    AutoSizeDBGrid(ui->dbgCadST);
    return true;
}

void TfrmRequisicaoTitular::aplicarFiltro()
{
    // one filter in force at a time: the protocol's conditions and the status
    // and responsible test never stay behind the other. A test that replaces a
    // test goes in at once, so that the rows are filtered and sorted once.
    if (!m_protocolo.isEmpty() && !m_vazioAteTodos) {
        // While a protocol search is in force it wins over status and responsible; for example, a
        // search for 0001 shows every row whose protocol contains 0001, since mostrarSemFiltro has
        // already reset the status box.
        qryCadST->clearFilter();
        qryCadST->setFilter(
            {{QStringLiteral("PROTOCOLO_SOLICITACAO"), FilterCondition::Contains, m_protocolo}});
        m_filtroProtocolo = true;
        return;
    }
    // clearFilter runs only when a protocol filter was set; otherwise only the filter function
    // below changes.
    if (m_filtroProtocolo)
        qryCadST->clearFilter();
    m_filtroProtocolo = false;
    // After an e-mail search found nothing, every row stays hidden until abrirLista reopens the
    // list.
    if (m_vazioAteTodos)
        qryCadST->setFilterFunction([](const Dataset &) { return false; });
    else if (m_exibir != 0 || m_responsavel != 0)
        qryCadST->setFilterFunction(filtroLista(m_exibir, m_responsavel, Clock::today()));
    else
        qryCadST->setFilterFunction(nullptr);
}

std::function<bool(const Dataset &)> TfrmRequisicaoTitular::filtroLista(int item, int responsavel,
                                                                        const QDate &hoje)
{
    // For example, item 6 with responsible 0 keeps each row that Atrasada judges late on hoje, and
    // item 0 with a responsible keeps that responsible's rows of any status.
    return [item, responsavel, hoje](const Dataset &ds) {
        // The responsible is tested before the status, so a row of another responsible is dropped
        // whatever the item.
        if (responsavel != 0 && ds.value(QStringLiteral("ID_GRUPOAPOIO")).toInt() != responsavel)
            return false;
        const int status = ds.value(QStringLiteral("STATUS_SOLICITACAO")).toInt();
        if (item >= 1 && item <= 5)
            return status == item;
        if (item == 6) {
            const QVariant v = ds.value(QStringLiteral("DTALIM_SOLICITACAO"));
            return Atrasada(status, v.toDateTime().isValid() ? v.toDateTime().date() : v.toDate(), hoje);
        }
        return true;
    };
}

void TfrmRequisicaoTitular::ordenar(int coluna)
{
    const int campo = m_grade->modelo()->fieldForColumn(coluna);
    // A column with no field is ignored, and so is a field without an entry in Ordens; clicking
    // again sets the same sort, with no toggle.
    if (campo < 0)
        return;
    const QString ordem = Ordens().value(qryCadST->fieldDef(campo)->name);
    if (!ordem.isEmpty())
        qryCadST->setSort(textoOrdem(ordem));
}

void TfrmRequisicaoTitular::TotalizarStatus()
{
    Connection *conn = Servicos::conexao();
    // With no connection, or a count that failed, the labels show the values of a default Totais.
    const auto t =
        conn ? Solicitacao::TotalizarStatus(*conn, nID_Controlador, Clock::today()) : std::optional<Totais>();
    const Totais v = t.value_or(Totais{});
    ui->lblTotal->setText(QString::number(v.total));
    ui->lblNovas->setText(QString::number(v.novas));
    ui->lblAtendidas->setText(QString::number(v.atendidas));
    ui->lblNaoAtendidas->setText(QString::number(v.naoAtendidas));
    ui->lblAndamento->setText(QString::number(v.andamento));
    ui->lblAtrasadas->setText(QString::number(v.atrasadas));
    ui->lblRejeitado->setText(QString::number(v.rejeitado));
    ui->lblPrazoMedio->setText(QString::number(v.prazoMedio));
}

void TfrmRequisicaoTitular::spbTodosClick()
{
    // every request, and no box tells a filter or a search
    ui->edtProtocolo->clear();
    ui->edtEmailTitular->clear();
    m_protocolo.clear();
    m_exibir = 0;
    ui->cbxExibir->setCurrentIndex(0);
    deixarResponsavel();
    // abrirLista reopens the whole list of the controller, so an e-mail search ends here as well.
    if (!abrirLista())
        Dialogs::error(QStringLiteral("Erro ao abrir as Solicitações dos Titulares: ") +
                       qryCadST->lastError());
}

void TfrmRequisicaoTitular::deixarPesquisas()
{
    // the protocol and e-mail searches go, their boxes with them: the status and
    // responsible filters apply to every request of the controller
    ui->edtProtocolo->clear();
    ui->edtEmailTitular->clear();
    m_protocolo.clear();
    // Only an e-mail list or one emptied by a failed search needs a new query; otherwise the rows
    // already read are filtered again.
    if (!m_porEmail && !m_vazioAteTodos) {
        aplicarFiltro();
        return;
    }
    if (!abrirLista())
        Dialogs::error(QStringLiteral("Erro ao abrir as Solicitações dos Titulares: ") +
                       qryCadST->lastError());
}

void TfrmRequisicaoTitular::mostrarSemFiltro()
{
    // a search replaced the status and responsible filters: the boxes say so
    m_exibir = 0;
    ui->cbxExibir->setCurrentIndex(0);
    deixarResponsavel();
}

void TfrmRequisicaoTitular::deixarResponsavel()
{
    // No responsible in force nor shown, and none for "Enviar" either: its
    // mails go to the responsible the box shows, with that responsible's rows
    // of the list.
    m_responsavel = 0;
    m_escolhido = {};
    ui->cbxResponsavel->setCurrentIndex(-1);
}

void TfrmRequisicaoTitular::spbPesquisarProtocoloClick()
{
    // replaces any other filter, an e-mail search and its box included; the
    // typed text is matched as it stands
    m_protocolo = ui->edtProtocolo->text().toUpper();
    mostrarSemFiltro();
    ui->edtEmailTitular->clear();
    // abrirLista calls aplicarFiltro itself, so after a reopen the protocol filter still applies.
    if (!m_porEmail && !m_vazioAteTodos) {
        aplicarFiltro();
        return;
    }
    if (!abrirLista())
        Dialogs::error(QStringLiteral("Erro ao abrir as Solicitações dos Titulares: ") +
                       qryCadST->lastError());
}

void TfrmRequisicaoTitular::spbPesquisarEmailClick()
{
    // replaces any other filter, the protocol search and its box included
    m_protocolo.clear();
    ui->edtProtocolo->clear();
    mostrarSemFiltro();
    // The box's text is passed as it stands, even when it is empty.
    if (!abrirLista(ui->edtEmailTitular->text())) {
        Dialogs::error(QStringLiteral("Erro ao abrir as Solicitações dos Titulares: ") +
                       qryCadST->lastError());
        return;
    }
    // With no row found, the message is shown and m_vazioAteTodos makes aplicarFiltro hide every
    // row until a later abrirLista clears it.
    if (qryCadST->isEmpty()) {
        Dialogs::information(QStringLiteral("ID da Solicitação não Localizado"));
        m_vazioAteTodos = true;
        aplicarFiltro();
    }
}

void TfrmRequisicaoTitular::spbPainelClick()
{
    ui->pnlLateral->setVisible(!ui->pnlLateral->isVisible());
    // Showing or hiding the panel changes the grid's room, so the column widths are fitted again.
    AutoSizeDBGrid(ui->dbgCadST);
}

void TfrmRequisicaoTitular::spbDashboardClick()
{
    // The dashboard is shown only if its form already exists; this click never creates it.
    if (!frmDashBoardDSAR)
        return;
    frmDashBoardDSAR->show();
    frmDashBoardDSAR->raise();
}

void TfrmRequisicaoTitular::spbVerificarClick()
{
    // Formularios::form may give null, and then nothing opens.
    if (auto *portal = Formularios::form<TfrmRecebePortalTitular>(QStringLiteral("frmRecebePortalTitular")))
        portal->Abrir();
}

void TfrmRequisicaoTitular::spbCaixaPostalClick()
{
    // An empty mailto: link goes to OpenMyURL.
    OpenMyURL(QStringLiteral("mailto:"));
}

int TfrmRequisicaoTitular::statusAtual() const
{
    // Reads the current row without checking that one exists; the callers in this file test
    // idAtual first.
    return qryCadST->value(QStringLiteral("STATUS_SOLICITACAO")).toInt();
}

int TfrmRequisicaoTitular::idAtual() const
{
    // Gives 0 when the list is closed or empty, and the callers take 0 to mean that no request is
    // current.
    return qryCadST->isActive() && !qryCadST->isEmpty()
               ? qryCadST->value(QStringLiteral("ID_SOLICITACAO")).toInt()
               : 0;
}

void TfrmRequisicaoTitular::spbNovaClick()
{
    abrirEditor(0);
}

void TfrmRequisicaoTitular::spbEditarClick()
{
    if (const int id = idAtual())
        abrirEditor(id);
}

void TfrmRequisicaoTitular::abrirEditor(int idSolicitacao)
{
    auto *editor = Formularios::form<TfrmManutencaoDSAR>(QStringLiteral("frmManutencaoDSAR"));
    if (!editor)
        return;
    // The single-shot connection is used up by the next terminado; Abrir emits terminado even when
    // it cannot open, so repeated opens never call editorTerminou twice.
    connect(
        editor, &TfrmManutencaoDSAR::terminado, this,
        [this](TfrmManutencaoDSAR::Resultado r) { editorTerminou(int(r)); }, Qt::SingleShotConnection);
    editor->Abrir(idSolicitacao);
}

void TfrmRequisicaoTitular::editorTerminou(int resultado)
{
    using R = TfrmManutencaoDSAR::Resultado;
    if (R(resultado) == R::Cancelado)
        return;
    // The id comes from the editor after the save, so a new request is found by the id its insert
    // received.
    const int id = frmManutencaoDSAR->idSolicitacao();
    // refresh reads the list again under its filter, and locate puts the cursor on the request if
    // the list shows it.
    qryCadST->refresh();
    qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id);
    TotalizarStatus();
    // the new request by its id, whether the list shows it or not
    if (R(resultado) == R::SalvoEnviarAutenticacao)
        pedirAutenticacao(id);
}

void TfrmRequisicaoTitular::spbReagendarClick()
{
    if (!idAtual())
        return;
    // The status is compared by its text here, while spbResponderClick compares the value.
    if (TextoStatus(statusAtual()) != QLatin1String("ANDAMENTO")) {
        Dialogs::information(QStringLiteral("A solicitação NÃO está em andamento\rProrrogação negada"));
        return;
    }
    if (auto *dialogo = Formularios::form<TfrmProrrogacaoDsar>(QStringLiteral("frmProrrogacaoDsar")))
        abrirDialogo(dialogo);
}

void TfrmRequisicaoTitular::spbResponderClick()
{
    if (!idAtual())
        return;
    const int status = statusAtual();
    // A concluded request and one in any other status outside Andamento get different refusals.
    if (status == Concluido) {
        Dialogs::information(QStringLiteral("A solicitação já foi CONCLUÍDA\rOpção de Resposta negada"));
        return;
    }
    if (status != Andamento) {
        Dialogs::information(QStringLiteral("A solicitação NÃO está em andamento\rOpção de Resposta negada"));
        return;
    }
    if (auto *dialogo = Formularios::form<TfrmEncerramentoDSAR>(QStringLiteral("frmEncerramentoDSAR")))
        abrirDialogo(dialogo);
}

void TfrmRequisicaoTitular::abrirDialogo(DialogoSolicitacao *dialogo)
{
    // The id is taken before Abrir, so the callback goes back to this request even if the list
    // cursor moves.
    const int id = idAtual();
    // a closing stored while the dialog stays open for the answer is counted at once
    connect(dialogo, &DialogoSolicitacao::gravado, this, &TfrmRequisicaoTitular::dialogoGravou,
            Qt::UniqueConnection);
    connect(
        dialogo, &DialogoSolicitacao::terminado, this, [this, id] { dialogoTerminou(id); },
        Qt::SingleShotConnection);
    // A failed Abrir removes the single-shot terminado connection, so it cannot fire on a later
    // open with this id.
    if (!dialogo->Abrir(id, qryCadST->value(QStringLiteral("CATEGORIA")).toString(),
                        qryCadST->value(QStringLiteral("DESCDT")).toString()))
        disconnect(dialogo, &DialogoSolicitacao::terminado, this, nullptr);
}

void TfrmRequisicaoTitular::dialogoGravou()
{
    // sender() gives the dialog that emitted gravado, since one slot serves every dialog.
    if (auto *dialogo = qobject_cast<DialogoSolicitacao *>(sender()))
        dialogoTerminou(dialogo->idSolicitacao());
}

void TfrmRequisicaoTitular::dialogoTerminou(int id)
{
    // HOJE is reset to today before the refresh, so a list left open past midnight is read again
    // with the current day.
    qryCadST->setParam(QStringLiteral("HOJE"), Clock::today());
    qryCadST->refresh();
    qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id);
    TotalizarStatus();
}

void TfrmRequisicaoTitular::AbrirLog()
{
    const int id = idAtual();
    if (!id)
        return;
    // The log form opens on the current request, and nothing happens without one.
    if (auto *log = Formularios::form<TfrmLogDSAR>(QStringLiteral("frmLogDSAR")))
        log->Abrir(id);
}

void TfrmRequisicaoTitular::EnviarAutenticacao()
{
    if (const int id = idAtual())
        pedirAutenticacao(id);
}

void TfrmRequisicaoTitular::pedirAutenticacao(int id)
{
    // The request is read afresh instead of from the list, so the status tested is the stored one
    // and the step writes through this separate copy.
    std::shared_ptr<Dataset> pedido = lerSolicitacao(id);
    if (!pedido)
        return;
    const int status = pedido->value(QStringLiteral("STATUS_SOLICITACAO")).toInt();
    // Only a Novo request can be asked to authenticate; every other status is told why not.
    if (status != Novo) {
        Dialogs::information(RecusaAutenticacao(status));
        return;
    }
    enviarPasso(Passo::Autenticacao, pedido);
}

void TfrmRequisicaoTitular::ConfirmarAutenticacao()
{
    confirmarOuRejeitar(Passo::Confirmacao);
}

void TfrmRequisicaoTitular::RejeitarAutenticacao()
{
    confirmarOuRejeitar(Passo::Rejeicao);
}

void TfrmRequisicaoTitular::confirmarOuRejeitar(Passo passo)
{
    const int id = idAtual();
    // With no current row, nothing is read and nothing is shown.
    std::shared_ptr<Dataset> pedido = id ? lerSolicitacao(id) : nullptr;
    if (!pedido)
        return;
    const int status = pedido->value(QStringLiteral("STATUS_SOLICITACAO")).toInt();
    if (status != Autenticando) {
        Dialogs::information(RecusaConfirmacao(status));
        return;
    }
    // Only the confirmation asks first; a rejection is sent without a question.
    if (passo == Passo::Confirmacao && !Dialogs::question(PERGUNTA_CONFIRMAR))
        return;
    enviarPasso(passo, pedido);
}

void TfrmRequisicaoTitular::ReabrirSolicitacao()
{
    if (!idAtual() || !Dialogs::question(PERGUNTA_REABRIR))
        return;
    // The row is written through the list itself; the totals are counted again whether the save
    // went through or was refused.
    gravarLinha([](Dataset *ds) {
        // The request goes back to Novo, with a reopening line in the log and its confirmation and
        // closing dates cleared.
        ds->setValue(QStringLiteral("LOG_SOLICITACAO"),
                     LogSolicitacao::Reabertura(ds->value(QStringLiteral("LOG_SOLICITACAO")).toString()));
        ds->setValue(QStringLiteral("DTACONF_SOLICITACAO"), QVariant());
        ds->setValue(QStringLiteral("DTAENC_SOLICITACAO"), QVariant());
        ds->setValue(QStringLiteral("STATUS_SOLICITACAO"), int(Novo));
    });
    TotalizarStatus();
}

std::shared_ptr<Dataset> TfrmRequisicaoTitular::lerSolicitacao(int id)
{
    auto pedido = std::make_shared<Dataset>(Servicos::conexao());
    configurarLista(pedido.get());
    // The list query narrowed to one id, so the copy has the same lookups (DESCDT, used for the
    // mail) and calculated columns.
    pedido->setSql(SqlLista() + QStringLiteral(" AND S.ID_SOLICITACAO = :ID_SOLICITACAO"));
    pedido->setUpdateTable(QStringLiteral("solicitacaotitular"), QStringLiteral("ID_SOLICITACAO"));
    pedido->setCachedUpdates(true);
    // written only if nobody changed it since it was read here
    setWhereAllColumns(*pedido, true);
    pedido->setParam(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    pedido->setParam(QStringLiteral("HOJE"), Clock::today());
    pedido->setParam(QStringLiteral("ID_SOLICITACAO"), id);
    // A read error shows the dataset's own text; an empty result with no error shows "registro não
    // encontrado".
    if (!pedido->open() || pedido->isEmpty()) {
        Dialogs::error(ERRO_ABRIR + (pedido->lastError().isEmpty() ? QStringLiteral("registro não encontrado")
                                                                   : pedido->lastError()));
        return {};
    }
    return pedido;
}

void TfrmRequisicaoTitular::enviarPasso(Passo passo, const std::shared_ptr<Dataset> &pedido)
{
    using EmailSolicitacao::Mensagem;
    // Each step maps to its own message: Autenticacao, Confirmacao or Rejeicao.
    const Mensagem mensagem = passo == Passo::Autenticacao  ? Mensagem::Autenticacao
                              : passo == Passo::Confirmacao ? Mensagem::Confirmacao
                                                            : Mensagem::Rejeicao;
    const EmailSolicitacao::Dados dados =
        EmailSolicitacao::DadosDe(*pedido, pedido->value(QStringLiteral("DESCDT")).toString(), mensagem);
    ocupado(true);
    // The callback holds pedido through shared_ptr, so the copy lives until the mail's answer
    // arrives, after the caller has returned.
    EmailSolicitacao::EnviarSemAviso(mensagem, dados, this, [this, passo, pedido](const MailResult &r) {
        ocupado(false);
        // Only a mail that went out leads to the status change; a failure stores nothing.
        if (r.ok()) {
            gravarPasso(passo, pedido);
        } else {
            // one message: what was not sent, that the request stays as it was, and why
            const QString falha = passo == Passo::Autenticacao  ? FALHA_AUTENTICACAO
                                  : passo == Passo::Confirmacao ? FALHA_CONFIRMACAO
                                                                : FALHA_REJEICAO;
            Dialogs::warning(falha + QStringLiteral("A solicitação continua com o STATUS: ") +
                             TextoStatus(pedido->value(QStringLiteral("STATUS_SOLICITACAO")).toInt()) +
                             QStringLiteral("\r\r") + EmailSolicitacao::TextoFalha(r));
        }
        // passoTerminado is emitted on both outcomes, after the status is stored or the warning is
        // shown.
        emit passoTerminado();
    });
}

void TfrmRequisicaoTitular::gravarPasso(Passo passo, const std::shared_ptr<Dataset> &pedido)
{
    // The id is read before the edit, so the list can go back to this request even when the save
    // is refused.
    const int id = pedido->value(QStringLiteral("ID_SOLICITACAO")).toInt();
    bool gravou = pedido->edit();
    if (gravou) {
        Dataset *ds = pedido.get();
        const QString log = ds->value(QStringLiteral("LOG_SOLICITACAO")).toString();
        // Autenticacao moves Novo to Autenticando; Confirmacao moves Autenticando to Andamento;
        // Rejeicao closes the request today as not answered and clears its confirmation date.
        switch (passo) {
        case Passo::Autenticacao:
            ds->setValue(QStringLiteral("LOG_SOLICITACAO"), LogSolicitacao::Autenticacao(log));
            ds->setValue(QStringLiteral("STATUS_SOLICITACAO"), int(Autenticando));
            break;
        case Passo::Confirmacao:
            ds->setValue(QStringLiteral("LOG_SOLICITACAO"), LogSolicitacao::Confirmacao(log));
            ds->setValue(QStringLiteral("STATUS_SOLICITACAO"), int(Andamento));
            break;
        case Passo::Rejeicao:
            ds->setValue(QStringLiteral("LOG_SOLICITACAO"), LogSolicitacao::Rejeicao(log));
            ds->setValue(QStringLiteral("STATUS_SOLICITACAO"), int(Rejeitado));
            ds->setValue(QStringLiteral("DTAENC_SOLICITACAO"), QDateTime(Clock::today(), QTime(0, 0)));
            ds->setValue(QStringLiteral("RESULT_SOLICITACAO"), int(NaoAtendida));
            ds->setValue(QStringLiteral("DTACONF_SOLICITACAO"), QVariant());
            break;
        }
        // If edit() fails, the save and the success message are skipped, but the list below is
        // still read again.
        gravou = GravarDataset(ds, ERRO_GRAVAR, SeRecusado::Descartar);
    }
    // the list shows what is stored now, on the request when it shows it
    qryCadST->setParam(QStringLiteral("HOJE"), Clock::today());
    qryCadST->refresh();
    qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id);
    if (gravou)
        Dialogs::information(passo == Passo::Autenticacao  ? SUCESSO_AUTENTICACAO
                             : passo == Passo::Confirmacao ? SUCESSO_CONFIRMACAO
                                                           : SUCESSO_REJEICAO);
    TotalizarStatus();
}

bool TfrmRequisicaoTitular::gravarLinha(const std::function<void(Dataset *)> &mudar)
{
    // A row that cannot be edited stores nothing and leaves the list as it is.
    if (!qryCadST->edit())
        return false;
    mudar(qryCadST);
    // the list is read again after the save (or the refusal), today included
    qryCadST->setParam(QStringLiteral("HOJE"), Clock::today());
    if (GravarDataset(qryCadST, ERRO_GRAVAR, SeRecusado::Descartar))
        return true;
    // refused (another user changed or removed the row): show what is stored now
    qryCadST->refresh();
    return false;
}

void TfrmRequisicaoTitular::ocupado(bool sim)
{
    // Each listed control is disabled while sim is true and enabled again when it is false; the
    // enviarPasso and "Enviar" callbacks call this with false as their first step.
    for (QWidget *w : {static_cast<QWidget *>(ui->spbNova), static_cast<QWidget *>(ui->spbEditar),
                       static_cast<QWidget *>(ui->spbReagendar), static_cast<QWidget *>(ui->spbResponder),
                       static_cast<QWidget *>(ui->spbOpcoes), static_cast<QWidget *>(ui->spbTodos),
                       static_cast<QWidget *>(ui->spbVoltar), static_cast<QWidget *>(ui->dbgCadST),
                       static_cast<QWidget *>(ui->pnlLateral)})
        w->setEnabled(!sim);
}

void TfrmRequisicaoTitular::abrirArquivo(const QString &campo, const QString &semAnexo)
{
    if (!idAtual())
        return;
    const QString caminho = qryCadST->value(campo).toString();
    // A path made only of spaces counts as no attachment.
    if (caminho.trimmed().isEmpty()) {
        Dialogs::information(semAnexo);
        return;
    }
    // The stored path is handed to OpenMyURL as it stands.
    OpenMyURL(caminho);
}

void TfrmRequisicaoTitular::AbrirAnexoSolicitacao()
{
    // The options-menu entry; AnexoSolicitacao opens the same field from the "Abrir" menu with a
    // different message.
    abrirArquivo(QStringLiteral("PATH_SOLICITACAO"),
                 QStringLiteral("Não há anexo vinculado a essa requisição"));
}

void TfrmRequisicaoTitular::AnexoSolicitacao()
{
    abrirArquivo(QStringLiteral("PATH_SOLICITACAO"),
                 QStringLiteral("Não há anexo adicionado neste registro"));
}

void TfrmRequisicaoTitular::AnexoResposta()
{
    abrirArquivo(QStringLiteral("PATH_ATENDIMENTO"),
                 QStringLiteral("Não há anexo adicionado neste registro"));
}

void TfrmRequisicaoTitular::imprimirListagem(RelatorioSolicitacoes *relatorio)
{
    // A report form that was not created leaves nothing to do.
    if (!relatorio)
        return;
    // the report walks the rows as the list shows them, without moving it
    relatorio->setLista(qryCadST);
    // The report runs with the list attached; afterwards the list is detached and moved to its
    // first row, so the current request is not kept.
    relatorio->Visualizar(window());
    relatorio->setLista(nullptr);
    if (qryCadST->isActive())
        qryCadST->first();
}

void TfrmRequisicaoTitular::ImprimirDetalhado()
{
    imprimirListagem(frmRelatorioDSARDetalhado);
}

void TfrmRequisicaoTitular::ImprimirPorAtividade()
{
    imprimirListagem(frmRelatorioDSARResponsavel);
}

std::shared_ptr<Dataset> TfrmRequisicaoTitular::listaDoResponsavel()
{
    auto lista = std::make_shared<Dataset>(Servicos::conexao());
    // The choice is checked first with a count of 1, and checked again with the real row count
    // once the list has been read.
    QString aviso = EmailArea::Verificar(m_escolhido, 1);
    if (aviso.isEmpty()) {
        configurarLista(lista.get());
        lista->setParam(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
        lista->setParam(QStringLiteral("HOJE"), Clock::today());
        // The rows are the controller's, filtered by the list's status item and by the chosen
        // responsible, and sorted as the list is; the protocol and e-mail searches do not apply.
        lista->setFilterFunction(filtroLista(m_exibir, m_escolhido.id, Clock::today()));
        lista->setSort(qryCadST->sort());
        if (!lista->open()) {
            Dialogs::error(QStringLiteral("Erro ao abrir as Solicitações dos Titulares: ") +
                           lista->lastError());
            return {};
        }
        aviso = EmailArea::Verificar(m_escolhido, lista->recordCount());
    }
    // Any warning, whether from the choice or from the count, ends here with the focus on the
    // responsible box.
    if (!aviso.isEmpty()) {
        Dialogs::information(aviso);
        ui->cbxResponsavel->setFocus();
        return {};
    }
    return lista;
}

void TfrmRequisicaoTitular::EnviarRelatorioArea()
{
    std::shared_ptr<Dataset> lista = listaDoResponsavel();
    if (!lista)
        return;
    ocupado(true);
    // ocupado(false) and passoTerminado follow when the sending reports back.
    EmailArea::EnviarRelatorio(m_escolhido, lista, this, [this] {
        ocupado(false);
        emit passoTerminado();
    });
}

void TfrmRequisicaoTitular::EnviarFormulariosArea()
{
    std::shared_ptr<Dataset> lista = listaDoResponsavel();
    if (!lista)
        return;
    ocupado(true);
    // The same pattern as the report, but this call also sends the answer forms.
    EmailArea::EnviarFormularios(m_escolhido, lista, this, [this] {
        ocupado(false);
        emit passoTerminado();
    });
}
