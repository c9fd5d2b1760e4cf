#include "ProgramaTeste.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

#include "AuditoriaTeste.h"
#include "CriarFormularios.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ProvisaoTeste.h"
#include "SenhaTeste.h"
#include "Sessao.h"
#include "SqlText.h"
#include "TestDb.h"
#include "VigiaGravacao.h"
#include "uControladorAtual.h"
#include "uFormularios.h"

namespace {

struct Restauro
{
    const char *subsistema;
    std::function<void()> devolver;
};

// Filled while the program starts, by the Restauro*.cpp files of this folder.
std::vector<Restauro> &restauros()
{
    static std::vector<Restauro> r;
    return r;
}

// The layers from the bottom up: a subsystem's put-back runs after those of the
// layers below it, so it may set again what it builds on. Others run last.
int camada(const char *subsistema)
{
    static const QStringList ordem{QStringLiteral("plataforma"),   QStringLiteral("core"),
                                   QStringLiteral("registros"),    QStringLiteral("inventario"),
                                   QStringLiteral("relatorios"),   QStringLiteral("diagnosticos"),
                                   QStringLiteral("solicitacoes"), QStringLiteral("implementacao")};
    const int i = ordem.indexOf(QString::fromLatin1(subsistema));
    return i < 0 ? ordem.size() : i;
}

// The save rules, watched on the program's connections (those a window of the
// program holds: the main window's, the password recovery's): what they told
// is kept until the next put-back, though the program was closed first.
VigiaGravacao &vigia()
{
    static VigiaGravacao v(
        [](const Connection &c) { return qobject_cast<const QWidget *>(c.parent()) != nullptr; });
    return v;
}

// A click or a key the test gives the program starts an action of the
// person's, as the event loop does when a person gives it; so does a button
// the test presses through its click().
class FimDeAcao : public QObject
{
public:
    void fim() { vigia().fimDeAcao(); }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress)
            vigia().fimDeAcao();
        else if (evento->type() == QEvent::Polish)
            if (auto *botao = qobject_cast<QAbstractButton *>(alvo))
                connect(botao, &QAbstractButton::pressed, this, &FimDeAcao::fim, Qt::UniqueConnection);
        return QObject::eventFilter(alvo, evento);
    }
};

bool falhou(const QString &motivo)
{
    qWarning("ProgramaTeste: %s", qPrintable(motivo));
    return false;
}

} // namespace

ProgramaTeste::ProgramaTeste()
{
    vigia();
    // A question answered from the script is where the person acts again, as
    // in the event loop of a real window.
    Dialogs::setAskObserver([](const DialogRequest &) { vigia().fimDeAcao(); });
    static FimDeAcao fimDeAcao;
    QCoreApplication::instance()->installEventFilter(&fimDeAcao);
}

ProgramaTeste::~ProgramaTeste()
{
    largarJanela();
    m_r.reset();
}

// ---------------------------------------------------------------- the databases

bool ProgramaTeste::provisionar(const QString &prefixo)
{
    if (!m_runtime.isValid())
        return falhou(QStringLiteral("no runtime folder"));
    m_server = std::make_unique<Connection>(prefixo + QStringLiteral("-server"));
    if (!m_server->open(TestDb::serverParams()))
        return falhou(m_server->lastError());
    const ResultadoProvisao r = ProvisionaTeste(*m_server, m_pedido, prefixo);
    m_bancos << m_pedido.bancoCentral << m_pedido.bancoOrganizacao;
    if (!r.ok)
        return falhou(r.erro);
    if (m_pedido.senhaAdmin.isEmpty())
        m_pedido.senhaAdmin = r.senhaGerada;
    m_org = std::make_unique<Connection>(prefixo + QStringLiteral("-org"));
    if (!m_org->open(TestDb::serverParams(m_pedido.bancoOrganizacao)))
        return falhou(m_org->lastError());
    m_central = std::make_unique<Connection>(prefixo + QStringLiteral("-central"));
    if (!m_central->open(TestDb::serverParams(m_pedido.bancoCentral)))
        return falhou(m_central->lastError());
    m_idCliente = r.idCliente;
    if (!m_idCliente)
        m_idCliente = m_central->scalar(QStringLiteral("SELECT MIN(ID_CLIENTE) FROM cliente")).toInt();
    m_idAdmin = org(QStringLiteral("SELECT ID_USUARIO FROM usuario WHERE LOGIN_USUARIO = :L"),
                    {{QStringLiteral("L"), m_pedido.loginAdmin}})
                    .toInt();
    if (!m_idCliente || !m_idAdmin)
        return falhou(QStringLiteral("the organisation's account or administrator is missing"));
    // The administrator's logins check a hash of the least cost (SenhaTeste).
    const QVariantMap senha{{QStringLiteral("L"), m_pedido.loginAdmin},
                            {QStringLiteral("H"), SenhaTeste::hash(m_pedido.senhaAdmin)}};
    const QString troca = QStringLiteral("UPDATE usuario SET PSW_USUARIO = :H WHERE LOGIN_USUARIO = :L");
    if (!m_central->exec(troca, senha) || !m_org->exec(troca, senha))
        return falhou(m_central->lastError() + m_org->lastError());
    return true;
}

QString ProgramaTeste::provisionarOrganizacao(const QString &nome)
{
    PedidoProvisao p = m_pedido;
    // The databases of a run share the name the central one was made from.
    p.bancoOrganizacao = m_pedido.bancoCentral.chopped(2) + u'_' + nome.toLower();
    p.nomeOrganizacao = nome;
    m_bancos << p.bancoOrganizacao;
    const ResultadoProvisao r = Provisionar(*m_server, p);
    if (!r.ok) {
        falhou(r.erro);
        return {};
    }
    return p.bancoOrganizacao;
}

void ProgramaTeste::descartar()
{
    m_manter = false;
    restaurar();
    m_org.reset();
    m_central.reset();
    for (const QString &banco : std::as_const(m_bancos))
        TestDb::dropDatabase(banco);
    m_bancos.clear();
}

void ProgramaTeste::ambiente(const QString &porta)
{
    TestDb::apontarPrograma(m_pedido.bancoCentral, m_pedido.bancoOrganizacao, m_runtime.path(), porta);
}

// ---------------------------------------------------------------- the program

bool ProgramaTeste::abrirPrograma(const AberturaPrograma &abertura)
{
    // A program started afresh is a person's new action, whatever the one before wrote.
    vigia().fimDeAcao();
    m_manter = false;
    largarJanela();
    m_r.reset(); // responders nest: the old one goes before the new one is installed
    LimparValoresSessao();
    ControladorAtual::instancia().limpar();
    ambiente(abertura.porta);
    m_r = std::make_unique<ScriptedResponder>();
    m_menu = std::make_unique<TfrmMenuPRIVANTO>();
    if (!m_menu->conectado())
        return falhou(QStringLiteral("the main window did not connect: ") + m_r->texts().join(u'|'));
    if (abertura.formularios)
        CriarFormularios(m_menu.get());
    if (abertura.mostrar)
        m_menu->show();
    if (abertura.menuLateral)
        m_menu->pnlLateral->show();
    m_r->clear();
    m_manter = abertura.manter;
    return true;
}

QWidget *ProgramaTeste::formulario(const QString &nome)
{
    if (!m_menu) {
        QTest::qFail("the program is not open", __FILE__, __LINE__);
        return nullptr;
    }
    if (QWidget *f = Formularios::form(nome))
        return f;
    QWidget *f = CriarFormulario(nome, m_menu.get());
    if (!f)
        QTest::qFail(qPrintable(QStringLiteral("no table has the form ") + nome), __FILE__, __LINE__);
    return f;
}

int ProgramaTeste::logar(int nivel)
{
    if (nivel == 0) {
        logar(m_pedido.loginAdmin, m_idAdmin, 0);
        return m_idAdmin;
    }
    const QString login = QStringLiteral("nivel%1@privanto.teste").arg(nivel);
    const QVariantMap p{{QStringLiteral("L"), login}, {QStringLiteral("N"), nivel}};
    int id = org(QStringLiteral("SELECT ID_USUARIO FROM usuario WHERE LOGIN_USUARIO = :L"), p).toInt();
    if (!id) {
        execOrg(
            QStringLiteral("INSERT INTO usuario (ID_LICENCIADO, NOME_USUARIO, LOGIN_USUARIO, EMAIL_USUARIO, "
                           "STATUS_USUARIO, NIVEL_USUARIO, MOD1_USU, MOD2_USU, MOD3_USU, MOD4_USU, MOD5_USU, "
                           "MOD6_USU, MOD7_USU, MOD8_USU, MOD9_USU, MOD10_USU) "
                           "VALUES (1, 'USUARIO DO TESTE', :L, :L, 0, :N, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)"),
            p);
        id = org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }
    QVariantMap pc = p;
    pc.insert(QStringLiteral("C"), m_idCliente);
    const bool naCentral =
        m_central
            ->scalar(
                QStringLiteral("SELECT COUNT(*) FROM usuario WHERE LOGIN_USUARIO = :L AND ID_CLIENTE = :C"),
                pc)
            .toInt() > 0;
    if (!naCentral &&
        !m_central->exec(QStringLiteral("INSERT INTO usuario (ID_CLIENTE, NOME_USUARIO, LOGIN_USUARIO, "
                                        "EMAIL_USUARIO, STATUS_USUARIO, NIVEL_USUARIO) "
                                        "VALUES (:C, 'USUARIO DO TESTE', :L, :L, 0, :N)"),
                         pc))
        QTest::qFail(qPrintable(m_central->lastError()), __FILE__, __LINE__);
    logar(login, id, nivel);
    return id;
}

void ProgramaTeste::logar(const QString &login, int idUsuario, int nivel)
{
    nID_Usuario = idUsuario;
    Sessao::definirNivel(nivel);
    QVERIFY(m_menu);
    if (!m_menu->FDGestor->isOpen())
        QVERIFY(m_menu->AbrirBancoGestor());
    m_menu->qryUSUCLI->setSql(QStringLiteral("SELECT * FROM usuario WHERE LOGIN_USUARIO = :PARAM0"));
    m_menu->qryUSUCLI->setParam(QStringLiteral("PARAM0"), login);
    QVERIFY(m_menu->qryUSUCLI->open());
    QVERIFY(m_menu->AbrirContaOrganizacao(
        m_menu->qryUSUCLI->fieldByName(QStringLiteral("ID_CLIENTE")).asInteger()));
    m_menu->setMarcouSessao(true);
    m_menu->qryUsuario->setSql(QStringLiteral("SELECT * FROM usuario WHERE LOGIN_USUARIO = :PARAM0"));
    m_menu->qryUsuario->setParam(QStringLiteral("PARAM0"), login);
    QVERIFY(m_menu->qryUsuario->open());
}

bool ProgramaTeste::entrarPeloPainel()
{
    if (!m_menu)
        return falhou(QStringLiteral("no main window"));
    m_menu->edtusuario->setText(m_pedido.loginAdmin);
    m_menu->pnlProximo->click();
    m_menu->mskSenha->setText(m_pedido.senhaAdmin);
    m_menu->spbEntrar->click();
    if (!m_menu->logado())
        return falhou(QStringLiteral("the login was refused: ") + m_r->texts().join(u'|'));
    // The login is over once its window is back in the event loop: what the
    // test does next is the person's next action.
    vigia().fimDeAcao();
    return true;
}

bool ProgramaTeste::abrirAreaTrabalho(int idControlador)
{
    if (!AbrirControlador(idControlador, true))
        return falhou(QStringLiteral("controller %1 not opened: ").arg(idControlador) +
                      (m_r ? m_r->texts().join(u'|') : QString()));
    if (nID_Controlador != idControlador || ControladorAtual::instancia().id() != idControlador)
        return falhou(QStringLiteral("controller %1 is not the current one").arg(idControlador));
    return true;
}

void ProgramaTeste::fecharPrograma()
{
    if (m_menu && m_r && !m_menu->encerrado()) {
        m_r->answerYes();
        m_menu->close();
    }
    largarJanela();
}

void ProgramaTeste::largarJanela()
{
    // Each widget made since the last pass of the event loop still waits in the
    // queue for its polish (and a layout for its layout request), and a widget
    // that goes searches the whole queue for its own events: the thousands of
    // widgets of the forms made that quadratic (most of a test's time). Those
    // events are for widgets still to be shown or laid out, and these never
    // will be; a widget that stays gets both again when it is next shown. So
    // the queue drops them all in one pass first.
    if (!m_menu)
        return;
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    QCoreApplication::removePostedEvents(nullptr, QEvent::LayoutRequest);
    m_menu.reset();
}

void ProgramaTeste::restaurar()
{
    // A save of the program that inserts in a transaction outside the no-twin
    // rule could store a twin when the user retries an unknown outcome; one
    // that writes in several steps outside a transaction can stop half-way.
    const QStringList fora = vigia().tomar();
    if (!fora.isEmpty())
        QTest::qFail(
            qPrintable(QStringLiteral("saves outside the rules: ") + fora.join(QStringLiteral("; "))),
            __FILE__, __LINE__);

    // The program: its forms go with the main window, unless it is kept.
    if (!m_manter)
        largarJanela();
    m_r.reset();

    // Every hook tests replace and every current row, back to the program's own.
    for (const Restauro &r : restauros())
        r.devolver();

    if (m_menu)
        m_r = std::make_unique<ScriptedResponder>();
}

bool ProgramaTeste::aoRestaurar(const char *subsistema, std::function<void()> devolver)
{
    std::vector<Restauro> &r = restauros();
    const auto depois = std::upper_bound(r.begin(), r.end(), camada(subsistema),
                                         [](int c, const Restauro &x) { return c < camada(x.subsistema); });
    r.insert(depois, {subsistema, std::move(devolver)});
    return true;
}

QStringList ProgramaTeste::subsistemasRestaurados()
{
    QStringList nomes;
    for (const Restauro &r : restauros())
        nomes << QString::fromLatin1(r.subsistema);
    return nomes;
}

// ---------------------------------------------------------------- the organisation database

void ProgramaTeste::execOrg(const QString &sql, const QVariantMap &params)
{
    QVERIFY2(m_org->exec(sql, params), qPrintable(m_org->lastError() + QStringLiteral(" [") + sql + u']'));
}

QVariant ProgramaTeste::org(const QString &sql, const QVariantMap &params)
{
    const QVariant v = m_org->scalar(sql, params);
    if (!v.isValid() && !m_org->lastError().isEmpty())
        qWarning("%s: %s", qPrintable(sql), qPrintable(m_org->lastError()));
    return v;
}

int ProgramaTeste::inserirOrg(const QString &sql, const QVariantMap &params)
{
    execOrg(sql, params);
    return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
}

QStringList ProgramaTeste::logs()
{
    return RegistrosAuditoria(*m_org);
}

QString ProgramaTeste::central() const
{
    return quoteIdentifier(m_pedido.bancoCentral);
}

void ProgramaTeste::capturar(QWidget *w, const QString &nome)
{
    const QString pasta = qEnvironmentVariable("PRIVANTO_CAPTURAS");
    if (pasta.isEmpty() || !w)
        return;
    QWidget *janela = w->window();
    janela->resize(1366, 768);
    QCoreApplication::processEvents();
    janela->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
}

void ProgramaTeste::foto(QWidget *janela, const QString &arquivo, const QImage &pagina)
{
    const QString pasta = qEnvironmentVariable("PRIVANTO_CAPTURAS");
    if (pasta.isEmpty())
        return;
    if (janela)
        janela->grab().save(QDir(pasta).filePath(arquivo));
    else
        pagina.save(QDir(pasta).filePath(arquivo));
}
