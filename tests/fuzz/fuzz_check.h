// A broken property ends the run with the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

// Prints the condition's source text with its file and line, then aborts, which the fuzzer reports
// as a crash. Unlike assert, it stays active under NDEBUG, so calls the test needs may stand
// inside the condition.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
