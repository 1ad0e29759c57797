#pragma once
// The main menu's controller: the fold-out settings buttons, sound and music
// switches, language choice, the exit dialogue on the back key, free coins,
// the energy forwards, counters, banners, game services, achievements, the
// consent-withdrawal popup, and the way into a kitchen (the held pre-load of
// "GamePlay", or the kitchen of the level's restaurant by name).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LocalizationManager.h"
#include "platform/Anim.h"
#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

class EnergyHandler;
class MainMenu;

class MainMenuUI : public eng::Behaviour<MainMenuUI, LanguageMenu> {
public:
    MainMenuUI();

    eng::Ref<MainMenu> mainMenu;
    eng::Ref<EnergyHandler> energyHandler;
    eng::Ref<eng::Object> mainMenuScreen;
    eng::Ref<eng::Object> levelSelectionScreen;
    eng::Ref<eng::Object> loading;
    eng::Ref<eng::Animation> LoadingAnimator;
    eng::Ref<eng::Object> settingsButtons;
    eng::Ref<eng::Object> exitDialogue;
    std::vector<eng::Ref<eng::Object>> buttonsPosition;
    eng::Ref<eng::Object> gamecenterDialogue;
    eng::Ref<eng::Object> achievementsDialogue;
    eng::Ref<eng::Image> fillLoadingImage;
    eng::Ref<eng::Image> sound;
    eng::Ref<eng::Image> music;
    eng::Ref<eng::Animation> coinsForShowOnBar;
    eng::Ref<eng::Animation> gemsForShowOnBar;
    eng::Ref<eng::Text> textForCoins;
    eng::Ref<eng::Text> textForGems;
    eng::Ref<eng::Text> gameVersion;
    std::array<eng::Sprite, 2> soundImages{};
    std::array<eng::Sprite, 2> musicImages{};
    std::array<eng::Ref<eng::Object>, 2> soundOnOf{};
    std::array<eng::Ref<eng::Object>, 2> musicOnOf{};
    bool toggleSettings = false;
    bool isOnLevelScreen = false;
    bool isEscapPressed = false;
    // Objectsforchqange (the language chooser's four panels) comes from LanguageMenu.
    eng::Ref<eng::Object> SettingsPopup;
    eng::Ref<eng::Object> GDPRPopup;
    eng::Ref<eng::Object> AccetptButton;
    eng::Ref<eng::Object> AfterAccetpt;
    eng::Ref<eng::Object> OkButton;
    eng::Ref<eng::Object> AfterOk;
    std::shared_ptr<eng::AsyncLoad> operation1;

    // Configuration.
    std::string moreAppsLink = "https://store.example.com/apps/developer?id=Kitchen+Rush+Games";

    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // Kitchen entry.
    void LoadScene1(const std::string& sceneName);
    eng::Routine preload(std::string sceneName);
    void loadScene();
    // The kitchen scene of a restaurant number; empty for a number outside 0 to 3.
    static std::string kitchenSceneOf(int32_t gpNumber);

    void showCoins();
    void showGems();
    void clickOnSettingsButton();
    void moveButtonsBack();
    void clickOnToggleSound();
    void clickOnToggleMusic();
    void clickOnAboutUsOrShop(eng::Object* dialogue);
    void clickOnCrossOfDialogues(eng::Object* dialogue);
    void clickOnPlayOn();
    void clickOnQuitButton();
    void clickOnHomeButton();
    void clickOnGetFreeCoins();
    void onRewardedVideoCompleted();
    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void closeEnergyDialogue(int number);
    void showEnergyOnScreen();
    void showEnergy();
    void saveEnergyValues();
    void clinkOnGameCenter();
    void signInGameCenter();
    void signOutGameCenter();
    void closeGameCenterDialogue();
    void clickOnShowLeaderBoadCoins();
    void clickOnShowLeaderBoadGems();
    void clickOnShowAchievments();
    void clickOnHideAchievments();
    void showAchievements();
    void hideAchievements();
    void btnChangeLanguage();
    void SetLanguge(const std::string& filename);
    void ShowWhyWorldCantOpen(int32_t keysNeeded);
    void ShowBanner();
    void HideBanner();
    void ShowInter();
    void clickOnLinkButtons(const std::string& link);
    void clickOnMoreApp();
    void clickOnPrivacyButton();
    void OnWithdrawButtonClicked();
    void OnSettingsYesClicked();
    void OnSettingsNoClicked();

private:
    void switchLooks(bool soundOn, bool musicOn);
};
