#pragma once
// The menu's two-step consent popup (Accept, then OK), reached from the
// withdrawal popup. OK stores the player's acceptance, shows the loading
// overlay and starts what waits for consent; the close button leaves
// without writing anything.
#include <string>

#include "platform/Ui.h"
#include "platform/World.h"

class GDRPPopupCallbacks : public eng::Behaviour<GDRPPopupCallbacks> {
public:
    static inline const std::string gdrpEnable = "GDRPEnable";
    // Set when the popup first starts in this run; the overlay clears it once
    // it has shown the app-open ad.
    static inline bool isOpen = false;

    eng::Ref<eng::Object> AccetptButton;
    eng::Ref<eng::Object> AfterAccetpt;
    eng::Ref<eng::Object> OkButton;
    eng::Ref<eng::Object> AfterOk;
    eng::Ref<eng::Object> Splash_Loading;
    eng::Ref<eng::Image> filler;   // not read
    std::string privacyLink = "https://www.kitchenrush.example/privacy";

    void start() override;
    void AcceptedButtonClicked();
    void OnOkButtonClicked();
    void OnCloseButtonClicked();
    void initializeThirdParties();
    void OnPrivacyButtonClicked();
};
