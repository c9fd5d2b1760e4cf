// Commands a subsystem offers others by name: a menu entry runs the command of
// the subsystem that registered it and stays greyed while none does. Forms are
// reached by name too.
#include "Comandos.h"
#include "Modulos.h"
#include "uFormularios.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QScopeGuard>
#include <QtTest>

class TstComandos : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Modulos::limpar(); }

    void entryRunsTheRegisteredCommandOrStaysGreyed()
    {
        int executado = 0;
        Modulos::Modulo m{QStringLiteral("relatorios"), {}, {}, {}};
        m.comandos << Modulos::Comando{QStringLiteral("frmRel.rpt"), [&executado] { ++executado; }};
        Modulos::registrar(m);

        QAction oferecido(QStringLiteral("Relatório"));
        QAction ausente(QStringLiteral("Outro"));
        LigarComando(&oferecido, QStringLiteral("frmRel.rpt"));
        LigarComando(&ausente, QStringLiteral("frmOutro.rpt"));
        QVERIFY(oferecido.isEnabled());
        QVERIFY(!ausente.isEnabled());

        oferecido.trigger();
        QCOMPARE(executado, 1);
        QVERIFY(ExecutarComando(QStringLiteral("frmRel.rpt")));
        QCOMPARE(executado, 2);
        QVERIFY(!ExecutarComando(QStringLiteral("frmOutro.rpt")));

        // Wired again (a window shown anew looks its commands up once more):
        // still one run per trigger, and a renamed action runs its new command.
        LigarComando(&oferecido, QStringLiteral("frmRel.rpt"));
        LigarComando(&oferecido, QStringLiteral("frmRel.rpt"));
        oferecido.trigger();
        QCOMPARE(executado, 3);
        LigarComando(&ausente, QStringLiteral("frmRel.rpt"));
        QVERIFY(ausente.isEnabled());
        ausente.trigger();
        QCOMPARE(executado, 4);
        LigarComando(&oferecido, QStringLiteral("frmOutro.rpt"));
        QVERIFY(!oferecido.isEnabled());
    }

    // A screen reaches another form by its name in the forms' tables, as its
    // class: a name nobody registered, a form of another class or one already
    // destroyed gives nothing, and the screen leaves the step out.
    void formReachedByNameAndClass()
    {
        auto *dialogo = new QDialog;
        dialogo->setObjectName(QStringLiteral("frmDialogo"));
        Formularios::registrar(QStringLiteral("frmDialogo"), dialogo);
        const auto tira = qScopeGuard([] { Formularios::remover(QStringLiteral("frmDialogo")); });

        QCOMPARE(Formularios::form<QDialog>(QStringLiteral("frmDialogo")), dialogo);
        QCOMPARE(Formularios::form<QMainWindow>(QStringLiteral("frmDialogo")), nullptr);
        QCOMPARE(Formularios::form<QDialog>(QStringLiteral("frmOutro")), nullptr);
        delete dialogo;
        QCOMPARE(Formularios::form<QDialog>(QStringLiteral("frmDialogo")), nullptr);
    }
};

QTEST_MAIN(TstComandos)
#include "tst_comandos.moc"
