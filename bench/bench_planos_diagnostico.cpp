// The plan monitor of a run of 2,000 rated controls whose plans belong to 30
// people: twenty switches of the "Exibir" entry and of the person (each one
// reads the counters and the list again), and one e-mail of a person's list
// with its PDF to the local SMTP peer. Prints the medians of 5 rounds; asserts
// nothing (targets: a switch under 0.3 s, an e-mail under 3 s). Run it through
// scripts/test-services, which starts the server and the mail peer.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "ControladorAtual.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Resultado.h"
#include "Servicos.h"
#include "Sigilo.h"
#include "uMonitorPlanoAcaoDiagnostico.h"
#include "uRelatorioPlanoDiagnosticoFiltrado.h"

namespace {

// Each control's person is 1 + i % Pessoas. Of the 2,000 controls, persons 1 to 20 hold 67 each
// and persons 21 to 30 hold 66 each (20 × 67 + 10 × 66 = 2,000).
constexpr int Controles = 2000;
constexpr int Pessoas = 30;
// These are the timed switches per round. The first half changes only the entry. At the midpoint
// the person box is ticked, and from then on even steps change the entry and odd steps change the
// person.
constexpr int Trocas = 20;
constexpr int Rounds = 5;
// This key is put in the environment and also used to seal the stored SMTP password, so the sealed
// value and the environment key come from the same bytes.
const QByteArray ChaveBench = "chave de sigilo do benchmark dos planos";

// Gives an empty string when the variable is unset, which is what the SMTP check below tests.
QString env(const char *nome)
{
    return qEnvironmentVariable(nome);
}

// Picks an entry of a list as closing it on that entry does.
void escolher(QComboBox *c, int i)
{
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand for slots
    // connected to it. processEvents then runs posted work before the caller stops its timer.
    c->setCurrentIndex(i);
    emit c->activated(i);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    // Kept alive until main returns, so the data directory named in the environment exists for the
    // whole run.
    QTemporaryDir dados;
    qputenv("PRIVANTO_SEAL_KEY", ChaveBench);
    qputenv("PRIVANTO_CA_FILE", env("PRIVANTO_TEST_CA_FILE").toUtf8());
    qputenv("PRIVANTO_DATA_DIR", dados.path().toUtf8());
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_planos_diag"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();
    // Without a port the e-mail rounds are skipped, and the program ends after the switch figures.
    const bool smtp = !env("PRIVANTO_TEST_SMTP_PORT").isEmpty();
    const char *status[] = {"ABERTO", "ANDAMENTO", "CONCLUÍDO"};
    // The inserts are chained with &&, so the first one that fails stops the rest, and its message
    // is the one printed from lastError.
    bool ok =
        c.exec(QStringLiteral(
                   "INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR, ID_LICENCIADO, SMTP_HOST, "
                   "SMTP_PORTA, SMTP_USER, SMTP_PSW, TXT_MAILREL) VALUES (1, 'ALFA', 1, :H, :P, :U, "
                   ":S, 'Programa de Privacidade')"),
               {{QStringLiteral("H"), env("PRIVANTO_TEST_SMTP_HOST")},
                {QStringLiteral("P"), env("PRIVANTO_TEST_SMTP_PORT").toInt()},
                {QStringLiteral("U"), env("PRIVANTO_TEST_SMTP_USER")},
                {QStringLiteral("S"), Sigilo::seal(env("PRIVANTO_TEST_SMTP_PASSWORD"), ChaveBench)}}) &&
        c.exec(
            QStringLiteral("INSERT INTO lotediagnostico (ID_LOTEDIAGNOSTICO, ID_LICENCIADO, ID_CONTROLADOR, "
                           "TITULO_LOTEDIAGNOSTICO) VALUES (1, 1, 1, 'Diagnóstico')")) &&
        inserirEmLotes(
            c,
            QStringLiteral("INSERT INTO grupoapoio (ID_GRUPOAPOIO, ID_LICENCIADO, ID_CONTROLADOR, "
                           "NME_GRUPOAPOIO, EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO, ORDEM) VALUES "),
            Pessoas,
            [](int i) {
                return QStringLiteral("(%1, 1, 1, 'Pessoa %1', 'p%1@exemplo.com.br', 'Área', %1)").arg(i + 1);
            }) &&
        inserirEmLotes(
            c,
            QStringLiteral(
                "INSERT INTO itemdiagnostico (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEDIAGNOSTICO, "
                "ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, ITEM_DIAGNOSTICO, DESCSUG_DIAGNOSTICO, "
                "DESCCON_DIAGNOSTICO, ID_MATURIDADE, PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, "
                "RISCO_DIAGNOSTICO, ID_ACAO, RESIDUAL_ACAO, STATUS_DIAGNOSTICO, ID_GRUPOAPOIO, "
                "INIACAO_DIAGNOSTICO, FIMACAO_DIAGNOSTICO, CONCLUSAOACAO_DIAGNOSTICO, ORDEM) VALUES "),
            Controles, [&status](int i) {
                // Risk is PROB times the fixed IMPAC of 4: for i = 7 this gives maturity 3,
                // probability 3 and risk 12. Only status i % 3 == 2 also gets a conclusion date. i
                // / 100 makes 20 subgroups of 100, with ORDEM 1 to 100 in each.
                const int nivel = 1 + i % 5;
                const QString st = QString::fromUtf8(status[i % 3]);
                return QStringLiteral("(1, 1, 1, 7, %1, '%2', '%3', '%4', %5, %6, 4, %7, 2, 3, '%8', %9, "
                                      "'2026-03-01', DATE_ADD('2026-03-01', INTERVAL %10 DAY), %11, %12)")
                    .arg(i / 100)
                    .arg(TextoRepetido(200, QStringLiteral("controle %1 avaliado ").arg(i)))
                    .arg(TextoRepetido(400))
                    .arg(TextoRepetido(300))
                    .arg(nivel)
                    .arg(6 - nivel)
                    .arg((6 - nivel) * 4)
                    .arg(st)
                    .arg(1 + i % Pessoas)
                    .arg(i % 20)
                    .arg(i % 3 == 2 ? QStringLiteral("'2026-03-05'") : QStringLiteral("NULL"))
                    .arg(i % 100 + 1);
            });
    if (!ok) {
        std::fprintf(stderr, "bench_planos_diagnostico: %s\n", qPrintable(c.lastError()));
        return 1;
    }

    // Globals and singletons are set to the rows inserted above before either form is constructed.
    nID_Licenciado = 1;
    nID_Controlador = 1;
    Servicos::definirConexoes(&c, nullptr);
    DiagnosticoAtual::instancia().setConnection(&c);
    ControladorAtual::instancia().setConnection(&c);
    ControladorAtual::instancia().ler(1);
    DiagnosticoAtual::instancia().abrirCenario(1);
    ScriptedResponder respostas;
    TfrmRelatorioPlanoDiagnosticoFiltrado relatorio;
    TfrmMonitorPlanoAcaoDiagnostico monitor;
    monitor.show();
    QCoreApplication::processEvents();
    auto *filtro = monitor.findChild<QComboBox *>(QStringLiteral("cbxFiltro"));
    auto *pessoa = monitor.findChild<QComboBox *>(QStringLiteral("cbxResponsavel"));
    auto *marca = monitor.findChild<QCheckBox *>(QStringLiteral("chkResponsavel"));
    std::printf("run: %d rated controls, %d people; all actions listed: %d\n", Controles, Pessoas,
                monitor.qryPlanoAcao->recordCount());

    // Each round: ten switches of the entry over the whole run, then, with the
    // person filter ticked, ten switches alternating person and entry.
    std::vector<double> trocas;
    for (int r = 0; r < Rounds; ++r) {
        for (int i = 0; i < Trocas; ++i) {
            // Clicking toggles the box. It is ticked here at the midpoint and cleared again after
            // the round, so each round starts with the person filter off.
            if (i == Trocas / 2) {
                marca->click();
                QCoreApplication::processEvents();
            }
            QElapsedTimer t;
            t.start();
            // Indices shift with the round so rounds don't repeat the same picks. With 30 entries
            // in the person box, step 11 of round 0 picks (11 × 7) % 30 = 17.
            if (i < Trocas / 2 || i % 2 == 0)
                escolher(filtro, (i + r) % filtro->count());
            else
                escolher(pessoa, (i * 7 + r) % pessoa->count());
            // The count is discarded; calling it inside the timed span charges the fetch to the
            // switch.
            monitor.qryPlanoAcao->recordCount(); // every row of the list fetched
            trocas.push_back(t.nsecsElapsed() / 1e9);
        }
        marca->click();
        QCoreApplication::processEvents();
    }
    // All 100 samples of the five rounds go into one median. The vector is never empty, so
    // max_element is valid.
    const double sTroca = mediana(trocas);
    std::printf("one switch of entry or person (%d per round): median %.3f s, slowest %.3f s\n", Trocas,
                sTroca, *std::max_element(trocas.begin(), trocas.end()));
    relatar("monitor switch on a 2,000-control run", sTroca, "s", Alvo::ate(0.3));

    if (!smtp) {
        std::printf("e-mail: skipped (the SMTP peer is not running: use scripts/test-services)\n");
        return 0;
    }
    // The box ends each round cleared, so this click ticks it again. Entry 0 and person 0 then fix
    // the list that every e-mail round sends.
    marca->click();
    escolher(filtro, 0);
    escolher(pessoa, 0);
    std::printf("e-mailed list: %d actions of one person\n", monitor.qryPlanoAcao->recordCount());
    std::vector<double> emails;
    int enviados = 0;
    for (int r = 0; r < Rounds; ++r) {
        // A fresh loop each round; it quits on emailTerminado or when the timer fires, whichever
        // comes first.
        QEventLoop laco;
        bool enviado = false;
        const QMetaObject::Connection fim =
            QObject::connect(&monitor, &TfrmMonitorPlanoAcaoDiagnostico::emailTerminado, &laco, [&](bool e) {
                enviado = e;
                laco.quit();
            });
        // Caps a round at 120 s. A round that times out records about 120 s and counts as not
        // sent, since enviado stays false.
        QTimer::singleShot(120000, &laco, &QEventLoop::quit);
        QElapsedTimer t;
        t.start();
        monitor.findChild<QPushButton *>(QStringLiteral("spbEmail"))->click();
        laco.exec();
        emails.push_back(t.nsecsElapsed() / 1e9);
        // Dropped before laco and enviado leave scope, so the next round's click cannot reach this
        // round's lambda.
        QObject::disconnect(fim);
        enviados += enviado ? 1 : 0;
    }
    std::printf("e-mails sent: %d of %d (%s)\n", enviados, Rounds, qPrintable(respostas.texts().join(u' ')));
    const double sEmail = mediana(emails);
    std::printf("one e-mail with its PDF: median %.2f s\n", sEmail);
    relatar("plan e-mail with its PDF", sEmail, "s", Alvo::ate(3));
    // Any round not reported as sent makes the exit status 1.
    return enviados == Rounds ? 0 : 1;
}
