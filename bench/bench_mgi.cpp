// The implementation plan at scale: a 2,000-row model copied into a journey,
// the manager's phase view of 500 rows with its header, the "Atrasado" filter
// over the 2,000-row plan, and the journey dashboard shown. Prints the medians
// of 3 rounds after a warm-up round; asserts nothing (targets: copy under 2 s,
// view under 0.5 s, filter under 0.3 s, dashboard under 0.5 s).

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "Clock.h"
#include "PlanoMGI.h"
#include "Resultado.h"
#include "Servicos.h"
#include "uFuncoes.h"
#include "uGestorMGI.h"
#include "uMGIDashBoard.h"

namespace {

// Seeds the organisation database with a five-phase model and one controller, then times copying
// that model into a new journey with CriarProjetoMGI. It then marks part of the copied plan as
// late or concluded and times the manager form's phase view, its "Atrasado" filter and the journey
// dashboard. Before any form is built, the process-wide state is set: licence and controller ids,
// a fixed clock, the Servicos connection and the current journey. Each timed loop runs Rounds + 1
// times and drops round 0 as a warm-up. The exit code is 1 unless the plan holds every model row
// and the view shows 500 rows.
constexpr int Rounds = 3;
// The clock is pinned to this day at 09:00, so lateness is judged against a fixed day rather than
// the real one; the limit dates written to the plan later lie before it.
const QDate Hoje(2025, 6, 30);

// Phase 1: 25 tasks of 19 actions (500 rows under the phase); phases 2 to 5:
// 15 tasks of 24 actions. 2,005 rows in all.
QStringList linhasModelo()
{
    // Codes nest by arithmetic: phase p is p*100000, task t is p*100000 + t*1000, and action a is
    // the task code + a. For example, phase 2, task 3, action 7 gives 200000, 203000 and 203007.
    // With at most 25 tasks and 24 actions, no code reaches the next task or phase, and only phase
    // and task codes end in 000.
    QStringList linhas;
    for (int fase = 1; fase <= 5; ++fase) {
        const int tarefas = fase == 1 ? 25 : 15;
        const int acoes = fase == 1 ? 19 : 24;
        // Each element is one parenthesised VALUES tuple in the INSERT's column order: code,
        // description, parent code (NULL for a phase) and hours.
        linhas << QStringLiteral("('%1', 'FASE %2', NULL, 0)").arg(fase * 100000).arg(fase);
        for (int t = 1; t <= tarefas; ++t) {
            const int tarefa = fase * 100000 + t * 1000;
            linhas << QStringLiteral("('%1', 'TAREFA %1', '%2', 0)").arg(tarefa).arg(fase * 100000);
            // Hours cycle through 1 to 9 (a % 9 + 1). Phase 1 holds 25 + 25*19 = 500 rows; phases
            // 2 to 5 hold 4*(15 + 15*24) = 1,500; adding the 5 phase rows gives 2,005.
            for (int a = 1; a <= acoes; ++a)
                linhas << QStringLiteral("('%1', 'AÇÃO %1 com um texto de tamanho comum', '%2', %3)")
                              .arg(tarefa + a)
                              .arg(tarefa)
                              .arg(a % 9 + 1);
        }
    }
    return linhas;
}

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_mgi"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    const QStringList modelo = linhasModelo();
    // The && chain stops at the first failing statement. Foreign-key checks are off for the delete
    // and the batched insert, and are switched back on as the last step. inserirEmLotes receives
    // the row count and a callback that returns tuple i.
    bool ok =
        c.execRaw(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0")) &&
        c.execRaw(QStringLiteral("DELETE FROM sgpd")) &&
        inserirEmLotes(c,
                       QStringLiteral("INSERT INTO sgpd (CODIGO_SGPD, DESC_SGPD, PARENTE_SGPD, HORAS_SGPD) "
                                      "VALUES "),
                       int(modelo.size()), [&modelo](int i) { return modelo.at(i); }) &&
        c.execRaw(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                                 "VALUES (1, 1, 'CONTROLADOR DO BENCH')")) &&
        c.execRaw(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    if (!ok)
        return 1;

    // the copy, into a new journey each round
    std::vector<double> copia;
    // Each round creates its own journey; after the loop this holds the last one, which every
    // later step uses.
    int jornada = 0;
    for (int i = 0; i <= Rounds; ++i) {
        if (!c.exec(QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI) VALUES (1, :T)"),
                    {{QStringLiteral("T"), QStringLiteral("JORNADA %1").arg(i)}}))
            return 1;
        // LAST_INSERT_ID is read on the same connection that ran the insert, so it yields this
        // journey's id.
        jornada = c.scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
        QString erro;
        QElapsedTimer t;
        // The timer starts after the journey insert, so only the copy is measured.
        t.start();
        if (!CriarProjetoMGI(c, jornada, &erro)) {
            std::fprintf(stderr, "bench: %s\n", qPrintable(erro));
            return 1;
        }
        if (i > 0)
            copia.push_back(t.nsecsElapsed() / 1e6);
    }
    // Counts the rows of the last journey only. The updates below split the actions by ID_DETMGI
    // modulo 3 and skip codes ending in 000.
    const int linhasPlano = c.scalar(QStringLiteral("SELECT COUNT(*) FROM detjornadamgi WHERE ID_MGI = :J"),
                                     {{QStringLiteral("J"), jornada}})
                                .toInt();
    // a third of the actions in progress and late, a third concluded
    ok = c.exec(
             QStringLiteral("UPDATE detjornadamgi SET STATUS_DETMGI = 1, DTAINI_DETMGI = '2025-05-01', "
                            "DTALIM_DETMGI = '2025-06-01', HORASREALIZADAS_DETMGI = 1 WHERE ID_MGI = :J AND "
                            "RIGHT(CODIGO_DETMGI, 3) <> '000' AND MOD(ID_DETMGI, 3) = 0"),
             {{QStringLiteral("J"), jornada}}) &&
         c.exec(QStringLiteral(
                    "UPDATE detjornadamgi SET STATUS_DETMGI = 2, DTAINI_DETMGI = '2025-05-01', "
                    "DTALIM_DETMGI = '2025-06-10', DTAFIM_DETMGI = '2025-06-05' WHERE ID_MGI = :J AND "
                    "RIGHT(CODIGO_DETMGI, 3) <> '000' AND MOD(ID_DETMGI, 3) = 1"),
                {{QStringLiteral("J"), jornada}});
    // Rows with MOD(ID_DETMGI, 3) = 2 keep the status the copy gave them.
    if (!ok)
        return 1;

    nID_Licenciado = 1;
    nID_Controlador = 1;
    Clock::setNow([] { return QDateTime(Hoje, QTime(9, 0)); });
    // The second connection is left null.
    Servicos::definirConexoes(&c, nullptr);
    JornadaAtualMGI::definir(jornada, QStringLiteral("JORNADA"));

    TfrmGestorMGI gestor;
    // A fixed size keeps the layout and repaint work the same from run to run.
    gestor.resize(1366, 700);
    TfrmMGIDashBoard painel;
    painel.resize(1366, 700);
    // The controls are found by object name; if either is missing, the run ends with 1.
    auto *atrasado = gestor.findChild<QRadioButton *>(QStringLiteral("rbAtrasado"));
    auto *aplicar = gestor.findChild<QPushButton *>(QStringLiteral("spbAplicarFiltro"));
    if (!atrasado || !aplicar)
        return 1;

    std::vector<double> visao, filtro, dashboard;
    int linhasVisao = 0, linhasFiltro = 0;
    for (int i = 0; i <= Rounds; ++i) {
        // Hiding first makes each round's show() make the form visible again, instead of doing
        // nothing on an already visible widget.
        gestor.hide();
        QElapsedTimer t;
        t.start();
        gestor.show();
        QCoreApplication::processEvents();
        // processEvents runs what show() queued, and repaint() paints synchronously, so painting
        // falls inside the measured time.
        gestor.repaint();
        linhasVisao = gestor.qryMODELO->recordCount();
        const double msVisao = t.nsecsElapsed() / 1e6;

        // The radio button is checked before the timer restarts, so only the click, its events and
        // the repaint are counted.
        atrasado->setChecked(true);
        t.restart();
        aplicar->click();
        QCoreApplication::processEvents();
        gestor.repaint();
        linhasFiltro = gestor.qryMODELO->recordCount();
        const double msFiltro = t.nsecsElapsed() / 1e6;

        painel.hide();
        t.restart();
        painel.show();
        QCoreApplication::processEvents();
        painel.repaint();
        const double msPainel = t.nsecsElapsed() / 1e6;
        if (i > 0) {
            visao.push_back(msVisao);
            filtro.push_back(msFiltro);
            dashboard.push_back(msPainel);
        }
    }
    // These counts come from the last round.
    std::printf("implementation plan of %d rows: phase view %d rows, %d late\n", linhasPlano, linhasVisao,
                linhasFiltro);
    relatar("MGI model (2,005 rows) copied into a journey", mediana(copia), "ms", Alvo::ate(2000));
    relatar("MGI manager phase view (500 rows) with its header", mediana(visao), "ms", Alvo::ate(500));
    relatar("MGI manager filter Atrasado (2,005-row plan)", mediana(filtro), "ms", Alvo::ate(300));
    relatar("MGI journey dashboard shown", mediana(dashboard), "ms", Alvo::ate(500));
    // 500 is the phase 1 total worked out in linhasModelo.
    return linhasPlano == int(modelo.size()) && linhasVisao == 500 ? 0 : 1;
}
