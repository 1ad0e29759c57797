/*
 * Takes the player from the app's start to scene 1 or straight into a kitchen. SplashScript tries
 * the start job first, then asks for consent unless it is already stored, and moves on through
 * nextScene. splashloadingScript runs a loading overlay and, before hiding it, lets SpinWheel
 * check whether the daily wheel is due.
 */
#include "frontend/SplashScript.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "frontend/MainMenuUI.h"
#include "frontend/SpinWheel.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "services/AdsManagerWrapper.h"
#include "services/AdsUtility.h"
#include "services/GDRPPopupCallbacks.h"

using eng::Settings;

void SplashScript::start() {
    if (startLevel > 0 && openStartJob()) return;
    if (Settings::getInt(gdprPref, 0) == 1) {
        NextSceneLoad();
        return;
    }
    if (GDPR_Popup) GDPR_Popup->setActive(true);
}

// True means a kitchen scene was asked for; false sends start on its usual way. The settings are
// written only after both checks pass, so a start job that fails leaves the stored level choice as
// it was.
bool SplashScript::openStartJob() {
    ItemsEconomy* economy = ItemsEconomy::instance.get();
    if (!economy || !economy->initializeData(startLevel, startJob)) {
        eng::log::error("Start: level ", startLevel, " job ", startJob, " cannot be loaded; starting as usual");
        return false;
    }
    const std::string scene = MainMenuUI::kitchenSceneOf(economy->gpNumber);
    if (scene.empty()) {
        eng::log::error("Start: level ", startLevel, " is in restaurant ", economy->gpNumber,
                        ", which has no kitchen; starting as usual");
        return false;
    }
    // As a level chosen on the map.
    Settings::setInt(GameConstants::levelNumber, startLevel);
    Settings::setInt(GameConstants::subLevels, startJob);
    Settings::setInt(GameConstants::bunusLevelCheck, 0);
    eng::log::info("Start: level ", startLevel, " job ", startJob, " in ", scene);
    eng::world().loadScene(scene);
    return true;
}

void SplashScript::AcceptButtonClicked() {
    if (GDPR_Popup) GDPR_Popup->setActive(false);
    // Stored before moving on, so that start skips the popup on the next run.
    Settings::setInt(gdprPref, 1);
    NextSceneLoad();
}

void SplashScript::OnPrivacyButtonClicked() { AdsUtility::openLink(privacyLink); }

void SplashScript::NextSceneLoad() { startCoroutine(nextScene()); }

eng::Routine SplashScript::nextScene() {
    if (Loading) Loading->setActive(true);
    co_await eng::wait(3.0);
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowAppOpen();
    eng::world().loadScene(1);
}

void splashloadingScript::onEnable() { startCoroutine(Splash()); }

eng::Routine splashloadingScript::Splash() {
    if (filler && filler->gameObject())
        if (auto* anim = filler->gameObject()->getComponent<eng::Animation>()) anim->play("fillAnim");
    co_await eng::wait(2.0);
    if (GDRPPopupCallbacks::isOpen) {
        if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowAppOpen();
        // Cleared so that the next enabling does not show the ad again unless the flag has been
        // set anew.
        GDRPPopupCallbacks::isOpen = false;
    }
    if (SpinWheel::spinWheel) SpinWheel::spinWheel->initializeSpin();
    if (Splash_Loading) Splash_Loading->setActive(false);
}
