// Commands a subsystem offers others by name: a menu entry runs the command of
// the subsystem that registered it and stays greyed while none does.
#include "Comandos.h"
#include "Modulos.h"

#include <QAction>
#include <QApplication>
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
};

QTEST_MAIN(TstComandos)
#include "tst_comandos.moc"
