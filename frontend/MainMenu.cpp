/*
 * Decides which screen the menu scene opens on, then does the bookkeeping that belongs to a scene
 * start. start() reads a stored one-shot flag and either calls showMap() or shows the main menu
 * with its music. Play reaches the same showMap() after its ad calls. Counters and screens belong
 * to MainMenuUI, which this code reaches through a reference it checks for null first.
 */
#include "frontend/MainMenu.h"

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "frontend/LevelManager.h"
#include "frontend/MainMenuUI.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/AdsManagerWrapper.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "upgrades/UpgradeAllImagesOnPlay.h"

using eng::Settings;

namespace {
SoundManager* sounds() { return SoundManager::_instance.get(); }
} // namespace

void MainMenu::start() {
    CustomAnalytics::logDesignEvent("Main_Menu");
    // Tweens of the scene before are of no use here.
    eng::tween::killAll();
    // The flag is read here and zeroed after the branch, so a request for the map holds for a
    // single start.
    if (Settings::getInt(GameConstants::shouldLevelScreenActive, 0) == 1) {
        showMap();
    } else {
        if (levelSelection) levelSelection->setActive(false);
        if (maineMenuUI && maineMenuUI->mainMenuScreen) maineMenuUI->mainMenuScreen->setActive(true);
        if (sounds()) sounds()->changeTrack(sounds()->mainMenuMusic);
    }
    Settings::setInt(GameConstants::shouldLevelScreenActive, 0);

    // Written only while empty, so later starts keep the date stored first.
    if (Settings::getString(GameConstants::installDateDay, "").empty())
        Settings::setString(GameConstants::installDateDay, eng::clock::todayUs());
    AppLaunchDate = Settings::getString(GameConstants::installDateDay, "");
    CurrentDate = eng::clock::todayUs();

    if (!Settings::hasKey(rateOurGame)) Settings::setInt(rateOurGame, 1);
    countRate = Settings::getInt(rateOurGame, 1);
    // With 3 stored, the prompt opens and 4 is saved; it opens at 3, 6 and so on up to 48, and
    // after 50 the count wraps to 1.
    if (countRate % 3 == 0 && RateUs) RateUs->setActive(true);
    int next = countRate + 1;
    if (next == 51) next = 1;
    Settings::setInt(rateOurGame, next);

    if (UAIOP) UAIOP->UpdateAll();
}

void MainMenu::showMap() {
    if (maineMenuUI) {
        // Makes MainMenuUI::update() ignore the back key until clickOnHomeButton() clears it.
        maineMenuUI->isOnLevelScreen = true;
        if (maineMenuUI->mainMenuScreen) maineMenuUI->mainMenuScreen->setActive(false);
    }
    if (levelSelection) levelSelection->setActive(true);
    if (LevelManager::instance) LevelManager::instance->playAnimationsOfLevel();
    if (sounds()) sounds()->changeTrack(sounds()->levelSelectionMusic);
}

void MainMenu::clickOnPlayButton() {
    if (AdsManagerWrapper::Instance) {
        AdsManagerWrapper::Instance->HideBannerAds();
        if (IsAds) AdsManagerWrapper::Instance->ShowInterstitial();
    }
    CustomAnalytics::logDesignEvent("Play");
    SoundManager::play(&SoundManager::buttonSound);
    // The map opens without waiting for the interstitial, which is given no callback.
    showMap();
}

void MainMenu::OnRateUSYesClicked() {
    Settings::setInt(rateOurGame, 1);
    AdsUtility::openRateApp();
    if (RateUs) RateUs->setActive(false);
}

void MainMenu::OnRateUSNoClicked() {
    // The count stays as start() saved it: refused at 3, the prompt returns at 6.
    if (RateUs) RateUs->setActive(false);
}

void MainMenu::showCoins() {
    if (maineMenuUI) maineMenuUI->showCoins();
}

void MainMenu::showGems() {
    if (maineMenuUI) maineMenuUI->showGems();
}

void MainMenu::showEnergy() {
    if (maineMenuUI) maineMenuUI->showEnergy();
}

void MainMenu::OnScene1LoadCallback() { startCoroutine(waitAFrame()); }
void MainMenu::OnScene2LoadCallback() { startCoroutine(waitAFrame()); }

eng::Routine MainMenu::waitAFrame() { co_await eng::nextFrame(); }
