// The request flow on large inputs: the request dashboard of a controller with
// 10,000 requests over five years (each card shown and drawn; medians of 5
// rounds after a warm-up), and one poll of the portal mailbox reader over
// 1,000 unseen portal requests written straight into the test mailbox's
// Maildir, timed to its result on screen while a 10 ms timer measures the
// longest stall of the user-interface thread. Asserts nothing (targets: a
// card under 0.5 s; the poll under 30 s with no stall over 100 ms). The poll
// needs the IMAPS peer of scripts/test-services.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "ControladorAtual.h"
#include "ImapClient.h"
#include "Resultado.h"
#include "RotasEmail.h"
#include "Sigilo.h"
#include "SolicitacoesBench.h"
#include "uDashBoardDSAR.h"
#include "uFuncoes.h"
#include "uRecebePortalTitular.h"

namespace {

// Seeds one controller with Solicitacoes requests, then times its request dashboard and a single
// poll of the portal mailbox. main opens the database and povoar fills solicitacaotitular in
// batches; main then passes Hoje to ProgramaSolicitacoesBench. painel times the dashboard window
// and each of its five card buttons. leituraPortal stores the IMAPS account on controller 1, drops
// Mensagens messages into the Maildir, then times BaixarDSAR until leituraTerminada fires. The
// poll is skipped with a printed notice when PRIVANTO_TEST_IMAP_MAILDIR is unset or the Maildir
// cannot be written, and main returns 0 whatever the timings once seeding succeeds.
constexpr int Solicitacoes = 10000;
constexpr int Mensagens = 1000;
constexpr int Rounds = 5;
// Fixed, so every run builds the same request dates and the same late and closed split relative to
// the programme date.
const QDate Hoje(2025, 12, 15);
// Exported as PRIVANTO_SEAL_KEY and also used to seal the stored IMAP password, so both uses get
// the same key.
const QByteArray Chave = QByteArrayLiteral("chave do bench de solicitacoes");

// Takes the vector by value, so sorting leaves the caller's list untouched. For 5 rounds it
// returns index 2, the true median; an empty list gives 0.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool povoar(Connection &c)
{
    bool ok = BaseSolicitacoesBench(c);
    // five years back from today, every status; the closed ones answered in up to 29 days
    ok = ok &&
         inserirEmLotes(
             c,
             QStringLiteral("INSERT INTO solicitacaotitular (ID_CONTROLADOR, ID_LICENCIADO, "
                            "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, DTAENC_SOLICITACAO, ID_DT, ID_TITULAR, "
                            "STATUS_SOLICITACAO, RESULT_SOLICITACAO) VALUES "),
             Solicitacoes, [](int i) {
                 // i % 1826 spreads request dates back from Hoje and wraps, so i = 1826 lands on
                 // Hoje again. Each deadline is 15 days after the request.
                 const QDate pedido = Hoje.addDays(-(i % 1826));
                 const int status = i % 5 + 1;
                 // Statuses cycle 1..5, and only 3 and 5 get a closing date i % 30 days after the
                 // request. i = 4 (status 5) closes on day 4, inside its deadline; i = 29 (status
                 // 5) closes on day 29, past it.
                 const bool fechado = status == 3 || status == 5;
                 // The result column is 1 for status 3, alternates 0 and 1 by parity for status 5,
                 // and is NULL for the other statuses.
                 return QStringLiteral("(1, 1, '%1', '%2', %3, %4, %5, %6, %7)")
                     .arg(pedido.toString(Qt::ISODate), pedido.addDays(15).toString(Qt::ISODate),
                          fechado ? QStringLiteral("'%1'").arg(pedido.addDays(i % 30).toString(Qt::ISODate))
                                  : QStringLiteral("NULL"))
                     .arg(i % 9 + 1)
                     .arg(i % 20 + 1)
                     .arg(status)
                     .arg(status == 3   ? QStringLiteral("1")
                          : status == 5 ? QString::number(i % 2)
                                        : QStringLiteral("NULL"));
             });
    // ANALYZE refreshes the table statistics after the bulk insert, so the dashboard queries are
    // planned on the real row count.
    return ok && c.execRaw(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1")) &&
           c.execRaw(QStringLiteral("ANALYZE TABLE solicitacaotitular"));
}

// Runs Rounds + 1 rounds and drops round 0 as warm-up. Each round reshows the window, then clicks
// the five card buttons in order, flushing events and repainting so each time includes drawing.
// botoes and nomes are parallel arrays indexed by card.
void painel()
{
    TfrmDashBoardDSAR dash;
    dash.resize(1366, 700);
    const char *botoes[] = {"spbTotais", "spbTitular", "spbTitularMes", "spbSolicitacao",
                            "spbSolicitacaoMes"};
    const char *nomes[] = {"dashboard card 1 (monthly totals and mean)", "dashboard card 2 (category pie)",
                           "dashboard card 3 (one category per month)", "dashboard card 4 (right pie)",
                           "dashboard card 5 (one right per month)"};
    std::vector<double> abrir;
    std::vector<double> cartoes[5];
    for (int r = 0; r <= Rounds; ++r) {
        // Hiding first makes the show() below redo the window's show path in every round; calling
        // show() on a visible widget does nothing.
        dash.hide();
        QElapsedTimer t;
        t.start();
        dash.show();
        QCoreApplication::processEvents();
        dash.repaint();
        if (r > 0)
            abrir.push_back(t.nsecsElapsed() / 1e6);
        for (int c = 0; c < 5; ++c) {
            auto *b = dash.findChild<QPushButton *>(QString::fromLatin1(botoes[c]));
            t.restart();
            b->click();
            QCoreApplication::processEvents();
            dash.repaint();
            if (r > 0)
                cartoes[c].push_back(t.nsecsElapsed() / 1e6);
        }
    }
    relatar("dashboard shown (card 1, 10,000 requests)", mediana(abrir), "ms", Alvo::ate(500));
    // Card c's median is taken over the Rounds samples gathered for that card alone.
    for (int c = 0; c < 5; ++c)
        relatar(nomes[c], mediana(cartoes[c]), "ms", Alvo::ate(500));
}

QByteArray mensagemPortal(int i)
{
    QByteArray corpo =
        QStringLiteral("SOLICITAÇÃO PELO PORTAL\r\nNome: Titular %1\r\nEMAIL:titular%1@exemplo.test\r\n"
                       "CPF..:000\r\nFONE.:1\r\nDIREI:ACESSO\r\nCATEG:CLIENTE\r\nOBS..:-\r\n"
                       "CODIG:C%1\r\nPROTO:2025%1\r\n")
            .arg(i)
            .toUtf8();
    QByteArray m = "From: Portal <portal@exemplo.test>\r\nSubject: Pedido " + QByteArray::number(i) +
                   "\r\nDate: Mon, 15 Dec 2025 09:15:00 -0300\r\nMIME-Version: 1.0\r\n";
    if (i % 10) // one in ten carries a document
        return m + "Content-Type: text/plain; charset=utf-8\r\n\r\n" + corpo;
    // Reached when i % 10 == 0. Builds a multipart body with boundary B; the attachment is 4,096
    // 'A' bytes in base64, one unbroken line of 5,464 characters.
    return m +
           "Content-Type: multipart/mixed; boundary=\"B\"\r\n\r\n--B\r\nContent-Type: text/plain; "
           "charset=utf-8\r\n\r\n" +
           corpo +
           "\r\n--B\r\nContent-Type: application/pdf; name=\"documento.pdf\"\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n" +
           QByteArray(4096, 'A').toBase64() + "\r\n--B--\r\n";
}

// Writes the messages into the Maildir's new/ (unseen), owned as the mailbox is.
bool escreverMaildir(const QString &maildir)
{
    // The Maildir's owner is read first; if stat fails, nothing is written and the poll is
    // skipped.
    struct stat dono = {};
    if (::stat(QFile::encodeName(maildir).constData(), &dono) != 0)
        return false;
    const QString novas = maildir + QStringLiteral("/new/");
    for (int i = 0; i < Mensagens; ++i) {
        // Each name carries i, so all Mensagens files are distinct. Placing them under new/ marks
        // them unseen.
        const QString nome = novas + QStringLiteral("%1.bench%2.privanto").arg(1765000000 + i).arg(i);
        QFile f(nome);
        if (!f.open(QIODevice::WriteOnly) || f.write(mensagemPortal(i)) < 0)
            return false;
        f.close();
        // Only when running as root are the files handed to the Maildir's uid and gid. Otherwise
        // they keep the current user as owner.
        if (::geteuid() == 0 && ::chown(QFile::encodeName(nome).constData(), dono.st_uid, dono.st_gid) != 0)
            return false;
    }
    return true;
}

void leituraPortal(Connection &c)
{
    const QString maildir = qEnvironmentVariable("PRIVANTO_TEST_IMAP_MAILDIR");
    if (maildir.isEmpty()) {
        std::printf("[skip] portal poll: no IMAPS peer (run through scripts/test-services)\n");
        return;
    }
    // Both variables are set before the controller is read or any client is built.
    qputenv("PRIVANTO_SEAL_KEY", Chave);
    qputenv("PRIVANTO_CA_FILE", qgetenv("PRIVANTO_TEST_CA_FILE"));
    // Stores the peer's host, port, user and sealed password on controller 1. ler(1) then reloads
    // that controller after the update.
    c.exec(QStringLiteral("UPDATE controlador SET POP_HOSTDSAR = :H, POP_PORTADSAR = :P, USERDSAR = :U, "
                          "PSWDSAR = :S WHERE ID_CONTROLADOR = 1"),
           {{QStringLiteral("H"), qEnvironmentVariable("PRIVANTO_TEST_IMAP_HOST")},
            {QStringLiteral("P"), qEnvironmentVariable("PRIVANTO_TEST_IMAP_PORT").toInt()},
            {QStringLiteral("U"), qEnvironmentVariable("PRIVANTO_TEST_IMAP_USER")},
            {QStringLiteral("S"), Sigilo::seal(qEnvironmentVariable("PRIVANTO_TEST_IMAP_PASSWORD"), Chave)}});
    ControladorAtual::instancia().ler(1);
    {
        // the first login makes the Maildir
        ImapClient cliente(ContaCaixaTitularEntrada(), ConfigEmail());
        QList<quint32> uids;
        // If the first listing fails, the poll is abandoned without a message.
        if (!cliente.listUids(&uids).ok())
            return;
    }
    if (!escreverMaildir(maildir)) {
        std::printf("[skip] portal poll: the Maildir could not be written\n");
        return;
    }
    QTemporaryDir dados;
    // Each run gets a fresh, empty data directory, set before the window is built.
    qputenv("PRIVANTO_DATA_DIR", dados.path().toUtf8());
    TfrmRecebePortalTitular janela;
    janela.Abrir();
    QSignalSpy fim(&janela, &TfrmRecebePortalTitular::leituraTerminada);
    // If Abrir already started a read, waits up to 30 s for it to finish, so the timed poll starts
    // from idle.
    if (janela.lendo() && !fim.wait(30000))
        return;
    QElapsedTimer relogio;
    qint64 ultimo = 0, maiorPausa = 0;
    QTimer batida;
    batida.setInterval(10);
    // Each 10 ms tick records the gap since the previous tick. With ticks at 100 ms and 250 ms,
    // maiorPausa becomes 150 ms.
    QObject::connect(&batida, &QTimer::timeout, [&] {
        maiorPausa = std::max(maiorPausa, relogio.elapsed() - ultimo);
        ultimo = relogio.elapsed();
    });
    relogio.start();
    batida.start();
    janela.BaixarDSAR();
    // Drops the signals recorded earlier, so the count after the wait reflects this poll alone.
    fim.clear();
    // The limit of 120 s is four times the 30 s target, so a slow poll is still measured and
    // reported.
    const bool terminou = fim.wait(120000);
    const double segundos = relogio.nsecsElapsed() / 1e9;
    batida.stop();
    QCoreApplication::processEvents();
    // The gap from the last tick to the end is counted too, so a stall at the very end is not
    // missed.
    maiorPausa = std::max(maiorPausa, relogio.elapsed() - ultimo);
    // Success needs both the finished signal and exactly Mensagens rows in cdsPedido.
    if (!terminou || janela.cdsPedido->rowCount() != Mensagens) {
        std::printf("[error] portal poll listed %d of %d messages\n", janela.cdsPedido->rowCount(),
                    Mensagens);
        return;
    }
    relatar("portal poll of 1,000 unseen messages", segundos, "s", Alvo::ate(30));
    relatar("longest UI-thread stall during the poll", double(maiorPausa), "ms", Alvo::ate(100));
    janela.close();
}

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_solfluxo"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();
    if (!povoar(c))
        return 1;
    ProgramaSolicitacoesBench(c, Hoje);
    painel();
    leituraPortal(c);
    return 0;
}
