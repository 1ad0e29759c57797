#pragma once
// The long-lived services a real kitchen scene expects (economy, products,
// record, sound with the kitchens' music) and the frame-by-frame wait the
// scene tests share.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/GameManager.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "tests/platform/TempDir.h"

namespace krtest {

struct KitchenServices {
    ItemsEconomy* economy = nullptr;
    achievementManager* record = nullptr;
};

// A fresh world, settings store and random seed with player data in
// `dataDir`; builds the services, lets the economy read the shipped
// "GameData" and registers the kitchen scenes.
inline KitchenServices startKitchenServices(unsigned seed, const std::string& dataDir) {
    eng::world().reset();
    eng::Settings::openInMemory();
    eng::random::seed(seed);
    eng::files::setDataDir(dataDir);
    KitchenServices s;
    {
        eng::BuildScope b;
        eng::Object* services = eng::newObject("Services");
        s.economy = services->addComponent<ItemsEconomy>();
        services->addComponent<ProductsGame>();
        s.record = services->addComponent<achievementManager>();
        eng::Object* soundObj = eng::newObject("Sound", services);
        auto* sound = soundObj->addComponent<SoundManager>();
        sound->soundAudioSource = soundObj->addComponent<eng::EffectsSource>();
        sound->musicAudioSource = soundObj->addComponent<eng::MusicSource>();
        sound->gamePlayMusic = {"k0", "k1", "k2", "k3"};
    }
    eng::world().runFrames(1);
    registerKitchenScenes();
    return s;
}

// Loads the job into the economy and opens the kitchen that serves it, then
// runs `frames` frames (the controller starts on the first). False when the
// job does not load.
inline bool openKitchen(ItemsEconomy& economy, int level, int job, int frames = 1) {
    if (!economy.initializeData(level, job)) return false;
    eng::world().loadScene(kitchenSceneFor(economy.gpNumber));
    eng::world().flushSceneLoad();
    eng::world().runFrames(frames);
    return true;
}

// Back to the menu (build index 1), as the kitchen's exits do.
inline void leaveKitchen() {
    eng::world().loadScene(1);
    eng::world().flushSceneLoad();
}

// A stand-in menu for the tests that leave a kitchen.
inline void registerMenuStub() {
    if (!eng::world().hasScene("Menu")) eng::world().registerScene("Menu", 1, [] { eng::newObject("Menu"); });
}

// Advances frame by frame until the condition holds or the time runs out;
// `eachFrame` runs after every frame.
inline bool advanceUntil(const std::function<bool()>& cond, double maxSeconds,
                         const std::function<void()>& eachFrame = {}) {
    for (double t = 0; t < maxSeconds; t += 1.0 / 60.0) {
        if (cond()) return true;
        eng::world().runFrames(1);
        if (eachFrame) eachFrame();
    }
    return cond();
}

// A real kitchen scene test: player data in a scratch folder, the services,
// and the controller of the kitchen once a job is opened.
class KitchenSceneTest : public ::testing::Test {
protected:
    TempDir dataDir;
    ItemsEconomy* economy = nullptr;
    achievementManager* record = nullptr;
    GameManager* gm = nullptr;

    void startServices(unsigned seed) {
        const KitchenServices services = startKitchenServices(seed, dataDir.path());
        economy = services.economy;
        record = services.record;
    }
    // Opens the job's kitchen and finds its controller.
    void openJob(int level, int job, int frames = 1) {
        gm = nullptr;
        ASSERT_TRUE(openKitchen(*economy, level, job, frames));
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
    }
};

} // namespace krtest
