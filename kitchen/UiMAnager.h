#pragma once
// The HUD controller of a kitchen scene: forwards the controller's calls to
// the clock, the target bar and the combo.
#include <cstdint>

#include "platform/World.h"

class GameManager;
class TargetedScript;
class TimerOrCustomer;
class Combo;

class UiMAnager : public eng::Behaviour<UiMAnager> {
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> pauseDialogue;
    eng::Ref<eng::Object> energyDialogue;
    eng::Ref<eng::Object> loading;
    eng::Ref<TargetedScript> targetedScript;
    eng::Ref<TimerOrCustomer> timerOrCustomer;
    eng::Ref<Combo> combo;
    bool isEscapedPressed = false;

    void adComboCoins(int32_t coins);
    int32_t getComboCoins();
    void setTargetIconAndTextForCustomerOrTime(int32_t iconNumber, int32_t totalTarget);
    void stopTimer();
    void setTotalTarget(int32_t currentTask, int32_t targetTotal, int32_t sideTarget);
    void descreaseCustomerCounter();
    void updateTargetedBar(int32_t numberForUpdateBar);
    void addSecondsTime();
    void decreaseCustomer();
    void timeEndOfLevel();
};

// The classes referenced above, complete for every includer (copies of the
// references need them).
#include "kitchen/Combo.h"
#include "kitchen/GameManager.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
