#pragma once
// The main window: the two database connections, the login panel, the side
// menu and the work area into which the module forms are docked, and the footer.

#include <QFrame>
#include <QLockFile>
#include <QMainWindow>

#include "InstanciaUnica.h"
#include "uRepositorio.h"
#include <functional>
#include <memory>
#include <optional>

class Connection;
class Dataset;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QGridLayout;
class QVBoxLayout;

// A side-menu entry: a coloured panel with a caption that acts on a click.
// A disabled (greyed) entry ignores clicks.
class EntradaMenu : public QFrame
{
    Q_OBJECT
public:
    EntradaMenu(const QString &objectName, const QString &caption, QWidget *parent = nullptr,
                const QString &corNormal = QStringLiteral("#F8F8F8"),
                const QString &corHover = QStringLiteral("#CFCFCF"));
    QString caption() const;
    void setCorTexto(const QString &cor);
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(class QMouseEvent *event) override;
    void enterEvent(class QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void pinta(const QString &cor);
    QLabel *m_label;
    QString m_normal, m_hover, m_corTexto = QStringLiteral("#202020");
};

// The footer's database text: the database, and with a list of servers the one
// the connection is on.
QString rotuloBanco(const Connection &conexao, const QString &banco);

class TfrmMenuPRIVANTO : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMenuPRIVANTO(QWidget *parent = nullptr);
    ~TfrmMenuPRIVANTO() override;

    // False when the organisation server could not be reached at creation:
    // the message was shown and the program must end.
    bool conectado() const { return m_conectado; }

    // --- connections and shared datasets
    Connection *fdConn = nullptr;
    Connection *FDGestor = nullptr;
    Dataset *qryVER = nullptr;
    Dataset *qryConfig = nullptr;
    Dataset *qryCLIENTE = nullptr;
    Dataset *qrySMTP = nullptr;
    Dataset *qryUSUCLI = nullptr;
    Dataset *qryUsuario = nullptr;
    Dataset *qryHC = nullptr;

    // --- widgets other screens read or drive
    QWidget *pnlAbrirAgente = nullptr;
    QLabel *lblAgente = nullptr;
    QLabel *lblDPO = nullptr;
    QWidget *pnlMenu = nullptr;
    QFrame *pnlLateral = nullptr;
    QWidget *pnlAcesso = nullptr;
    QWidget *pnlLicenciado = nullptr;
    QLineEdit *edtusuario = nullptr;
    QLabel *lblSenha = nullptr;
    QLabel *lblLicenciadoLogin = nullptr;
    QPushButton *pnlProximo = nullptr;
    QLineEdit *mskSenha = nullptr;
    QToolButton *spbPSW = nullptr;
    QPushButton *spbEntrar = nullptr;
    QPushButton *spbEsqueci = nullptr;
    QPushButton *spbSair = nullptr;
    QProgressBar *ggProgresso = nullptr;
    // Under the bar while the login upgrades the database: the step and its table.
    QLabel *lblAtualizacao = nullptr;
    QLabel *lblSessao = nullptr;
    QLabel *lblServer = nullptr;
    QLabel *imgAtivo = nullptr;
    QLabel *pnlCredencial = nullptr;
    QWidget *pnlAtualizar = nullptr;
    QPushButton *spbAtualizar = nullptr;
    QLabel *lblNomeCliente = nullptr;
    QLabel *lblUSUARIO = nullptr;
    QToolButton *spbConfig = nullptr;
    QToolButton *spbBaseConhecimento = nullptr;
    QToolButton *spbSuporte = nullptr;
    QToolButton *spbBackup = nullptr;
    QPushButton *spbTermoUso = nullptr;

    // --- procedures of the window
    bool AbrirBancoGestor();
    // The organisation's account, the central mail account and the support
    // history of the organisation idCliente, as the login opens them.
    bool AbrirContaOrganizacao(int idCliente);
    QString GetAppVersion() const;
    void ConfigurarMenu();
    // The side menu collapsed to nothing, or back at its width.
    void RecolherMenu();
    void RestaurarMenu(int largura);
    // Shows the controller-dependent entries and the controller strip again.
    void MostrarMenuAgente();
    // Greys the entries whose module right the user lacks.
    void AplicarDireitos(const QMap<QString, bool> &direitos);
    // The same with the logged-in user's rights (none for nobody).
    void AplicarDireitos();
    // The side menu after a controller was picked at login: the entries the
    // tables show then, those above the user's level greyed, and the rights.
    void ConfigurarMenuSelecao();
    EntradaMenu *entrada(const QString &objectName) const;
    // Puts every work form of the docking list into the work area.
    void DockForms();
    void ResetarPainelLogin();
    // The footer's connection dot after the organisation connection's state:
    // green while it is open, red once it was found gone and could not be
    // opened again (hidden before it was ever opened).
    void MostrarEstadoConexao();
    static void DisableEditComponents(QWidget *form);
    static void EnableEditComponents(QWidget *form);

    // --- login
    // The lookup of the typed login ("Próximo", or leaving the login edit).
    void pnlProximoClick();
    // The login proper ("Entrar").
    void spbEntrarClick();
    void spbEsqueciClick();
    // Reconnects the organisation connection to the logged-in organisation's
    // database; false when it cannot be reached. The login upgrades its schema
    // next (frmRepositorio).
    bool EstabelecerConexao();
    // Whether the login is waiting for the database's upgrade (the window
    // stays alive meanwhile: the upgrade runs on a worker).
    bool atualizandoBanco() const { return m_atualizando; }
    bool logado() const { return m_logado; }
    // Ends the program at once, without the exit question (fatal errors,
    // leaving a picker): resets the central mark this run set and quits.
    void EncerrarPrograma();
    bool encerrado() const { return m_encerrado; }

    // Whether this run set the central logged-in mark (the exit resets it only then).
    void setMarcouSessao(bool marcou);
    bool marcouSessao() const;
    bool sessaoDuplicada() const { return m_duplicada; }

    // The update offer: once typed input not saved in an open form was asked
    // about (GuardaDigitado::podeEncerrar) and after the captcha, starts the
    // updater from the program folder and ends the program.
    void spbAtualizarClick();
    // How the updater is started; tests replace it. Returns whether it started.
    static void setIniciarAtualizador(std::function<bool(const QString &programa)> iniciar);

    // Where the version comes from; tests replace it (an empty text means the
    // executable carries no version).
    static void setFonteVersao(std::function<QString()> fonte);

    static QStringList formsDocados();
    // Builds the side-menu entries from the subsystems' tables (again).
    void MontarEntradasModulos();

signals:
    // The work area's side menu was asked to open a form this build lacks.
    void formAusente(const QString &nome);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    void FormShow();

private:
    void FormCreate();
    void montaTela();
    QWidget *montaRodape();
    void montaMenuLateral();
    void montaPainelLogin();
    void abrirForm(const QString &nome, bool modal, bool zeraMGI);
    void mostraEntradasAgente(bool visivel);
    void spbBackupClick();
    void spbSuporteClick();
    void spbTermoUsoClick();
    // The organisation database's upgrade on a session of its own, on a
    // worker, while the login shows each step; an empty result when the
    // program was left meanwhile.
    std::optional<ResultadoAtualizacao> AtualizarBanco();

    bool m_conectado = false;
    bool m_mostrado = false;
    bool m_duplicada = false;
    bool m_logado = false;
    bool m_encerrado = false;
    bool m_atualizando = false;
    QString m_loginConsultado;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QGridLayout *m_areaTrabalho = nullptr;
    QVBoxLayout *m_menuLayout = nullptr;
    std::unique_ptr<QLockFile> m_lock;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmMenuPRIVANTO *frmMenuPRIVANTO;
