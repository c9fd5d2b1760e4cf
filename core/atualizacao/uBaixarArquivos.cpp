/*
 * Checks at startup for the companion files, in order the database client, the dump tool and the
 * updater, and runs a modal download window for each one that is missing. In the window, the
 * download button walks passo through fixed steps that move the progress bar, log each phase and
 * record a missing tool in m_falhou. The last step reads the settings on the window's thread and
 * hands the signed download to a worker through m_tarefa. aoBaixar installs the result as the
 * updater, and terminar either accepts or keeps the window open for another try. The cancel flag
 * is shared with the worker and set when the user leaves or the window is destroyed.
 */
#include "uBaixarArquivos.h"
#include "ui_uBaixarArquivos.h"

#include "AppPaths.h"
#include "Configuracao.h"
#include "Dialogs.h"
#include "Instalador.h"
#include "MenuLateral.h"
#include "Trabalhadores.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QString &pastaEscolhida()
{
    // A function-local static holds one folder shared by every helper here; empty stands for the
    // program's own folder.
    static QString pasta;
    return pasta;
}

QString pastaPrograma()
{
    return pastaEscolhida().isEmpty() ? QCoreApplication::applicationDirPath() : pastaEscolhida();
}

QString caminhoAtualizador()
{
    return pastaPrograma() + QLatin1Char('/') + QLatin1String(kArquivoAtualizador);
}

// A system tool: the names it may have and the Debian package that brings it.
struct Ferramenta
{
    QStringList nomes;
    const char *pacote;
};

// Each tool counts as present under either of its two names.
const Ferramenta kCliente{{QStringLiteral("mariadb"), QStringLiteral("mysql")}, "mariadb-client"};
const Ferramenta kDump{{QStringLiteral("mariadb-dump"), QStringLiteral("mysqldump")}, "mariadb-client"};

bool temFerramenta(const Ferramenta &f)
{
    return !AppPaths::findTool(f.nomes, pastaPrograma()).isEmpty();
}

QString faltaFerramenta(const Ferramenta &f)
{
    return QStringLiteral(
               "o programa %1 não foi encontrado ao lado do PRIVANTO nem no PATH; ele não pode ser "
               "baixado: instale o pacote Debian %2.")
        .arg(f.nomes.join(QStringLiteral(" / ")), QString::fromLatin1(f.pacote));
}

bool temAtualizador()
{
    const QFileInfo f(caminhoAtualizador());
    // A file that is not executable counts as missing and brings up the window.
    return f.isFile() && f.isExecutable();
}

// "<download server>/arquivos/<name>"
QString enderecoArquivo(const QString &nome)
{
    QString base = Configuracao::valor(Configuracao::UrlDownload).trimmed();
    // An empty server setting gives an empty address, which the worker reports as a configuration
    // error without any transfer.
    if (base.isEmpty())
        return {};
    // Every trailing slash is removed, so a base ending in "//" still has exactly one slash before
    // "arquivos".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/arquivos/") + nome;
}

} // namespace

void setPastaProgramaComplementos(const QString &pasta)
{
    // An empty text makes pastaPrograma return the application's folder again.
    pastaEscolhida() = pasta;
}

TfrmBaixarArquivos::TfrmBaixarArquivos(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmBaixarArquivos>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(485, 278);

    ui->lblContato1->setText(QStringLiteral("Arquivos complementares do PRIVANTO"));
    ui->lblContato2->setText(QStringLiteral("obtidos do servidor de download desta instalação."));
    ui->lblContato3->setText(QStringLiteral("Suporte: ") + Configuracao::valor(Configuracao::EmailSuporte));

    m_tarefa = new QFutureWatcher<ResultadoDownload>(this);
    connect(m_tarefa, &QFutureWatcher<ResultadoDownload>::finished, this, &TfrmBaixarArquivos::aoBaixar);
    connect(ui->spbDownload, &QPushButton::clicked, this, &TfrmBaixarArquivos::spbDownloadClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmBaixarArquivos::spbCancelarClick);
}

TfrmBaixarArquivos::~TfrmBaixarArquivos()
{
    // The worker is told to stop and aoBaixar is disconnected so that it cannot run on a window
    // being destroyed. The wait then keeps the worker from outliving the dialog; the worker holds
    // its own copy of the flag.
    if (m_cancelar)
        m_cancelar->store(true);
    m_tarefa->disconnect(this);
    m_tarefa->waitForFinished();
}

void TfrmBaixarArquivos::Log(const QString &texto)
{
    ui->memLog->append(texto);
    // append starts a new paragraph; moving to the end and merging the format centres that last
    // paragraph only.
    QTextCursor cursor = ui->memLog->textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignCenter);
    cursor.mergeBlockFormat(centro);
}

void TfrmBaixarArquivos::spbDownloadClick()
{
    // A second click during a transfer does nothing, in addition to the disabled button.
    if (m_tarefa->isRunning())
        return;
    ui->spbDownload->setEnabled(false);
    // Cleared so a failure from an earlier run cannot fail a retry.
    m_falhou = false;
    passo(1);
}

// The steps in order; the system's libraries (database client, TLS) come with
// the program's packages and count as done.
void TfrmBaixarArquivos::passo(int indice)
{
    switch (indice) {
    case 1:
        ui->pbDownload->setValue(20);
        Log(QStringLiteral("Conectando..."));
        Log(QStringLiteral("Iniciando download..."));
        return passo(2);
    case 2:
        ui->pbDownload->setValue(40);
        Log(QStringLiteral("Fase 1..."));
        return passo(3);
    case 3:
        ui->pbDownload->setValue(60);
        Log(QStringLiteral("Fase 2..."));
        return passo(4);
    case 4:
        ui->pbDownload->setValue(80);
        // A missing tool does not stop the steps: the updater is still fetched in step 6, and the
        // failure is reported by terminar.
        if (temFerramenta(kCliente)) {
            Log(QStringLiteral("Fase 3..."));
        } else {
            Log(QStringLiteral("Mensagem: ") + faltaFerramenta(kCliente));
            m_falhou = true;
        }
        return passo(5);
    case 5:
        ui->pbDownload->setValue(90);
        if (temFerramenta(kDump)) {
            Log(QStringLiteral("Fase 4..."));
        } else {
            Log(QStringLiteral("Mensagem:: ") + faltaFerramenta(kDump));
            m_falhou = true;
        }
        return passo(6);
    case 6: {
        ui->pbDownload->setValue(100);
        // Settings are read here, on the window's thread; the transfer runs on a worker.
        const QString url = enderecoArquivo(QLatin1String(kArquivoAtualizador));
        const QString chave = Configuracao::valor(Configuracao::ChavePublicaAtualizacao);
        const OpcoesDownload opcoes = OpcoesDownload::daConfiguracao();
        // Each run gets a fresh flag. The lambda captures its own shared pointer, so the flag
        // stays valid after aoBaixar resets m_cancelar.
        m_cancelar = std::make_shared<std::atomic_bool>(false);
        std::shared_ptr<std::atomic_bool> cancelar = m_cancelar;
        m_tarefa->setFuture(Trabalhadores::geral().executar([url, chave, opcoes, cancelar] {
            if (url.isEmpty()) {
                ResultadoDownload r;
                r.erro = ResultadoDownload::Erro::Configuracao;
                r.textoErro = QStringLiteral("O endereço do servidor de download não está configurado.");
                return r;
            }
            return Download::baixarAssinado(url, chave, opcoes, cancelar.get());
        }));
        return;
    }
    default:
        return terminar();
    }
}

void TfrmBaixarArquivos::aoBaixar()
{
    // The result is read on the window's thread, where the installation and the logging also
    // happen.
    const ResultadoDownload r = m_tarefa->result();
    m_cancelar.reset();
    QString erro;
    if (!r.ok())
        erro = r.textoErro;
    else if (!Instalador::substituirPrograma(caminhoAtualizador(), r.corpo, &erro))
        erro = QStringLiteral("O arquivo não pôde ser gravado: ") + erro;
    if (erro.isEmpty()) {
        Log(QStringLiteral("Fase 5..."));
    } else {
        Log(QStringLiteral("Mensagem: ") + erro);
        m_falhou = true;
    }
    terminar();
}

void TfrmBaixarArquivos::terminar()
{
    if (m_falhou) {
        // What did not arrive stays missing: the window stays open to try again or leave.
        Log(QStringLiteral("A configuração não foi concluída."));
        Dialogs::warning(QStringLiteral("A configuração não foi concluída. Veja as mensagens na janela."));
        // Re-enabling the button allows a full new run, tools and download both.
        ui->spbDownload->setEnabled(true);
        return;
    }
    Log(QStringLiteral("Configuração Concluída com Sucesso."));
    Dialogs::information(QStringLiteral("Configuração Concluída com Sucesso."));
    // accept ends exec with m_saiu false, so VerificarArquivos goes on.
    accept();
}

void TfrmBaixarArquivos::spbCancelarClick()
{
    // Declining keeps the window open and any transfer running.
    if (!Dialogs::question(
            QStringLiteral("ATENÇÃO! \rSe a configuração não for concluída o sistema será fechado. "
                           "\rDeseja sair do PRIVANTO?")))
        return;
    // VerificarArquivos reads m_saiu after exec returns.
    m_saiu = true;
    if (m_cancelar)
        m_cancelar->store(true);
    reject();
}

bool VerificarArquivos()
{
    const std::function<bool()> presentes[] = {[] { return temFerramenta(kCliente); },
                                               [] { return temFerramenta(kDump); }, temAtualizador};
    for (const auto &presente : presentes) {
        // Closing the window any other way counts as staying; the loop moves to the next companion
        // without checking this one again. For example, if only the dump tool is missing, exactly
        // one window is shown.
        if (presente())
            continue;
        TfrmBaixarArquivos janela(JanelaPrincipal());
        janela.exec();
        if (janela.saiu()) {
            // With a main window the program is ended through EncerrarPrograma; without one, the
            // event loop is asked to exit with code 0.
            if (JanelaPrincipal())
                EncerrarPrograma();
            else
                QCoreApplication::exit(0);
            return false;
        }
    }
    return true;
}
