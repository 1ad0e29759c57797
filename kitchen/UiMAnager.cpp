/*
 * Runs the clock, the dialogues and the way out of a kitchen scene. Dialogues opened by the pause
 * button or the back key go through openOverHud, which stops the time scale, and the continue
 * button starts it again. Exits meet in loadScene, which sets the leaving flag and hands over to
 * leaveAfterWait for the scene change. The menu load begun by start is held in operation1 until
 * then. Once isLeaving is true, the pause, back key and energy entries return early and freezeTime
 * refuses to stop the clock.
 */
#include "kitchen/UiMAnager.h"

#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "kitchen/Combo.h"
#include "kitchen/GameManager.h"
#include "foundation/Shown.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"

namespace {

using shown::setParentShown;
using shown::setShown;

void buttonAndPopUp() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
}

void buttonAndPopDown() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popDownSound);
}

// Null when no wrapper exists, so callers test the result before using it.
AdsManagerWrapper* ads() { return AdsManagerWrapper::Instance.get(); }

} // namespace

// --- the menu preload

void UiMAnager::start() { startCoroutine(preloadMenu()); }

eng::Routine UiMAnager::preloadMenu() {
    co_await eng::nextFrame();
    if (!eng::world().hasScene(menuScene)) {
        eng::log::warn("UiMAnager: no scene \"", menuScene, "\" to preload");
        co_return;
    }
    operation1 = eng::world().loadSceneAsync(menuScene);
    // Holds the finished load back; otherwise the menu could replace the kitchen in the middle of
    // a level. leaveAfterWait sets it to true.
    operation1->allowSceneActivation = false;
    eng::log::debug("Pro :", operation1->progress());
    // The pointer is tested again after every frame because operation1 is a public field that can
    // be reset while this coroutine sleeps.
    while (operation1 && !operation1->isDone() && !operation1->isDropped()) {
        if (operation1->progress() >= 0.9f) eng::log::debug("Scene1 Loaded Successflly :", operation1->progress());
        co_await eng::nextFrame();
    }
}

// --- time scale

bool UiMAnager::isLeaving() const { return leaving || (loading && loading->activeSelf()); }

bool UiMAnager::freezeTime() {
    if (isLeaving()) {
        eng::log::info("UiMAnager: leaving the kitchen; the clock keeps running");
        return false;
    }
    eng::world().setTimeScale(0);
    return true;
}

void UiMAnager::unfreezeTime() { eng::world().setTimeScale(1); }

// --- back key, pause, exit

void UiMAnager::update() {
    if (!eng::world().backKeyDown()) return;
    // isEscapedPressed stays true while a dialogue is open, so a second back press cannot open the
    // energy dialogue over the pause dialogue.
    if (!gameManager || gameManager->isGameCompleted || isEscapedPressed || isLeaving()) return;
    openEnergyDialogue();
}

void UiMAnager::openOverHud(eng::Object* dialogue) {
    isEscapedPressed = true;
    if (gameManager) setShown(gameManager->gamePlayUI.get(), false);
    buttonAndPopUp();
    setParentShown(dialogue, true);
    setShown(dialogue, true);
    freezeTime();
}

void UiMAnager::openEnergyDialogue() {
    openOverHud(energyDialogue.get());
}

void UiMAnager::clickOnPauseButton() {
    if (isLeaving()) return;
    if (auto* a = ads()) {
        a->ShowInterstitial();
        a->HideBannerAds();
        a->ShowRectBanner(eng::ads::AdSize::mediumRectangle(), eng::ads::AdPosition::BottomLeft);
    }
    openOverHud(pauseDialogue.get());
    CustomAnalytics::logDesignEvent("pause_dialog_open");
}

void UiMAnager::clickOnContineuButton(eng::Object* dialogue) {
    if (auto* a = ads()) a->HideBannerAds();
    if (gameManager) setShown(gameManager->gamePlayUI.get(), true);
    buttonAndPopDown();
    isEscapedPressed = false;
    unfreezeTime();
    // After the level is completed the parent stays shown and only the dialogue itself is hidden.
    if (gameManager && !gameManager->isGameCompleted) setParentShown(dialogue, false);
    if (timerOrCustomer) timerOrCustomer->resumeClockTime();
    setShown(dialogue, false);
}

void UiMAnager::clickOnExitButton() {
    CustomAnalytics::logDesignEvent("exit_from_pause");
    SoundManager::play(&SoundManager::buttonSound);
    if (gameManager) setShown(gameManager->gamePlayUI.get(), false);
    unfreezeTime();
    setShown(pauseDialogue.get(), false);
    // A normal level does not leave yet: the energy dialogue replaces the pause dialogue, the
    // clock stops again, and clickOnYesEnergyButton finishes the exit. isEscapedPressed is still
    // true, so the back key stays ignored meanwhile.
    if (!GameManager::isBonusLevel()) {
        setShown(energyDialogue.get(), true);
        freezeTime();
        return;
    }
    // A bonus level costs no energy to leave: the same way out without the cost.
    if (gameManager) gameManager->resetBoosts();
    loadScene(1);
}

void UiMAnager::clickOnYesEnergyButton() {
    // One energy per exit, however often Yes is tapped.
    if (isLeaving()) return;
    buttonAndPopDown();
    // Charged before loadScene sets leaving; a second tap then stops at the check above and costs
    // nothing.
    if (ItemsEconomy::instance) ItemsEconomy::instance->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    CustomAnalytics::logDesignEvent("exit_from_energylose");
    unfreezeTime();
    if (gameManager) gameManager->resetBoosts();
    loadScene(1);
}

void UiMAnager::showLoading() {
    setParentShown(loading.get(), true);
    setShown(loading.get(), true);
}

void UiMAnager::loadScene(int32_t number) {
    // Tests the flag alone, not isLeaving(): an overlay already put up by the level-end screen
    // must not block the scene change it announces.
    if (leaving) return;
    leaving = true;
    // Nothing may decide the level or stop the clock from here on.
    if (gameManager) gameManager->abandonLevel();
    // leaveAfterWait adds up scaled time, so it needs a running clock to get anywhere.
    unfreezeTime();
    showLoading();
    eng::tween::killAll();
    startCoroutine(leaveAfterWait(number));
}

// Adds deltaTime frame by frame until leavingWait is reached: with frames of 0.5 s, six of them
// give 3.0 and the loop ends.
eng::Routine UiMAnager::leaveAfterWait(int32_t number) {
    // The wait is in scaled time; should anything still stop the clock, it
    // is started again so that the overlay never stays up for good.
    double waited = 0;
    while (waited < leavingWait) {
        co_await eng::nextFrame();
        waited += eng::gameTime().deltaTime;
        if (eng::world().timeScale() <= 0) {
            eng::log::warn("UiMAnager: the clock was stopped while leaving; running it again");
            unfreezeTime();
        }
    }
    if (number != 1) {
        // Reached for any number other than 1; the number itself does not select a scene.
        eng::world().loadScene("GamePlay");
    } else if (operation1 && !operation1->isDropped() && !operation1->isDone()) {
        // Releases the preloaded menu instead of loading it a second time.
        operation1->allowSceneActivation = true;
    } else {
        // Fallback by scene index when no held load is usable: none was started, it was dropped,
        // or it is already done.
        eng::world().loadScene(1);
    }
}

// --- forwarders

void UiMAnager::adComboCoins(int32_t coins) {
    // Like the forwarders below, does nothing when its reference is unset; getComboCoins answers 0
    // in that case.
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

// Not interchangeable with decreaseCustomer, despite the name: this one calls subtractCustomer on
// the same object.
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
