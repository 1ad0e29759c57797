#pragma once
// The menu scene's start: which screen opens (main menu or map), the music,
// the install date, the rate-us prompt and the cards' order pictures; and the
// main menu's Play.
#include <cstdint>
#include <string>

#include "platform/Routine.h"
#include "platform/World.h"

class MainMenuUI;
class UpgradeAllImagesOnPlay;

class MainMenu : public eng::Behaviour<MainMenu> {
public:
    static inline const std::string rateOurGame = "RateOurGame";

    eng::Ref<eng::Object> RateUs;
    eng::Ref<MainMenuUI> maineMenuUI;
    eng::Ref<eng::Object> levelSelection;
    eng::Ref<eng::Object> shop;
    std::string AppLaunchDate;
    std::string CurrentDate;
    static inline int32_t countRate = 0;
    bool isDataClear = false;   // not read
    eng::Ref<UpgradeAllImagesOnPlay> UAIOP;
    eng::Ref<eng::Object> UPDATEPANEL;   // not read
    // Set by the kitchen when a level starts: the next Play shows an interstitial.
    static inline bool IsAds = false;

    void start() override;
    void clickOnPlayButton();
    void OnRateUSYesClicked();
    void OnRateUSNoClicked();
    void showCoins();
    void showGems();
    void showEnergy();
    void OnScene1LoadCallback();
    void OnScene2LoadCallback();

private:
    void showMap();
    eng::Routine waitAFrame();
};
