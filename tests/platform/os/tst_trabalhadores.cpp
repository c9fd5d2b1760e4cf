// The program's worker threads: a task's result or error comes back, the
// limit and the order hold, and the end of the program waits until every
// worker thread has ended whole, its thread-local clean-up included.
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QTest>
#include <QThread>

#include "Trabalhadores.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

// A stand-in for a library with state per thread, as the TLS library has: a
// thread that used it frees that state in its thread-local clean-up, after
// its last task, and the library's exit handler frees what that clean-up
// reads. Here the clean-up is slow and the exit handler checks that no
// thread is still in it.
std::atomic<int> g_emLimpeza{0}; // threads whose state is not freed yet
std::atomic<bool> g_ultimaTarefa{false};
pthread_key_t g_chave;

void limparThread(void *)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    --g_emLimpeza;
}

void usarBiblioteca()
{
    if (!pthread_getspecific(g_chave)) {
        ++g_emLimpeza;
        pthread_setspecific(g_chave, &g_chave);
    }
}

void aoSair()
{
    if (g_emLimpeza.load() != 0 || !g_ultimaTarefa.load()) {
        std::fprintf(stderr,
                     "FAIL!  : the exit handlers ran while %d worker thread(s) were still in their "
                     "clean-up%s\n",
                     g_emLimpeza.load(), g_ultimaTarefa.load() ? "" : "; the last task never ran");
        std::fflush(stderr);
        _exit(1);
    }
}

} // namespace

class TestTrabalhadores : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(pthread_key_create(&g_chave, limparThread), 0);
        // The shared workers exist before the library's exit handler is
        // registered, as in the program (the TLS library starts inside the
        // first download): the handler runs before their static destructor.
        Trabalhadores::geral();
        QCOMPARE(std::atexit(aoSair), 0);
    }

    void resultAndErrorComeBackOnTheWindowThread()
    {
        QFutureWatcher<int> vigia;
        QThread *avisadoEm = nullptr;
        connect(&vigia, &QFutureWatcherBase::finished, this,
                [&avisadoEm] { avisadoEm = QThread::currentThread(); });
        const QThread *rodouEm = nullptr;
        vigia.setFuture(Trabalhadores::geral().executar([&rodouEm] {
            rodouEm = QThread::currentThread();
            return 42;
        }));
        QTRY_VERIFY(avisadoEm);
        QCOMPARE(avisadoEm, QThread::currentThread());
        QVERIFY(rodouEm && rodouEm != QThread::currentThread());
        QCOMPARE(vigia.result(), 42);

        QFuture<QString> falha =
            Trabalhadores::geral().executar([]() -> QString { throw std::runtime_error("sem rede"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, falha.waitForFinished());
        QVERIFY(falha.isFinished());
    }

    // At most the limit at once; one thread takes the tasks in the order
    // queued. The end runs what is still queued and joins every thread whole;
    // a task queued later starts a thread again.
    void limitOrderAndEnd()
    {
        Trabalhadores dois(2);
        std::atomic<int> juntas{0};
        std::atomic<int> maximo{0};
        QList<QFuture<void>> tarefas;
        for (int i = 0; i < 6; ++i)
            tarefas << dois.executar([&] {
                const int agora = ++juntas;
                int visto = maximo.load();
                while (agora > visto && !maximo.compare_exchange_weak(visto, agora)) {
                }
                usarBiblioteca();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                --juntas;
            });
        QCOMPARE(dois.threads(), 2);
        dois.encerrar();
        for (const QFuture<void> &t : tarefas)
            QVERIFY(t.isFinished() && !t.isCanceled());
        QVERIFY(maximo.load() <= 2);
        QCOMPARE(dois.threads(), 0);
        QCOMPARE(g_emLimpeza.load(), 0); // joined after the thread's own clean-up

        QFuture<int> depois = dois.executar([] { return 7; });
        QCOMPARE(depois.result(), 7);

        Trabalhadores fila(1);
        QList<int> ordem;
        for (int i = 0; i < 5; ++i)
            fila.executar([&ordem, i] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ordem << i;
            });
        fila.encerrar();
        QCOMPARE(ordem, (QList<int>{0, 1, 2, 3, 4}));
    }

    // Last: the program ends while a task is still running on the shared
    // workers, as when the updater's download or a mail is under way when the
    // window closes. The application object's end waits for it and joins
    // the thread before main returns and the exit handlers run (aoSair).
    void theEndOfTheProgramJoinsTheWorkers()
    {
        [[maybe_unused]] const QFuture<void> emCurso = Trabalhadores::geral().executar([] {
            usarBiblioteca();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            g_ultimaTarefa = true;
        });
    }
};

QTEST_GUILESS_MAIN(TestTrabalhadores)
#include "tst_trabalhadores.moc"
