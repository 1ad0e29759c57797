#include "kitchen/UiMAnager.h"

#include "kitchen/Combo.h"
#include "kitchen/GameManager.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"

void UiMAnager::adComboCoins(int32_t coins) {
    if (combo) combo->doComboOn(coins);
}

int32_t UiMAnager::getComboCoins() { return combo ? combo->comboCoins : 0; }

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int32_t iconNumber, int32_t totalTarget) {
    if (timerOrCustomer) timerOrCustomer->setTargetIconAndText(iconNumber, totalTarget);
}

void UiMAnager::stopTimer() {
    if (timerOrCustomer) timerOrCustomer->stopTime();
}

void UiMAnager::setTotalTarget(int32_t currentTask, int32_t targetTotal, int32_t sideTarget) {
    if (targetedScript) targetedScript->setTargetIconAndText(currentTask, targetTotal, sideTarget);
}

void UiMAnager::descreaseCustomerCounter() {
    if (timerOrCustomer) timerOrCustomer->subtractCustomer();
}

void UiMAnager::updateTargetedBar(int32_t numberForUpdateBar) {
    if (targetedScript) targetedScript->addToTarget(numberForUpdateBar);
}

void UiMAnager::addSecondsTime() {
    if (timerOrCustomer) timerOrCustomer->addSecondsTime();
}

void UiMAnager::decreaseCustomer() {
    if (timerOrCustomer) timerOrCustomer->decreaseCustomer();
}

void UiMAnager::timeEndOfLevel() {
    if (gameManager) gameManager->timeEndOfLevel();
}
