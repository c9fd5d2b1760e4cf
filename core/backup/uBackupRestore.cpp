#include "uBackupRestore.h"
#include "JanelaPropria.h"
#include "ParametrosConexao.h"
#include "Servicos.h"
#include "ui_uBackupRestore.h"

#include "AppPaths.h"
#include "Caracteres.h"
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
#include <QFileInfo>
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
#include <QTemporaryFile>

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

const QString kErroCopia = QStringLiteral("Erro ao executar a cópia de segurança: ");

// Whether the dump file ends with the completion line the dump tool writes
// after the last object of the database.
bool dumpConcluido(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 tamanho = f.size();
    if (!f.seek(std::max<qint64>(0, tamanho - 512)))
        return false;
    const QList<QByteArray> linhas = f.readAll().trimmed().split('\n');
    return !linhas.isEmpty() && linhas.last().trimmed().startsWith("-- Dump completed");
}

// What the dump tool wrote to its error output, for the user: its error lines
// without the tool's name in front (its warnings only when nothing else), the
// last few of them.
QString resumoErros(const QByteArray &saidaErro)
{
    QStringList erros, avisos;
    for (const QString &linha : QString::fromLocal8Bit(saidaErro).split(u'\n', Qt::SkipEmptyParts)) {
        QString texto = linha.trimmed();
        for (const QString &prefixo : {QStringLiteral("mariadb-dump: "), QStringLiteral("mysqldump: ")})
            if (texto.startsWith(prefixo))
                texto = texto.mid(prefixo.size()).trimmed();
        if (texto.isEmpty())
            continue;
        if (texto.startsWith(QLatin1String("Warning"), Qt::CaseInsensitive) ||
            texto.startsWith(QLatin1String("Deprecated program name")))
            avisos << texto;
        else
            erros << texto;
    }
    const QStringList &linhas = erros.isEmpty() ? avisos : erros;
    QString resumo = linhas.mid(std::max<qsizetype>(0, linhas.size() - 3)).join(QLatin1Char('\r'));
    if (Caracteres::contar(resumo) > 600)
        resumo = Caracteres::cortar(resumo, 600) + QStringLiteral("...");
    return resumo;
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
                 // The database keeps no trigger by design: the only ones are an
                 // earlier release's counters, left by an account that may not
                 // drop them until one that may takes them away (with their
                 // table) at its login. An account without TRIGGER may not read
                 // them either, and a copy with them needs one that may to restore.
                 << QStringLiteral("--skip-triggers")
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

    // The dump goes to a name of its own first: a copy takes its number, its
    // file name and its row in the list only once the dump completed, so a
    // failed one (the account lacking a privilege, a full disk, the server
    // gone) leaves neither a file nor a row.
    const QDateTime inicio = Clock::now();
    QTemporaryFile parcial(pasta + QStringLiteral("/BKP_PRIVANTO_em_andamento_XXXXXX.parcial"));
    if (const QString falha = executarDump(parcial, destino); !falha.isEmpty()) {
        Dialogs::error(falha);
        return;
    }

    // The number after the copies listed now (another administrator's included).
    if (!qryBKP->isActive())
        FormShow();
    else
        qryBKP->refresh();
    int numero = 1;
    if (qryBKP->isActive() && !qryBKP->isEmpty()) {
        qryBKP->last();
        numero = qryBKP->value(QStringLiteral("ID_BKP")).toInt() + 1;
    }
    const QString nome = NomeBackup(numero);
    const QString arquivo = pasta + QLatin1Char('/') + nome + QStringLiteral(".sql");
    // never over a file already there
    const bool existe = QFile::exists(arquivo);
    if (existe || !parcial.rename(arquivo)) {
        Dialogs::error(kErroCopia +
                       QStringLiteral("não foi possível gravar o arquivo %1 (%2).\rA cópia não foi guardada.")
                           .arg(QDir::toNativeSeparators(arquivo),
                                existe ? QStringLiteral("já existe") : parcial.errorString()));
        return;
    }
    parcial.setAutoRemove(false);

    const bool gravou = qryBKP->isActive() && qryBKP->append() &&
                        qryBKP->setValue(QStringLiteral("DTA_BKP"), inicio) &&
                        qryBKP->setValue(QStringLiteral("NME_BKP"), nome) &&
                        qryBKP->setValue(QStringLiteral("ID_USUARIO"), nID_Usuario) && qryBKP->post() &&
                        qryBKP->applyUpdates();
    if (!gravou) {
        // an unlisted copy is not kept
        const QString motivo = qryBKP->lastError();
        QFile::remove(arquivo);
        if (qryBKP->isEditing())
            qryBKP->cancel();
        qryBKP->cancelUpdates();
        Dialogs::error(kErroCopia +
                       QStringLiteral("a cópia não pôde ser registrada na lista de cópias e foi "
                                      "descartada: ") +
                       motivo);
        return;
    }
    qryBKP->commitUpdates();
    qryBKP->refresh();
    Servicos::conexao()->commit();
}

QString TfrmBackupRestore::executarDump(QTemporaryFile &saida, const DestinoDump &destino)
{
    const ComandoDump comando = MontarComandoDump(destino);
    if (comando.programa.isEmpty())
        return QStringLiteral("Erro ao iniciar o processo de backup.");
    // The dump holds the whole organisation's personal data: readable by its
    // owner only (a temporary file is made so).
    if (!saida.open())
        return kErroCopia + QStringLiteral("não foi possível criar o arquivo da cópia na pasta %1 (%2).")
                                .arg(QDir::toNativeSeparators(QFileInfo(saida.fileTemplate()).path()),
                                     saida.errorString());
    saida.close();

    m_emAndamento = true;
    QWidget *andamento = janelaAndamento(this);
    andamento->show();

    QProcess processo;
    processo.setProgram(comando.programa);
    processo.setArguments(comando.argumentos);
    processo.setProcessEnvironment(comando.ambiente);
    processo.setStandardOutputFile(saida.fileName());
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
    processo.start();
    if (!acabou)
        espera.exec();

    delete andamento;
    m_emAndamento = false;
    if (processo.error() == QProcess::FailedToStart)
        return QStringLiteral("Erro ao iniciar o processo de backup.");
    const QString relato = resumoErros(processo.readAllStandardError());
    QString motivo;
    if (processo.exitStatus() != QProcess::NormalExit)
        motivo = QStringLiteral("o programa de cópia foi interrompido");
    else if (processo.exitCode() != 0)
        motivo = QStringLiteral("o programa de cópia terminou com erro (código %1)").arg(processo.exitCode());
    // A dump that ran to its end says so on its last line; a file without it
    // was cut short, whatever the exit status said.
    else if (!dumpConcluido(saida.fileName()))
        motivo = QStringLiteral("o arquivo gerado está incompleto");
    if (motivo.isEmpty())
        return {};
    return kErroCopia + (relato.isEmpty() ? motivo : motivo + QStringLiteral(": ") + relato) +
           QStringLiteral("\rA cópia não foi concluída e não foi guardada.");
}
