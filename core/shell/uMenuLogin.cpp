// The login of the main window: lookup of the login, the organisation picker,
// the password check, the reconnection to the organisation's database and the
// login state the rest of the program reads.

#include "uMenuPRIVANTO.h"

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Loopback.h"
#include "Senha.h"
#include "Servicos.h"
#include "Sessao.h"
#include "Trabalhadores.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"
#include "uSelecionarLicenciado.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// A table another session holds past the wait: said as every held-table case
// says it, never as a lost network.
bool emUsoPorOutraSessao(const QString &erro)
{
    return erro == textoRegistroEmUsoLeitura() || erro == textoRegistroEmUso();
}

} // namespace

bool TfrmMenuPRIVANTO::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtusuario) {
        if (event->type() == QEvent::FocusIn) {
            pnlProximo->setVisible(true);
        } else if (event->type() == QEvent::FocusOut && !m_logado && !m_encerrado) {
            // Leaving the login edit with text in it looks the login up, once per text;
            // not when the focus goes to "Próximo" (its click looks up), nor to a
            // button that leaves or shows the terms.
            const QWidget *destino = QApplication::focusWidget();
            if (destino == pnlProximo || destino == spbSair || destino == spbTermoUso)
                return QMainWindow::eventFilter(watched, event);
            const QString login = edtusuario->text().trimmed();
            if (!login.isEmpty() && login != m_loginConsultado)
                QMetaObject::invokeMethod(
                    this,
                    [this, login] {
                        if (login != m_loginConsultado && edtusuario->text().trimmed() == login)
                            pnlProximoClick();
                    },
                    Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMenuPRIVANTO::pnlProximoClick()
{
    const QString login = edtusuario->text().trimmed();
    if (login.isEmpty() || m_logado || m_encerrado || m_atualizando)
        return;
    // One lookup per typed login: a second request for the same text, while its
    // password panel is up, does nothing.
    if (login == m_loginConsultado && mskSenha->isVisible())
        return;
    m_loginConsultado = login;
    qryUSUCLI->close();
    qryUSUCLI->setSql(
        QStringLiteral("SELECT U.*, C.NMEBANCO_CLIENTE, C.CNPJCPF_CLIENTE, C.NME_CLIENTE FROM usuario U "
                       "JOIN cliente C ON C.ID_CLIENTE = U.ID_CLIENTE "
                       "WHERE LOGIN_USUARIO = :PARAM0 "
                       "ORDER BY C.NME_CLIENTE"));
    qryUSUCLI->setReadOnlyFields({QStringLiteral("NMEBANCO_CLIENTE"), QStringLiteral("CNPJCPF_CLIENTE"),
                                  QStringLiteral("NME_CLIENTE")});
    qryUSUCLI->setParam(QStringLiteral("PARAM0"), login);
    // The central connection may have failed at start: try it again.
    if (!FDGestor->isOpen())
        AbrirBancoGestor();
    if (!qryUSUCLI->open()) {
        if (emUsoPorOutraSessao(qryUSUCLI->lastError())) { // the same login can be tried again
            m_loginConsultado.clear();
            Dialogs::error(qryUSUCLI->lastError());
            edtusuario->setFocus();
            return;
        }
        Dialogs::error(QStringLiteral("Erro: Não foi possivel estabelecer conexão com o Servidor. "
                                      "\rVerifique a sua Conexão com a Rede ou Internet"));
        EncerrarPrograma();
        return;
    }
    if (qryUSUCLI->isEmpty()) {
        m_loginConsultado.clear();
        Dialogs::information(QStringLiteral("Login não localizado"));
        edtusuario->setFocus();
        return;
    }
    if (qryUSUCLI->recordCount() > 1) {
        TfrmSelecionarLicenciado seletor(this);
        if (seletor.Selecionar(qryUSUCLI) != QDialog::Accepted) {
            EncerrarPrograma();
            return;
        }
    }
    pnlProximo->setVisible(false);
    lblSenha->setVisible(true);
    mskSenha->setVisible(true);
    mskSenha->clear();
    spbPSW->setVisible(true);
    spbEntrar->setVisible(true);
    spbEsqueci->setVisible(true);
    lblLicenciadoLogin->setText(qryUSUCLI->fieldByName(QStringLiteral("NME_CLIENTE")).asString());
    mskSenha->setFocus();
}

void TfrmMenuPRIVANTO::spbEsqueciClick()
{
    QWidget *recupera = Formularios::form(QStringLiteral("frmRecupearSenha"));
    if (!recupera)
        return;
    pnlAcesso->setVisible(false);
    if (auto *d = qobject_cast<QDialog *>(recupera))
        d->exec();
    if (!m_encerrado)
        pnlAcesso->setVisible(true);
}

bool TfrmMenuPRIVANTO::AbrirContaOrganizacao(int idCliente)
{
    qryCLIENTE->close();
    qryCLIENTE->setSql(QStringLiteral("SELECT * FROM cliente WHERE ID_CLIENTE = :PARAM"));
    qryCLIENTE->setUpdateTable(QStringLiteral("cliente"), QStringLiteral("ID_CLIENTE"));
    qryCLIENTE->setCachedUpdates(true);
    qryCLIENTE->setParam(QStringLiteral("PARAM"), idCliente);
    qrySMTP->close();
    qrySMTP->setSql(QStringLiteral("SELECT * FROM configsmtp"));
    qryHC->close();
    qryHC->setSql(QStringLiteral("SELECT H.*, C.CNPJCPF_CLIENTE FROM historicocontato H "
                                 "JOIN cliente C ON C.ID_CLIENTE = H.ID_CLIENTE "
                                 "WHERE H.ID_CLIENTE = :PARAM "
                                 "ORDER BY H.DATA_HC DESC"));
    qryHC->setParam(QStringLiteral("PARAM"), idCliente);
    return qryCLIENTE->open() && !qryCLIENTE->isEmpty() && qrySMTP->open() && qryHC->open();
}

void TfrmMenuPRIVANTO::spbEntrarClick()
{
    if (m_logado || m_atualizando || !qryUSUCLI->isActive() || qryUSUCLI->recNo() < 0)
        return;
    // 1-2: password, then status.
    if (!Senha::verify(qryUSUCLI->fieldByName(QStringLiteral("PSW_USUARIO")).asString(), mskSenha->text())) {
        Dialogs::information(QStringLiteral("Senha Inválida"));
        mskSenha->setFocus();
        return;
    }
    if (qryUSUCLI->fieldByName(QStringLiteral("STATUS_USUARIO")).asInteger() == 1) {
        Dialogs::information(
            QStringLiteral("Este usuário encontra-se inativo\rContacte o ADMINISTRADOR do Sistema"));
        mskSenha->setFocus();
        return;
    }
    mskSenha->clear(); // the typed password is not kept on screen

    // 3: the login values of the chosen row.
    ggProgresso->setVisible(true);
    ggProgresso->setValue(10);
    cBANCO = qryUSUCLI->fieldByName(QStringLiteral("NMEBANCO_CLIENTE")).asString();
    cCPFCNPJ = qryUSUCLI->fieldByName(QStringLiteral("CNPJCPF_CLIENTE")).asString();
    nID_Licenciado = 1;
    lblUSUARIO->setText(QStringLiteral("USUÁRIO: ") +
                        qryUSUCLI->fieldByName(QStringLiteral("NOME_USUARIO")).asString());

    // 4: the organisation account (by the chosen row's account, so that two
    // organisations with the same or no CNPJ are never mixed up), the central
    // mail account and the support history.
    ggProgresso->setValue(50);
    const int idCliente = qryUSUCLI->fieldByName(QStringLiteral("ID_CLIENTE")).asInteger();
    const bool contaOk = AbrirContaOrganizacao(idCliente);
    if (!contaOk) {
        pnlCredencial->setText(QStringLiteral("Sem Conexão"));
        const QString erro =
            qryCLIENTE->lastError().isEmpty()
                ? (qrySMTP->lastError().isEmpty() ? qryHC->lastError() : qrySMTP->lastError())
                : qryCLIENTE->lastError();
        Dialogs::error(erro.isEmpty() ? QStringLiteral("Conta do licenciado não localizada") : erro);
        ggProgresso->setVisible(false);
        return;
    }
    cNomeLicenciado = qryCLIENTE->fieldByName(QStringLiteral("NME_CLIENTE")).asString();
    pnlCredencial->setStyleSheet(QStringLiteral("color: black;"));
    pnlCredencial->setText(QStringLiteral("Credenciais verificadas"));
    lblNomeCliente->setText(cNomeLicenciado);
    ggProgresso->setValue(70);

    // 5: the organisation database, upgraded before anything reads it.
    if (!EstabelecerConexao()) {
        Dialogs::error(
            QStringLiteral("Erro: Não foi possivel estabelecer conexão com o banco de dados. \rVerifique a "
                           "sua Conexão com a Rede ou Internet"));
        EncerrarPrograma();
        return;
    }
    // An upgrade step that could not run leaves the database short of what
    // the screens read, and a step a newer release left half done holds data
    // this release does not know: the login stops here, nothing written.
    ResultadoAtualizacao atualizacao;
    if (frmRepositorio) {
        frmRepositorio->setConnection(fdConn);
        // what the database lacks, read on the login's connection (the one
        // query of an up-to-date database); the steps on a worker
        atualizacao = TfrmRepositorio::AtualizaDB(*fdConn, {}, false);
        if (atualizacao.concluida() && atualizacao.faltam > 0) {
            const std::optional<ResultadoAtualizacao> feita = AtualizarBanco();
            if (!feita)
                return; // the program was left while it ran
            atualizacao = *feita;
        }
    }
    ggProgresso->setVisible(false);
    if (!atualizacao.concluida()) {
        Dialogs::error(atualizacao.mensagem());
        mskSenha->setFocus();
        return;
    }

    // 6: the organisation's own copy of the user is the one source of level and rights.
    qryUsuario->close();
    qryUsuario->setSql(QStringLiteral("SELECT * FROM usuario where LOGIN_USUARIO = :PARAM0"));
    qryUsuario->setParam(QStringLiteral("PARAM0"), m_loginConsultado);
    if (!qryUsuario->open() && emUsoPorOutraSessao(qryUsuario->lastError())) {
        Dialogs::error(qryUsuario->lastError());
        mskSenha->setFocus();
        return;
    }
    if (!qryUsuario->isActive() || qryUsuario->isEmpty()) {
        Dialogs::warning(
            QStringLiteral("ATENÇÃO! \rEste login não está cadastrado no banco de dados do licenciado."
                           "\rContacte o ADMINISTRADOR do Sistema"));
        nID_Usuario = 0;
        return;
    }
    nID_Usuario = qryUsuario->fieldByName(QStringLiteral("ID_USUARIO")).asInteger();
    nNivel_Usuario = qryUsuario->fieldByName(QStringLiteral("NIVEL_USUARIO")).asInteger();

    // 7: the central logged-in mark.
    if (qryUSUCLI->refresh() && qryUSUCLI->edit()) {
        qryUSUCLI->setValue(QStringLiteral("STATUS_USUARIO"), 2);
        if (qryUSUCLI->post() && qryUSUCLI->applyUpdates()) {
            FDGestor->commit();
            Sessao::definirMarcaCentral(true);
        } else {
            Dialogs::error(QStringLiteral("Erro ao registrar usuário: ") + qryUSUCLI->lastError());
            qryUSUCLI->cancelUpdates();
        }
    } else {
        Dialogs::error(QStringLiteral("Erro ao registrar usuário: ") + qryUSUCLI->lastError());
    }

    // 8: users below the global administrator pick one of their controllers.
    if (nNivel_Usuario > 0 && nNivel_Usuario < 9) {
        auto *seletor =
            qobject_cast<QDialog *>(Formularios::form(QStringLiteral("frmSelecionarControlador")));
        if (!seletor) {
            Dialogs::warning(
                QStringLiteral("ATENÇÃO! \rNenhum Agente de Tratamento está liberado para este usuário."));
            EncerrarPrograma();
            return;
        }
        if (seletor->exec() != QDialog::Accepted) {
            EncerrarPrograma();
            return;
        }
    }

    // 9-14: the working screen.
    m_logado = true;
    if (auto *nome = pnlLicenciado->findChild<QLabel *>(QStringLiteral("lblLicenciado")))
        nome->setText(cNomeLicenciado);
    pnlLicenciado->setVisible(true);
    pnlAcesso->setVisible(false);
    pnlLateral->setVisible(true);
    if (nNivel_Usuario == 0)
        ConfigurarMenu();
    // Every access is in the access log, or the user is told it is not.
    if (QString motivo; !RegistrarLog(LOG_ENTRADA, QStringLiteral("Acesso ao Painel de Controle"), &motivo))
        Dialogs::warning(
            QStringLiteral("ATENÇÃO! \rEste acesso não pôde ser registrado no log de acessos: %1."
                           "\rAvise o ADMINISTRADOR do Sistema.")
                .arg(motivo));
    const bool admin = nNivel_Usuario == 0;
    // An upgrade step the database account may not take waits for a login by
    // one that may: the administrator is told what waits and what it needs.
    if (admin && !atualizacao.aguardando.isEmpty())
        Dialogs::warning(atualizacao.aviso());
    spbConfig->setVisible(admin);
    spbBaseConhecimento->setVisible(admin);
    spbSuporte->setVisible(admin);
    spbBackup->setVisible(admin);
    qryConfig->open();
    AplicarDireitos();
}

std::optional<ResultadoAtualizacao> TfrmMenuPRIVANTO::AtualizarBanco()
{
    // A step may rewrite a large table for minutes: it runs on a session of its
    // own without the read timeout, on a worker, and the window turns meanwhile,
    // showing the step. What could start another login waits for it.
    const QList<QWidget *> parados{edtusuario, pnlProximo, mskSenha, spbPSW, spbEntrar, spbEsqueci};
    for (QWidget *w : parados)
        w->setEnabled(false);
    m_atualizando = true;
    QPointer<TfrmMenuPRIVANTO> janela(this);
    auto progresso = [janela](int n, int de, const QString &tabela) {
        // told from the worker; shown on the window's thread, while the window lives
        QMetaObject::invokeMethod(
            qApp,
            [janela, n, de, tabela] {
                if (!janela)
                    return;
                janela->lblAtualizacao->setText(
                    tabela.isEmpty()
                        ? QStringLiteral("Atualizando o banco de dados: passo %1 de %2").arg(n).arg(de)
                        : QStringLiteral("Atualizando o banco de dados: passo %1 de %2 (tabela %3)")
                              .arg(n)
                              .arg(de)
                              .arg(tabela));
                janela->lblAtualizacao->setVisible(true);
                // the bar tells the steps done, not the login's own stages
                janela->ggProgresso->setRange(0, de);
                janela->ggProgresso->setValue(n - 1);
            },
            Qt::QueuedConnection);
    };
    const ConnectionParams params = fdConn->params();
    const auto interrupcao = std::make_shared<InterrupcaoAtualizacao>();
    QFuture<ResultadoAtualizacao> futuro = Trabalhadores::geral().executar([params, progresso, interrupcao] {
        return TfrmRepositorio::AtualizaDBSessaoPropria(params, progresso, interrupcao);
    });
    // the watcher wakes the wait when the upgrade ends (an event loop of its own
    // would not run once the program was asked to end)
    QFutureWatcher<ResultadoAtualizacao> vigia;
    vigia.setFuture(futuro);
    while (!futuro.isFinished() && janela && !m_encerrado)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!janela || m_encerrado) {
        // The program ends, and its end waits for the worker: the upgrade's
        // link is cut, so that neither a long step nor a network that went
        // silent holds it. The step ends on the server or is rolled back
        // whole, and the next login sends it again.
        interrupcao->interromper();
        return std::nullopt;
    }
    // a step's progress told just before the end is shown now, not after the label is gone
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    m_atualizando = false;
    for (QWidget *w : parados)
        w->setEnabled(true);
    lblAtualizacao->setVisible(false);
    lblAtualizacao->clear();
    ggProgresso->setRange(0, 100);
    ggProgresso->setValue(100);
    return futuro.result();
}

bool TfrmMenuPRIVANTO::EstabelecerConexao()
{
    // The registered server: one, or a list tried in order as banco/host is.
    // The settings' local socket reaches one server of this computer: it stays
    // only when the registered server is one host of this computer (a list or
    // another computer's server is reached over TCP).
    const QString registrado =
        qryCLIENTE->fieldByName(QStringLiteral("LOCALBANCO_CLIENTE")).asString().trimmed();
    ConnectionParams p = fdConn->params();
    if (!registrado.isEmpty()) {
        p.host = registrado;
        if (serverList(registrado, p.port).size() > 1 || !hostLoopback(registrado))
            p.socket.clear();
    }
    p.database = cBANCO;
    ggProgresso->setValue(90);
    if (!fdConn->open(p))
        return false;
    lblServer->setText(rotuloBanco(*fdConn, cBANCO));
    MostrarEstadoConexao();
    ggProgresso->setValue(100);
    return true;
}

void TfrmMenuPRIVANTO::EncerrarPrograma()
{
    if (m_encerrado)
        return;
    m_encerrado = true;
    Sessao::desmarcarCentral();
    FDGestor->commit();
    fdConn->commit();
    hide();
    QCoreApplication::exit(0);
}
