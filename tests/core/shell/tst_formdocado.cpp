// The base of docked work forms: its datasets are left clean and closed when it
// closes, its hooks run in their place, and Esc is its "Voltar" button.

#include <QPushButton>
#include <QTest>

#include "Connection.h"
#include "Dataset.h"
#include "FormDocado.h"
#include "TestDb.h"

namespace {

class FormTeste : public FormDocado
{
public:
    explicit FormTeste(Connection *c) : FormDocado(nullptr)
    {
        qry = new Dataset(c, this);
        qry->setSql(QStringLiteral("SELECT * FROM coisa ORDER BY ID_COISA"));
        qry->setUpdateTable(QStringLiteral("coisa"), QStringLiteral("ID_COISA"));
        qry->setCachedUpdates(true);
        voltar = new QPushButton(this);
        voltar->setObjectName(QStringLiteral("spbVoltar"));
        connect(voltar, &QPushButton::clicked, this, &QWidget::close);
        setDatasets({qry});
    }

    Dataset *qry = nullptr;
    QPushButton *voltar = nullptr;
    QStringList passos;
    // What aoFechar found: whether an edit was still in progress, and whether the
    // posted changes were still there to be stored.
    bool editandoAoFechar = true;
    bool pendenteAoFechar = false;

protected:
    void aoMostrar() override
    {
        passos << QStringLiteral("mostrar");
        qry->open();
    }
    void aoFechar() override
    {
        passos << QStringLiteral("fechar");
        editandoAoFechar = qry->isEditing();
        pendenteAoFechar = qry->hasPendingUpdates();
    }
};

} // namespace

class TestFormDocado : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDatabase> m_db;

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("docado"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        QVERIFY(m_db->connection().exec(QStringLiteral(
            "CREATE TABLE coisa (ID_COISA INT AUTO_INCREMENT PRIMARY KEY, NOME VARCHAR(20))")));
        QVERIFY(m_db->connection().exec(QStringLiteral("INSERT INTO coisa (NOME) VALUES ('A'), ('B')")));
    }

    void cleanupTestCase() { m_db.reset(); }

    void closingLeavesDatasetsCleanAndClosed()
    {
        FormTeste f(&m_db->connection());
        QVERIFY(f.isHidden()); // created hidden
        f.show();
        QCOMPARE(f.passos, QStringList{QStringLiteral("mostrar")});
        QVERIFY(f.qry->isActive());
        // a posted change and an edit in progress
        QVERIFY(f.qry->edit());
        f.qry->setValue(QStringLiteral("NOME"), QStringLiteral("POSTADA"));
        QVERIFY(f.qry->post());
        f.qry->next();
        QVERIFY(f.qry->edit());
        f.qry->setValue(QStringLiteral("NOME"), QStringLiteral("DIGITADA"));
        f.close();
        QCOMPARE(f.passos, (QStringList{QStringLiteral("mostrar"), QStringLiteral("fechar")}));
        QVERIFY(!f.editandoAoFechar);
        QVERIFY(f.pendenteAoFechar); // still there for the form to store
        QVERIFY(!f.qry->isActive());
        QVERIFY(!f.qry->hasPendingUpdates());
        QCOMPARE(m_db->connection()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM coisa WHERE NOME IN ('A', 'B')"))
                     .toInt(),
                 2);
    }

    // Esc leaves by "Voltar" while it is enabled; while it is not (an edit in
    // progress), Esc does nothing.
    void escapeIsVoltar()
    {
        FormTeste f(&m_db->connection());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.voltar->setEnabled(false);
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QVERIFY(f.qry->isActive());
        f.voltar->setEnabled(true);
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QVERIFY(!f.qry->isActive());
    }
};

QTEST_MAIN(TestFormDocado)
#include "tst_formdocado.moc"
