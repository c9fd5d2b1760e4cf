// The implementation manager over a journey's plan, driven through its
// widgets: the header, the row values and colours, the filters, the row
// detail with its stamp, the deletion and the module button.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../ChatMGI.h"
#include "Clock.h"
#include "CodigoMGI.h"
#include "Dataset.h"
#include "GradeDataset.h"
#include "GradeLinhasMGI.h"
#include "Grafico.h"
#include "Medidor.h"
#include "PlanoMGI.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "Sessao.h"
#include "uChatAtividade.h"
#include "uDepartamento.h"
#include "uDetalheAcao.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uGestorMGI.h"
#include "uJornadaMGI.h"
#include "uMGIDashBoard.h"
#include "uZIRADoc.h"

namespace {

// Every date in these tests is an offset from this day, and init pins the clock to it at 09:30.
// Lateness, day counts and stamps therefore come out the same on every run.
const QDate kHoje(2026, 5, 20);

} // namespace

class TestGestorMGI : public ProgramaTeste
{
    Q_OBJECT

    TfrmGestorMGI *f = nullptr;
    // Ids that init refills for each test: the controller, the journey under test (m_jornada), a
    // second journey (m_outra), and two support-group people used as responsible.
    int m_ctrl = 0;
    int m_jornada = 0;
    int m_outra = 0;
    int m_maria = 0;
    int m_joao = 0;

    int inserir(const QString &sql, const QVariantMap &p = {})
    {
        // The id is read with LAST_INSERT_ID. That is only correct if execOrg and org run on the
        // same database connection.
        execOrg(sql, p);
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // A plan row of the journey: status, dates (null when invalid), hours, responsible.
    void linha(int jornada, const QString &codigo, int status, const QDate &ini = {}, const QDate &lim = {},
               const QDate &fim = {}, int horas = 0, int realizadas = 0, int resp = 0)
    {
        // Deleting first lets linha replace a row that the plan already holds or that an earlier
        // call inserted, so no code appears twice in a journey.
        execOrg(QStringLiteral("DELETE FROM detjornadamgi WHERE ID_MGI = :J AND CODIGO_DETMGI = :C"),
                {{QStringLiteral("J"), jornada}, {QStringLiteral("C"), codigo}});
        // The parent comes from CodigoMGI. The description is "AÇÃO " plus the code, and the
        // report and renumbering assertions depend on that text. Invalid dates and a responsible
        // of 0 are stored as SQL NULL.
        execOrg(QStringLiteral(
                    "INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, DESC_DETMGI, "
                    "STATUS_DETMGI, DTAINI_DETMGI, DTALIM_DETMGI, DTAFIM_DETMGI, HORAS_DETMGI, "
                    "HORASREALIZADAS_DETMGI, ID_GRUPOAPOIO) VALUES (:J, :C, :P, :D, :S, :I, :L, :F, :H, "
                    ":R, :G)"),
                {{QStringLiteral("J"), jornada},
                 {QStringLiteral("C"), codigo},
                 {QStringLiteral("P"), CodigoMGI(codigo).parente()},
                 {QStringLiteral("D"), QStringLiteral("AÇÃO ") + codigo},
                 {QStringLiteral("S"), status},
                 {QStringLiteral("I"), ini.isValid() ? QVariant(ini) : QVariant()},
                 {QStringLiteral("L"), lim.isValid() ? QVariant(lim) : QVariant()},
                 {QStringLiteral("F"), fim.isValid() ? QVariant(fim) : QVariant()},
                 {QStringLiteral("H"), horas},
                 {QStringLiteral("R"), realizadas},
                 {QStringLiteral("G"), resp ? QVariant(resp) : QVariant()}});
    }

    TfrmGestorMGI *abre()
    {
        // The manager is reached as a user would reach it: through the side-menu entry, the
        // journey list, and its "Abrir" button on the located journey.
        m_menu->entrada(QStringLiteral("pnlGestorMGI"))->click();
        // A missing journey calls qFatal, which aborts the whole test run rather than only this
        // test.
        if (!frmJornadaMGI->qryMGI->locate(QStringLiteral("ID_MGI"), m_jornada))
            qFatal("no journey");
        aperta(frmJornadaMGI, "spbAbrir");
        // Lets the manager window show and fill its grid before the caller inspects it.
        QCoreApplication::processEvents();
        return frmGestorMGI;
    }

    int linhaDe(const QString &codigo)
    {
        // A linear scan over the dataset's rows by code. It has the same overloaded name as the
        // static linhaDe that searches report pages.
        const int campo = f->qryMODELO->fieldIndex(QStringLiteral("CODIGO_DETMGI"));
        for (int i = 0; i < f->qryMODELO->recordCount(); ++i)
            if (f->qryMODELO->rowValue(i, campo).toString() == codigo)
                return i;
        // Stops the run instead of returning -1, so no caller can silently index the wrong row.
        qFatal("no row %s", qPrintable(codigo));
    }

    // The titles of the grid's columns, "EM HORAS/PRE" under a group heading.
    QStringList titulos()
    {
        QTableView *grade = w<QTableView>(f, "dbDados");
        // The cast gives null when the header is a plain QHeaderView, and then only the column
        // titles are listed.
        auto *cabecalho = qobject_cast<CabecalhoGruposMGI *>(grade->horizontalHeader());
        QStringList out;
        for (int c = 0; c < grade->model()->columnCount(); ++c) {
            const QString grupo = cabecalho ? cabecalho->grupo(c) : QString();
            const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
            // Columns are named "group/title" when a group heading exists. An example is "EM
            // HORAS/PRE", and a blank title gives "EM HORAS/ ".
            out << (grupo.isEmpty() ? titulo : grupo + u'/' + titulo);
        }
        return out;
    }

    // The cell of the row in the column titled so ("EM HORAS/DIF" under a group heading).
    QModelIndex celula(const QString &codigo, const QString &titulo)
    {
        // The column is found by its title on every call, so the tests keep working if the manager
        // reorders its columns.
        const int c = titulos().indexOf(titulo);
        if (c < 0)
            qFatal("no column %s", qPrintable(titulo));
        return w<QTableView>(f, "dbDados")->model()->index(linhaDe(codigo), c);
    }

    QString texto(const QString &codigo, const QString &titulo)
    {
        return celula(codigo, titulo).data().toString();
    }
    QColor cor(const QString &codigo, const QString &titulo)
    {
        // The foreground role holds the text colour. An unset role gives an invalid QColor, which
        // compares unequal to red.
        return celula(codigo, titulo).data(Qt::ForegroundRole).value<QColor>();
    }
    QString campo(const QString &codigo, const char *nome)
    {
        // Reads a field straight from the dataset rather than from a grid cell. This is used for
        // the arrow fields SETADIAS and SETAHORAS.
        return f->qryMODELO->rowValue(linhaDe(codigo), f->qryMODELO->fieldIndex(QString::fromLatin1(nome)))
            .toString();
    }

    QToolButton *botao(const QString &codigo, const char *nome)
    {
        // The row's button panel is a widget that exists only while the row is on screen (see
        // rowButtonsFollowTheScroll). A row scrolled away therefore stops the run.
        QWidget *painel = f->botoesDaLinha(linhaDe(codigo));
        if (!painel)
            qFatal("no buttons on %s", qPrintable(codigo));
        return w<QToolButton>(painel, nome);
    }

    QStringList codigos()
    {
        QStringList out;
        const int c = f->qryMODELO->fieldIndex(QStringLiteral("CODIGO_DETMGI"));
        // The codes come in dataset order, so the filter tests check the manager's ordering as
        // well as its row set.
        for (int i = 0; i < f->qryMODELO->recordCount(); ++i)
            out << f->qryMODELO->rowValue(i, c).toString();
        return out;
    }

    void filtrar(bool porResponsavel, const char *radio, const QString &responsavel = {})
    {
        // Opens the filter panel and then sets each control. If responsavel is empty, the person
        // combo keeps whatever it preselects.
        aperta(f, "spbFiltrar");
        marca(f, "chkResp", porResponsavel);
        if (!responsavel.isEmpty())
            escolhe(f, "dblResponsavel", responsavel);
        w<QRadioButton>(f, radio)->setChecked(true);
        aperta(f, "spbAplicarFiltro");
    }

    // The pages of the report an entry of "Relatórios" shows, as a reader of the PDF gets them.
    QStringList relatorio(const char *entrada)
    {
        std::shared_ptr<ReportDocument> doc;
        // The hook takes the document instead of a preview being shown. It stores the document in
        // doc so it can be saved as a PDF.
        ReportPreview::setShowHook([&doc](std::shared_ptr<ReportDocument> d) { doc = std::move(d); });
        aperta(f, "spbRelatorios");
        // If the "Relatórios" button shows no menu, there is nothing to trigger and the result is
        // empty.
        if (!f->mnuRelatorios->isVisible())
            return {};
        f->mnuRelatorios->findChild<QAction *>(QLatin1String(entrada))->trigger();
        f->mnuRelatorios->hide();
        // Clears the hook so later previews in other tests are shown normally.
        ReportPreview::setShowHook({});
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("mgi.pdf"));
        // A missing document or a failed PDF save gives an empty page list, which the callers'
        // isEmpty checks catch.
        if (!doc || !doc->savePdf(pdf))
            return {};
        QProcess p;
        // "-layout" keeps each printed row on one text line, so a row's columns can be compared as
        // one string. "-" sends the text to standard output.
        p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                 QStringLiteral("-")});
        p.waitForFinished(30000);
        // pdftotext ends every page with a form feed. Splitting on it gives one string per page,
        // and the empty piece after the last form feed is dropped.
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    }

    // The first line of the pages that begins so, its blanks made single and
    // each arrow joined to its number ("-12▼"); empty when none.
    static QString linhaDe(const QStringList &paginas, const QString &comeco)
    {
        // Matches on the trimmed line but returns the whole line simplified. For example, "  -12
        // ▼" becomes "-12▼".
        for (const QString &pagina : paginas)
            for (const QString &l : pagina.split(u'\n'))
                if (l.trimmed().startsWith(comeco))
                    return l.simplified()
                        .replace(QStringLiteral(" ▲"), QStringLiteral("▲"))
                        .replace(QStringLiteral(" ▼"), QStringLiteral("▼"));
        return {};
    }

    // Four actions of the journey in each status the manager shows, with hours,
    // dates, people in charge and an occurrence; an action of the other journey.
    void acoesDosRelatorios()
    {
        // This action is in progress and its limit was the day before, so it is late. Its hours
        // are 8 planned and 2 realised, and the limit is 10 days from its start, counted
        // inclusively.
        linha(m_jornada, QStringLiteral("101001"), 1, kHoje.addDays(-10), kHoje.addDays(-1), {}, 8, 2,
              m_maria);
        // This action is concluded. Its dates span 3 planned days and 6 taken, and its hours are 6
        // planned and 4 realised.
        linha(m_jornada, QStringLiteral("101002"), 2, kHoje.addDays(-9), kHoje.addDays(-7), kHoje.addDays(-4),
              6, 4, m_joao);
        // This action is open, undated, has 4 planned hours and no responsible.
        linha(m_jornada, QStringLiteral("101003"), 0, {}, {}, {}, 4);
        // This is the phase 2 action. It is in progress with its limit still ahead, so it is not
        // late, and it spans 8 planned days.
        linha(m_jornada, QStringLiteral("201001"), 1, kHoje.addDays(-2), kHoje.addDays(5), {}, 10, 3,
              m_maria);
        // The other journey's row has 99 hours so that any leak into this journey's reports stands
        // out.
        linha(m_outra, QStringLiteral("101001"), 2, kHoje.addDays(-9), kHoje.addDays(-7), kHoje.addDays(-4),
              99, 99, m_joao);
        // The occurrence is attached through a subselect to action 101002 of this journey only.
        execOrg(QStringLiteral("INSERT INTO itemjornadamgi (ID_DETMGI, DESC_ITEMDETMGI, DTAINI_ITEMDETMGI, "
                               "LINK_ITEMDETMGI) SELECT ID_DETMGI, 'REUNIÃO COM O DPO', '2026-05-15', "
                               "'https://exemplo.test/ata' FROM detjornadamgi WHERE ID_MGI = :J AND "
                               "CODIGO_DETMGI = '101002'"),
                {{QStringLiteral("J"), m_jornada}});
    }

private slots:
    void initTestCase()
    {
        // Provisioning and opening the program happen once for all tests. init resets the data in
        // the tables each test uses.
        QVERIFY(provisionar(QStringLiteral("mgiges")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Journeys and support groups are removed before the controllers that their ID_CONTROLADOR
        // columns point to.
        execOrg(QStringLiteral("DELETE FROM jornadamgi"));
        execOrg(QStringLiteral("DELETE FROM grupoapoio"));
        execOrg(QStringLiteral("DELETE FROM controlador"));
        // With the clock pinned, the "em … 09:30:00" stamps can be compared as exact strings.
        Clock::setNow([] { return QDateTime(kHoje, QTime(9, 30)); });
        logar(0);
        m_ctrl = inserir(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('ALFA', 1)"));
        m_maria = inserir(
            QStringLiteral("INSERT INTO grupoapoio (ID_CONTROLADOR, NME_GRUPOAPOIO) VALUES (:C, 'MARIA')"),
            {{QStringLiteral("C"), m_ctrl}});
        m_joao = inserir(
            QStringLiteral("INSERT INTO grupoapoio (ID_CONTROLADOR, NME_GRUPOAPOIO) VALUES (:C, 'JOÃO')"),
            {{QStringLiteral("C"), m_ctrl}});
        m_jornada =
            inserir(QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI) VALUES (:C, 'J1')"),
                    {{QStringLiteral("C"), m_ctrl}});
        m_outra =
            inserir(QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI) VALUES (:C, 'J2')"),
                    {{QStringLiteral("C"), m_ctrl}});
        QString erro;
        // Builds each journey's plan rows. A fresh plan has six rows in the manager's first view,
        // as headerWithoutHoursOrActions shows.
        QVERIFY(CriarProjetoMGI(*m_org, m_jornada, &erro));
        QVERIFY(CriarProjetoMGI(*m_org, m_outra, &erro));
        QVERIFY(abrirAreaTrabalho(m_ctrl));
        // Clears the access log so that logs().last() only sees entries written by the test.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // A previous test's window pointer is dropped so cleanup never closes a stale window.
        f = nullptr;
    }

    void cleanup()
    {
        if (f)
            f->close();
        if (frmJornadaMGI)
            frmJornadaMGI->close();
        // Read before restaurar, and compared only after it. A failing QCOMPARE returns at once,
        // so comparing first would skip the restore.
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    void headerWithoutHoursOrActions()
    {
        f = abre();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->idJornada(), m_jornada);
        QCOMPARE(logs().last(), QStringLiteral("ENTROU EM MODELOS GESTÃO DA IMPLEMENTAÇÃO|Modelos MGI "));
        // With no actions the header shows 0 hours, "-" for each of the five phase shares, and 0%
        // concluded.
        QCOMPARE(w<QLabel>(f, "lblTotal")->text(), QStringLiteral("0"));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f->lblPercFase.at(i)->text(), QStringLiteral("-"));
            QCOMPARE(f->lblConcluidoFase.at(i)->text(), QStringLiteral("0%"));
        }
        QCOMPARE(w<QLabel>(f, "lblPercTotal")->text(), QStringLiteral("0%"));
        QCOMPARE(f->qryMODELO->recordCount(), 6);
        aperta(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QCOMPARE(logs().last(), QStringLiteral("SAIU DE GESTOR DA IMPLEMENTAÇÃO|Modelos"));
        // Going back to the journey list leaves the side menu collapsed to zero width.
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        QVERIFY(frmJornadaMGI->isVisible());
        // The manager is already closed, so cleanup must not touch it.
        f = nullptr;
    }

    void rowValuesAndColours()
    {
        linha(m_jornada, QStringLiteral("101001"), 1, kHoje.addDays(-10), kHoje.addDays(-1), {}, 8, 2,
              m_maria);
        linha(m_jornada, QStringLiteral("101002"), 1, kHoje.addDays(-3), kHoje, {}, 4, 0);
        linha(m_jornada, QStringLiteral("101003"), 2, kHoje.addDays(-9), kHoje.addDays(-7), kHoje.addDays(-4),
              6, 4);
        linha(m_jornada, QStringLiteral("101004"), 0);
        linha(m_jornada, QStringLiteral("102001"), 0);
        linha(m_jornada, QStringLiteral("201001"), 2, {}, {}, {}, 2, 2);
        f = abre();
        // in progress, limit yesterday: late, both in red
        QCOMPARE(texto("101001", "STATUS"), QStringLiteral("ATRASADO"));
        QCOMPARE(cor("101001", "STATUS"), QColor(Qt::red));
        QCOMPARE(cor("101001", "CRONOGRAMA/LIMITE"), QColor(Qt::red));
        QCOMPARE(texto("101001", "RESPONSÁVEL"), QStringLiteral("MARIA"));
        // The difference is realised minus planned: 2 - 8 = -6.
        QCOMPARE(texto("101001", "EM HORAS/DIF"), QStringLiteral("-6"));
        // on the limit day only the date is red
        QCOMPARE(texto("101002", "STATUS"), QStringLiteral("ANDAMENTO"));
        QVERIFY(cor("101002", "STATUS") != QColor(Qt::red));
        QCOMPARE(cor("101002", "CRONOGRAMA/LIMITE"), QColor(Qt::red));
        // concluded: 3 days planned, 6 taken, fewer hours: days up, hours down
        QCOMPARE(texto("101003", "EM DIAS/PRE"), QStringLiteral("3"));
        QCOMPARE(texto("101003", "EM DIAS/REA"), QStringLiteral("6"));
        QCOMPARE(texto("101003", "EM DIAS/DIF"), QStringLiteral("3"));
        QCOMPARE(campo("101003", "SETADIAS"), QStringLiteral("▲"));
        QCOMPARE(campo("101003", "SETAHORAS"), QStringLiteral("▼"));
        QCOMPARE(cor("101003", "CRONOGRAMA/LIMITE"), QColor(Qt::black));
        // open and undated: "-" and no arrows, 1 planned day
        QCOMPARE(texto("101004", "EM HORAS/DIF"), QStringLiteral("-"));
        QCOMPARE(texto("101004", "EM DIAS/DIF"), QStringLiteral("-"));
        QCOMPARE(texto("101004", "EM DIAS/PRE"), QStringLiteral("1"));
        QCOMPARE(campo("101004", "SETAHORAS"), QString());
        QCOMPARE(campo("101004", "SETADIAS"), QString());
        // the task shows its sums; undated rows drop out of the day sums; no status
        QCOMPARE(texto("101000", "EM HORAS/PRE"), QStringLiteral("18"));
        QCOMPARE(texto("101000", "EM HORAS/REA"), QStringLiteral("6"));
        QCOMPARE(texto("101000", "EM HORAS/DIF"), QStringLiteral("-12"));
        QCOMPARE(texto("101000", "EM DIAS/PRE"), QStringLiteral("17"));
        QCOMPARE(texto("101000", "EM DIAS/REA"), QStringLiteral("6"));
        QCOMPARE(campo("101000", "SETAHORAS"), QStringLiteral("▼"));
        QCOMPARE(texto("101000", "STATUS"), QString());
        // The task shows 0 planned days while its only action, which is undated, shows 1. The
        // action's 1 is therefore not carried into the sum.
        QCOMPARE(texto("102000", "EM DIAS/PRE"), QStringLiteral("0"));
        QCOMPARE(texto("102001", "EM DIAS/PRE"), QStringLiteral("1"));
        // header: hours and concluded shares (1 of 5 actions concluded in phase 1, 1 of 1 in phase 2)
        QCOMPARE(f->lblHorasFase.at(0)->text(), QStringLiteral("18"));
        QCOMPARE(f->lblPercFase.at(0)->text(), QStringLiteral("90%"));
        QCOMPARE(f->lblConcluidoFase.at(0)->text(), QStringLiteral("20%"));
        QCOMPARE(f->lblConcluidoFase.at(1)->text(), QStringLiteral("100%"));
        QCOMPARE(f->lblConcluidoFase.at(2)->text(), QStringLiteral("0%"));
        // Two actions are concluded out of six in the journey: 2/6 rounds to 33%.
        QCOMPARE(w<QLabel>(f, "lblPercTotal")->text(), QStringLiteral("33%"));
        // only task rows offer the module button
        QVERIFY(!botao(QStringLiteral("101000"), "btnExecutar")->isHidden());
        QVERIFY(botao(QStringLiteral("101001"), "btnExecutar")->isHidden());
    }

    void filters_data()
    {
        QTest::addColumn<bool>("porResponsavel");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("responsavel");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("Todos") << false << "rbTodos"
                               << "" << QStringList{"101000", "101001", "101002", "102000",
                                                    "103000", "104000", "105000", "106000"};
        // 101005 is open-status in the other journey and must never appear. The journey under test
        // has no row with the codes in other filters except those listed here.
        QTest::newRow("Aberto") << false << "rbAberto"
                                << "" << QStringList{"101002", "301001"};
        QTest::newRow("Andamento") << false << "rbAndamento"
                                   << "" << QStringList{"101001", "201001", "201002"};
        QTest::newRow("Concluído") << false << "rbConcluido"
                                   << "" << QStringList{"401001"};
        // 201001 has its limit on the fixed day itself, so it is not late, unlike 101001 and
        // 201002.
        QTest::newRow("Atrasado") << false << "rbAtrasado"
                                  << "" << QStringList{"101001", "201002"};
        // The expected order is not the code order, so this row checks the order the manager's
        // query returns.
        QTest::newRow("person, Todos") << true << "rbTodos"
                                       << "MARIA" << QStringList{"301001", "201001", "201002", "401001"};
        QTest::newRow("person, Aberto") << true << "rbAberto"
                                        << "MARIA" << QStringList{"301001"};
        QTest::newRow("person, Atrasado") << true << "rbAtrasado"
                                          << "JOÃO" << QStringList{"101001"};
        // No person is chosen, so the combo's preselected entry applies. Here that person owns
        // only the in-progress row 101001.
        QTest::newRow("first person by default") << true << "rbAndamento"
                                                 << "" << QStringList{"101001"};
    }

    // The filters over every phase; with a person they combine with the status.
    // The list's cells are measured once for the new rows, however the grid
    // and its row buttons are told of them.
    void filters()
    {
        QFETCH(bool, porResponsavel);
        QFETCH(QString, radio);
        QFETCH(QString, responsavel);
        QFETCH(QStringList, codigos);
        linha(m_jornada, QStringLiteral("101001"), 1, {}, kHoje.addDays(-1), {}, 0, 0, m_joao);
        linha(m_jornada, QStringLiteral("101002"), 0);
        linha(m_jornada, QStringLiteral("201001"), 1, {}, kHoje, {}, 0, 0, m_maria);
        linha(m_jornada, QStringLiteral("201002"), 1, {}, kHoje.addDays(-30), {}, 0, 0, m_maria);
        linha(m_jornada, QStringLiteral("301001"), 0, {}, {}, {}, 0, 0, m_maria);
        linha(m_jornada, QStringLiteral("401001"), 2, {}, {}, {}, 0, 0, m_maria);
        linha(m_outra, QStringLiteral("101005"), 1, {}, kHoje.addDays(-1), {}, 0, 0, m_joao);
        f = abre();
        auto *grade = w<QTableView>(f, "dbDados");
        aperta(f, "spbFiltrar"); // the panel opens first: the grid's new width is measured then
        // Gives the relayout after opening the panel time to finish before the measurement count
        // is read.
        QTest::qWait(20);
        const quint64 medicoes = GradeDataset::medicoesDeCelulas(grade);
        filtrar(porResponsavel, radio.toLatin1().constData(), responsavel);
        QCOMPARE(this->codigos(), codigos);
        QVERIFY(w<QWidget>(f, "pnlFiltro")->isVisible());
        QTest::qWait(20);
        // Applying the filter must measure the cells exactly once, not once per notification of
        // the grid and the row buttons.
        QCOMPARE(GradeDataset::medicoesDeCelulas(grade) - medicoes, quint64(1));
    }

    // The row detail: a task row carries description and detail only and is stamped.
    void rowDetailAndStamp()
    {
        f = abre();
        // respondeModal runs the first function to open the dialog and the second on the dialog
        // itself.
        QVERIFY(respondeModal([this] { botao(QStringLiteral("101000"), "pnlEditar")->click(); },
                              [](QWidget *j) {
                                  QVERIFY(!w<QWidget>(j, "pnlAcao")->isVisible());
                                  // The task code 101000 is shown in its dotted form without the
                                  // action part.
                                  QCOMPARE(w<QLabel>(j, "lblTarefa")->text(), QStringLiteral("1.01"));
                                  digita(j, "edtDESC_DETMGI", QStringLiteral("PLANEJAR"));
                                  aperta(j, "spbSalvar");
                              }));
        // The save stamps ACESSO_DETMGI with the user's name and the pinned clock's day and time.
        QCOMPARE(org(QStringLiteral(
                         "SELECT CONCAT(DESC_DETMGI, '|', ACESSO_DETMGI) FROM detjornadamgi WHERE ID_MGI = "
                         ":J AND CODIGO_DETMGI = '101000'"),
                     {{QStringLiteral("J"), m_jornada}})
                     .toString(),
                 QStringLiteral("PLANEJAR|USUÁRIO: ") + Sessao::nomeUsuario() +
                     QStringLiteral(" em 20/05/2026 09:30:00"));
        // a new action of the task: 001, with hours, dates, responsible and status
        QVERIFY(respondeModal([this] { botao(QStringLiteral("101000"), "pnlInserir")->click(); },
                              [](QWidget *j) {
                                  QVERIFY(w<QWidget>(j, "pnlAcao")->isVisible());
                                  // A new action under task 101000 receives the next free number,
                                  // stored as code 101001.
                                  QCOMPARE(w<QLineEdit>(j, "edtCODIGO_DETMGI")->text(),
                                           QStringLiteral("1.01.001"));
                                  digita(j, "edtDESC_DETMGI", QStringLiteral("REUNIÃO"));
                                  digita(j, "edtHORAS_DETMGI", QStringLiteral("8"));
                                  // Dates are typed as digits only, day month year. The stored
                                  // values come back in SQL form.
                                  digita(j, "edtDTAINI_DETMGI", QStringLiteral("01052026"));
                                  digita(j, "edtDTALIM_DETMGI", QStringLiteral("10052026"));
                                  escolhe(j, "cbxID_GRUPOAPOIO", QStringLiteral("MARIA"));
                                  escolhe(j, "cbxSTATUS_DETMGI", QStringLiteral("ANDAMENTO"));
                                  aperta(j, "spbSalvar");
                              }));
        QCOMPARE(org(QStringLiteral(
                         "SELECT CONCAT_WS('|', DESC_DETMGI, HORAS_DETMGI, DTAINI_DETMGI, DTALIM_DETMGI, "
                         "ID_GRUPOAPOIO, STATUS_DETMGI, PARENTE_DETMGI) FROM detjornadamgi WHERE ID_MGI = "
                         ":J AND CODIGO_DETMGI = '101001'"),
                     {{QStringLiteral("J"), m_jornada}})
                     .toString(),
                 QStringLiteral("REUNIÃO|8|2026-05-01|2026-05-10|%1|1|101000").arg(m_maria));
        // The limit has already passed while the action is in progress, so it shows as late. Its 8
        // hours become the journey's total.
        QCOMPARE(texto("101001", "STATUS"), QStringLiteral("ATRASADO"));
        QCOMPARE(w<QLabel>(f, "lblTotal")->text(), QStringLiteral("8"));
        // hours that are not a whole number are refused and the window stays
        bool aberta = false;
        QVERIFY(respondeModal([this] { botao(QStringLiteral("101001"), "pnlEditar")->click(); },
                              [&](QWidget *j) {
                                  // A decimal comma makes the hours not a whole number. The save
                                  // then reports an error whose text begins "Erro ao Atualizar o
                                  // MGI: ".
                                  digita(j, "edtHORASREALIZADAS_DETMGI", QStringLiteral("2,5"));
                                  aperta(j, "spbSalvar");
                                  // Read before pressing "Voltar", because that press closes the
                                  // dialog.
                                  aberta = j->isVisible();
                                  aperta(j, "spbVoltar");
                              }));
        QVERIFY(aberta);
        QVERIFY(
            m_r->texts(DialogKind::Error).value(0).startsWith(QStringLiteral("Erro ao Atualizar o MGI: ")));
        // a description of blanks is refused in words, on its box, and nothing is stored
        m_r->clear();
        QWidget *foco = nullptr;
        QVERIFY(respondeModal([this] { botao(QStringLiteral("101001"), "pnlEditar")->click(); },
                              [&](QWidget *j) {
                                  digita(j, "edtDESC_DETMGI", QStringLiteral("   "));
                                  aperta(j, "spbSalvar");
                                  aberta = j->isVisible();
                                  foco = j->focusWidget();
                                  // Focus returns to the description box, so the user lands on the
                                  // field to correct it.
                                  QCOMPARE(foco, w<QWidget>(j, "edtDESC_DETMGI"));
                                  aperta(j, "spbVoltar");
                              }));
        QVERIFY(aberta);
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Informe a descrição da tarefa ou ação")});
        QCOMPARE(org(QStringLiteral("SELECT DESC_DETMGI FROM detjornadamgi WHERE ID_MGI = :J AND "
                                    "CODIGO_DETMGI = '101001'"),
                     {{QStringLiteral("J"), m_jornada}})
                     .toString(),
                 QStringLiteral("REUNIÃO"));
    }

    // Every row action reads the view in force again: a filter stays, and the
    // cursor and the grid stand on the row acted upon.
    void rowActionsKeepTheFilter()
    {
        linha(m_jornada, QStringLiteral("101001"), 1, {}, kHoje.addDays(-1));
        linha(m_jornada, QStringLiteral("101002"), 0);
        linha(m_jornada, QStringLiteral("201001"), 1, {}, kHoje.addDays(-5));
        linha(m_jornada, QStringLiteral("201002"), 1, {}, kHoje.addDays(-2));
        f = abre();
        filtrar(false, "rbAtrasado");
        // The three late rows span two phases, so the filter is known to cover more than the phase
        // shown.
        const QStringList atrasadas{"101001", "201001", "201002"};
        QCOMPARE(codigos(), atrasadas);
        // Reads the code at the dataset's current record, which is where the manager's cursor
        // stands.
        auto atual = [this] { return f->qryMODELO->value(QStringLiteral("CODIGO_DETMGI")).toString(); };
        QVERIFY(respondeModal([this] { botao(QStringLiteral("201002"), "pnlEditar")->click(); },
                              [](QWidget *j) {
                                  digita(j, "edtHORAS_DETMGI", QStringLiteral("3"));
                                  aperta(j, "spbSalvar");
                              }));
        QCOMPARE(codigos(), atrasadas);
        QCOMPARE(atual(), QStringLiteral("201002"));
        // The grid's current row must match the dataset cursor, located again after the reload.
        QCOMPARE(w<QTableView>(f, "dbDados")->currentIndex().row(), linhaDe(QStringLiteral("201002")));
        QCOMPARE(texto("201002", "EM HORAS/PRE"), QStringLiteral("3"));
        // a cancelled edit as well
        QVERIFY(respondeModal([this] { botao(QStringLiteral("201001"), "pnlEditar")->click(); },
                              [](QWidget *j) { aperta(j, "spbVoltar"); }));
        QCOMPARE(codigos(), atrasadas);
        QCOMPARE(atual(), QStringLiteral("201001"));
        // a deletion leaves the other late rows under the filter
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(QStringLiteral("101001"), "pnlExcluir")->click();
        QCOMPARE(codigos(), (QStringList{"201001", "201002"}));
        // a row that leaves the filter on its save is no longer shown
        QVERIFY(respondeModal([this] { botao(QStringLiteral("201001"), "pnlEditar")->click(); },
                              [](QWidget *j) {
                                  escolhe(j, "cbxSTATUS_DETMGI", QStringLiteral("CONCLUÍDO"));
                                  aperta(j, "spbSalvar");
                              }));
        // Concluding 201001 takes it out of the late filter as soon as it is saved.
        QCOMPARE(codigos(), QStringList{"201002"});
        // a phase shows the phase again
        aperta(f, "btnOrganizar");
        // Choosing a phase replaces the filtered view. The grid starts again at phase 2's first
        // task row.
        QCOMPARE(codigos().first(), QStringLiteral("201000"));
    }

    // The grid's titles as the manager lays them out, three group headings over
    // their columns; the row menu opens at its button's top right corner.
    void gridHeadingsAndRowMenu()
    {
        linha(m_jornada, QStringLiteral("101001"), 0);
        f = abre();
        QCOMPARE(titulos(), (QStringList{"NÍVEL", "TAREFAS", "AÇÕES", "EM HORAS/PRE", "EM HORAS/REA",
                                         "EM HORAS/DIF", "EM HORAS/ ", "EM DIAS/PRE", "EM DIAS/REA",
                                         "EM DIAS/DIF", "EM DIAS/ ", "CRONOGRAMA/INÍCIO", "CRONOGRAMA/LIMITE",
                                         "CRONOGRAMA/TÉRMINO", "RESPONSÁVEL", "STATUS", "OPÇÕES"}));
        QHeaderView *cabecalho = w<QTableView>(f, "dbDados")->horizontalHeader();
        // The group headings need a second text line, so the header must be at least two font
        // lines high.
        QVERIFY(cabecalho->height() >= 2 * cabecalho->fontMetrics().height());
        QCursor::setPos(0, 0);
        // "Image7" is the row's menu button.
        QToolButton *menu = botao(QStringLiteral("101001"), "Image7");
        menu->click();
        QVERIFY(f->mnuLinha->isVisible());
        // The button's top right corner, in screen coordinates, is where the menu is expected to
        // open.
        const QPoint canto = menu->mapToGlobal(QPoint(menu->width(), 0));
        const QRect g = f->mnuLinha->geometry();
        f->mnuLinha->hide();
        // beside the corner, or left of the button when the screen has no room on its right
        QCOMPARE(g.top(), canto.y());
        QVERIFY(g.left() == canto.x() || g.right() < menu->mapToGlobal(QPoint(0, 0)).x());
    }

    // The synthetic report: per phase and task the actions by status, hours,
    // days and the share concluded, and the journey's totals; with a filter in
    // force only its actions.
    void syntheticReport()
    {
        acoesDosRelatorios();
        f = abre();
        QStringList p = relatorio("mnuSintetico");
        QVERIFY(!p.isEmpty());
        QVERIFY(p.first().contains(QStringLiteral("RELATÓRIO SINTÉTICO DAS AÇÕES")));
        QVERIFY(p.first().contains(QStringLiteral("JORNADA: J1 - TODAS AS AÇÕES")));
        QVERIFY(p.first().contains(QStringLiteral("ALFA")));
        // open, in progress, late, concluded, all; hours and days planned, realised, difference; share
        QCOMPARE(linhaDe(p, QStringLiteral("1.00.000")),
                 QStringLiteral("1.00.000 FASE 1 - PREPARAR 1 0 1 1 3 18 6 -12▼ 13 6 -7▼ 33%"));
        QVERIFY(linhaDe(p, QStringLiteral("1.01.000"))
                    .endsWith(QStringLiteral(" 1 0 1 1 3 18 6 -12▼ 13 6 -7▼ 33%")));
        QCOMPARE(linhaDe(p, QStringLiteral("1.02.000")),
                 QStringLiteral("1.02.000 APRESENTAÇÃO DO PROGRAMA À ALTA DIREÇÃO 0 0 0 0 0 0 0 0 0 0 0 -"));
        QVERIFY(linhaDe(p, QStringLiteral("2.01.000"))
                    .endsWith(QStringLiteral(" 0 1 0 0 1 10 3 -7▼ 8 0 -8▼ 0%")));
        // Journey totals: hours 18 + 10 = 28 against 6 + 3 = 9, days 13 + 8 = 21 against 6, and 1
        // concluded of 4 actions, giving 25%. The other journey's 99 hours are absent.
        QCOMPARE(linhaDe(p, QStringLiteral("TOTAL DA JORNADA")),
                 QStringLiteral("TOTAL DA JORNADA 1 1 1 1 4 28 9 -19▼ 21 6 -15▼ 25%"));
        QVERIFY(p.last().contains(QStringLiteral("PÁG:")));

        // the late actions of the filter: one, of phase 1
        filtrar(false, "rbAtrasado");
        p = relatorio("mnuSintetico");
        QVERIFY(p.first().contains(QStringLiteral("JORNADA: J1 - STATUS: ATRASADO")));
        // Only 101001 is late: 8 hours against 2, 10 days against 0, and none concluded.
        QCOMPARE(linhaDe(p, QStringLiteral("TOTAL DA JORNADA")),
                 QStringLiteral("TOTAL DA JORNADA 0 0 1 0 1 8 2 -6▼ 10 0 -10▼ 0%"));
        QVERIFY(!linhaDe(p, QStringLiteral("1.01.000")).isEmpty());
        // Tasks and phases left without any filtered action are not printed at all.
        QVERIFY(linhaDe(p, QStringLiteral("1.02.000")).isEmpty());
        QVERIFY(linhaDe(p, QStringLiteral("2.00.000")).isEmpty());
        // a phase shown again: every action
        aperta(f, "btnOrganizar");
        // After choosing a phase, the report covers every action again and the totals match the
        // unfiltered ones.
        QCOMPARE(linhaDe(relatorio("mnuSintetico"), QStringLiteral("TOTAL DA JORNADA")),
                 QStringLiteral("TOTAL DA JORNADA 1 1 1 1 4 28 9 -19▼ 21 6 -15▼ 25%"));
    }

    // The analytic report: every action under its phase and task with its
    // person, dates, status, hours, days, marks and occurrences.
    void analyticReport()
    {
        acoesDosRelatorios();
        f = abre();
        QStringList p = relatorio("mnuAnalitico");
        QVERIFY(!p.isEmpty());
        QVERIFY(p.first().contains(QStringLiteral("RELATÓRIO ANALÍTICO DAS AÇÕES")));
        QVERIFY(p.first().contains(QStringLiteral("FASE 1 - PREPARAR")));
        QVERIFY(linhaDe(p, QStringLiteral("1.01.000"))
                    .startsWith(QStringLiteral("1.01.000 PLANEJAMENTO DO PROGRAMA")));
        // The action is not concluded, so its realised days and difference print as "-". Its hour
        // difference of -6 prints without an arrow.
        QCOMPARE(linhaDe(p, QStringLiteral("1.01.001")),
                 QStringLiteral("1.01.001 AÇÃO 101001 MARIA 10/05/2026 19/05/2026 ATRASADO 8 2 -6 10 - -"));
        QCOMPARE(
            linhaDe(p, QStringLiteral("1.01.002")),
            QStringLiteral("1.01.002 AÇÃO 101002 JOÃO 11/05/2026 13/05/2026 16/05/2026 CONCLUÍDO 6 4 -2▼ 3 "
                           "6 3▲"));
        QCOMPARE(linhaDe(p, QStringLiteral("1.01.003")),
                 QStringLiteral("1.01.003 AÇÃO 101003 ABERTO 4 0 - - - -"));
        // The occurrence line follows its action with its date, description and link.
        QCOMPARE(linhaDe(p, QStringLiteral("OCORRÊNCIA")),
                 QStringLiteral("OCORRÊNCIA 15/05/2026 REUNIÃO COM O DPO https://exemplo.test/ata"));
        QVERIFY(!linhaDe(p, QStringLiteral("2.01.001")).isEmpty());
        // No figure from the other journey's row appears anywhere on the pages.
        QVERIFY(!p.join(u' ').contains(QStringLiteral(" 99 ")));

        // one person's actions: Maria's two
        filtrar(true, "rbTodos", QStringLiteral("MARIA"));
        p = relatorio("mnuAnalitico");
        QVERIFY(p.first().contains(QStringLiteral("RESPONSÁVEL: MARIA")));
        QVERIFY(!linhaDe(p, QStringLiteral("1.01.001")).isEmpty());
        QVERIFY(!linhaDe(p, QStringLiteral("2.01.001")).isEmpty());
        QVERIFY(linhaDe(p, QStringLiteral("1.01.002")).isEmpty());
        QVERIFY(linhaDe(p, QStringLiteral("1.01.003")).isEmpty());
    }

    // A journey without actions, and a filter that leaves none, print a page that says so.
    void reportsWithoutActions_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::newRow("synthetic") << "mnuSintetico";
        QTest::newRow("analytic") << "mnuAnalitico";
    }

    void reportsWithoutActions()
    {
        QFETCH(QString, entrada);
        f = abre();
        QStringList p = relatorio(entrada.toLatin1().constData());
        // Even with no actions the report prints one page, which carries the message and the page
        // footer but no totals line.
        QCOMPARE(p.size(), 1);
        QVERIFY(p.first().contains(QStringLiteral("Nenhuma ação nesta jornada.")));
        QVERIFY(linhaDe(p, QStringLiteral("TOTAL DA JORNADA")).isEmpty());
        QVERIFY(p.first().contains(QStringLiteral("PÁG:")));
        filtrar(false, "rbConcluido");
        p = relatorio(entrada.toLatin1().constData());
        QCOMPARE(p.size(), 1);
        // The wording changes with a filter in force, even though the journey itself has no
        // actions either.
        QVERIFY(p.first().contains(QStringLiteral("Nenhuma ação neste filtro.")));
        QVERIFY(linhaDe(p, QStringLiteral("1.01.000")).isEmpty());
    }

    // The summary request of a plan row reaches the assistant with its description.
    // The row buttons are widgets: only the rows on screen carry theirs, and
    // scrolling hands them to the rows that come into view, each acting on
    // its own row.
    void rowButtonsFollowTheScroll()
    {
        for (int i = 1; i <= 80; ++i)
            linha(m_jornada, QStringLiteral("101%1").arg(i, 3, 10, QLatin1Char('0')), 0);
        f = abre();
        QTableView *grade = w<QTableView>(f, "dbDados");
        const auto painel = [grade](int linha) {
            // The button panel sits as the index widget of the last column.
            return grade->indexWidget(grade->model()->index(linha, grade->model()->columnCount() - 1));
        };
        const int ultima = f->qryMODELO->recordCount() - 1;
        // The grid also holds the plan's own phase and task rows, so it has more than 80 rows.
        QVERIFY(ultima > 80);
        QVERIFY(painel(0));
        QVERIFY(!painel(ultima));
        grade->verticalScrollBar()->setValue(grade->verticalScrollBar()->maximum());
        // Lets the grid react to the scroll and move the panels to the rows now in view.
        QCoreApplication::processEvents();
        QVERIFY(!painel(0));
        QVERIFY(painel(ultima));
        const QString codigo =
            f->qryMODELO->rowValue(ultima, f->qryMODELO->fieldIndex(QStringLiteral("CODIGO_DETMGI")))
                .toString();
        QVERIFY(respondeModal([&] { w<QToolButton>(painel(ultima), "pnlEditar")->click(); },
                              [&](QWidget *j) {
                                  // Pressing the last row's panel sets the dataset cursor on that
                                  // row before the dialog opens.
                                  QCOMPARE(f->qryMODELO->value(QStringLiteral("CODIGO_DETMGI")).toString(),
                                           codigo);
                                  aperta(j, "spbVoltar");
                              }));
    }

    void summaryRequest()
    {
        const QString modelo = QStringLiteral("gestor-mgi");
        // Points the accounts at the test chat peer for this model. If that fails, the message
        // says how to start the peer.
        QVERIFY2(ChatPeer::apontarContas(*m_server, central(), m_menu->qryCLIENTE, modelo),
                 "the chat peer is not running (use scripts/test-services)");
        // The request count before the test, so the check below sees exactly one new request.
        const int antes = ChatMGI::pedidos(modelo);
        f = abre();
        QVERIFY(respondeModal([this] { botao(QStringLiteral("101000"), "pnlInserir")->click(); },
                              [&](QWidget *j) {
                                  // The first press has no description yet, so it only warns. That
                                  // warning is the single message checked after the dialog closes.
                                  aperta(j, "spbAssistente");
                                  digita(j, "edtDESC_DETMGI", QStringLiteral("REUNIÃO DE ABERTURA"));
                                  aperta(j, "spbAssistente");
                                  QVERIFY(frmChatAtividade->isVisible());
                                  // Waits up to fifteen seconds for the peer to count one more
                                  // request.
                                  QTRY_COMPARE_WITH_TIMEOUT(ChatMGI::pedidos(modelo), antes + 1, 15000);
                                  aperta(j, "spbVoltar");
                              }));
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Descreva a TAREFA ou AÇÃO do modelo...")});
        QCOMPARE(ChatMGI::ultimoPrompt(modelo),
                 QStringLiteral("Faça um resumo com 500 caracteres descrevendo o que é a TAREFA ou AÇÃO EM: "
                                "REUNIÃO DE ABERTURA"));
        // Leaving the dialog with "Voltar" stores no new action, even after the assistant was
        // used.
        QCOMPARE(
            org(QStringLiteral("SELECT COUNT(*) FROM detjornadamgi WHERE ID_MGI = :J AND CODIGO_DETMGI = "
                               "'101001'"),
                {{QStringLiteral("J"), m_jornada}})
                .toInt(),
            0);
        frmChatAtividade->close();
    }

    // Deleting action 001 of three renumbers this journey's task only.
    void deletingRenumbersThisJourney()
    {
        // Both journeys get the same three action codes, so a renumbering that ignored the journey
        // would show up in m_outra.
        for (const char *c : {"101001", "101002", "101003"}) {
            linha(m_jornada, QString::fromLatin1(c), 0);
            linha(m_outra, QString::fromLatin1(c), 0);
        }
        // This subselect has no journey condition, so every row coded 101001 gets a note: one in
        // each journey.
        execOrg(QStringLiteral(
            "INSERT INTO itemjornadamgi (ID_DETMGI, DESC_ITEMDETMGI) SELECT ID_DETMGI, 'NOTA' FROM "
            "detjornadamgi WHERE CODIGO_DETMGI = '101001'"));
        f = abre();
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(QStringLiteral("101001"), "pnlExcluir")->click();
        // '10100_' matches 101000 to 101009. The task row is excluded so only actions are listed.
        auto plano = [this](int j) {
            return org(QStringLiteral(
                           "SELECT GROUP_CONCAT(CONCAT(CODIGO_DETMGI, '=', DESC_DETMGI) ORDER BY "
                           "CODIGO_DETMGI) FROM detjornadamgi WHERE ID_MGI = :J AND CODIGO_DETMGI LIKE "
                           "'10100_' AND CODIGO_DETMGI <> '101000'"),
                       {{QStringLiteral("J"), j}})
                .toString();
        };
        // The former 101002 and 101003 move down one number and keep their descriptions, which
        // shows they were renumbered rather than rewritten.
        QCOMPARE(plano(m_jornada), QStringLiteral("101001=AÇÃO 101002,101002=AÇÃO 101003"));
        QCOMPARE(plano(m_outra), QStringLiteral("101001=AÇÃO 101001,101002=AÇÃO 101002,101003=AÇÃO 101003"));
        // Only the other journey's note survives, so the deleted action's note was removed with
        // it.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemjornadamgi")).toInt(), 1);
        // a task with actions is refused before any question
        m_r->clear();
        botao(QStringLiteral("101000"), "pnlExcluir")->click();
        // The task still has actions, so its deletion is refused with this message alone. No
        // question or captcha is asked.
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral(
                     "Não é possível excluir um grupo de TAREFAS enquanto existir AÇÕES vinculadas.")});
    }

    // The dashboard reads the manager's header and counts the plan by status.
    void dashboard()
    {
        linha(m_jornada, QStringLiteral("101001"), 2, {}, {}, {}, 6);
        linha(m_jornada, QStringLiteral("101002"), 0, {}, {}, {}, 2);
        linha(m_jornada, QStringLiteral("101003"), 2);
        linha(m_jornada, QStringLiteral("101004"), 1, {}, kHoje.addDays(-1), {}, 0);
        linha(m_jornada, QStringLiteral("101005"), 1, {}, kHoje, {}, 0);
        linha(m_jornada, QStringLiteral("101006"), 0);
        linha(m_jornada, QStringLiteral("101007"), 0);
        linha(m_jornada, QStringLiteral("101008"), 0);
        linha(m_jornada, QStringLiteral("301001"), 0, {}, {}, {}, 8);
        // Marks a task row as concluded. The share and gauge checks below show that task rows do
        // not count as actions.
        execOrg(
            QStringLiteral("UPDATE detjornadamgi SET STATUS_DETMGI = 2 WHERE ID_MGI = :J AND CODIGO_DETMGI = "
                           "'102000'"),
            {{QStringLiteral("J"), m_jornada}});
        f = abre();
        aperta(f, "spbDashboard");
        QCoreApplication::processEvents();
        TfrmMGIDashBoard *d = frmMGIDashBoard;
        QVERIFY(d->isVisible());
        QCOMPARE(d->lblTitulo->text(), QStringLiteral("MGI   J1"));
        // the slices are the header's phase hours
        QCOMPARE(d->chtDistHoras->dados().series.at(0).valores, (QList<double>{8, 0, 8, 0, 0}));
        // 2 of 8 actions concluded in PREPARAR: 25%; 0 of 1 in IMPLEMENTAR; none elsewhere
        QList<int> gauges;
        for (Medidor *g : d->ggFases)
            gauges << g->valor();
        QCOMPARE(gauges, (QList<int>{25, 0, 0, 0, 0}));
        // Two of the journey's nine actions are concluded, and 2/9 rounds to 22%.
        QCOMPARE(w<QLabel>(f, "lblPercTotal")->text(), QStringLiteral("22%"));
        QCOMPARE(d->ggPrograma->valor(), 22);
        // open: 5 actions and the task rows still open (phase rows never); the late row counts twice
        const int tarefasAbertas =
            org(QStringLiteral(
                    "SELECT COUNT(*) FROM detjornadamgi WHERE ID_MGI = :J AND STATUS_DETMGI = 0 AND "
                    "SUBSTRING(CODIGO_DETMGI, 4, 3) = '000' AND SUBSTRING(CODIGO_DETMGI, 2, 2) <> '00'"),
                {{QStringLiteral("J"), m_jornada}})
                .toInt();
        // The counts are open, in progress, concluded and late. Open is 101002, 101006 to 101008,
        // 301001 and the open tasks. In progress is 101004 and 101005, and concluded is 101001,
        // 101003 and task 102000. Late is 101004, which is also counted as in progress.
        QCOMPARE(d->chtStatus->dados().series.at(0).valores,
                 (QList<double>{double(5 + tarefasAbertas), 2, 3, 1}));
        aperta(d, "spbSair");
        QVERIFY(!d->isVisible());
        QVERIFY(f->isVisible());
        QCOMPARE(m_menu->pnlLateral->width(), 0);
    }

    void moduleThenBackRestoresTheSideMenu_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("form");
        QTest::newRow("committee") << "103000"
                                   << "frmGrupoApoio";
        QTest::newRow("diagnostics") << "106000"
                                     << "frmCriarDiagnostico";
        QTest::newRow("functional areas") << "201000"
                                          << "frmDepartamento";
        QTest::newRow("document analyser") << "203000"
                                           << "frmZIRADoc";
        QTest::newRow("suppliers") << "204000"
                                   << "frmCadFornecedor";
        QTest::newRow("task without a module") << "101000" << QString();
    }

    // Journey list, manager, a task's module, closing it, "Voltar", "Voltar":
    // the module leaves the side menu collapsed over the manager, the manager
    // over the list, and the list brings it back.
    void moduleThenBackRestoresTheSideMenu()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, form);
        f = abre();
        // Codes beginning with 2 belong to phase 2, which "btnOrganizar" shows. The others are in
        // phase 1, shown by "btnPreparar".
        aperta(f, codigo.startsWith(u'2') ? "btnOrganizar" : "btnPreparar");
        botao(codigo, "btnExecutar")->click();
        QCoreApplication::processEvents();
        if (!form.isEmpty()) {
            QWidget *modulo = Formularios::form(form);
            QVERIFY(modulo && modulo->isVisible());
            modulo->close();
            QCoreApplication::processEvents();
            QVERIFY(!modulo->isVisible());
        }
        QVERIFY(f->isVisible());
        // The side menu is collapsed by a maximum width of 0 and given back 300 only when the
        // journey list itself is left.
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        aperta(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QVERIFY(frmJornadaMGI->isVisible());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        aperta(frmJornadaMGI, "spbVoltar");
        QVERIFY(!frmJornadaMGI->isVisible());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
        QVERIFY(!m_menu->pnlLateral->isHidden());
        // The flag returns to "0" once the journey list is left.
        QCOMPARE(cFORMMGI, QStringLiteral("0"));
        f = nullptr;
    }

    // The module of task 201000 opens over the manager; closing it leaves the side menu collapsed.
    void moduleButton()
    {
        f = abre();
        aperta(f, "btnOrganizar");
        botao(QStringLiteral("201000"), "btnExecutar")->click();
        QCoreApplication::processEvents();
        // The flag reads "1" while a module has been opened from the manager.
        QCOMPARE(cFORMMGI, QStringLiteral("1"));
        QVERIFY(frmDepartamento->isVisible());
        frmDepartamento->close();
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        // the document analyser from its two tasks, the same way
        for (const QString &codigo : {QStringLiteral("202000"), QStringLiteral("203000")}) {
            botao(codigo, "btnExecutar")->click();
            QCoreApplication::processEvents();
            QVERIFY(frmZIRADoc && frmZIRADoc->isVisible());
            frmZIRADoc->close();
            QCOMPARE(m_menu->pnlLateral->width(), 0);
        }
        // a task without a module opens nothing
        aperta(f, "btnPreparar");
        botao(QStringLiteral("101000"), "btnExecutar")->click();
        // The flag keeps the value it had, because nothing was opened.
        QCOMPARE(cFORMMGI, QStringLiteral("1"));
        QVERIFY(f->isVisible());
    }
    // The occurrences of a plan row: listed by date with the undated first,
    // added with the stamp (a half-typed date refused and kept), deleted after
    // the question without a captcha, and their links opened through the seam.
    void occurrences()
    {
        linha(m_jornada, QStringLiteral("101001"), 0);
        // One parameter map serves all three inserted rows, because the statement repeats :D.
        const QVariantMap det{
            {QStringLiteral("D"),
             org(QStringLiteral("SELECT ID_DETMGI FROM detjornadamgi WHERE ID_MGI = :J AND CODIGO_DETMGI = "
                                "'101001'"),
                 {{QStringLiteral("J"), m_jornada}})}};
        execOrg(QStringLiteral("INSERT INTO itemjornadamgi (ID_DETMGI, DESC_ITEMDETMGI, DTAINI_ITEMDETMGI, "
                               "LINK_ITEMDETMGI) VALUES (:D, 'MAIO 10', '2026-05-10', 'ftp://h/f'), (:D, "
                               "'SEM DATA', NULL, NULL), (:D, 'MAIO 01', '2026-05-01', 'HTTPS://H.COM/ata')"),
                det);
        QList<QUrl> abertos;
        // Records each URL and reports success instead of opening it, so the test can check what
        // would have been opened.
        SetUrlOpener([&abertos](const QUrl &u) {
            abertos << u;
            return true;
        });
        auto descricoes = [] {
            QStringList out;
            Dataset *q = frmDetalheAcao->qryDETACAO;
            for (int i = 0; i < q->recordCount(); ++i)
                out << q->rowValue(i, q->fieldIndex(QStringLiteral("DESC_ITEMDETMGI"))).toString();
            return out;
        };
        auto abrirLink = [](QWidget *j, const QString &descricao) {
            // A locate failure fails only inside this lambda, which then returns without pressing
            // "Abrir".
            QVERIFY(frmDetalheAcao->qryDETACAO->locate(QStringLiteral("DESC_ITEMDETMGI"), descricao));
            aperta(j, "spbAbrir");
        };
        // The quote, percent sign and backslash must be stored and shown exactly as typed.
        const QString texto = QStringLiteral("ATA 'A' 100% C:\\pasta");
        f = abre();
        QVERIFY(respondeModal(
            [this] {
                botao(QStringLiteral("101001"), "Image7")->click();
                f->mnuLinha->findChild<QAction *>(QStringLiteral("mnuOcorrencias"))->trigger();
            },
            [&](QWidget *j) {
                QCOMPARE(w<QLabel>(j, "lblTitulo")->text(), QStringLiteral("AÇÃO 101001"));
                // The undated occurrence is listed before the dated ones, which follow in date
                // order.
                QCOMPARE(descricoes(), (QStringList{"SEM DATA", "MAIO 01", "MAIO 10"}));
                // the dates are shown without a time
                QCOMPARE(frmDetalheAcao->findChild<QTableView *>(QStringLiteral("dbgDETACAO"))
                             ->model()
                             ->index(1, 1)
                             .data()
                             .toString(),
                         QStringLiteral("01/05/2026"));
                // The three links give three outcomes: a valid one is opened, an ftp one is
                // rejected as not a link, and a missing one is reported as empty.
                abrirLink(j, QStringLiteral("MAIO 01"));
                abrirLink(j, QStringLiteral("MAIO 10"));
                abrirLink(j, QStringLiteral("SEM DATA"));
                QVERIFY(respondeModal([j] { aperta(j, "spbNovo"); },
                                      [&texto](QWidget *i) {
                                          QCOMPARE(w<QLabel>(i, "lblTitulo")->text(),
                                                   QStringLiteral("AÇÃO 101001"));
                                          digita(i, "edtDESC_ITEMDETMGI", texto);
                                          // A half-typed date is refused with "Data inválida". The
                                          // dialog stays open, and the typed part is kept in the
                                          // date box.
                                          digita(i, "edtDTAINI_ITEMDETMGI", QStringLiteral("0205"));
                                          aperta(i, "spbSalvar");
                                          QVERIFY(i->isVisible());
                                          QVERIFY(w<QLineEdit>(i, "edtDTAINI_ITEMDETMGI")
                                                      ->text()
                                                      .startsWith(QStringLiteral("02/05/")));
                                          digita(i, "edtDTAINI_ITEMDETMGI", QStringLiteral("02052026"));
                                          digita(i, "edtLINK_ITEMDETMGI", QStringLiteral("https://h.com/x"));
                                          aperta(i, "spbSalvar");
                                      }));
                // The new occurrence lands between the two dated ones because of its date.
                QCOMPARE(descricoes(), (QStringList{"SEM DATA", "MAIO 01", texto, "MAIO 10"}));
                m_r->answerYes();
                QVERIFY(frmDetalheAcao->qryDETACAO->locate(QStringLiteral("DESC_ITEMDETMGI"),
                                                           QStringLiteral("MAIO 10")));
                // Deletes after the single pre-answered question. No captcha answer was prepared,
                // and none is needed.
                aperta(j, "spbExcluir");
                QCOMPARE(descricoes(), (QStringList{"SEM DATA", "MAIO 01", texto}));
                aperta(j, "spbVoltar");
            }));
        SetUrlOpener({});
        QCOMPARE(abertos, QList<QUrl>{QUrl(QStringLiteral("https://h.com/ata"))});
        const QString invalido =
            QStringLiteral("A string fornecida não é um link válido nem um caminho de arquivo.");
        // Dialogs in order: the three link attempts (each failure followed by "Erro ao abrir o
        // link"), the refused date, and the deletion question.
        QCOMPARE(m_r->texts(),
                 (QStringList{QStringLiteral("Link aberto com sucesso"), invalido,
                              QStringLiteral("Erro ao abrir o link"),
                              QStringLiteral("A string fornecida está vazia."),
                              QStringLiteral("Erro ao abrir o link"), QStringLiteral("Data inválida"),
                              QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este "
                                             "Diagnóstico.\rA exlusão causará a perda total das lançamentos "
                                             "vinculadss")}));
        // The deletion is logged with the agent's label and the deleted occurrence's description.
        QCOMPARE(logs().last(),
                 QStringLiteral("MGI|EXCLUIU: ") + Sessao::rotuloAgente() + QStringLiteral("\rMAIO 10"));
        // The stored row keeps the text verbatim, the date without a time, the link, status 0 and
        // the stamp from the pinned clock.
        QCOMPARE(org(QStringLiteral("SELECT CONCAT_WS('|', DESC_ITEMDETMGI, DATE(DTAINI_ITEMDETMGI), "
                                    "LINK_ITEMDETMGI, STATUS_ITEMDETMGI, ACESSO_ITEMDETMGI) FROM "
                                    "itemjornadamgi WHERE DESC_ITEMDETMGI LIKE 'ATA%'"))
                     .toString(),
                 texto + QStringLiteral("|2026-05-02|https://h.com/x|0|USUÁRIO: ") + Sessao::nomeUsuario() +
                     QStringLiteral(" em 20/05/2026 09:30:00"));
        // Leaving the occurrences dialog closes its dataset while the manager stays open.
        QVERIFY(!frmDetalheAcao->qryDETACAO->isActive());
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(TestGestorMGI)
#include "tst_gestormgi.moc"
