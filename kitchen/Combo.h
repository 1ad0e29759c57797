#pragma once
// The serve streak: bonus coins for serves that follow each other quickly.
#include <cstdint>

#include "platform/World.h"

class UiMAnager;

class Combo : public eng::Behaviour<Combo> {
public:
    eng::Ref<UiMAnager> uiManager;
    int32_t comboCounter = 0;
    float comboTimer = 3.0f;
    float timeToIncrease = 0;
    int32_t comboCoins = 0;

    void start() override { timeToIncrease = comboTimer; }
    void doComboOn(int32_t coins);
    int32_t getComboCoins() const { return comboCoins; }
};

// The classes referenced above, complete for every includer (copies of the
// references need them).
#include "kitchen/UiMAnager.h"
