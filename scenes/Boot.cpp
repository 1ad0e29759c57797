#include "scenes/Boot.h"

#include <cstdlib>
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "frontend/AssetsLoadingScript.h"
#include "frontend/EnergyHandler.h"
#include "frontend/LevelManager.h"
#include "frontend/MainMenuUI.h"
#include "frontend/Shop.h"
#include "frontend/SpinWheel.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "scenes/LevelMap.h"
#include "scenes/MenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundClips.h"
#include "scenes/UpgradeScreen.h"
#include "upgrades/UpgradeAllImagesOnPlay.h"
#include "upgrades/UpgradeItemsManager.h"

namespace {

int gLevel = 1;
int gJob = 1;
bool gStartFailed = false;

// The long-lived services a kitchen needs; copies made by a later visit to
// this scene remove themselves.
void buildServices() {
    eng::Object* services = eng::newObject("Services");
    services->addComponent<ItemsEconomy>();
    services->addComponent<ProductsGame>();
    services->addComponent<achievementManager>();

    eng::Object* soundObj = eng::newObject("SoundManager", services);
    auto* sound = soundObj->addComponent<SoundManager>();
    sound->soundAudioSource = soundObj->addComponent<eng::EffectsSource>();
    sound->musicAudioSource = soundObj->addComponent<eng::MusicSource>();
    configureSoundClips(*sound);
    menu::buildNotificationPump(services);
}

// Development start: loads the chosen job and opens its kitchen.
class DevStart : public eng::Behaviour<DevStart> {
public:
    void start() override {
        ItemsEconomy* economy = ItemsEconomy::instance.get();
        if (!economy || !economy->initializeData(gLevel, gJob)) {
            eng::log::error("Start: level ", gLevel, " job ", gJob, " could not be loaded");
            gStartFailed = true;
            eng::world().requestQuit();   // nothing to play: the app says so and exits
            return;
        }
        std::string scene = kitchenSceneFor(economy->gpNumber);
        eng::log::info("Start: level ", gLevel, " job ", gJob, " in ", scene);
        eng::world().loadScene(scene);
    }
};

// The menu scene's start: the cards' order pictures into the catalogue, then
// the map when the level end asked for it, else the menu face.
class MenuPlaceholder : public eng::Behaviour<MenuPlaceholder> {
public:
    eng::Ref<UpgradeAllImagesOnPlay> upgradeImages;
    eng::Ref<MainMenuUI> ui;
    eng::Ref<LevelManager> map;
    void start() override {
        if (upgradeImages) upgradeImages->UpdateAll();
        if (ui) ui->showCoins(), ui->showGems();
        if (eng::Settings::getInt(GameConstants::shouldLevelScreenActive, 0) == 1) {
            eng::Settings::setInt(GameConstants::shouldLevelScreenActive, 0);
            showMap(true);
        } else {
            showMap(false);
        }
    }
    void showMap(bool on) {
        if (!ui) return;
        if (ui->mainMenuScreen) ui->mainMenuScreen->setActive(!on);
        if (ui->levelSelectionScreen) ui->levelSelectionScreen->setActive(on);
        if (on && map) map->playAnimationsOfLevel();
    }
};

void buildStartScene() {
    buildServices();
    eng::newObject("Start")->addComponent<DevStart>();
}

void buildMenuPlaceholder() {
    // The first-run energy comes before the map's first-run start.
    eng::world().setExecutionOrder<EnergyHandler>(-50);
    eng::Object* canvas = eng::newObject("Menu");
    auto* ui = canvas->addComponent<MainMenuUI>();
    auto* menu = canvas->addComponent<MenuPlaceholder>();
    menu->ui = ui;

    // The menu face: Play opens the map.
    eng::Object* face = kit::node("MainMenuScreen", canvas, {0, 0}, {0, 0}, false);
    ui->mainMenuScreen = face;
    kit::label(face, "Title", {kScreenW / 2, 330, 0}, {1200, 140}, "Kitchen Rush", 110);
    eng::Ref<MenuPlaceholder> menuRef = menu;
    kit::captionButton(face, "Play", {kScreenW / 2, kScreenH / 2, 0}, {480, 160}, "button_green", "Play",
                       [menuRef] { if (menuRef) menuRef->showMap(true); });

    // The map face, then the bar and its dialogues over it.
    eng::Object* mapLayer = kit::node("MapLayer", canvas, {0, 0}, {0, 0});
    eng::Object* panelsLayer = kit::node("PanelsLayer", canvas, {0, 0}, {0, 0});
    menu::MenuPanelSet panels = menu::buildMenuPanels(panelsLayer);
    ui->textForCoins = panels.coinsText;
    ui->textForGems = panels.gemsText;
    eng::Ref<MainMenuUI> uiRef = ui;
    panels.shop->refreshCounters = [] {
        if (LevelManager::instance) LevelManager::instance->showCoins(), LevelManager::instance->showGems();
    };
    panels.wheel->showCoins = [uiRef] { if (uiRef) uiRef->showCoins(); };
    panels.wheel->showGems = [uiRef] { if (uiRef) uiRef->showGems(); };
    panels.energy->showGems = [uiRef] { if (uiRef) uiRef->showGems(); };

    // The upgrade screen, opened from the target screen on the window of the level's kitchen.
    UpgradeItemsManager* upgrades = buildUpgradeScreen(canvas);
    menu->upgradeImages = upgrades->gameObject()->getComponent<UpgradeAllImagesOnPlay>();
    upgrades->levelNumberOfMap = [] { return LevelManager::instance ? LevelManager::instance->levelNumber : 0; };
    upgrades->showCoinsOfMap = [] { if (LevelManager::instance) LevelManager::instance->showCoins(); };

    levelmap::Wiring wiring;
    wiring.menu = ui;
    wiring.upgrades = upgrades;
    wiring.profile = panels.profile;
    wiring.shop = panels.shop->gameObject();
    wiring.dialogues = panels.dialogues;
    levelmap::Built built = levelmap::buildLevelMap(mapLayer, LevelMapTable::load(), wiring);
    menu->map = built.map;
    eng::Ref<MenuPlaceholder> home = menu;
    kit::captionButton(built.map->gameObject()->findChild("MapBar"), "Home", {120, 160, 0}, {200, 90}, "button_green",
                       "Home", [home] { if (home) home->showMap(false); });

    // A restaurant named in downloads.json comes from its server: a level of
    // its kitchen opens the download screen first, which then opens the target screen.
    if (!AssetsLoadingScript::instance) {
        AssetsLoadingScript::Config downloads = AssetsLoadingScript::readConfig();
        if (!downloads.assetBundleNames.empty()) AssetsLoadingScript::create(downloads);
    }
    AssetsLoadingScript::showTargetScreen = [] { if (LevelManager::instance) LevelManager::instance->showTargetScreen(); };

    levelmap::buildMenuTutorial(canvas);
}

bool parseInt(const char* s, int& out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (*end != '\0' || v < 1 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

void setStartLevel(int level, int job) {
    gLevel = level;
    gJob = job;
}

int startLevel() { return gLevel; }
bool startLevelFailed() { return gStartFailed; }
int startJob() { return gJob; }

bool applyStartArgs(int argc, char** argv) {
    int level = 1;
    int job = 1;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a != "--level" && a != "--job") continue;
        int* into = a == "--level" ? &level : &job;
        if (i + 1 >= argc || !parseInt(argv[i + 1], *into)) {
            eng::log::error(a, " needs a whole number of 1 or more");
            ok = false;
            continue;
        }
        ++i;
    }
    setStartLevel(level, job);
    return ok;
}

void registerAllScenes() {
    eng::world().registerScene("Start", 0, buildStartScene);
    eng::world().registerScene("Main Menu", 1, buildMenuPlaceholder);
    registerKitchenScenes();
}
