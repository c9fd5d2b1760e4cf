#include "uUsuario.h"
#include "Servicos.h"
#include "ui_uUsuario.h"

#include "Clock.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Janelas.h"
#include "MenuLateral.h"
#include "Senha.h"
#include "Sessao.h"
#include "uFuncoes.h"
#include "uPermissaoAcesso.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QScreen>

TfrmUsuario *frmUsuario = nullptr;

namespace {

const QString kErroGravar = QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ");
const QString kErroInserirGestor = QStringLiteral("Erro ao Cadastrar Novo Usuario no Módulo Gestor: ");
const QString kErroAtualizarGestor = QStringLiteral("Erro ao Atualizar Usuario no Módulo Gestor: ");

// The module rights that have a check box on the screen.
const char *const kDireitos[] = {"MOD1_USU", "MOD2_USU", "MOD3_USU", "MOD4_USU",
                                 "MOD5_USU", "MOD7_USU", "MOD8_USU"};

} // namespace

TfrmUsuario::TfrmUsuario(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmUsuario>())
{
    ui->setupUi(this);
    ui->pgcUsuario->tabBar()->hide();

    qryUsuario = new Dataset(nullptr, this);
    qryUsuario->setObjectName(QStringLiteral("qryUsuario"));
    qryUsuario->setSql(QStringLiteral("SELECT * FROM usuario "
                                      "WHERE ID_LICENCIADO = :PARAM AND NIVEL_USUARIO <> 9 "
                                      "ORDER BY NOME_USUARIO"));
    qryUsuario->setUpdateTable(QStringLiteral("usuario"), QStringLiteral("ID_USUARIO"));
    qryUsuario->setCachedUpdates(true);

    m_modelo = new DatasetModel(qryUsuario, this);
    m_modelo->setColumns({QStringLiteral("NOME_USUARIO"), QStringLiteral("LOGIN_USUARIO")});
    new GradeDataset(ui->dbgUsuario, m_modelo);

    m_nivel = new QButtonGroup(ui->rdgNivel);
    m_nivel->addButton(ui->rdbNivel0, 0);
    m_nivel->addButton(ui->rdbNivel1, 1);
    m_nivel->addButton(ui->rdbNivel2, 2);
    m_status = new QButtonGroup(ui->rdgStatus);
    m_status->addButton(ui->rdbAtivo, 0);
    m_status->addButton(ui->rdbInativo, 1);

    m_binder = new DataBinder(qryUsuario, this);
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->edtNome, QStringLiteral("NOME_USUARIO"));
    m_binder->bind(ui->edtEmail, QStringLiteral("EMAIL_USUARIO"));
    m_binder->bind(ui->edtLogin, QStringLiteral("LOGIN_USUARIO"));
    m_binder->bind(m_nivel, ui->rdgNivel, QStringLiteral("NIVEL_USUARIO"), {0, 1, 2});
    m_binder->bind(m_status, ui->rdgStatus, QStringLiteral("STATUS_USUARIO"), {0, 1});
    for (const char *campo : kDireitos) {
        const QString nome = QString::fromLatin1(campo);
        if (auto *chk = findChild<QCheckBox *>(QStringLiteral("chk") + nome))
            m_binder->bind(chk, nome, 1, 0);
    }

    connect(ui->edtPesquisa, &QLineEdit::textChanged, this, &TfrmUsuario::edtPesquisaChange);
    connect(ui->spbIncluir, &QPushButton::clicked, this, &TfrmUsuario::spbIncluirClick);
    connect(ui->spbAlterar, &QPushButton::clicked, this, &TfrmUsuario::spbAlterarClick);
    connect(ui->spbGravar, &QPushButton::clicked, this, &TfrmUsuario::spbGravarClick);
    connect(ui->spbCancelar_, &QPushButton::clicked, this, &TfrmUsuario::spbCancelar_Click);
    connect(ui->spbPSW, &QToolButton::clicked, this, &TfrmUsuario::spbPSWClick);
    connect(ui->spbPermissao, &QPushButton::clicked, this, &TfrmUsuario::spbPermissaoClick);
    connect(ui->spbSair, &QPushButton::clicked, this, &TfrmUsuario::spbSairClick);

    modoNavegacao();

    if (!frmUsuario)
        frmUsuario = this;
}

TfrmUsuario::~TfrmUsuario()
{
    if (frmUsuario == this)
        frmUsuario = nullptr;
}

int TfrmUsuario::usuarioSelecionado() const
{
    if (!qryUsuario->isActive() || qryUsuario->recNo() < 0 || qryUsuario->state() == Dataset::Insert)
        return 0;
    return qryUsuario->value(QStringLiteral("ID_USUARIO")).toInt();
}

void TfrmUsuario::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The users and their rights belong to the global administrator alone,
        // whoever asks for the window.
        if (!AcessoAdministradorGlobal())
            return;
        QDialog::setVisible(true);
        FormShow();
        return;
    }
    QDialog::setVisible(visible);
}

void TfrmUsuario::FormShow()
{
    if (JanelaPrincipal()) {
        EsconderMenuLateral();
        qryUsuario->setConnection(Servicos::conexao());
    }
    qryUsuario->close();
    qryUsuario->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    if (!qryUsuario->open()) {
        Dialogs::error(QStringLiteral("Erro ao Abrir Usuários: ") + qryUsuario->lastError());
    } else {
        if (FieldDef *d = qryUsuario->fieldByName(QStringLiteral("NOME_USUARIO")).def())
            d->displayLabel = QStringLiteral("USUÁRIO");
        if (FieldDef *d = qryUsuario->fieldByName(QStringLiteral("LOGIN_USUARIO")).def())
            d->displayLabel = QStringLiteral("LOGIN");
    }
    modoNavegacao();
    ui->dbgUsuario->setFocus();
}

void TfrmUsuario::edtPesquisaChange(const QString &texto)
{
    if (!qryUsuario->isActive() || qryUsuario->isEditing() || texto.isEmpty())
        return;
    qryUsuario->locate(QStringLiteral("NOME_USUARIO"), texto, Dataset::PartialKey);
}

void TfrmUsuario::modoNavegacao()
{
    ui->edtPesquisa->setEnabled(true);
    ui->pgcUsuario->setCurrentWidget(ui->tsLista);
    DisableEditComponents(ui->tsDetalhe);
    ui->pnlAcessos->setEnabled(false);
    limparSenhas();
    ui->spbIncluir->setEnabled(true);
    ui->spbAlterar->setEnabled(true);
    ui->spbPermissao->setEnabled(true);
    ui->spbSair->setEnabled(true);
    ui->spbGravar->setEnabled(false);
    ui->spbCancelar_->setEnabled(false);
}

void TfrmUsuario::modoEdicao()
{
    ui->edtPesquisa->setEnabled(false);
    ui->pgcUsuario->setCurrentWidget(ui->tsDetalhe);
    EnableEditComponents(ui->tsDetalhe);
    ui->pnlAcessos->setEnabled(true);
    ui->spbIncluir->setEnabled(false);
    ui->spbAlterar->setEnabled(false);
    ui->spbPermissao->setEnabled(false);
    ui->spbSair->setEnabled(false);
    ui->spbGravar->setEnabled(true);
    ui->spbCancelar_->setEnabled(true);
    ui->edtNome->setFocus();
}

void TfrmUsuario::limparSenhas()
{
    ui->edtSenha->clear();
    ui->edtConfirmarSenha->clear();
    ui->edtSenha->setEchoMode(QLineEdit::Password);
}

void TfrmUsuario::spbIncluirClick()
{
    if (!qryUsuario->isActive() || qryUsuario->isEditing())
        return;
    nNovoUsuario = 0;
    cLOGIN.clear();
    if (!qryUsuario->append())
        return;
    qryUsuario->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryUsuario->setValue(QStringLiteral("DTACADASTRO_USUARIO"), Clock::today());
    for (int i = 1; i <= 10; ++i)
        qryUsuario->setValue(QStringLiteral("MOD%1_USU").arg(i), 0);
    qryUsuario->setValue(QStringLiteral("STATUS_USUARIO"), 0);
    qryUsuario->setValue(QStringLiteral("NIVEL_USUARIO"), 0);
    limparSenhas();
    modoEdicao();
}

void TfrmUsuario::spbAlterarClick()
{
    if (!qryUsuario->isActive() || qryUsuario->isEditing() || !qryUsuario->edit())
        return;
    nNovoUsuario = 1;
    cLOGIN = qryUsuario->value(QStringLiteral("LOGIN_USUARIO")).toString();
    // The stored password is a hash: nothing of it is shown. A password typed
    // here replaces it; empty fields keep it.
    limparSenhas();
    modoEdicao();
}

bool TfrmUsuario::loginEmUso(const QString &login)
{
    if (!JanelaPrincipal())
        return false;
    const QVariant id = qryUsuario->value(QStringLiteral("ID_USUARIO"));
    return Servicos::conexao()
               ->scalar(QStringLiteral("SELECT COUNT(*) FROM usuario WHERE LOGIN_USUARIO = :PARAM0 "
                                       "AND ID_USUARIO <> :PARAM1"),
                        {{QStringLiteral("PARAM0"), login},
                         {QStringLiteral("PARAM1"), id.isNull() ? 0 : id.toInt()}})
               .toInt() > 0;
}

void TfrmUsuario::spbGravarClick()
{
    if (!qryUsuario->isEditing())
        return;

    // The login is the e-mail: a user without a valid one could never sign in.
    const QString email = ui->edtEmail->text();
    if (!ValidEmail(email)) {
        Dialogs::information(QStringLiteral("E-mail do Usuário Inválido"));
        ui->edtEmail->setFocus();
        return;
    }
    const QString senha = ui->edtSenha->text();
    if (senha != ui->edtConfirmarSenha->text()) {
        Dialogs::information(QStringLiteral("Senha Inválida"));
        ui->edtSenha->setFocus();
        return;
    }
    if (nNovoUsuario == 0 && senha.isEmpty()) {
        Dialogs::information(QStringLiteral("Informe a Senha do Usuário"));
        ui->edtSenha->setFocus();
        return;
    }
    if (loginEmUso(email)) {
        Dialogs::information(
            QStringLiteral("ATENÇÃO! \rEste E-mail já é o Login de Acesso de outro usuário"));
        ui->edtEmail->setFocus();
        return;
    }

    qryUsuario->setValue(QStringLiteral("LOGIN_USUARIO"), email);
    m_hashNovo = senha.isEmpty() ? QString() : Senha::hash(senha);
    if (!m_hashNovo.isEmpty())
        qryUsuario->setValue(QStringLiteral("PSW_USUARIO"), m_hashNovo);
    if (qryUsuario->value(QStringLiteral("STATUS_USUARIO")).toInt() == 1)
        qryUsuario->setValue(QStringLiteral("DTASAI_USUARIO"), Clock::today());
    else
        qryUsuario->setValue(QStringLiteral("DTASAI_USUARIO"), QVariant());

    if (!qryUsuario->post() || !qryUsuario->applyUpdates()) {
        // The refused row stays on the screen, in edit, as the user typed it.
        const QString erro = qryUsuario->lastError();
        if (!qryUsuario->isEditing())
            qryUsuario->edit();
        m_hashNovo.clear();
        Dialogs::error(kErroGravar + erro);
        return;
    }
    SalvarUsuarioGestor();
    m_hashNovo.clear();
    if (!qryUsuario->refresh())
        Dialogs::error(kErroGravar + qryUsuario->lastError());
    if (JanelaPrincipal())
        Servicos::conexao()->commit();
    modoNavegacao();
}

QVariant TfrmUsuario::idCliente() const
{
    return Sessao::valor(Sessao::Organizacao, QStringLiteral("ID_CLIENTE"));
}

bool TfrmUsuario::SalvarUsuarioGestor()
{
    const bool novo = nNovoUsuario == 0;
    const QString prefixo = novo ? kErroInserirGestor : kErroAtualizarGestor;
    Connection *gestor = Servicos::conexaoCentral();
    const QVariant cliente = idCliente();
    if (!gestor || !gestor->isOpen() || cliente.isNull()) {
        Dialogs::error(prefixo + QStringLiteral("Conta do licenciado não carregada"));
        return false;
    }
    QVariantMap p{{QStringLiteral("PARAM0"), qryUsuario->value(QStringLiteral("NOME_USUARIO"))},
                  {QStringLiteral("PARAM1"), qryUsuario->value(QStringLiteral("LOGIN_USUARIO"))},
                  {QStringLiteral("PARAM2"), m_hashNovo},
                  {QStringLiteral("PARAM3"), qryUsuario->value(QStringLiteral("EMAIL_USUARIO"))},
                  // the central copy's registration date is the day of each save
                  {QStringLiteral("PARAM4"), Clock::today()},
                  {QStringLiteral("PARAM5"), qryUsuario->value(QStringLiteral("STATUS_USUARIO"))},
                  {QStringLiteral("PARAM6"), qryUsuario->value(QStringLiteral("NIVEL_USUARIO"))}};
    if (novo) {
        p.insert(QStringLiteral("PARAM7"), cliente);
        if (!gestor->exec(QStringLiteral("INSERT INTO usuario (NOME_USUARIO, LOGIN_USUARIO, PSW_USUARIO, "
                                         "EMAIL_USUARIO, DTACADASTRO_USUARIO, STATUS_USUARIO, NIVEL_USUARIO, "
                                         "ID_CLIENTE) VALUES (:PARAM0, :PARAM1, :PARAM2, :PARAM3, :PARAM4, "
                                         ":PARAM5, :PARAM6, :PARAM7)"),
                          p)) {
            Dialogs::error(prefixo + gestor->lastError());
            return false;
        }
        return true;
    }
    // The central row is found by the login it had when editing began, within
    // this organisation only: the same login may belong to other organisations.
    if (cLOGIN.isEmpty())
        return true;
    p.insert(QStringLiteral("PARAM7"), cLOGIN);
    p.insert(QStringLiteral("PARAM8"), cliente);
    const QString senha = m_hashNovo.isEmpty() ? QString() : QStringLiteral("PSW_USUARIO = :PARAM2, ");
    if (!gestor->execOne(
            QStringLiteral("UPDATE usuario SET NOME_USUARIO = :PARAM0, LOGIN_USUARIO = :PARAM1, ") + senha +
                QStringLiteral("EMAIL_USUARIO = :PARAM3, DTACADASTRO_USUARIO = :PARAM4, "
                               "STATUS_USUARIO = :PARAM5, NIVEL_USUARIO = :PARAM6 "
                               "WHERE LOGIN_USUARIO = :PARAM7 AND ID_CLIENTE = :PARAM8"),
            p)) {
        Dialogs::error(prefixo + gestor->lastError());
        return false;
    }
    return true;
}

void TfrmUsuario::spbCancelar_Click()
{
    qryUsuario->cancel();
    qryUsuario->cancelUpdates(); // a change the database refused goes too
    modoNavegacao();
}

void TfrmUsuario::spbPSWClick()
{
    ui->edtSenha->setEchoMode(ui->edtSenha->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                              : QLineEdit::Password);
}

void TfrmUsuario::spbPermissaoClick()
{
    if (usuarioSelecionado() == 0 || !frmPermissaoAcesso)
        return;
    frmPermissaoAcesso->exec();
}

void TfrmUsuario::spbSairClick()
{
    close();
}

void TfrmUsuario::reject()
{
    close();
}

void TfrmUsuario::closeEvent(QCloseEvent *event)
{
    if (qryUsuario->isEditing() || qryUsuario->hasPendingUpdates()) {
        qryUsuario->cancel();
        qryUsuario->cancelUpdates();
        modoNavegacao();
    }
    ReexibirMenuLateral();
    event->accept();
}

void TfrmUsuario::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // Whenever it moves, the window stays whole on the screen.
    MantemNaTela(this);
}
