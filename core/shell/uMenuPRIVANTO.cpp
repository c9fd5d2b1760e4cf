/*
 * Builds and runs the main window: a side menu of entries taken from the Modulos tables, a login
 * panel, and a footer, all around one grid cell. The constructor creates the organisation
 * connection fdConn and the central connection FDGestor, hands the session datasets to Sessao,
 * lays out the screen and opens fdConn. The first show checks the files, the version and the
 * single-instance lock, then resets the login panel and docks forms into the cell. Entries open
 * forms through abrirForm, and level and rights grey them. Closing asks first, then clears the
 * central mark, logs the exit and closes both connections.
 */
#include "uMenuPRIVANTO.h"

#include "AppPaths.h"
#include "ConfigOrganizacao.h"
#include "Configuracao.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "DigitacaoMascara.h"
#include "GuardaDigitado.h"
#include "Imagens.h"
#include "Janelas.h"
#include "Lancador.h"
#include "MenuLateral.h"
#include "Modulos.h"
#include "ParametrosConexao.h"
#include "Servicos.h"
#include "Sessao.h"
#include "Versao.h"
#include "uBaixarArquivos.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"
#include "ucaptchaText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMenuPRIVANTO *frmMenuPRIVANTO = nullptr;

namespace {

// Starts the updater on its own; a launcher that started PRIVANTO learns of it
// and waits for it (Lancador).
bool iniciarAtualizadorDestacado(const QString &programa)
{
    // startDetached fails when the program cannot be started, and in that case Lancador is never
    // told of a pid.
    qint64 pid = 0;
    if (!QProcess::startDetached(programa, {}, {}, &pid))
        return false;
    Lancador::atualizadorIniciado(pid);
    return true;
}

std::function<bool(const QString &)> &iniciarAtualizador()
{
    // A replaceable starter that setIniciarAtualizador swaps. One starter exists per process.
    static std::function<bool(const QString &)> f = &iniciarAtualizadorDestacado;
    return f;
}

std::function<QString()> &fonteVersao()
{
    // The version source GetAppVersion reads, swapped through setFonteVersao.
    static std::function<QString()> f = [] { return Versao::doPrograma(); };
    return f;
}

QLabel *rotulo(const QString &texto, QWidget *parent, const QString &nome = {})
{
    auto *l = new QLabel(texto, parent);
    // The object name is set only when one is given, so unnamed labels cannot be found by
    // findChild.
    if (!nome.isEmpty())
        l->setObjectName(nome);
    return l;
}

} // namespace

// ---------------------------------------------------------------- EntradaMenu

EntradaMenu::EntradaMenu(const QString &objectName, const QString &caption, QWidget *parent,
                         const QString &corNormal, const QString &corHover)
    : QFrame(parent), m_label(new QLabel(caption, this)), m_normal(corNormal), m_hover(corHover)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(34);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(14, 4, 8, 4);
    l->addWidget(m_label);
    m_label->setWordWrap(true);
    setAutoFillBackground(true);
    // Painting at the end applies the normal background before the first show.
    pinta(m_normal);
}

QString EntradaMenu::caption() const
{
    return m_label->text();
}

void EntradaMenu::setCorTexto(const QString &cor)
{
    m_corTexto = cor;
    pinta(m_normal);
}

void EntradaMenu::pinta(const QString &cor)
{
    // A disabled entry's text is always #C0C0C0, whatever m_corTexto holds. The background drawn
    // is also kept in the corAtual property.
    const QString texto = isEnabled() ? m_corTexto : QStringLiteral("#C0C0C0");
    setStyleSheet(QStringLiteral("EntradaMenu { background: %1; } QLabel { color: %2; }").arg(cor, texto));
    setProperty("corAtual", cor);
}

void EntradaMenu::mousePressEvent(QMouseEvent *event)
{
    // Only a left click on an enabled entry emits clicked. The base handler runs in every case.
    if (event->button() == Qt::LeftButton && isEnabled())
        emit clicked();
    QFrame::mousePressEvent(event);
}

void EntradaMenu::enterEvent(QEnterEvent *event)
{
    // A disabled entry does not light up on hover, but leaving always repaints the normal colour.
    if (isEnabled())
        pinta(m_hover);
    QFrame::enterEvent(event);
}

void EntradaMenu::leaveEvent(QEvent *event)
{
    pinta(m_normal);
    QFrame::leaveEvent(event);
}

void EntradaMenu::changeEvent(QEvent *event)
{
    // Enabling or disabling repaints, so the text switches between its own colour and grey.
    if (event->type() == QEvent::EnabledChange)
        pinta(m_normal);
    QFrame::changeEvent(event);
}

QString rotuloBanco(const Connection &conexao, const QString &banco)
{
    // Names the server only when TCP is used with a list of more than one server and the
    // connection is open. Only then does the label tell which server answered. A trailing space is
    // always appended.
    QString texto = QStringLiteral("BD: ") + banco;
    const ConnectionParams &p = conexao.params();
    if (p.socket.isEmpty() && serverList(p.host, p.port).size() > 1 && conexao.isOpen())
        texto += QStringLiteral(" em ") + conexao.server();
    return texto + QLatin1Char(' ');
}

// ---------------------------------------------------------------- the main window

QStringList TfrmMenuPRIVANTO::formsDocados()
{
    return Modulos::formsDocados();
}

void TfrmMenuPRIVANTO::setIniciarAtualizador(std::function<bool(const QString &)> iniciar)
{
    // An empty function restores the detached start, so a replacement can be undone by passing {}.
    iniciarAtualizador() = iniciar ? std::move(iniciar) : &iniciarAtualizadorDestacado;
}

void TfrmMenuPRIVANTO::spbAtualizarClick()
{
    // the update ends the program: typed input not saved is asked about first
    if (!GuardaDigitado::podeEncerrar())
        return;
    if (!ConfirmarCaptcha(QStringLiteral("Você está solicitando a Atualização do"),
                          QStringLiteral("SISTEMA PRIVANTO"),
                          QStringLiteral("DIGITE O CAPTCHA e CONFIRME A ATUALIZAÇÃO")))
        return;
    // The updater lies beside the program; whether it starts or not, the program ends.
    iniciarAtualizador()(QCoreApplication::applicationDirPath() + QStringLiteral("/PRIVANTO_UPDATE"));
    // EncerrarPrograma skips the exit question. It clears the central mark, commits both
    // connections and leaves the event loop.
    EncerrarPrograma();
}

void TfrmMenuPRIVANTO::setFonteVersao(std::function<QString()> fonte)
{
    // An empty function brings back Versao::doPrograma.
    fonteVersao() = fonte ? std::move(fonte) : [] { return Versao::doPrograma(); };
}

TfrmMenuPRIVANTO::TfrmMenuPRIVANTO(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuPRIVANTO"));
    // Registering here, before any other form exists, puts the main window first in
    // Formularios::nomes.
    m_instancia.registrar(frmMenuPRIVANTO, this);
    Formularios::registrar(QStringLiteral("frmMenuPRIVANTO"), this);
    Dialogs::setParentWidget(this);
    InstalaDigitacaoMascara();

    // Both connections are children of the window and are deleted with it. Servicos hands them to
    // the other units.
    fdConn = new Connection(QStringLiteral("fdConn"), this);
    FDGestor = new Connection(QStringLiteral("FDGestor"), this);
    Servicos::definirConexoes(fdConn, FDGestor);
    // Builds one after-connect hook per connection, labelled with the module name for its error
    // box. The hook sets both session timeouts to 28800 seconds, which is eight hours. On the
    // first failure it reports the error and skips the second statement, but it still returns
    // true, so the connection is kept.
    auto timeouts = [](const QString &modulo) {
        return [modulo](Connection &c) {
            for (const char *s :
                 {"SET SESSION wait_timeout = 28800", "SET SESSION interactive_timeout = 28800"}) {
                if (!c.execRaw(QString::fromLatin1(s))) {
                    Dialogs::error(QStringLiteral("Erro ao configurar timeout no módulo %1: ").arg(modulo) +
                                   c.lastError());
                    break;
                }
            }
            return true; // the connection stays open
        };
    };
    fdConn->setAfterConnectHook(timeouts(QStringLiteral("SISTEMA")));
    FDGestor->setAfterConnectHook(timeouts(QStringLiteral("GESTOR")));

    // qryVER, qryCLIENTE, qrySMTP, qryUSUCLI and qryHC read the central database; qryConfig and
    // qryUsuario read the organisation's.
    qryVER = new Dataset(FDGestor, this);
    qryVER->setSql(QStringLiteral("SELECT * FROM versao"));
    qryConfig = new Dataset(fdConn, this);
    qryConfig->setSql(QStringLiteral("SELECT * FROM configwmq"));
    qryConfig->setUpdateTable(QStringLiteral("configwmq"), QStringLiteral("ID_LICENCIADO"));
    qryCLIENTE = new Dataset(FDGestor, this);
    qrySMTP = new Dataset(FDGestor, this);
    qryUSUCLI = new Dataset(FDGestor, this);
    // Cached updates on usuario, keyed by ID_USUARIO, let the login post and apply its logged-in
    // mark as one change.
    qryUSUCLI->setUpdateTable(QStringLiteral("usuario"), QStringLiteral("ID_USUARIO"));
    qryUSUCLI->setCachedUpdates(true);
    qryUsuario = new Dataset(fdConn, this);
    qryHC = new Dataset(FDGestor, this);
    Sessao::definirLinha(Sessao::Login, qryUSUCLI);
    Sessao::definirLinha(Sessao::Usuario, qryUsuario);
    Sessao::definirLinha(Sessao::Organizacao, qryCLIENTE);
    Sessao::definirLinha(Sessao::ContaEmail, qrySMTP);
    Sessao::definirLinha(Sessao::Atendimentos, qryHC);
    ConfigOrganizacao::definir(qryConfig);
    // No central mark is held until a login sets it.
    Sessao::definirMarcaCentral(false);

    // The layout must exist before the connects below, because their handlers write to lblServer
    // and imgAtivo.
    montaTela();
    // A lost connection opened again may be on another server of the list.
    connect(fdConn, &Connection::opened, this, [this] {
        // The label is rewritten only after a successful start. After a failed one it keeps
        // "SERVIDOR:".
        if (m_conectado)
            lblServer->setText(rotuloBanco(*fdConn, cBANCO));
        MostrarEstadoConexao();
    });
    connect(fdConn, &Connection::closed, this, &TfrmMenuPRIVANTO::MostrarEstadoConexao);
    // A connection found gone by a statement, and not opened again, says so by
    // no signal of its own: the dot looks at the connection's state (no
    // statement is sent) every second, modal boxes included.
    auto *vigia = new QTimer(this);
    // The timer fires every 1000 ms. MostrarEstadoConexao returns early when nothing changed.
    vigia->setInterval(1000);
    connect(vigia, &QTimer::timeout, this, &TfrmMenuPRIVANTO::MostrarEstadoConexao);
    vigia->start();
    // The strip shows the names of the session.
    Sessao::mostrarAgente({}, {});
    connect(&Sessao::instancia(), &Sessao::nomesMudaram, this, [this] {
        lblAgente->setText(Sessao::rotuloAgente());
        lblDPO->setText(Sessao::rotuloDPO());
    });
    // FormCreate runs last because it writes to lblServer and imgAtivo, which montaTela created.
    FormCreate();
}

TfrmMenuPRIVANTO::~TfrmMenuPRIVANTO()
{
    // Shared session state is cleared only while this window's qryUSUCLI still holds the Login
    // row. If another window has taken that row, its rows are left alone.
    if (Sessao::linha(Sessao::Login) == qryUSUCLI) {
        for (int l = 0; l < Sessao::NumeroLinhas; ++l)
            Sessao::definirLinha(Sessao::Linha(l), nullptr);
        ConfigOrganizacao::definir(nullptr);
        Sessao::mostrarAgente({}, {});
    }
    Formularios::remover(QStringLiteral("frmMenuPRIVANTO"));
    Dialogs::setParentWidget(nullptr);
}

void TfrmMenuPRIVANTO::FormCreate()
{
    // If either the settings check or the open fails, m_conectado stays false. That keeps the
    // connection dot hidden for the whole run.
    cBANCO = Configuracao::valor(Configuracao::DbBanco);
    // A server list that names no server is never taken for the client
    // library's local default: the setting is named.
    if (const QString erro = ParametrosConexao::erroConfiguracao(); !erro.isEmpty()) {
        Dialogs::error(erro);
        m_conectado = false;
        return;
    }
    if (!fdConn->open(ParametrosConexao::organizacao(cBANCO))) {
        Dialogs::error(QStringLiteral("Erro: Não foi possivel estabelecer conexão com o SERVIDOR. "
                                      "\rVerifique a sua Conexão com a Rede ou Internet"));
        m_conectado = false;
        return;
    }
    m_conectado = true;
    lblServer->setText(rotuloBanco(*fdConn, cBANCO));
    MostrarEstadoConexao();
    // The repository form gets the connection only when it exists.
    if (frmRepositorio)
        frmRepositorio->setConnection(fdConn);
}

bool TfrmMenuPRIVANTO::AbrirBancoGestor()
{
    // The credentials label turns red here. It turns black "Credenciais verificadas" only after a
    // login opens the organisation account.
    pnlCredencial->setStyleSheet(QStringLiteral("color: red;"));
    pnlCredencial->setText(QStringLiteral("Verificando Credenciais"));
    if (!FDGestor->open(ParametrosConexao::central())) {
        pnlCredencial->setText(QStringLiteral("Sem Conexão"));
        return false;
    }
    return true;
}

QString TfrmMenuPRIVANTO::GetAppVersion() const
{
    // Four parts of 16 bits each, as an executable's version is written.
    const QStringList partes = fonteVersao()().split(QLatin1Char('.'));
    QList<uint> numeros;
    for (const QString &p : partes) {
        bool ok = false;
        const uint n = p.toUInt(&ok);
        if (!ok || n > 0xFFFF)
            break;
        numeros << n;
    }
    // Both counts are needed: five valid parts would also fill numeros with five.
    if (partes.size() != 4 || numeros.size() != 4)
        return QStringLiteral("A versão do sistema não pode ser identificaca");
    return QStringLiteral("%1.%2.%3.%4").arg(numeros[0]).arg(numeros[1]).arg(numeros[2]).arg(numeros[3]);
}

void TfrmMenuPRIVANTO::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // FormShow runs on the first show only. Later shows, after hiding or restoring, do not repeat
    // it.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmMenuPRIVANTO::FormShow()
{
    cFORMMGI = QStringLiteral("0");
    if (!VerificarArquivos())
        return; // the user left PRIVANTO from the download window
    // The result is not checked here. If the central database is unreachable, qryVER fails to open
    // and its error is shown.
    AbrirBancoGestor();
    setWindowTitle(
        QStringLiteral("PRIVANTO (R) - SISTEMA AUXILIAR PARA PROGRAMAS DE ADEQUAÇÃO E SUSTENÇÃO À LGPD - V") +
        GetAppVersion());

    // Version check. A failure (no central connection) is reported, and the
    // window still reaches its safe state below.
    pnlAtualizar->setVisible(false);
    if (qryVER->open()) {
        // The two versions are compared as text, so any difference shows the update panel, older
        // or newer.
        if (qryVER->fieldByName(QStringLiteral("versao")).asString() != GetAppVersion())
            pnlAtualizar->setVisible(true);
        qryVER->close();
    } else {
        Dialogs::error(qryVER->lastError());
    }

    // Single instance: a lock in the runtime folder.
    lblSessao->setVisible(false);
    // A duplicate instance still runs. It only shows lblSessao, and the lock is held in m_lock
    // until closeEvent releases it.
    m_lock = std::make_unique<QLockFile>(AppPaths::instanceLockFile());
    m_lock->setStaleLockTime(0);
    m_duplicada = !m_lock->tryLock(0);
    if (m_duplicada)
        lblSessao->setVisible(true);

    nCompatInternet = 0;
    SetIEEmulation(11);
    nCompatInternet = 1;

    // The login panel is reset first, then forms are docked. Focusing the login edit passes
    // through eventFilter, which shows "Próximo".
    ResetarPainelLogin();
    DockForms();
    edtusuario->setFocus();
}

void TfrmMenuPRIVANTO::ResetarPainelLogin()
{
    // The panel goes back to its first step: the login edit and "Próximo". The side menu and the
    // licensee panel stay hidden until spbEntrarClick reaches the working screen.
    lblSenha->setVisible(false);
    mskSenha->setVisible(false);
    spbPSW->setVisible(false);
    pnlProximo->setVisible(true);
    spbEntrar->setVisible(false);
    spbEsqueci->setVisible(false);
    pnlAcesso->setVisible(true);
    MostrarEstadoConexao();
    pnlLateral->setVisible(false);
    pnlLicenciado->setVisible(false);
    ggProgresso->setVisible(false);
}

void TfrmMenuPRIVANTO::MostrarEstadoConexao()
{
    if (!m_conectado) {
        imgAtivo->setVisible(false);
        return;
    }
    const bool aberta = fdConn->isOpen();
    // Nothing changes while the dot is already showing the same state, because the timer calls
    // this every second. For example, if it is green and the connection is still open, the call
    // returns; if the connection drops, the property becomes false and the dot turns red.
    if (!imgAtivo->isHidden() && imgAtivo->property("aberta") == QVariant(aberta))
        return;
    imgAtivo->setProperty("aberta", aberta);
    imgAtivo->setStyleSheet(aberta ? QStringLiteral("color: #20A020;") : QStringLiteral("color: #D02020;"));
    imgAtivo->setToolTip(aberta ? QStringLiteral("Conectado ao banco de dados")
                                : QStringLiteral("Sem conexão com o banco de dados"));
    imgAtivo->setVisible(true);
}

void TfrmMenuPRIVANTO::DockForms()
{
    for (const QString &nome : formsDocados()) {
        QWidget *f = Formularios::form(nome);
        // A name with no form is skipped.
        if (!f || f->parentWidget() == pnlMenu)
            continue;
        // Each docked form becomes a plain child widget stacked in cell 0,0.
        f->hide();
        f->setWindowFlags(Qt::Widget);
        m_areaTrabalho->addWidget(f, 0, 0);
        // The form is hidden again after the layout takes it, so it stays hidden until abrirForm
        // shows it.
        f->hide();
    }
}

void TfrmMenuPRIVANTO::RecolherMenu()
{
    // A width of 0 collapses the menu, but the menu stays visible.
    pnlLateral->setFixedWidth(0);
}

void TfrmMenuPRIVANTO::RestaurarMenu(int largura)
{
    pnlLateral->setFixedWidth(largura);
    // The menu is also shown, so it comes back even when it was hidden rather than collapsed.
    pnlLateral->setVisible(true);
}

void TfrmMenuPRIVANTO::ConfigurarMenu()
{
    // Only level 0 reaches this from the login. The strip and the controller entries stay hidden
    // until a controller opens.
    pnlAbrirAgente->setVisible(false);
    mostraEntradasAgente(false);
}

void TfrmMenuPRIVANTO::MostrarMenuAgente()
{
    pnlAbrirAgente->setVisible(true);
    mostraEntradasAgente(true);
}

void TfrmMenuPRIVANTO::mostraEntradasAgente(bool visivel)
{
    // Entries and their separators sit directly in pnlLateral. precisaAgente was set on them by
    // MontarEntradasModulos.
    for (QWidget *w : pnlLateral->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->property("precisaAgente").toBool())
            w->setVisible(visivel);
    }
}

void TfrmMenuPRIVANTO::setMarcouSessao(bool marcou)
{
    Sessao::definirMarcaCentral(marcou);
}

bool TfrmMenuPRIVANTO::marcouSessao() const
{
    return Sessao::marcouCentral();
}

void TfrmMenuPRIVANTO::AplicarDireitos()
{
    // Each distinct right named by an entry is read once, and the QMap folds duplicates. MOD8_USU
    // is added for the knowledge-base button, which no entry names.
    QMap<QString, bool> direitos;
    for (const Modulos::Entrada &e : Modulos::entradas())
        if (*e.direitoUsuario)
            direitos.insert(QString::fromLatin1(e.direitoUsuario),
                            Sessao::direito(QString::fromLatin1(e.direitoUsuario)));
    direitos.insert(QStringLiteral("MOD8_USU"), Sessao::direito(QStringLiteral("MOD8_USU")));
    AplicarDireitos(direitos);
}

void TfrmMenuPRIVANTO::ConfigurarMenuSelecao()
{
    pnlAbrirAgente->setVisible(true);
    const QList<QWidget *> filhos = pnlLateral->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // This step only shows entries, never hides them. Separators are matched by their separadorDe
    // property.
    for (const Modulos::Entrada &e : Modulos::entradas()) {
        const QString painel = QString::fromLatin1(e.painel);
        EntradaMenu *m = entrada(painel);
        if (!m)
            continue;
        if (e.visivelNaSelecao)
            m->setVisible(true);
        if (e.separadorVisivelNaSelecao)
            for (QWidget *w : filhos)
                if (w->property("separadorDe").toString() == painel)
                    w->setVisible(true);
        // The level is checked only when nivelMaximo is below 99. Rights are applied last, so a
        // missing right greys an entry even when the level enabled it.
        if (e.nivelMaximo < Modulos::Entrada::NIVEL_MAXIMO_LIVRE)
            m->setEnabled(Sessao::nivelAte(e.nivelMaximo));
    }
    AplicarDireitos();
}

void TfrmMenuPRIVANTO::AplicarDireitos(const QMap<QString, bool> &direitos)
{
    for (const Modulos::Entrada &e : Modulos::entradas()) {
        // Entries without a right are left as they are.
        if (!*e.direitoUsuario)
            continue;
        // A right that is absent from the map counts as false, and its entry is greyed.
        if (EntradaMenu *m = entrada(QString::fromLatin1(e.painel)))
            m->setEnabled(direitos.value(QString::fromLatin1(e.direitoUsuario), false));
    }
    // The knowledge-base button's visibility follows MOD8_USU alone.
    spbBaseConhecimento->setVisible(direitos.value(QStringLiteral("MOD8_USU"), false));
}

EntradaMenu *TfrmMenuPRIVANTO::entrada(const QString &objectName) const
{
    // The search is recursive by object name and returns nullptr when nothing matches.
    return pnlLateral->findChild<EntradaMenu *>(objectName);
}

void TfrmMenuPRIVANTO::DisableEditComponents(QWidget *form)
{
    ::DisableEditComponents(form);
}

void TfrmMenuPRIVANTO::EnableEditComponents(QWidget *form)
{
    ::EnableEditComponents(form);
}

void TfrmMenuPRIVANTO::abrirForm(const QString &nome, bool modal, bool zeraMGI)
{
    // cFORMMGI is reset before the lookup, so it is reset even when the form is absent.
    if (zeraMGI)
        cFORMMGI = QStringLiteral("0");
    QWidget *f = Formularios::form(nome);
    if (!f) {
        // Nothing is shown when the form is absent; listeners of formAusente decide what follows.
        emit formAusente(nome);
        return;
    }
    if (modal) {
        // Only a QDialog blocks here. Any other form is shown without blocking.
        if (auto *d = qobject_cast<QDialog *>(f))
            d->exec();
        else
            f->show();
        return;
    }
    // A docked form takes the work area: the side menu collapses before the form
    // shows, so the window never has to grow to hold both.
    if (Modulos::formsDocados().contains(nome))
        RecolherMenuLateral();
    f->show();
    f->raise();
}

void TfrmMenuPRIVANTO::closeEvent(QCloseEvent *event)
{
    // EncerrarPrograma already ran, so the window closes without asking.
    if (m_encerrado) {
        event->accept();
        return;
    }
    // typed input not saved in an open form is asked about as every other
    // way out of that form asks, in place of the exit question
    bool perguntou = false;
    // When perguntou is true, the unsaved-input question was shown and answered with leave, so the
    // exit question is skipped.
    if (!GuardaDigitado::podeEncerrar(&perguntou) ||
        (!perguntou && !Dialogs::question(QStringLiteral("ATENÇÃO! \rDeseja sair do PRIVANTO?")))) {
        event->ignore();
        return;
    }
    // Bookkeeping: best effort, every error ignored.
    Sessao::desmarcarCentral();
    FDGestor->commit();
    fdConn->commit();
    qryConfig->close();
    RegistrarLog(LOG_SAIDA, QStringLiteral("Saiu do PRIVANTO"));
    fdConn->close();
    FDGestor->close();
    // Releasing the lock lets the next instance start without the session warning.
    m_lock.reset();
    // a login waiting for the upgrade gives up; the step ends on the server
    if (m_atualizando)
        m_encerrado = true;
    event->accept();
}

void TfrmMenuPRIVANTO::spbSuporteClick()
{
    // If the connection is open but the form does not exist, nothing happens.
    if (fdConn->isOpen() && Formularios::form(QStringLiteral("frmHistoricoAtendimento"))) {
        abrirForm(QStringLiteral("frmHistoricoAtendimento"), true, false);
        return;
    }
    if (!fdConn->isOpen())
        Dialogs::information(
            QStringLiteral("Não foi possível estabelecer conexão com o Servidor de ATENDIMENTO AO "
                           "PRIVANTO\rPor favor, envie uma mensagem para: ") +
            Configuracao::valor(Configuracao::EmailSuporte));
}

void TfrmMenuPRIVANTO::spbBackupClick()
{
    // The client and dump tools: beside the program or on PATH.
    const bool temCliente =
        !AppPaths::findTool({QStringLiteral("mariadb"), QStringLiteral("mysql")}).isEmpty();
    const bool temDump =
        !AppPaths::findTool({QStringLiteral("mariadb-dump"), QStringLiteral("mysqldump")}).isEmpty();
    bool ok = true;
    if (!temCliente) {
        Dialogs::warning(
            QStringLiteral("O arquivo myssql.exe não foi localizado\rContacte o administrador do sistema"));
        ok = false;
    }
    if (!temDump) {
        Dialogs::warning(QStringLiteral(
            "O arquivo mysqldump.exe não foi localizado\rContacte o administrador do sistema"));
        ok = false;
    }
    if (!qryConfig->isActive() || qryConfig->fieldByName(QStringLiteral("PASTA_BKP")).asString().isEmpty()) {
        Dialogs::warning(
            QStringLiteral("O Caminho de Destinho para Armazenar o Backup não foi Configurado\rAcesse a "
                           "Função de Configuração no Rodapé do Painel de Controle "));
        ok = false;
    }
    // The form opens only when the client tool, the dump tool and the folder are all present.
    if (ok)
        abrirForm(QStringLiteral("frmBackupRestore"), true, false);
}

void TfrmMenuPRIVANTO::spbTermoUsoClick()
{
    // The terms open modally, whether or not anyone is logged in.
    abrirForm(QStringLiteral("frmTermoUso"), true, false);
}

// ---------------------------------------------------------------- layout

void TfrmMenuPRIVANTO::montaTela()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlFundo"));
    // Three rows: the top strip, the work area with stretch 1, and the footer.
    auto *v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // Top strip with the open controller and its DPO.
    auto *topo = new QWidget(central);
    topo->setObjectName(QStringLiteral("pnlTopo"));
    auto *ht = new QHBoxLayout(topo);
    auto *imgLogo = rotulo(QString(), topo, QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Imagens::pixmap(QStringLiteral("logo_privanto")));
    imgLogo->setAccessibleName(QStringLiteral("PRIVANTO"));
    ht->addWidget(imgLogo);
    pnlAbrirAgente = new QWidget(topo);
    pnlAbrirAgente->setObjectName(QStringLiteral("pnlAbrirAgente"));
    auto *ga = new QGridLayout(pnlAbrirAgente);
    ga->addWidget(rotulo(QStringLiteral("AGENTE DE TRATAMENTO:"), pnlAbrirAgente), 0, 0);
    lblAgente = rotulo(QString(), pnlAbrirAgente, QStringLiteral("lblAgente"));
    ga->addWidget(lblAgente, 0, 1);
    ga->addWidget(rotulo(QStringLiteral("DPO (Encarregado):"), pnlAbrirAgente), 1, 0);
    lblDPO = rotulo(QString(), pnlAbrirAgente, QStringLiteral("lblDPO"));
    ga->addWidget(lblDPO, 1, 1);
    ht->addWidget(pnlAbrirAgente, 1);
    auto *imgLogo2 = rotulo(QString(), topo, QStringLiteral("imgLogo2"));
    imgLogo2->setPixmap(Imagens::pixmap(QStringLiteral("logo_lgpd")));
    imgLogo2->setAccessibleName(QStringLiteral("LGPD"));
    imgLogo2->setAlignment(Qt::AlignRight | Qt::AlignVCenter); // at the right end while the strip is empty
    ht->addWidget(imgLogo2);
    // The strip stays hidden until a controller opens or a controller pick sets up the menu.
    pnlAbrirAgente->setVisible(false);
    v->addWidget(topo);

    // Work area: the side menu on the left, everything else in one cell.
    pnlMenu = new QWidget(central);
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    auto *hm = new QHBoxLayout(pnlMenu);
    hm->setContentsMargins(0, 0, 0, 0);
    hm->setSpacing(0);
    pnlLateral = new QFrame(pnlMenu);
    pnlLateral->setObjectName(QStringLiteral("pnlLateral"));
    pnlLateral->setFixedWidth(335);
    hm->addWidget(pnlLateral);
    auto *area = new QWidget(pnlMenu);
    area->setObjectName(QStringLiteral("pnlArea"));
    // Everything in the work area shares cell 0,0 and they overlap: the login panel, the licensee
    // panel, the session label and every docked form.
    m_areaTrabalho = new QGridLayout(area);
    m_areaTrabalho->setContentsMargins(0, 0, 0, 0);
    hm->addWidget(area, 1);
    v->addWidget(pnlMenu, 1);

    // montaMenuLateral must come first, because MontarEntradasModulos uses m_menuLayout and the
    // pnSair exit.
    montaMenuLateral();
    MontarEntradasModulos();
    montaPainelLogin();

    lblSessao =
        rotulo(QStringLiteral("HÁ UMA SESSÃO DO SISTEMA EM EXECUÇÃO"), area, QStringLiteral("lblSessao"));
    lblSessao->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // The session label sits at the top right of the shared cell.
    m_areaTrabalho->addWidget(lblSessao, 0, 0, Qt::AlignTop | Qt::AlignRight);
    lblSessao->setVisible(false);

    v->addWidget(montaRodape());
    setCentralWidget(central);
    resize(1280, 800);
}

void TfrmMenuPRIVANTO::montaMenuLateral()
{
    // The layout starts as heading at index 0, stretch at 1 and exit at 2. Entries inserted from
    // index 1 push the stretch down, and foot entries land just above the exit.
    m_menuLayout = new QVBoxLayout(pnlLateral);
    m_menuLayout->setContentsMargins(0, 0, 0, 0);
    m_menuLayout->setSpacing(1);
    auto *cab = rotulo(QStringLiteral("PAINEL DE CONTROLE"), pnlLateral, QStringLiteral("lblPainel"));
    cab->setAlignment(Qt::AlignCenter);
    cab->setStyleSheet(QStringLiteral("font-weight: bold; padding: 8px;"));
    m_menuLayout->addWidget(cab);
    m_menuLayout->addStretch(1);
    auto *sair = new EntradaMenu(QStringLiteral("pnSair"), QStringLiteral("Sair do PRIVANTO"), pnlLateral,
                                 QStringLiteral("#FF8080"), QStringLiteral("#FF6262"));
    // Closing goes through closeEvent and its exit question.
    connect(sair, &EntradaMenu::clicked, this, &QWidget::close);
    m_menuLayout->addWidget(sair);
}

void TfrmMenuPRIVANTO::MontarEntradasModulos()
{
    // Entries of an earlier call go: the tables may have changed.
    for (QWidget *w : pnlLateral->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->property("entradaModulo").toBool())
            delete w;
    int posicao = 1; // after the heading; the foot's entries go above the exit
    int separador = 0;
    QWidget *saida = pnlLateral->findChild<EntradaMenu *>(QStringLiteral("pnSair"));
    for (const Modulos::Entrada &e : Modulos::entradas()) {
        // Foot entries do not advance posicao. For example, with A (10) and foot entry B (1000): A
        // goes to 1, giving heading, A, stretch, exit; B goes to the exit's index 3, giving
        // heading, A, stretch, B, exit.
        auto proximo = [&] { return e.rodape ? m_menuLayout->indexOf(saida) : posicao++; };
        auto *m = new EntradaMenu(QString::fromLatin1(e.painel), QString::fromUtf8(e.caption), pnlLateral);
        m->setProperty("entradaModulo", true);
        m->setProperty("precisaAgente", e.precisaAgente);
        // Entries that need a controller start hidden, because no controller is open yet.
        m->setVisible(!e.precisaAgente); // no controller is open yet
        if (*e.corTexto)
            m->setCorTexto(QString::fromLatin1(e.corTexto));
        const QString form = QString::fromLatin1(e.form);
        const bool modal = e.abertura == Modulos::Modal;
        const bool zera = e.zeraMGI;
        // The lambda captures copies of the name and flags. e refers into the list entradas()
        // returned, which ends with the loop.
        connect(m, &EntradaMenu::clicked, this, [this, form, modal, zera] { abrirForm(form, modal, zera); });
        m_menuLayout->insertWidget(proximo(), m);
        if (e.separadorDepois) {
            // A separator goes and comes with the entry it follows.
            auto *div = new QFrame(pnlLateral);
            // Separators are numbered pnlDiv1, pnlDiv2 and so on, in creation order.
            div->setObjectName(QStringLiteral("pnlDiv%1").arg(++separador));
            div->setFrameShape(QFrame::HLine);
            div->setProperty("entradaModulo", true);
            div->setProperty("separadorDe", QString::fromLatin1(e.painel));
            // A separator needs a controller when its entry does, or when it was declared with
            // separador(true).
            div->setProperty("precisaAgente", e.precisaAgente || e.separadorDependeAgente);
            div->setVisible(!div->property("precisaAgente").toBool());
            m_menuLayout->insertWidget(proximo(), div);
        }
    }
}

void TfrmMenuPRIVANTO::montaPainelLogin()
{
    QWidget *area = m_areaTrabalho->parentWidget();
    // The login panel lives in the work area's widget and is centred in the shared cell.
    pnlAcesso = new QWidget(area);
    pnlAcesso->setObjectName(QStringLiteral("pnlAcesso"));
    auto *v = new QVBoxLayout(pnlAcesso);
    v->addStretch(1);
    auto *titulo =
        rotulo(QStringLiteral("ACESSO AO SISTEMA PRIVANTO"), pnlAcesso, QStringLiteral("lblAcesso"));
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16pt;"));
    titulo->setAlignment(Qt::AlignCenter);
    v->addWidget(titulo);
    lblLicenciadoLogin = rotulo(QString(), pnlAcesso, QStringLiteral("lblLicenciadoLogin"));
    lblLicenciadoLogin->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    lblLicenciadoLogin->setAlignment(Qt::AlignCenter);
    v->addWidget(lblLicenciadoLogin);

    auto *caixa = new QFrame(pnlAcesso);
    caixa->setObjectName(QStringLiteral("pnlLogin"));
    caixa->setStyleSheet(QStringLiteral("#pnlLogin { background: white; border: 1px solid #C0C0C0; }"));
    auto *c = new QVBoxLayout(caixa);
    auto *tituloCaixa = rotulo(QStringLiteral("LOGIN"), caixa);
    tituloCaixa->setStyleSheet(QStringLiteral("font-weight: bold;"));
    c->addWidget(tituloCaixa);
    c->addWidget(rotulo(QStringLiteral("Login de Acesso"), caixa, QStringLiteral("lblLogin")));
    edtusuario = new QLineEdit(caixa);
    edtusuario->setObjectName(QStringLiteral("edtusuario"));
    // The filter drives eventFilter: focus shows "Próximo", and leaving the edit with a new login
    // looks it up.
    edtusuario->installEventFilter(this);
    c->addWidget(edtusuario);
    pnlProximo = new QPushButton(QStringLiteral("Próximo"), caixa);
    pnlProximo->setObjectName(QStringLiteral("pnlProximo"));
    connect(pnlProximo, &QPushButton::clicked, this, &TfrmMenuPRIVANTO::pnlProximoClick);
    // Enter in the login goes on as "Próximo" does, as Enter in the password enters.
    connect(edtusuario, &QLineEdit::returnPressed, this, &TfrmMenuPRIVANTO::pnlProximoClick);
    c->addWidget(pnlProximo);
    lblSenha = rotulo(QStringLiteral("Senha"), caixa, QStringLiteral("lblSenha"));
    c->addWidget(lblSenha);
    auto *hs = new QHBoxLayout;
    mskSenha = new QLineEdit(caixa);
    mskSenha->setObjectName(QStringLiteral("mskSenha"));
    mskSenha->setEchoMode(QLineEdit::Password);
    // Enter in the password edit runs spbEntrarClick.
    connect(mskSenha, &QLineEdit::returnPressed, this, &TfrmMenuPRIVANTO::spbEntrarClick);
    hs->addWidget(mskSenha, 1);
    spbPSW = new QToolButton(caixa);
    spbPSW->setObjectName(QStringLiteral("spbPSW"));
    spbPSW->setIcon(Imagens::icone(QStringLiteral("olho")));
    spbPSW->setIconSize(QSize(24, 24));
    spbPSW->setAccessibleName(QStringLiteral("Mostrar a senha"));
    LigarMostrarSenha(spbPSW, mskSenha);
    hs->addWidget(spbPSW);
    c->addLayout(hs);
    v->addWidget(caixa);

    auto *hb = new QHBoxLayout;
    spbEntrar = new QPushButton(QStringLiteral("Entrar"), pnlAcesso);
    spbEntrar->setObjectName(QStringLiteral("spbEntrar"));
    connect(spbEntrar, &QPushButton::clicked, this, &TfrmMenuPRIVANTO::spbEntrarClick);
    hb->addWidget(spbEntrar);
    spbSair = new QPushButton(QStringLiteral("Sair"), pnlAcesso);
    spbSair->setObjectName(QStringLiteral("spbSair"));
    connect(spbSair, &QPushButton::clicked, this, &QWidget::close);
    hb->addWidget(spbSair);
    v->addLayout(hb);
    spbEsqueci = new QPushButton(QStringLiteral("Esqueci minha senha"), pnlAcesso);
    spbEsqueci->setObjectName(QStringLiteral("spbEsqueci"));
    spbEsqueci->setFlat(true);
    connect(spbEsqueci, &QPushButton::clicked, this, &TfrmMenuPRIVANTO::spbEsqueciClick);
    v->addWidget(spbEsqueci);
    ggProgresso = new QProgressBar(pnlAcesso);
    ggProgresso->setObjectName(QStringLiteral("ggProgresso"));
    v->addWidget(ggProgresso);
    lblAtualizacao = rotulo(QString(), pnlAcesso, QStringLiteral("lblAtualizacao"));
    lblAtualizacao->setWordWrap(true);
    lblAtualizacao->setVisible(false);
    v->addWidget(lblAtualizacao);
    v->addStretch(2);
    // The panel's width is held between 380 and 420.
    pnlAcesso->setMinimumWidth(380);
    pnlAcesso->setMaximumWidth(420);
    m_areaTrabalho->addWidget(pnlAcesso, 0, 0, Qt::AlignCenter);

    pnlLicenciado = new QWidget(area);
    pnlLicenciado->setObjectName(QStringLiteral("pnlLicenciado"));
    auto *vl = new QVBoxLayout(pnlLicenciado);
    vl->addWidget(rotulo(QStringLiteral("Licenciado"), pnlLicenciado));
    auto *nome = rotulo(QString(), pnlLicenciado, QStringLiteral("lblLicenciado"));
    nome->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    vl->addWidget(nome);
    m_areaTrabalho->addWidget(pnlLicenciado, 0, 0, Qt::AlignCenter);
    // The licensee panel appears only when spbEntrarClick reaches the working screen.
    pnlLicenciado->setVisible(false);
}

QWidget *TfrmMenuPRIVANTO::montaRodape()
{
    auto *rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("pnlRodape"));
    auto *h = new QHBoxLayout(rodape);
    h->setContentsMargins(6, 2, 6, 2);
    // The dot stays hidden until MostrarEstadoConexao finds a connection opened at start.
    imgAtivo = rotulo(QStringLiteral("●"), rodape, QStringLiteral("imgAtivo"));
    imgAtivo->setStyleSheet(QStringLiteral("color: #20A020;"));
    imgAtivo->setVisible(false);
    h->addWidget(imgAtivo);
    lblServer = rotulo(QStringLiteral("SERVIDOR:"), rodape, QStringLiteral("lblServer"));
    h->addWidget(lblServer);
    // Every footer tool button starts hidden. spbEntrarClick shows them for level 0 only, and then
    // AplicarDireitos sets the knowledge-base button by MOD8_USU.
    auto botao = [&](const QString &nome, const QString &texto, const QString &dica) {
        auto *b = new QToolButton(rodape);
        b->setObjectName(nome);
        b->setText(texto);
        b->setToolTip(dica);
        b->setVisible(false);
        h->addWidget(b);
        return b;
    };
    spbConfig = botao(QStringLiteral("spbConfig"), QStringLiteral("Config."),
                      QStringLiteral("Configurações Específcas do Licenciado"));
    // The name must match the one ModuloCore registers, including its accented spelling.
    connect(spbConfig, &QToolButton::clicked, this,
            [this] { abrirForm(QStringLiteral("frmConfiguração"), false, false); });
    spbBaseConhecimento = botao(QStringLiteral("spbBaseConhecimento"), QStringLiteral("Base"),
                                QStringLiteral("Acessar a base de conhecimentos do PRIVANTO"));
    connect(spbBaseConhecimento, &QToolButton::clicked, this,
            [this] { abrirForm(QStringLiteral("frmBaseConhecimento"), false, false); });
    spbSuporte = botao(QStringLiteral("spbSuporte"), QStringLiteral("Suporte"),
                       QStringLiteral("Formulário de suporte técnico"));
    connect(spbSuporte, &QToolButton::clicked, this, &TfrmMenuPRIVANTO::spbSuporteClick);
    spbBackup =
        botao(QStringLiteral("spbBackup"), QStringLiteral("Backup"), QStringLiteral("Cópias de Segurança"));
    connect(spbBackup, &QToolButton::clicked, this, &TfrmMenuPRIVANTO::spbBackupClick);

    pnlAtualizar = new QWidget(rodape);
    pnlAtualizar->setObjectName(QStringLiteral("pnlAtualizar"));
    pnlAtualizar->setStyleSheet(QStringLiteral("background: #FFE84D;"));
    auto *ha = new QHBoxLayout(pnlAtualizar);
    ha->setContentsMargins(2, 0, 2, 0);
    spbAtualizar = new QPushButton(QStringLiteral("Atualização Disponível"), pnlAtualizar);
    spbAtualizar->setObjectName(QStringLiteral("spbAtualizar"));
    spbAtualizar->setToolTip(QStringLiteral("Clique aqui para atualizar o sistema"));
    spbAtualizar->setFlat(true);
    connect(spbAtualizar, &QPushButton::clicked, this, &TfrmMenuPRIVANTO::spbAtualizarClick);
    ha->addWidget(spbAtualizar);
    // The update panel appears only when FormShow reads a different version.
    pnlAtualizar->setVisible(false);
    h->addWidget(pnlAtualizar);

    lblNomeCliente = rotulo(QString(), rodape, QStringLiteral("lblNomeCliente"));
    lblNomeCliente->setStyleSheet(QStringLiteral("font-weight: bold;"));
    h->addWidget(lblNomeCliente, 1);
    pnlCredencial = rotulo(QStringLiteral("Credenciais"), rodape, QStringLiteral("pnlCredencial"));
    h->addWidget(pnlCredencial);
    // The terms button stays visible throughout, so eventFilter ignores focus moving to it.
    spbTermoUso = new QPushButton(QStringLiteral("Termo de Uso"), rodape);
    spbTermoUso->setObjectName(QStringLiteral("spbTermoUso"));
    connect(spbTermoUso, &QPushButton::clicked, this, &TfrmMenuPRIVANTO::spbTermoUsoClick);
    h->addWidget(spbTermoUso);
    lblUSUARIO = rotulo(QString(), rodape, QStringLiteral("lblUSUARIO"));
    h->addWidget(lblUSUARIO);
    return rodape;
}
