#pragma once
// The shop window: gems and coins tabs and the free coins of a rewarded
// video, once per scene visit. The menu and the kitchen both use it; each
// wires its own counter refresh.
#include <functional>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

class Shop : public eng::Behaviour<Shop> {
public:
    static inline const std::string shopCheck = "ShopCheck";
    static constexpr int32_t kFreeCoins = 100;

    std::vector<eng::Ref<eng::Object>> gemsAndCoins;
    eng::Ref<eng::Object> freeCoinsButton;
    std::vector<eng::Sprite> whiteAndBlackSprites;
    std::vector<eng::Ref<eng::Image>> coinsAndGemsImages;
    eng::Ref<eng::Object> panel_Coins;

    // The scene's counters: the map's coins, or the kitchen's coins and gems.
    std::function<void()> refreshCounters;

    void start() override;
    void clickOnEnableMode(int number);
    void clickOnGetFreeCoins();
    void onRewardedVideoCompleted();
};
