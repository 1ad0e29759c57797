#pragma once
// Counts instructions of the timed regions under
//   valgrind --tool=callgrind --collect-atstart=no ./build/krbench ...
// (steady figures on a loaded machine); bench/count-instructions.sh divides by
// the number of regions counted, printed at exit. Does nothing elsewhere.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#include <cstdio>

namespace krbench {
struct RegionCount {
    long n = 0;
    ~RegionCount() {
        if (RUNNING_ON_VALGRIND) std::fprintf(stderr, "counted regions: %ld\n", n);
    }
};
inline RegionCount& regions() {
    static RegionCount r;
    return r;
}
} // namespace krbench

#define KR_COUNT_BEGIN() do { ++krbench::regions().n; CALLGRIND_TOGGLE_COLLECT; } while (0)
#define KR_COUNT_END() CALLGRIND_TOGGLE_COLLECT
#else
#define KR_COUNT_BEGIN() ((void)0)
#define KR_COUNT_END() ((void)0)
#endif
