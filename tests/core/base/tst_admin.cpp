// privanto-admin as an administrator runs it.

#include <QProcess>
#include <QTest>

#include "TestDb.h"

class TestAdmin : public QObject
{
    Q_OBJECT

    struct Saida
    {
        int codigo;
        QString out, err;
    };

    Saida roda(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRIVANTO_DB_PASSWORD"), TestDb::serverParams().password);
        p.setProcessEnvironment(env);
        const ConnectionParams sp = TestDb::serverParams();
        p.start(QStringLiteral(PRIVANTO_ADMIN),
                QStringList{QStringLiteral("--host"), sp.host, QStringLiteral("--port"), QString::number(sp.port),
                            QStringLiteral("--user"), sp.user} +
                    args);
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void provisionsOnceThenSaysNothingToDo()
    {
        const QString central = TestDb::createDatabase(QStringLiteral("admc"));
        TestDb::dropDatabase(central);
        const QString org = central + QStringLiteral("_o");
        const QStringList args{QStringLiteral("--central"), central, QStringLiteral("--org-db"), org,
                               QStringLiteral("--admin-login"), QStringLiteral("dpo@exemplo.com.br")};
        const Saida primeira = roda(args);
        QVERIFY2(primeira.codigo == 0, qPrintable(primeira.err));
        QVERIFY(primeira.out.contains(QStringLiteral("Login do administrador: dpo@exemplo.com.br")));
        QVERIFY(primeira.out.contains(QStringLiteral("Senha")));
        const Saida segunda = roda(args);
        QCOMPARE(segunda.codigo, 0);
        QVERIFY(segunda.out.startsWith(QStringLiteral("Nada a fazer")));
        QVERIFY(!segunda.out.contains(QStringLiteral("Senha")));
        TestDb::dropDatabase(central);
        TestDb::dropDatabase(org);
    }

    void failsClearly_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("bad port") << QStringList{QStringLiteral("--port"), QStringLiteral("x")} << 2
                                  << QStringLiteral("porta inválida");
        QTest::newRow("stray argument") << QStringList{QStringLiteral("demais")} << 2
                                        << QStringLiteral("argumento inesperado");
        QTest::newRow("bad login") << QStringList{QStringLiteral("--admin-login"), QStringLiteral("sem-arroba")} << 1
                                   << QStringLiteral("e-mail válido");
        QTest::newRow("no server") << QStringList{QStringLiteral("--port"), QStringLiteral("1")} << 1
                                   << QStringLiteral("não foi possível conectar");
    }

    void failsClearly()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, mensagem);
        const Saida s = roda(args);
        QCOMPARE(s.codigo, codigo);
        QVERIFY2(s.err.contains(mensagem), qPrintable(s.err));
    }

    void helpDescribesTheTool()
    {
        const Saida s = roda({QStringLiteral("--help")});
        QCOMPARE(s.codigo, 0);
        QVERIFY(s.out.contains(QStringLiteral("--org-db")));
    }
};

QTEST_MAIN(TestAdmin)
#include "tst_admin.moc"
