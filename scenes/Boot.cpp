/*
 * Registers the scenes and carries a start job from the command line to the splash. applyStartArgs
 * stores level and job in two file-level variables, and buildSplashScene copies them into the
 * SplashScript when the scene is built. The arguments therefore have to be applied before the
 * splash is built. The same builder sets up the services, the loading text and the privacy popup.
 */
#include "scenes/Boot.h"

#include <cstdlib>
#include <string>

#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ProductsGame.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "frontend/SplashScript.h"
#include "platform/Log.h"
#include "platform/Sound.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundClips.h"
#include "services/AdsManagerWrapper.h"

namespace {

int gLevel = 0;
int gJob = 1;

// The long-lived services; copies made by a later visit to this scene remove themselves.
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
    AdsManagerWrapper::create(AdsManagerWrapper::Setup{});
    eng::newObject("LocalizationManager")->addComponent<LocalizationManager>();
}

void buildSplashScene() {
    buildServices();
    eng::Object* root = kit::node("Splash", nullptr, {kScreenW / 2, kScreenH / 2, 0}, {kScreenW, kScreenH});
    kit::picture(root, "panel_loading");
    kit::label(root, "Title", {0, -300}, {1200, 140}, "Kitchen Rush", 110)->color = {0.35f, 0.2f, 0.1f};
    auto* splash = root->addComponent<SplashScript>();
    splash->startLevel = gLevel;
    splash->startJob = gJob;
    // The splash already has its copy; clearing the level means a later build of this scene gets
    // 0, and startLevel() returns 0 from here on. The job number is kept.
    gLevel = 0;   // one start job per launch

    eng::Object* loading = kit::node("Loading", root, {0, 250}, {800, 100}, false);
    kit::label(loading, "Text", {0, 0}, {800, 100}, "Loading . . .", 56);
    splash->Loading = loading;

    eng::Object* back = kit::dimBackdrop("GDPR_Popup", root);
    back->setParent(root, true);
    eng::Object* popup = kit::dialogue("Panel", back, {0, 0}, {1200, 700}, "Your privacy", -280, 64);
    popup->setActive(true);
    kit::label(popup, "Text", {0, -60}, {1050, 260},
               "We keep your progress on this device. Read how we use your data in our privacy policy.", 40);
    // The handler holds a plain pointer to the splash component, which sits on the root above this
    // popup.
    kit::captionButton(popup, "Accept", {220, 230}, {380, 120}, "button_green", "Accept",
                       [splash] { splash->AcceptButtonClicked(); });
    kit::captionButton(popup, "PrivacyPolicy", {-220, 230}, {380, 120}, "button_grey", "Privacy policy",
                       [splash] { splash->OnPrivacyButtonClicked(); });
    kit::darkTexts(popup);
    splash->GDPR_Popup = back;
}

bool parseInt(const char* s, int& out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    // Anything after the digits fails, so "12a" is refused. A number too large for long is clamped
    // by strtol and then fails the upper limit. On failure out is untouched, so the caller's
    // default stands.
    if (*end != '\0' || v < 1 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

void setStartLevel(int level, int job) {
    gLevel = level;
    // A job below 1 becomes 1; the level is stored as given.
    gJob = job > 0 ? job : 1;
}

int startLevel() { return gLevel; }
int startJob() { return gJob; }

bool applyStartArgs(int argc, char** argv) {
    int level = 0;
    int job = 1;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a != "--level" && a != "--job") continue;
        int* into = a == "--level" ? &level : &job;
        // On a bad value the next argument is not skipped but examined in its own right: "--level
        // --job 3" reports --level, still reads job 3 and returns false.
        if (i + 1 >= argc || !parseInt(argv[i + 1], *into)) {
            eng::log::error(a, " needs a whole number of 1 or more");
            ok = false;
            continue;
        }
        // Steps over the value just used. When an option is repeated, the last good value wins.
        ++i;
    }
    // Runs even after an error, with the defaults in place of the bad values, so it is up to the
    // caller to act on the result.
    setStartLevel(level, job);
    return ok;
}

void registerAllScenes() {
    eng::world().registerScene("Splash", 0, buildSplashScene);
    eng::world().registerScene("Main Menu", 1, buildMenuScene);
    registerKitchenScenes();
}
