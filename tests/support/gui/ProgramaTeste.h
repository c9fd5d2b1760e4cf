#pragma once
// The program under test, for the test programs of its screens: the run's
// central and organisation databases, the program's settings pointed at them,
// the main window with every form, a login at a given level, an open
// controller's workspace, the scripted responder, and every hook that tests
// replace put back in one call.
//
// A test class derives from it and calls its steps from its own slots:
//
//   class TestGED : public ProgramaTeste
//   {
//       Q_OBJECT
//   private slots:
//       void initTestCase() { QVERIFY(provisionar(QStringLiteral("ged"))); }
//       void cleanupTestCase() { descartar(); }
//       void init()
//       {
//           execOrg(QStringLiteral("DELETE FROM ged"));
//           QVERIFY(abrirPrograma({.menuLateral = true}));
//           logar(0);
//           QVERIFY(abrirAreaTrabalho(idControlador));
//       }
//       void cleanup() { restaurar(); }
//   };
//
// A screen fixture may also derive from it and be held by the test class as a
// member (tests/inventory). The test reaches the program through the members
// below (m_menu, m_r, m_org...). Hooks a test replaces (the clock, the URL opener, the report
// preview...) are set in init(), since restaurar() puts them all back.
//
// What a test may change in a subsystem (a hook, a current row, a clock) is put
// back by that subsystem's own function, added once to the fixture's registry
// from a file of this folder (Restauro<Subsystem>.cpp):
//
//   const bool registrado = ProgramaTeste::aoRestaurar("inventario", [] {
//       InventarioAtual::instancia().limpar();
//   });
//
// A test program that needs the program's forms opens it once, in
// initTestCase(), and leaves it open across its functions (see
// AberturaPrograma::manter); the put-backs still run after every function.

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

#include "Connection.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GuiTeste.h"
#include "Provisionamento.h"
#include "uMenuPRIVANTO.h"
#include "uRepositorio.h"

// How ProgramaTeste::abrirPrograma() starts the program.
struct AberturaPrograma
{
    bool formularios = true;  // every form of the subsystems' tables, docked
    bool mostrar = true;      // the main window shown (its show handler runs)
    bool menuLateral = false; // the side menu shown, as after a login
    // The program stays open across test functions: restaurar() puts back the
    // hooks and the session and gives a fresh responder, descartar() ends it.
    // For a test program that opens it once, in initTestCase().
    bool manter = false;
    // The server's port the program connects to, when not the run's server
    // (the relay in front of it, say: ReleTeste.h).
    QString porta = {};
};

class ProgramaTeste : public QObject
{
    Q_OBJECT
public:
    ProgramaTeste();
    ~ProgramaTeste() override;

    // --- the databases

    // Provisions a central and an organisation database named after the prefix
    // with the program's own code, as m_pedido asks (a password it generates is
    // kept in m_pedido.senhaAdmin), and opens m_server, m_org and m_central.
    bool provisionar(const QString &prefixo);
    // Another organisation on the same central directory, named nome, with the
    // administrator of m_pedido; returns its database (empty on failure).
    QString provisionarOrganizacao(const QString &nome);
    // Puts everything back and drops every database provisioned (cleanupTestCase).
    void descartar();
    // Points the program's settings at the run's databases with a private
    // runtime folder, and reads them again; porta replaces the server's port
    // (to make it unreachable).
    void ambiente(const QString &porta = {});

    // --- the program

    // A program just started: nobody logged in, no controller open, settings
    // pointed at the run's databases, a fresh responder in m_r, and the main
    // window in m_menu. False when the main window could not connect.
    bool abrirPrograma(const AberturaPrograma &abertura = {});
    // A form of the subsystems' tables, created and registered by name as the
    // program's start does, for a program opened without them
    // ({.formularios = false}); the one already made when there is one.
    // nullptr (and a failed test) when no table has it.
    QWidget *formulario(const QString &nome);
    // Logs in as a level, as the login leaves things: the login values and the
    // main window's rows of the user (central row in qryUSUCLI, marked by this
    // run; organisation copy in qryUsuario), the organisation's account, the
    // mail account and the support history. Level 0 is the provisioned global
    // administrator; levels 1 and 2 a user of that level made in both databases
    // when missing (every module right, no controller granted). Returns the
    // user's organisation id.
    int logar(int nivel);
    // The same for a user the test made itself.
    void logar(const QString &login, int idUsuario, int nivel);
    // The real login on the main window's panel, as the provisioned administrator.
    bool entrarPeloPainel();
    // Opens the controller's workspace as the controllers register does:
    // nID_Controlador, the current controller record, the side-menu entries
    // and the audit entry.
    bool abrirAreaTrabalho(int idControlador);
    // The program's exit: the exit question answered Yes and the window closed;
    // then it is gone.
    void fecharPrograma();

    // Fails the test on the saves the program's connections made outside the
    // rules since the last call (see VigiaGravacao), whether or not the program
    // is still open; ends the program (without its exit; not one opened to be
    // kept) and puts back every hook tests replace and the session values;
    // call it from cleanup().
    void restaurar();

    // Adds a subsystem's put-back to the ones restaurar() runs, from the lowest
    // layer up (plataforma, core, registros, inventario, relatorios; others
    // last); true, so that a file's static can add it.
    static bool aoRestaurar(const char *subsistema, std::function<void()> devolver);
    // The subsystems that added one, in the order they run.
    static QStringList subsistemasRestaurados();

    // Saves w's window at 1366 x 768 as nome + ".png" in the folder that
    // PRIVANTO_CAPTURAS names (nothing when it names none), to look at a screen.
    static void capturar(QWidget *w, const QString &nome);
    // Saves the window as it stands (its size kept), or the page when janela is
    // null, as arquivo in that same folder.
    static void foto(QWidget *janela, const QString &arquivo, const QImage &pagina = {});

    // Whether a person sees the form: it is shown and, in the main window's
    // work area, no other shown form lies over the middle of it.
    static bool naFrente(const QWidget *f)
    {
        if (!f || !f->isVisible())
            return false;
        const QWidget *area = f->parentWidget();
        if (!area || f->isWindow())
            return true;
        const QWidget *porCima = area->childAt(f->geometry().center());
        return porCima == f || f->isAncestorOf(porCima);
    }

    // --- the organisation database

    // Runs a statement; a failure fails the test.
    void execOrg(const QString &sql, const QVariantMap &params = {});
    // First column of the first row.
    QVariant org(const QString &sql, const QVariantMap &params = {});
    // Runs an INSERT and returns the key it made; a failure fails the test.
    int inserirOrg(const QString &sql, const QVariantMap &params = {});
    // The audit rows, oldest first, as "ACTION|DETAIL".
    QStringList logs();
    // The central database's name, quoted, for statements on m_server.
    QString central() const;

    std::unique_ptr<Connection> m_server;  // the test server, no default database
    std::unique_ptr<Connection> m_org;     // the organisation database
    std::unique_ptr<Connection> m_central; // the central directory database
    PedidoProvisao m_pedido;
    int m_idCliente = 0; // the organisation's central account
    int m_idAdmin = 0;   // the provisioned administrator's organisation id
    QTemporaryDir m_runtime;
    TfrmRepositorio m_repo;
    std::unique_ptr<ScriptedResponder> m_r;
    std::unique_ptr<TfrmMenuPRIVANTO> m_menu;

private:
    // The main window and every form with it, gone (each way the program ends here).
    void largarJanela();

    QStringList m_bancos;  // every database provisioned, dropped by descartar()
    bool m_manter = false; // the program opened to be kept across test functions
};
