/*
 * Opens a world of the map behind a timed loading bar, pays the one-time unlock reward and
 * animates the preview pages. loadWorld checks the keys and raises the loading panel; the
 * coroutine behind loadSelectedWorld then fills the bar, switches the world roots and lowers the
 * panel. The bar is a plain timer and measures no real loading.
 */
#include "frontend/ActiveNewWorld.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/Shown.h"
#include "foundation/SoundManager.h"
#include "frontend/MainMenuUI.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/GameServices.h"

using eng::Settings;

namespace {
void showWithParent(eng::Object* o, bool on) {
    shown::setParentShown(o, on);
    shown::setShown(o, on);
}
} // namespace

void ActiveNewWorld::loadWorld(eng::Object* button) {
    NewWorld* world = button ? button->getComponent<NewWorld>() : nullptr;
    if (!world) return;
    SoundManager::play(&SoundManager::buttonSound);
    // Without an ItemsEconomy the player counts as having 0 keys, so a world that needs 0 still
    // opens.
    const int32_t keys = ItemsEconomy::instance ? ItemsEconomy::instance->GET_KEYS() : 0;
    if (keys < world->needKeys) {
        if (mainMenuUI) mainMenuUI->ShowWhyWorldCantOpen(world->needKeys);
        return;
    }
    if (mainMenuUI && mainMenuUI->loading) mainMenuUI->loading->setActive(true);
    loadSelectedWorld(world->worldNumber);
}

void ActiveNewWorld::loadSelectedWorld(int32_t worldNumber) { startCoroutine(loadingBar(worldNumber)); }

eng::Routine ActiveNewWorld::loadingBar(int32_t worldNumber) {
    // Summed in single precision: 1.0 is reached at the tenth step.
    float counter = 0;
    for (;;) {
        counter += 0.1f;
        if (mainMenuUI && mainMenuUI->fillLoadingImage) mainMenuUI->fillLoadingImage->fillAmount = counter;
        co_await eng::wait(0.5);
        if (counter >= 1.0f) break;
    }
    // worldNumber is a zero-based index into worlds: with 2, the third root is activated and the
    // others are hidden.
    for (size_t i = 0; i < worlds.size(); ++i)
        if (worlds[i]) worlds[i]->setActive(static_cast<int32_t>(i) == worldNumber);
    if (mainMenuUI) {
        if (mainMenuUI->loading) mainMenuUI->loading->setActive(false);
        if (mainMenuUI->fillLoadingImage) mainMenuUI->fillLoadingImage->fillAmount = 0;
    }
    SoundManager::play(&SoundManager::sparckleSound);
}

void ActiveNewWorld::unlockWorld() {
    if (Settings::getInt(GameConstants::unlockNewWorld, 0) != 0) return;
    // One flag serves all worlds, so the achievement and the gems are given at the first call and
    // later calls return above.
    Settings::setInt(GameConstants::unlockNewWorld, 1);
    GameServices::unlockAchievement(GameConstants::achievmentNewWorldUnlock);
    if (ItemsEconomy::instance) ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(rewardGems);
}

void ComingUpThings::tapOnOpenPage() {
    SoundManager::play(&SoundManager::buttonSound);
    eng::Object* page = pageToOpen.get();
    if (!page) return;
    showWithParent(page, true);
    if (animatorToOFF) animatorToOFF->enabled = false;
    // The callback runs after the tween, when the page may be gone, so it holds a Ref and tests
    // it.
    eng::Ref<eng::Object> ref = page;
    eng::tween::scaleTo(page, 1.1f, 0.2).onComplete([ref] {
        if (ref) eng::tween::scaleTo(ref.get(), 1.0f, 0.2);
    });
}

void ComingUpThings::clickOnCrossButtonOfPage() {
    SoundManager::play(&SoundManager::popUpSound);
    SoundManager::play(&SoundManager::buttonSound);
    eng::Object* page = pageToOpen.get();
    if (!page) return;
    eng::Ref<eng::Object> ref = page;
    eng::tween::scaleTo(page, 1.1f, 0.2).onComplete([ref] {
        if (!ref) return;
        // The page is hidden once the shrink has ended, about 0.4 seconds after the tap. It keeps
        // scale 0.3, from which the next opening grows to 1.1 and settles at 1.0.
        eng::tween::scaleTo(ref.get(), 0.3f, 0.2).onComplete([ref] {
            if (ref) showWithParent(ref.get(), false);
        });
    });
}
