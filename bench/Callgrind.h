#pragma once
// Counts instructions of one region under
//   valgrind --tool=callgrind --collect-atstart=no ./build/krbench ...
// (steady figures on a loaded machine); does nothing elsewhere.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KR_COUNT_BEGIN() CALLGRIND_TOGGLE_COLLECT
#define KR_COUNT_END() CALLGRIND_TOGGLE_COLLECT
#else
#define KR_COUNT_BEGIN() ((void)0)
#define KR_COUNT_END() ((void)0)
#endif
