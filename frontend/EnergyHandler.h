#pragma once
// Energy on the menu bar: the first grant, the number or the empty countdown,
// the one-second refill countdown that refills ALL missing energy when it runs
// out, and the energy dialogue that sells the missing points for gems. The
// countdown lives across scenes and restarts as wall-clock milliseconds
// (decimal text) and seconds left.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

class EnergyHandler : public eng::Behaviour<EnergyHandler> {
public:
    static inline const std::string firstTimeGiveAssets = "firstTimeGiveAssets";
    static inline const std::string isTimerRunningForEnergy = "isTimerRunningForEnergy";
    static inline const std::string energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore";
    static inline const std::string SaveSecStatusForEnergy = "SaveSecStatusForEnergy";
    static inline const std::string isEnergyTimeInMiliSecondsStoreForDifference =
        "isEnergyTimeInMiliSecondsStoreForDifference";
    static inline const std::string energyTimeInMiliSecondsDorDifference = "energyTimeInMiliSecondsDorDifference";
    static inline const std::string isCurrentTimeSaveForEnergy = "isCurrentTimeSaveForEnergy";
    static inline const std::string EnergyDownStatus = "EnergyDownStatus";
    static inline const std::string differenceMinSavedForEnergy = "differenceMinSavedForEnergy";

    eng::Ref<eng::Object> energyBuyDialogue;
    eng::Ref<eng::Object> shopDialogue;
    eng::Ref<eng::Object> buyButtonOfBuyEnergy;
    eng::Ref<eng::Image> energyForShowOnBar;
    eng::Ref<eng::Text> textForEnergy;
    eng::Ref<eng::Text> textForEnergyTimer;
    eng::Ref<eng::Text> energyBuyInfo;
    eng::Ref<eng::Text> textForEnergyRefillTimer;
    eng::Ref<eng::Text> fullEnergyText;
    int32_t minForCountDown = 0;
    int32_t secForCountDown = 0;
    int32_t minDiffForAddingEnergytime = 0;
    int32_t gemsPerEnergy = 3;
    int64_t currentMiliSeconds = 0;
    int64_t storedMiliSeconds = 0;
    int64_t diffMiliSecondsForAddingEnergy = 0;
    int32_t buyStatus = 0;
    int32_t energyRefillTimer = 10;
    int32_t energyBuyAndAdd = 5;
    eng::RoutineHandle energyRefillRoutine;

    // The menu's gem counter (MainMenuUI.showGems) and the shop's pop-in.
    std::function<void()> showGems;
    std::function<void()> openShop;

    // Restore at the menu's start and when the app comes back, save when it goes.
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void calculateEnergy();
    void showEnergy();
    void saveEnergyValuesOnApllicationQuit();
    void calculateTimerForRefillEnergy();
    void showEnergyOnScreen();
    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void closeEnergyDialogue(int number);
    void clickOnCrossOfDialogues(eng::Object* dialogue);
    void setFullEnergy();
    void coomonthingsOnEnergyTimerUp();

    eng::Routine counterStartForEnergy();
    eng::Routine counterStartForRefillEnergy();

    // The countdown as shown: minutes + ":" + seconds, no padding.
    std::string clockText() const;

private:
    int32_t energy() const;
    static int64_t storedMillis(const std::string& key, int64_t fallback, const std::string& def = "");
    void stopCountdown();
    bool recomputeOnShow_ = false; // the save had no seconds left to go on
    eng::Routine countdown(bool onBar);
};
