#pragma once
// The HUD controller of a kitchen scene: preloads the menu scene so that
// leaving is quick, runs the pause dialogue, the exit that costs one energy
// and the back key, shows the loading overlay before every scene change out
// of the kitchen, and forwards the controller's calls to the clock, the
// target bar and the combo.
#include <cstdint>
#include <memory>

#include "platform/Routine.h"
#include "platform/World.h"

class GameManager;
class TargetedScript;
class TimerOrCustomer;
class Combo;

class UiMAnager : public eng::Behaviour<UiMAnager> {
public:
    // The scene preloaded while the level is played.
    static constexpr const char* menuScene = "Main Menu";
    // Seconds on the loading overlay before the scene changes.
    static constexpr double leavingWait = 3.0;

    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> pauseDialogue;
    eng::Ref<eng::Object> energyDialogue;
    eng::Ref<eng::Object> loading;
    eng::Ref<TargetedScript> targetedScript;
    eng::Ref<TimerOrCustomer> timerOrCustomer;
    eng::Ref<Combo> combo;
    bool isEscapedPressed = false;
    std::shared_ptr<eng::AsyncLoad> operation1;   // the held load of the menu scene

    void start() override;
    void update() override;

    // --- buttons
    void clickOnPauseButton();
    void clickOnContineuButton(eng::Object* dialogue);
    void clickOnExitButton();
    void clickOnYesEnergyButton();
    // Leaves the kitchen: the loading overlay, 3 s, then the menu (1) or the
    // kitchen scene (any other number).
    void loadScene(int32_t number);

    // --- forwarders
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

    // Leaving has begun (ours, or the level-end screen's loading overlay is up).
    bool isLeaving() const;
    // Every dialogue that stops play goes through here: once leaving has begun
    // the clock is never stopped again, so the scene change always comes.
    bool freezeTime();
    static void unfreezeTime();
    // Shows the loading overlay with its parent.
    void showLoading();

private:
    bool leaving = false;
    eng::Routine preloadMenu();
    eng::Routine leaveAfterWait(int32_t number);
    void openEnergyDialogue();
    // Hides the HUD, shows the dialogue with its backdrop and stops the clock.
    void openOverHud(eng::Object* dialogue);
};

// The classes referenced above, complete for every includer (copies of the
// references need them).
#include "kitchen/Combo.h"
#include "kitchen/GameManager.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
