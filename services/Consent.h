#pragma once
// The privacy-consent panel: a policy text (downloaded when the network is
// there, else the built-in one) with Accept, Decline and Privacy Policy. It
// runs its step each time it is shown.
#include <memory>
#include <string>

#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace eng::net { class Request; }

class Consent : public eng::Behaviour<Consent> {
public:
    // True when the app starts and again when it quits; cleared once a consent
    // screen has started in this run.
    static inline bool firstRunOnly = true;

    static inline const std::string defaultPolicyText =
        "To make this game more fun to you we track how to play it. For example we track when you complete or Fail "
        "a specific level /tWe also want to show you some personalized Advertisements but we need yout consent for "
        "it. Please make a choice.";

    std::string appPackage;
    bool enableRemoteValues = false;   // not read
    std::string privacyLink = "https://www.kitchenrush.example/privacy";
    std::string privacyTextLink;   // none set: the built-in text stands
    eng::Ref<eng::Object> AcceptButton;
    eng::Ref<eng::Object> DeclineButton;
    eng::Ref<eng::Object> PrivacyPolicyButton;
    std::string PolicyText = defaultPolicyText;
    eng::Ref<eng::Text> mText;
    eng::Ref<eng::Text> Heading;

    void onEnable() override;
    void onApplicationQuit() override;

    void ConsentAccepted();
    void ConsentDeclined();
    void PrivacyPolicy();
    void GetTextFromWWW();
    eng::Routine getTextFromWeb();
    int getConsentValue();
    void setContentValue(int status);
    void InitEveryThingAfterConsent(int ConsentValue);

    // Whether a downloaded text may stand as the policy (plain text, not a web page).
    static bool isPlainPolicyText(const std::string& text);

private:
    void showText();
    std::shared_ptr<eng::net::Request> request_;
};
