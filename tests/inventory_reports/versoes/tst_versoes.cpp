// Versions of an activity: the PDF copy of its record, its row and MD5, the
// check, and the versions window.

#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <future>
#include <thread>

#include "../cadeia/FixturaCadeia.h"
#include "Clock.h"
#include "Connection.h"
#include "DadosAtividade.h"
#include "Servicos.h"
#include "TextosAtividades.h"
#include "VersoesAtividade.h"
#include "uLogInventario.h"
#include "uOpcaoRopa.h"
#include "uRelatorioCapaIDP.h"

// Slots run in declaration order against one FixturaCadeia; init empties the versions table and
// the log before each, so version numbers and log counts start from zero in every slot.
class TestVersoes : public QObject
{
    Q_OBJECT
    FixturaCadeia f;
    // Versions folder inside the fixture's folder, written into configwmq.PASTA_ATV; every slot
    // that clears the setting writes this value back.
    QString m_pasta;

    // Hash from the md5sum tool, independent of the code under test: its output starts with the
    // hex digest followed by a space, and section keeps that first field; if the tool cannot run
    // the result is empty and the comparison fails.
    QString md5sum(const QString &arquivo)
    {
        QProcess p;
        p.start(QStringLiteral("md5sum"), {arquivo});
        p.waitForFinished();
        return QString::fromLatin1(p.readAllStandardOutput()).section(u' ', 0, 0);
    }
    // Each version has one loginventario row, so this counts the activity's versions.
    int versoes(int atv)
    {
        return f.base.conta(QStringLiteral("SELECT COUNT(*) FROM loginventario WHERE ID_PROCESSO = :A"),
                            {{QStringLiteral("A"), atv}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.preparar(QStringLiteral("versoes")));
        m_pasta = f.pasta.filePath(QStringLiteral("versoes"));
        // Every copy made in this test case lands under m_pasta.
        f.base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = :P"), {{QStringLiteral("P"), m_pasta}});
    }
    void cleanupTestCase()
    {
        // Clears any fixed random source so none outlives this test case.
        Random::setSource({});
        f.base.descartar();
    }
    void init()
    {
        // Runs before every slot.
        f.base.exec(QStringLiteral("DELETE FROM loginventario"));
        f.base.limparLog();
    }

    // Numbered from 1, one file each in the controller's folder, the MD5 as md5sum gives it.
    void copias()
    {
        // Two copies in a row must be numbered 1 and 2 and go to different files.
        const CopiaVersao a = VersoesAtividade::Copiar(f.atv);
        QVERIFY2(a.ok, qPrintable(a.erro));
        const CopiaVersao b = VersoesAtividade::Copiar(f.atv);
        QVERIFY2(b.ok, qPrintable(b.erro));
        QCOMPARE(a.versao, 1);
        QCOMPARE(b.versao, 2);
        QVERIFY(a.arquivo != b.arquivo);
        // QString::arg pads the controller id to four digits with zeros, so controller 7 gives a
        // folder named 0007 holding LOGINVENTARIO.
        const QString dir =
            m_pasta + QStringLiteral("/%1/LOGINVENTARIO/").arg(f.ctl, 4, 10, QLatin1Char('0'));
        for (const CopiaVersao &c : {a, b}) {
            QVERIFY(c.arquivo.startsWith(dir));
            // The stored name is a slash, LOGINV_, the activity id, an underscore, 1 to 4 digits
            // and .PDF.
            QVERIFY(QRegularExpression(QStringLiteral("^/LOGINV_%1_\\d{1,4}\\.PDF$").arg(f.atv))
                        .match(c.nome)
                        .hasMatch());
            QVERIFY(QFileInfo::exists(c.arquivo));
            // The returned hash is compared lower-cased with md5sum's, while the stored
            // HASH_LOGINVENTARIO must equal it exactly, case included.
            QCOMPARE(c.hash.toLower(), md5sum(c.arquivo));
            QCOMPARE(f.base
                         .valor(QStringLiteral("SELECT HASH_LOGINVENTARIO FROM loginventario WHERE "
                                               "PATH_LOGINVENTARIO = :P"),
                                {{QStringLiteral("P"), c.nome}})
                         .toString(),
                     c.hash);
        }
        QCOMPARE(versoes(f.atv), 2);
        // One log entry per copy, two in all.
        QCOMPARE(f.base.logs()
                     .filter(QStringLiteral("CRIOU LOG INVENTÁRIO|Agente: ALFA S.A. - CÁLCULO DA FOLHA"))
                     .size(),
                 2);
        // The first copy's PDF carries version 1 on its cover and the record's title.
        const QString texto = ReportTest::pdfText(a.arquivo);
        QVERIFY(texto.contains(QStringLiteral("Log de Inventário: Versão: 1 - 05/03/2024 14:30:00")));
        QVERIFY(texto.contains(QStringLiteral("RoPA - REGISTRO DA ATIVIDADE DE TRATAMENTO")));
    }

    // A drawn name in use is drawn again; activities 5 and 57 never share a file.
    void nomesNuncaRepetem()
    {
        // Activities 5 and 57 are added under the fixture's area and controller.
        f.base.exec(
            QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, "
                           "TITULO_PROCESSO) VALUES (5, :A, :C, 'CINCO'), (57, :A, :C, 'CINQUENTA E SETE')"),
            {{QStringLiteral("A"), f.area}, {QStringLiteral("C"), f.ctl}});
        // Draws are handed out in order; the lambda ignores its argument and returns 1 once the
        // list is empty. 73 names activity 5's copy, 3 the first copy of 57, and the repeated 3 is
        // taken, so 40 follows.
        QList<quint32> sorteios = {73, 3, 3, 40};
        Random::setSource([&sorteios](quint32) { return sorteios.isEmpty() ? 1u : sorteios.takeFirst(); });
        const CopiaVersao c5 = VersoesAtividade::Copiar(5);
        const CopiaVersao c57 = VersoesAtividade::Copiar(57);
        const CopiaVersao c57b = VersoesAtividade::Copiar(57); // 3 is taken: 40
        // Reset before the checks, so a failing QCOMPARE leaves no fixed source behind.
        Random::setSource({});
        // The underscore after the id keeps these apart: without it both names would read
        // LOGINV_573.
        QCOMPARE(c5.nome, QStringLiteral("/LOGINV_5_73.PDF"));
        QCOMPARE(c57.nome, QStringLiteral("/LOGINV_57_3.PDF"));
        QCOMPARE(c57b.nome, QStringLiteral("/LOGINV_57_40.PDF"));
        QCOMPARE(c57b.versao, 2);
        // Copies of different activities must differ in content, compared by hash.
        QCOMPARE(md5sum(c5.arquivo) == md5sum(c57.arquivo), false);
    }

    void checar()
    {
        const CopiaVersao c = VersoesAtividade::Copiar(f.atv);
        QVERIFY(c.ok);
        // On a match Checar returns both hashes, separated by carriage returns, and the success
        // line.
        const QString ok = VersoesAtividade::Checar(c.nome, c.hash, f.ctl);
        QCOMPARE(ok, QStringLiteral("HASH ORIGINAL: ") + c.hash + QStringLiteral("\rHASH VERIFICADO: ") +
                         c.hash + QStringLiteral("\r\rVALIDADO COM SUCESSO"));
        // a name stored with "\" is found
        QVERIFY(VersoesAtividade::Checar(QString(c.nome).replace(u'/', u'\\'), c.hash, f.ctl)
                    .endsWith(QStringLiteral("VALIDADO COM SUCESSO")));
        // Flips the lowest bit of byte 200, for example 0x41 to 0x40; peek reads without moving
        // the position, so putChar overwrites that same byte.
        QFile arq(c.arquivo);
        QVERIFY(arq.open(QIODevice::ReadWrite));
        arq.seek(200);
        const char byte = arq.peek(1).at(0);
        arq.putChar(char(byte ^ 0x01));
        arq.close();
        QVERIFY(VersoesAtividade::Checar(c.nome, c.hash, f.ctl)
                    .endsWith(QStringLiteral("\r\rATENÇÃO!!! HASH NÃO VALIDADO")));
        // An empty name means no attachment, answered with the fixed message instead of hashes.
        QCOMPARE(VersoesAtividade::Checar(QString(), c.hash, f.ctl),
                 QStringLiteral("Não há anexo adicionado neste inventário"));
    }

    // The options in force choose the wording of the copy.
    void copiaComOpcoesRipd()
    {
        // The options form's choice is in force while the form lives, so with RIPD checked the
        // copy prints the RIPD wording.
        TfrmOpcaoRopa opcoes;
        opcoes.rdbRipd->setChecked(true);
        const CopiaVersao c = VersoesAtividade::Copiar(f.atv);
        QVERIFY(c.ok);
        QVERIFY(ReportTest::pdfText(c.arquivo).contains(QStringLiteral("RIPD - RELATÓRIO DE IMPACTO")));
    }

    // No versions folder in the settings: no file, no row.
    void semPasta()
    {
        // The folder is cleared for the copy only and written back before the checks, so a failure
        // cannot leave it NULL.
        f.base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = NULL"));
        const CopiaVersao c = VersoesAtividade::Copiar(f.atv);
        f.base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = :P"), {{QStringLiteral("P"), m_pasta}});
        QVERIFY(!c.ok);
        QCOMPARE(versoes(f.atv), 0);
    }

    // "Criar Cópia" without a versions folder says what "Editar" says.
    void janelaSemPasta()
    {
        // The versions window works on the activity opened through DadosAtividade.
        QVERIFY(DadosAtividade::instancia().AbrirAtividade(f.atv));
        f.base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = NULL"));
        ScriptedResponder r;
        TfrmLogInventario w;
        // Queued with no delay, the clicks run only once w.Abrir() processes events: copy, then
        // back to close the window.
        QTimer::singleShot(0, &w, [&] {
            w.spbCopia->click();
            w.spbVoltar->click();
        });
        w.Abrir();
        // Called directly, still with no folder, to get the error text the window should have
        // shown.
        const QString erro = VersoesAtividade::Copiar(f.atv).erro;
        f.base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = :P"), {{QStringLiteral("P"), m_pasta}});
        // The window shows exactly one message, the same text Copiar returns.
        QCOMPARE(r.texts(), QStringList{TextosAtividades::SEM_PASTA_VERSOES});
        QCOMPARE(versoes(f.atv), 0);
        QCOMPARE(erro, TextosAtividades::SEM_PASTA_VERSOES);
    }

    // A PDF cut short (disk full) is no version: no row, no file, the failure told.
    void copiaInterrompida()
    {
        // The listings before and after must match: a cut-short PDF leaves no file behind.
        const QDir dir(m_pasta + QStringLiteral("/%1/LOGINVENTARIO").arg(f.ctl, 4, 10, QLatin1Char('0')));
        const QStringList antes = dir.entryList(QDir::Files);
        CopiaVersao c;
        {
            // WriteLimit caps writes at 4096 bytes while in scope; active() confirms it took hold,
            // and the block ends the limit before the checks.
            ReportTest::WriteLimit limite(4096);
            QVERIFY(limite.active());
            c = VersoesAtividade::Copiar(f.atv);
        }
        QVERIFY(!c.ok);
        // The error names the write failure; on mismatch it is printed.
        QVERIFY2(c.erro.startsWith(QStringLiteral("Erro ao gravar a cópia: Não foi possível gravar em ")),
                 qPrintable(c.erro));
        QCOMPARE(versoes(f.atv), 0);
        QCOMPARE(dir.entryList(QDir::Files), antes);
    }

    // Another user copying the same activity at the same moment: the copies
    // get numbers one after the other, never the same.
    void copiasSimultaneas()
    {
        // Same connection parameters, but a separate Connection in another thread, acting as a
        // second user.
        const ConnectionParams params = Servicos::conexao()->params();
        std::promise<bool> travou;
        std::thread outro([&] {
            Connection c(QStringLiteral("outro-usuario"));
            const QVariantMap id{{QStringLiteral("ID"), f.atv}};
            // Opens a transaction, locks the activity's row with FOR UPDATE and inserts its own
            // version with ORDEM 1; && stops at the first step that fails.
            const bool ok =
                c.open(params) && c.beginTransaction() &&
                c.scalar(QStringLiteral(
                             "SELECT ID_PROCESSO FROM loteprocesso WHERE ID_PROCESSO = :ID FOR UPDATE"),
                         id)
                    .isValid() &&
                c.exec(QStringLiteral("INSERT INTO loginventario (ID_PROCESSO, ORDEM, PATH_LOGINVENTARIO) "
                                      "VALUES (:ID, 1, '/LOGINV_OUTRO.PDF')"),
                       id);
            // The main thread waits on the future until the lock is held or the attempt has
            // failed, so Copiar starts only while the row is locked.
            travou.set_value(ok);
            if (ok) {
                // Holds the lock for 1.5 seconds before committing; for c.versao to be 2, Copiar
                // has to see that committed row.
                QThread::msleep(1500);
                c.commit();
            }
        });
        const bool outroTravou = travou.get_future().get();
        const CopiaVersao c = VersoesAtividade::Copiar(f.atv);
        // Joined before any check, so the thread never outlives the slot.
        outro.join();
        QVERIFY(outroTravou);
        QVERIFY2(c.ok, qPrintable(c.erro));
        QCOMPARE(c.versao, 2);
        // Two rows with two distinct ORDEM values: no number is used twice.
        QCOMPARE(f.base.conta(
                     QStringLiteral("SELECT COUNT(DISTINCT ORDEM) FROM loginventario WHERE ID_PROCESSO = :A"),
                     {{QStringLiteral("A"), f.atv}}),
                 2);
    }

    // The cover's moment is dd/mm/yyyy hh:mm:ss whatever the locale.
    void carimboIndependeDoIdioma_data() { ReportTest::localeRows(); }
    void carimboIndependeDoIdioma()
    {
        QFETCH(QLocale, idioma);
        // The row's locale becomes the default; linhasCapa runs under it, and pinEnvironment runs
        // only afterwards.
        QLocale::setDefault(idioma);
        const QStringList linhas = VersoesAtividade::linhasCapa(3);
        ReportTest::pinEnvironment();
        // The same cover line is expected for every locale.
        QCOMPARE(linhas.value(0), QStringLiteral("Log de Inventário: Versão: 3 - 05/03/2024 14:30:00"));
    }

    // "Editar" offers a copy first: Yes takes one, No none; a failed copy stops the editing.
    void copiaAntesDaEdicao_data()
    {
        // sim answers the offer, comPasta says whether a folder is configured, segue whether
        // editing may go on, copias how many versions should exist.
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("comPasta");
        QTest::addColumn<bool>("segue");
        QTest::addColumn<int>("copias");
        QTest::newRow("sim") << true << true << true << 1;
        QTest::newRow("nao") << false << true << true << 0;
        // Yes with no folder: the copy fails, editing stops and no row is written.
        QTest::newRow("falha") << true << false << false << 0;
    }
    void copiaAntesDaEdicao()
    {
        QFETCH(bool, sim);
        QFETCH(bool, comPasta);
        QFETCH(bool, segue);
        QFETCH(int, copias);
        QVERIFY(DadosAtividade::instancia().AbrirAtividade(f.atv));
        if (!comPasta)
            f.base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = NULL"));
        ScriptedResponder r;
        // The answer is queued before the question is asked.
        sim ? r.answerYes() : r.answerNo();
        const bool seguiu = OferecerVersaoAntesDaEdicao();
        // Folder written back before the checks.
        f.base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = :P"), {{QStringLiteral("P"), m_pasta}});
        QCOMPARE(seguiu, segue);
        QCOMPARE(versoes(f.atv), copias);
        // The first message is always the offer; the success message appears once per copy made.
        QVERIFY(r.texts().first().startsWith(QStringLiteral("ATENÇÃO! \rANTES DE ALTERAR")));
        QCOMPARE(r.texts().filter(QStringLiteral("UMA CÓPIA DESTA ATIVIDADE FOI CRIADA COM SUCESSO.")).size(),
                 copias);
    }

    void janela()
    {
        QVERIFY(DadosAtividade::instancia().AbrirAtividade(f.atv));
        ScriptedResponder r;
        TfrmLogInventario w;
        QString mensagem;
        // The whole session is scripted and runs from the window's event loop in Abrir; the final
        // back click closes it.
        QTimer::singleShot(0, &w, [&] {
            // On opening, copy is enabled and save is not.
            QVERIFY(!w.spbSalvar->isEnabled());
            QVERIFY(w.spbCopia->isEnabled());
            w.spbCopia->click();
            // Two copies, two rows in the grid.
            w.spbCopia->click();
            QCOMPARE(w.dbgLog->model()->rowCount(), 2);
            // Editing moves to the second tab, enables save and disables back until the edit is
            // saved.
            w.spbEditarClick();
            QCOMPARE(w.pgcLog->currentIndex(), 1);
            QVERIFY(w.spbSalvar->isEnabled() && !w.spbVoltar->isEnabled());
            // shown again (restored, uncovered): the edit stays as it was
            QShowEvent mostrada;
            // A show event, as when the window is restored, must leave the edit in progress
            // untouched.
            QCoreApplication::sendEvent(&w, &mostrada);
            QVERIFY(w.spbSalvar->isEnabled() && w.pgcLog->currentIndex() == 1);
            w.mmoOBS_LOGINVENTARIO->setPlainText(QStringLiteral("antes da revisão"));
            // Saving stores the note on one version row and enables back again.
            w.spbSalvar->click();
            QVERIFY(w.spbVoltar->isEnabled());
            QCOMPARE(
                f.base.conta(QStringLiteral("SELECT COUNT(*) FROM loginventario WHERE OBS_LOGINVENTARIO = "
                                            "'antes da revisão'")),
                1);
            // The check reports success once; it is counted at the end.
            w.spbChecar->click();
            // Yes is queued before delete asks for confirmation; one row remains.
            r.answerYes();
            w.spbExcluir->click();
            QCOMPARE(w.dbgLog->model()->rowCount(), 1);
            w.spbVoltar->click();
        });
        w.Abrir();
        // Two copies, one deleted: one row left.
        QCOMPARE(versoes(f.atv), 1);
        QDir dir(m_pasta + QStringLiteral("/%1/LOGINVENTARIO").arg(f.ctl, 4, 10, QLatin1Char('0')));
        // Deleting a version removes its row but keeps its file, so at least two files remain.
        QVERIFY(dir.entryList(QDir::Files).size() >= 2); // the deleted version's file stays
        const QStringList logs = f.base.logs();
        // Exactly one entry of each kind, creation and deletion, in the log.
        QCOMPARE(logs.filter(QStringLiteral("CRIAÇÃO DE LOG DE INVENTÁRIO|Cadastro de Versão do Inventário"))
                     .size(),
                 1);
        QCOMPARE(
            logs.filter(QStringLiteral("EXCLUIU LOG INVENTÁRIO|Agente: ALFA S.A. - CÁLCULO DA FOLHA")).size(),
            1);
        QVERIFY(r.texts().filter(QStringLiteral("VALIDADO COM SUCESSO")).size() == 1);
    }
};

QTEST_MAIN(TestVersoes)
#include "tst_versoes.moc"
