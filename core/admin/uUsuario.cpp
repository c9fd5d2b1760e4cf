#include "uUsuario.h"
#include "Servicos.h"
#include "ui_uUsuario.h"

#include "Clock.h"
#include "Connection.h"
#include "DadosUsuario.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "DuasBases.h"
#include "Janelas.h"
#include "MenuLateral.h"
#include "Senha.h"
#include "Sessao.h"
#include "uFuncoes.h"
#include "uPermissaoAcesso.h"

TfrmUsuario *frmUsuario = nullptr;

TfrmUsuario::TfrmUsuario(QWidget *parent) : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmUsuario>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog);
    ui->pgcUsuario->tabBar()->hide();

    qryUsuario = Servicos::novoDataset(this);
    qryUsuario->setObjectName(QStringLiteral("qryUsuario"));
    qryUsuario->setSql(QStringLiteral("SELECT * FROM usuario "
                                      "WHERE ID_LICENCIADO = :PARAM AND NIVEL_USUARIO <> 9 "
                                      "ORDER BY NOME_USUARIO"));
    qryUsuario->setUpdateTable(QStringLiteral("usuario"), QStringLiteral("ID_USUARIO"));
    qryUsuario->setCachedUpdates(true);

    DeclaracaoCadastro d;
    d.dataset = qryUsuario;
    d.paginas = ui->pgcUsuario;
    d.grade = ui->dbgUsuario;
    d.colunas = {{QStringLiteral("NOME_USUARIO"), QStringLiteral("USUÁRIO")},
                 {QStringLiteral("LOGIN_USUARIO"), QStringLiteral("LOGIN")}};
    d.primeiroCampo = ui->edtNome;
    d.outrosNavegacao = {QStringLiteral("spbPermissao")};
    d.erroSalvar = QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ");
    d.erroAbrir = QStringLiteral("Erro ao Abrir Usuários: ");
    d.pesquisa = ui->edtPesquisa;
    d.campoPesquisa = QStringLiteral("NOME_USUARIO");
    d.editaveis = {ui->tsDetalhe};
    d.ativosAoEditar = {ui->pnlAcessos};
    d.semMenuLateral = true;
    // The users and their rights belong to the global administrator alone,
    // whoever asks for the window.
    d.podeAbrir = AcessoAdministradorGlobal;
    declarar(d);
    binder()->bind(ui->edtNome, QStringLiteral("NOME_USUARIO"));
    binder()->bind(ui->edtEmail, QStringLiteral("EMAIL_USUARIO"));
    binder()->bind(ui->edtLogin, QStringLiteral("LOGIN_USUARIO"));
    vincularOpcoes(ui->rdgNivel, {ui->rdbNivel0, ui->rdbNivel1, ui->rdbNivel2},
                   QStringLiteral("NIVEL_USUARIO"));
    vincularOpcoes(ui->rdgStatus, {ui->rdbAtivo, ui->rdbInativo}, QStringLiteral("STATUS_USUARIO"));
    // The module rights that have a check box on the screen.
    for (const QString direito :
         {"MOD1_USU", "MOD2_USU", "MOD3_USU", "MOD4_USU", "MOD5_USU", "MOD7_USU", "MOD8_USU"})
        binder()->bind(findChild<QCheckBox *>(QStringLiteral("chk") + direito), direito, 1, 0);

    LigarMostrarSenha(ui->spbPSW, ui->edtSenha);
    connect(ui->spbPermissao, &QPushButton::clicked, this, [this] {
        if (usuarioSelecionado() != 0 && frmPermissaoAcesso)
            frmPermissaoAcesso->exec();
    });
    registrarGlobal(frmUsuario);
}

TfrmUsuario::~TfrmUsuario() = default;

int TfrmUsuario::usuarioSelecionado() const
{
    if (!qryUsuario->isActive() || qryUsuario->recNo() < 0 || qryUsuario->state() == Dataset::Insert)
        return 0;
    return qryUsuario->value(QStringLiteral("ID_USUARIO")).toInt();
}

void TfrmUsuario::aoMostrar()
{
    abrirLista({{QStringLiteral("PARAM"), nID_Licenciado}});
}

void TfrmUsuario::modoNavegacao()
{
    CadastroDialogo::modoNavegacao();
    ui->edtSenha->clear();
    ui->edtConfirmarSenha->clear();
    ui->edtSenha->setEchoMode(QLineEdit::Password);
}

void TfrmUsuario::preencherNovo()
{
    m_hashesIncertos.clear();
    qryUsuario->setValue(QStringLiteral("DTACADASTRO_USUARIO"), Clock::today());
    for (int i = 1; i <= 10; ++i)
        qryUsuario->setValue(QStringLiteral("MOD%1_USU").arg(i), 0);
    qryUsuario->setValue(QStringLiteral("STATUS_USUARIO"), 0);
    qryUsuario->setValue(QStringLiteral("NIVEL_USUARIO"), 0);
}

ChecagemCadastro TfrmUsuario::checar()
{
    const QString email = ui->edtEmail->text();
    const QString senha = ui->edtSenha->text();
    // The login is the e-mail: a user without a valid one could never sign in.
    if (!ValidEmail(email))
        return {QStringLiteral("E-mail do Usuário Inválido"), QStringLiteral("EMAIL_USUARIO"), true};
    if (senha != ui->edtConfirmarSenha->text())
        return {QStringLiteral("Senha Inválida"), QStringLiteral("edtSenha"), true};
    if (novo() && senha.isEmpty())
        return {QStringLiteral("Informe a Senha do Usuário"), QStringLiteral("edtSenha"), true};
    if (LoginEmUso(email, qryUsuario->value(QStringLiteral("ID_USUARIO")), m_hashesIncertos))
        return {TextoLoginEmUso(), QStringLiteral("EMAIL_USUARIO"), true};
    return {};
}

bool TfrmUsuario::gravar()
{
    const QString prefixoCentral = novo()
                                       ? QStringLiteral("Erro ao Cadastrar Novo Usuario no Módulo Gestor: ")
                                       : QStringLiteral("Erro ao Atualizar Usuario no Módulo Gestor: ");
    const QString senha = ui->edtSenha->text();
    const QString hash = senha.isEmpty() ? QString() : Senha::hash(senha);
    qryUsuario->setValue(QStringLiteral("LOGIN_USUARIO"), ui->edtEmail->text());
    if (!hash.isEmpty())
        qryUsuario->setValue(QStringLiteral("PSW_USUARIO"), hash);
    const bool saiu = qryUsuario->value(QStringLiteral("STATUS_USUARIO")).toInt() == 1;
    qryUsuario->setValue(QStringLiteral("DTASAI_USUARIO"), saiu ? QVariant(Clock::today()) : QVariant());
    Connection *central = Servicos::conexaoCentral();
    Connection *organizacao = qryUsuario->connection();
    const QVariant cliente = Sessao::valor(Sessao::Organizacao, QStringLiteral("ID_CLIENTE"));
    if (!central || !organizacao || cliente.isNull()) {
        Dialogs::error(prefixoCentral + QStringLiteral("Conta do licenciado não carregada"));
        return false;
    }
    // The central login first, the organisation's row second: the register
    // lists a user only once its login is stored. An organisation's row
    // refused puts the central one back as it was; a save stopped between the
    // two (the server gone, an outcome unknown) leaves the row on screen in
    // edit, and "Salvar" again writes what is missing on the central row of
    // the key the edit holds (m_central: read when the edit began, or taken
    // from this window's own insert), never on one found by a login.
    DuasBases etapas(*central, *organizacao);
    LoginCentralGravado gravado;
    QString erro;
    const QString login = qryUsuario->value(QStringLiteral("LOGIN_USUARIO")).toString();
    if (!GravarLoginCentral(*central, cliente, *qryUsuario, hash, &m_central, &gravado, &erro)) {
        // an outcome left unknown is in m_central; a refusal wrote nothing
        if (m_central.incerto)
            m_loginIncerto = login;
        Dialogs::error(prefixoCentral + erro);
        return false;
    }
    // A refused row stays on the screen, in edit, as the user typed it.
    if (!CadastroDialogo::gravar()) {
        if (qryUsuario->lastError() == textoNaoConfirmado()) {
            if (novo() && !hash.isEmpty())
                m_hashesIncertos << hash;
            m_central.incerto = true;
            m_loginIncerto = login;
        } else if (DesfazerLoginCentral(*central, gravado)) {
            if (gravado.inserido && !m_central.incerto)
                m_central = {}; // the row this save inserted is gone again
        } else {
            m_central.incerto = true;
            m_loginIncerto = login;
        }
        return false;
    }
    m_hashesIncertos.clear();
    m_central = {};
    return true;
}

bool TfrmUsuario::acertarLoginCentral(QString *pendencia)
{
    if (!m_central.incerto)
        return true;
    Connection *central = Servicos::conexaoCentral();
    Connection *organizacao = qryUsuario->connection();
    const QVariant cliente = Sessao::valor(Sessao::Organizacao, QStringLiteral("ID_CLIENTE"));
    QString erro = QStringLiteral("Conta do licenciado não carregada");
    bool acertou = false;
    if (central && organizacao && !cliente.isNull()) {
        // The user's row as the organisation's database holds it now: by its
        // key, else, for a new user, by a password hash one of its saves
        // sent (made here, with a salt of its own: no other user has it).
        const QVariant id = qryUsuario->value(QStringLiteral("ID_USUARIO"));
        std::optional<SqlRow> linha;
        if (!id.isNull()) {
            linha = organizacao->row(QStringLiteral("SELECT * FROM usuario WHERE ID_USUARIO = :ID"),
                                     {{QStringLiteral("ID"), id}});
        } else if (!m_hashesIncertos.isEmpty()) {
            QVariantMap p;
            QStringList marcas;
            for (int i = 0; i < m_hashesIncertos.size(); ++i) {
                marcas << QStringLiteral(":H%1").arg(i);
                p.insert(QStringLiteral("H%1").arg(i), m_hashesIncertos.at(i));
            }
            linha = organizacao->row(
                QStringLiteral("SELECT * FROM usuario WHERE PSW_USUARIO IN (%1) ORDER BY ID_USUARIO LIMIT 1")
                    .arg(marcas.join(QStringLiteral(", "))),
                p);
        } else {
            linha = SqlRow();
        }
        if (!linha)
            erro = organizacao->lastError();
        else
            acertou = AcertarLoginCentral(*central, cliente, m_central, linha->toMap(), &erro);
    }
    if (!acertou) {
        if (pendencia)
            *pendencia =
                QStringLiteral("Não foi possível confirmar o que a gravação anterior deixou no Módulo "
                               "Gestor (o login de acesso \"%1\"): ")
                    .arg(m_loginIncerto) +
                erro;
        return false;
    }
    m_central = {};
    m_hashesIncertos.clear();
    return true;
}

bool TfrmUsuario::comecarEdicao()
{
    // what an earlier edit left unsettled (the window closed meanwhile) first
    QString pendencia;
    if (!acertarLoginCentral(&pendencia)) {
        Dialogs::error(pendencia + TextoTenteDeNovo());
        return false;
    }
    m_central = {};
    m_hashesIncertos.clear();
    return true;
}

void TfrmUsuario::spbNovoClick()
{
    if (comecarEdicao())
        CadastroDialogo::spbNovoClick();
}

void TfrmUsuario::spbEditarClick()
{
    if (!comecarEdicao() || usuarioSelecionado() == 0)
        return;
    // The user's central row, by the login the organisation's row holds now:
    // every save of this edit writes that row, by its key, whatever login is
    // typed (or taken by another user) meanwhile.
    Connection *central = Servicos::conexaoCentral();
    const QVariant cliente = Sessao::valor(Sessao::Organizacao, QStringLiteral("ID_CLIENTE"));
    QVariant id;
    QString erro = QStringLiteral("Conta do licenciado não carregada");
    if (!central || cliente.isNull() ||
        !LerLoginCentral(*central, cliente, qryUsuario->value(QStringLiteral("LOGIN_USUARIO")).toString(),
                         &id, &erro)) {
        Dialogs::error(QStringLiteral("Erro ao Atualizar Usuario no Módulo Gestor: ") + erro);
        return;
    }
    CadastroDialogo::spbEditarClick();
    if (editando())
        m_central.id = id;
}

bool TfrmUsuario::descartarPendente(QString *pendencia, bool forcar)
{
    // A save whose outcome is unknown is settled before its row is dropped;
    // a window closed anyway keeps it for the next show, Novo or Editar.
    QString central;
    const bool acertou = acertarLoginCentral(&central);
    if (!acertou && !forcar) {
        if (pendencia)
            *pendencia = central;
        return false;
    }
    const bool feito = CadastroDialogo::descartarPendente(pendencia, forcar);
    if (!acertou && pendencia)
        *pendencia = central;
    return feito && acertou;
}
