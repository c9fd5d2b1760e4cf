// The legal and technical opinions of an activity through their windows: the
// text and the responsible member stored by "Ok", the open controller's
// members only, and nothing written when nothing was changed.

#include "TelasAvaliacao.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include "JanelaParecer.h"
#include "uParecerJuridico.h"
#include "uParecerTecnico.h"

// Every test runs once per opinion window through the rows of janelas_data; m_t holds the database
// and the activity, and init starts a fresh activity before each test.
class TestPareceres : public QObject
{
    Q_OBJECT

    TelasAvaliacao m_t;

    // Adds a support-group member of licensee 1 under controller ctl and returns what inserir
    // gives back, which the tests compare with the stored responsible column.
    int membro(int ctl, const QString &nome)
    {
        return m_t.base.inserir(QStringLiteral("grupoapoio"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                               {QStringLiteral("ID_CONTROLADOR"), ctl},
                                                               {QStringLiteral("NME_GRUPOAPOIO"), nome}});
    }

    QString gravado(const QString &coluna)
    {
        const QVariant v =
            m_t.base.valor(QStringLiteral("SELECT %1 FROM loteprocesso WHERE ID_PROCESSO = :P").arg(coluna),
                           {{QStringLiteral("P"), m_t.atv}});
        // A null column comes back as "<null>", so a responsible left empty is told apart from any
        // text.
        return v.isNull() ? QStringLiteral("<null>") : DatasetModel::displayText(v);
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("pareceres"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        // A test that passed its own checks still fails here if unexpected() on m_t.m_r is not
        // zero.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    void janelas_data()
    {
        // One row per window: its object name, the heading it must show, and the loteprocesso
        // columns that receive the typed text and the chosen member.
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("responsavel");
        QTest::newRow("jurídico") << "frmParecerJuridico"
                                  << "PARECER JURÍDICO"
                                  << "JURIDICO_PROCESSO"
                                  << "ID_JURIDICO";
        QTest::newRow("técnico") << "frmParecerTecnico"
                                 << "PARECER TÉCNICO"
                                 << "TECNICO_PROCESSO"
                                 << "ID_TECNICO";
    }

    static JanelaParecer *parecer(const QString &nome)
    {
        // The cast gives both branches of the conditional the same pointer type.
        return nome == QLatin1String("frmParecerJuridico") ? static_cast<JanelaParecer *>(frmParecerJuridico)
                                                           : frmParecerTecnico;
    }

    // The open controller's members by name; the typed text and the member
    // chosen go to the activity row with "Ok", which closes the window.
    void storesTextAndResponsible_data() { janelas_data(); }
    void storesTextAndResponsible()
    {
        QFETCH(QString, janela);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(QString, responsavel);
        membro(m_t.ctl, QStringLiteral("Bruno"));
        const int ana = membro(m_t.ctl, QStringLiteral("Ana"));
        // Carla belongs to another controller, so the window must not offer her.
        membro(m_t.base.controlador(QStringLiteral("OUTRO")), QStringLiteral("Carla"));

        JanelaParecer *j = parecer(janela);
        j->show();
        QCOMPARE(w<QLabel>(j, "lblTitulo")->text(), titulo);
        auto *cbx = w<QComboBox>(j, "cbxResponsavel");
        QStringList itens;
        for (int i = 0; i < cbx->count(); ++i)
            itens << cbx->itemText(i);
        // Listed by name, Ana before Bruno although Bruno was added first, and Carla absent.
        QCOMPARE(itens, (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno")}));
        // Nothing is preselected, so the Key_Down below moves from -1 to index 0.
        QCOMPARE(cbx->currentIndex(), -1);

        QTest::keyClicks(w<QPlainTextEdit>(j, "mmParecer"), QStringLiteral("Sem ressalvas"));
        cbx->setFocus();
        QTest::keyClick(cbx, Qt::Key_Down); // the first member
        clica(j, "spbOk");
        QVERIFY(!j->isVisible());
        QCOMPARE(gravado(texto), QStringLiteral("Sem ressalvas"));
        // Index 0 is Ana, so her member id is what the responsible column holds.
        QCOMPARE(gravado(responsavel), QString::number(ana));

        // Shown again: what is stored.
        j->show();
        QCOMPARE(w<QPlainTextEdit>(j, "mmParecer")->toPlainText(), QStringLiteral("Sem ressalvas"));
        QCOMPARE(cbx->currentText(), QStringLiteral("Ana"));
        clica(j, "spbOk");
    }

    // "Ok" without an edit writes nothing (a change made meanwhile by someone
    // else stays); without members the opinion is still stored, with nobody
    // responsible.
    void okWithoutEditWritesNothing_data() { janelas_data(); }
    void okWithoutEditWritesNothing()
    {
        QFETCH(QString, janela);
        QFETCH(QString, texto);
        QFETCH(QString, responsavel);
        JanelaParecer *j = parecer(janela);
        j->show();
        // No member was added in this test, so the combo is empty and nobody can be chosen.
        QCOMPARE(w<QComboBox>(j, "cbxResponsavel")->count(), 0);
        // Written straight to the table behind the open window, as another user's change would be.
        m_t.base.exec(QStringLiteral("UPDATE loteprocesso SET %1 = 'de outro usuário'").arg(texto));
        clica(j, "spbOk");
        QVERIFY(!j->isVisible());
        // The window had no edit, so the other user's text was not overwritten.
        QCOMPARE(gravado(texto), QStringLiteral("de outro usuário"));

        // The refresh makes the window load the other user's text; selectAll then lets the typing
        // replace it, so this time there is a real edit.
        DadosAtividade::instancia().qryAtividade->refresh();
        j->show();
        auto *mm = w<QPlainTextEdit>(j, "mmParecer");
        mm->selectAll();
        QTest::keyClicks(mm, QStringLiteral("Revisado"));
        clica(j, "spbOk");
        QCOMPARE(gravado(texto), QStringLiteral("Revisado"));
        // With no member chosen, the responsible column is stored as null.
        QCOMPARE(gravado(responsavel), QStringLiteral("<null>"));
    }
};

QTEST_MAIN(TestPareceres)
#include "tst_pareceres.moc"
