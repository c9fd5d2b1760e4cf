#include "uUsuario.h"
#include "Servicos.h"
#include "ui_uUsuario.h"

#include "Clock.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MenuLateral.h"
#include "Senha.h"
#include "Sessao.h"
#include "uFuncoes.h"
#include "uPermissaoAcesso.h"

#include <QButtonGroup>
#include <QCloseEvent>

TfrmUsuario *frmUsuario = nullptr;

namespace {

const QString kErroGravar = QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ");
const QString kErroInserirGestor = QStringLiteral("Erro ao Cadastrar Novo Usuario no Módulo Gestor: ");
const QString kErroAtualizarGestor = QStringLiteral("Erro ao Atualizar Usuario no Módulo Gestor: ");

// The module rights that have a check box on the screen.
const char *const kDireitos[] = {"MOD1_USU", "MOD2_USU", "MOD3_USU", "MOD4_USU",
                                 "MOD5_USU", "MOD7_USU", "MOD8_USU"};

} // namespace

TfrmUsuario::TfrmUsuario(QWidget *parent) : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmUsuario>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog);
    ui->pgcUsuario->tabBar()->hide();

    qryUsuario = new Dataset(nullptr, this);
    qryUsuario->setObjectName(QStringLiteral("qryUsuario"));
    qryUsuario->setSql(QStringLiteral("SELECT * FROM usuario "
                                      "WHERE ID_LICENCIADO = :PARAM AND NIVEL_USUARIO <> 9 "
                                      "ORDER BY NOME_USUARIO"));
    qryUsuario->setUpdateTable(QStringLiteral("usuario"), QStringLiteral("ID_USUARIO"));
    qryUsuario->setCachedUpdates(true);

    m_nivel = new QButtonGroup(ui->rdgNivel);
    m_nivel->addButton(ui->rdbNivel0, 0);
    m_nivel->addButton(ui->rdbNivel1, 1);
    m_nivel->addButton(ui->rdbNivel2, 2);
    m_status = new QButtonGroup(ui->rdgStatus);
    m_status->addButton(ui->rdbAtivo, 0);
    m_status->addButton(ui->rdbInativo, 1);

    DeclaracaoCadastro d;
    d.dataset = qryUsuario;
    d.paginas = ui->pgcUsuario;
    d.grade = ui->dbgUsuario;
    d.colunas = {{QStringLiteral("NOME_USUARIO"), QStringLiteral("USUÁRIO")},
                 {QStringLiteral("LOGIN_USUARIO"), QStringLiteral("LOGIN")}};
    d.primeiroCampo = ui->edtNome;
    d.outrosNavegacao = {QStringLiteral("spbPermissao")};
    d.erroSalvar = kErroGravar;
    declarar(d);
    binder()->bind(ui->edtNome, QStringLiteral("NOME_USUARIO"));
    binder()->bind(ui->edtEmail, QStringLiteral("EMAIL_USUARIO"));
    binder()->bind(ui->edtLogin, QStringLiteral("LOGIN_USUARIO"));
    binder()->bind(m_nivel, ui->rdgNivel, QStringLiteral("NIVEL_USUARIO"), {0, 1, 2});
    binder()->bind(m_status, ui->rdgStatus, QStringLiteral("STATUS_USUARIO"), {0, 1});
    for (const char *campo : kDireitos) {
        const QString nome = QString::fromLatin1(campo);
        if (auto *chk = findChild<QCheckBox *>(QStringLiteral("chk") + nome))
            binder()->bind(chk, nome, 1, 0);
    }

    connect(ui->edtPesquisa, &QLineEdit::textChanged, this, &TfrmUsuario::edtPesquisaChange);
    connect(ui->spbPSW, &QToolButton::clicked, this, &TfrmUsuario::spbPSWClick);
    connect(ui->spbPermissao, &QPushButton::clicked, this, &TfrmUsuario::spbPermissaoClick);

    m_instancia.registrar(frmUsuario, this);
}

TfrmUsuario::~TfrmUsuario() = default;

int TfrmUsuario::usuarioSelecionado() const
{
    if (!qryUsuario->isActive() || qryUsuario->recNo() < 0 || qryUsuario->state() == Dataset::Insert)
        return 0;
    return qryUsuario->value(QStringLiteral("ID_USUARIO")).toInt();
}

void TfrmUsuario::setVisible(bool visible)
{
    // The users and their rights belong to the global administrator alone,
    // whoever asks for the window.
    if (visible && !isVisible() && !AcessoAdministradorGlobal())
        return;
    CadastroDialogo::setVisible(visible);
}

void TfrmUsuario::FormShow()
{
    if (JanelaPrincipal()) {
        EsconderMenuLateral();
        qryUsuario->setConnection(Servicos::conexao());
    }
    qryUsuario->close();
    qryUsuario->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    if (!qryUsuario->open())
        Dialogs::error(QStringLiteral("Erro ao Abrir Usuários: ") + qryUsuario->lastError());
}

void TfrmUsuario::edtPesquisaChange(const QString &texto)
{
    if (!qryUsuario->isActive() || qryUsuario->isEditing() || texto.isEmpty())
        return;
    qryUsuario->locate(QStringLiteral("NOME_USUARIO"), texto, Dataset::PartialKey);
}

void TfrmUsuario::modoNavegacao()
{
    CadastroDialogo::modoNavegacao();
    ui->edtPesquisa->setEnabled(true);
    DisableEditComponents(ui->tsDetalhe);
    ui->pnlAcessos->setEnabled(false);
    limparSenhas();
}

void TfrmUsuario::modoEdicao()
{
    ui->edtPesquisa->setEnabled(false);
    EnableEditComponents(ui->tsDetalhe);
    ui->pnlAcessos->setEnabled(true);
    CadastroDialogo::modoEdicao();
}

void TfrmUsuario::limparSenhas()
{
    ui->edtSenha->clear();
    ui->edtConfirmarSenha->clear();
    ui->edtSenha->setEchoMode(QLineEdit::Password);
}

void TfrmUsuario::preencherNovo()
{
    cLOGIN.clear();
    qryUsuario->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryUsuario->setValue(QStringLiteral("DTACADASTRO_USUARIO"), Clock::today());
    for (int i = 1; i <= 10; ++i)
        qryUsuario->setValue(QStringLiteral("MOD%1_USU").arg(i), 0);
    qryUsuario->setValue(QStringLiteral("STATUS_USUARIO"), 0);
    qryUsuario->setValue(QStringLiteral("NIVEL_USUARIO"), 0);
    limparSenhas();
}

void TfrmUsuario::spbEditarClick()
{
    // The stored password is a hash: nothing of it is shown. A password typed
    // here replaces it; empty fields keep it.
    if (qryUsuario->isActive() && !qryUsuario->isEditing() && qryUsuario->recNo() >= 0)
        cLOGIN = qryUsuario->value(QStringLiteral("LOGIN_USUARIO")).toString();
    CadastroDialogo::spbEditarClick();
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

bool TfrmUsuario::spbSalvarClick()
{
    if (!qryUsuario->isEditing())
        return false;
    auto recusa = [](const QString &texto, QWidget *campo) {
        Dialogs::information(texto);
        campo->setFocus();
        return false;
    };
    // The login is the e-mail: a user without a valid one could never sign in.
    const QString email = ui->edtEmail->text();
    if (!ValidEmail(email))
        return recusa(QStringLiteral("E-mail do Usuário Inválido"), ui->edtEmail);
    const QString senha = ui->edtSenha->text();
    if (senha != ui->edtConfirmarSenha->text())
        return recusa(QStringLiteral("Senha Inválida"), ui->edtSenha);
    if (novo() && senha.isEmpty())
        return recusa(QStringLiteral("Informe a Senha do Usuário"), ui->edtSenha);
    if (loginEmUso(email))
        return recusa(QStringLiteral("ATENÇÃO! \rEste E-mail já é o Login de Acesso de outro usuário"),
                      ui->edtEmail);
    return CadastroDialogo::spbSalvarClick();
}

bool TfrmUsuario::gravar()
{
    const QString senha = ui->edtSenha->text();
    qryUsuario->setValue(QStringLiteral("LOGIN_USUARIO"), ui->edtEmail->text());
    m_hashNovo = senha.isEmpty() ? QString() : Senha::hash(senha);
    if (!m_hashNovo.isEmpty())
        qryUsuario->setValue(QStringLiteral("PSW_USUARIO"), m_hashNovo);
    if (qryUsuario->value(QStringLiteral("STATUS_USUARIO")).toInt() == 1)
        qryUsuario->setValue(QStringLiteral("DTASAI_USUARIO"), Clock::today());
    else
        qryUsuario->setValue(QStringLiteral("DTASAI_USUARIO"), QVariant());
    // A refused row stays on the screen, in edit, as the user typed it.
    const bool gravado = CadastroDialogo::gravar();
    if (gravado)
        SalvarUsuarioGestor();
    m_hashNovo.clear();
    return gravado;
}

QVariant TfrmUsuario::idCliente() const
{
    return Sessao::valor(Sessao::Organizacao, QStringLiteral("ID_CLIENTE"));
}

bool TfrmUsuario::SalvarUsuarioGestor()
{
    const QString prefixo = novo() ? kErroInserirGestor : kErroAtualizarGestor;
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
    if (novo()) {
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

void TfrmUsuario::closeEvent(QCloseEvent *event)
{
    CadastroDialogo::closeEvent(event);
    ReexibirMenuLateral();
}
