#pragma once
// The menu's static flag that the kitchen sets so that the menu's next Play
// shows an interstitial ad.
class MainMenu {
public:
    static inline bool IsAds = false;
};
