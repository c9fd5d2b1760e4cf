// What one test function changes in a subsystem (a hook, a current row, a
// clock, the session) is back as the program has it when the next one starts:
// each subsystem's put-back runs after every test function.

#include <QLocale>
#include <QSet>
#include <QTest>
#include <QUrl>

#include "Clock.h"
#include "ControladorAtual.h"
#include "DadosAtividade.h"
#include "DiagnosticoAtual.h"
#include "InventarioAtual.h"
#include "MailConfig.h"
#include "ProgramaTeste.h"
#include "uFuncoes.h"

// Checks that every seam a test function changes is put back before the next test function starts.
// QTest runs the slots in the order they are declared. So the first test changes every subsystem,
// cleanup() restores them, and the second test compares the state it finds with the snapshot taken
// in initTestCase.
class TestRestauro : public ProgramaTeste
{
    Q_OBJECT

    QStringList m_inicial;
    // The dialog backend in place after provisioning and before any test function runs. estado()
    // reports "programa" only while the backend is this same pointer.
    DialogBackend *m_dialogos = nullptr;

    // Each seam as a test finds it, "seam=value".
    QStringList estado()
    {
        const QDateTime agora = Clock::now();
        // A clock within 600 seconds of the real time counts as the system clock. Any other clock
        // is recorded by its value, so the fixed 2020-01-02 03:04 clock from the first test shows
        // up as its date and differs from "sistema".
        const bool relogioDoSistema = qAbs(agora.secsTo(QDateTime::currentDateTime())) < 600;
        QSet<quint32> sorteios;
        // A real source gives eight different draws from the range; the source returning 0 makes
        // all eight equal. One distinct value in the set then reads as "fixo".
        for (int i = 0; i < 8; ++i)
            sorteios.insert(Random::bounded(1u << 30));
        UrlOpener abridor = SetUrlOpener({});
        const bool abridorProprio = !abridor;
        SetUrlOpener(abridor);
        return {
            QStringLiteral("relogio=") + (relogioDoSistema ? QStringLiteral("sistema") : agora.toString()),
            QStringLiteral("acaso=") +
                (sorteios.size() > 1 ? QStringLiteral("sistema") : QStringLiteral("fixo")),
            QStringLiteral("abridor=") +
                (abridorProprio ? QStringLiteral("programa") : QStringLiteral("teste")),
            QStringLiteral("dialogos=") +
                (Dialogs::backend() == m_dialogos ? QStringLiteral("programa") : QStringLiteral("teste")),
            QStringLiteral("idioma=") + QLocale().name(),
            QStringLiteral("correio=%1").arg(MailConfig::current().connectTimeoutSecs),
            QStringLiteral("usuario=%1/%2").arg(nID_Usuario).arg(nNivel_Usuario),
            QStringLiteral("controlador=%1/%2").arg(nID_Controlador).arg(ControladorAtual::instancia().id()),
            QStringLiteral("area=%1").arg(InventarioAtual::instancia().area()),
            QStringLiteral("atividade=%1/%2")
                .arg(InventarioAtual::instancia().atividade())
                .arg(DadosAtividade::instancia().atividade()),
            QStringLiteral("modelo=%1").arg(DiagnosticoAtual::instancia().modelo()),
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("restauro")));
        execOrg(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                               "VALUES (7, 1, 'ACME')"));
        execOrg(QStringLiteral(
            "INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES (5, 7, 'TI')"));
        execOrg(
            QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, "
                           "TITULO_LOTEMAP) VALUES (11, 1, 7, 5, 'FOLHA')"));
        execOrg(QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, "
                               "ID_CONTROLADOR, TITULO_PROCESSO) VALUES (21, 1, 11, 7, 'PAGAMENTO')"));
        execOrg(QStringLiteral("INSERT INTO modelomaturidade (ID_MODMATURIDADE, ID_LICENCIADO, "
                               "DESC_MODMATURIDADE, ORDEM) VALUES (31, 1, 'BASICO', 1)"));
        m_dialogos = Dialogs::backend();
        // Snapshot of every seam after provisioning and before any test function, so it holds the
        // program's own state.
        m_inicial = estado();
    }

    void cleanupTestCase() { descartar(); }
    // restaurar() runs after every test function, including one that fails partway through. That
    // is the put-back the second test relies on.
    void cleanup() { restaurar(); }

    // Every subsystem's seams changed, and each change is seen.
    void aTestChangesEverySubsystem()
    {
        // Opening the program and logging in moves the user, controller and dialog seams. The
        // calls below move the area, activity, model, clock, random source, URL opener, locale and
        // mail seams.
        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        logar(0);
        QVERIFY(abrirAreaTrabalho(7));
        QVERIFY(InventarioAtual::instancia().definirArea(11));
        QVERIFY(DadosAtividade::instancia().AbrirAtividade(21));
        QVERIFY(InventarioAtual::instancia().definirAtividade(21));
        QVERIFY(DiagnosticoAtual::instancia().definirModelo(31));
        Clock::setNow([] { return QDateTime(QDate(2020, 1, 2), QTime(3, 4)); });
        Random::setSource([](quint32) { return 0u; });
        SetUrlOpener([](const QUrl &) { return true; });
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        MailConfig mail;
        mail.connectTimeoutSecs = 1;
        MailConfig::setCurrent(mail);

        const QStringList mudado = estado();
        // Both lists are built by estado() in the same order, so entry i is the same seam in each,
        // and every entry has to differ.
        QCOMPARE(mudado.size(), m_inicial.size());
        for (int i = 0; i < mudado.size(); ++i)
            QVERIFY2(mudado.at(i) != m_inicial.at(i), qPrintable(mudado.at(i)));
        QVERIFY(Dialogs::backend() != m_dialogos); // the program's responder
    }

    // The next test function finds each seam as the program has it.
    void theNextOneFindsThemPutBack()
    {
        // Comparing the whole list in order shows exactly which seam was not restored.
        QCOMPARE(estado(), m_inicial);
        // from the lowest layer up
        QCOMPARE(subsistemasRestaurados(),
                 (QStringList{QStringLiteral("plataforma"), QStringLiteral("core"),
                              QStringLiteral("inventario"), QStringLiteral("diagnosticos"),
                              QStringLiteral("solicitacoes"), QStringLiteral("implementacao")}));
    }
};

QTEST_MAIN(TestRestauro)
#include "tst_restauro.moc"
