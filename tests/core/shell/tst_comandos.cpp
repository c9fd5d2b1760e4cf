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
    }
};

QTEST_MAIN(TstComandos)
#include "tst_comandos.moc"
