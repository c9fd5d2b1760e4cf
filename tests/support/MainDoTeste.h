#pragma once
// Forced into a test file that a shared test program compiles on its own
// (tests/CMakeLists.txt), after the precompiled header: the file's main
// (QTEST_MAIN and the like) becomes the function, named by
// PRIVANTO_TESTE_MAIN, that the program's main calls for its class. A macro
// named main defined before the precompiled header would leave it unused.
#define main PRIVANTO_TESTE_MAIN
