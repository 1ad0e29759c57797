#include "scenes/Boot.h"

#include <cstdlib>
#include <string>

#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "platform/Log.h"
#include "platform/Sound.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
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

class MenuPlaceholder : public eng::Behaviour<MenuPlaceholder>, public eng::TapHandler {
public:
    eng::Ref<UpgradeAllImagesOnPlay> upgradeImages;
    // The menu's start brings the cards' order pictures into the catalogue.
    void start() override {
        if (upgradeImages) upgradeImages->UpdateAll();
    }
    void onPointerClick() override { eng::world().loadScene(0); }
};

void buildStartScene() {
    buildServices();
    eng::newObject("Start")->addComponent<DevStart>();
}

void buildMenuPlaceholder() {
    eng::Object* back = eng::newObject("Main Menu");
    back->setLocalPosition({kScreenW / 2, kScreenH / 2});
    back->setSize({600, 160});
    back->addComponent<eng::Image>()->sprite = "play";
    auto* menu = back->addComponent<MenuPlaceholder>();
    eng::Object* text = eng::newObject("Label", back);
    text->setLocalPosition({0, 120});
    text->setSize({800, 60});
    text->addComponent<eng::Text>()->text = "Tap to play again";

    // The upgrade screen, opened on the window of the kitchen last played.
    UpgradeItemsManager* upgrades = buildUpgradeScreen(nullptr);
    menu->upgradeImages = upgrades->gameObject()->getComponent<UpgradeAllImagesOnPlay>();
    upgrades->levelNumberOfMap = [] { return ItemsEconomy::instance ? ItemsEconomy::instance->levelNumber : 0; };
    eng::Ref<UpgradeItemsManager> ref = upgrades;
    eng::Object* open = kit::captionButton(nullptr, "UpgradeButton", {kScreenW / 2, 820, 0}, {360, 110}, "button_green",
                                           "Upgrade", [ref] {
                                               if (ref && ItemsEconomy::instance)
                                                   ref->showUpgradeWindow(ItemsEconomy::instance->gpNumber);
                                           });
    open->setSiblingIndex(upgrades->gameObject()->siblingIndex());   // under the screen it opens

    // Energy, daily wheel, shop, profile and the next level's boosts.
    menu::buildMenuPanels(nullptr);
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
