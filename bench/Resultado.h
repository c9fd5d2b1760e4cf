#pragma once
// One measured figure of a benchmark, printed with its target and, where a bare
// equivalent was timed alongside, that figure and the ratio:
//
//   [result] functional-area list | 12.30 ms | target < 100 ms, <= 10x bare | bare 4.10 ms | ratio 3.0 | met
//
// and, where a limit was timed too (a query doing the same work, returning the
// same figures over the same rows), that figure and the ratio after the verdict:
//
//   [result] ... | ratio 3.0 | met | limit 11.00 ms | limit ratio 1.12
//
// scripts/bench gathers these lines of every benchmark into one table.

#include <cstdio>
#include <string>

struct Alvo
{
    enum Sentido
    {
        AteMax,   // the figure must not exceed limite (times)
        NoMinimo, // the figure must reach limite (rates)
    };
    Sentido sentido = AteMax;
    double limite = 0;
    double razaoMax = 0;       // > 0: the figure must also stay within this many times the bare figure
    double razaoLimiteMax = 0; // > 0: the figure must also stay within this many times its limit

    static Alvo ate(double limite, double razaoMax = 0) { return {AteMax, limite, razaoMax, 0}; }
    static Alvo minimo(double limite) { return {NoMinimo, limite, 0, 0}; }
    static Alvo razao(double razaoMax) { return {AteMax, 0, razaoMax, 0}; }
    Alvo eLimite(double razao) const
    {
        Alvo a = *this;
        a.razaoLimiteMax = razao;
        return a;
    }
};

// Prints the line and says whether the target is met. bare < 0: no bare equivalent;
// limite < 0: no limit; valor < 0: the measurement failed (never met).
inline bool relatar(const char *oque, double valor, const char *unidade, const Alvo &alvo, double bare = -1,
                    double limite = -1)
{
    std::string alvoTexto;
    char buf[96];
    bool cumpre = valor >= 0;
    if (alvo.limite > 0) {
        std::snprintf(buf, sizeof buf, "%s %g %s", alvo.sentido == Alvo::AteMax ? "<" : ">=", alvo.limite,
                      unidade);
        alvoTexto = buf;
        cumpre = cumpre && (alvo.sentido == Alvo::AteMax ? valor < alvo.limite : valor >= alvo.limite);
    }
    const double razao = bare > 0 ? valor / bare : -1;
    if (alvo.razaoMax > 0) {
        std::snprintf(buf, sizeof buf, "%s<= %gx bare", alvoTexto.empty() ? "" : ", ", alvo.razaoMax);
        alvoTexto += buf;
        cumpre = cumpre && razao > 0 && razao <= alvo.razaoMax;
    }
    const double razaoLimite = limite > 0 ? valor / limite : -1;
    if (alvo.razaoLimiteMax > 0) {
        std::snprintf(buf, sizeof buf, "%s<= %gx limit", alvoTexto.empty() ? "" : ", ", alvo.razaoLimiteMax);
        alvoTexto += buf;
        cumpre = cumpre && razaoLimite > 0 && razaoLimite <= alvo.razaoLimiteMax;
    }
    std::string bareTexto = "-", razaoTexto = "-";
    if (bare > 0) {
        std::snprintf(buf, sizeof buf, "bare %.2f %s", bare, unidade);
        bareTexto = buf;
        std::snprintf(buf, sizeof buf, "ratio %.2f", razao);
        razaoTexto = buf;
    }
    // a negative figure is a measurement that failed, never a target met
    const char *veredito = valor < 0 ? "FAILED" : cumpre ? "met" : "NOT MET";
    std::string limiteTexto;
    if (limite > 0) {
        std::snprintf(buf, sizeof buf, " | limit %.2f %s | limit ratio %.2f", limite, unidade, razaoLimite);
        limiteTexto = buf;
    }
    std::printf("[result] %s | %.2f %s | target %s | %s | %s | %s%s\n", oque, valor, unidade,
                alvoTexto.empty() ? "-" : alvoTexto.c_str(), bareTexto.c_str(), razaoTexto.c_str(), veredito,
                limiteTexto.c_str());
    std::fflush(stdout);
    return cumpre;
}
