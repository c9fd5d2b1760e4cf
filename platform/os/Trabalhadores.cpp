#include "Trabalhadores.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Every Trabalhadores alive. Never destroyed: one that is a static of its own
// leaves it during the static destructors.
struct Registro
{
    std::mutex mutex;
    std::vector<Trabalhadores *> todos;
};

Registro &registro()
{
    static auto *r = new Registro;
    return *r;
}

// The application object's end joins every worker thread, before the
// destructor returns to main and the exit handlers run.
void aoIniciarAplicacao()
{
    qAddPostRoutine(&Trabalhadores::encerrarTodos);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(aoIniciarAplicacao)

Trabalhadores::Trabalhadores(int maximo) : m_maximo(std::max(1, maximo))
{
    Registro &r = registro();
    std::lock_guard l(r.mutex);
    r.todos.push_back(this);
}

Trabalhadores::~Trabalhadores()
{
    {
        Registro &r = registro();
        std::lock_guard l(r.mutex);
        r.todos.erase(std::remove(r.todos.begin(), r.todos.end(), this), r.todos.end());
    }
    encerrar();
}

Trabalhadores &Trabalhadores::geral()
{
    static Trabalhadores geral(int(std::max(2u, std::thread::hardware_concurrency())));
    return geral;
}

void Trabalhadores::encerrarTodos()
{
    Registro &r = registro();
    std::vector<Trabalhadores *> todos;
    {
        std::lock_guard l(r.mutex);
        todos = r.todos;
    }
    // Newest first: a task of an older one may still hand work to a newer one.
    for (auto it = todos.rbegin(); it != todos.rend(); ++it)
        (*it)->encerrar();
}

void Trabalhadores::encerrar()
{
    std::lock_guard um(m_encerrando);
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard l(m_mutex);
            threads.swap(m_threads);
            m_parar = !threads.empty();
            if (!m_parar)
                return;
        }
        // Each thread runs what is queued, then ends; a task queued meanwhile
        // starts a thread of its own, joined on the next turn.
        m_temTarefa.notify_all();
        for (std::thread &t : threads)
            t.join();
    }
}

int Trabalhadores::threads() const
{
    std::lock_guard l(m_mutex);
    return int(m_threads.size());
}

void Trabalhadores::enfileirar(std::function<void()> tarefa)
{
    {
        std::lock_guard l(m_mutex);
        m_fila.push_back(std::move(tarefa));
        if (qsizetype(m_fila.size()) > m_ociosas && int(m_threads.size()) < m_maximo)
            m_threads.emplace_back(&Trabalhadores::trabalhar, this);
    }
    m_temTarefa.notify_one();
}

void Trabalhadores::trabalhar()
{
    for (;;) {
        std::function<void()> tarefa;
        {
            std::unique_lock l(m_mutex);
            ++m_ociosas;
            m_temTarefa.wait(l, [this] { return !m_fila.empty() || m_parar; });
            --m_ociosas;
            if (m_fila.empty())
                return;
            tarefa = std::move(m_fila.front());
            m_fila.pop_front();
        }
        tarefa();
    }
}
