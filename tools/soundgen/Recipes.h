#pragma once
// The named recipes the writer turns into files.
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct Recipe {
    std::string name;                 // the clip name, and the file name without ".ogg"
    std::function<Buf(Rng&)> make;
    bool music = false;               // a loop: kept whole, quieter, seam left alone
};

std::vector<Recipe> effectRecipes();
std::vector<Recipe> musicRecipes();

} // namespace synth
