#pragma once
// A fresh central and organisation database for one benchmark, provisioned as
// the program provisions them and dropped when the benchmark ends (kept when
// PRIVANTO_BENCH_KEEP is set, as scripts/bench --keep sets it, and their names
// printed), and the shared start of a benchmark on them (InicioBench).

#include "BenchServidor.h"
#include "Provisionamento.h"

class BancoBench
{
public:
    explicit BancoBench(const QString &prefixo, const QString &senhaAdmin = QStringLiteral("bench"))
        : m_servidor(prefixo + QStringLiteral("-servidor")), m_organizacao(prefixo + QStringLiteral("-org"))
    {
        m_pedido.bancoCentral = prefixo + QStringLiteral("_c");
        m_pedido.bancoOrganizacao = prefixo + QStringLiteral("_o");
        m_pedido.senhaAdmin = senhaAdmin;
    }
    ~BancoBench()
    {
        m_organizacao.close();
        if (!manter())
            descartar();
        else if (m_servidor.isOpen())
            std::printf("bench: kept databases %s (organisation) and %s (central)\n",
                        qPrintable(m_pedido.bancoOrganizacao), qPrintable(m_pedido.bancoCentral));
    }
    // Whether the databases outlive the benchmark.
    static bool manter() { return !qEnvironmentVariableIsEmpty("PRIVANTO_BENCH_KEEP"); }
    BancoBench(const BancoBench &) = delete;
    BancoBench &operator=(const BancoBench &) = delete;

    // Provisions both databases and opens the organisation connection with the
    // program's SQL mode; false with the reason printed.
    bool abrir()
    {
        ConnectionParams p = benchServidor();
        if (!m_servidor.open(p))
            return falha(m_servidor.lastError());
        descartar();
        const ResultadoProvisao r = Provisionar(m_servidor, m_pedido);
        if (!r.ok)
            return falha(r.erro);
        p.database = m_pedido.bancoOrganizacao;
        m_organizacao.setAfterConnect({QStringLiteral(
            "SET SESSION sql_mode = 'ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,"
            "NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'")});
        if (!m_organizacao.open(p))
            return falha(m_organizacao.lastError());
        return true;
    }

    Connection &servidor() { return m_servidor; }
    Connection &organizacao() { return m_organizacao; }
    const PedidoProvisao &pedido() const { return m_pedido; }

private:
    void descartar()
    {
        if (!m_servidor.isOpen())
            return;
        for (const QString &b : {m_pedido.bancoCentral, m_pedido.bancoOrganizacao})
            m_servidor.execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(b));
    }
    bool falha(const QString &erro)
    {
        std::fprintf(stderr, "bench: %s\n", qPrintable(erro));
        return false;
    }

    Connection m_servidor;
    Connection m_organizacao;
    PedidoProvisao m_pedido;
};

// The start of a benchmark on the organisation database: the application
// (offscreen unless told otherwise), then both databases provisioned and the
// organisation connection open. The databases go before the application does.
//
//   int main(int argc, char **argv)
//   {
//       InicioBench<QApplication> bench(argc, argv, QStringLiteral("bench_cadeia"));
//       if (!bench.abrir())
//           return 1;
//       Connection &c = bench.organizacao();
template <class App> class InicioBench
{
public:
    InicioBench(int &argc, char **argv, const QString &prefixo,
                const QString &senhaAdmin = QStringLiteral("bench"))
        : m_app(argc, argv), m_banco(prefixo, senhaAdmin)
    {
    }
    bool abrir() { return m_banco.abrir(); }
    Connection &organizacao() { return m_banco.organizacao(); }
    Connection &servidor() { return m_banco.servidor(); }
    const PedidoProvisao &pedido() const { return m_banco.pedido(); }

private:
    AplicacaoBench<App> m_app;
    BancoBench m_banco;
};

// A text of exactly tamanho characters made of ordinary words, so that a
// listing wraps as real text does.
inline QString TextoRepetido(int tamanho,
                             const QString &palavras = QStringLiteral("controle de privacidade avaliado "))
{
    QString t;
    while (t.size() < tamanho)
        t += palavras;
    return t.left(tamanho);
}
