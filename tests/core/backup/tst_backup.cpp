// The backup window: the confirmation, the numbering of the copies, the row
// stored once the dump completed, the dump file and the failures, which leave
// neither a file nor a row.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "AppPaths.h"
#include "Clock.h"
#include "Configuracao.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "ProgramaTeste.h"
#include "ReleTeste.h"
#include "SqlText.h"
#include "TestDb.h"
#include "uBackupRestore.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"

namespace {
// The exact question the window must ask before copying, with carriage returns between its
// sentences; the refusal and numbering cases compare it whole, so any change of wording or
// separator fails them.
const QString kConfirmacao = QStringLiteral(
    "ATENÇÃO! \rEste procedimento efetuará uma cópia do banco de dados em uso.\rFaça a transferência "
    "das cópias para uma midia externa.\rCONFIRMA A EXECUÇÃO DA CÓPIA DO BANCO DE DADOS?");
// The fixed moment that init hands to Clock in every case, so the DTA_BKP stored for a new copy
// can be compared exactly instead of within a margin.
const QDateTime kAgora(QDate(2024, 5, 17), QTime(14, 30, 0));

// Finds the progress window among the top-level widgets by its object name and returns null when
// there is none; the cases use the null to prove the window was closed once the dump ended,
// whether it succeeded or failed.
QWidget *janelaAndamento()
{
    const QWidgetList janelas = QApplication::topLevelWidgets();
    for (QWidget *w : janelas)
        if (w->objectName() == QLatin1String("frmBackupAndamento"))
            return w;
    return nullptr;
}
} // namespace

// Each case gets a fresh program session on the provisioned organisation, a backup folder of its
// own that does not exist yet, and a clean backup and log table; it then drives the window by
// clicking its buttons while a ScriptedResponder answers the dialogs. cleanup undoes whatever a
// case changed in PATH, the environment, the relay and the database, even when a check stopped the
// case early.
class TestBackup : public ProgramaTeste
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Counts the cases run so far so that each one gets a distinct folder; the first case uses
    // copias1, because init increments before building the path.
    int m_caso = 0;
    QString m_pasta; // backup folder of the case; does not exist yet
    // PATH as it was when the run started; ferramenta and the "path" failure case replace it, and
    // both cleanup and the failure case put it back from here.
    QByteArray m_path;
    // Looked up once in initTestCase, before anything touches PATH, so that the disk-full and
    // cut-short scripts can call it by its full path after PATH no longer leads to it.
    QString m_ferramenta;                     // the real dump tool
    // Filled in init for the port, user and password variables only; the socket variable is not
    // saved here, so cleanup unsets it instead of restoring it.
    QHash<QByteArray, QByteArray> m_ambiente; // the program's database settings, put back after each case
    // The account the privilege cases create on both loopback host entries; cleanup drops it with
    // IF EXISTS, so cases that never created it are not affected.
    const QString m_usuarioLimitado = QStringLiteral("privanto_bkp_limitado");

    // A dump tool on PATH of its own, a shell script whose body is corpo.
    void ferramenta(const QByteArray &corpo)
    {
        // The script lives in a subfolder, so the top level of the temporary directory still holds
        // no dump tool, which the "path" failure case relies on.
        const QString pasta = m_tmp.path() + QStringLiteral("/ferramenta");
        QVERIFY(QDir().mkpath(pasta));
        QFile script(pasta + QStringLiteral("/mariadb-dump"));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The body is pasted in as shell text after the shebang, so any quoting of arguments or
        // paths is the caller's job, as the disk-full and cut-short bodies show with their single
        // quotes.
        script.write("#!/bin/sh\n" + corpo + '\n');
        script.close();
        // Owner read, write and execute only; without the execute bit the shell could not start
        // the script in place of the real tool.
        QVERIFY(
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // PATH is replaced rather than extended, so this folder is the only one searched and the
        // real tool cannot be found ahead of the script; cleanup restores m_path.
        qputenv("PATH", pasta.toLocal8Bit());
    }

    // The files of the backup folder.
    QStringList arquivos() { return QDir(m_pasta).entryList(QDir::Files | QDir::Hidden); }

    // The stored copies as "NAME|user id", by id.
    QStringList copias()
    {
        QStringList out;
        // Read straight from the organisation connection instead of through the window, so the
        // case sees what is stored even when the grid has not been refreshed.
        Dataset ds(m_org.get());
        // Ordered by ID_BKP, so the list follows the order of numbering; if the query cannot be
        // opened the result is simply an empty list.
        if (ds.open(QStringLiteral("SELECT NME_BKP, ID_USUARIO FROM backup ORDER BY ID_BKP")))
            for (ds.first(); !ds.eof(); ds.next())
                out << ds.value(QStringLiteral("NME_BKP")).toString() + u'|' +
                           ds.value(QStringLiteral("ID_USUARIO")).toString();
        return out;
    }

    // The window is parented to the menu and shown at once so that the visibility checks hold; the
    // unique_ptr deletes it when the case ends.
    std::unique_ptr<TfrmBackupRestore> abre()
    {
        auto frm = std::make_unique<TfrmBackupRestore>(m_menu.get());
        frm->show();
        return frm;
    }

private slots:
    // Runs once before every case: it finds the real dump tool, fills in the provisioning request
    // and creates the "bkp" organisation that all the cases share.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_path = qgetenv("PATH");
        // mariadb-dump is tried first, and mysqldump only when the first name was not found; the
        // whole run stops if neither is installed.
        for (const char *nome : {"mariadb-dump", "mysqldump"})
            if (m_ferramenta.isEmpty())
                m_ferramenta = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        QVERIFY(!m_ferramenta.isEmpty());
        m_pedido.cnpjcpf = QStringLiteral("11222333000181");
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("bkp")));
    }

    void cleanupTestCase() { descartar(); }

    // Each case starts from a known state: the fixed clock, a folder of its own, empty backup and
    // log tables, and the central client row pointed back at the organisation database on the test
    // server.
    void init()
    {
        Clock::setNow([] { return kAgora; });
        // The folder is only named here and never created, so the cases can check whether the
        // window creates it: refusing leaves no folder, while a failed dump leaves an empty one.
        m_pasta = m_tmp.path() + QStringLiteral("/copias%1").arg(++m_caso);
        // Emptying backup makes the first copy of each case take number 001, and emptying
        // logacesso lets logs() be compared as a whole list.
        execOrg(QStringLiteral("DELETE FROM backup"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        execOrg(QStringLiteral("UPDATE configwmq SET PASTA_BKP = :P"), {{QStringLiteral("P"), m_pasta}});
        // Undoes the database name and host that the server and failure cases write into the
        // central client row, whichever check they stopped at.
        QVERIFY(m_server->exec(
            QStringLiteral("UPDATE %1.cliente SET NMEBANCO_CLIENTE = :B, LOCALBANCO_CLIENTE = :H")
                .arg(central()),
            {{QStringLiteral("B"), m_pedido.bancoOrganizacao},
             {QStringLiteral("H"), TestDb::serverParams().host}}));

        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        // The configuration query is opened first, then the manager database, and then the client
        // row is selected by the request's CNPJ/CPF; the window reads the organisation through
        // that row, so it must not be empty.
        QVERIFY(m_menu->qryConfig->open());
        QVERIFY(m_menu->AbrirBancoGestor());
        m_menu->qryCLIENTE->setSql(QStringLiteral("SELECT * FROM cliente WHERE CNPJCPF_CLIENTE = :PARAM"));
        m_menu->qryCLIENTE->setParam(QStringLiteral("PARAM"), m_pedido.cnpjcpf);
        QVERIFY(m_menu->qryCLIENTE->open());
        QVERIFY(!m_menu->qryCLIENTE->isEmpty());
        logar(0);
        // Saved after the program opened and before any case edits the variables, so cleanup and
        // the failure case can put back exactly these values.
        for (const char *nome : {"PRIVANTO_DB_PORT", "PRIVANTO_DB_USER", "PRIVANTO_DB_PASSWORD"})
            m_ambiente.insert(nome, qgetenv(nome));
    }

    void cleanup()
    {
        // Called before the environment is put back, so that it runs with whatever state the case
        // left behind.
        restaurar();
        qputenv("PATH", m_path);
        qunsetenv("PRIVANTO_DB_SOCKET");
        for (auto it = m_ambiente.cbegin(); it != m_ambiente.cend(); ++it)
            qputenv(it.key().constData(), it.value());
        // Configuracao is reloaded after the variables are restored; without this step the next
        // case would still see the port, user or socket of the last one.
        Configuracao::recarregar();
        // Sent after every case, including those that never used the relay, because a network case
        // that stopped on a failed check never reached its own reset.
        rele(QStringLiteral("dentro"));
        // The view and the limited account exist only after the privilege cases; IF EXISTS keeps
        // this harmless everywhere else.
        execOrg(QStringLiteral("DROP VIEW IF EXISTS vw_teste_backup"));
        m_server->exec(
            QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1', '%1'@'localhost'").arg(m_usuarioLimitado));
    }

    // Numbers are padded to at least three digits and are never cut when wider: 42 becomes 042,
    // while 1000 and 12345 keep all their digits.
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
        // An empty socket stands for a connection over TCP.
        QTest::addColumn<QString>("socket");
        QTest::newRow("tcp") << QString();
        QTest::newRow("socket") << QStringLiteral("/tmp/x.sock");
    }

    // Builds the command without running anything, from a destination whose password carries shell
    // separators and whose database name starts like an option.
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
        // No argument may carry any part of the password, because the argument list is visible to
        // other users of the machine while the process runs.
        for (const QString &a : c.argumentos)
            QVERIFY2(!a.contains(QLatin1String("s3cr3t")), qPrintable(a));
        // The password travels only in the MYSQL_PWD variable, exactly as it was given.
        QCOMPARE(c.ambiente.value(QStringLiteral("MYSQL_PWD")), d.senha);
        // The database name comes last, right after "--", so a name such as "--all-databases x" is
        // read as a name and not as an option.
        QCOMPARE(c.argumentos.mid(c.argumentos.size() - 2), (QStringList{QStringLiteral("--"), d.banco}));
        QVERIFY(c.argumentos.contains(QStringLiteral("--host=db.local")));
        QVERIFY(c.argumentos.contains(QStringLiteral("--user=privanto")));
        // The port is given only over TCP and the socket only when one is set; exactly one of the
        // two checks expects an argument to be present.
        QCOMPARE(c.argumentos.contains(QStringLiteral("--port=3307")), socket.isEmpty());
        QCOMPARE(c.argumentos.contains(QStringLiteral("--socket=") + socket), !socket.isEmpty());
    }

    // The dump reaches the organisation's own server: through the configured
    // socket only when that server is this computer's.
    void dumpVaiAoServidorDaOrganizacao_data()
    {
        // The value written into LOCALBANCO_CLIENTE; both the loopback address and "localhost"
        // count as this computer's own server.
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
        ferramenta("printf '%s\\n' \"$@\"\necho '-- Dump completed on 2024-05-17 14:30:00'");
        // A configured socket is always set here; only the server named in the client row decides
        // whether the command uses it.
        qputenv("PRIVANTO_DB_SOCKET", "/tmp/servidor-local.sock");
        Configuracao::recarregar();
        QVERIFY(m_server->exec(QStringLiteral("UPDATE %1.cliente SET LOCALBANCO_CLIENTE = :H").arg(central()),
                               {{QStringLiteral("H"), servidor}}));
        // Reread so that the window sees the server just written into the central client row.
        QVERIFY(m_menu->qryCLIENTE->refresh());

        ScriptedResponder r;
        auto frm = abre();
        r.answerYes();
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        QFile arquivo(m_pasta + QStringLiteral("/BKP_PRIVANTO_001.sql"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QStringList argumentos = QString::fromUtf8(arquivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Drops the completion line so that the last two entries are the "--" and the database
        // name checked at the end.
        argumentos.removeLast(); // the completion line
        // The host is always passed, even when the socket is used.
        QVERIFY2(argumentos.contains(QStringLiteral("--host=") + servidor),
                 qPrintable(argumentos.join(u' ')));
        QCOMPARE(argumentos.contains(QStringLiteral("--socket=/tmp/servidor-local.sock")), porSocket);
        // Without the socket, the port comes from the program's configuration and not from the
        // client row.
        QCOMPARE(argumentos.contains(QStringLiteral("--port=") + Configuracao::valor(Configuracao::DbPorta)),
                 !porSocket);
        QCOMPARE(argumentos.mid(argumentos.size() - 2),
                 (QStringList{QStringLiteral("--"), m_pedido.bancoOrganizacao}));
    }

    // Answering no must record the refusal in the audit log with the user's name and nothing else:
    // no copy row, no folder, and the window still open.
    void recusadaSoRegistraAuditoria()
    {
        ScriptedResponder r;
        auto frm = abre();
        QCOMPARE(frm->windowTitle(), QStringLiteral("Cópias de Segurança"));
        // The label shows the configured folder, even though the folder has not been created yet.
        QCOMPARE(w<QLabel>(frm.get(), "lblPasta")->text(), QStringLiteral("BACKUP / RESTORE EM: ") + m_pasta);
        r.answerNo();
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);
        // Only the confirmation was shown, and it was shown as a question.
        QCOMPARE(r.texts(), QStringList{kConfirmacao});
        QCOMPARE(r.records().first().request.kind, DialogKind::Question);
        QCOMPARE(logs(),
                 QStringList{
                     LOG_BACKUP_ABORTADO +
                     QStringLiteral("|Não confirmou a execução da cópia do banco de dados: ADMINISTRADOR")});
        QCOMPARE(copias(), QStringList());
        // The folder is created only after the copy is confirmed, so a refusal leaves no trace on
        // disk.
        QVERIFY(!QDir(m_pasta).exists());
        QVERIFY(frm->isVisible());
    }

    // With an earlier copy whose id is 41, the new one is named 042: the number follows the stored
    // id and not the count of rows, which would have given 002.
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
            // The id is set explicitly so that the next number can only come from it.
            execOrg(QStringLiteral("INSERT INTO backup (ID_BKP, DTA_BKP, NME_BKP, ID_USUARIO) "
                                   "VALUES (:ID, NOW(), 'BKP_PRIVANTO_041', :U)"),
                    {{QStringLiteral("ID"), anterior}, {QStringLiteral("U"), m_idAdmin}});
            esperadas << QStringLiteral("BKP_PRIVANTO_041|%1").arg(m_idAdmin);
        }
        esperadas << nome + QStringLiteral("|%1").arg(m_idAdmin);

        ScriptedResponder r;
        auto frm = abre();
        // The grid's model must be a DatasetModel; the headers and row counts below are read
        // through it.
        auto *modelo = qobject_cast<DatasetModel *>(w<QTableView>(frm.get(), "DBGrid1")->model());
        QVERIFY(modelo);
        QStringList titulos;
        for (int c = 0; c < modelo->columnCount(); ++c)
            titulos << modelo->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{QStringLiteral("NOME DO BKP"), QStringLiteral("DATA"),
                                       QStringLiteral("USUÁRIO")}));
        // Before the copy, the grid shows only the seeded row when there is one.
        QCOMPARE(modelo->rowCount(), anterior ? 1 : 0);

        // While the dump runs: the progress window is up; neither the row nor
        // the file of the copy is there before the dump completed.
        bool andamentoVisivel = false, andamentoSemMoldura = false, arquivoDuranteDump = true;
        QString textoAndamento;
        QStringList copiasDuranteDump;
        // The answer says yes and leaves a zero-delay timer behind; it fires from the event loop
        // after the confirmation returns, which is while the window is running the dump, and takes
        // a snapshot of the state at that moment.
        r.answerWith([&](const DialogRequest &) {
            QTimer::singleShot(0, this, [&] {
                // The window's visibility, its frameless flag and the text of its first label are
                // read only if the window exists; otherwise the flags keep their failing values.
                if (QWidget *w = janelaAndamento()) {
                    andamentoVisivel = w->isVisible();
                    andamentoSemMoldura = w->windowFlags().testFlag(Qt::FramelessWindowHint);
                    if (auto *l = w->findChild<QLabel *>())
                        textoAndamento = l->text();
                }
                copiasDuranteDump = copias();
                // The file of the new copy must not exist yet, not even partly written, under its
                // final name.
                arquivoDuranteDump = QFile::exists(m_pasta + u'/' + nome + QStringLiteral(".sql"));
            });
            return true;
        });
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);

        // Only the confirmation was asked, and the responder received no dialog it did not expect.
        QCOMPARE(r.texts(), QStringList{kConfirmacao});
        QCOMPARE(r.unexpected(), 0);
        QVERIFY(andamentoVisivel);
        QVERIFY(andamentoSemMoldura);
        QCOMPARE(textoAndamento, QStringLiteral("Backup em andamento..."));
        // While the dump runs, only the copy seeded before it is listed, or none at all for the
        // first copy.
        QCOMPARE(copiasDuranteDump, esperadas.mid(0, esperadas.size() - 1));
        QVERIFY(!arquivoDuranteDump);
        // Once the click returns, the progress window is gone and the window no longer reports a
        // copy in progress.
        QVERIFY(!janelaAndamento());
        QVERIFY(!frm->emAndamento());

        QCOMPARE(copias(), esperadas);
        // The stored date is the fixed moment from init, which shows the window takes its time
        // from Clock.
        QCOMPARE(m_org
                     ->scalar(QStringLiteral("SELECT DTA_BKP FROM backup WHERE NME_BKP = :N"),
                              {{QStringLiteral("N"), nome}})
                     .toDateTime(),
                 kAgora);
        // A successful copy writes no audit entry; only refusals do.
        QCOMPARE(logs(), QStringList());
        // the list shows the new copy with its user
        QCOMPARE(modelo->rowCount(), esperadas.size());
        // The last row of the window's query carries the name of the logged-in user, so the grid
        // shows who made each copy.
        QCOMPARE(frm->qryBKP
                     ->rowValue(esperadas.size() - 1, frm->qryBKP->fieldIndex(QStringLiteral("NOME_USUARIO")))
                     .toString(),
                 QStringLiteral("ADMINISTRADOR"));

        // The folder holds only the new copy, so no temporary or partial file is left beside it.
        QCOMPARE(arquivos(), QStringList{nome + QStringLiteral(".sql")});
        QFile arquivo(m_pasta + u'/' + nome + QStringLiteral(".sql"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray dump = arquivo.readAll();
        QVERIFY(dump.contains("CREATE TABLE `usuario`"));
        // The last line of the dump is the dump tool's completion line, which is how a finished
        // dump can be told from a cut one.
        QVERIFY(dump.trimmed().split('\n').last().startsWith("-- Dump completed"));
        QVERIFY(dump.contains("CREATE TABLE `backup`"));
        // The copy may not be readable by the group or by others; any bit set in either place
        // fails the comparison.
        QCOMPARE(arquivo.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    }

    // A dump that fails, whatever the cause, is told with the dump tool's
    // reason and leaves neither a file nor a row; the next copy, the cause
    // gone, takes the first number.
    void dumpFalhoNaoEListado_data()
    {
        QTest::addColumn<QString>("caso");
        // The path case compares this text in full; every other case only looks for it inside the
        // message, ignoring case.
        QTest::addColumn<QString>("motivo"); // part of the message
        QTest::newRow("database missing") << "banco"
                                          << "bkp_nao_existe";
        QTest::newRow("no dump tool") << "path"
                                      << "Erro ao iniciar o processo de backup.";
        QTest::newRow("account without SHOW VIEW") << "privilegio"
                                                   << "SHOW VIEW command denied";
        QTest::newRow("disk full") << "disco"
                                   << "Got errno 28 on write";
        // a dump cut short though its tool said nothing and ended well: no completion line
        QTest::newRow("file cut short, exit status 0") << "cortado"
                                                       << "o arquivo gerado está incompleto";
        QTest::newRow("server gone before the dump") << "fora"
                                                     << "connect";
        QTest::newRow("server gone during the dump") << "sumir"
                                                     << "Lost connection";
    }

    // Sets up one cause of failure, then runs a copy and checks that it is reported as an error
    // and leaves no trace; then removes the cause, runs a second copy and checks that it succeeds
    // and takes number 001.
    void dumpFalhoNaoEListado()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        // Both network cases send the dump to the loopback address on the relay's port, so that
        // the relay can cut the server away.
        const bool pelaRede = caso == QLatin1String("fora") || caso == QLatin1String("sumir");
        if (pelaRede) {
            QVERIFY2(!portaRele().isEmpty(), "the database relay is not running (use scripts/test-services)");
            // the dump reaches the server through the relay
            QVERIFY(m_server->exec(
                QStringLiteral("UPDATE %1.cliente SET LOCALBANCO_CLIENTE = '127.0.0.1'").arg(central())));
            qputenv("PRIVANTO_DB_PORT", portaRele().toLatin1());
        }
        if (caso == QLatin1String("banco")) {
            QVERIFY(m_server->exec(
                QStringLiteral("UPDATE %1.cliente SET NMEBANCO_CLIENTE = 'bkp_nao_existe'").arg(central())));
        } else if (caso == QLatin1String("path")) {
            // Only the top level of the temporary directory, which holds no file named like a dump
            // tool, so starting the dump fails.
            qputenv("PATH", m_tmp.path().toLocal8Bit());
        } else if (caso == QLatin1String("privilegio")) {
            // an account that reads every table but cannot show a view
            execOrg(QStringLiteral("CREATE VIEW vw_teste_backup AS SELECT ID_BKP FROM backup"));
            // One account per host entry, because a connection over loopback TCP and one over the
            // socket are matched against different host entries; with SELECT alone, dumping the
            // view fails.
            for (const char *host : {"127.0.0.1", "localhost"})
                QVERIFY(m_server->exec(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY 'limitado-1'; "
                                                      "GRANT SELECT ON %3.* TO '%1'@'%2'")
                                           .arg(m_usuarioLimitado, QString::fromLatin1(host),
                                                quoteIdentifier(m_pedido.bancoOrganizacao))));
            qputenv("PRIVANTO_DB_USER", m_usuarioLimitado.toLatin1());
            qputenv("PRIVANTO_DB_PASSWORD", "limitado-1");
        } else if (caso == QLatin1String("disco")) {
            // the real dump tool, its output on a device that is always full
            ferramenta("exec '" + m_ferramenta.toLocal8Bit() + "' \"$@\" > /dev/full");
        } else if (caso == QLatin1String("cortado")) {
            // The tool's errors are discarded and its output is cut at 3000 bytes; a pipeline's
            // status is that of its last command, here head, which succeeds, so only the missing
            // completion line reveals the cut.
            ferramenta("'" + m_ferramenta.toLocal8Bit() + "' \"$@\" 2>/dev/null | /usr/bin/head -c 3000");
        }
        // Reloaded so that the port, user and password variables set above take effect, and the
        // client row is reread for the new database name or host.
        Configuracao::recarregar();
        QVERIFY(m_menu->qryCLIENTE->refresh());

        ScriptedResponder r;
        auto frm = abre();
        // The cases that do not use the relay need no arming and start out true; the network cases
        // get their value from rele's result inside the answer.
        bool armado = !pelaRede;
        // The count is taken before the click, so the check afterwards proves that the cut
        // happened exactly once and during this copy.
        const int sumidos = feitos(QStringLiteral("sumir"));
        // The relay is armed only when the confirmation is answered, after the window has opened
        // with the server still reachable.
        r.answerWith([&](const DialogRequest &) {
            // the server goes as the copy starts, or at the first table's rows
            if (caso == QLatin1String("fora"))
                armado = rele(QStringLiteral("fora"));
            else if (caso == QLatin1String("sumir"))
                armado = rele(QStringLiteral("sumir SQL_NO_CACHE"));
            return true;
        });
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);
        QVERIFY(armado);
        // The mid-dump cut must have fired exactly once, which tells a loss during the dump apart
        // from a server that was gone before it started.
        if (caso == QLatin1String("sumir"))
            QCOMPARE(feitos(QStringLiteral("sumir")), sumidos + 1); // cut in the middle of the dump

        const QStringList erros = r.texts(DialogKind::Error);
        // Exactly one error dialog is shown; a failure reported twice, or not at all, fails the
        // case.
        QCOMPARE(erros.size(), 1);
        if (caso == QLatin1String("path")) {
            QCOMPARE(erros.first(), motivo);
        } else {
            // Apart from the path case, every message wraps the tool's reason between a fixed
            // prefix and a carriage return followed by the closing sentence.
            QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao executar a cópia de segurança: ")),
                     qPrintable(erros.first()));
            QVERIFY2(erros.first().contains(motivo, Qt::CaseInsensitive), qPrintable(erros.first()));
            QVERIFY2(
                erros.first().endsWith(QStringLiteral("\rA cópia não foi concluída e não foi guardada.")),
                qPrintable(erros.first()));
        }
        QCOMPARE(copias(), QStringList());
        QCOMPARE(w<QTableView>(frm.get(), "DBGrid1")->model()->rowCount(), 0);
        // The folder exists, since it is created before the dump starts, yet it holds nothing: the
        // partial file is gone too.
        QVERIFY(QDir(m_pasta).exists());
        QCOMPARE(arquivos(), QStringList());
        QVERIFY(!janelaAndamento());
        QVERIFY(!frm->emAndamento());

        // the cause gone, the next copy is the first one
        QVERIFY(rele(QStringLiteral("dentro")) || !pelaRede);
        qputenv("PATH", m_path);
        for (auto it = m_ambiente.cbegin(); it != m_ambiente.cend(); ++it)
            qputenv(it.key().constData(), it.value());
        Configuracao::recarregar();
        // Only this column is reset here; the host written by the network cases stays on the
        // loopback address, whose server is the same test server.
        QVERIFY(m_server->exec(QStringLiteral("UPDATE %1.cliente SET NMEBANCO_CLIENTE = :B").arg(central()),
                               {{QStringLiteral("B"), m_pedido.bancoOrganizacao}}));
        QVERIFY(m_menu->qryCLIENTE->refresh());
        // The earlier records are cleared so that the error check below looks only at the second
        // copy.
        r.clear();
        r.answerYes();
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        // The failed attempt used up no number, so the second copy is the first one.
        QCOMPARE(copias(), QStringList{QStringLiteral("BKP_PRIVANTO_001|%1").arg(m_idAdmin)});
        QCOMPARE(w<QTableView>(frm.get(), "DBGrid1")->model()->rowCount(), 1);
        QCOMPARE(arquivos(), QStringList{QStringLiteral("BKP_PRIVANTO_001.sql")});
        // Button2 closes the window and closes its query too.
        QTest::mouseClick(w<QPushButton>(frm.get(), "Button2"), Qt::LeftButton);
        QVERIFY(!frm->isVisible());
        QVERIFY(!frm->qryBKP->isActive());
    }

    // An earlier release's trigger left on the database (the step that drops
    // it waits for an account that may): a copy by an account without the
    // TRIGGER privilege completes, and plays into a second database by the
    // server's client, every table there and no trigger.
    void copiaPorContaSemPrivilegioDeGatilho()
    {
        // The trigger is created by the test's own account; the copy is then made by an account
        // that lacks the TRIGGER privilege.
        execOrg(QStringLiteral("CREATE TRIGGER `TR_LOTEPROCESSO_RESUMO_I` AFTER INSERT ON `loteprocesso` FOR "
                               "EACH ROW SET @contado = 1"));
        // every privilege a workstation's account may hold on its database but TRIGGER
        const QString todosMenosTrigger = QStringLiteral(
            "SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, REFERENCES, INDEX, ALTER, CREATE TEMPORARY "
            "TABLES, "
            "LOCK TABLES, EXECUTE, CREATE VIEW, SHOW VIEW, CREATE ROUTINE, ALTER ROUTINE, EVENT");
        // A database of its own for restoring the copy, so that what came through can be counted
        // apart from the source.
        const QString segundo = TestDb::createDatabase(QStringLiteral("bkprest"));
        // The guard drops the trigger and the second database even when a check returns early; the
        // limited account is left for cleanup to drop.
        const auto limpa = qScopeGuard([&] {
            execOrg(QStringLiteral("DROP TRIGGER IF EXISTS `TR_LOTEPROCESSO_RESUMO_I`"));
            TestDb::dropDatabase(segundo);
        });
        for (const char *host : {"127.0.0.1", "localhost"})
            QVERIFY2(m_server->exec(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY 'limitado-1'; "
                                                   "GRANT %4 ON %3.* TO '%1'@'%2'")
                                        .arg(m_usuarioLimitado, QString::fromLatin1(host),
                                             quoteIdentifier(m_pedido.bancoOrganizacao), todosMenosTrigger)),
                     qPrintable(m_server->lastError()));
        qputenv("PRIVANTO_DB_USER", m_usuarioLimitado.toLatin1());
        qputenv("PRIVANTO_DB_PASSWORD", "limitado-1");
        Configuracao::recarregar();

        ScriptedResponder r;
        // The answer is set up before the window opens, and the confirmation is the only dialog
        // expected.
        r.answerYes();
        auto frm = abre();
        QTest::mouseClick(w<QPushButton>(frm.get(), "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(r.texts(), QStringList{kConfirmacao});
        QCOMPARE(copias(), QStringList{QStringLiteral("BKP_PRIVANTO_001|%1").arg(m_idAdmin)});
        const QString arquivo = m_pasta + QStringLiteral("/BKP_PRIVANTO_001.sql");
        QVERIFY(QFile::exists(arquivo));

        // The command-line client, tried first as mariadb and then as mysql, plays the dump into
        // the second database.
        const QString cliente = AppPaths::findTool({QStringLiteral("mariadb"), QStringLiteral("mysql")});
        QVERIFY(!cliente.isEmpty());
        const ConnectionParams p = TestDb::serverParams(segundo);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The password goes through MYSQL_PWD here too, keeping it off the command line.
        ambiente.insert(QStringLiteral("MYSQL_PWD"), p.password);
        QStringList args{QStringLiteral("--user=") + p.user};
        // Without a socket the client connects by host and port; with one, the protocol is forced
        // to the socket.
        if (p.socket.isEmpty())
            args << QStringLiteral("--host=") + p.host << QStringLiteral("--port=") + QString::number(p.port);
        else
            args << QStringLiteral("--socket=") + p.socket << QStringLiteral("--protocol=SOCKET");
        args << QStringLiteral("--") << segundo;
        QProcess restauracao;
        restauracao.setProcessEnvironment(ambiente);
        // The copy file is fed to the client as its standard input.
        restauracao.setStandardInputFile(arquivo);
        restauracao.start(cliente, args);
        QVERIFY(restauracao.waitForFinished(60000));
        // On failure, the client's error output becomes the message of the check.
        QVERIFY2(restauracao.exitStatus() == QProcess::NormalExit && restauracao.exitCode() == 0,
                 restauracao.readAllStandardError().constData());
        const QString tabelas =
            QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1'");
        // The second database must end up with as many tables as the organisation's, so no table
        // was left out of the copy.
        QCOMPARE(m_server->scalar(tabelas.arg(segundo)).toInt(),
                 m_server->scalar(tabelas.arg(m_pedido.bancoOrganizacao)).toInt());
        // No trigger came through, even though the source had one when the copy was taken.
        QCOMPARE(
            m_server
                ->scalar(QStringLiteral(
                             "SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '%1'")
                             .arg(segundo))
                .toInt(),
            0);
        // The user rows match in number, so table data came through as well as the structure.
        QCOMPARE(
            m_server->scalar(QStringLiteral("SELECT COUNT(*) FROM %1.usuario").arg(quoteIdentifier(segundo)))
                .toInt(),
            m_org->scalar(QStringLiteral("SELECT COUNT(*) FROM usuario")).toInt());
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
