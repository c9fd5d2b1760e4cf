// Every report entry of the inventory's list screens prints the row the user
// selected: whichever row was opened before (none, another, the same), the
// paper is the selected row's and not empty. The entries are read from each
// screen's report menu, as the program built it, not from a list kept here.

#include "../../inventory/areas/TelasTeste.h"
#include "../FixturaRelatorios.h"

#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "Clock.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "uCriarProjetoInventario.h"
#include "uDepartamento.h"
#include "uEditarAtividade.h"
#include "uGridAtividade.h"

namespace {

// One list screen: how to reach it, its rows' names, how to open a row and
// come back, and its report menu.
struct TelaLista
{
    const char *nome;
    std::function<QWidget *()> mostrar;
    const char *grade;
    std::function<void(QWidget *tela)> abrirEVoltar; // "Abrir" on the selected row, then back
    std::function<QMenu *(QWidget *tela)> menu;
    QString linhaA; // opened first
    QString linhaB; // then selected and printed
    // What B's paper shows and an empty one would not: B's name, or (on a
    // paper of the whole controller) an item of B's own mapping.
    QStringList deB;
};

} // namespace

class TestEscopoTelas : public QObject
{
    Q_OBJECT
    BaseTelas m_b;
    std::shared_ptr<ReportDocument> m_doc;

    // Selects the grid row whose first column reads titulo, by a click.
    static bool seleciona(QWidget *tela, const char *grade, const QString &titulo)
    {
        auto *g = w<QTableView>(tela, grade);
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QModelIndex i = g->model()->index(r, 0);
            if (i.data().toString().trimmed() == titulo ||
                g->model()->index(r, 1).data().toString() == titulo) {
                g->scrollTo(i);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
                return true;
            }
        }
        return false;
    }

    // The paper the entry prints, chosen from the menu "Relatórios" pops up; a
    // window it opens first (the options of the record, the data-subject
    // picker) is answered with "Imprimir".
    std::shared_ptr<ReportDocument> imprime(QWidget *tela, const TelaLista &t, QAction *entrada)
    {
        m_doc.reset();
        QMenu *menu = t.menu(tela);
        quandoAbrir([] {
            QWidget *janela = QApplication::activeModalWidget();
            if (!janela)
                return;
            if (auto *imprimir = janela->findChild<QPushButton *>(QStringLiteral("spbImprimir")))
                imprimir->click();
            if (QApplication::activeModalWidget() == janela)
                janela->close();
        });
        clica(tela, "spbRelatorios");
        entrada->trigger();
        menu->close();
        QCoreApplication::processEvents();
        return m_doc;
    }

    static QString texto(const std::shared_ptr<ReportDocument> &doc)
    {
        return doc ? doc->texts().join(u'\n') : QStringLiteral("<nada impresso>");
    }

    QList<TelaLista> telas()
    {
        const auto voltarDaLista = [] {
            if (frmEditarAtividade && frmEditarAtividade->isVisible())
                clica(frmEditarAtividade, "spbVoltar");
            if (frmGridAtividade && frmGridAtividade->isVisible())
                clica(frmGridAtividade, "spbVoltar");
        };
        const auto departamentos = [this] {
            m_b.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
            return static_cast<QWidget *>(frmDepartamento);
        };
        const auto areas = [this, departamentos] {
            departamentos();
            if (!frmCriarProjetoInventario->isVisible()) {
                seleciona(frmDepartamento, "dbgDados", QStringLiteral("TI"));
                clica(frmDepartamento, "spbAbrir");
            }
            return static_cast<QWidget *>(frmCriarProjetoInventario);
        };
        return {
            {"areas funcionais",
             departamentos,
             "dbgDados",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 if (frmCriarProjetoInventario->isVisible())
                     clica(frmCriarProjetoInventario, "spbVoltar");
             },
             [](QWidget *) { return frmDepartamento->mnuRelatorios; },
             QStringLiteral("RH"),
             QStringLiteral("TI"),
             {QStringLiteral("TI")}},
            {"areas de negocio",
             areas,
             "dbgDados",
             [voltarDaLista](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 voltarDaLista();
             },
             [](QWidget *) { return frmCriarProjetoInventario->mnuRelatorios; },
             QStringLiteral("INFRAESTRUTURA"),
             QStringLiteral("SUPORTE"),
             {QStringLiteral("SUPORTE"), QStringLiteral("CPF")}},
            {"atividades",
             [areas] {
                 QWidget *a = areas();
                 if (!frmGridAtividade->isVisible()) {
                     seleciona(a, "dbgDados", QStringLiteral("SUPORTE"));
                     clica(a, "spbAbrir");
                 }
                 return static_cast<QWidget *>(frmGridAtividade);
             },
             "dbgAtividade",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 if (frmEditarAtividade && frmEditarAtividade->isVisible())
                     clica(frmEditarAtividade, "spbVoltar");
             },
             [](QWidget *) { return frmGridAtividade->ppRelat; },
             QStringLiteral("TRIAGEM"),
             QStringLiteral("ATENDIMENTO"),
             {QStringLiteral("ATENDIMENTO"), QStringLiteral("SUPORTE")}},
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_b.iniciar(QStringLiteral("escopotelas")));
        QVERIFY(FixturaRelatorios::semearEm(*m_b.org));
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
        m_b.abrirJanela();
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = d; });
    }
    void cleanupTestCase()
    {
        ReportPreview::setShowHook({});
        Clock::setNow({});
        m_b.fecharJanela();
        m_b.descartar();
    }

    // Open A, select B, print: B's paper. Opening nothing or B itself first
    // prints the same paper, and that paper names B. Every entry of each
    // screen's menu, the failures listed together.
    void linhaEscolhida_data()
    {
        QTest::addColumn<int>("tela");
        const QList<TelaLista> ts = telas();
        for (int t = 0; t < ts.size(); ++t)
            QTest::newRow(ts[t].nome) << t;
    }
    void linhaEscolhida()
    {
        QFETCH(int, tela);
        const TelaLista t = telas().at(tela);
        // The papers of every entry, the row opened first given.
        const auto imprimeDepoisDe = [&](const QString &aberta) {
            m_b.entrar(FixturaRelatorios::Controlador, 0);
            QWidget *f = t.mostrar();
            if (!aberta.isEmpty()) {
                if (!seleciona(f, t.grade, aberta))
                    qFatal("no row %s", qPrintable(aberta));
                t.abrirEVoltar(f);
                f = t.mostrar();
            }
            QMap<QString, QString> papeis;
            for (QAction *a : t.menu(f)->actions()) {
                if (a->isSeparator())
                    continue;
                if (!seleciona(f, t.grade, t.linhaB))
                    qFatal("no row %s", qPrintable(t.linhaB));
                papeis[a->text().trimmed()] = texto(imprime(f, t, a));
            }
            return papeis;
        };
        const QMap<QString, QString> deB = imprimeDepoisDe(t.linhaB);
        const QMap<QString, QString> nenhuma = imprimeDepoisDe(QString());
        const QMap<QString, QString> deA = imprimeDepoisDe(t.linhaA);
        QVERIFY(!deB.isEmpty());
        QStringList falhas;
        for (auto i = deB.cbegin(); i != deB.cend(); ++i) {
            bool nomeiaB = false;
            for (const QString &n : t.deB)
                nomeiaB = nomeiaB || i.value().contains(n);
            if (!nomeiaB)
                falhas << i.key() + QStringLiteral(": não nomeia ") + t.linhaB;
            if (nenhuma.value(i.key()) != i.value())
                falhas << i.key() + QStringLiteral(": outro papel sem linha aberta antes");
            if (deA.value(i.key()) != i.value())
                falhas << i.key() + QStringLiteral(": outro papel depois de abrir ") + t.linhaA;
        }
        qInfo("%s: %d entries", t.nome, int(deB.size()));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }
};

QTEST_MAIN(TestEscopoTelas)
#include "tst_escopotelas.moc"
