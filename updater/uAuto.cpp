/*
 * Downloads the newest signed program on a worker thread, then compares the version markers of the
 * installed and the downloaded files and replaces the installed program only when the download is
 * newer. btnAtualizarClick collects what the worker needs on the GUI thread and starts the task.
 * The task reports back only through queued calls to baixando, erroStatus, erroExcecao or
 * concluirDownload, and each of these does nothing once the window has closed. CopiarArquivo
 * checks the signature again on the file on disk, waits for the running program's instance lock
 * and then hands the bytes to Instalador. closeEvent sets the shared cancel flag and starts the
 * program once through m_iniciar.
 */
#include "uAuto.h"
#include "ui_uAuto.h"

#include "AppPaths.h"
#include "Assinatura.h"
#include "Configuracao.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Instalador.h"
#include "Lancador.h"
#include "ParametrosConexao.h"
#include "Trabalhadores.h"
#include "Versao.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>

// Points to the first window constructed and is cleared when that window is destroyed.
TfrmAutoAtualizar *frmAutoAtualizar = nullptr;

namespace {

// Write block size for gravar: 1024 * 1024 = 1,048,576 bytes.
constexpr qsizetype kBloco = 1024 * 1024;
const QString kPrograma = QStringLiteral("PRIVANTO");
const QString kPastaDownload = QStringLiteral("ATUALIZAR");

// The address of the newest PRIVANTO: its own setting, else the download
// server's "/arquivos/PRIVANTO".
QString enderecoAtualizacao()
{
    // A non-blank update-address setting wins outright; otherwise the address is built from the
    // download base.
    const QString url = Configuracao::valor(Configuracao::UrlAtualizacao).trimmed();
    if (!url.isEmpty())
        return url;
    QString base = Configuracao::valor(Configuracao::UrlDownload).trimmed();
    // With neither setting filled in, the URL field starts empty.
    if (base.isEmpty())
        return {};
    // Every trailing slash is removed, so a base of "srv//" becomes "srv/arquivos/" followed by
    // kPrograma.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/arquivos/") + kPrograma;
}

// Writes the bytes in blocks of 1 MiB; the file appears whole or not at all.
bool gravar(const QString &caminho, const QByteArray &dados, QString *erro)
{
    // QSaveFile writes to a temporary file and renames it only on commit; returning before commit
    // discards the temporary, so an earlier file at caminho is left untouched.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) {
        *erro = f.errorString();
        return false;
    }
    // A 2.5 MiB body is written as blocks of 1, 1 and 0.5 MiB; an empty body skips the loop and
    // commits an empty file.
    for (qsizetype feito = 0; feito < dados.size(); feito += kBloco) {
        const qsizetype n = std::min(kBloco, dados.size() - feito);
        if (f.write(dados.constData() + feito, n) != n) {
            *erro = f.errorString();
            return false;
        }
    }
    if (!f.commit()) {
        *erro = f.errorString();
        return false;
    }
    return true;
}

} // namespace

// An empty pastaPrograma means the updater's own folder; cleanPath drops any trailing separator,
// so appending '/' and a name gives exactly one separator.
TfrmAutoAtualizar::TfrmAutoAtualizar(const QString &pastaPrograma, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmAutoAtualizar>()),
      m_pasta(
          QDir::cleanPath(pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma)),
      // Under the launcher PRIVANTO is started again by the launcher, on its database server.
      m_iniciar([](const QString &programa) {
          // The launcher is asked first; the program is started detached only when pedirReinicio
          // returns false.
          return Lancador::pedirReinicio() || QProcess::startDetached(programa, {});
      }),
      m_opcoes(OpcoesDownload::daConfiguracao())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Fixed size, at least 480 pixels wide, with the height taken from the layout.
    setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
    if (!frmAutoAtualizar)
        frmAutoAtualizar = this;
    Dialogs::setParentWidget(this);

    ui->lblStatus->setWordWrap(true);
    ui->lblContato1->setText(QStringLiteral("Atualização do programa a partir do servidor de download"));
    ui->lblContato2->setText(QStringLiteral("configurado para esta instalação."));
    ui->lblContato3->setText(QStringLiteral("Suporte: ") + Configuracao::valor(Configuracao::EmailSuporte));
    ui->edtURL->setText(enderecoAtualizacao());

    FDGestor = new Connection(QStringLiteral("FDGestor-atualizador"), this);
    qryVER = new Dataset(FDGestor, this);
    // This query reads the published version once, in FormShow.
    qryVER->setSql(QStringLiteral("SELECT * FROM versao"));

    connect(ui->btnAtualizar, &QPushButton::clicked, this, &TfrmAutoAtualizar::btnAtualizarClick);
    connect(ui->btnSair, &QPushButton::clicked, this, &TfrmAutoAtualizar::btnSairClick);
}

TfrmAutoAtualizar::~TfrmAutoAtualizar()
{
    // A download still running is abandoned.
    if (m_cancelar)
        m_cancelar->store(true);
    // The cancel flag set above lets the worker end early; waiting here keeps the task from
    // posting to a destroyed window.
    m_tarefa.waitForFinished();
    if (frmAutoAtualizar == this)
        frmAutoAtualizar = nullptr;
    Dialogs::setParentWidget(nullptr);
}

void TfrmAutoAtualizar::setIniciarPrograma(std::function<bool(const QString &)> iniciar)
{
    m_iniciar = std::move(iniciar);
}

QString TfrmAutoAtualizar::programaInstalado() const
{
    return m_pasta + QLatin1Char('/') + kPrograma;
}

QString TfrmAutoAtualizar::programaBaixado() const
{
    // The download lands in the ATUALIZAR subfolder under the program's name, and its signature is
    // written beside it with a ".sig" suffix.
    return m_pasta + QLatin1Char('/') + kPastaDownload + QLatin1Char('/') + kPrograma;
}

void TfrmAutoAtualizar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // FormShow runs only on the first show, not each time the window is shown again.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TfrmAutoAtualizar::AbrirBancoGestor()
{
    return FDGestor->open(ParametrosConexao::central());
}

void TfrmAutoAtualizar::FormShow()
{
    // A central server out of reach leaves the published version unknown; the
    // download does not depend on it.
    ui->lblAtual->setText(GetFileVersion(programaInstalado()));
    // lblDisp shows the first row's versao field, is left empty when the table has no rows, and
    // shows "indisponível" when the connection or the query fails.
    if (AbrirBancoGestor() && qryVER->open()) {
        ui->lblDisp->setText(qryVER->isEmpty() ? QString()
                                               : qryVER->fieldByName(QStringLiteral("versao")).asString());
        qryVER->close();
    } else {
        ui->lblDisp->setText(QStringLiteral("indisponível"));
    }
}

void TfrmAutoAtualizar::btnAtualizarClick()
{
    ui->btnAtualizar->setEnabled(false);
    ui->btnSair->setEnabled(false);
    ui->lblStatus->setText(QStringLiteral("Conectando..."));
    ui->pbProgresso->setValue(30);
    // The download folder is created before gravar writes into it.
    QDir().mkpath(m_pasta + QLatin1Char('/') + kPastaDownload);

    // What the task needs is read here: settings are not read on a worker.
    const QString url = ui->edtURL->text();
    const QString chave = Configuracao::valor(Configuracao::ChavePublicaAtualizacao);
    const QString alvo = programaBaixado();
    const OpcoesDownload opcoes = m_opcoes;
    // A new flag is made for each download; the task holds its own shared copy, independent of
    // m_cancelar.
    m_cancelar = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<std::atomic_bool> cancelar = m_cancelar;
    m_tarefa = Trabalhadores::geral().executar([this, url, chave, alvo, opcoes, cancelar] {
        // The worker touches the window only through queued invocations, which run later on the
        // GUI thread.
        QMetaObject::invokeMethod(this, &TfrmAutoAtualizar::baixando, Qt::QueuedConnection);
        const ResultadoDownload r = Download::baixarAssinado(url, chave, opcoes, cancelar.get());
        // A cancelled download reports nothing.
        if (r.erro == ResultadoDownload::Erro::Cancelado)
            return;
        if (r.erro == ResultadoDownload::Erro::Http) {
            const QString texto = r.textoStatus;
            QMetaObject::invokeMethod(
                this, [this, texto] { erroStatus(texto); }, Qt::QueuedConnection);
            return;
        }
        // erro starts as the download's own error text, and a failing gravar replaces it; the body
        // is written before the signature.
        QString erro = r.textoErro;
        // The download and its signature are kept together in the download folder.
        if (r.ok() && gravar(alvo, r.corpo, &erro) &&
            gravar(alvo + QStringLiteral(".sig"), r.assinatura, &erro)) {
            QMetaObject::invokeMethod(this, &TfrmAutoAtualizar::concluirDownload, Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(
            this, [this, erro] { erroExcecao(erro); }, Qt::QueuedConnection);
    });
}

void TfrmAutoAtualizar::baixando()
{
    if (m_reiniciado)
        return; // the window has closed: the download is abandoned
    ui->lblStatus->setText(QStringLiteral("Baixando..."));
    ui->pbProgresso->setValue(60);
}

void TfrmAutoAtualizar::erroStatus(const QString &textoStatus)
{
    if (m_reiniciado)
        return; // the window has closed: the download is abandoned
    ui->lblStatus->setText(QStringLiteral("Erro ao baixar o arquivo: ") + textoStatus);
}

void TfrmAutoAtualizar::erroExcecao(const QString &texto)
{
    if (m_reiniciado)
        return; // the window has closed: the download is abandoned
    ui->lblStatus->setText(QStringLiteral("Exceção: ") + texto);
}

void TfrmAutoAtualizar::concluirDownload()
{
    if (m_reiniciado)
        return; // the window has closed: the download is abandoned
    ui->lblStatus->setText(QStringLiteral("Download concluído."));
    ui->pbProgresso->setValue(100);
    const QString instalada = GetFileVersion(programaInstalado());
    const QString baixada = GetFileVersion(programaBaixado());
    ui->lblAtual->setText(instalada);
    ui->lblDisp->setText(baixada);
    // If either marker is missing, the user is warned and the window stays open with no restart.
    if (instalada.isEmpty() || baixada.isEmpty()) {
        Dialogs::warning(QStringLiteral("Não foi possível obter a versão de um dos arquivos."));
        return;
    }
    // Only a strictly newer download is installed; an equal or older one just reports that the
    // program is up to date.
    if (CompareVersions(instalada, baixada) == -1)
        CopiarArquivo(programaBaixado(), programaInstalado());
    else
        Dialogs::information(QStringLiteral("Você está atualizado."));
    // Closing after either outcome restarts the program through closeEvent.
    close();
}

void TfrmAutoAtualizar::btnSairClick()
{
    Dialogs::information(QStringLiteral("Download Cancelado."));
    // Closing here also restarts the program, through closeEvent.
    close();
}

void TfrmAutoAtualizar::closeEvent(QCloseEvent *event)
{
    // Every end of the window starts PRIVANTO again, once.
    if (!m_reiniciado) {
        // The flag is set before the dialog, so results arriving while it is open are ignored and
        // a second close does nothing.
        m_reiniciado = true;
        if (m_cancelar)
            m_cancelar->store(true);
        Dialogs::information(QStringLiteral("Atenção\rO PRIVANTO AMPLIVERSO será reiniciado"));
        // The program is started whether or not it was replaced.
        m_iniciar(programaInstalado());
    }
    event->accept();
}

int TfrmAutoAtualizar::CompareVersions(const QString &a, const QString &b)
{
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::min(pa.size(), pb.size()); ++i) {
        const qlonglong na = pa.at(i).trimmed().toLongLong();
        const qlonglong nb = pb.at(i).trimmed().toLongLong();
        if (nb < na)
            return 1;
        if (na < nb)
            return -1;
    }
    if (pb.size() < pa.size())
        return 1;
    if (pa.size() < pb.size())
        return -1;
    return 0;
}

QString TfrmAutoAtualizar::GetFileVersion(const QString &caminho)
{
    return Versao::doArquivo(caminho);
}

void TfrmAutoAtualizar::CopiarArquivo(const QString &origem, const QString &destino)
{
    if (!QFileInfo::exists(origem)) {
        Dialogs::error(QStringLiteral("Arquivo de atualização não encontrado: ") + origem);
        return;
    }
    // If the user declines to overwrite, the method returns with no message.
    if (QFileInfo::exists(destino) &&
        !Dialogs::question(QStringLiteral("O arquivo de destino já existe. Deseja sobrescrevê-lo?")))
        return;

    // The file is checked again as it is now, not as it was downloaded.
    QFile arquivo(origem);
    QFile assinatura(origem + QStringLiteral(".sig"));
    if (!arquivo.open(QIODevice::ReadOnly)) {
        Dialogs::error(QStringLiteral("Erro ao copiar o arquivo: ") + arquivo.errorString());
        return;
    }
    const QByteArray dados = arquivo.readAll();
    const QByteArray textoAssinatura =
        assinatura.open(QIODevice::ReadOnly) ? assinatura.read(4096) : QByteArray();
    QString erro;
    if (!Assinatura::verificar(dados, textoAssinatura,
                               Configuracao::valor(Configuracao::ChavePublicaAtualizacao), &erro)) {
        Dialogs::error(QStringLiteral("Erro ao copiar o arquivo: ") + erro);
        return;
    }

    // PRIVANTO holds its lock while it runs: the program is replaced only after it ended,
    // and cannot start again until the new one is in place.
    QLockFile trava(AppPaths::instanceLockFile());
    // A stale time of 0 keeps the lock from ever being treated as stale because of its age.
    trava.setStaleLockTime(0);
    if (!trava.tryLock(0)) {
        ui->lblStatus->setText(QStringLiteral("Aguardando o encerramento do PRIVANTO..."));
        // Polls every 50 ms until m_esperaMs runs out, handling events other than user input so
        // the status text is painted.
        QDeadlineTimer prazo(m_esperaMs);
        while (!trava.tryLock(0) && !prazo.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
            QThread::msleep(50);
        }
    }
    // If the wait runs out, the installed program is left as it is.
    if (!trava.isLocked()) {
        Dialogs::error(QStringLiteral("Erro ao copiar o arquivo: ") +
                       QStringLiteral("o PRIVANTO ainda está em execução; feche-o e tente novamente."));
        return;
    }
    // The lock is held until this method returns, covering the whole replacement; Instalador keeps
    // the previous program as its backup copy.
    if (!Instalador::substituirPrograma(destino, dados, &erro)) {
        Dialogs::error(QStringLiteral("Erro ao copiar o arquivo: ") + erro);
        return;
    }
    Dialogs::information(QStringLiteral("Arquivo copiado com sucesso: ") + destino);
}
