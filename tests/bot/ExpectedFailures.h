#pragma once
// The jobs of the shipped level table that the bot cannot win yet, each with
// the dish that blocks it (a dish no kitchen can serve yet).
//
// This table may only shrink. A change that makes a dish servable removes the
// jobs it makes winnable (the career test fails while a listed job is won);
// no change adds a job to it.
#include <vector>

#include "tests/bot/Career.h"

namespace bot {

inline const std::vector<ExpectedFailure>& expectedFailures() {
    static const std::vector<ExpectedFailure> table = {};
    return table;
}

} // namespace bot
