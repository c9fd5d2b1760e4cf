// The access-type catalogue window: the editing cycle over the catalogue the
// access editor picks from, its keyboard, and a type in use that stays.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "DadosAtividade.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FixturaGovernanca.h"
#include "FuncoesBase.h"
#include "GuiTeste.h"
#include "Servicos.h"
#include "uQuemAcessa.h"

namespace {

} // namespace

// Drives the access-type catalogue window against a seeded database. Each test gets a fresh form,
// two stored types and a scripted dialog responder, then presses the window's buttons. It checks
// the committed rows, the dialog texts raised and the shared access dataset the access editor
// reads. The fixture opens once for the whole run.
class TestQuemAcessa : public QObject
{
    Q_OBJECT

    FixturaGovernanca m_f;
    std::unique_ptr<ScriptedResponder> m_r;
    std::unique_ptr<TfrmQuemAcessa> m_frm;

    // Reads the table directly, sorted by description, so it shows only what was committed and not
    // what the form displays.
    QStringList catalogo() { return m_f.linhas(QStringLiteral("SELECT DESC_ACESSO FROM acesso ORDER BY 1")); }

    QStringList caixa() // what the access editor's box offers
    {
        QStringList r;
        // Walks the shared dataset the access editor's box uses, moving its current row as it
        // goes.
        Dataset *ds = DadosAtividade::instancia().qryACESSO;
        for (int i = 0; i < ds->recordCount(); ++i) {
            ds->moveTo(i);
            r << ds->value(QStringLiteral("DESC_ACESSO")).toString();
        }
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_f.abre(QStringLiteral("govqa")));
        Servicos::definirConexoes(m_f.org.get(), nullptr);
    }

    void cleanupTestCase()
    {
        DadosAtividade::instancia().fechar();
        Servicos::definirConexoes(nullptr, nullptr);
        m_f.fecha();
    }

    void init()
    {
        LimparValoresSessao();
        // acprocesso is emptied before acesso because its rows name an access type, and a type in
        // use is refused on deletion; the seed gives 61 RH and 62 JURIDICO.
        QVERIFY(m_f.sql({QStringLiteral("DELETE FROM acprocesso"), QStringLiteral("DELETE FROM acesso"),
                         QStringLiteral("INSERT INTO acesso (ID_ACESSO, ID_LICENCIADO, DESC_ACESSO) VALUES "
                                        "(61, 1, 'RH'), (62, 1, 'JURIDICO')")}));
        // Closed so the shared access dataset does not carry rows from the previous test.
        DadosAtividade::instancia().qryACESSO->close();
        // Created before the form, so dialogs raised while the window opens are caught too.
        m_r = std::make_unique<ScriptedResponder>();
        m_frm = std::make_unique<TfrmQuemAcessa>();
        m_frm->Abrir();
        QApplication::setActiveWindow(m_frm.get());
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
    }

    void cleanup()
    {
        // The form goes first, while the responder still exists to catch any dialog raised on
        // closing.
        m_frm.reset();
        m_r.reset();
    }

    // "Novo": the description typed unaccented in capitals; Enter moves on;
    // "Salvar" stores it and the access editor's box offers it at once.
    void newTypeIsStoredAndOffered()
    {
        auto *edt = w<QLineEdit>(m_frm.get(), "edtDESC_ACESSO");
        QVERIFY(!w<QWidget>(m_frm.get(), "pnlDetalhe")->isEnabled());
        clica(m_frm.get(), "spbNovo");
        QVERIFY(w<QWidget>(m_frm.get(), "pnlDetalhe")->isEnabled());
        QVERIFY(!w<QWidget>(m_frm.get(), "spbNovo")->isEnabled());
        QVERIFY(!w<QWidget>(m_frm.get(), "spbSair")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), edt);
        // Typed in lower case with accents, the text must come back upper case without them:
        // gestão é becomes GESTAO E.
        acrescenta(edt, QStringLiteral("gestão é"));
        QCOMPARE(edt->text(), QStringLiteral("GESTAO E"));
        QTest::keyClick(edt, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != edt);
        clica(m_frm.get(), "spbSalvar");
        QCOMPARE(m_r->texts(), QStringList());
        // ORDER BY 1 sorts by description, so GESTAO E precedes the two seeded types.
        QCOMPARE(catalogo(), (QStringList{"GESTAO E", "JURIDICO", "RH"}));
        QCOMPARE(m_f.conta(QStringLiteral("SELECT ID_LICENCIADO FROM acesso WHERE DESC_ACESSO = 'GESTAO E'")),
                 1);
        QVERIFY(caixa().contains(QStringLiteral("GESTAO E")));
        QVERIFY(w<QWidget>(m_frm.get(), "spbNovo")->isEnabled());
        QCOMPARE(w<QTabWidget>(m_frm.get(), "pgcQuemAcessa")->currentIndex(), 0);
    }

    // "Excluir": No keeps the row; a type an activity names is refused and
    // stays; a free one is gone from the database at once.
    void deletion()
    {
        // Ties RH (id 61) to an activity, making it a type in use.
        QVERIFY(m_f.sql({QStringLiteral(
            "INSERT INTO acprocesso (ID_LICENCIADO, ID_PROCESSO, ID_ACESSO) VALUES (1, 21, 61)")}));
        Dataset *qry = m_frm->qryACESSO;
        const QString pergunta = QStringLiteral(
            "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a "
            "perda total das lançamentos vinculados");

        QVERIFY(qry->locate(QStringLiteral("DESC_ACESSO"), QStringLiteral("JURIDICO")));
        m_r->answerNo();
        clica(m_frm.get(), "spbExcluir");
        QCOMPARE(m_r->texts(), QStringList{pergunta});
        QCOMPARE(catalogo(), (QStringList{"JURIDICO", "RH"}));

        QVERIFY(qry->locate(QStringLiteral("DESC_ACESSO"), QStringLiteral("RH")));
        m_r->answerYes();
        clica(m_frm.get(), "spbExcluir");
        // Yes on RH: the delete fails because an activity names it, one error with this prefix is
        // shown, and RH stays the current row.
        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao Excluir Quem tem Acesso: ")),
                 qPrintable(erros.first()));
        QCOMPARE(catalogo(), (QStringList{"JURIDICO", "RH"}));
        QVERIFY(qry->locate(QStringLiteral("DESC_ACESSO"), QStringLiteral("RH")));

        QVERIFY(qry->locate(QStringLiteral("DESC_ACESSO"), QStringLiteral("JURIDICO")));
        m_r->answerYes();
        clica(m_frm.get(), "spbExcluir");
        // Still one error in total: the free JURIDICO is deleted without raising another.
        QCOMPARE(m_r->texts(DialogKind::Error).size(), 1);
        QCOMPARE(catalogo(), QStringList{"RH"});
        QCOMPARE(w<QTabWidget>(m_frm.get(), "pgcQuemAcessa")->currentIndex(), 0);
    }
};

QTEST_MAIN(TestQuemAcessa)
#include "tst_quemacessa.moc"
