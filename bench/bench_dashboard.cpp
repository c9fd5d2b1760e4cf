// The business-area dashboard of a large controller: one functional area with
// 20 business areas, 1,000 activities and 50,000 mapping rows, two actions,
// two risks, a legal basis, a principle, a right and a third party per
// activity, so that all nineteen charts are filled. Times each card as a user
// waits for it: the dashboard window open (1366 x 768, offscreen), its option
// clicked, the card's charts read from the server and drawn (the card grabbed,
// which paints every chart of it), with ONLY_FULL_GROUP_BY on; the server
// reads alone are printed beside. Target: each card under 500 ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "DashboardAreaNegocio.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "Servicos.h"
#include "uDashBoardAreaNegocio.h"

namespace {

// Activities, risks and the link tables use this as a modulus, so every activity falls into one of
// the lotemapeamento ids 1 to 20.
constexpr int Areas = 20;
constexpr int Atividades = 1000;
// Each activity gets 50 mapping rows, so the table holds 1,000 × 50 = 50,000 rows, and row i
// belongs to activity i/50 + 1.
constexpr int MapeamentosPorAtividade = 50;
// Each card is timed Rounds + 1 times. The first round is dropped, so every median is taken over 5
// values.
constexpr int Rounds = 5;

} // namespace

int main(int argc, char **argv)
{
    // The organisation connection is only taken after abrir() succeeds; any failure ends the bench
    // with exit code 1.
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_dashboard"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    // Risk row i takes its level from niveis.at(i % 5), so this list must hold at least five
    // entries.
    const QStringList niveis = NiveisRisco();
    // There are five pillar ids. Subgroups are indexed into this array by i/10 and items by i/40,
    // so exactly 50 subgroups and 200 items land on its five entries; larger counts would index
    // past its end.
    const int pilares[] = {1, 2, 4, 5, 6};
    // The whole seed is one && chain. The first insert that fails skips every later one and leaves
    // ok false.
    bool ok =
        c.execRaw(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                                 "VALUES (1, 1, 'Controlador grande')")) &&
        c.execRaw(QStringLiteral(
            "INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES (1, 1, 'ADM')")) &&
        inserirEmLotes(
            c,
            QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, "
                           "ID_DEP, TITULO_LOTEMAP, ORDEM) VALUES "),
            Areas, [](int i) { return QStringLiteral("(%1, 1, 1, 1, 'Área %1', %1)").arg(i + 1); }) &&
        // 10 subgroups and 40 items per pillar
        inserirEmLotes(
            c,
            QStringLiteral("INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                           "DESC_SUBGRUPO5W2H) VALUES "),
            50,
            [&](int i) {
                // Ten subgroups per pillar: for example, i = 23 gives subgroup 24 under pilares[2]
                // = 4.
                return QStringLiteral("(%1, 1, %2, 'Subgrupo %1')").arg(i + 1).arg(pilares[i / 10]);
            }) &&
        inserirEmLotes(c,
                       QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                                      "ID_SUBGRUPO5W2H, DESC_ITEM5W2H, ORDEM) VALUES "),
                       200,
                       [&](int i) {
                           // Item i belongs to pillar i/40 and to subgroup (i/40)·10 + i%10 + 1,
                           // so a pillar's 40 items cycle through its 10 subgroups. For example, i
                           // = 57 gives pillar pilares[1] = 2, subgroup 18, description 'Item 7'
                           // and ORDEM 58.
                           return QStringLiteral("(%1, 1, %2, %3, 'Item %4', %1)")
                               .arg(i + 1)
                               .arg(pilares[i / 40])
                               .arg((i / 40) * 10 + i % 10 + 1)
                               .arg(i % 25);
                       }) &&
        inserirEmLotes(c,
                       QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, "
                                      "ID_CONTROLADOR, ID_AGENTE, TITULO_PROCESSO, RESP_PROCESSO, ORDEM, "
                                      "DTAVAL_PROCESSO) VALUES "),
                       Atividades,
                       [](int i) {
                           // Activity i goes to area i%20 + 1 and agent i%4, with an evaluation
                           // month of i%9 + 1. The month stays a single digit, which the literal
                           // '2024-0%4' relies on to form a valid date.
                           return QStringLiteral(
                                      "(%1, 1, %2, 1, %3, 'Atividade %1', 'Resp', %1, '2024-0%4-15')")
                               .arg(i + 1)
                               .arg(i % Areas + 1)
                               .arg(i % 4)
                               .arg(i % 9 + 1);
                       }) &&
        inserirEmLotes(
            c,
            QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                           "ID_SUBGRUPO5W2H, ID_ITEM5W2H, CHK_MD) VALUES "),
            Atividades * MapeamentosPorAtividade,
            [&](int i) {
                // The mapping rows cycle through all 200 items, and pillar and subgroup are
                // computed exactly as in the item table, so each row agrees with its item5w2h row.
                // For example, i = 1234 gives activity 25, item 35, pillar pilares[0] = 1,
                // subgroup 5 and CHK_MD 0; CHK_MD is 1 only when i%7 == 0.
                const int item = i % 200;
                return QStringLiteral("(1, %1, %2, %3, %4, %5)")
                    .arg(i / MapeamentosPorAtividade + 1)
                    .arg(pilares[item / 40])
                    .arg((item / 40) * 10 + item % 10 + 1)
                    .arg(item + 1)
                    .arg(i % 7 == 0 ? 1 : 0);
            }) &&
        inserirEmLotes(c,
                       QStringLiteral("INSERT INTO planoacaoinventario (ID_LICENCIADO, ID_PROCESSO, "
                                      "TITULO_PLANOINV, STATUS_PLANOINV, DTALIM_PLANOINV) VALUES "),
                       Atividades * 2,
                       [](int i) {
                           // Each activity gets two plans, since row i belongs to activity i/2 +
                           // 1. The status cycles through the three values, and the due day is
                           // i%28 + 1, padded to two digits.
                           static const char *s[] = {"A FAZER", "FAZENDO", "CONCLUIDO"};
                           return QStringLiteral("(1, %1, 'Ação', '%2', '2024-06-%3')")
                               .arg(i / 2 + 1)
                               .arg(QString::fromLatin1(s[i % 3]))
                               .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
                       }) &&
        inserirEmLotes(c,
                       QStringLiteral("INSERT INTO riscoprivacidade (ID_RP, ID_LICENCIADO, DESC_RP) VALUES "),
                       30, [](int i) { return QStringLiteral("(%1, 1, 'Risco %1')").arg(i + 1); }) &&
        inserirEmLotes(
            c,
            QStringLiteral("INSERT INTO rpprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_RP, "
                           "PROB_RPPROCESSO, IMPAC_RPPROCESSO, RISCO_RPPROCESSO) VALUES "),
            Atividades * 2,
            [&](int i) {
                // Each activity gets two risks. The area (i/2)%Areas + 1 matches the area that
                // activity i/2 + 1 got in loteprocesso. For example, i = 7 gives activity 4, area
                // 4, risk 8, probability 3, impact 2 and level niveis[2].
                return QStringLiteral("(%1, %2, 1, %3, %4, %5, '%6')")
                    .arg(i / 2 + 1)
                    .arg((i / 2) % Areas + 1)
                    .arg(i % 30 + 1)
                    .arg(i % 5 + 1)
                    .arg((i / 5) % 5 + 1)
                    .arg(niveis.at(i % 5));
            }) &&
        inserirEmLotes(c, QStringLiteral("INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES "),
                       10, [](int i) { return QStringLiteral("(%1, 1, 'Base legal %1')").arg(i + 1); }) &&
        inserirEmLotes(
            c, QStringLiteral("INSERT INTO principiostratamento (ID_PT, ID_LICENCIADO, DESC_PT) VALUES "), 10,
            [](int i) { return QStringLiteral("(%1, 1, 'Princípio %1')").arg(i + 1); }) &&
        inserirEmLotes(c,
                       QStringLiteral("INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT) VALUES "),
                       9, [](int i) { return QStringLiteral("(%1, 1, 'Direito %1')").arg(i + 1); });
    // These four link tables share their first three columns. The loop inserts one row per
    // activity into each and picks the tail of the row from the table's name.
    for (const QString &t :
         {QStringLiteral("blprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_BL)"),
          QStringLiteral("ptprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_PT, OK_PTPROCESSO)"),
          QStringLiteral("dtprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_DT, OK_DTPROCESSO)"),
          QStringLiteral("terprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ORG_TERPROCESSO, "
                         "LGPD_TERPROCESSO)")}) {
        // These flags are fixed for each table before the batch runs; the generator captures them
        // by reference and reads them for every row.
        const bool bl = t.startsWith(QStringLiteral("bl"));
        const bool ter = t.startsWith(QStringLiteral("ter"));
        ok = ok &&
             inserirEmLotes(
                 c, QStringLiteral("INSERT INTO ") + t + QStringLiteral(" VALUES "), Atividades, [&](int i) {
                     // The activity id and area here match the ones loteprocesso gave activity i +
                     // 1.
                     const QString base = QStringLiteral("(%1, %2, 1, ").arg(i + 1).arg(i % Areas + 1);
                     if (bl)
                         return base + QString::number(i % 10 + 1) + u')';
                     if (ter)
                         return base + QStringLiteral("'Terceiro %1', %2)").arg(i % 50).arg(i % 2);
                     // The principle and right tables get id i%9 + 1, and their flag is 0 on every
                     // third activity.
                     return base + QStringLiteral("%1, %2)").arg(i % 9 + 1).arg(i % 3 == 0 ? 0 : 1);
                 });
    }
    // A failed seed ends the bench before any window is built.
    if (!ok)
        return 1;

    // the window as the program opens it on controller 1, functional area 1
    Servicos::definirConexoes(&c, nullptr);
    // The controller id, the connection and the functional area are all set before the window is
    // created, in the same order the program uses.
    nID_Controlador = 1;
    InventarioAtual::instancia().setConnection(&c);
    // If functional area 1 cannot be set, no dashboard is timed.
    if (!InventarioAtual::instancia().definirAreaFuncional(1)) {
        std::fprintf(stderr, "bench_dashboard: functional area 1 not taken\n");
        return 1;
    }
    auto *janela = new TfrmDashBoardAreaNegocio;
    janela->resize(1366, 768);
    janela->show();
    // Events are processed here so that the first show and layout finish before any timing starts.
    QApplication::processEvents();
    // The card stack is looked up by object name; without it, nothing can be grabbed.
    auto *cartoes = janela->findChild<QStackedWidget *>(QStringLiteral("crdVisao"));
    if (!cartoes)
        return 1;

    // Every server read in the loop uses this one context.
    const ContextoDashboard ctx{1, 1};
    std::printf("%-6s %7s %14s %15s\n", "card", "charts", "reads (median)", "drawn (median)");
    // There are seven cards, numbered 0 to 6.
    for (int cartao = 0; cartao < 7; ++cartao) {
        std::vector<double> leituras, desenhos;
        // Round 0 runs exactly like the others, but its times are not kept.
        for (int rodada = 0; rodada <= Rounds; ++rodada) {
            QElapsedTimer t;
            t.start();
            // The reads are timed on their own. Any chart that fails or comes back with no
            // categories aborts the bench, so an empty chart is never timed as if it were fast.
            for (GraficoDashboard g : GraficosDoCartao(cartao)) {
                const GraficoLido lido = LerGraficoDashboard(c, g, ctx);
                if (!lido.ok || lido.dados.categorias.isEmpty()) {
                    std::fprintf(stderr, "bench_dashboard: chart %d empty: %s\n", int(g),
                                 qPrintable(lido.erro));
                    return 1;
                }
            }
            // This figure covers only the server reads of the card's charts.
            const double leitura = t.nsecsElapsed() / 1e6;
            // from another card, as a user comes to it
            janela->escolherOpcao((cartao + 1) % 7);
            QApplication::processEvents();
            t.restart();
            // The drawn time covers the click together with the grab, and the grab paints every
            // chart on the current card.
            janela->opcoes.at(cartao)->click();
            const QPixmap desenho = cartoes->currentWidget()->grab();
            const double desenhado = t.nsecsElapsed() / 1e6;
            // A round counts only if the clicked card is the current one and the grab produced a
            // pixmap.
            if (janela->cartaoAtual() != cartao || desenho.isNull()) {
                std::fprintf(stderr, "bench_dashboard: card %d not shown\n", cartao);
                return 1;
            }
            if (rodada > 0) { // the first round warms the server up
                leituras.push_back(leitura);
                desenhos.push_back(desenhado);
            }
        }
        // The chart count is cast to qlonglong to match %lld.
        std::printf("%-6d %7lld %14.1f %15.1f\n", cartao, qlonglong(GraficosDoCartao(cartao).size()),
                    mediana(leituras), mediana(desenhos));
        const QByteArray oque =
            QStringLiteral("business-area dashboard, card %1 opened and drawn (%2 charts)")
                .arg(cartao)
                .arg(GraficosDoCartao(cartao).size())
                .toUtf8();
        // Only the drawn median is held to the 500 ms target; the reads median is printed but not
        // checked.
        relatar(oque.constData(), mediana(desenhos), "ms", Alvo::ate(500));
    }
    delete janela;
    return 0;
}
