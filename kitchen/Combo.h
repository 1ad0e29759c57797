#pragma once
// The serve streak: a shrinking circle refilled by every serve, one counter
// image per streak step, and random bonus coins for serves that follow each
// other quickly.
#include <cstdint>
#include <vector>

#include "platform/Tween.h"
#include "platform/Ui.h"

class UiMAnager;

class Combo : public eng::Behaviour<Combo> {
public:
    eng::Ref<UiMAnager> uiManager;
    eng::Ref<eng::Image> animateCircle;                  // its fill runs from 1 to 0 over the window
    std::vector<eng::Ref<eng::Image>> comboCounterImages;  // one per streak step

    int32_t comboCounter = 0;    // streak length, 0 to the number of counter images
    float comboTimer = 5.0f;     // the base window
    float timeToIncrease = 0;    // the current window
    int32_t comboCoins = 0;      // bonus coins earned in this level

    void start() override { timeToIncrease = comboTimer; }
    void doComboOn(int32_t coins);
    int32_t getComboCoins() const { return comboCoins; }

private:
    eng::Tween countdown;
    void streakOver();
};

// The classes referenced above, complete for every includer (copies of the
// references need them).
#include "kitchen/UiMAnager.h"
