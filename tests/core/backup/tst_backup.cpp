// The backup window: the confirmation, the numbering of the copies, the row
// stored before the dump, the dump file and the reported failures.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Clock.h"
#include "Configuracao.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "ProgramaTeste.h"
#include "SqlText.h"
#include "TestDb.h"
#include "uBackupRestore.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"

namespace {
const QString kConfirmacao = QStringLiteral(
    "ATENÇÃO! \rEste procedimento efetuará uma cópia do banco de dados em uso.\rFaça a transferência "
    "das cópias para uma midia externa.\rCONFIRMA A EXECUÇÃO DA CÓPIA DO BANCO DE DADOS?");
const QDateTime kAgora(QDate(2024, 5, 17), QTime(14, 30, 0));

QWidget *janelaAndamento()
{
    const QWidgetList janelas = QApplication::topLevelWidgets();
    for (QWidget *w : janelas)
        if (w->objectName() == QLatin1String("frmBackupAndamento"))
            return w;
    return nullptr;
}
} // namespace

class TestBackup : public ProgramaTeste
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_caso = 0;
    QString m_pasta; // backup folder of the case; does not exist yet
    QByteArray m_path;

    // The stored copies as "NAME|user id", by id.
    QStringList copias()
    {
        QStringList out;
        Dataset ds(m_org.get());
        if (ds.open(QStringLiteral("SELECT NME_BKP, ID_USUARIO FROM backup ORDER BY ID_BKP")))
            for (ds.first(); !ds.eof(); ds.next())
                out << ds.value(QStringLiteral("NME_BKP")).toString() + u'|' +
                           ds.value(QStringLiteral("ID_USUARIO")).toString();
        return out;
    }

    std::unique_ptr<TfrmBackupRestore> abre()
    {
        auto frm = std::make_unique<TfrmBackupRestore>(m_menu.get());
        frm->show();
        return frm;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_path = qgetenv("PATH");
        m_pedido.cnpjcpf = QStringLiteral("11222333000181");
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("bkp")));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        Clock::setNow([] { return kAgora; });
        m_pasta = m_tmp.path() + QStringLiteral("/copias%1").arg(++m_caso);
        execOrg(QStringLiteral("DELETE FROM backup"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        execOrg(QStringLiteral("UPDATE configwmq SET PASTA_BKP = :P"), {{QStringLiteral("P"), m_pasta}});
        QVERIFY(m_server->exec(
            QStringLiteral("UPDATE %1.cliente SET NMEBANCO_CLIENTE = :B, LOCALBANCO_CLIENTE = :H")
                .arg(central()),
            {{QStringLiteral("B"), m_pedido.bancoOrganizacao},
             {QStringLiteral("H"), TestDb::serverParams().host}}));

        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        QVERIFY(m_menu->qryConfig->open());
        QVERIFY(m_menu->AbrirBancoGestor());
        m_menu->qryCLIENTE->setSql(QStringLiteral("SELECT * FROM cliente WHERE CNPJCPF_CLIENTE = :PARAM"));
        m_menu->qryCLIENTE->setParam(QStringLiteral("PARAM"), m_pedido.cnpjcpf);
        QVERIFY(m_menu->qryCLIENTE->open());
        QVERIFY(!m_menu->qryCLIENTE->isEmpty());
        logar(0);
    }

    void cleanup()
    {
        restaurar();
        qputenv("PATH", m_path);
        qunsetenv("PRIVANTO_DB_SOCKET");
        Configuracao::recarregar();
    }

    void nomeDaCopia_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nome");
        QTest::newRow("1") << 1 << "BKP_PRIVANTO_001";
        QTest::newRow("42") << 42 << "BKP_PRIVANTO_042";
        QTest::newRow("999") << 999 << "BKP_PRIVANTO_999";
        QTest::newRow("1000") << 1000 << "BKP_PRIVANTO_1000";
        QTest::newRow("12345") << 12345 << "BKP_PRIVANTO_12345";
    }

    void nomeDaCopia()
    {
        QFETCH(int, numero);
        QFETCH(QString, nome);
        QCOMPARE(NomeBackup(numero), nome);
    }

    // The password never reaches the command line, and a database name is
    // never read as an option.
    void comandoDoDump_data()
    {
        QTest::addColumn<QString>("socket");
        QTest::newRow("tcp") << QString();
        QTest::newRow("socket") << QStringLiteral("/tmp/x.sock");
    }

    void comandoDoDump()
    {
        QFETCH(QString, socket);
        DestinoDump d;
        d.host = QStringLiteral("db.local");
        d.porta = 3307;
        d.socket = socket;
        d.usuario = QStringLiteral("privanto");
        d.senha = QStringLiteral("s3cr3t; rm -rf /");
        d.banco = QStringLiteral("--all-databases x");
        const ComandoDump c = MontarComandoDump(d);
        QVERIFY(c.programa.endsWith(QLatin1String("mariadb-dump")) ||
                c.programa.endsWith(QLatin1String("mysqldump")));
        for (const QString &a : c.argumentos)
            QVERIFY2(!a.contains(QLatin1String("s3cr3t")), qPrintable(a));
        QCOMPARE(c.ambiente.value(QStringLiteral("MYSQL_PWD")), d.senha);
        QCOMPARE(c.argumentos.mid(c.argumentos.size() - 2), (QStringList{QStringLiteral("--"), d.banco}));
        QVERIFY(c.argumentos.contains(QStringLiteral("--host=db.local")));
        QVERIFY(c.argumentos.contains(QStringLiteral("--user=privanto")));
        QCOMPARE(c.argumentos.contains(QStringLiteral("--port=3307")), socket.isEmpty());
        QCOMPARE(c.argumentos.contains(QStringLiteral("--socket=") + socket), !socket.isEmpty());
    }

    // The dump reaches the organisation's own server: through the configured
    // socket only when that server is this computer's.
    void dumpVaiAoServidorDaOrganizacao_data()
    {
        QTest::addColumn<QString>("servidor"); // LOCALBANCO_CLIENTE
        QTest::addColumn<bool>("porSocket");
        QTest::newRow("another server") << "db.remoto.test" << false;
        QTest::newRow("loopback address") << "127.0.0.1" << true;
        QTest::newRow("localhost") << "localhost" << true;
    }

    void dumpVaiAoServidorDaOrganizacao()
    {
        QFETCH(QString, servidor);
        QFETCH(bool, porSocket);
        // A dump tool that writes its arguments as the dump.
        const QString ferramentas = m_tmp.path() + QStringLiteral("/ferramenta");
        QVERIFY(QDir().mkpath(ferramentas));
        QFile script(ferramentas + QStringLiteral("/mariadb-dump"));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\"\n");
        script.close();
        QVERIFY(
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("PATH", ferramentas.toLocal8Bit());
        qputenv("PRIVANTO_DB_SOCKET", "/tmp/servidor-local.sock");
        Configuracao::recarregar();
        QVERIFY(m_server->exec(QStringLiteral("UPDATE %1.cliente SET LOCALBANCO_CLIENTE = :H").arg(central()),
                               {{QStringLiteral("H"), servidor}}));
        QVERIFY(m_menu->qryCLIENTE->refresh());

        ScriptedResponder r;
        auto frm = abre();
        r.answerYes();
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        QFile arquivo(m_pasta + QStringLiteral("/BKP_PRIVANTO_001.sql"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QStringList argumentos = QString::fromUtf8(arquivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(argumentos.contains(QStringLiteral("--host=") + servidor),
                 qPrintable(argumentos.join(u' ')));
        QCOMPARE(argumentos.contains(QStringLiteral("--socket=/tmp/servidor-local.sock")), porSocket);
        QCOMPARE(argumentos.contains(QStringLiteral("--port=") + Configuracao::valor(Configuracao::DbPorta)),
                 !porSocket);
        QCOMPARE(argumentos.mid(argumentos.size() - 2),
                 (QStringList{QStringLiteral("--"), m_pedido.bancoOrganizacao}));
    }

    void recusadaSoRegistraAuditoria()
    {
        ScriptedResponder r;
        auto frm = abre();
        QCOMPARE(frm->windowTitle(), QStringLiteral("Cópias de Segurança"));
        QCOMPARE(w<QLabel>(frm.get(), "lblPasta")->text(), QStringLiteral("BACKUP / RESTORE EM: ") + m_pasta);
        r.answerNo();
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(r.texts(), QStringList{kConfirmacao});
        QCOMPARE(r.records().first().request.kind, DialogKind::Question);
        QCOMPARE(logs(),
                 QStringList{
                     LOG_BACKUP_ABORTADO +
                     QStringLiteral("|Não confirmou a execução da cópia do banco de dados: ADMINISTRADOR")});
        QCOMPARE(copias(), QStringList());
        QVERIFY(!QDir(m_pasta).exists());
        QVERIFY(frm->isVisible());
    }

    void copiaNumerada_data()
    {
        QTest::addColumn<int>("anterior"); // id of an earlier copy, 0 for none
        QTest::addColumn<QString>("nome");
        QTest::newRow("primeira") << 0 << "BKP_PRIVANTO_001";
        QTest::newRow("depois da 41") << 41 << "BKP_PRIVANTO_042";
    }

    void copiaNumerada()
    {
        QFETCH(int, anterior);
        QFETCH(QString, nome);
        QStringList esperadas;
        if (anterior) {
            execOrg(QStringLiteral("INSERT INTO backup (ID_BKP, DTA_BKP, NME_BKP, ID_USUARIO) "
                                   "VALUES (:ID, NOW(), 'BKP_PRIVANTO_041', :U)"),
                    {{QStringLiteral("ID"), anterior}, {QStringLiteral("U"), m_idAdmin}});
            esperadas << QStringLiteral("BKP_PRIVANTO_041|%1").arg(m_idAdmin);
        }
        esperadas << nome + QStringLiteral("|%1").arg(m_idAdmin);

        ScriptedResponder r;
        auto frm = abre();
        auto *modelo = qobject_cast<DatasetModel *>(w<QTableView>(frm.get(), "DBGrid1")->model());
        QVERIFY(modelo);
        QStringList titulos;
        for (int c = 0; c < modelo->columnCount(); ++c)
            titulos << modelo->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{QStringLiteral("NOME DO BKP"), QStringLiteral("DATA"),
                                       QStringLiteral("USUÁRIO")}));
        QCOMPARE(modelo->rowCount(), anterior ? 1 : 0);

        // While the dump runs: the progress window is up, the row is already stored.
        bool andamentoVisivel = false, andamentoSemMoldura = false;
        QString textoAndamento;
        QStringList copiasDuranteDump;
        r.answerWith([&](const DialogRequest &) {
            QTimer::singleShot(0, this, [&] {
                if (QWidget *w = janelaAndamento()) {
                    andamentoVisivel = w->isVisible();
                    andamentoSemMoldura = w->windowFlags().testFlag(Qt::FramelessWindowHint);
                    if (auto *l = w->findChild<QLabel *>())
                        textoAndamento = l->text();
                }
                copiasDuranteDump = copias();
            });
            return true;
        });
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);

        QCOMPARE(r.texts(), QStringList{kConfirmacao});
        QCOMPARE(r.unexpected(), 0);
        QVERIFY(andamentoVisivel);
        QVERIFY(andamentoSemMoldura);
        QCOMPARE(textoAndamento, QStringLiteral("Backup em andamento..."));
        QCOMPARE(copiasDuranteDump, esperadas);
        QVERIFY(!janelaAndamento());
        QVERIFY(!frm->emAndamento());

        QCOMPARE(copias(), esperadas);
        QCOMPARE(m_org
                     ->scalar(QStringLiteral("SELECT DTA_BKP FROM backup WHERE NME_BKP = :N"),
                              {{QStringLiteral("N"), nome}})
                     .toDateTime(),
                 kAgora);
        QCOMPARE(logs(), QStringList());
        // the list shows the new copy with its user
        QCOMPARE(modelo->rowCount(), esperadas.size());
        QCOMPARE(frm->qryBKP
                     ->rowValue(esperadas.size() - 1, frm->qryBKP->fieldIndex(QStringLiteral("NOME_USUARIO")))
                     .toString(),
                 QStringLiteral("ADMINISTRADOR"));

        QFile arquivo(m_pasta + u'/' + nome + QStringLiteral(".sql"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray dump = arquivo.readAll();
        QVERIFY(dump.contains("CREATE TABLE `usuario`"));
        QVERIFY(dump.contains("CREATE TABLE `backup`"));
        QCOMPARE(arquivo.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    }

    // A dump that cannot run is reported; the copy's row stays in the list.
    void dumpFalhoEAvisado_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("banco inexistente") << "banco"
                                           << "Erro ao executar a cópia de segurança: ";
        QTest::newRow("sem ferramenta") << "path"
                                        << "Erro ao iniciar o processo de backup.";
    }

    void dumpFalhoEAvisado()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        if (caso == QLatin1String("banco")) {
            QVERIFY(m_server->exec(
                QStringLiteral("UPDATE %1.cliente SET NMEBANCO_CLIENTE = 'bkp_nao_existe'").arg(central())));
            QVERIFY(m_menu->qryCLIENTE->refresh());
        } else {
            qputenv("PATH", m_tmp.path().toLocal8Bit());
        }
        ScriptedResponder r;
        auto frm = abre();
        r.answerYes();
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);

        const QStringList erros = r.texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(mensagem), qPrintable(erros.first()));
        if (caso == QLatin1String("banco"))
            QVERIFY2(erros.first().contains(QLatin1String("bkp_nao_existe")), qPrintable(erros.first()));
        QCOMPARE(copias(), QStringList{QStringLiteral("BKP_PRIVANTO_001|%1").arg(m_idAdmin)});
        QCOMPARE(w<QTableView>(frm.get(), "DBGrid1")->model()->rowCount(), 1);
        QVERIFY(QDir(m_pasta).exists());
        QVERIFY(!janelaAndamento());
        QVERIFY(!frm->emAndamento());
        QTest::mouseClick(w<QPushButton>(frm.get(), "Button2"), Qt::LeftButton);
        QVERIFY(!frm->isVisible());
        QVERIFY(!frm->qryBKP->isActive());
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
