#pragma once
// The one way a fuzzer reports a broken promise of a parser: a message on
// standard error and abort(), which libFuzzer records as a crash together with
// the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

}  // namespace fuzz
