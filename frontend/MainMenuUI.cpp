/*
 * Runs the main menu's buttons, dialogues and counters, and starts the chosen kitchen. start()
 * begins loading the first restaurant's scene in the background and holds it; loadScene() later
 * releases that load or opens another scene by name. Dialogues open and close through chained
 * tweens whose callbacks hold checked references, because an object may be gone before its tween
 * ends. Coins, gems and switch states are read from Settings, so a value must be stored there
 * before its display is refreshed. The flags toggleSettings, isOnLevelScreen and isEscapPressed
 * carry state between clicks, delayed callbacks and the per-frame back key check.
 */
#include "frontend/MainMenuUI.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/Shown.h"
#include "foundation/SoundManager.h"
#include "frontend/EnergyHandler.h"
#include "frontend/LevelManager.h"
#include "frontend/MainMenu.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/AdsManagerWrapper.h"
#include "services/AdsUtility.h"
#include "services/Consent.h"
#include "services/ConsentStore.h"
#include "services/CustomAnalytics.h"
#include "services/GameServices.h"
#include "services/RemoteValues.h"

using eng::Object;
using eng::Settings;

namespace {

SoundManager* sounds() { return SoundManager::_instance.get(); }
void buttonSound() { SoundManager::play(&SoundManager::buttonSound); }
void popUpSound() { SoundManager::play(&SoundManager::popUpSound); }
void popDownSound() { SoundManager::play(&SoundManager::popDownSound); }
AdsManagerWrapper* ads() { return AdsManagerWrapper::Instance.get(); }

// One on/off switch's look: [0] the on look and sprite, [1] the off ones.
void showSwitch(bool on, const std::array<eng::Ref<Object>, 2>& looks, eng::Image* image,
                const std::array<eng::Sprite, 2>& sprites) {
    if (image) image->sprite = sprites[on ? 0 : 1];
    shown::setShown(looks[0].get(), on);
    shown::setShown(looks[1].get(), !on);
}

// Flips a stored switch (1 on, the default) and its look; returns whether it was on.
bool flipSwitch(const std::string& key, const std::array<eng::Ref<Object>, 2>& looks, eng::Image* image,
                const std::array<eng::Sprite, 2>& sprites) {
    // A key never stored counts as on: the first click then saves 0, shows the off look and
    // returns true.
    const bool on = Settings::getInt(key, 1) == 1;
    Settings::setInt(key, on ? 0 : 1);
    showSwitch(!on, looks, image, sprites);
    return on;
}

void bannerPair() {
    if (!ads()) return;
    // Hiding comes first; in the other order the hide could take away the rectangle just
    // requested.
    ads()->HideBannerAds();
    ads()->ShowRectBanner(eng::ads::AdSize::mediumRectangle(), eng::ads::AdPosition::BottomLeft);
}

void setActive(const eng::Ref<Object>& o, bool on) { shown::setShown(o.get(), on); }

} // namespace

// The test is stored here, not evaluated: each call reads the consent and firstRunOnly as they
// stand at that moment. It captures nothing, so it does not depend on this object staying alive.
MainMenuUI::MainMenuUI() {
    // The consent panel follows the language choice only until the player has
    // accepted, and at most once per run.
    consentStepPending = [] { return ConsentStore::get() != ConsentStore::kAccepted && Consent::firstRunOnly; };
}

// Numbers 2 and 3 share a scene, so the scene name alone does not tell which of the two
// restaurants is being entered. loadScene() takes the empty string as a refusal to leave the map.
std::string MainMenuUI::kitchenSceneOf(int32_t gpNumber) {
    switch (gpNumber) {
    case 0: return "GamePlay";
    case 1: return "GamePlay (TableSecond)";
    case 2:
    case 3: return "GamePlayBakery";
    default: return "";
    }
}

void MainMenuUI::start() {
    RemoteValues::Instance().iniliaze();
    setActive(mainMenuScreen, true);
    bannerPair();
    // The default of 1 matches flipSwitch(), so a switch never touched is drawn as on and its
    // first click turns it off.
    switchLooks(Settings::getInt(GameConstants::soundStatus, 1) == 1, Settings::getInt(GameConstants::musicStatus, 1) == 1);
    if (energyHandler) energyHandler->calculateEnergy();
    if (gameVersion) gameVersion->text = "V:" + eng::app::info().version;
    showCoins();
    showGems();
    // Must be the name kitchenSceneOf(0) returns: loadScene() releases this load for restaurant 0
    // without comparing names.
    LoadScene1("GamePlay");
}

void MainMenuUI::switchLooks(bool soundOn, bool musicOn) {
    showSwitch(soundOn, soundOnOf, sound.get(), soundImages);
    showSwitch(musicOn, musicOnOf, music.get(), musicImages);
}

void MainMenuUI::update() {
    // isEscapPressed works as a latch: once back has opened the exit dialogue, further presses do
    // nothing until clickOnPlayOn() clears it.
    if (!eng::world().backKeyDown() || isEscapPressed || isOnLevelScreen) return;
    isEscapPressed = true;
    ShowInter();
    clickOnAboutUsOrShop(exitDialogue.get());
}

void MainMenuUI::onDestroy() { saveEnergyValues(); }

// Energy is saved on the way out, not just in onDestroy(), because a mobile platform may end a
// paused app without any further callback. On return it is calculated afresh.
void MainMenuUI::onApplicationPause(bool paused) {
    if (paused) {
        eng::log::info("Application goes in Background");
        if (energyHandler) energyHandler->saveEnergyValuesOnApllicationQuit();
    } else {
        eng::log::info("Application comin in Front");
        if (energyHandler) energyHandler->calculateEnergy();
    }
}

// ---------------------------------------------------------------- kitchen entry

void MainMenuUI::LoadScene1(const std::string& sceneName) { startCoroutine(preload(sceneName)); }

// The name is taken by value so that the coroutine owns it; a reference could dangle once the
// first co_await has returned control to the caller.
eng::Routine MainMenuUI::preload(std::string sceneName) {
    co_await eng::nextFrame();
    operation1 = eng::world().loadSceneAsync(sceneName);
    // Set before the coroutine suspends again, so the scene cannot open by itself when its loading
    // is done.
    operation1->allowSceneActivation = false;
    eng::log::info("Pro :", operation1->progress());
    // A second owner for the wait below: it keeps following this load even if another preload()
    // replaces operation1.
    auto op = operation1;
    // Held at 0.9 until loadScene lets it finish, or dropped by another load.
    // Built before the co_await: a capturing temporary inside it is not safe with this compiler.
    auto held = eng::waitUntil([op] { return op->isDone() || op->isDropped(); });
    co_await held;
}

// Picks between three outcomes. Without an ItemsEconomy the number is -1, which has no scene, so
// the player stays on the map. Number 0 releases the held preload if there is a usable one. Others
// load by name: 2, for example, opens "GamePlayBakery".
void MainMenuUI::loadScene() {
    const int gp = ItemsEconomy::instance ? ItemsEconomy::instance->gpNumber : -1;
    const std::string scene = kitchenSceneOf(gp);
    if (scene.empty()) {
        // Nothing to open: the player stays on the map rather than under a loading screen.
        eng::log::error("Menu: restaurant ", gp, " has no kitchen scene; staying on the map");
        setActive(loading, false);
        return;
    }
    setActive(loading, true);
    eng::tween::killAll();
    // operation1 is still null if the player gets here before preload() has passed its first
    // frame, and a dropped load is of no more use; both cases fall through to the load by name.
    if (gp == 0 && operation1 && !operation1->isDropped()) {
        operation1->allowSceneActivation = true;
        return;
    }
    if (LoadingAnimator) LoadingAnimator->enabled = false;
    eng::world().loadScene(scene);
}

// ---------------------------------------------------------------- counters, fold-out, switches

void MainMenuUI::showCoins() {
    if (coinsForShowOnBar) coinsForShowOnBar->play();
    // The total comes from Settings, so whoever changes the coins must have stored them before
    // calling this.
    if (textForCoins) textForCoins->text = std::to_string(Settings::getInt(GameConstants::totalCoins, 0));
}

void MainMenuUI::showGems() {
    if (gemsForShowOnBar) gemsForShowOnBar->play();
    if (textForGems) textForGems->text = std::to_string(Settings::getInt(GameConstants::totalGems, 0));
}

void MainMenuUI::clickOnSettingsButton() {
    buttonSound();
    // A click while the buttons are out folds them in again. The flag is set before the children
    // move because the delayed hide in moveButtonsBack() reads it to see whether the fold-out has
    // been reopened.
    if (toggleSettings) {
        moveButtonsBack();
        return;
    }
    toggleSettings = true;
    popUpSound();
    if (!settingsButtons) return;
    const auto& children = settingsButtons->children();
    for (size_t i = 0; i < children.size(); ++i) {
        Object* child = children[i].get();
        child->setActive(true);
        // Child i goes to buttonsPosition[i]. With five children and three positions, the last two
        // are shown but not moved.
        if (i < buttonsPosition.size() && buttonsPosition[i])
            eng::tween::moveTo(child, buttonsPosition[i]->position(), 0.3);
    }
}

// Also called when a dialogue opens or the link to more apps is followed, so it has to cope with
// buttons that are already folded in.
void MainMenuUI::moveButtonsBack() {
    buttonSound();
    popDownSound();
    toggleSettings = false;
    if (!settingsButtons) return;
    const eng::Vec3 home = settingsButtons->position();
    for (auto& c : settingsButtons->children()) {
        eng::Ref<Object> child = c.get();
        // Children already hidden get no delayed hide. For the others the delay equals the 0.3
        // second move, so they vanish on arrival.
        const bool wasShowing = child->activeSelf();
        eng::tween::moveTo(child.get(), home, 0.3);
        if (wasShowing)
            invoke(0.3, [this, child] {
                // Opened again meanwhile: it stays.
                if (child && !toggleSettings) child->setActive(false);
            });
    }
}

void MainMenuUI::clickOnToggleSound() { flipSwitch(GameConstants::soundStatus, soundOnOf, sound.get(), soundImages); }

void MainMenuUI::clickOnToggleMusic() {
    // The result is the state before the click: true means the music was on and has to stop now.
    const bool on = flipSwitch(GameConstants::musicStatus, musicOnOf, music.get(), musicImages);
    if (sounds()) {
        if (on) sounds()->stopMusic();
        else sounds()->playMusic();
    }
}

// ---------------------------------------------------------------- dialogues

void MainMenuUI::clickOnAboutUsOrShop(Object* dialogue) {
    buttonSound();
    popDownSound();
    if (dialogue) {
        // The parent is shown along with the dialogue; clickOnCrossOfDialogues() hides both again.
        shown::setParentShown(dialogue, true);
        dialogue->setActive(true);
        eng::Ref<Object> d = dialogue;
        // Grows to 1.2, then settles at 0.75, with 0.2 seconds for each step. The second tween
        // starts from the first one's completion, so the two do not compete for the scale.
        eng::tween::scaleTo(dialogue, 1.2f, 0.2).onComplete([d] {
            if (d) eng::tween::scaleTo(d.get(), eng::Vec3{0.75f, 0.75f, 1}, 0.2);
        });
    }
    moveButtonsBack();
    CustomAnalytics::logDesignEvent("shop_opened_plus_button");
}

void MainMenuUI::clickOnCrossOfDialogues(Object* dialogue) {
    buttonSound();
    popUpSound();
    if (!dialogue) return;
    eng::Ref<Object> d = dialogue;
    // Hiding waits for the innermost callback, about 0.4 seconds after the click; done any earlier
    // it would cut the animation short. The reference is tested again at each stage.
    eng::tween::scaleTo(dialogue, 1.2f, 0.2).onComplete([d] {
        if (!d) return;
        eng::tween::scaleTo(d.get(), 1.0f, 0.2).onComplete([d] {
            if (!d) return;
            shown::setParentShown(d.get(), false);
            d->setActive(false);
        });
    });
}

// The exit dialogue has to be closed through here rather than by clickOnCrossOfDialogues()
// directly, since that leaves isEscapPressed set and update() would go on ignoring the back key.
void MainMenuUI::clickOnPlayOn() {
    isEscapPressed = false;
    clickOnCrossOfDialogues(exitDialogue.get());
}

void MainMenuUI::clickOnQuitButton() {
    buttonSound();
    eng::world().requestQuit();
}

// The way back from MainMenu::showMap(): it clears the level screen flag, restores the menu music
// and swaps the two screens. The banner is requested again because Play hid it.
void MainMenuUI::clickOnHomeButton() {
    isOnLevelScreen = false;
    if (sounds()) {
        sounds()->changeTrack(sounds()->mainMenuMusic);
        // Stopped before buttonSound(), so that the stop cannot cut off this click's own sound.
        if (sounds()->soundAudioSource) sounds()->soundAudioSource->stop();
    }
    buttonSound();
    setActive(mainMenuScreen, true);
    setActive(levelSelectionScreen, false);
    bannerPair();
}

// ---------------------------------------------------------------- free coins, energy

void MainMenuUI::clickOnGetFreeCoins() {
    // Marks the video as asked for by this menu; onRewardedVideoCompleted() pays nothing unless
    // the mark is still there.
    GameConstants::checkForWatchVideo = "MainMenucheck";
    buttonSound();
    CustomAnalytics::logDesignEvent("Watch Video button Clicked");
    if (!ads()) return;
    // The menu may be destroyed while the video plays, so the callback tests a reference instead
    // of using a bare this.
    eng::Ref<MainMenuUI> self(this);
    ads()->ShowRewardedVideo([self] { if (self) self->onRewardedVideoCompleted(); });
}

void MainMenuUI::onRewardedVideoCompleted() {
    if (GameConstants::checkForWatchVideo != "MainMenucheck") return;
    // The coins go in before showCoins(), which would otherwise put the old total on the bar.
    if (ItemsEconomy::instance) ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(10);
    showCoins();
    SoundManager::play(&SoundManager::coinsAddSound);
    CustomAnalytics::logDesignEvent("ad_reward_coins");
}

void MainMenuUI::clickOnBuyEnergyDialogue() {
    if (energyHandler) energyHandler->clickOnBuyEnergyDialogue();
    CustomAnalytics::logDesignEvent("get_energy_opened");
}

void MainMenuUI::clickOnBuyEnergyButton() {
    if (energyHandler) energyHandler->clickOnBuyEnergyButton();
    CustomAnalytics::logDesignEvent("buy_energy_from_diamond");
}

void MainMenuUI::closeEnergyDialogue(int number) {
    if (energyHandler) energyHandler->closeEnergyDialogue(number);
    CustomAnalytics::logDesignEvent("get_energy_closed");
}

void MainMenuUI::showEnergyOnScreen() {
    if (energyHandler) energyHandler->showEnergyOnScreen();
}

void MainMenuUI::showEnergy() {
    if (energyHandler) energyHandler->showEnergy();
}

// Shared by onDestroy() and outside callers; without an energy handler nothing is saved.
void MainMenuUI::saveEnergyValues() {
    if (energyHandler) energyHandler->saveEnergyValuesOnApllicationQuit();
}

// ---------------------------------------------------------------- game services, achievements

void MainMenuUI::clinkOnGameCenter() { clickOnAboutUsOrShop(gamecenterDialogue.get()); }

void MainMenuUI::signInGameCenter() {
    buttonSound();
    GameServices::beginSignIn();
}

void MainMenuUI::signOutGameCenter() {
    buttonSound();
    if (GameServices::isSignedIn()) GameServices::signOut();
}

void MainMenuUI::closeGameCenterDialogue() { clickOnCrossOfDialogues(gamecenterDialogue.get()); }

// When signed out, the click just begins the sign-in. Nothing here opens the leaderboard
// afterwards, so the player has to click again.
void MainMenuUI::clickOnShowLeaderBoadCoins() {
    buttonSound();
    if (GameServices::isSignedIn()) GameServices::showLeaderboard("coins");
    else GameServices::beginSignIn();
}

void MainMenuUI::clickOnShowLeaderBoadGems() {
    buttonSound();
    if (GameServices::isSignedIn()) GameServices::showLeaderboard("gems");
    else GameServices::beginSignIn();
}

void MainMenuUI::clickOnShowAchievments() {
    popUpSound();
    Object* d = achievementsDialogue.get();
    if (!d) return;
    eng::Image* img = d->getComponent<eng::Image>();
    // Fully transparent while the panel grows; the last callback sets black at 0.75 alpha once the
    // panel has reached its final size.
    if (img) img->color = {0, 0, 0, 0};
    // Shrunk before it is activated, so it does not appear at its old scale for a frame. Z stays 1
    // as the growth is in the plane.
    d->setLocalScale({0, 0, 1});
    d->setActive(true);
    eng::Ref<Object> ref = d;
    eng::tween::scaleTo(d, 1.1f, 0.25).onComplete([ref] {
        if (!ref) return;
        eng::tween::scaleTo(ref.get(), 1.0f, 0.25).onComplete([ref] {
            if (!ref) return;
            if (eng::Image* i = ref->getComponent<eng::Image>()) i->color = {0, 0, 0, 0.75f};
        });
    });
}

void MainMenuUI::clickOnHideAchievments() {
    popUpSound();
    Object* d = achievementsDialogue.get();
    if (!d) return;
    eng::Ref<Object> ref = d;
    // Swells to 1.1, shrinks to nothing and is deactivated last, about half a second after the
    // click.
    eng::tween::scaleTo(d, 1.1f, 0.25).onComplete([ref] {
        if (!ref) return;
        eng::tween::scaleTo(ref.get(), 0.0f, 0.25).onComplete([ref] { if (ref) ref->setActive(false); });
    });
}

// Animates the dialogue's second child, not the dialogue itself, hence the check for at least two
// children. It overshoots to 0.9 and rests at 0.8.
void MainMenuUI::showAchievements() {
    popUpSound();
    Object* d = achievementsDialogue.get();
    if (!d || d->children().size() < 2) return;
    eng::Ref<Object> c = d->children()[1].get();
    c->setLocalScale({0, 0, 1});
    c->setActive(true);
    eng::tween::scaleTo(c.get(), 0.9f, 0.25).onComplete([c] { if (c) eng::tween::scaleTo(c.get(), 0.8f, 0.25); });
}

void MainMenuUI::hideAchievements() {
    popUpSound();
    Object* d = achievementsDialogue.get();
    if (!d || d->children().size() < 2) return;
    // Must be the same child index that showAchievements() uses, or the wrong element would be
    // hidden.
    eng::Ref<Object> c = d->children()[1].get();
    eng::tween::scaleTo(c.get(), 0.9f, 0.25).onComplete([c] {
        if (c) eng::tween::scaleTo(c.get(), 0.0f, 0.25).onComplete([c] { if (c) c->setActive(false); });
    });
}

// ---------------------------------------------------------------- language, banners, links, consent

void MainMenuUI::btnChangeLanguage() {
    // Cleared before chandobject() is called, so anything reading the setting from there on finds
    // 0.
    Settings::setInt(GameConstants::isLanguageSelected, 0);
    if (LocalizationManager::instance) LocalizationManager::instance->chandobject();
}

void MainMenuUI::SetLanguge(const std::string& filename) {
    // The key's presence decides, not its value: the first choice logs the opening event and
    // stores the key, and later ones log the other event.
    if (Settings::hasKey("isLanguageEventLoged")) {
        CustomAnalytics::logDesignEvent("Language_Selection");
    } else {
        CustomAnalytics::logDesignEvent("Open_Language_Selection");
        Settings::setInt("isLanguageEventLoged", 1);
    }
    if (LocalizationManager::instance) LocalizationManager::instance->LoadLocalizedText(filename);
}

void MainMenuUI::ShowWhyWorldCantOpen(int32_t keysNeeded) {
    if (LevelManager::instance) LevelManager::instance->ShowWhyLevelCantOpen(keysNeeded, false);
}

void MainMenuUI::ShowBanner() { bannerPair(); }

void MainMenuUI::HideBanner() {
    if (ads()) ads()->HideBannerAds();
}

void MainMenuUI::ShowInter() {
    // Asks for the ad whatever MainMenu::IsAds says; that flag is tested on Play alone.
    if (ads()) ads()->ShowInterstitial();
}

void MainMenuUI::clickOnLinkButtons(const std::string& link) {
    buttonSound();
    AdsUtility::openLink(link);
}

void MainMenuUI::clickOnMoreApp() {
    AdsUtility::openLink(moreAppsLink);
    // Also supplies the click sound, which is why this method does not play one itself.
    moveButtonsBack();
}

void MainMenuUI::clickOnPrivacyButton() { buttonSound(); }

// Just opens the question; the stored consent does not change until OnSettingsYesClicked().
void MainMenuUI::OnWithdrawButtonClicked() { setActive(SettingsPopup, true); }

void MainMenuUI::OnSettingsYesClicked() {
    setActive(SettingsPopup, false);
    // Withdrawn from now on: the popup asks again, and closing it leaves it withdrawn.
    ConsentStore::set(ConsentStore::kDeclined);
    // Puts both buttons back and hides what replaced them before the popup appears, so that it
    // opens unanswered even if it was answered earlier in this run.
    setActive(AccetptButton, true);
    setActive(OkButton, true);
    setActive(AfterAccetpt, false);
    setActive(AfterOk, false);
    setActive(GDPRPopup, true);
}

void MainMenuUI::OnSettingsNoClicked() { setActive(SettingsPopup, false); }
