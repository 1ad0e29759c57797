#pragma once
// The base of every kitchen object the player taps to take something: raw
// items, makers, add-on, sauce, sweet and bun stores, the cupcake power-up.
// It carries what they all share; each kind owns its whole tap behaviour.
#include <cstdint>
#include <string>

#include "platform/World.h"

class TappingItems : public eng::Behaviour<TappingItems>, public eng::TapHandler {
public:
    int32_t priceOfItem = 0;      // coins this item adds where it is put
    std::string idOfItem;         // scene identifier; nothing reads it
    std::string nameOfItem;       // the ingredient name a plate appends (see ItemNames.h)
    bool isClickable = false;     // taps are ignored while false
    bool byDefaultUnlock = false; // available without its stored unlock key
    eng::Ref<eng::Object> unlockParticles;

    // The toolkit's tap lands here and goes to the kind's own tap handler.
    void onPointerClick() override { onTap(); }
    // Empty in the base: a plain tappable item ignores taps.
    virtual void onTap() {}

    // Shows the object when "UnlockItemWithName_" + its name is stored or it is
    // open by default, else hides it; the first show plays the unlock particles
    // and sound once per player. True when the particles played now.
    bool showByUnlockKey();
    // "UnlockItemWithName_" + its name is stored, or it is open by default.
    bool isUnlockedByKey() const;
    // An upgrade tier from a key's "2" then "1" suffix (missing keys read 0).
    static int32_t tierOf(const std::string& key);
};
