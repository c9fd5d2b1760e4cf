#pragma once
// A test program holds the test classes that link the same libraries, each
// with its own main (QTEST_MAIN and the like) renamed after its file. It runs
// the one class its first argument names, with the arguments after it, so a
// run is what that class's own program was:
//   privanto_testes_<libraries> tst_login [QtTest arguments...]
// A class that starts its program again with its own arguments runs again:
// the environment (PRIVANTO_TESTE) keeps its name.

#include <cstddef>
#include <iterator>

struct TesteDoLote
{
    const char *nome;
    int (*executar)(int argc, char **argv);
};

int executarTesteDoLote(int argc, char **argv, const TesteDoLote *testes, std::size_t quantos);
