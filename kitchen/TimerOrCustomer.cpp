/*
 * Counts a level down through one number, totalToDecrease. Icon 0 starts a coroutine that lowers
 * it each second; with another icon subtractCustomer lowers it per customer. Only a clock that
 * reaches 0 reports the end to uiManager.
 */
#include "kitchen/TimerOrCustomer.h"

#include <string>

#include "kitchen/GameManager.h"
#include "kitchen/UiMAnager.h"

void TimerOrCustomer::showText() {
    if (!textOfTask) return;
    textOfTask->text = GameManager::isBonusLevel() ? std::string("--") : std::to_string(totalToDecrease);
}

void TimerOrCustomer::setTargetIconAndText(int32_t iconNumber, int32_t totalTarget) {
    totalToDecrease = totalTarget;
    iconNumberActive = iconNumber;
    if (customerOfTimer && iconNumber >= 0 && iconNumber < static_cast<int>(customerOrTimerSprite.size()))
        customerOfTimer->sprite = customerOrTimerSprite[iconNumber];
    if (iconNumber == 0) runClock();
    showText();
}

void TimerOrCustomer::subtractCustomer() {
    // Only a customers level counts sends: a clock that has run out stays at 0.
    if (isTimeRunning || iconNumberActive == 0) return;
    // Attempts taken back count too, so more attempts than customers can come: never below 0.
    if (totalToDecrease <= 0) return;
    --totalToDecrease;
    showText();
}

void TimerOrCustomer::runClock() {
    // The old routine must stop first, or two of them would each take off a second.
    clockRoutine.stop();
    clockRoutine = startCoroutine(tick());
}

eng::Routine TimerOrCustomer::tick() {
    isTimeRunning = true;
    co_await eng::wait(1.0);
    for (;;) {
        // The count drops before the test: from 2 it shows 1, then 0, and ends after two seconds.
        --totalToDecrease;
        showText();
        if (totalToDecrease <= 0) break;
        co_await eng::wait(1.0);
    }
    isTimeRunning = false;
    if (uiManager) uiManager->timeEndOfLevel();
}

void TimerOrCustomer::resumeClockTime() {
    if (isTimeRunning) runClock();
}

void TimerOrCustomer::stopTime() {
    if (!isTimeRunning) return;
    // Stopping the routine skips timeEndOfLevel, so a stopped clock does not end the level.
    isTimeRunning = false;
    clockRoutine.stop();
}

void TimerOrCustomer::addSecondsTime() {
    stopTime();
    totalToDecrease += timeToAdd;
    runClock();
}

void TimerOrCustomer::decreaseCustomer() { totalToDecrease = 4; }
