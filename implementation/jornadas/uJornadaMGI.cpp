/*
 * Runs the list of journeys of the open controller: the constructor declares the dataset, columns
 * and editor to ListaEditorDocado, which then calls back aoMostrar, preencherNovo, prepararEdicao,
 * aposEditor and excluir at its points of the list's life. The current row is published through
 * JornadaAtualMGI whenever the dataset moves outside an edit and again after the editor closes;
 * closing the window, an empty list or a closed dataset clears it. The Abrir button reads the
 * current row, builds the plan from the model when the journey has none, and then shows the
 * manager window if one exists.
 */
#include "uJornadaMGI.h"

#include "ui_uJornadaMGI.h"

#include "Clock.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "OperacoesMGI.h"
#include "PlanoMGI.h"
#include "Servicos.h"
#include "Sessao.h"
#include "uFormularios.h"
#include "uLogAcoes.h"

#include <QPushButton>
#include <QShowEvent>

TfrmJornadaMGI *frmJornadaMGI = nullptr;

// Status is compared as trimmed text, so "1", " 1" and an integer 1 all read "Em Andamento";
// anything but 1 and 2, including null or "0", reads "Aberto".
QString TextoStatusJornadaMGI(const QVariant &status)
{
    const QString s = status.toString().trimmed();
    if (s == QLatin1String("1"))
        return QStringLiteral("Em Andamento");
    if (s == QLatin1String("2"))
        return QStringLiteral("Encerrado");
    return QStringLiteral("Aberto");
}

TfrmJornadaMGI::TfrmJornadaMGI(QWidget *parent)
    : ListaEditorDocado(parent), ui(std::make_unique<Ui::TfrmJornadaMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmJornadaMGI"));
    ui->pbProgresso->setVisible(false);

    qryMGI = Servicos::novoDataset(this);
    qryMGI->setObjectName(QStringLiteral("qryMGI"));
    qryMGI->setSql(QStringLiteral("SELECT * FROM jornadamgi WHERE ID_CONTROLADOR = :PARAM ORDER BY ID_MGI"));
    qryMGI->setUpdateTable(QStringLiteral("jornadamgi"), QStringLiteral("ID_MGI"));
    qryMGI->setCachedUpdates(true);
    // STATUS is calculated from STATUS_MGI on each read, so the grid column "STATUS" shows the
    // text of TextoStatusJornadaMGI and nothing is stored under that name.
    qryMGI->addCalculatedField(
        QStringLiteral("STATUS"), QMetaType::fromType<QString>(), [](const Dataset &d) {
            return QVariant(TextoStatusJornadaMGI(d.value(QStringLiteral("STATUS_MGI"))));
        });

    DeclaracaoListaEditor d;
    d.dataset = qryMGI;
    d.grade = ui->dbgMGI;
    d.colunas = {{QStringLiteral("ID_MGI"), QStringLiteral("ID"), 30, Qt::AlignCenter},
                 {QStringLiteral("TITULO_MGI"), QStringLiteral("NOME DA JORNADA"), 30},
                 {QStringLiteral("RESP_MGI"), QStringLiteral("RESPONSÁVEL PELA JORNADA"), 30},
                 {CampoDiaMGI(qryMGI, QStringLiteral("DTAEDI_MGI")), QStringLiteral("ÚLTIMO ACESSO"), 30},
                 {CampoDiaMGI(qryMGI, QStringLiteral("DTAINI_MGI")), QStringLiteral("INÍCIO"), 30},
                 {CampoDiaMGI(qryMGI, QStringLiteral("DTALIM_MGI")), QStringLiteral("LIMITE"), 30},
                 {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 30}};
    d.editor = QStringLiteral("frmDetalheJornadaMGI");
    d.semLinhasEditar = QStringLiteral("Não há MODELO MGI criado");
    d.semLinhasExcluir = QStringLiteral("Não há CRONOGRAMA criado");
    d.pergunta = kPerguntaExclusaoMGI;
    d.erroExcluir = QStringLiteral("Erro ao Excluir Jornada MGI: ");
    d.erroAbrir = QStringLiteral("Erro ao abrir as jornadas MGI: ");
    declarar(d);
    // The row the list stands on is the current journey.
    connect(qryMGI, &Dataset::currentChanged, this, [this] {
        // Skipped while the dataset is editing, so an insert whose row has no ID yet neither
        // publishes nor clears the current journey; a closed dataset or one with no current row
        // clears it.
        if (qryMGI->isActive() && !qryMGI->isEditing() && qryMGI->recNo() >= 0)
            JornadaAtualMGI::definir(qryMGI->value(QStringLiteral("ID_MGI")).toInt(),
                                     qryMGI->value(QStringLiteral("TITULO_MGI")).toString());
        else if (!qryMGI->isEditing())
            JornadaAtualMGI::limpar();
    });
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmJornadaMGI::spbAbrirClick);

    setAuditoriaSaida(LOG_SAIDA_DIAGNOSTICO_MATURIDADE, LOG_DET_SAIU_CENARIOS);
    setDatasets({qryMGI});
    setGradeAjustada(ui->dbgMGI);
    m_instancia.registrar(frmJornadaMGI, this);
}

TfrmJornadaMGI::~TfrmJornadaMGI() = default;

void TfrmJornadaMGI::showEvent(QShowEvent *event)
{
    // The entry names the controller open at this showing.
    if (!event->spontaneous())
        setAuditoriaEntrada(LOG_ENTROU_MGI, LogDetalheAgente(Sessao::rotuloAgente()));
    // Only shows that are not spontaneous logged an entry above; in Qt a show coming from the
    // window system, such as restoring from minimised, is spontaneous and logs nothing.
    ListaEditorDocado::showEvent(event);
}

void TfrmJornadaMGI::aoMostrar()
{
    ui->pbProgresso->setVisible(false);
    // Without a connection the list is left as it was and the current journey is not touched.
    if (!Servicos::conexao())
        return;
    // PARAM binds nID_Controlador into the WHERE clause, so only the open controller's journeys
    // are listed.
    abrirLista({{QStringLiteral("PARAM"), nID_Controlador}});
    if (qryMGI->isEmpty())
        JornadaAtualMGI::limpar();
    ui->dbgMGI->setFocus();
}

void TfrmJornadaMGI::aoFechar()
{
    JornadaAtualMGI::limpar();
}

void TfrmJornadaMGI::preencherNovo()
{
    // A new row belongs to the open controller and starts with status "0", which reads "Aberto";
    // creation and last-access dates are today at midnight, not the current time.
    qryMGI->setValue(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryMGI->setValue(QStringLiteral("STATUS_MGI"), QStringLiteral("0"));
    qryMGI->setValue(QStringLiteral("DTACRI_MGI"), QDateTime(Clock::today(), QTime(0, 0)));
    qryMGI->setValue(QStringLiteral("DTAEDI_MGI"), QDateTime(Clock::today(), QTime(0, 0)));
}

void TfrmJornadaMGI::prepararEdicao()
{
    // Opening the editor on an existing row counts as an access: DTAEDI_MGI, shown as "ÚLTIMO
    // ACESSO", becomes today.
    qryMGI->setValue(QStringLiteral("DTAEDI_MGI"), QDateTime(Clock::today(), QTime(0, 0)));
}

void TfrmJornadaMGI::aposEditor(bool)
{
    // Runs whether or not the editor saved; the current journey is set again from the row, so a
    // changed title or a newly inserted row's ID is picked up.
    if (qryMGI->recNo() >= 0)
        JornadaAtualMGI::definir(qryMGI->value(QStringLiteral("ID_MGI")).toInt(),
                                 qryMGI->value(QStringLiteral("TITULO_MGI")).toString());
}

bool TfrmJornadaMGI::excluir()
{
    // The title is read before deleting, since afterwards the dataset stands on another row or
    // none.
    const QString titulo = qryMGI->value(QStringLiteral("TITULO_MGI")).toString();
    // The plan and its occurrences go with the journey.
    if (!ListaEditorDocado::excluir())
        return false;
    // The log entry is written only when the deletion succeeded.
    RegistrarLog(LOG_MGI, LogDetalheExclusao(Sessao::rotuloAgente(), titulo));
    return true;
}

void TfrmJornadaMGI::spbAbrirClick()
{
    Connection *c = Servicos::conexao();
    if (!c || !qryMGI->isActive() || qryMGI->isEmpty()) {
        Dialogs::information(QStringLiteral("Não existe Jornada para: ") + Sessao::rotuloAgente());
        return;
    }
    // The journey is published before the plan is built, so what follows works on this row's
    // journey.
    const int id = qryMGI->value(QStringLiteral("ID_MGI")).toInt();
    JornadaAtualMGI::definir(id, qryMGI->value(QStringLiteral("TITULO_MGI")).toString());
    // A negative count is a failed query; zero means the journey has no plan yet and one is copied
    // from the model.
    const int linhas = LinhasDoPlanoMGI(*c, id);
    if (linhas < 0) {
        Dialogs::error(QStringLiteral("Erro ao Salvar Programa MGI: ") + c->lastError());
        return;
    }
    if (linhas == 0) {
        // The progress bar is visible only while CriarProjetoMGI runs and is hidden again on
        // either outcome.
        ui->pbProgresso->setVisible(true);
        QString erro;
        const bool ok = CriarProjetoMGI(*c, id, &erro);
        ui->pbProgresso->setVisible(false);
        if (!ok) {
            Dialogs::error(QStringLiteral("Erro ao Salvar Programa MGI: ") + erro);
            return;
        }
        Dialogs::information(QStringLiteral("Modelo MGI concluído com sucesso."));
    }
    // The plan in the manager, the new one as soon as it is made (when this
    // build has the manager).
    if (QWidget *gestor = Formularios::form(QStringLiteral("frmGestorMGI"))) {
        // raise brings a manager that is already open to the front.
        gestor->show();
        gestor->raise();
    }
}
