#include "uBackupRestore.h"
#include "JanelaPropria.h"
#include "ParametrosConexao.h"
#include "Servicos.h"
#include "ui_uBackupRestore.h"

#include "AppPaths.h"
#include "Clock.h"
#include "ConfigOrganizacao.h"
#include "Connection.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "Loopback.h"
#include "MenuLateral.h"
#include "Sessao.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTableView>

TfrmBackupRestore *frmBackupRestore = nullptr;

namespace {

const QString kConfirmacao = QStringLiteral(
    "ATENÇÃO! \rEste procedimento efetuará uma cópia do banco de dados em uso.\rFaça a transferência "
    "das cópias para uma midia externa.\rCONFIRMA A EXECUÇÃO DA CÓPIA DO BANCO DE DADOS?");

// The grid's model: the date column is centred.
class ModeloBackup : public DatasetModel
{
public:
    using DatasetModel::DatasetModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && index.isValid() &&
            index.column() == columnForField(QStringLiteral("DTA_BKP")))
            return int(Qt::AlignCenter);
        return DatasetModel::data(index, role);
    }
};

// The small frameless window shown while the dump runs.
QWidget *janelaAndamento(QWidget *parent)
{
    auto *w = new QWidget(parent, Qt::Window);
    new JanelaPropria(w, JanelaPropria::SemEsc); // borderless and centred; the dump is not stopped by Esc
    w->setObjectName(QStringLiteral("frmBackupAndamento"));
    w->setWindowModality(Qt::ApplicationModal);
    auto *lay = new QHBoxLayout(w);
    lay->setContentsMargins(20, 20, 20, 20);
    auto *lbl = new QLabel(QStringLiteral("Backup em andamento..."), w);
    lbl->setObjectName(QStringLiteral("lblAndamento"));
    QFont f = lbl->font();
    f.setPointSize(14);
    lbl->setFont(f);
    lay->addWidget(lbl);
    w->adjustSize();
    w->setFixedSize(w->size());
    return w;
}

} // namespace

QString NomeBackup(int numero)
{
    return QStringLiteral("BKP_PRIVANTO_") + StrZero(numero, 3);
}

ComandoDump MontarComandoDump(const DestinoDump &destino)
{
    ComandoDump c;
    c.programa = AppPaths::findTool({QStringLiteral("mariadb-dump"), QStringLiteral("mysqldump")});
    c.argumentos << QStringLiteral("--host=") + destino.host;
    if (destino.socket.isEmpty())
        c.argumentos << QStringLiteral("--port=") + QString::number(destino.porta);
    else
        c.argumentos << QStringLiteral("--socket=") + destino.socket << QStringLiteral("--protocol=SOCKET");
    c.argumentos << QStringLiteral("--user=") + destino.usuario
                 << QStringLiteral("--single-transaction")
                 // the name is data: it must never be read as an option
                 << QStringLiteral("--") << destino.banco;
    c.ambiente = QProcessEnvironment::systemEnvironment();
    c.ambiente.insert(QStringLiteral("MYSQL_PWD"), destino.senha);
    return c;
}

TfrmBackupRestore::TfrmBackupRestore(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmBackupRestore>())
{
    ui->setupUi(this);

    qryBKP = new Dataset(nullptr, this);
    qryBKP->setObjectName(QStringLiteral("qryBKP"));
    // Ordered by the key, so that the last row is the latest copy (the next number).
    qryBKP->setSql(QStringLiteral("SELECT BKP.*, U.NOME_USUARIO FROM backup BKP "
                                  "JOIN usuario U ON U.ID_USUARIO = BKP.ID_USUARIO ORDER BY BKP.ID_BKP"));
    qryBKP->setUpdateTable(QStringLiteral("backup"), QStringLiteral("ID_BKP"));
    qryBKP->setReadOnlyFields({QStringLiteral("NOME_USUARIO")});
    qryBKP->setCachedUpdates(true);

    m_modelo = new ModeloBackup(qryBKP, this);
    m_modelo->setColumns(
        {QStringLiteral("NME_BKP"), QStringLiteral("DTA_BKP"), QStringLiteral("NOME_USUARIO")});
    ui->DBGrid1->setModel(m_modelo);
    ui->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TfrmBackupRestore::SpeedButton1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TfrmBackupRestore::Button2Click);

    m_instancia.registrar(frmBackupRestore, this);
}

TfrmBackupRestore::~TfrmBackupRestore() = default;

void TfrmBackupRestore::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmBackupRestore::FormShow()
{
    const QString pasta = ConfigOrganizacao::valor(QStringLiteral("PASTA_BKP")).toString();
    ui->lblPasta->setText(QStringLiteral("BACKUP / RESTORE EM: ") + pasta);
    qryBKP->close();
    qryBKP->setConnection(JanelaPrincipal() ? Servicos::conexao() : nullptr);
    if (!qryBKP->open()) {
        Dialogs::error(qryBKP->lastError());
        return;
    }
    for (const auto &[campo, titulo] : {std::pair{"NME_BKP", "NOME DO BKP"}, std::pair{"DTA_BKP", "DATA"},
                                        std::pair{"NOME_USUARIO", "USUÁRIO"}})
        if (FieldDef *d = qryBKP->fieldDef(qryBKP->fieldIndex(QString::fromLatin1(campo))))
            d->displayLabel = QString::fromUtf8(titulo);
    m_modelo->headerDataChanged(Qt::Horizontal, 0, m_modelo->columnCount() - 1);
}

void TfrmBackupRestore::done(int result)
{
    if (m_emAndamento)
        return;
    qryBKP->close();
    QDialog::done(result);
}

void TfrmBackupRestore::reject()
{
    if (!m_emAndamento)
        QDialog::reject();
}

void TfrmBackupRestore::Button2Click()
{
    close();
}

void TfrmBackupRestore::SpeedButton1Click()
{
    if (m_emAndamento || !JanelaPrincipal())
        return;
    if (!Dialogs::question(kConfirmacao)) {
        RegistrarLog(LOG_BACKUP_ABORTADO,
                     LogDetalheBackupAbortado(
                         Sessao::valor(Sessao::Usuario, QStringLiteral("NOME_USUARIO")).toString()));
        return;
    }

    // The organisation's own server: by the socket only when that server is
    // this computer's, else over TCP to its host.
    const ConnectionParams servidor = ParametrosConexao::organizacao();
    DestinoDump destino;
    destino.host = Sessao::valor(Sessao::Organizacao, QStringLiteral("LOCALBANCO_CLIENTE")).toString();
    if (destino.host.isEmpty())
        destino.host = Servicos::conexao() ? Servicos::conexao()->params().host : servidor.host;
    destino.banco = Sessao::valor(Sessao::Organizacao, QStringLiteral("NMEBANCO_CLIENTE")).toString();
    destino.porta = servidor.port;
    // A list of servers: the dump reads the one the program is on (else the first).
    if (const QList<ServerAddress> lista = serverList(destino.host, destino.porta); lista.size() > 1) {
        const Connection *c = Servicos::conexao();
        const QString emUso = c && c->params().socket.isEmpty() ? c->server() : QString();
        const ServerAddress s = emUso.isEmpty() ? lista.first() : serverList(emUso, destino.porta).first();
        destino.host = s.host;
        destino.porta = s.port;
    }
    if (hostLoopback(destino.host))
        destino.socket = servidor.socket;
    destino.usuario = servidor.user;
    destino.senha = servidor.password;
    const QString pasta = ConfigOrganizacao::valor(QStringLiteral("PASTA_BKP")).toString();
    if (!QDir(pasta).exists())
        QDir().mkdir(pasta);

    if (!qryBKP->isActive())
        FormShow();
    int numero = 1;
    if (!qryBKP->isEmpty()) {
        qryBKP->last();
        numero = qryBKP->value(QStringLiteral("ID_BKP")).toInt() + 1;
    }
    const QString nome = NomeBackup(numero);
    const bool gravou = qryBKP->append() && qryBKP->setValue(QStringLiteral("DTA_BKP"), Clock::now()) &&
                        qryBKP->setValue(QStringLiteral("NME_BKP"), nome) &&
                        qryBKP->setValue(QStringLiteral("ID_USUARIO"), nID_Usuario) && qryBKP->post() &&
                        qryBKP->applyUpdates();
    if (!gravou) {
        Dialogs::error(qryBKP->lastError());
        qryBKP->cancel();
        qryBKP->cancelUpdates();
        return;
    }
    qryBKP->commitUpdates();
    qryBKP->refresh();
    Servicos::conexao()->commit();

    executarDump(pasta + QLatin1Char('/') + nome + QStringLiteral(".sql"), destino);
}

void TfrmBackupRestore::executarDump(const QString &arquivo, const DestinoDump &destino)
{
    const ComandoDump comando = MontarComandoDump(destino);
    // The dump holds the whole organisation's personal data: readable by its owner only.
    bool pronto = !comando.programa.isEmpty();
    if (pronto) {
        QFile f(arquivo);
        pronto = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                 f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    m_emAndamento = true;
    QWidget *andamento = janelaAndamento(this);
    andamento->show();

    QProcess processo;
    processo.setProgram(comando.programa);
    processo.setArguments(comando.argumentos);
    processo.setProcessEnvironment(comando.ambiente);
    processo.setStandardOutputFile(arquivo);
    bool acabou = false;
    QEventLoop espera;
    connect(&processo, &QProcess::finished, &espera, [&] {
        acabou = true;
        espera.quit();
    });
    connect(&processo, &QProcess::errorOccurred, &espera, [&](QProcess::ProcessError erro) {
        if (erro == QProcess::FailedToStart) {
            acabou = true;
            espera.quit();
        }
    });
    if (pronto) {
        processo.start();
        if (!acabou)
            espera.exec();
    }

    delete andamento;
    m_emAndamento = false;
    if (!pronto || processo.error() == QProcess::FailedToStart) {
        Dialogs::error(QStringLiteral("Erro ao iniciar o processo de backup."));
        return;
    }
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        Dialogs::error(QStringLiteral("Erro ao executar a cópia de segurança: ") +
                       QString::fromLocal8Bit(processo.readAllStandardError()).trimmed());
}
