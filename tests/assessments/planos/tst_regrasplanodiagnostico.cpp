// The save rules of a diagnostic plan in the dialog and in the monitor, the
// criterion line of the printed list and the delays the monitor shows.

#include <QtTest>

#include "RegrasPlanoDiagnostico.h"
#include "TextosPlanoDiagnostico.h"
#include "TextosPlanos.h"

using namespace PlanoDiagnostico;

namespace {
// The fixed "today" that every check and delay below is measured against, so the expected results
// do not depend on the day the tests run; for example, a conclusion on 09/03/2026 is one day
// before it.
const QDate kHojeRegras(2026, 3, 10);
}

// Two data-driven pairs and one more test: each *_data slot fills rows, and its partner fetches
// one row per run and compares what the rule functions return with it.
class TestRegrasPlanoDiagnostico : public QObject
{
    Q_OBJECT

private slots:
    // Each row: the rule, status, response, whether a person is set, the three
    // dates as typed; the message (empty: saved), the field it focuses and
    // whether start and deadline become today.
    void checagens_data()
    {
        QTest::addColumn<int>("regra");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("acao");
        QTest::addColumn<bool>("pessoa");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("conclusao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("campo");
        QTest::addColumn<bool>("hoje");
        // The rule, the field and the status go into int and QString columns, so each is cast here
        // once, and the test casts back with Regra(regra) and int(c.campo).
        const int d = int(Regra::Dialogo), m = int(Regra::Monitor);
        // Rows that save expect campo 0; the other rows expect the field the message sends focus
        // to.
        const int resp = int(PlanoAcao::CampoAcao::Responsavel), ini = int(PlanoAcao::CampoAcao::Inicio),
                  lim = int(PlanoAcao::CampoAcao::Limite), con = int(PlanoAcao::CampoAcao::Conclusao);
        // Statuses are taken from the same text constants the rules read, so a change in their
        // wording cannot break the rows.
        const QString and_ = TextosPlanoDiagnostico::ANDAMENTO, conc = TextosPlanoDiagnostico::CONCLUIDO,
                      abe = TextosPlanoDiagnostico::ABERTO;
        // With response 5, no person and no dates, the dialog saves and leaves the dates
        // untouched.
        QTest::newRow("diálogo INDEFINIDO livre") << d << and_ << 5 << false << ""
                                                  << ""
                                                  << ""
                                                  << "" << 0 << false;
        // Even under response 5, a half-typed start date is refused: the message is dataInvalida
        // with the field's label and the text exactly as typed, and focus goes to the start.
        QTest::newRow("diálogo data parcial mesmo INDEFINIDO")
            << d << and_ << 5 << false << "1_/03/2025"
            << ""
            << ""
            << TextosPlanos::dataInvalida(QStringLiteral("Data de Início"), QStringLiteral("1_/03/2025"))
            << ini << false;
        // With response 2, a missing person is refused with the dialog's own message.
        QTest::newRow("diálogo sem pessoa") << d << and_ << 2 << false << ""
                                            << ""
                                            << "" << TextosPlanos::SEM_RESPONSAVEL_PLANO << resp << false;
        // Person set and start empty: the plan saves and both start and deadline become today,
        // even though a deadline was typed.
        QTest::newRow("diálogo sem início: hoje") << d << and_ << 2 << true << ""
                                                  << "20/04/2026"
                                                  << ""
                                                  << "" << 0 << true;
        // The dialog does not compare the deadline with the start; the monitor row "monitor limite
        // antes do início" refuses the same dates.
        QTest::newRow("diálogo limite antes do início passa") << d << and_ << 2 << true << "05/03/2026"
                                                              << "01/03/2026"
                                                              << ""
                                                              << "" << 0 << false;
        // A concluded status needs a conclusion date.
        QTest::newRow("diálogo conclusão vazia") << d << conc << 2 << true << "01/03/2026"
                                                 << ""
                                                 << "" << TextosPlanos::SEM_CONCLUSAO << con << false;
        // A conclusion of 28/02 against a start of 01/03 is refused.
        QTest::newRow("diálogo conclusão antes do início")
            << d << conc << 2 << true << "01/03/2026"
            << ""
            << "28/02/2026" << TextosPlanos::CONCLUSAO_ANTES_INICIO << con << false;
        // Without a start the conclusion is compared with today: 09/03 is before 10/03, so the
        // same message appears.
        QTest::newRow("diálogo conclusão antes de hoje sem início")
            << d << conc << 2 << true << ""
            << ""
            << "09/03/2026" << TextosPlanos::CONCLUSAO_ANTES_INICIO << con << false;
        // A conclusion on the start day passes, so only a strictly earlier date fails.
        QTest::newRow("diálogo conclusão no início") << d << conc << 2 << true << "01/03/2026"
                                                     << ""
                                                     << "01/03/2026"
                                                     << "" << 0 << false;
        // In the monitor, an open plan saves with no person and no dates at all.
        QTest::newRow("monitor ABERTO livre") << m << abe << 2 << false << ""
                                              << ""
                                              << ""
                                              << "" << 0 << false;
        // The monitor asks for a person under response 5 as well, and uses a message of its own.
        QTest::newRow("monitor sem pessoa") << m << and_ << 5 << false << ""
                                            << ""
                                            << "" << TextosPlanos::SEM_RESPONSAVEL_MONITOR << resp << false;
        // An empty status is treated like one that needs a person.
        QTest::newRow("monitor sem status e sem pessoa")
            << m << "" << 5 << false << ""
            << ""
            << "" << TextosPlanos::SEM_RESPONSAVEL_MONITOR << resp << false;
        QTest::newRow("monitor limite antes do início")
            << m << and_ << 5 << true << "05/03/2026"
            << "01/03/2026"
            << "" << TextosPlanoDiagnostico::LIMITE_ANTES_INICIO << lim << false;
        // An empty start becomes today, and the deadline of 01/03, though earlier than today, does
        // not block the save.
        QTest::newRow("monitor sem início: hoje") << m << and_ << 5 << true << ""
                                                  << "01/03/2026"
                                                  << ""
                                                  << "" << 0 << true;
        // A date that cannot exist is refused like a partial one, here with the conclusion's
        // label.
        QTest::newRow("monitor data impossível")
            << m << conc << 5 << true << "01/03/2026"
            << ""
            << "31/02/2025"
            << TextosPlanos::dataInvalida(QStringLiteral("Data da Conclusão"), QStringLiteral("31/02/2025"))
            << con << false;
    }
    // Builds the typed plan from one row, runs the chosen rule and checks the message, the focused
    // field and whether the dates were set to today.
    void checagens()
    {
        QFETCH(int, regra);
        QFETCH(QString, status);
        QFETCH(int, acao);
        QFETCH(bool, pessoa);
        QFETCH(QString, inicio);
        QFETCH(QString, limite);
        QFETCH(QString, conclusao);
        QFETCH(QString, mensagem);
        QFETCH(int, campo);
        QFETCH(bool, hoje);
        PlanoDigitado p;
        p.status = status;
        p.acao = acao;
        p.temResponsavel = pessoa;
        // Each date goes through DataDigitada::ler as typed, so the rule sees what the reader
        // makes of empty, partial or impossible text.
        p.inicio = DataDigitada::ler(inicio);
        p.limite = DataDigitada::ler(limite);
        p.conclusao = DataDigitada::ler(conclusao);
        const ChecagemPlano c = ChecarPlano(p, Regra(regra), kHojeRegras);
        // An empty message means the plan would be saved.
        QCOMPARE(c.mensagem, mensagem);
        QCOMPARE(int(c.campo), campo);
        QCOMPARE(c.datasDeHoje, hoje);
    }

    // Each filter picks its own counter from the same set {12, 3, 4, 5, 100} and prints it after
    // three blanks, zero-padded to three digits: Todas gives 12 as "012", and 100 keeps its three
    // digits.
    void criterio_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("linha");
        QTest::newRow("todas") << int(Filtro::Todas) << QStringLiteral("TOTAL DE AÇÕES:   012");
        QTest::newRow("aberto") << int(Filtro::Aberto) << QStringLiteral("TOTAL DE AÇÕES EM ABERTO:   003");
        QTest::newRow("andamento") << int(Filtro::Andamento)
                                   << QStringLiteral("TOTAL DE AÇÕES EM ANDAMENTO:   004");
        QTest::newRow("atrasadas") << int(Filtro::Atrasadas)
                                   << QStringLiteral("TOTAL DE AÇÕES ATRASADAS:   005");
        QTest::newRow("concluídas") << int(Filtro::Concluidas)
                                    << QStringLiteral("TOTAL DE AÇÕES CONCLUÍDAS:   100");
    }
    void criterio()
    {
        QFETCH(int, filtro);
        QFETCH(QString, linha);
        // The counters are listed in the order total, open, in progress, late, concluded, matching
        // the rows above.
        QCOMPARE(LinhaCriterio(Filtro(filtro), Contadores{12, 3, 4, 5, 100}), linha);
    }

    // The list's delay and the printed one, today being 10/03/2026.
    void atrasos_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("limite");
        QTest::addColumn<QDate>("conclusao");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("relatorio");
        // A null date stands for an empty field.
        const QDate nada;
        // With no start there is no delay, even with a deadline already past.
        QTest::newRow("sem início") << nada << QDate(2026, 3, 1) << nada << "-"
                                    << "-";
        QTest::newRow("iniciada sem limite") << QDate(2026, 3, 1) << nada << nada << "-"
                                             << "-";
        // Deadline 07/03, today 10/03: 3 days late in both texts.
        QTest::newRow("atrasada") << QDate(2026, 3, 1) << QDate(2026, 3, 7) << nada << "3"
                                  << "3";
        // A deadline of today counts as 0 days, not as "-".
        QTest::newRow("no prazo") << QDate(2026, 3, 1) << QDate(2026, 3, 10) << nada << "0"
                                  << "0";
        // Once concluded, the list shows no delay, while the report counts from the deadline to
        // the conclusion: 08/03 minus 05/03 is 3.
        QTest::newRow("concluída depois do limite")
            << QDate(2026, 3, 1) << QDate(2026, 3, 5) << QDate(2026, 3, 8) << "-"
            << "3";
    }
    void atrasos()
    {
        QFETCH(QDate, inicio);
        QFETCH(QDate, limite);
        QFETCH(QDate, conclusao);
        QFETCH(QString, lista);
        QFETCH(QString, relatorio);
        // An empty date is passed as a null QVariant of type QDate rather than an invalid
        // QVariant, so the functions receive a typed null.
        const auto v = [](const QDate &d) {
            return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
        };
        QCOMPARE(TextoAtrasoLista(v(inicio), v(limite), v(conclusao), kHojeRegras), lista);
        QCOMPARE(TextoAtrasoRelatorio(v(inicio), v(limite), v(conclusao), kHojeRegras), relatorio);
    }
};

// QTEST_MAIN supplies main(), and the moc include after it is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestRegrasPlanoDiagnostico)
#include "tst_regrasplanodiagnostico.moc"
