// A window of its own: borderless, centred when shown, dragged by its title
// band, kept on the screen, and closed by Esc as by its own close.

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

#include "JanelaPropria.h"

namespace {

// A dialog that counts how it was closed.
class Janela : public QDialog
{
public:
    explicit Janela(JanelaPropria::Opcoes opcoes = JanelaPropria::Padrao)
    {
        resize(300, 200);
        faixa = new QLabel(QStringLiteral("TÍTULO"), this);
        faixa->setGeometry(0, 0, 300, 30);
        propria = new JanelaPropria(this, opcoes);
        propria->arrastarPor(faixa);
    }
    QLabel *faixa;
    JanelaPropria *propria;
    int fechamentos = 0;
    int recusas = 0;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++fechamentos;
        QDialog::closeEvent(e);
    }
    void reject() override
    {
        ++recusas;
        QDialog::reject();
    }
};

// Takes Esc before the helper, as the typed-input guard does when the user keeps the window.
class Retem : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape;
    }
};

QRect areaDaTela()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestJanelaPropria : public QObject
{
    Q_OBJECT

private slots:
    void semMolduraECentradaAoMostrar()
    {
        Janela j;
        QVERIFY(j.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(j.windowType(), Qt::Dialog); // a dialog stays a dialog
        j.move(0, 0);
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        QCOMPARE(j.geometry().center(), areaDaTela().center());
        // shown again after a close: centred again
        j.move(10, 10);
        j.close();
        j.show();
        QCOMPARE(j.geometry().center(), areaDaTela().center());

        // a window placed otherwise keeps its place
        Janela fixa(JanelaPropria::SemCentrar);
        fixa.move(40, 50);
        fixa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixa));
        QCOMPARE(fixa.pos(), QPoint(40, 50));
    }

    void arrastadaPelaFaixaEMantidaNaTela()
    {
        Janela j;
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        const QPoint antes = j.pos();
        QTest::mousePress(j.faixa, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(j.faixa, QPoint(45, 35));
        QTest::mouseRelease(j.faixa, Qt::LeftButton, {}, QPoint(45, 35));
        QTRY_COMPARE(j.pos(), antes + QPoint(40, 30));
        // a move after the release is not a drag
        QTest::mouseMove(j.faixa, QPoint(100, 100));
        QCOMPARE(j.pos(), antes + QPoint(40, 30));

        // moved past the screen's edges, it comes back whole
        const QRect area = areaDaTela();
        j.move(area.right() + 50, area.bottom() + 50);
        QTRY_VERIFY(area.contains(j.frameGeometry()));
        j.move(area.left() - 120, area.top() - 80);
        QTRY_COMPARE(j.frameGeometry().topLeft(), area.topLeft());
    }

    // Esc closes as the window's own close (its closeEvent, a dialog's reject
    // from there); an Esc a watcher kept closes nothing; SemEsc leaves Esc alone.
    void escFechaComoOFechar_data()
    {
        QTest::addColumn<bool>("semEsc");
        QTest::addColumn<bool>("retido");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("Esc closes") << false << false << true;
        QTest::newRow("Esc kept by a watcher") << false << true << false;
        QTest::newRow("Esc left to the window") << true << false << true; // the dialog's own reject
    }

    void escFechaComoOFechar()
    {
        QFETCH(bool, semEsc);
        QFETCH(bool, retido);
        QFETCH(bool, fecha);
        Janela j(semEsc ? JanelaPropria::SemEsc : JanelaPropria::Padrao);
        Retem retem;
        if (retido)
            j.installEventFilter(&retem); // made after the helper: runs first
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        QTest::keyClick(&j, Qt::Key_Escape);
        QCOMPARE(j.isVisible(), !fecha);
        QCOMPARE(j.fechamentos, fecha && !semEsc ? 1 : 0);
        QCOMPARE(j.recusas, fecha ? 1 : 0);
        // another key closes nothing
        if (!fecha) {
            QTest::keyClick(&j, Qt::Key_A);
            QVERIFY(j.isVisible());
        }
    }

    // A plain window (not a dialog) becomes a borderless window of its own;
    // with SemEsc, Esc does not close it.
    void janelaSimples()
    {
        QWidget w;
        w.resize(200, 100);
        new JanelaPropria(&w, JanelaPropria::SemEsc);
        QVERIFY(w.isWindow());
        QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.geometry().center(), areaDaTela().center());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TestJanelaPropria)
#include "tst_janelapropria.moc"
