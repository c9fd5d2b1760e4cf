#include "LoteTestes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *const kVariavel = "PRIVANTO_TESTE";

const TesteDoLote *achar(const char *nome, const TesteDoLote *testes, std::size_t quantos)
{
    for (std::size_t i = 0; nome && i < quantos; ++i)
        if (std::strcmp(nome, testes[i].nome) == 0)
            return &testes[i];
    return nullptr;
}

} // namespace

int executarTesteDoLote(int argc, char **argv, const TesteDoLote *testes, std::size_t quantos)
{
    // The class named first; or, in a program that started itself again with
    // the class's own arguments (to take a changed environment), the class it
    // was running, which the environment keeps.
    const char *pedido = argc > 1 ? argv[1] : nullptr;
    const TesteDoLote *teste = achar(pedido, testes, quantos);
    char **resto = argv + 2;
    if (teste) {
        ::setenv(kVariavel, teste->nome, 1);
    } else if ((teste = achar(std::getenv(kVariavel), testes, quantos))) {
        resto = argv + 1;
    } else {
        std::fprintf(stderr, "usage: %s <test> [QtTest arguments...]\nthe tests of this program:\n", argv[0]);
        for (std::size_t i = 0; i < quantos; ++i)
            std::fprintf(stderr, "  %s\n", testes[i].nome);
        return 2;
    }
    // The class sees itself run as its own program: argv[0] ends with its
    // name (the application's name, and what it keeps apart, come from
    // there) and its arguments follow.
    std::string programa = argv[0];
    const std::size_t barra = programa.rfind('/');
    programa = (barra == std::string::npos ? std::string() : programa.substr(0, barra + 1)) + teste->nome;
    std::vector<char *> args{programa.data()};
    args.insert(args.end(), resto, argv + argc);
    args.push_back(nullptr);
    return teste->executar(int(args.size()) - 1, args.data());
}
