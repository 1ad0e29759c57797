#pragma once
// The level clock (seconds left, 1-second ticks) or, in a customers level,
// the count of customers still to come.
#include <cstdint>
#include <vector>

#include "platform/Routine.h"
#include "platform/Ui.h"

class UiMAnager;

class TimerOrCustomer : public eng::Behaviour<TimerOrCustomer> {
public:
    eng::Ref<UiMAnager> uiManager;
    eng::Ref<eng::Text> textOfTask;
    eng::Ref<eng::Image> customerOfTimer;
    std::vector<eng::Sprite> customerOrTimerSprite;   // [0] clock, [1] customers

    bool isTimeRunning = false;
    int32_t iconNumberActive = 0;
    int32_t totalToDecrease = 0;
    int32_t timeToAdd = 40;
    eng::RoutineHandle clockRoutine;

    void setTargetIconAndText(int32_t iconNumber, int32_t totalTarget);
    void subtractCustomer();
    void runClock();
    void resumeClockTime();
    void stopTime();
    void addSecondsTime();
    void decreaseCustomer();

private:
    eng::Routine tick();
    void showText();
};

// The classes referenced above, complete for every includer (copies of the
// references need them).
#include "kitchen/UiMAnager.h"
