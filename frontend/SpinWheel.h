#pragma once
// The daily prize wheel: opened by the menu's loading overlay once a day
// (counted from the opening), one spin of 6 to 9 s onto one of the sectors,
// a claim dialogue 1 s after it stops, and a reminder 24 h after the opening.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"

class SpinWheel : public eng::Behaviour<SpinWheel> {
public:
    static inline const std::string isDailySpinForFirstTime = "isDailySpinForFirstTime";
    static inline const std::string dailySpinInMiliSecondsToStore = "dailySpinInMiliSecondsToStore";
    static constexpr int64_t kDayMillis = 86399999; // opened again only when more time has passed

    static inline eng::Ref<SpinWheel> spinWheel;

    eng::Ref<eng::Object> claimRewardDialogue;
    eng::Ref<eng::Object> spin;
    eng::Ref<eng::Object> dailySpin;
    eng::Ref<eng::Image> claimRewardImage;
    std::vector<eng::Sprite> reward;
    std::vector<eng::Ease> animationCurves;
    bool spinning = false;
    float anglePerItem = 0;
    int32_t randomTime = 0;
    int32_t itemNumber = 0;
    bool isSpinStopped = false;

    // The menu's counters (MainMenuUI.showGems and showCoins).
    std::function<void()> showGems;
    std::function<void()> showCoins;

    void awake() override;
    void onDestroy() override;

    void initializeSpin();
    void schedualSpin();
    void clickOnDailySpinButton();
    void clickOnSpinbutton();
    void giveReward();
    void clickOnCrossButton();

    eng::Routine SpinTheWheel(float time, float maxAngle);
    eng::Routine playSound();

    // Where a spin of `seconds` onto `sector` comes to rest, in degrees.
    static float restAngle(float anglePerItem, int32_t sector, int32_t seconds);

    // One prize per sector, in sector order.
    enum class Prize { Coins, Gems, DoubleCoinsBoost, NoBurnBoost, InstantCookBoost, NoAngryCustomerBoost };
    struct PrizeRow { Prize prize; int32_t amount; bool coinsSound; };
    static const std::vector<PrizeRow>& prizes();

    bool claimed() const { return claimed_; }

private:
    bool spun_ = false;     // one spin per opening
    bool claimed_ = false;  // one claim per opening
};
