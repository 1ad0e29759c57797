#pragma once
// From launch to the menu: the splash scene's first-run popup and 3 s wait,
// and the menu scene's loading overlay.
#include <string>

#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

class SplashScript : public eng::Behaviour<SplashScript> {
public:
    static inline const std::string gdprPref = "GDPR_pref";

    eng::Ref<eng::Object> GDPR_Popup;
    eng::Ref<eng::Object> Loading;
    std::string privacyLink = "https://www.kitchenrush.example/privacy";
    // Development start (--level N --job J): 0 plays the splash as usual.
    int startLevel = 0;
    int startJob = 1;

    void start() override;
    void AcceptButtonClicked();
    void OnPrivacyButtonClicked();
    void NextSceneLoad();

private:
    eng::Routine nextScene();
    bool openStartJob();
};

// The menu scene's overlay: plays the fill bar, and 2 s later shows the
// app-open ad (only in a run whose menu consent popup was started, once),
// lets the daily wheel check the day and hides itself. It runs each time it
// is shown, so the consent popup's OK can bring it back.
class splashloadingScript : public eng::Behaviour<splashloadingScript> {
public:
    eng::Ref<eng::Object> Splash_Loading;
    eng::Ref<eng::Image> filler;

    void onEnable() override;
    eng::Routine Splash();
};
