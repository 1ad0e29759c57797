#pragma once
// On a loading screen: an interstitial each time the screen is shown, except
// the very first time after installation ("VeryFirstTime").
#include "platform/World.h"

class BannerAdEnablerDisablerOnLoading : public eng::Behaviour<BannerAdEnablerDisablerOnLoading> {
public:
    void onEnable() override;
};
