#pragma once
// The program's worker threads. Whatever runs off the window thread (the
// downloads, mail, the assistant, the request portal's mailbox) runs on a
// Trabalhadores, whose threads are joined before the program ends.
//
// Joined, not merely waited for: a thread whose task is over still runs the
// thread-local clean-up of the libraries it used (the TLS library frees its
// per-thread state there), and the program's exit handlers free what that
// clean-up reads. A pooled QThread reports itself finished before that
// clean-up; a joined thread has ended whole.
//
// Every Trabalhadores joins its threads when the application object ends
// (before its destructor returns to main), and again when it is destroyed,
// so no program has to remember it. Tasks queued and not started by then
// still run: a mail already handed over still goes out. A task that can be
// abandoned is given a cancel flag by its owner, who sets it when it goes.

#include <QFuture>
#include <QPromise>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

class Trabalhadores
{
public:
    // At most `maximo` threads at once, started as tasks arrive and kept
    // until the end; the tasks start in the order they were queued.
    explicit Trabalhadores(int maximo);
    ~Trabalhadores();
    Trabalhadores(const Trabalhadores &) = delete;
    Trabalhadores &operator=(const Trabalhadores &) = delete;

    // The program's shared workers, as many as the processors.
    static Trabalhadores &geral();

    // Runs the task on a worker thread; the future carries its result (or
    // the exception it threw).
    template <typename F> auto executar(F &&tarefa) -> QFuture<std::invoke_result_t<std::decay_t<F> &>>
    {
        using R = std::invoke_result_t<std::decay_t<F> &>;
        auto promessa = std::make_shared<QPromise<R>>();
        QFuture<R> futuro = promessa->future();
        promessa->start();
        enfileirar([promessa, corpo = std::make_shared<std::decay_t<F>>(std::forward<F>(tarefa))] {
            try {
                if constexpr (std::is_void_v<R>)
                    (*corpo)();
                else
                    promessa->addResult((*corpo)());
            } catch (...) {
                promessa->setException(std::current_exception());
            }
            promessa->finish();
        });
        return futuro;
    }

    // Waits for every task queued and joins the threads. Tasks queued later
    // start threads again.
    void encerrar();

    // Every Trabalhadores of the program, as the application object's end
    // does it.
    static void encerrarTodos();

    // Threads started and not yet joined.
    int threads() const;

private:
    void enfileirar(std::function<void()> tarefa);
    void trabalhar();

    const int m_maximo;
    mutable std::mutex m_mutex;
    std::condition_variable m_temTarefa;
    std::deque<std::function<void()>> m_fila;
    std::vector<std::thread> m_threads;
    int m_ociosas = 0;
    bool m_parar = false;
    // Only one caller joins at a time (the end of the application and a
    // destructor may meet).
    std::mutex m_encerrando;
};
