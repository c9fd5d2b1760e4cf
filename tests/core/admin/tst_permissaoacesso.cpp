// The grant window, opened from the users window: the controllers a user may
// open.

#include <QTableView>
#include <QTest>
#include <QTimer>

#include "UsuarioTeste.h"
#include "uPermissaoAcesso.h"

namespace {

// Clicks the grid row whose first column shows the text.
bool clicaLinha(QTableView *grade, const QString &texto)
{
    // Scans the model from the top and compares only the display text of column 0, so with
    // duplicate names the earliest row is clicked. An empty model or no match returns false
    // without any click, and the callers turn that into a test failure through QVERIFY.
    for (int r = 0; r < grade->model()->rowCount(); ++r) {
        const QModelIndex i = grade->model()->index(r, 0);
        if (i.data().toString() == texto) {
            // The click goes to the centre of the cell's visual rectangle in viewport coordinates,
            // which selects the row only if that cell is scrolled into view.
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(i).center());
            return true;
        }
    }
    return false;
}

} // namespace

class TestPermissaoAcesso : public UsuarioTeste
{
    Q_OBJECT

private slots:
    void initTestCase() { provisionarUsuarios(); }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaUsuarios(); }

    void cleanup() { restaurarUsuarios(); }

    void grantsTwoControllersAndRemovesOne()
    {
        // Only the first user's id is kept. The second user exists so that the final count of
        // grant rows for other ids can show that grants stay with the selected user.
        const int id = insereUsuario(QStringLiteral("ELISA"), QStringLiteral("elisa@org.test"));
        insereUsuario(QStringLiteral("FABIO"), QStringLiteral("fabio@org.test"));
        // Three controllers under licensee 1. The grant query later reads ID_LICENCIADO from
        // usucontrolador and expects 1 for each grant.
        QVERIFY(
            TestDb::exec(m_pedido.bancoOrganizacao,
                         {QStringLiteral("INSERT INTO controlador (ID_LICENCIADO, NME_CONTROLADOR) VALUES "
                                         "(1, 'ALFA'), (1, 'BETA'), (1, 'GAMA')")}));
        // Another screen's list of controllers, standing on its second row.
        Dataset outra(m_menu->fdConn);
        outra.setSql(QStringLiteral("SELECT * FROM controlador ORDER BY NME_CONTROLADOR"));
        QVERIFY(outra.open());
        // Row index 1 of the alphabetical order is BETA. The end of the test checks that this
        // foreign cursor is still there.
        QVERIFY(outra.moveTo(1));

        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        TfrmPermissaoAcesso perm(m_menu.get());
        frm.show();
        seleciona(frm, QStringLiteral("ELISA"));

        // "Permissão" opens the window modally for the selected user
        bool aberta = false;
        // The window opens modally, so the click on spbPermissao does not return until the window
        // closes. The check and the closing click are therefore queued on a zero timer, which runs
        // inside that modal loop. Without the timer the test would block.
        QTimer::singleShot(0, &perm, [&] {
            aberta = perm.isVisible() && perm.isModal() && perm.usuario() == id;
            clica(&perm, "Button1");
        });
        clica(&frm, "spbPermissao");
        QVERIFY(aberta);
        // Hidden again after Button1, which shows that the queued lambda ran and closed the
        // window.
        QVERIFY(!perm.isVisible());

        // Shown again, this time not modal, so that the test can drive both grids directly.
        perm.show();
        auto *agentes = w<QTableView>(&perm, "dbgAgente");
        auto *permitidos = w<QTableView>(&perm, "dbgPermissao");
        QCOMPARE(agentes->model()->rowCount(), 3);
        QCOMPARE(agentes->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("AGENTE DE TRATAMENTO"));
        QCOMPARE(permitidos->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("PERMISSÃO"));
        // GAMA is granted before ALFA. The expected ALFA, GAMA order therefore has to come from
        // the query's ORDER BY and not from the order of insertion.
        QVERIFY(clicaLinha(agentes, QStringLiteral("GAMA")));
        clica(&perm, "SpeedButton2");
        QVERIFY(clicaLinha(agentes, QStringLiteral("ALFA")));
        clica(&perm, "SpeedButton2");
        // the same controller again adds nothing
        clica(&perm, "SpeedButton2");
        // Exactly one message over the three clicks. The first two grants raise nothing, and only
        // the repeated ALFA raises the warning.
        QCOMPARE(r.texts(), QStringList{QStringLiteral(
                                "ATENÇÃO! \rEste Agente de Tratamento já está permitido para o usuário")});
        // Reads the grants straight from the server, joined to the controller names, as
        // "NAME/licensee". For example, ALFA granted under licensee 1 gives "ALFA/1". If the query
        // fails to open, the list is empty and the comparison after it fails.
        auto concedidos = [&] {
            QStringList nomes;
            Dataset ds(m_server.get());
            ds.setSql(QStringLiteral(
                          "SELECT C.NME_CONTROLADOR, UC.ID_LICENCIADO FROM %1.usucontrolador UC JOIN "
                          "%1.controlador C ON C.ID_CONTROLADOR = UC.ID_CONTROLADOR WHERE UC.ID_USUARIO = "
                          ":U ORDER BY C.NME_CONTROLADOR")
                          .arg(org()));
            ds.setParam(QStringLiteral("U"), id);
            if (ds.open())
                for (; !ds.eof(); ds.next())
                    nomes << ds.value(QStringLiteral("NME_CONTROLADOR")).toString() +
                                 QStringLiteral("/%1").arg(ds.value(QStringLiteral("ID_LICENCIADO")).toInt());
            return nomes;
        };
        QCOMPARE(concedidos(), (QStringList{QStringLiteral("ALFA/1"), QStringLiteral("GAMA/1")}));
        QCOMPARE(permitidos->model()->rowCount(), 2);

        // Removal acts on the row selected in the grid of permitted controllers, not on the grid
        // of all controllers.
        QVERIFY(clicaLinha(permitidos, QStringLiteral("ALFA")));
        clica(&perm, "SpeedButton1");
        QCOMPARE(concedidos(), QStringList{QStringLiteral("GAMA/1")});
        QCOMPARE(permitidos->model()->rowCount(), 1);
        QCOMPARE(permitidos->model()->index(0, 0).data().toString(), QStringLiteral("GAMA"));
        clica(&perm, "Button1");

        // nobody else's cursor moved
        QCOMPARE(outra.recNo(), 1);
        QCOMPARE(outra.value(QStringLiteral("NME_CONTROLADOR")).toString(), QStringLiteral("BETA"));
        // The users window's query must still stand on the user the grant window was opened for.
        QCOMPARE(frm.qryUsuario->value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("ELISA"));
        // Zero grant rows may exist for any user other than the selected one.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1.usucontrolador WHERE ID_USUARIO <> %2")
                           .arg(org())
                           .arg(id)),
                 0);
    }
};

QTEST_MAIN(TestPermissaoAcesso)
#include "tst_permissaoacesso.moc"
